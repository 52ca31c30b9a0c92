// What one linear X axis draws in each pass, checked on the trace of the
// layer it draws into.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "graph2d/axis_layers.h"
#include "graph2d/layout/linear_x_axis.h"
#include "graph2d/x_axis_chart.h"
#include "vxgraphs.h"

namespace {

// A bottom X axis over 0..4000 with majors every 2000 and minors every
// 1000 across the plot 500..2900 (600 units a minor step): ticks at 500
// (major), 1100, 1700 (major) and 2300; the walk stops before 2900.
class XAxisLayers : public vxtest::AxisLayers {
public:
    XAxisLayers() {
        BaseGrph& c = f.chart;
        // The other members keep their defaults: minimum 0, major 2000, minor 1000. 4000 x 0.6 =
        // 2400 spans the plot exactly, and value 2000 falls on 500 + 1200 = 1700.
        vxtest::ShowBottomX(c, {.max = 4000.0, .scale = 0.6});
        c.m_aShownAxes.RemoveAll();
        c.m_aShownAxes.Add(0);
        c.m_arcAxisArea[vx::ShownPos(0)] = CRect(500, 400, 2900, 2500);
        c.m_anLayoutMargins[5] = 30;  // the tick room below the axis
        c.ComputeAxisGaps();
    }

