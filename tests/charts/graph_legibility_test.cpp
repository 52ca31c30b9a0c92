// What a reader must be able to read in a Graph's picture however small or
// dense the chart: legend samples in their subset's colour, titles and
// labels that do not meet, X labels on every axis.  The charts are made
// and filled through the exports, the picture played as a host plays it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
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

    // A log-Y Graph of one subset rising from 10^low to 10^high over 12 points.
    HWND MakeDecades(int low, int high) {
        const HWND chart = AddChart(VXOT_GRAPH);
        VXnset(chart, VXP_nSUBSETS, 1);
        VXnset(chart, VXP_nPOINTS, 12);
        std::vector<float> values;
        for (int p = 0; p < 12; ++p) values.push_back(std::pow(10.0f, float(low) + float(high - low) * float(p) / 11.0f));
        VXvset(chart, VXP_afYDATA, values.data(), int(values.size()));
        VXvset(chart, VXP_aszPOINTLABELS, kMonths, 12);
        VXnset(chart, VXP_nYSCALECONTROL, VXSC_LOG);
        VXszset(chart, VXP_szYAXISLABEL, "Gain");
        return chart;
    }

    // The texts drawn wholly left of the plot: the Y labels and title.
    std::vector<InkedText> LeftOfPlot(HWND chart, const PlayedPicture& picture) {
        const RBaseEnt& c = Chart(chart);
        const int left = int(c.m_rcPlot.left) * picture.width() / c.m_nLogicalWidth;
        return picture.TextsIn(RECT{0, 0, left, picture.height()});
    }

    // The X labels of a chart: the texts wholly below the plot and above the
    // X title, left to right.
    std::vector<InkedText> XLabels(HWND chart, const PlayedPicture& picture) {
        const RBaseEnt& c = Chart(chart);
        const int bottom = int(c.m_rcPlot.bottom) * picture.height() / c.m_nLogicalHeight;
        std::vector<InkedText> labels = picture.TextsIn(RECT{0, bottom, picture.width(), picture.height()});
        std::erase_if(labels, [](const InkedText& t) { return t.text == "X Axis"; });
        std::sort(labels.begin(), labels.end(), [](const InkedText& a, const InkedText& b) { return a.box.left < b.box.left; });
        return labels;
    }

    void ExpectApartAndInside(const std::vector<InkedText>& labels, int width) {
        for (size_t i = 0; i < labels.size(); ++i) {
            EXPECT_GE(labels[i].box.left, 0) << labels[i].text;
            EXPECT_LE(labels[i].box.right, width) << labels[i].text;
            if (i == 0) continue;
            EXPECT_FALSE(Meet(labels[i - 1].box, labels[i].box)) << labels[i - 1].text << " and " << labels[i].text;
        }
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

// A label written in pieces (a base and its raised exponent) is one
// label: its pieces share the line they are written on.
struct AxisLabel {
    std::string base, exponent;  // the pieces left to right; a plain label is all base
    RECT box;
};

std::vector<AxisLabel> LabelsOf(const std::vector<InkedText>& texts) {
    std::vector<std::pair<int, std::vector<InkedText>>> lines;
    for (const InkedText& t : texts) {
        auto line = std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l.first == t.at.y; });
        if (line == lines.end()) lines.push_back({int(t.at.y), {t}});
        else line->second.push_back(t);
    }
    std::vector<AxisLabel> labels;
    for (auto& [y, pieces] : lines) {
        std::sort(pieces.begin(), pieces.end(), [](const InkedText& a, const InkedText& b) { return a.box.left < b.box.left; });
        AxisLabel label{pieces.front().text, pieces.size() > 1 ? pieces.back().text : "", pieces.front().box};
        for (const InkedText& piece : pieces) {
            label.box.left = std::min(label.box.left, piece.box.left);
            label.box.top = std::min(label.box.top, piece.box.top);
            label.box.right = std::max(label.box.right, piece.box.right);
            label.box.bottom = std::max(label.box.bottom, piece.box.bottom);
        }
        labels.push_back(label);
    }
    return labels;
}

