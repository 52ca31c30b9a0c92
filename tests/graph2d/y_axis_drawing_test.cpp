// What one linear Y axis side draws in each pass, checked on the trace of
// the layer it draws into, and the label overlap test before the axes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "graph2d/axis_layers.h"
#include "graph2d/layout/linear_y_axis.h"
#include "graph2d/x_axis_chart.h"
#include "vxgraphs.h"

namespace {

using vxtest::ExpectSpot;
using vxtest::HotSpots;
using vxtest::kAxis;
using vxtest::kPos;
using vxtest::Occurrences;

constexpr vx::ShownPos kSecond{1};
// The band is 2100 units high, which the 40 data units of the fixture fill exactly at 52.5 each.
constexpr RECT kBand{500, 400, 3500, 2500};

// A left Y side over 0..40 with majors every 20 and minors every 10 at
// 52.5 units a unit down the band 400..2500 of the plot 500..3500: ticks
// at 2500 (0, major), 1975, 1450 (20, major), 925 and 400 (40, major);
// the two ends lie on the frame.  Position 1 below it holds axis 0.
class YAxisLayers : public vxtest::AxisLayers {
public:
    YAxisLayers() {
        BaseGrph& c = f.chart;
        vxtest::ShowLinearSide(c, vx::kLeftYSide, {.max = 40.0, .scale = 52.5});
        c.m_rcPlot = kBand;
        c.m_arcAxisArea[kPos] = c.m_arcPlotArea[kPos] = kBand;
        // This second band lies below the plot rectangle, which ends at 2500. Tests that draw or
        // measure in it first move the plot bottom to 2900, or move the band itself.
        c.m_arcAxisArea[kSecond] = c.m_arcPlotArea[kSecond] = CRect(500, 2600, 3500, 2900);
        c.m_anLayoutMargins[2] = c.m_anLayoutMargins[9] = 30;  // the tick rooms
    }