    // The trace of the data layer (the frame layer with the grid in front).
    std::string Drawn(int pass, int side = vx::kBottomXSide, int y = 0) {
        // The last two arguments belong to extra axes, the height of their line and their number;
        // zeros mean the main axis. A nonzero y draws along a separator at that height instead of
        // at the plot edge.
        f.chart.DrawXAxis(pass, side, y, 0, 0);
        return TakeDrawn();
    }
};

using vxtest::ExpectSpot;
using vxtest::HotSpots;

// A top X axis over the bottom one's range in a format of its own.
void ShowTopX(BaseGrph& c) {
    // Copies the bottom axis's format first and replaces it afterwards. The differing format tells
    // the two axes apart: a bottom axis moved to the top must still print 2000, not 2000.0.
    vxtest::ShowTopXLikeBottom(c);
    c.m_anXLabelMargins[2] = 40;  // the tick room above the top axis
    vxtest::SetText(c.m_szTopXLabelFormat, "%.1f");
}

// Whole traces are compared, so the order of pens, lines and texts counts as much as their
// coordinates. Pass 1 draws inside the plot, pass 2 outside it with the labels, and pass 0 does
// both at once. In the snapping row 4000 x 0.598 = 2392 puts the tick at 2892, 8 units short of
// the edge, and it is drawn at 2900.
TEST(DrawXAxis, PassesDrawTheirParts) {
    struct Case {
        const char* what;
        const char* golden;
        int pass;
        std::function<void(BaseGrph&)> settings;
        int side = vx::kBottomXSide;
        int y = 0;
    } cases[] = {
        {"pass 1: grid lines and inner tick parts", R"(pen style 0 width 2 color 000000
line 500,400 500,2500
line 1100,2500 1100,2470
line 1700,400 1700,2500
line 2300,2500 2300,2470
pen style 0 width 0 color 000000
)", 1, [](BaseGrph&) {}},
        {"pass 2: outer parts and labels, no minor ticks", R"(text color 111111
text color 111111
align 6
font height 60 width 0 escapement 0
pen style 0 width 2 color 000000
line 500,2500 500,2536
line 500,2500 500,2536
text 500,2518 0
line 1700,2500 1700,2536
line 1700,2500 1700,2536
text 1700,2518 2000
pen style 0 width 0 color 000000
)", 2, [](BaseGrph&) {}},
        {"pass 2 with tick marks 1: outer minor ticks", R"(text color 111111
text color 111111
align 6
font height 60 width 0 escapement 0
pen style 0 width 2 color 000000
line 500,2500 500,2536
line 500,2500 500,2536
text 500,2518 0
line 1100,2500 1100,2530
line 1700,2500 1700,2536
line 1700,2500 1700,2536
text 1700,2518 2000
line 2300,2500 2300,2530
pen style 0 width 0 color 000000
)", 2, [](BaseGrph& c) { c.m_nXTickMarks = 1; }},
        {"pass 0 with extended ticks: minor grid lines", R"(text color 111111
text color 111111
align 6
font height 60 width 0 escapement 0
pen style 0 width 2 color 000000
line 500,400 500,2536
line 500,2500 500,2536
text 500,2518 0
pen style 2 width 1 color 00FF00
line 1100,400 1100,2500
pen style 0 width 2 color 000000
line 1700,400 1700,2536
line 1700,2500 1700,2536
text 1700,2518 2000
pen style 2 width 1 color 00FF00
line 2300,400 2300,2500
pen style 0 width 0 color 000000
)", 0,
         [](BaseGrph& c) {
             // Extending carries the minor ticks across the plot as grid lines. Style 2 and the
             // green colour reach only these; the major lines stay solid black at width 2.
             c.m_bExtendXTicks = TRUE;
             c.m_nGridStyleOverride = 2;
             c.m_crGrid = 0x00FF00;
         }},
        {"grid off, style 3", R"(text color 111111
text color 111111
align 6
font height 60 width 0 escapement 0
pen style 0 width 1 color 000000
line 500,2470 500,2536
text 500,2518 0
line 1100,2500 1100,2470
line 1700,2470 1700,2536
text 1700,2518 2000
line 2300,2500 2300,2470
pen style 0 width 0 color 000000
)", 0,
         [](BaseGrph& c) {
             // Without grid lines the majors shrink to one stroke from 2470 to 2536 across the
             // axis, and the minors point inward from 2500 to 2470.
             c.m_nCurGridLines = 3;
             c.m_nGridLineStyle = 3;
         }},
        {"on top: the bottom axis at the top edge, in its own format", R"(text color 111111
text color 111111
align 6
font height 60 width 0 escapement 0
pen style 0 width 2 color 000000
line 500,370 500,2500
line 500,400 500,370
text 500,349 0
line 1100,400 1100,430
line 1700,370 1700,2500
line 1700,400 1700,370
text 1700,349 2000
line 2300,400 2300,430
pen style 0 width 0 color 000000
)", 0,
         [](BaseGrph& c) {
             // The top axis has settings of its own here, but the bottom axis takes the top edge:
             // its ticks rise from 400 to 370 and its labels stand at 349.
             ShowTopX(c);
             c.m_bXAxisOnTop = TRUE;
         }},
        {"the top axis beside the bottom one: no grid across", R"(pen style 0 width 2 color 000000
line 500,400 500,430
line 500,430 500,400
line 1100,400 1100,430
line 1700,400 1700,430
line 1700,430 1700,400
line 2300,400 2300,430
pen style 0 width 0 color 000000
)", 1, [](BaseGrph& c) { ShowTopX(c); },
         vx::kTopXSide},
        {"along a separator: short parts, no labels", R"(text color 111111
text color 111111
align 6
font height 60 width 0 escapement 0
pen style 0 width 2 color 000000
line 500,1479 500,1521
line 500,1470 500,1521
line 1100,1500 1100,1470
line 1700,1479 1700,1521
line 1700,1470 1700,1521
line 2300,1500 2300,1470
pen style 0 width 0 color 000000
)", 0, [](BaseGrph&) {}, vx::kBottomXSide, 1500},
        {"ticks near the right edge snap to it and end the walk", R"(text color 111111
text color 111111
align 6
font height 60 width 0 escapement 0
pen style 0 width 2 color 000000
line 500,2500 500,2536
line 500,2500 500,2536
text 500,2518 0
line 1696,2500 1696,2536
line 1696,2500 1696,2536
text 1696,2518 2000
line 2900,2500 2900,2536
line 2900,2500 2900,2536
text 2900,2518 4000
pen style 0 width 0 color 000000
)", 2,
         [](BaseGrph& c) { c.m_dXUnitsToLogical = 0.598; }},
        {"X by point number: none within 6 units of the edges", R"(pen style 0 width 2 color 000000
line 1100,2500 1100,2470
line 1700,400 1700,2500
line 2300,2500 2300,2470
pen style 0 width 0 color 000000
)", 1, [](BaseGrph& c) { c.m_bXByPointNumber = TRUE; }},
    };
    for (const Case& c : cases) {
        // A new chart for each row, because the settings change the chart and the drawing adds to
        // its state.
        XAxisLayers a;
        c.settings(a.f.chart);
        EXPECT_EQ(a.Drawn(c.pass, c.side, c.y), c.golden) << c.what;
    }
}

