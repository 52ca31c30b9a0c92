// What one logarithmic X axis of the Scientific Graph draws, checked on
// the trace of the layer it draws into, and its hot spots.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "api/property_host.h"
#include "charts/log_x_chart.h"
#include "graph2d/axis_layers.h"
#include "graph2d/layout/layout_margins.h"
#include "graph2d/layout/linear_x_axis.h"
#include "render/golden_picture.h"
#include "render/metafile_trace.h"
#include "vxgraphs.h"

namespace {

using vxtest::Occurrences;

// A bottom axis over three decades, 1 to 1000, at 1000 units a decade
// across the plot 500..3500 with its bottom at 2500.
class LogXLayers : public vxtest::AxisLayersOf<vxtest::WindowlessLogXChart> {
public:
    // The ordinary margins and the label margins hold the same two bands, 30 for ticks and 60 for
    // labels, so the expected numbers above the area and below it come from one pair.
    LogXLayers() {
        SGraph& c = f.chart;
        vxtest::ShowLogX(c, vx::kBottomXSide, 0.0, 3.0);
        c.m_arcAxisArea[vx::ShownPos(0)] = CRect(500, 400, 3500, 2500);
        c.m_anLayoutMargins[vx::margins::kXTicks] = 30;
        c.m_anLayoutMargins[vx::margins::kXLabels] = 60;
        c.m_anXLabelMargins[vx::margins::kTopTicks] = 30;
        c.m_anXLabelMargins[vx::margins::kTopLabels] = 60;
        c.m_nLogMinorLabelDecades = 7;  // as Reinitialize leaves it
        c.m_bLogMantissaLabels = FALSE;
    }

