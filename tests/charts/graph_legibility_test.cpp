// What a reader must be able to read in a Graph's picture however small or
// dense the chart: legend samples in their subset's colour, titles and
// labels that do not meet, X labels on every axis.  The charts are made
// and filled through the exports, the picture played as a host plays it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "api/property_host.h"
#include "render/golden_picture.h"
#include "render/picture_ink.h"
#include "vxgraphs.h"
#include "vxgraphs_props.h"

namespace {

using vxtest::InkedText;
using vxtest::Meet;
using vxtest::PlayedPicture;

constexpr int kSubsets = 4;
constexpr COLORREF kSubsetColors[kSubsets] = {RGB(0, 90, 200), RGB(220, 80, 30), RGB(40, 160, 70),
                                              RGB(150, 60, 170)};
const char* const kSubsetLabels[kSubsets] = {"North", "South", "East", "West"};
const char kMonths[] = "Jan\tFeb\tMar\tApr\tMay\tJun\tJul\tAug\tSep\tOct\tNov\tDec";

bool IsNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789,.-") == std::string::npos;
}

class GraphLegibility : public vx::testing::PropertyHost {
protected:
    // A line Graph of four subsets over `points` points, its values
    // `first` + the subset's step + a wave, labelled and in its colours.
    HWND MakeLines(int points, float first = 40.0f) {
        const HWND chart = AddChart(VXOT_GRAPH);
        VXnset(chart, VXP_nSUBSETS, kSubsets);
        VXnset(chart, VXP_nPOINTS, points);
        std::vector<float> values;
        for (int s = 0; s < kSubsets; ++s)
            for (int p = 0; p < points; ++p)
                values.push_back(first + 12.0f * float(s) + 15.0f * std::sin(float(p + 2 * s) * 0.52f));
        VXvset(chart, VXP_afYDATA, values.data(), int(values.size()));
        VXvset(chart, VXP_aszSUBSETLABELS, "North\tSouth\tEast\tWest", kSubsets);
        VXvset(chart, VXP_adwSUBSETCOLORS, kSubsetColors, kSubsets);
        VXszset(chart, VXP_szMAINTITLE, "Sales by region");
        VXnset(chart, VXP_bSHOWLEGEND, 1);
        VXvset(chart, VXP_aszPOINTLABELS, kMonths, std::min(points, 12));
        return chart;
    }

    // The picture at width x height pixels, written as NAME.png for a look.
    static std::unique_ptr<PlayedPicture> Picture(HWND chart, int width, int height, const std::string& name) {
        EXPECT_TRUE(VXreinitialize(chart));
        EXPECT_TRUE(VXresetimage(chart, width, height));
        const HMETAFILE meta = VXgetmeta(chart);
        EXPECT_TRUE(meta);
        vxtest::WritePlayback(meta, width, height, name + ".png");
        return std::make_unique<PlayedPicture>(meta, width, height);
    }

    static const InkedText* Find(const PlayedPicture& picture, const std::string& text) {
        for (const InkedText& t : picture.texts())
            if (t.text == text && vxtest::HasInk(t.box)) return &t;
        return nullptr;
    }
};

// Each legend sample is found beside or above its label, in the band of
// rows the legend labels take and a line above them, and between the
// middles to the labels next to it.
TEST_F(GraphLegibility, EveryLegendSampleShowsItsSubsetColour) {
    for (const auto& [width, height] : {std::pair{360, 310}, std::pair{900, 600}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        const HWND chart = MakeLines(12);
        const auto picture = Picture(chart, width, height, "legend_samples_" + std::to_string(width));
        const InkedText* labels[kSubsets];
        for (int s = 0; s < kSubsets; ++s) {
            labels[s] = Find(*picture, kSubsetLabels[s]);
            ASSERT_NE(labels[s], nullptr) << kSubsetLabels[s];
        }
        for (int s = 0; s < kSubsets; ++s) {
            const RECT label = labels[s]->box;
            const int lineHeight = label.bottom - label.top;
            const int left = s == 0 ? 0 : (labels[s - 1]->box.right + label.left) / 2;
            const int right = s == kSubsets - 1 ? width : (label.right + labels[s + 1]->box.left) / 2;
            const RECT around{left, label.top - 2 * lineHeight, right, label.bottom};
            EXPECT_GT(picture->Count(around, kSubsetColors[s]), 0) << kSubsetLabels[s];
        }
    }
}

// Four-digit labels take the room beside the title; in small images the
// title's characters are far narrower than it is high.
TEST_F(GraphLegibility, TheTurnedYTitleKeepsClearOfTheYLabels) {
    for (const int height : {250, 300}) {
        for (const int width : {250, 300, 400, 800}) {
            const std::string size = std::to_string(width) + "x" + std::to_string(height);
            SCOPED_TRACE(size);
            const HWND chart = MakeLines(12, 4000.0f);
            VXszset(chart, VXP_szYAXISLABEL, "Units sold");
            const auto picture = Picture(chart, width, height, "y_title_" + size);
            const InkedText* title = Find(*picture, "Units sold");
            ASSERT_NE(title, nullptr);
            int labels = 0;
            for (const InkedText& t : picture->texts()) {
                if (!IsNumber(t.text) || !vxtest::HasInk(t.box)) continue;
                ++labels;
                EXPECT_FALSE(Meet(title->box, t.box)) << t.text;
            }
            EXPECT_GE(labels, 3);
        }
    }
}

}  // namespace
