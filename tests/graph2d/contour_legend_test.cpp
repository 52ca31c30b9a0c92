// The colour scale of a Contour Colors chart, read back from the legend
// layer's records and compared with its golden picture.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "charts/graph/graph.h"
#include "render/golden_picture.h"
#include "render/layer_recording.h"
#include "render/legend_base.h"
#include "render/metafile_shapes.h"

namespace {

using vxtest::Box;
using vxtest::TextRecord;

// Height and width of the legend font. The expected positions are built from them, so a label sits
// one kLW before the band edge it names.
constexpr int kLH = 20, kLW = 8;

// Gives the number as the band labels spell it, so 3 becomes "3.0".
std::string Number(int k) { return std::to_string(k) + ".0"; }

// Plot (100, 100)-(900, 700) with axes as long, no margins, a legend of
// one row in the 20 x 8 legend font.
class ContourLegendTest : public ::testing::Test {
protected:
    ContourLegendTest() {
        chart.m_nLogicalWidth = chart.m_nImageWidth = 1000;
        chart.m_nLogicalHeight = chart.m_nImageHeight = 800;
        chart.m_nTextHeight = 25;
        chart.m_nTextWidth = 10;
        chart.m_nLegendTextHeight = kLH;
        chart.m_nLegendTextWidth = kLW;
        chart.m_strLabelFont = "Arial";
        chart.m_rcPlot = CRect(100, 100, 900, 700);
        chart.m_nXAxisLength = 800;
        chart.m_anYAxisLength[vx::ShownPos(0)] = 600;
        // At least one row item is needed: with 0 the legend is not drawn at all, as the last case
        // of NothingIsDrawnWithoutBandsRoomOrAKnownLocation shows.
        chart.m_anLegendRowItems[0] = 1;
        chart.m_nLegendColumnWidth = 100;
        chart.m_anCurPlottingMethod[0] = VXPM_CONTOURCOLORS;
        chart.AllocGdiCaches();  // as the image build does
    }
    // Bands k to k + 1 for k from 0, with ascending band numbers.
    void Bands(int n) {
        // Both lists are emptied first so that a test can call this again with another count. The
        // colours are overwritten in place, and entries left from a larger count stay behind.
        chart.m_aszLegendBandLabels.RemoveAll();
        chart.m_anLegendBands.RemoveAll();
        for (int k = 0; k < n; ++k) {
            // The label holds both bounds, as in "2.0 to 3.0", while the legend draws them apart:
            // the lower bound at the band's start, and the upper bound for the last band only.
            chart.m_aszLegendBandLabels.Add((Number(k) + " to " + Number(k + 1)).c_str());
            chart.m_anLegendBands.Add(UINT(k));
            chart.m_acrSubsetColors.SetAtGrow(k, RGB(40 * (k % 6), 200 - 20 * (k % 10), 120));
        }
    }

    // The legend drawn once per location.
    HMETAFILE Record(std::initializer_list<int> locations) {
        // All locations go into one recording, one after the other. Afterwards the chart keeps the
        // last location, and the legend pointer is cleared because the layer is only borrowed.
        return recording_.Record([&](CMetaFileDC& layer) {
            layer.FillSolidRect(&chart.m_rcPlot, RGB(245, 245, 245));
            chart.m_pLegendDC = &layer;
            for (int location : locations) {
                chart.m_nLegendLocation = location;
                chart.DrawContourLegend();
            }
            chart.m_pLegendDC = nullptr;
        });
    }
    // Draws the legend once, at the location the chart already has.
    HMETAFILE Record() { return Record({chart.m_nLegendLocation}); }

