// The plot rectangle, the axis bands and the scales of the 2D layout.
#include <gtest/gtest.h>

#include <limits>

#include "graph2d/layout_dump.h"
#include "graph2d/y_axis_chart.h"

namespace {

using vxtest::kTextHeight;
using vxtest::kTextWidth;
using vxtest::WindowlessYChart;

constexpr vx::ShownPos kFirst{0}, kSecond{1};

// The image geometry of the pixel space and of the 5000-unit space.
struct Space {
    const char* name;
    int logicalWidth, logicalHeight;
    float aspect;
};
// Both describe the same 2000 x 1000 image. In the scaled space a pixel is 5000 / 2000 = 2.5 units
// wide and 5000 / 1000 = 5 units high, hence the aspect of 2.
constexpr Space kPixels{"pixels", 2000, 1000, 1.0f}, kScaled{"5000 units", 5000, 5000, 2.0f};

// Turns a rectangle into text so that two can be compared and a mismatch prints its edges. The
// operator is named in full because RECT is a global type, so argument lookup would not search
// vxtest.
std::string Text(const RECT& rc) {
    std::ostringstream out;
    vxtest::operator<<(out, rc);
    return out.str();
}

// The plot starts as the whole image; the layout steps then cut the margins from it.
void UseSpace(BaseGrph& g, const Space& s) {
    g.m_nImageWidth = 2000;
    g.m_nImageHeight = 1000;
    g.m_nLogicalWidth = s.logicalWidth;
    g.m_nLogicalHeight = s.logicalHeight;
    g.m_fAspect = s.aspect;
    g.m_rcPlot = {0, 0, s.logicalWidth, s.logicalHeight};
}

// Two stacked axes with left Y labels, a bottom X axis and a legend row
// on top: the margins as the measuring steps leave them.
void StackTwoAxes(BaseGrph& g) {
    for (vx::ShownPos pos : {kFirst, kSecond}) g.m_abHasLeftY[pos] = TRUE;
    g.m_bAnyLeftY = TRUE;
    g.m_anLayoutMargins = {50, 300, kTextWidth, 60, 70, 60, 0, 0, 0, 0};
    g.m_anXLabelMargins = {0, 0, 0};
    g.m_nCurPointLabelOrientation = 2;
    // The proportions are per band and are read by position, so old entries have to go before 0.6
    // and 0.4 are added.
    g.m_aWorkingAxisProportions.RemoveAll();
    g.m_aWorkingAxisProportions.Add(0.6f);
    g.m_aWorkingAxisProportions.Add(0.4f);
    g.m_nMultiAxisStyle = 1;
    // The spans divide the lengths to give the scales: 1614 / 10 = 161.4 across, 414 / 100 = 4.14
    // and 266 / 50 = 5.32 for the two axes.
    g.m_dXSpan = 10.0;
    g.m_adYSpan = {100.0, 50.0, 1.0, 1.0, 1.0, 1.0};
}

// The order matters: the first three steps hand their measures on through m and settle the plot
// rectangle, the bands divide that rectangle, and the scales need the band lengths.
void RunLayoutSteps(BaseGrph& g) {
    BaseGrph::LayoutMeasures m;
    g.ReserveLegendRoom(m);
    g.PlaceOuterMargins(m);
    g.FinishPlotWidth(m);
    g.LayoutAxisBands();
    g.ComputeAxisScales();
}

// Two stacked axes in the pixel space.
class PlotRectangles : public ::testing::Test {
protected:
    PlotRectangles() {
        UseSpace(g, kPixels);
        StackTwoAxes(g);
    }
    WindowlessYChart f;
    // Refers into f, so it has to be declared after it.
    BaseGrph& g = f.chart;
};

TEST(StackedBands, InBothSpaces) {
    // In the 5000-unit space the bands share 4740 as 2844 and 1896; less 30 each, that leaves 2814
    // and 1866.
    struct Case {
        Space space;
        const char* dump;
    } cases[] = {
        // Top: legend 90 + 60 / 6; bottom: title 60, labels 70, half the
        // ticks; left: title 50, labels 300 and 0.75 text widths.  The bands
        // share 740 as 444 and 296, each giving up half the gap of 60.
        {kPixels,
         "margins 50 300 25 60 70 60 0 0 0 0\n"
         "top x 0 0 0\n"
         "plot 368 100 1982 840\n"
         "x length 1614 scale 161.4\n"
         "axis 0 area 368 100 1982 514 plot 368 100 1982 514 length 414 scale 4.14 right 1\n"
         "axis 1 area 368 574 1982 840 plot 368 574 1982 840 length 266 scale 5.32 right 1\n"},
        {kScaled,
         "margins 50 300 25 60 70 60 0 0 0 0\n"
         "top x 0 0 0\n"
         "plot 368 100 4982 4840\n"
         "x length 4614 scale 461.4\n"
         "axis 0 area 368 100 4982 2914 plot 368 100 4982 2914 length 2814 scale 28.14 right 1\n"
         "axis 1 area 368 2974 4982 4840 plot 368 2974 4982 4840 length 1866 scale 37.32 right 1\n"},
    };
    for (const Case& c : cases) {
        WindowlessYChart f;
        BaseGrph& g = f.chart;
        UseSpace(g, c.space);
        StackTwoAxes(g);
        g.m_nLegendLocation = 0;
        g.m_anLegendHeight[0] = 90;
        RunLayoutSteps(g);
        EXPECT_EQ(vxtest::LayoutDump(g), c.dump) << c.space.name;
        const CRect& first = g.m_arcAxisArea[kFirst];
        const CRect& second = g.m_arcAxisArea[kSecond];
        EXPECT_EQ(first.top, g.m_rcPlot.top) << c.space.name;
        // One unit of tolerance leaves room for truncation when the bands are split.
        EXPECT_NEAR(second.top - first.bottom, kTextHeight, 1) << c.space.name;
        EXPECT_EQ(second.bottom, g.m_rcPlot.bottom) << c.space.name;
    }
}

TEST_F(PlotRectangles, GroupedAxesShareOneBand) {
    // With both axes in one group there is a single band, so the first proportion becomes 1 and
    // covers the full height.
    g.m_aAxisGroups.Add(3);  // axes 0 to 2: both shown axes
    g.m_aShownGroups.Add(0);
    g.m_aWorkingAxisProportions.SetAt(0, 1.0f);
    RunLayoutSteps(g);
    EXPECT_EQ(Text(g.m_arcAxisArea[kFirst]), Text(g.m_arcAxisArea[kSecond]));
    EXPECT_EQ(g.m_arcAxisArea[kFirst].top, g.m_rcPlot.top);
    EXPECT_EQ(g.m_arcAxisArea[kFirst].bottom, g.m_rcPlot.bottom) << "one band has no gap";
    EXPECT_EQ(g.m_rcPlot.left, 300 + 18) << "the grouped label room holds the titles";
}

// The second axis has no proportion and counts as 0: it gets an empty band, and its scale must
// come out as 0 for that zero length.
TEST_F(PlotRectangles, MissingProportionsGiveZeroHeightBands) {
    g.m_nMultiAxisStyle = 0;
    g.m_aWorkingAxisProportions.RemoveAll();
    g.m_aWorkingAxisProportions.Add(1.0f);
    RunLayoutSteps(g);
    EXPECT_EQ(g.m_arcAxisArea[kFirst].bottom, g.m_rcPlot.bottom);
    EXPECT_EQ(g.m_arcAxisArea[kSecond].Height(), 0);
    EXPECT_EQ(g.m_anYAxisLength[kSecond], 0);
    EXPECT_EQ(g.m_adYScale[kSecond], 0.0);
}

// Each bad factor drops out alone. The left edge keeps 50 + 300 = 350 without the usual 18 of
// label spacing, and the first axis still takes its 0.6 share.
TEST_F(PlotRectangles, NonFiniteFactorsCountZero) {
    g.m_aWorkingAxisProportions.SetAt(1, std::numeric_limits<float>::quiet_NaN());
    g.m_dLayoutLabelSpacing1 = std::numeric_limits<double>::infinity();
    g.m_dXLabelHeightFactor = 1e300;
    RunLayoutSteps(g);
    EXPECT_EQ(g.XLabelGap(), 0);
    EXPECT_EQ(g.m_rcPlot.left, 350);
    const int height = g.m_rcPlot.bottom - g.m_rcPlot.top;
    // Repeats the float factor and the truncation of the layout, so that the two agree to the
    // unit.
    EXPECT_EQ(g.m_arcAxisArea[kFirst].Height(), int(0.6f * double(height)) - 30) << "less half the gap";
    EXPECT_EQ(g.m_arcAxisArea[kSecond].top, g.m_arcAxisArea[kFirst].bottom + 60);
}

// Each band gives up its own legend row, 40 and 30 units, from the top. The axis area starts below
// the row, and the axis length is measured on that smaller area.
TEST_F(PlotRectangles, LegendRowsAtTheTopOfEachBand) {
    g.m_nLegendStyle = 2;
    g.m_anLegendHeight = {40, 30, 0, 0, 0, 0};
    RunLayoutSteps(g);
    EXPECT_EQ(g.m_anBandLegendBottom[kFirst], g.m_arcPlotArea[kFirst].top + 40);
    EXPECT_EQ(g.m_arcAxisArea[kFirst].top, g.m_arcPlotArea[kFirst].top + 40);
    EXPECT_EQ(g.m_arcAxisArea[kSecond].top, g.m_arcPlotArea[kSecond].top + 30);
    EXPECT_EQ(g.m_anYAxisLength[kSecond], g.m_arcAxisArea[kSecond].Height());
}

// Entries 7 to 9 are the margins of the second Y side. After the swap their 40 + 200 = 240 lies on
// the left, and the 50 + 300 = 350 of the first side lies on the right together with the shadow
// depth of 5.
TEST_F(PlotRectangles, SwappedYSidesExchangeTheMargins) {
    g.m_anLayoutMargins[7] = 40;
    g.m_anLayoutMargins[8] = 200;
    g.m_anLayoutMargins[9] = 25;
    g.m_bYAxisOnRight = TRUE;
    g.m_nShadowDepthX = 5;
    RunLayoutSteps(g);
    EXPECT_EQ(g.m_rcPlot.left, 240 + 18);
    EXPECT_EQ(g.m_rcPlot.right, 2000 - 350 - 5 - 18);
}

// The left offset of 20000 is reset to 0 and stored, so the left edge stays at 368. The right
// offset of 200 is accepted and takes 2 x 25 = 50 units.
TEST_F(PlotRectangles, MarginPercentsFarOutsideTheirRangeAreReset) {
    g.m_fPointMargin = 0.0f;
    g.m_nLeftLegendOffset = 20000;
    g.m_nRightLegendOffset = 200;
    RunLayoutSteps(g);
    EXPECT_EQ(g.m_nLeftLegendOffset, 0);
    EXPECT_EQ(g.m_rcPlot.left, 368);
    EXPECT_EQ(g.m_rcPlot.right, 1982 - 50) << "200 percent of a text width";
    EXPECT_EQ(g.m_nXAxisLength, 1982 - 50 - 368);
}

TEST(FitPlotToAspect, CentresTheSquarePlotOnAWideImage) {
    for (const Space& s : {kPixels, kScaled}) {
        WindowlessYChart f;
        BaseGrph& g = f.chart;
        UseSpace(g, s);
        g.m_fAspectRatio = 1.0f;
        g.FitPlotToAspect();
        // A square on this image is half as wide as the image, 1000 of 2000 pixels or 2500 of 5000
        // units, which leaves a quarter on each side.
        const int quarter = s.logicalWidth / 4;
        EXPECT_EQ(Text(g.m_rcPlot), Text({quarter, 0, s.logicalWidth - quarter, s.logicalHeight})) << s.name;
        // Starts from the square left by the first call. Half its height remains, centred, so the
        // top moves down by a quarter: 250 pixels or 1250 units.
        g.m_fAspectRatio = 0.5f;
        g.FitPlotToAspect();
        EXPECT_EQ(g.m_rcPlot.top, s.logicalHeight / 4) << "too tall for half as high as wide: " << s.name;
    }
}

TEST(FitPlotToAspect, APlotWithoutAreaIsLeftAlone) {
    WindowlessYChart f;
    BaseGrph& g = f.chart;
    g.m_fAspectRatio = 1.0f;
    // No width, no height, and a right edge left of the left edge: each must return unchanged,
    // since no ratio can be formed from them.
    for (const RECT& rc : {RECT{100, 100, 100, 900}, RECT{100, 100, 900, 100}, RECT{900, 100, 100, 900}}) {
        g.m_rcPlot = rc;
        g.FitPlotToAspect();
        EXPECT_EQ(Text(g.m_rcPlot), Text(rc));
    }
}

}  // namespace
