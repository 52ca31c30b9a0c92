// The ranges an image is drawn with: point-number X, Y zoom percentages and
// stacking by shown position, the histogram, zoom windows, the compressed
// date axis and the span checks.  The axes in view are {2, 0}, so that a
// field read by axis number where it is kept by position shows.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "graph2d/image_axes_host.h"
#include "graph2d/range_scan_host.h"
#include "render/truncated_product.h"
#include "vxgraphs.h"

namespace {

using vx::ShownPos;

// Positions count the axes in the order they are shown, not by axis number. In TwoAxisGraph
// position 0 is axis 2 and position 1 is axis 0, so an index of the wrong kind gives the other
// axis's numbers.
constexpr ShownPos kFirst{0};
constexpr ShownPos kSecond{1};
constexpr UINT kDataInvalid = 50021;

class DrawRangesTest : public vx::testing::ImageAxesHost {
protected:
    // A Scientific Graph showing axes 2 and 0 with the data ranges 0..100 and
    // 10..20 and X 1..9.
    BaseGrph& TwoAxisGraph() {
        BaseGrph& g = NewGraph(VXOT_SGRAPH);
        g.m_bXByPointNumber = FALSE;
        ShowAxes(g, {2, 0});
        SetYData(g, 2, 0.0, 100.0);
        SetYData(g, 0, 10.0, 20.0);
        g.m_dXDataMin = 1.0;
        g.m_dXDataMax = 9.0;
        return g;
    }