    std::string Drawn(int pass, int side = vx::kLeftYSide, vx::ShownPos pos = kPos) {
        f.chart.DrawYAxis(pos, pass, side);
        return TakeDrawn();
    }
};

// The right side of kPos like the left one, in a format of its own.
void ShowRightSide(BaseGrph& c) {
    // The format differs from the left side's %.0f, so a label taken from the wrong side shows up
    // as 20.0 instead of 20.
    vxtest::ShowLinearSide(c, vx::kRightYSide, {.max = 40.0, .scale = 52.5, .tickFormat = "%.1f"});
}

// The whole trace is compared as text, so the order of the calls counts as well as their numbers.
// Pass 1 covers the part inside the frame and pass 2 the part outside it; pass 0 does both at
// once, which is why its major line runs from 3500 through the frame to 470. A label such as
// "469,1420 20" is right aligned (align 2) one unit beyond the 30-unit tick, with its top half the
// text height of 60 above the tick at 1450.
TEST(DrawYAxis, PassesDrawTheirParts) {
    struct Case {
        const char* what;
        const char* golden;
        int pass;
        std::function<void(BaseGrph&)> settings;
        int side = vx::kLeftYSide;
    } cases[] = {
        {"pass 1: grid lines and inner tick parts", R"(pen style 0 width 2 color 000000
line 500,1975 530,1975
line 3500,1450 500,1450
line 500,925 530,925
pen style 0 width 0 color 000000
)", 1, [](BaseGrph&) {}},
        {"pass 2: outer parts and labels, no minor ticks", R"(text color 111111
align 2
font height 60 width 0 escapement 0
pen style 0 width 2 color 000000
line 500,2500 470,2500
line 500,2500 470,2500
text 469,2470 0
line 500,1450 470,1450
line 500,1450 470,1450
text 469,1420 20
line 500,400 470,400
line 500,400 470,400
text 469,370 40
pen style 0 width 0 color 000000
)", 2, [](BaseGrph&) {}},
        {"pass 2 with tick marks 1: outer minor ticks, longer majors", R"(text color 111111
align 2
font height 60 width 0 escapement 0
pen style 0 width 2 color 000000
line 500,2500 463,2500
line 500,2500 463,2500
text 469,2470 0
line 500,1975 470,1975
line 500,1450 463,1450
line 500,1450 463,1450
text 469,1420 20
line 500,925 470,925
line 500,400 463,400
line 500,400 463,400
text 469,370 40
pen style 0 width 0 color 000000
)", 2,
         [](BaseGrph& c) { c.m_anYTickMarks[kAxis] = 1; }},
        {"pass 0 with extended ticks: minor grid lines", R"(text color 111111
align 2
font height 60 width 0 escapement 0
pen style 0 width 2 color 000000
line 500,2500 470,2500
line 500,2500 470,2500
text 469,2470 0
pen style 2 width 1 color 00FF00
line 500,1975 3500,1975
pen style 0 width 2 color 000000
line 3500,1450 470,1450
line 500,1450 470,1450
text 469,1420 20
pen style 2 width 1 color 00FF00
line 500,925 3500,925
pen style 0 width 2 color 000000
line 500,400 470,400
line 500,400 470,400
text 469,370 40
pen style 0 width 0 color 000000
)", 0,
         [](BaseGrph& c) {
             c.m_abExtendYTicks[kAxis] = TRUE;
             c.m_nGridStyleOverride = 2;
             // Minor ticks now cross the whole plot in the grid's own pen, and the axis pen has to
             // be selected again before each major tick. A COLORREF holds blue, green, red from
             // the high byte down, so this green reads the same in either byte order.
             c.m_crGrid = 0x00FF00;
         }},
        {"grid off, style 3: ticks from inside, no labels", R"(text color 111111
align 2
font height 60 width 0 escapement 0
pen style 0 width 1 color 000000
line 500,1975 530,1975
line 530,1450 500,1450
line 500,925 530,925
pen style 0 width 0 color 000000
)", 0,
         [](BaseGrph& c) {
             c.m_nCurGridLines = 2;
             c.m_nGridLineStyle = 3;
             // What remains of the major tick at 1450 is a stroke from 530 to the frame: no line
             // from 3500, no outer part and no label. The text settings are still made at the
             // start of the pass.
             c.m_anYAxisStyle[kAxis] = 3;
         }},
        {"a right side beside a left one: no grid across", R"(pen style 0 width 2 color 000000
line 3500,1975 3470,1975
line 3470,1450 3500,1450
line 3470,1450 3500,1450
line 3500,925 3470,925
pen style 0 width 0 color 000000
)", 1, [](BaseGrph& c) { ShowRightSide(c); },
         vx::kRightYSide},
        {"style 6: labels close to the axis, minor ticks with tick marks 1 only", R"(text color 111111
align 2
font height 60 width 0 escapement 0
pen style 0 width 2 color 000000
text 519,2470 0
line 500,1975 470,1975
text 519,1420 20
line 500,925 470,925
text 519,370 40
pen style 0 width 0 color 000000
)", 0,
         [](BaseGrph& c) {
             c.m_anYAxisStyle[kAxis] = 6;
             // In this style the major ticks draw no line, just their label, which ends at 519
             // instead of 469. The tick marks setting is what brings the minor strokes at 1975 and
             // 925.
             c.m_anYTickMarks[kAxis] = 1;
         }},
        {"minor ticks near the frame are skipped", R"(pen style 0 width 2 color 000000
line 3500,1975 500,1975
line 500,1450 530,1450
line 3500,925 500,925
pen style 0 width 0 color 000000
)", 1,
         [](BaseGrph& c) { vxtest::ShowLinearSide(c, vx::kLeftYSide, {.min = 10.0, .max = 50.0, .scale = 52.5}); }},
        {"a major tick close to the band top snaps to it", R"(pen style 0 width 2 color 000000
line 500,1977 530,1977
line 3500,1455 500,1455
line 500,932 530,932
line 3500,400 500,400
pen style 0 width 0 color 000000
)", 1,
         [](BaseGrph& c) { c.m_adYScale[kPos] = 52.25; }},
        {"overlapping labels in two bands overhang their band by 15 %", R"(text color 111111
align 2
font height 60 width 0 escapement 0
pen style 0 width 2 color 000000
line 500,2500 470,2500
line 500,2500 470,2500
text 469,2449 0
line 500,1450 470,1450
line 500,1450 470,1450
text 469,1420 20
line 500,400 470,400
line 500,400 470,400
text 469,391 40
pen style 0 width 0 color 000000
)", 2,
         [](BaseGrph& c) { c.m_bYLabelsOverlap = TRUE; }},
        {"vertical labels: the top one would reach into the title and is left out", R"(text color 111111
align 0
font height 60 width 0 escapement 900
pen style 0 width 2 color 000000
line 500,2500 470,2500
line 500,2500 470,2500
text 414,2515 0
line 500,1450 470,1450
line 500,1450 470,1450
text 414,1480 20
line 500,400 470,400
line 500,400 470,400
pen style 0 width 0 color 000000
)", 2,
         [](BaseGrph& c) {
             c.m_bVerticalYLabels = c.m_bYLabelsBelowTitle = TRUE;
             // The text runs upwards: escapement 900 is 90 degrees in GDI's tenths. The tick at
             // 400 is still drawn and loses just its label, and the title text itself is not part
             // of this call's trace.
             c.m_astrYLabel[kAxis] = "Volts";
         }},
        {"hidden style 4: text settings, no ticks or labels", R"(text color 111111
align 2
font height 60 width 0 escapement 0
pen style 0 width 2 color 000000
pen style 0 width 0 color 000000
)", 0, [](BaseGrph& c) { c.m_anYAxisStyle[kAxis] = 4; }},
    };
    // Three of the goldens in numbers. Over 10..50 the values 20 and 40 are majors at 1975 and
    // 925, while the minors 10 and 50 fall on the frame and are dropped. At a scale of 52.25 the
    // value 40 lies at 2500 - 2090 = 410 and is drawn at the band top, 400. With overlapping
    // labels the bottom label starts at 2449 and ends at 2509, 9 units or 15 % of 60 below the
    // band, and the top one starts 9 units above it, at 391.
    for (const Case& c : cases) {
        // Each case gets a fresh chart, so the settings of one cannot reach the next.
        YAxisLayers a;
        c.settings(a.f.chart);
        EXPECT_EQ(a.Drawn(c.pass, c.side), c.golden) << c.what;
    }
}