    Graph chart;

private:
    vxtest::LayerRecording recording_;
};

TEST_F(ContourLegendTest, FourBandsOnTopCarryTheirLowerBoundsAndTheLastItsUpperBound) {
    Bands(4);
    chart.m_nLegendLocation = vx::kLegendTop;
    const HMETAFILE hMeta = Record();
    // The base line is 100 + 18 = 118, so the boxes run from 78 to 98, just above the plot. Each
    // of the four bands takes 800 / 4 = 200 of the axis.
    const int y = 100 + int(float(kLH) * 0.9f);  // the base line, no top-X margins
    const std::vector<Box> boxes{{100, y - 40, 300, y - 20}, {300, y - 40, 500, y - 20},
                                 {500, y - 40, 700, y - 20}, {700, y - 40, 900, y - 20}};
    EXPECT_EQ(vxtest::Rectangles(hMeta), boxes);
    // Four bands give five labels: one at the start of each band and one more at the end of the
    // last, each moved left by 8.
    const std::vector<TextRecord> texts{{92, y - 40, "0.0"},
                                        {292, y - 40, "1.0"},
                                        {492, y - 40, "2.0"},
                                        {692, y - 40, "3.0"},
                                        {892, y - 40, "4.0"}};
    EXPECT_EQ(vxtest::Texts(hMeta), texts);
}

TEST_F(ContourLegendTest, FortyBandsNeedingThreeTimesTheAxisLabelEveryFourthBand) {
    Bands(40);
    chart.m_nLegendLocation = vx::kLegendBottom;
    // The 40 columns need 2400 where the axis has 800. A ratio of exactly 3 is expected to give a
    // label step of 4, not 3.
    chart.m_nLegendColumnWidth = 60;  // 40 x 60 = 3 x 800
    const HMETAFILE hMeta = Record();
    const int y = 700 + 2 * kLH;
    EXPECT_EQ(vxtest::Rectangles(hMeta).size(), 40u);
    std::vector<TextRecord> texts;
    for (int k = 0; k < 40; k += 4) texts.push_back({100 + 20 * k - kLW, y, Number(k)});
    // The closing upper bound is drawn in addition to the stepped labels, although band 39 gets no
    // label for its lower bound. That makes 10 + 1 texts for 40 boxes.
    texts.push_back({900 - kLW, y, "40.0"});
    EXPECT_EQ(vxtest::Texts(hMeta), texts);
}

TEST_F(ContourLegendTest, ReplacementTextsStandForTheLowerBoundsOfEveryBandCutToTheBuffer) {
    Bands(40);
    chart.m_nLegendLocation = vx::kLegendBottom;
    chart.m_nLegendColumnWidth = 60;
    const std::string longText(200, 'w');
    // Both branches yield a plain character pointer. The temporary string behind the second one
    // lives until the end of the statement, so it is still there while Add reads it.
    for (int k = 0; k < 40; ++k) chart.m_aszContourLegendText.Add(k == 39 ? longText.c_str() : ("R" + Number(k)).c_str());
    const std::vector<TextRecord> texts = vxtest::Texts(Record());
    // An assertion, because the lines below index the list. The count also shows that replacement
    // texts are neither thinned out, though the room is as tight as in the test before, nor
    // followed by an upper bound.
    ASSERT_EQ(texts.size(), 40u);
    EXPECT_EQ(texts[5], (TextRecord{100 + 20 * 5 - kLW, 700 + 2 * kLH, "R5.0"}));
    EXPECT_EQ(texts[39].text, std::string(vx::kLegendTextLimit, 'w'));
    EXPECT_EQ(texts[39].x, 100 + 20 * 39 - kLW);
}

TEST_F(ContourLegendTest, ALeftLegendStacksItsBandsUpwardFromThePlotBottom) {
    Bands(3);
    chart.m_nLegendLocation = vx::kLegendLeft;
    chart.m_nLegendTextHeight = 100;
    // The axis is made shorter than the plot's 600, so three boxes of 100 reach from 700 up to 400
    // and stop short of the plot top.
    chart.m_anYAxisLength[vx::ShownPos(0)] = 500;  // boxes (500 - 200) / 3 = 100 high
    chart.m_nLegendColumnWidth = 150;
    const HMETAFILE hMeta = Record();
    const int x = 150 - 10, w = int(2.5f * float(kLW));
    const std::vector<Box> boxes{{x, 600, x + w, 700}, {x, 500, x + w, 600}, {x, 400, x + w, 500}};
    EXPECT_EQ(vxtest::Rectangles(hMeta), boxes);
    // The labels stand at the band edges from the bottom up. The last one, at 400, is the upper
    // bound of the third band.
    const std::vector<TextRecord> texts{
        {x - kLW, 700, "0.0"}, {x - kLW, 600, "1.0"}, {x - kLW, 500, "2.0"}, {x - kLW, 400, "3.0"}};
    EXPECT_EQ(vxtest::Texts(hMeta), texts);
}

TEST_F(ContourLegendTest, TheBandListGivesTheDrawingOrder) {
    Bands(3);
    chart.m_anLegendBands.RemoveAll();
    for (UINT b : {2u, 1u, 0u}) chart.m_anLegendBands.Add(b);
    chart.m_nLegendLocation = vx::kLegendTop;
    const int y = 100 + int(float(kLH) * 0.9f) - 2 * kLH;
    // Integer division gives 266, so the third band starts at 632 and the remainder of 2 is left
    // at the end of the axis.
    const int cw = 800 / 3;
    // The upper bound goes with band 2, the highest, and not with the band drawn last. Band 2
    // comes first here, so its "3.0" lands at the same place as the "1.0" of the band that
    // follows.
    const std::vector<TextRecord> texts{{100 - kLW, y, "2.0"},
                                        {100 + cw - kLW, y, "3.0"},
                                        {100 + cw - kLW, y, "1.0"},
                                        {100 + 2 * cw - kLW, y, "0.0"}};
    EXPECT_EQ(vxtest::Texts(Record()), texts);
}

TEST_F(ContourLegendTest, NothingIsDrawnWithoutBandsRoomOrAKnownLocation) {
    struct Case {
        const char* what;
        int bands, location, rowItems;
    } cases[] = {
        {"no bands", 0, vx::kLegendTop, 1},
        {"a location beyond the four", 4, 4, 1},
        {"a negative location", 4, -1, 1},
        {"no rows or columns", 4, vx::kLegendTop, 0},
    };
    // Each case sets the bands, the location and the row count anew, so the order of the cases
    // does not matter.
    for (const Case& c : cases) {
        Bands(c.bands);
        chart.m_nLegendLocation = c.location;
        chart.m_anLegendRowItems[0] = c.rowItems;
        const HMETAFILE hMeta = Record();
        EXPECT_TRUE(vxtest::Rectangles(hMeta).empty()) << c.what;
        EXPECT_TRUE(vxtest::Texts(hMeta).empty()) << c.what;
    }
}

TEST_F(ContourLegendTest, TopAndRightLegendsMatchTheirGoldenPicture) {
    chart.m_nLogicalWidth = chart.m_nImageWidth = 400;
    chart.m_nLogicalHeight = chart.m_nImageHeight = 300;
    chart.m_nLegendTextHeight = 12;
    chart.m_nLegendTextWidth = 5;
    chart.m_nTextWidth = 6;
    chart.m_rcPlot = CRect(40, 50, 300, 270);
    chart.m_nXAxisLength = 260;
    chart.m_anYAxisLength[vx::ShownPos(0)] = 220;
    chart.m_nLegendColumnWidth = 40;
    // Eight columns of 40 need 320 where the top axis has 260, so this picture shows a legend with
    // less room than its columns ask for. The eight colours all differ, which lets a swapped band
    // show up.
    Bands(8);
    vxtest::CompareWithGolden(Record({vx::kLegendTop, vx::kLegendRight}), 400, 300, "contour_legend");
}

}  // namespace