    // Indexed by axis number, not by shown position. Both sides get the same range, so a test that
    // turns on a right Y axis has a valid one.
    static void SetYData(BaseGrph& g, size_t axis, double min, double max) {
        g.m_adYDataMin[axis] = min;
        g.m_adYDataMax[axis] = max;
        g.m_adRightYDataMin[axis] = min;
        g.m_adRightYDataMax[axis] = max;
    }
};

// Points are numbered from 1, so ten in view reach from 1 - 0.5 to 10 + 0.5, a span of 10,
// although the data hold 40.
TEST_F(DrawRangesTest, PointNumberXRunsHalfASlotBeyondThePointsInView) {
    BaseGrph& g = NewGraph(VXOT_GRAPH);
    ShowAxes(g, {0});
    g.m_nPoints = 40;
    ViewPoints(g, 10);
    ASSERT_TRUE(g.ComputeDrawRanges());
    EXPECT_EQ(g.m_dXDrawnMin, 0.5);
    EXPECT_EQ(g.m_dXMax, 10.5);
    EXPECT_EQ(g.m_dXSpan, 10.0);
    EXPECT_FALSE(g.m_bXLog);
    // A page of at least all points spans all of them.
    g.m_nCurPointsPerPage = 40;
    ASSERT_TRUE(g.ComputeDrawRanges());
    EXPECT_EQ(g.m_dXMax, 40.5);
}

struct ZoomCase {
    int percent;
    int offset;
    double min;
    double max;
};

// 200 percent halves the width of 100 to 50, and offset 25 lowers the window by a quarter of that,
// to -12.5..37.5. 50 percent doubles the width to 200. 0 percent means no zoom, so its offset of
// 40 has no effect.
TEST_F(DrawRangesTest, ZoomPercentagesBendTheDataRangeOfTheirAxis) {
    const ZoomCase cases[] = {{200, 25, -12.5, 37.5}, {50, 0, 0.0, 200.0}, {0, 40, 0.0, 100.0}};
    for (const ZoomCase& c : cases) {
        SCOPED_TRACE(c.percent);
        BaseGrph& g = TwoAxisGraph();
        // Whether a right axis exists is kept by position, but the zoom settings and the
        // logarithmic decision by axis number; the results below are read by position again.
        g.m_abHasRightY[kFirst] = TRUE;
        g.m_anYZoomPercent[2] = c.percent;
        g.m_anYZoomOffsetPercent[2] = c.offset;
        g.m_anRightYZoomPercent[2] = c.percent;
        g.m_anRightYZoomOffsetPercent[2] = c.offset;
        g.m_abYLogComputed[2] = TRUE;
        ASSERT_TRUE(g.ComputeDrawRanges());
        EXPECT_EQ(g.m_adYMin[kFirst], c.min);
        EXPECT_EQ(g.m_adYMax[kFirst], c.max);
        EXPECT_EQ(g.m_adYSpan[0], c.max - c.min);
        EXPECT_EQ(g.m_adRightYMin[kFirst], c.min);
        EXPECT_EQ(g.m_adRightYMax[kFirst], c.max);
        EXPECT_TRUE(g.m_abYLog[kFirst]);
        // The data maximum before zooming is recorded for a zoomed axis and is 0 otherwise.
        EXPECT_EQ(g.m_adYZoomDataMax[kFirst], c.percent ? 100.0 : 0.0);
        // The second position is axis 0, unzoomed.
        EXPECT_EQ(g.m_adYMin[kSecond], 10.0);
        EXPECT_EQ(g.m_adYMax[kSecond], 20.0);
        EXPECT_EQ(g.m_adYSpan[1], 10.0);
        EXPECT_FALSE(g.m_abYLog[kSecond]);
        EXPECT_TRUE(g.m_abYLogExponentShift[kSecond]);
    }
}

TEST_F(DrawRangesTest, StackedAxesDrawTheStackOrZeroTo102) {
    struct Case {
        int stacked;
        int percent;
        int rangeMode;
        bool right;
        double min;
        double max;
    };
    // Stacking 1 changes the left side and 2 the right. Percent stacking gives 0..102, whatever
    // the data. Otherwise mode 0 joins the stack's -5..15 with the axis's own 10..30 to -5..30,
    // while mode 2 takes the stack alone.
    const Case cases[] = {
        {1, 1, 0, false, 0.0, 102.0}, {2, 2, 0, true, 0.0, 102.0},  {1, 0, 0, false, -5.0, 30.0},
        {1, 0, 2, false, -5.0, 15.0}, {2, 0, 0, true, -5.0, 30.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stacked << " " << c.percent << " " << c.rangeMode);
        BaseGrph& g = TwoAxisGraph();
        g.m_abHasRightY[kSecond] = TRUE;
        // Both sides start as logarithmic, so the checks can see that only the stacked side loses
        // it.
        g.m_abYLogComputed[0] = TRUE;
        g.m_abRightYLogComputed[0] = TRUE;
        g.m_bStacked = c.stacked;
        g.m_nStackedPercent = c.percent;
        g.m_nPercentAxis = 0;
        g.m_anYRangeMode[0] = c.rangeMode;
        g.m_adYDataMax[0] = 30.0;
        g.m_adRightYDataMax[0] = 30.0;
        g.m_dStackedDataMin = -5.0;
        g.m_dStackedDataMax = 15.0;
        ASSERT_TRUE(g.ComputeDrawRanges());
        const double& min = c.right ? g.m_adRightYMin[kSecond] : g.m_adYMin[kSecond];
        const double& max = c.right ? g.m_adRightYMax[kSecond] : g.m_adYMax[kSecond];
        EXPECT_EQ(min, c.min);
        EXPECT_EQ(max, c.max);
        EXPECT_FALSE(c.right ? g.m_abRightYLog[kSecond] : g.m_abYLog[kSecond]);
        // The other side keeps its data range and decision.
        EXPECT_TRUE(c.right ? g.m_abYLog[kSecond] : g.m_abRightYLog[kSecond]);
        EXPECT_EQ(g.m_adYMax[kFirst], 100.0);
    }
}

class HistogramTest : public DrawRangesTest {
protected:
    // A Graph of one axis whose first subset holds `values` at the first
    // points, with every point in view.
    BaseGrph& HistogramGraph(int points, const std::vector<float>& values) {
        BaseGrph& g = NewGraph(VXOT_GRAPH);
        ShowAxes(g, {0});
        EXPECT_EQ(VXnset(chart, VXP_nSUBSETS, 3), 1);
        EXPECT_EQ(VXnset(chart, VXP_nPOINTS, points), 1);
        // Cells are numbered through the subsets one after another, so the first cells belong to
        // subset 0.
        for (int p = 0; p < int(values.size()); ++p) EXPECT_EQ(VXvsetcell(chart, VXP_afYDATA, p, &values[size_t(p)]), 1);
        ViewPoints(g, points);
        ViewSubsets(g, {0});
        g.m_adYRawMin[0] = 0.0;
        g.m_adYRawMax[0] = 70.0;
        g.m_bHistogram = TRUE;
        return g;
    }
};

TEST_F(HistogramTest, BinsFollowThePointsInView) {
    // Most pairs sit at the edges of the steps: 29 points still give 7 bins and 30 give 9, 69
    // still give 9 and 70 give 11. From 250 to 350 the number stays at 15.
    const std::pair<int, int> cases[] = {{29, 7}, {30, 9}, {69, 9}, {70, 11}, {249, 13}, {250, 15}, {350, 15}};
    for (auto [points, bins] : cases) {
        SCOPED_TRACE(points);
        BaseGrph& g = HistogramGraph(points, {});
        ASSERT_TRUE(g.ComputeDrawRanges());
        EXPECT_EQ(g.m_nHistogramBins, bins);
        EXPECT_EQ(g.m_dHistogramBinWidth, 70.0 / bins);
        EXPECT_EQ(g.m_afHistogramCounts.GetSize(), bins);
        EXPECT_EQ(g.m_dXMax, bins + 1.0);
    }
}

TEST_F(HistogramTest, ValuesFallIntoBinsUpToTheirUpperEdgeAndTheZDataStayTheHosts) {
    // Bins are 10 wide and include their upper edge, so 0 and 10 share bin 1 and 10.5 goes to bin
    // 2. 75 lies above the range of 70 and counts in the last bin; -3 is made the null value below
    // and is left out.
    BaseGrph& g = HistogramGraph(5, {0.0f, 10.0f, 10.5f, 75.0f, -3.0f});
    const float z[] = {7.0f, 8.0f, 9.0f};
    ASSERT_EQ(VXvset(chart, VXP_afZDATA, z, 3), 1);
    g.m_dNullValue = -3.0;
    ASSERT_TRUE(g.ComputeDrawRanges());
    ASSERT_EQ(g.m_nHistogramBins, 7);
    const std::vector<float> counts = {2, 1, 0, 0, 0, 0, 1};
    for (int j = 0; j < 7; ++j) EXPECT_EQ(g.m_afHistogramCounts.GetAt(j), counts[size_t(j)]) << "bin " << j + 1;
    // One more than the fullest bin, which holds 2; it is also the top of the Y range.
    EXPECT_EQ(g.m_nHistogramMaxCount, 3);
    EXPECT_EQ(g.m_dXDrawnMin, 0.0);
    EXPECT_EQ(g.m_dXMax, 8.0);
    EXPECT_EQ(g.m_adYMin[kFirst], 0.0);
    EXPECT_EQ(g.m_adYMax[kFirst], 3.0);
    float back[3] = {};
    ASSERT_EQ(VXvget(chart, VXP_afZDATA, back), 0);
    EXPECT_EQ(std::vector<float>(back, back + 3), std::vector<float>(z, z + 3));
}

TEST_F(HistogramTest, EachSubsetInViewHasItsRowAndRightYAndConstantSubsetsAreLeftOut) {
    BaseGrph& g = HistogramGraph(2, {});
    const float cells[][2] = {{5.0f, 65.0f}, {15.0f, 15.0f}, {25.0f, 35.0f}};
    for (int s = 0; s < 3; ++s) {
        for (int p = 0; p < 2; ++p) ASSERT_EQ(VXvsetcell(chart, VXP_afYDATA, s * 2 + p, &cells[s][p]), 1);
    }
    // Rows follow the order of the subsets in view, not their numbers, with 7 bins each. Subset 0
    // comes last, at 14 to 20: its 5 falls into bin 1 and its 65 into bin 7.
    ViewSubsets(g, {2, 1, 0});
    // Subset 1 holds 15 twice and would put 2 into bin 2; as a constant subset its row stays but
    // holds zeros.
    g.m_aConstantSubsets.Add(1);
    ASSERT_TRUE(g.ComputeDrawRanges());
    ASSERT_EQ(g.m_afHistogramCounts.GetSize(), 21);
    // Row 0 is subset 2 (bins 3 and 4), row 1 the constant subset, row 2 subset 0.
    EXPECT_EQ(g.m_afHistogramCounts.GetAt(2), 1.0f);
    EXPECT_EQ(g.m_afHistogramCounts.GetAt(3), 1.0f);
    for (int j = 7; j < 14; ++j) EXPECT_EQ(g.m_afHistogramCounts.GetAt(j), 0.0f);
    EXPECT_EQ(g.m_afHistogramCounts.GetAt(14), 1.0f);
    EXPECT_EQ(g.m_afHistogramCounts.GetAt(20), 1.0f);
    EXPECT_EQ(g.m_nHistogramMaxCount, 2);
    // On the right Y axis the values of subset 2 are no longer counted.
    g.m_aRightYSubsets[0].Add(2);
    ASSERT_TRUE(g.ComputeDrawRanges());
    EXPECT_EQ(g.m_afHistogramCounts.GetAt(2), 0.0f);
}

TEST_F(HistogramTest, ALogarithmicFirstAxisCountsDecadesAndAZeroRangeCountsInTheEndBins) {
    BaseGrph& g = HistogramGraph(3, {10.0f, 100.0f, 1000.0f});
    g.m_abYLogComputed[0] = TRUE;
    // The raw range is in powers of ten here: 1..3 gives bins 2/7 wide. 10 counts as 1, the
    // minimum, in bin 1; 100 as 2, which is 3.5 widths up, in bin 4; 1000 as 3, in bin 7.
    g.m_adYRawMin[0] = 1.0;
    g.m_adYRawMax[0] = 3.0;
    ASSERT_TRUE(g.ComputeDrawRanges());
    const auto counts = [&g] {
        std::vector<float> row;
        for (int j = 0; j < 7; ++j) row.push_back(g.m_afHistogramCounts.GetAt(j));
        return row;
    };
    EXPECT_EQ(counts(), (std::vector<float>{1, 0, 0, 1, 0, 0, 1}));
    // Width 0: the minimum itself in bin 1, everything above in the last.
    g.m_abYLogComputed[0] = FALSE;
    g.m_adYRawMin[0] = 10.0;
    g.m_adYRawMax[0] = 10.0;
    ASSERT_TRUE(g.ComputeDrawRanges());
    EXPECT_EQ(counts(), (std::vector<float>{1, 0, 0, 0, 0, 0, 2}));
}

TEST_F(DrawRangesTest, ZoomWindowsReplaceTheDrawnRangesAndKeepAWidthWhileDataAreRescaled) {
    BaseGrph& g = TwoAxisGraph();
    g.m_bZoomed = TRUE;
    g.m_bExponentScalesData = TRUE;
    g.m_dXZoomMin = 5.0;
    g.m_dXZoomMax = 5.0;
    // Zoom windows are kept by shown position, unlike the data ranges: index 0 is axis 2 and index
    // 1 is axis 0.
    g.m_adYZoomMin[0] = 40.0;
    g.m_adYZoomMax[0] = 40.0;
    g.m_adYZoomMin[1] = 11.0;
    g.m_adYZoomMax[1] = 12.0;
    g.m_adExtraXZoomMin[3] = 2.0;
    g.m_adExtraXZoomMax[3] = 4.0;
    ASSERT_TRUE(g.ComputeDrawRanges());
    // Equal window ends get a width because the minimum is lowered by this small amount; the
    // lowered X value is also written back to the zoom field.
    const double floor = vx::FloatConstant(0.00003f);
    EXPECT_EQ(g.m_dXZoomMin, 5.0 - floor);
    EXPECT_EQ(g.m_dXDrawnMin, 5.0 - floor);
    EXPECT_EQ(g.m_dXMax, 5.0);
    EXPECT_EQ(g.m_adYMin[kFirst], 40.0 - floor);
    EXPECT_EQ(g.m_adYMin[kSecond], 11.0);
    EXPECT_EQ(g.m_adYMax[kSecond], 12.0);
    EXPECT_EQ(g.m_adExtraXSpan[3], 2.0);
    EXPECT_TRUE(TakeLines().empty());

    // Without rescaling equal window ends span nothing.
    g.m_bExponentScalesData = FALSE;
    // The run above lowered this value, so it must be set back to 5 for the ends to be equal
    // again.
    g.m_dXZoomMin = 5.0;
    EXPECT_FALSE(g.ComputeDrawRanges());
    EXPECT_TRUE(TakeLogged(kDataInvalid));
}

TEST_F(DrawRangesTest, ScaledToThePointsInViewTheDataAreScannedAgain) {
    BaseGrph& g = NewGraph(VXOT_GRAPH);
    ShowAxes(g, {0});
    g.m_nPoints = 6;
    const float y[] = {1.0f, 2.0f, 3.0f, 50.0f, 60.0f, 70.0f};
    g.m_afYData.SetFromBuffer(y, 6);
    vx::testing::SetAxes(g, {1});
    ViewSubsets(g, {0});
    ViewPoints(g, 3);
    g.m_bScaleToPointsInView = TRUE;
    g.m_bDataValid = TRUE;
    ASSERT_TRUE(g.ComputeDrawRanges());
    // With three points in view the values from 50 up must not count; the exact maximum is left to
    // the scan.
    EXPECT_LT(g.m_adYDataMax[0], 50.0);
    EXPECT_EQ(g.m_adYMin[kFirst], g.m_adYDataMin[0]);
    EXPECT_EQ(g.m_adYMax[kFirst], g.m_adYDataMax[0]);
    EXPECT_TRUE(g.m_bDataValid);
    // A failed scan fails the image with its own message only.
    g.m_bYDouble = TRUE;
    // The two lie 3.4e308 apart, beyond the largest double, so their difference overflows.
    const double huge[] = {-1.7e308, 1.7e308};
    g.m_adYData.SetFromBuffer(huge, 2);
    EXPECT_FALSE(g.ComputeDrawRanges());
    EXPECT_FALSE(g.m_bDataValid);
    // The log must hold just this one message; a second one from the span check would fail here.
    EXPECT_EQ(TakeLines(), Lines({kDataInvalid}));
}

TEST_F(DrawRangesTest, ScaledToThePointsInViewTheYRangesStayTheScans) {
    BaseGrph& g = TwoAxisGraph();
    g.m_bZoomed = TRUE;
    g.m_bScaleToPointsInView = TRUE;
    vx::testing::SetAxes(g, {1});
    // Both windows have a width and would be drawn if scaling to the points in view did not take
    // precedence for Y.
    g.m_adYZoomMin = {40.0, 40.0};
    g.m_adYZoomMax = {50.0, 50.0};
    ASSERT_TRUE(g.ComputeDrawRanges());
    for (auto [position, axis] : {std::pair{kFirst, 2}, {kSecond, 0}}) {
        EXPECT_EQ(g.m_adYMin[position], g.m_adYDataMin[size_t(axis)]);
        EXPECT_EQ(g.m_adYMax[position], g.m_adYDataMax[size_t(axis)]);
        EXPECT_NE(g.m_adYMax[position], 50.0);
    }
}

TEST_F(DrawRangesTest, ACompressedDateAxisLeavesOutADayGapPerWholeDay) {
    struct Case {
        BOOL zoomed;
        int firstWeekendDay;
        double compressedMax;
    };
    // 10.25 .. 13.75 spans three whole days.
    const Case cases[] = {{FALSE, 0, 13.75 - 3 * 0.5}, {FALSE, 6, 13.75 - 1 * 0.5 - 2}, {TRUE, 6, 13.75}};
    // Three day changes at a gap of 0.5 take off 1.5, which gives 12.25. With first weekend day 6
    // the same span loses one gap and two full days, which gives 11.25. A zoomed graph loses
    // nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.compressedMax);
        BaseGrph& g = TwoAxisGraph();
        g.m_bCompressedDateAxis = TRUE;
        g.m_dDayGap = 0.5;
        g.m_nFirstWeekendDay = c.firstWeekendDay;
        g.m_bZoomed = c.zoomed;
        g.m_dXDataMin = g.m_dXZoomMin = 10.25;
        g.m_dXDataMax = g.m_dXZoomMax = 13.75;
        // The zoomed row is drawn with these, so they need a width for the span check to pass.
        g.m_adYZoomMin = {0.0, 10.0};
        g.m_adYZoomMax = {100.0, 20.0};
        ASSERT_TRUE(g.ComputeDrawRanges());
        EXPECT_EQ(g.m_dCompressedXMin, 10.25);
        EXPECT_EQ(g.m_dCompressedXMax, c.compressedMax);
        EXPECT_EQ(g.m_dXSpan, c.compressedMax - 10.25);
    }
}