// The separator below the first band: between the bands (the first
// band's plot area ends at 2550), none below the last position.
TEST(DrawYAxis, SeparatorsBelowEveryBandButTheLast) {
    struct Case {
        const char* what;
        const char* golden;
        int pass;
        int style;
        vx::ShownPos pos = kPos;
    } cases[] = {
        {"style 2: a thick line after the ticks", R"(pen style 0 width 2 color 000000
line 3500,2500 500,2500
line 500,1975 530,1975
line 3500,1450 500,1450
line 500,925 530,925
pen style 0 width 5 color 000000
line 500,2550 3500,2550
pen style 0 width 2 color 000000
pen style 0 width 0 color 000000
)", 1, 2},
        {"style 4: an X axis along it", R"(text color 111111
align 2
font height 60 width 0 escapement 0
pen style 0 width 2 color 000000
line 3500,2500 470,2500
line 500,2500 470,2500
text 469,2470 0
line 500,1975 530,1975
line 3500,1450 470,1450
line 500,1450 470,1450
text 469,1420 20
line 500,925 530,925
line 500,400 470,400
line 500,400 470,400
text 469,370 40
pen style 0 width 10 color 000000
line 500,2550 3500,2550
pen style 0 width 2 color 000000
text color 111111
text color 111111
align 6
line 500,2520 500,2571
line 1250,2550 1250,2520
line 2000,2520 2000,2571
line 2750,2550 2750,2520
pen style 0 width 0 color 000000
)", 0, 4},
        {"pass 2 draws none", R"(text color 111111
align 2
font height 60 width 0 escapement 0
pen style 0 width 2 color 000000
line 500,2500 470,2500
line 500,2500 470,2500
text 469,2470 0
line 500,1450 470,1450
line 500,1450 470,1450
text 469,1420 20
line 500,400 470,400
line 500,400 470,400
text 469,370 40
pen style 0 width 0 color 000000
)", 2, 2},
        {"the last position has none", R"(pen style 0 width 2 color 000000
line 3500,2800 500,2800
line 3500,2700 500,2700
line 3500,2600 500,2600
pen style 0 width 0 color 000000
)", 1, 2, kSecond},
    };
    for (const Case& k : cases) {
        YAxisLayers a;
        BaseGrph& c = a.f.chart;
        // The separator is drawn at this height, midway between the bands, which end at 2500 and
        // start again at 2600.
        c.m_arcPlotArea[kPos].bottom = 2550;
        c.m_abHasLeftY[kSecond] = TRUE;
        // Minor and major steps are both 10 units, so each tick of the second band is a major one:
        // 2900, 2800, 2700 and 2600.
        c.m_adYMajorInterval[kSecond] = c.m_adYMinorInterval[kSecond] = 1000.0;
        c.m_adYMin[kSecond] = 0.0;
        c.m_adYMax[kSecond] = 30.0;
        c.m_adYScale[kSecond] = 10.0;
        vxtest::SetText(c.m_aszYLabelFormat[kSecond], "%.0f");
        // Style 4 draws this axis along the separator. The 40 units at 75 each span the plot from
        // 500 to 3500, with majors at 500 and 2000 and minors at 1250 and 2750.
        vxtest::ShowBottomX(c, {.max = 40.0, .major = 20.0, .minor = 10.0, .scale = 75.0, .plotRight = 3500});
        // The first band's bottom at 2500 is no longer on the frame, so its tick there now gets a
        // grid line. For the second band it is the tick at 2900 that lies on the frame and draws
        // nothing in pass 1.
        c.m_rcPlot.bottom = 2900;  // around both bands
        c.m_anLayoutMargins[5] = 30;
        c.ComputeAxisGaps();
        c.m_nAxisSeparatorStyle = k.style;
        c.m_bAllowAxisSizing = TRUE;
        EXPECT_EQ(a.Drawn(k.pass, vx::kLeftYSide, k.pos), k.golden) << k.what;
        const std::vector<VXHOTSPOT> spots = HotSpots(c.m_aAxisHotSpots);
        // The hot spot goes with the separator: where none is drawn, none may be listed. Leaving
        // here also keeps these cases from the ASSERT below, which expects one.
        if (k.pass == 2 || k.pos == kSecond) {
            EXPECT_TRUE(spots.empty()) << k.what;
            continue;
        }
        ASSERT_EQ(spots.size(), 1u) << k.what;
        // The spot spans the plot width and reaches 30 units to either side of the line at 2550.
        ExpectSpot(spots[0], {500, 2520, 3500, 2580}, VXHS_XAXIS, 0, 0);
    }
}