    // Pass 1 serves for the grid, pass 2 for outer strokes and labels, and pass 0 for all of them
    // together. An extraY of 0 draws the main axis; another value is the y of an extra axis line,
    // and extraIndex then picks the extra axis.
    std::string Drawn(int pass, int side = vx::kBottomXSide, int extraY = 0, int extraIndex = 0) {
        f.chart.DrawLogXAxis(pass, side, 0, extraY, extraIndex);
        return TakeDrawn();
    }
};

// The y of each text written, in order.
std::vector<int> TextTops(const std::string& trace) {
    std::vector<int> tops;
    for (size_t at = trace.find("text "); at != std::string::npos; at = trace.find("text ", at + 1)) {
        // A match counts only at the start of a trace line and with a digit right after it, which
        // rules out the word inside other records. The cast keeps isdigit defined for characters
        // outside ASCII.
        if ((at > 0 && trace[at - 1] != '\n') || !std::isdigit((unsigned char)trace[at + 5])) continue;
        const size_t comma = trace.find(',', at);
        // std::stoi stops at the first character that is no digit, so "text 500,2518 1" yields
        // 2518.
        tops.push_back(std::stoi(trace.substr(comma + 1)));
    }
    return tops;
}

TEST(DrawLogXAxis, WideRangesDrawOnlyTheirDecadeTicks) {
    for (int limit : {3, 7}) {
        LogXLayers a;
        vxtest::ShowLogX(a.f.chart, vx::kBottomXSide, 0.0, 4.0);
        a.f.chart.m_nLogMinorLabelDecades = limit;
        const std::string grid = a.Drawn(1);
        // Four decades exceed a limit of 3, which leaves the powers 1 to 10000, 5 lines. A limit
        // of 7 adds the multiples 2 to 9 in each decade: 5 + 4 * 8 = 37.
        EXPECT_EQ(Occurrences(grid, "line "), limit == 3 ? 5 : 37) << limit;
        // The 3000 units now hold four decades of 750, so the power 10 lies at 500 + 750 = 1250.
        EXPECT_EQ(Occurrences(grid, "line 1250,400 1250,2500"), 1) << "the power of ten keeps its line";
        EXPECT_EQ(TextTops(a.Drawn(2)).size(), 5u) << "and every power its label";
    }
}

TEST(DrawLogXAxis, SwappedAxesDrawTheBottomAxisOnTop) {
    LogXLayers a;
    SGraph& c = a.f.chart;
    c.m_bXAxisOnTop = TRUE;
    c.m_bAxisHotSpots = TRUE;
    c.m_bXGridNumberHotSpots = TRUE;
    const std::string top = a.Drawn(2);
    EXPECT_EQ(Occurrences(top, "line 1500,400 1500,370"), 1) << "the outer stroke points up from the area top";
    for (int y : TextTops(top)) EXPECT_LT(y, 400) << "labels above the line";
    const std::vector<VXHOTSPOT> spots = vxtest::HotSpots(c.m_aAxisHotSpots);
    ASSERT_EQ(spots.size(), 1u);
    // The spot covers the axis line at 400 with one tick band of 30 on either side, over the full
    // plot width.
    vxtest::ExpectSpot(spots[0], {500, 370, 3500, 430}, VXHS_XAXIS, 1, 0);
    ASSERT_GT(c.m_aTitleHotSpots.GetSize(), 0);
    EXPECT_EQ(vxtest::HotSpots(c.m_aTitleHotSpots)[0].nType, VXHS_TOPXGRIDNUMBER);

    vxtest::ShowExtraLogX(c, 1, 0.0, 3.0);
    // m_bXAxisOnTop is still set here, so this shows that the swap leaves an extra axis in its
    // place.
    const std::string extra = a.Drawn(0, vx::kBottomXSide, 2800, 1);
    EXPECT_EQ(Occurrences(extra, "line 500,2800 3500,2800"), 1) << "the extra axis line";
    EXPECT_EQ(Occurrences(extra, "line 500,2810 500,2790"), 1) << "its end cap, a third of the tick band";
    // Without this the loop below would pass on a trace with no labels at all.
    ASSERT_FALSE(TextTops(extra).empty());
    for (int y : TextTops(extra)) EXPECT_GT(y, 2800) << "an extra bottom axis keeps its labels below";
    EXPECT_EQ(vxtest::HotSpots(c.m_aAxisHotSpots).back().nIndex2, 2) << "extra index + 1";
}

TEST(DrawLogXAxis, TickStyle2WithoutGridDrawsOnlyLabelledOuterStrokes) {
    LogXLayers a;
    a.f.chart.m_nXTickMarks = 2;
    a.f.chart.m_nCurGridLines = 3;
    const std::string trace = a.Drawn(0);
    EXPECT_EQ(Occurrences(trace, "line 1500,2500 1500,2536"), 2) << "first and second stroke of a labelled tick";
    EXPECT_EQ(Occurrences(trace, "line 500,2500 500,2536"), 1) << "the first power of ten: the second stroke only";
    // The multiple 2 of the first decade would lie at 500 + 1000 * log10(2), about 801.
    EXPECT_EQ(Occurrences(trace, "line 801,"), 0) << "no strokes at minor ticks";
    EXPECT_EQ(Occurrences(trace, ",400 "), 0) << "no grid lines";
}

TEST(DrawLogXAxis, TicksNearAnEdgeLieOnIt) {
    LogXLayers a;
    // The span is still 3, so the power 1 falls 0.002 * 1000 = 2 units inside the left edge and
    // the power 1000 two units beyond the right one. Label and line are expected on the left edge
    // itself, at 500.
    vxtest::ShowLogX(a.f.chart, vx::kBottomXSide, -0.002, 2.998);
    const std::string trace = a.Drawn(0);
    EXPECT_EQ(Occurrences(trace, "text 500,2518 1\n"), 1);
    // With the grid shown, grid line and outer stroke form one line from the area top to 36 below
    // its bottom.
    EXPECT_EQ(Occurrences(trace, "line 500,400 500,2536"), 1);
    EXPECT_EQ(Occurrences(trace, "line 501,"), 0);
}

TEST(DrawLogXAxis, PlainLabelHotSpotsHoldTheirValues) {
    LogXLayers a;
    SGraph& c = a.f.chart;
    c.m_bXGridNumberHotSpots = TRUE;
    a.Drawn(2);
    const std::vector<VXHOTSPOT> spots = vxtest::HotSpots(c.m_aTitleHotSpots);
    ASSERT_EQ(spots.size(), 4u);
    // Text widths depend on the platform's fonts, so the expected box is built from a measured
    // width around the tick at 500 + 1000 = 1500.
    const int w = vxtest::PlatformTextWidth(a.f.measure, "10");
    vxtest::ExpectSpot(spots[1], {1500 - w / 2, 2518, 1500 + w / 2, 2578}, VXHS_XGRIDNUMBER, 0, 1);
    // The slot holds the value itself, 10 to the power 3, and not its logarithm.
    EXPECT_DOUBLE_EQ(vxtest::GridNumberSlot(c, 3), 1000.0);
}

TEST(DrawLogXAxis, MantissaLabelsRaiseTheirExponent) {
    LogXLayers a;
    a.f.chart.m_bLogMantissaLabels = TRUE;
    const std::string trace = a.Drawn(2);
    const int wb = vxtest::PlatformTextWidth(a.f.measure, "10");
    EXPECT_EQ(Occurrences(trace, "text 1475,2518 10\n"), 1) << "one text width left of the tick";
    // The exponent starts where the base ends, so its x is 1475 plus the measured width of "10".
    EXPECT_EQ(Occurrences(trace, "text " + std::to_string(1475 + wb) + ",2518 1\n"), 1) << "the exponent follows";
    EXPECT_EQ(Occurrences(trace, "font height 41 "), 4) << "each in the smaller font";
}
TEST(DrawLogXAxis, TurnedPlainLabelsStartBesideTheirTick) {
    LogXLayers a;
    a.f.chart.m_nPointLabelOrientation = 1;
    const std::string trace = a.Drawn(2);
    // Escapement counts tenths of a degree counterclockwise, so 2700 is 270 degrees.
    EXPECT_EQ(Occurrences(trace, "escapement 2700"), 1) << "reading downward";
    // With a text width of 25 the x is 1500 + 25 + 25 / 4 = 1531 in whole numbers.
    EXPECT_EQ(Occurrences(trace, "text 1531,2518 10\n"), 1) << "a quarter text width more to the right";
}

TEST(DrawLogXAxis, TurnedMantissaLabelsOnTopReadFromTheirFarEnd) {
    LogXLayers a;
    SGraph& c = a.f.chart;
    vxtest::ShowLogX(c, vx::kTopXSide, 0.0, 3.0);
    c.m_bHasBottomX = FALSE;
    c.m_bLogMantissaLabels = TRUE;
    c.m_nPointLabelOrientation = 1;
    const std::string trace = a.Drawn(2, vx::kTopXSide);
    // Above the area top 400: y0 = 400 - 30 / 2 - 60, then the band less a
    // sixth of the gap down; the exponent first, the base above it.
    EXPECT_EQ(Occurrences(trace, "align 2\n"), 1) << "right-aligned";
    // In numbers, y0 is 325, and 325 + 60 - 30 / 6 = 380.
    EXPECT_EQ(Occurrences(trace, "text 1525,380 1\n"), 1);
    const int exponentAdvance = vxtest::PlatformTextWidth(a.f.measure, "1");
    // Turned text that is right-aligned ends at its given point, so the base is anchored one
    // exponent width higher, where the exponent begins.
    EXPECT_EQ(Occurrences(trace, "text 1525," + std::to_string(380 - exponentAdvance) + " 10\n"), 1);
}

TEST(DrawLogXAxis, ZeroSpanExtraAxisDrawsOnlyItsLine) {
    LogXLayers a;
    vxtest::ShowExtraLogX(a.f.chart, 0, 0.3, 0.3);
    const std::string trace = a.Drawn(0, vx::kBottomXSide, 2800, 0);
    EXPECT_EQ(Occurrences(trace, "line "), 3) << "the line and its two caps";
    EXPECT_TRUE(TextTops(trace).empty());
}

// A whole Scientific Graph built through the exports: a response over
// four decades of frequency with mantissa labels, and an extra
// logarithmic axis below.
class LogXPicture : public vx::testing::PropertyHost {};

TEST_F(LogXPicture, FourDecadesWithAnExtraAxis) {
    // 41 points at a tenth of a decade include both ends: p = 0 gives 10 and p = 40 gives 100000.
    constexpr int kWidth = 480, kHeight = 320, kPoints = 41;
    const HWND chart = AddChart(VXOT_SGRAPH);
    std::vector<float> x, y;
    for (int p = 0; p < kPoints; ++p) {
        const float f = std::pow(10.0f, 1.0f + float(p) * 0.1f);
        x.push_back(f);
        y.push_back(-10.0f * std::log10(1.0f + (f / 500.0f) * (f / 500.0f)));
    }
    VXnset(chart, VXP_nSUBSETS, 1);
    VXnset(chart, VXP_nPOINTS, kPoints);
    VXvset(chart, VXP_afXDATA, x.data(), kPoints);
    VXvset(chart, VXP_afYDATA, y.data(), kPoints);
    VXnset(chart, VXP_nXSCALECONTROL, VXSC_LOG);
    EXTRAAXISINFO extra{};
    VXnset(chart, VXP_nWORKINGAXIS, 0);
    // The structure is read first so that the fields not set below go back with the chart's own
    // values.
    VXvget(chart, VXP_xaEXTRAXAXIS, &extra);
    extra.fMin = 0.1f;
    extra.fMax = 1.9f;
    extra.bLog = TRUE;
    extra.nStyle = 0;
    VXvset(chart, VXP_xaEXTRAXAXIS, &extra, 1);
    ASSERT_TRUE(VXreinitialize(chart));
    ASSERT_TRUE(VXresetimage(chart, kWidth, kHeight));
    const HMETAFILE image = Chart(chart).m_hDisplayMeta;
    ASSERT_TRUE(image);
    const std::string trace = vxtest::MetafileTrace(image);
    // The leading space and the line end keep " 10\n" from being found in " 2*10\n". A lost label
    // is thus named before the whole picture is compared.
    for (const char* text : {" 10\n", " 4\n", " 2*10\n"}) EXPECT_NE(trace.find(text), std::string::npos) << text;
    vxtest::CompareWithGolden(image, kWidth, kHeight, "sgraph_log_x_axes");
}

}  // namespace