TEST_F(DrawRangesTest, ExtraAxesTakeTheirRecordsAndAreDrawnEvenWithEqualEnds) {
    BaseGrph& g = TwoAxisGraph();
    // The ends used here are exact in float, so they can be compared as doubles. Equal ends give a
    // span of 0 without a message, unlike those of the main axes.
    g.m_aExtraXAxis[1].fMin = 3.0f;
    g.m_aExtraXAxis[1].fMax = 3.0f;
    g.m_aExtraTopXAxis[4].fMin = 0.5f;
    g.m_aExtraTopXAxis[4].fMax = 2.0f;
    g.m_aExtraTopXAxis[4].bLog = TRUE;
    ASSERT_TRUE(g.ComputeDrawRanges());
    EXPECT_EQ(g.m_adExtraXSpan[1], 0.0);
    EXPECT_EQ(g.m_adExtraTopXMin[4], 0.5);
    EXPECT_EQ(g.m_adExtraTopXSpan[4], 1.5);
    EXPECT_TRUE(g.m_abExtraTopXLog[4]);
    EXPECT_TRUE(TakeLines().empty());
}

TEST_F(DrawRangesTest, AnAxisInViewThatSpansNothingOrNoNumberFailsTheImage) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        void (*spoil)(BaseGrph&);
    };
    // The first four rows make a maximum meet its minimum, the last two put in a value that is not
    // finite. The lambdas capture nothing, as they convert to function pointers, so infinity is
    // written out instead of using inf.
    const Case cases[] = {
        {"Y of the second position", [](BaseGrph& g) { g.m_adYDataMax[0] = 10.0; }},
        {"right Y", [](BaseGrph& g) {
             g.m_abHasRightY[kFirst] = TRUE;
             g.m_adRightYDataMax[2] = 0.0;
         }},
        {"X", [](BaseGrph& g) { g.m_dXDataMax = 1.0; }},
        {"top X", [](BaseGrph& g) {
             g.m_bHasTopX = TRUE;
             g.m_dTopXDataMin = g.m_dTopXDataMax = 7.0;
         }},
        {"infinite Y", [](BaseGrph& g) { g.m_adYDataMax[2] = std::numeric_limits<double>::infinity(); }},
        {"undefined X", [](BaseGrph& g) { g.m_dXDataMin = std::nan(""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BaseGrph& g = TwoAxisGraph();
        // The graph must pass first, so that the failure after the spoiling has no other cause.
        ASSERT_TRUE(g.ComputeDrawRanges());
        c.spoil(g);
        EXPECT_FALSE(g.ComputeDrawRanges());
        EXPECT_TRUE(TakeLogged(kDataInvalid));
    }
    // Axes out of view are not checked, and a Graph without points in view fails.
    BaseGrph& g = TwoAxisGraph();
    g.m_bHasBottomX = FALSE;
    g.m_dXDataMax = inf;
    EXPECT_TRUE(g.ComputeDrawRanges());
    BaseGrph& empty = NewGraph(VXOT_GRAPH);
    ShowAxes(empty, {0});
    EXPECT_FALSE(empty.ComputeDrawRanges());
    EXPECT_TRUE(TakeLogged(kDataInvalid));
}

}  // namespace