// The axis keeps the data and the format of its own side but takes its place, tick marks and label
// alignment from the right edge. The label 20K instead of 20.0K shows that the left format is
// used.
TEST(DrawYAxis, SwappedSidesPlaceTheLeftAxisAtTheRightEdge) {
    YAxisLayers a;
    BaseGrph& c = a.f.chart;
    ShowRightSide(c);  // its own format, %.1f
    c.m_bYAxisOnRight = TRUE;
    // Gives the outer minor ticks at 3530 and the longer majors of 37 units, as on the left side.
    c.m_anRightYTickMarks[kAxis] = 1;  // the edge's tick marks
    // Major ticks and labels move out by the shadow: 3500 + 37 + 4 = 3541 and 3500 + 31 + 4 =
    // 3535. The minor ticks do not, and end at 3530.
    c.m_nShadowDepthX = 4;
    c.m_bAxisHotSpots = c.m_bYGridNumberHotSpots = TRUE;
    c.m_anYExponent[kAxis] = 3;  // the label 20K stands for 20000
    // This is 20000 units in the stored hundredths. With 40000 units at 0.0525 each the range
    // again fills 2100, so the ticks stay at the fixture's heights.
    c.m_adYMajorInterval[kPos] = 2.0e6;
    c.m_adYMinorInterval[kPos] = 1.0e6;
    c.m_adYMax[kPos] = 40000.0;
    c.m_adYScale[kPos] = 0.0525;
    EXPECT_EQ(a.Drawn(2), R"(text color 111111
align 0
font height 60 width 0 escapement 0
pen style 0 width 2 color 000000
line 3500,2500 3541,2500
line 3500,2500 3541,2500
text 3535,2470 0
line 3500,1975 3530,1975
line 3500,1450 3541,1450
line 3500,1450 3541,1450
text 3535,1420 20K
line 3500,925 3530,925
line 3500,400 3541,400
line 3500,400 3541,400
text 3535,370 40K
pen style 0 width 0 color 000000
)");
    const std::vector<VXHOTSPOT> axis = HotSpots(c.m_aAxisHotSpots);
    ASSERT_EQ(axis.size(), 1u);
    // The spot lies around the right edge, 25 units to either side, yet still names the left side.
    ExpectSpot(axis[0], {3475, 400, 3525, 2500}, VXHS_YAXIS, kAxis, vx::kLeftYSide);
    const std::vector<VXHOTSPOT> labels = HotSpots(c.m_aTitleHotSpots);
    // Has to stop the test on a wrong count, since labels[1] is read below.
    ASSERT_EQ(labels.size(), 3u);
    const int w20 = vxtest::PlatformTextWidth(a.f.measure, "20K");
    // Unlike the axis spot, the label spots carry the kind and side of the edge they are drawn at.
    // The box is as wide as the text and 60 high from the label top, 1420 to 1480.
    ExpectSpot(labels[1], {3535, 1420, 3535 + w20, 1480}, VXHS_RIGHTYGRIDNUMBER, kAxis, 1);
    EXPECT_EQ(c.m_nGridNumberCount, 3);
    EXPECT_EQ(vxtest::GridNumberSlot(c, 0), 0.0);
    // The slots keep the data value, not the 20 that is printed before the K.
    EXPECT_EQ(vxtest::GridNumberSlot(c, 1), 20000.0);
    EXPECT_EQ(vxtest::GridNumberSlot(c, 2), 40000.0);
}