// 75 decades in 340 pixels leave a decade about four pixels: whole decades
// go unlabelled so that the rest stay apart and clear of the title.  A few
// decades keep the label of every one (labels within a decade may touch,
// 0.8 label heights apart).
TEST_F(GraphLegibility, LogYLabelsOfManyDecadesDoNotStack) {
    struct Case {
        int low, high;
        bool everyDecade;
    } cases[] = {{-37, 38, false}, {0, 1, true}, {0, 3, true}, {-2, 4, true}};
    for (const Case& c : cases) {
        const std::string range = std::to_string(c.low) + ".." + std::to_string(c.high);
        SCOPED_TRACE(range);
        const HWND chart = MakeDecades(c.low, c.high);
        const auto picture = Picture(chart, 400, 340, "log_y_" + range);
        std::vector<InkedText> texts = LeftOfPlot(chart, *picture);
        const auto title = std::find_if(texts.begin(), texts.end(), [](const InkedText& t) { return t.text == "Gain"; });
        ASSERT_NE(title, texts.end());
        const RECT titleBox = title->box;
        texts.erase(title);
        const std::vector<AxisLabel> labels = LabelsOf(texts);
        EXPECT_GE(labels.size(), 3u);
        for (size_t i = 0; i < labels.size(); ++i) {
            EXPECT_FALSE(Meet(labels[i].box, titleBox)) << labels[i].base << "^" << labels[i].exponent;
            for (size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(vxtest::Overlap(labels[i].box, labels[j].box))
                    << labels[i].base << "^" << labels[i].exponent << " and " << labels[j].base << "^"
                    << labels[j].exponent;
        }
        if (!c.everyDecade) continue;
        for (int e = c.low; e <= c.high; ++e) {
            const bool labelled = std::any_of(labels.begin(), labels.end(), [&](const AxisLabel& l) {
                return l.exponent == std::to_string(e) && l.base.ends_with("10");
            });
            EXPECT_TRUE(labelled) << "10^" << e;
        }
    }
}

// A host's dense chart: four random walks, no point labels given.  Its
// point labels are presized empty; the labelled points show their numbers.
TEST_F(GraphLegibility, ADenseGraphLabelsItsXAxis) {
    for (const int points : {100, 1000, 100000, 1000000}) {
        SCOPED_TRACE(std::to_string(points) + " points");
        const HWND chart = AddChart(VXOT_GRAPH);
        VXnset(chart, VXP_nSUBSETS, kSubsets);
        VXnset(chart, VXP_nPOINTS, points);
        std::vector<float> walks(size_t(kSubsets) * size_t(points));
        uint32_t seed = 12345;
        for (size_t i = 0; i < walks.size(); ++i) {
            seed = seed * 1664525u + 1013904223u;
            walks[i] = (i % size_t(points) == 0 ? 100.0f : walks[i - 1]) + float(seed >> 24) / 128.0f - 1.0f;
        }
        VXvset(chart, VXP_afYDATA, walks.data(), int(walks.size()));
        const auto picture = Picture(chart, 800, 600, "dense_" + std::to_string(points));
        const std::vector<InkedText> labels = XLabels(chart, *picture);
        EXPECT_GE(labels.size(), 4u);
        ExpectApartAndInside(labels, picture->width());
    }
}

// Point labels far longer than the picture is high are cut, with an
// ellipsis, to the room the height leaves them; the axis keeps them all.
TEST_F(GraphLegibility, VeryLongPointLabelsAreCutNotDropped) {
    for (const size_t length : {size_t(500), size_t(5000)}) {
        for (const auto& [width, height] : {std::pair{800, 600}, std::pair{360, 310}}) {
            const std::string name = "long_labels_" + std::to_string(length) + "_" + std::to_string(width);
            SCOPED_TRACE(name);
            const HWND chart = MakeLines(12);
            std::vector<std::string> given;
            std::string joined;
            for (int p = 0; p < 12; ++p) {
                given.push_back(char('A' + p) + std::string(length - 1, 'x'));
                joined += (p ? "\t" : "") + given.back();
            }
            VXvset(chart, VXP_aszPOINTLABELS, joined.c_str(), 12);
            const auto picture = Picture(chart, width, height, name);
            const std::vector<InkedText> labels = XLabels(chart, *picture);
            EXPECT_EQ(labels.size(), 12u);
            ExpectApartAndInside(labels, picture->width());
            for (const InkedText& label : labels) {
                ASSERT_GT(label.text.size(), 4u);
                EXPECT_TRUE(label.text.ends_with("...")) << label.text;
                const std::string start = label.text.substr(0, label.text.size() - 3);
                EXPECT_EQ(given[size_t(start[0] - 'A')].substr(0, start.size()), start);
            }
        }
    }
}

}  // namespace
