// What one logarithmic Y axis side draws in each pass, checked on the
// trace of the layer it draws into, and its label overlap test.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "graph2d/axis_layers.h"
#include "graph2d/layout/linear_y_axis.h"
#include "vxgraphs.h"

namespace {

using vxtest::ExpectSpot;
using vxtest::HotSpots;
using vxtest::kAxis;
using vxtest::kPos;
using vxtest::Occurrences;

// A left logarithmic side over one decade, 10 to 100, at 2800 units a
// decade down the band 100..2900 of the plot 500..3500: density 1, ticks
// at 10 (2900), 20 (2057), 30 ... 90 and 100 (100), labels at 10, 20, 40,
// 60, 80 and 100.
class LogYLayers : public vxtest::AxisLayers {
public:
    // The expected traces count on this geometry. A value v lands at 2900 - 2800 * log10(v / 10),
    // cut to whole units: 50 gives 942.9 and is drawn at 942. A changed number here moves the
    // coordinates in the golden texts below.
    LogYLayers() {
        BaseGrph& c = f.chart;
        vxtest::ShowLogSide(c, vx::kLeftYSide, 1.0, 2.0, 2800.0);
        c.m_rcPlot = RECT{500, 100, 3500, 2900};
        // The plot band and the axis band are made the same, so a grid line and the tick of one
        // value share their height: 20 is at 2057 in pass 1 as in pass 2.
        c.m_arcPlotArea[kPos] = c.m_arcAxisArea[kPos];
        // Both entries hold the same length, so left and right sides draw equal ticks: 500 - 30 =
        // 470 on the left, 3500 + 30 = 3530 on the right.
        c.m_anLayoutMargins[2] = c.m_anLayoutMargins[9] = 30;  // the tick rooms
        // The range of one decade stays below this setting, which is what brings out the ticks at
        // 20 to 90.
        c.m_nLogMinorLabelDecades = 7;                        // as Reinitialize leaves it
        c.m_bLogMantissaLabels = FALSE;
    }