TEST(DrawXAxis, HotSpotsKeepTheEdgeAndTheLabelValues) {
    for (const bool onTop : {false, true}) {
        XAxisLayers a;
        BaseGrph& c = a.f.chart;
        c.m_bXAxisOnTop = onTop;
        c.m_bAxisHotSpots = c.m_bXGridNumberHotSpots = TRUE;
        c.m_nXExponent = 3;  // the label 2000K stands for 2000000
        // 4.0e6 x 0.0006 is again 2400 units, so the ticks fall where the fixture's smaller range
        // puts them. The intervals are stored hundredfold: 2.0e8 is a major step of 2000000.
        c.m_dXUnitsToLogical = 0.0006;
        c.m_dXDrawnMin = 0.0;
        c.m_dXMax = 4.0e6;
        c.m_dXMajorInterval = 2.0e8;
        c.m_dXMinorInterval = 1.0e8;
        // Pass 1 is run for its hot spot alone; its trace is taken here so that the next one holds
        // pass 2 only.
        a.Drawn(1);
        const std::string trace = a.Drawn(2);
        // The label stands at 2518 on the bottom edge or at 349 on the top one. Adding both counts
        // lets one check serve both rounds and also rules out a label on each edge.
        EXPECT_EQ(vxtest::Occurrences(trace, ",2518 2000K\n") + vxtest::Occurrences(trace, ",349 2000K\n"), 1) << trace;
        const int y0 = onTop ? 400 : 2500;
        const std::vector<VXHOTSPOT> axis = HotSpots(c.m_aAxisHotSpots);
        ASSERT_EQ(axis.size(), 2u) << "one a pass";
        // The axis spot reaches 30 units, the tick room, to either side of the edge and spans the
        // full plot width.
        for (const VXHOTSPOT& spot : axis) ExpectSpot(spot, {500, y0 - 30, 2900, y0 + 30}, VXHS_XAXIS, onTop, 0);
        const std::vector<VXHOTSPOT> labels = HotSpots(c.m_aTitleHotSpots);
        ASSERT_EQ(labels.size(), 2u) << "labels in pass 2 only";
        const int type = onTop ? VXHS_TOPXGRIDNUMBER : VXHS_XGRIDNUMBER;
        for (int n = 0; n < 2; ++n) {
            EXPECT_EQ(labels[size_t(n)].nType, type);
            EXPECT_EQ(labels[size_t(n)].nIndex2, n);
        }
        EXPECT_EQ(labels[1].rcArea.top, onTop ? 349 : 2518);
        EXPECT_EQ(labels[1].rcArea.bottom - labels[1].rcArea.top, vxtest::kTextHeight);
        EXPECT_EQ(c.m_nGridNumberCount, 2);
        EXPECT_EQ(vxtest::GridNumberSlot(c, 0), 0.0);
        // The slot keeps the value itself, 2000000, not the 2000 that the label prints before its
        // K.
        EXPECT_EQ(vxtest::GridNumberSlot(c, 1), 2.0e6);
    }
}