// Axes 0 to 2 form one group: the left side of position 1 (axis 0) is
// drawn beside that of position 0, further out by its label room (100),
// two label and two title widths and one text width.
TEST(DrawYAxis, GroupedAxesStandSideBySide) {
    YAxisLayers a;
    BaseGrph& c = a.f.chart;
    c.m_aAxisGroups.Add(3);
    // The five widths that come on top of this room add up to 125, which makes the 225 units of
    // the shift.
    c.m_anYLabelWidth[kPos] = 100;
    c.m_abHasLeftY[kSecond] = TRUE;
    // Both axes use the same band here, so they stand side by side instead of one below the other.
    c.m_arcAxisArea[kSecond] = kBand;
    c.m_adYMin[kSecond] = 0.0;
    c.m_adYMax[kSecond] = 40.0;
    c.m_adYMajorInterval[kSecond] = 2000.0;
    // Equal to the major step, so the trace has ticks at 0, 20 and 40 and no minor ones between
    // them.
    c.m_adYMinorInterval[kSecond] = 2000.0;
    c.m_adYScale[kSecond] = 52.5;
    vxtest::SetText(c.m_aszYLabelFormat[kSecond], "%.0f");
    c.m_bAxisHotSpots = TRUE;
    c.DrawYAxis(kSecond, 0, vx::kLeftYSide);
    // An axis that stands away from the plot draws no grid: its inner part at 1450 stops 30 units
    // in, at 335. The frame layer holds everything, and the data layer must stay empty even in
    // pass 0.
    EXPECT_EQ(a.Take(a.frame), R"(text color 111111
align 2
font height 60 width 0 escapement 0
pen style 0 width 2 color 000000
line 305,400 305,2500
line 305,2500 275,2500
line 305,2500 275,2500
text 274,2470 0
line 335,1450 275,1450
line 335,1450 275,1450
text 274,1420 20
line 305,400 275,400
line 305,400 275,400
text 274,370 40
pen style 0 width 0 color 000000
)") << "the axis line at 500 + 30 - 225, labels beyond its ticks";
    EXPECT_EQ(a.Take(a.data), "");
    const std::vector<VXHOTSPOT> axis = HotSpots(c.m_aAxisHotSpots);
    ASSERT_EQ(axis.size(), 1u);
    ExpectSpot(axis[0], {280, 400, 330, 2500}, VXHS_YAXIS, 0, vx::kLeftYSide);
}