    // Draws one pass of one side and hands back the trace as text, so that a test can compare the
    // order of the calls as well as their coordinates.
    std::string Drawn(int pass, int side = vx::kLeftYSide) {
        f.chart.DrawLogYAxis(kPos, pass, side);
        return TakeDrawn();
    }
};

// Minor pens of their own colour, to tell them apart.
void MarkMinorPens(BaseGrph& c) {
    // Without these two settings decade and minor ticks share one pen, and the trace shows a
    // single pen line before them all. With them each change between the two kinds appears as a
    // pen line of width 1 or 2.
    c.m_nGridStyleOverride = 4;
    c.m_crGrid = 0x00FF00;
}

// A labelled tick leaves two lines in the trace. In pass 0 with the grid off they are 530 to 470
// and 500 to 470; in pass 2 both start on the axis at 500, which is why equal lines come in pairs
// there.
TEST(DrawLogYAxis, PassesDrawTheirParts) {
    struct Case {
        const char* what;
        const char* golden;
        int pass;
        // Every case has to give a function here, because the loop calls it without a check and an
        // empty std::function throws.
        std::function<void(BaseGrph&)> settings;
        int side = vx::kLeftYSide;
    } cases[] = {
        {"pass 1: grid lines, decade ones in the grid pen", R"(pen style 0 width 2 color 000000
line 3500,2900 500,2900
pen style 0 width 1 color 00FF00
line 3500,2057 500,2057
line 3500,1564 500,1564
line 3500,1214 500,1214
line 3500,942 500,942
line 3500,721 500,721
line 3500,533 500,533
line 3500,371 500,371
line 3500,228 500,228
pen style 0 width 2 color 000000
line 3500,100 500,100
pen style 0 width 0 color 000000
)", 1, MarkMinorPens},
        {"pass 2: from the axis, long outer parts at labelled ticks, labels", R"(text color 111111
align 2
font height 60 width 0 escapement 0
pen style 0 width 2 color 000000
line 500,2900 470,2900
line 500,2900 470,2900
text 469,2870 10
pen style 0 width 1 color 00FF00
line 500,2057 470,2057
line 500,2057 470,2057
text 469,2027 20
line 500,1214 470,1214
line 500,1214 470,1214
text 469,1184 40
line 500,721 470,721
line 500,721 470,721
text 469,691 60
line 500,371 470,371
line 500,371 470,371
text 469,341 80
pen style 0 width 2 color 000000
line 500,100 470,100
line 500,100 470,100
text 469,70 100
pen style 0 width 0 color 000000
)", 2, MarkMinorPens},
        {"pass 0, grid off: inner and outer tick parts", R"(text color 111111
align 2
font height 60 width 0 escapement 0
pen style 0 width 2 color 000000
line 530,2900 470,2900
line 500,2900 470,2900
text 469,2870 10
line 530,2057 470,2057
line 500,2057 470,2057
text 469,2027 20
line 530,1564 500,1564
line 530,1214 470,1214
line 500,1214 470,1214
text 469,1184 40
line 530,942 500,942
line 530,721 470,721
line 500,721 470,721
text 469,691 60
line 530,533 500,533
line 530,371 470,371
line 500,371 470,371
text 469,341 80
line 530,228 500,228
line 530,100 470,100
line 500,100 470,100
text 469,70 100
pen style 0 width 0 color 000000
)", 0,
         [](BaseGrph& c) { c.m_nCurGridLines = 2; }},
        {"a right side with tick marks 1: 1.65 and 1.2 tick lengths, labels half a width out", R"(text color 111111
align 0
font height 60 width 0 escapement 0
pen style 0 width 2 color 000000
line 3500,2900 3549,2900
line 3500,2900 3549,2900
text 3543,2870 10
line 3500,2057 3549,2057
line 3500,2057 3549,2057
text 3543,2027 20
line 3500,1564 3536,1564
line 3500,1564 3536,1564
line 3500,1214 3549,1214
line 3500,1214 3549,1214
text 3543,1184 40
line 3500,942 3536,942
line 3500,942 3536,942
line 3500,721 3549,721
line 3500,721 3549,721
text 3543,691 60
line 3500,533 3536,533
line 3500,533 3536,533
line 3500,371 3549,371
line 3500,371 3549,371
text 3543,341 80
line 3500,228 3536,228
line 3500,228 3536,228
line 3500,100 3549,100
line 3500,100 3549,100
text 3543,70 100
pen style 0 width 0 color 000000
)", 0,
         [](BaseGrph& c) {
             vxtest::ShowLogSide(c, vx::kRightYSide, 1.0, 2.0, 2800.0);
             // The tick length of 30 is stretched by 1.65 at labelled ticks, 49.5 cut to 49 and so
             // 3549, and by 1.2 at the others, 36 and so 3536.
             c.m_anRightYTickMarks[kAxis] = 1;
             c.m_nCurGridLines = 2;  // the short outer parts show without the grid
         },
         vx::kRightYSide},
        {"density 2: every tick in the minor pens", R"(pen style 0 width 2 color 000000
pen style 0 width 1 color 00FF00
line 3500,2550 500,2550
line 3500,2057 500,2057
line 3500,1707 500,1707
line 3500,1435 500,1435
pen style 0 width 0 color 000000
)", 1,
         [](BaseGrph& c) {
             MarkMinorPens(c);
             // From 150 to 500 there is no power of ten, so the wide grid pen is selected but
             // draws nothing. The range starts at 150 on 2900, which puts 200 at 2900 - 2800 *
             // log10(200 / 150), cut to 2550.
             vxtest::ShowLogSide(c, vx::kLeftYSide, std::log10(150.0), std::log10(500.0), 2800.0);
         }},
        {"style 6: labels only, inside the axis", R"(text color 111111
align 2
font height 60 width 0 escapement 0
pen style 0 width 2 color 000000
text 519,2870 10
text 519,2027 20
text 519,1184 40
text 519,691 60
text 519,341 80
text 519,70 100
pen style 0 width 0 color 000000
)", 0, [](BaseGrph& c) { c.m_anYAxisStyle[kAxis] = 6; }},
        {"thinning: a skipped label past 8 ends the decade's labels", R"(text color 111111
align 2
font height 60 width 0 escapement 0
pen style 0 width 2 color 000000
line 500,2900 470,2900
line 500,2900 470,2900
text 469,2870 700
line 500,2870 470,2870
line 500,2870 470,2870
line 500,2842 470,2842
line 500,2842 470,2842
text 469,2812 800
line 500,2815 470,2815
line 500,2815 470,2815
line 500,2790 470,2790
line 500,2790 470,2790
line 500,2767 470,2767
line 500,2767 470,2767
pen style 0 width 0 color 000000
)", 2,
         [](BaseGrph& c) { vxtest::ShowLogSide(c, vx::kLeftYSide, std::log10(700.0), 3.0, 1000.0); }},
        {"thinning: the first label of a decade is always drawn", R"(text color 111111
align 2
font height 60 width 0 escapement 0
pen style 0 width 2 color 000000
line 500,2884 470,2884
line 500,2884 470,2884
text 469,2854 40
line 500,2858 470,2858
line 500,2858 470,2858
line 500,2839 470,2839
line 500,2839 470,2839
line 500,2825 470,2825
line 500,2825 470,2825
text 469,2795 100
line 500,2779 470,2779
line 500,2779 470,2779
text 469,2749 200
pen style 0 width 0 color 000000
)", 2,
         [](BaseGrph& c) { vxtest::ShowLogSide(c, vx::kLeftYSide, 1.5, 2.5, 150.0); }},
        {"mantissa labels at the right edge: prefix, base, exponent, suffix in a row", R"(text color 111111
align 0
font height 60 width 0 escapement 0
pen style 0 width 2 color 000000
line 3500,2900 3530,2900
line 3500,2900 3530,2900
text 3531,2870 $
text 3561,2870 10
font height 41 width 0 escapement 0
text 3621,2870 1
font height 60 width 0 escapement 0
text 3645,2870 V
line 3500,1500 3530,1500
line 3500,1500 3530,1500
text 3531,1470 $
text 3561,1470 10
font height 41 width 0 escapement 0
text 3621,1470 2
font height 60 width 0 escapement 0
text 3645,1470 V
line 3500,100 3530,100
line 3500,100 3530,100
text 3531,70 $
text 3561,70 10
font height 41 width 0 escapement 0
text 3621,70 3
font height 60 width 0 escapement 0
text 3645,70 V
pen style 0 width 0 color 000000
)", 2,
         [](BaseGrph& c) {
             c.m_bLogMantissaLabels = TRUE;
             // Moves the left side to the right edge: the call still asks for the left side, but
             // its ticks start at 3500.
             c.m_bYAxisOnRight = TRUE;
             // The bars part prefix, number and suffix. Each piece starts where the one before
             // ends: $ at 3531, 10 at 3561, the exponent in the smaller font at 3621 and V at
             // 3645.
             c.m_astrYFormat[kAxis] = "$|#|V";
             // The lengths have to agree with the format above, one character before the first bar
             // and one after the second.
             c.m_anYPrefixLength[kAxis] = c.m_anYSuffixLength[kAxis] = 1;
             // Two decades at 1400 units fill the same band of 2800, so the three labels sit at
             // 2900, 1500 and 100.
             vxtest::ShowLogSide(c, vx::kLeftYSide, 1.0, 3.0, 1400.0);
         }},
        {"vertical mantissa labels at the left edge: the exponent set apart", R"(text color 111111
align 0
font height 60 width 0 escapement 900
pen style 0 width 2 color 000000
line 500,2900 470,2900
line 500,2900 470,2900
text 409,2930 10
font height 41 width 0 escapement 900
text 409,2862 1
line 500,1500 470,1500
line 500,1500 470,1500
font height 60 width 0 escapement 900
text 409,1530 10
font height 41 width 0 escapement 900
text 409,1462 2
line 500,100 470,100
line 500,100 470,100
font height 60 width 0 escapement 900
text 409,130 10
font height 41 width 0 escapement 900
text 409,62 3
pen style 0 width 0 color 000000
)", 2,
         [](BaseGrph& c) {
             c.m_bLogMantissaLabels = TRUE;
             // Turned text runs upwards, so the exponent follows at a smaller y: 2930 less 60 for
             // the two digits of 10 and 8 more for the gap gives 2862.
             c.m_bVerticalYLabels = TRUE;
             vxtest::ShowLogSide(c, vx::kLeftYSide, 1.0, 3.0, 1400.0);
         }},
    };
    for (const Case& c : cases) {
        // A new chart for each case keeps one case's settings out of the next.
        LogYLayers a;
        // The settings come after the constructor, so they replace the fixture's values where both
        // set one.
        c.settings(a.f.chart);
        EXPECT_EQ(a.Drawn(c.pass, c.side), c.golden) << c.what;
    }
}