TEST(DrawXAxis, LabelValueSlotsStopAt200WhileLabelsGoOn) {
    XAxisLayers a;
    BaseGrph& c = a.f.chart;
    c.m_bXGridNumberHotSpots = TRUE;
    // The stored 1000 is a step of 10, or 6 logical units, so 0 to 3990 makes 400 labels. Slots
    // and hot spots both stop at 200; the last slot, 199, holds 199 x 10 = 1990.
    c.m_dXMajorInterval = c.m_dXMinorInterval = 1000.0;  // 400 labelled ticks 6 units apart
    const std::string trace = a.Drawn(2);
    EXPECT_EQ(vxtest::Occurrences(trace, ",2518 "), 400);
    EXPECT_EQ(c.m_aTitleHotSpots.GetSize(), 200);
    EXPECT_EQ(c.m_nGridNumberCount, 200);
    EXPECT_EQ(vxtest::GridNumberSlot(c, 199), 1990.0);
    // Labels far wider than a step get a proportionally smaller font.
    EXPECT_EQ(vxtest::Occurrences(trace, "font height 0 width 0 escapement 0"), 1) << trace.substr(0, 200);
}

// The plus goes in front of the last two digits of the whole part. With two digits or fewer a 0 is
// put before it, and a single digit is not padded: 5.0 gives 0+5.0. The last row shows that long
// texts are not cut.
TEST(DrawXAxis, StationForm) {
    const struct {
        const char* text;
        const char* station;
    } cases[] = {{"1234.5", "12+34.5"}, {"45.25", "0+45.25"}, {"007", "0+07"}, {"5.0", "0+5.0"},
                 {"123456789012345.5", "1234567890123+45.5"}};
    for (const auto& c : cases) EXPECT_EQ(vx::StationForm(c.text), c.station) << c.text;
}

TEST(DrawXAxis, ZeroPaddedTurnedLabelsAreStationsWithoutShadowOrHotSpot) {
    XAxisLayers a;
    BaseGrph& c = a.f.chart;
    // Three settings meet here: turned labels, zero padding, which switches to the station form,
    // and hot spots with shadow mode 2. The last two would take effect on upright labels but must
    // do nothing on these.
    c.m_nPointLabelOrientation = 1;
    c.m_bXLabelZeroPad = TRUE;
    c.m_bXGridNumberHotSpots = TRUE;
    c.m_nTextShadowMode = 2;
    vxtest::SetText(c.m_szXLabelFormat, "%03.0f");
    const std::string trace = a.Drawn(2);
    // Reading downward at the bottom edge: 1.25 label widths right of the tick.
    EXPECT_NE(trace.find("font height 60 width 0 escapement 2700"), std::string::npos) << trace;
    // The format turns 0 into 000, which the station form splits into 0+00; likewise 2000 becomes
    // 20+00.
    EXPECT_NE(trace.find("text 531,2530 0+00\n"), std::string::npos) << trace;
    EXPECT_NE(trace.find("text 1731,2530 20+00\n"), std::string::npos) << trace;
    EXPECT_EQ(vxtest::Occurrences(trace, ",2530 "), 2) << "no shadow copies";
    EXPECT_EQ(c.m_aTitleHotSpots.GetSize(), 0);
}

TEST(DrawXAxis, AMajorTickBeyondThePlotIsDrawnAtItsEdgeAndEndsTheWalk) {
    XAxisLayers a;
    BaseGrph& c = a.f.chart;
    c.m_nLogicalWidth = 5000;  // the walk runs 15 units past the plot
    // Starting at 5 keeps the ticks off both edges: value 1200 lies at 500 + 1195 x 2 = 2890 and
    // 1210 at 2910, past the edge but within the 15 units. The maximum of 1300 is far enough out
    // not to end the walk first.
    c.m_dXDrawnMin = 5.0;
    c.m_dXMax = 1300.0;
    c.m_dXMajorInterval = c.m_dXMinorInterval = 1000.0;
    c.m_dXUnitsToLogical = 2.0;  // ticks at 510, 530 ... 2890, then 2910
    const std::string trace = a.Drawn(2);
    const std::string tail = "line 2890,2500 2890,2536\ntext 2890,2518 1200\n"
                             "line 2900,2500 2900,2536\nline 2900,2500 2900,2536\ntext 2900,2518 1210\n"
                             "pen style 0 width 0 color 000000\n";
    // Guards the subtraction below: sizes are unsigned, so a shorter trace would wrap round and
    // make substr throw.
    ASSERT_GE(trace.size(), tail.size());
    EXPECT_EQ(trace.substr(trace.size() - tail.size()), tail);
}