// The label boxes are one text width wide at the axis end of the labels
// (444 + 25) and one label height high around the label top.
TEST(TestYLabelOverlap, ListsTheBoxesUntilTwoMeet) {
    YAxisLayers a;
    BaseGrph& c = a.f.chart;
    c.TestYLabelOverlap(kPos, 1, vx::kLeftYSide);
    EXPECT_EQ(c.m_aYLabelRects.GetSize(), 0) << "pass 1 has no labels";
    c.TestYLabelOverlap(kPos, 2, vx::kLeftYSide);
    ASSERT_EQ(c.m_aYLabelRects.GetSize(), 3);
    RECT box;
    // The label 0 is drawn with its top at 2470, and its box reaches 30 units to either side of
    // that.
    c.m_aYLabelRects.GetAt(0, &box);
    EXPECT_EQ(box.left, 444);
    EXPECT_EQ(box.top, 2440);
    EXPECT_EQ(box.right, 469);
    EXPECT_EQ(box.bottom, 2500);
    EXPECT_FALSE(c.m_bYLabelsOverlap);

    // Position 1's labels at its bottom (2900) and top: a top label at 2554
    // (box 2494..2554) clears the box down to 2500 by the 3-unit margins
    // of both, one at 2553 meets it and adds no box.
    for (const auto& [top, meets] : {std::pair{2554, false}, std::pair{2553, true}}) {
        // With the margins, the upper box ends at 2500 - 3 = 2497. A top label at 2554 starts at
        // 2494 + 3 = 2497 and just touches it, while one at 2553 starts at 2496 and meets it.
        c.m_abHasLeftY[kSecond] = TRUE;
        c.m_arcAxisArea[kSecond] = CRect(500, top, 3500, 2900);
        c.m_adYMin[kSecond] = 0.0;
        c.m_adYMax[kSecond] = 10.0;
        c.m_adYMajorInterval[kSecond] = c.m_adYMinorInterval[kSecond] = 1000.0;
        // The 10 units fill the band whatever its top is, so the labels 0 and 10 sit exactly at
        // its two ends.
        c.m_adYScale[kSecond] = (2900.0 - top) / 10.0;
        vxtest::SetText(c.m_aszYLabelFormat[kSecond], "%.0f");
        c.m_rcPlot.bottom = 2900;
        // Cuts the list back to the three boxes of position 0, dropping those the round before
        // added. The flag has to be reset with it, or the result of that round would show again.
        c.m_aYLabelRects.SetSize(3);
        c.m_bYLabelsOverlap = FALSE;
        c.TestYLabelOverlap(kSecond, 2, vx::kLeftYSide);
        EXPECT_EQ(bool(c.m_bYLabelsOverlap), meets) << top;
        // The bottom label at 2900 is listed before the top one is tried, so a meeting leaves 3 +
        // 1 boxes and a clear run 3 + 2.
        EXPECT_EQ(c.m_aYLabelRects.GetSize(), meets ? 4 : 5) << top;
    }
}

TEST(TestYLabelOverlaps, StartAfreshAndSkipSeparatedOrVerticalLabels) {
    YAxisLayers a;
    BaseGrph& c = a.f.chart;
    for (const auto& [multiAxisStyle, vertical, boxes] : {std::tuple{1, FALSE, 0}, std::tuple{0, TRUE, 0},
                                                          std::tuple{0, FALSE, 3}}) {
        // This box covers the whole image, so each new label would meet it if it were still there.
        // The skipped cases have to drop it too: they expect 0 boxes, not 1.
        c.m_aYLabelRects.Add(0, 0, 4000, 3000);  // a box of the image before
        c.m_bYLabelsOverlap = TRUE;
        c.m_nMultiAxisStyle = multiAxisStyle;
        c.m_bVerticalYLabels = vertical;
        c.TestYLabelOverlaps();
        EXPECT_FALSE(c.m_bYLabelsOverlap);
        // The three boxes are the labels 0, 20 and 40 of position 0; the fixture shows no Y side
        // at position 1.
        EXPECT_EQ(c.m_aYLabelRects.GetSize(), boxes) << multiAxisStyle << vertical;
    }
}

}  // namespace