// Lines across the plot from the far edge in pass 1.
int GridLines(const std::string& trace) { return Occurrences(trace, "line 3500,"); }

// The intermediate ticks need a range strictly shorter than the setting: 6 decades show them at 7
// but not at 6. The count is nine ticks a decade and one for the upper end, 6 * 9 + 1 = 55, or
// only the powers of ten, 7 for 6 decades.
TEST(DrawLogYAxis, IntermediateTicksOnlyBelowTheDecadeSetting) {
    const struct {
        double hi;
        int setting;
        int lines;
    } cases[] = {
        {7.0, 7, 8},           // decade ticks only
        {6.0, 7, 6 * 9 + 1},   // 2 to 9 in every decade too
        {6.0, 6, 7},
    };
    for (const auto& k : cases) {
        LogYLayers a;
        BaseGrph& c = a.f.chart;
        // Dividing the height by the number of decades keeps every range within the same 2800
        // units.
        vxtest::ShowLogSide(c, vx::kLeftYSide, 0.0, k.hi, 2800.0 / k.hi);
        c.m_nLogMinorLabelDecades = k.setting;
        EXPECT_EQ(GridLines(a.Drawn(1)), k.lines) << k.hi << " decades, setting " << k.setting;
    }
}

// The side is asked for as the left one but stands on the right edge, and its hot spots have to
// follow the edge. Both label forms go through the same checks.
TEST(DrawLogYAxis, HotSpotsOfTheSwappedLeftSide) {
    for (const bool mantissa : {false, true}) {
        LogYLayers a;
        BaseGrph& c = a.f.chart;
        vxtest::ShowLogSide(c, vx::kLeftYSide, 1.0, 3.0, 1400.0);  // labels 10, 100, 1000
        c.m_bLogMantissaLabels = mantissa;
        c.m_bVerticalYLabels = mantissa;  // a mantissa label's box stays horizontal
        c.m_bYAxisOnRight = TRUE;
        c.m_bAxisHotSpots = c.m_bYGridNumberHotSpots = TRUE;
        // The trace is of no interest here; the pass is run for the hot spots it records on the
        // chart.
        a.Drawn(2);
        const std::vector<VXHOTSPOT> axis = HotSpots(c.m_aAxisHotSpots);
        ASSERT_EQ(axis.size(), 1u);
        // The axis spot is a strip reaching 25 units to each side of the edge at 3500, over the
        // whole band.
        ExpectSpot(axis[0], {3475, 100, 3525, 2900}, VXHS_YAXIS, kAxis, 1);
        const std::vector<VXHOTSPOT> labels = HotSpots(c.m_aTitleHotSpots);
        ASSERT_EQ(labels.size(), 3u);
        // The middle one of the three labels, at 100.
        const VXHOTSPOT& spot = labels[1];
        // The type names the edge where the label stands, not the side that was passed in.
        EXPECT_EQ(spot.nType, VXHS_RIGHTYGRIDNUMBER);
        EXPECT_EQ(spot.nIndex1, kAxis);
        EXPECT_EQ(spot.nIndex2, 1);
        // In either form the box is as wide as one text of three characters.
        const int w = vxtest::PlatformTextWidth(a.f.measure, mantissa ? "101" : "100");
        EXPECT_EQ(spot.rcArea.right - spot.rcArea.left, w) << mantissa;
        EXPECT_EQ(spot.rcArea.bottom - spot.rcArea.top, vxtest::kTextHeight) << mantissa;
        // The slots hold the values themselves, not their logarithms, under the same number as the
        // spot's nIndex2: 1 for 100 and 2 for 1000.
        EXPECT_EQ(vxtest::GridNumberSlot(c, 1), 100.0);
        EXPECT_EQ(vxtest::GridNumberSlot(c, 2), 1000.0);
    }
}