TEST(DrawXAxis, LabelShadowsFollowTheShadowMode) {
    // Mode 0 draws no shadow, mode 1 only behind bold text, and mode 2 behind plain text too.
    const struct {
        int mode;
        BOOL bold;
        int copies;
    } cases[] = {{0, TRUE, 0}, {1, FALSE, 0}, {1, TRUE, 2}, {2, FALSE, 2}};
    for (const auto& k : cases) {
        XAxisLayers a;
        BaseGrph& c = a.f.chart;
        c.m_nTextShadowMode = k.mode;
        c.m_bLabelFontBold = k.bold;
        c.m_crXLabel = 0xFFFFFF;  // light text: two drop-shadow copies
        const std::string trace = a.Drawn(2);
        // Each shadow copy prints the same text, so the label is counted once plus its copies.
        EXPECT_EQ(vxtest::Occurrences(trace, " 2000\n"), 1 + k.copies) << k.mode << " " << k.bold;
        // The copies have to be drawn first, or they would cover the text; the label at its true
        // position must therefore be the last thing before the pen is reset.
        EXPECT_NE(trace.find("text 1700,2518 2000\npen"), std::string::npos) << "the text itself comes last";
    }
}

// Extra axis 1 below the plot, along y 2700: its line with end marks a
// third of the tick room long, near-axis tick parts, its labels, and its
// hot spot numbered from 1.
TEST(DrawXAxis, AnExtraAxisAlongItsLine) {
    XAxisLayers a;
    BaseGrph& c = a.f.chart;
    c.m_bAxisHotSpots = TRUE;
    EXTRAAXISINFO& info = c.m_aExtraXAxis[1];
    info.nStyle = 0;
    info.crColor = 1;
    c.m_adExtraXMin[1] = 0.0;
    c.m_adExtraXMax[1] = 4000.0;
    // Hundredfold like the main axis's intervals: 200000 is a major step of 2000, and at scale 0.6
    // the ticks fall on the same x positions as the fixture's.
    c.m_adExtraXMajorInterval[1] = 200000.0;
    c.m_adExtraXMinorInterval[1] = 100000.0;
    c.m_adExtraXScale[1] = 0.6;
    vxtest::SetText(c.m_aszExtraXLabelFormat[1], "%.0f");
    // The line at 2700 takes the place of the plot edge, and offsets count from it: labels at 2718
    // are 18 below, just as 2518 is below 2500. The end marks reach 10 units each way, a third of
    // 30.
    c.DrawXAxis(0, vx::kBottomXSide, 0, 2700, 1);
    EXPECT_EQ(a.TakeDrawn(), R"(text color 111111
text color 111111
align 6
font height 60 width 0 escapement 0
pen style 0 width 2 color 000000
line 500,2700 2900,2700
line 500,2710 500,2690
line 2900,2710 2900,2690
line 500,2679 500,2721
line 500,2670 500,2736
text 500,2718 0
line 1100,2700 1100,2670
line 1700,2679 1700,2721
line 1700,2670 1700,2736
text 1700,2718 2000
line 2300,2700 2300,2670
pen style 0 width 0 color 000000
)");
    const std::vector<VXHOTSPOT> axis = HotSpots(c.m_aAxisHotSpots);
    ASSERT_EQ(axis.size(), 1u);
    // The spot follows the extra axis's own line, 30 units to either side of 2700, and not the
    // plot edge.
    ExpectSpot(axis[0], {500, 2670, 2900, 2730}, VXHS_XAXIS, 0, 2);
}

}  // namespace