// The labels at 10 (2900) and 20 (2057) of the fixture, and the label of
// a second position's band whose walk puts a label near 2057.
TEST(TestLogYLabelOverlap, UnsnappedPositionsOfTheKeptLabels) {
    LogYLayers a;
    BaseGrph& c = a.f.chart;
    c.m_bLogMantissaLabels = TRUE;  // boxes do not depend on the label form
    c.TestLogYLabelOverlap(kPos, 2, vx::kLeftYSide);
    // One box for each label of the fixture, in rising order: 10, 20, 40, 60, 80 and 100.
    ASSERT_EQ(c.m_aYLabelRects.GetSize(), 6);
    RECT box;
    c.m_aYLabelRects.GetAt(0, &box);  // 10, at the band bottom
    // The box runs from 444 to 469, and its right edge is where the right-aligned label is drawn
    // in the passes above.
    EXPECT_EQ(box.left, 500 - 25 - 6 - 25);
    EXPECT_EQ(box.top, 2900 - 30 - 30);
    EXPECT_EQ(box.right, 500 - 25 - 6);
    EXPECT_EQ(box.bottom, 2900 - 30 + 30);
    // The closest labels, 80 at 371 and 100 at 100, are 271 apart, far more than the box height of
    // 60.
    EXPECT_FALSE(c.m_bYLabelsOverlap);
    // The band top is 5 units above 100's tick: snapping would move it
    // there, the test keeps it.
    a.f.chart.m_aYLabelRects.RemoveAll();
    // 2795 units a decade put 100 at 2900 - 2795 = 105, close enough to the band top at 100 for
    // snapping to matter.
    vxtest::ShowLogSide(c, vx::kLeftYSide, 1.0, 2.0, 2795.0);
    c.TestLogYLabelOverlap(kPos, 2, vx::kLeftYSide);
    // Index 5 is the label at 100 again, the last of the six.
    c.m_aYLabelRects.GetAt(5, &box);
    // A snapped position would give 100 here instead of 105.
    EXPECT_EQ(box.bottom, 105 - 30 + 30);
}

}  // namespace
