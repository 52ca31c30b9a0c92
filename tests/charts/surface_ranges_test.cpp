/*
 * Checks how the chart turns its data into axis ranges, and those ranges into scales, grid steps,
 * label formats and exponents. Fill and FillHeights write the X, Y and Z arrays, ComputeDataRanges
 * finds the data limits and the padded or manual bounds, and ComputeAxisScales works from these,
 * so the two are called in that order. Results are read from the chart's public fields. Grid steps
 * and contour intervals are held in hundredths: a step of 5 reads as 500.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "charts/graph3d/sgraph3d.h"
#include "frame/chart_host.h"

namespace {

struct Cell {
    double x, y, z;
};

// A grid whose cell (s, p) holds `cell(s, p)`, in floats.
void Fill(SGraph3D& chart, int subsets, int points, const std::function<Cell(int, int)>& cell) {
    chart.m_nSubsets = subsets;
    chart.m_nPoints = points;
    for (NCFloatArray* a : {&chart.m_afXData, &chart.m_afYData, &chart.m_afZData}) a->SetSize(subsets * points);
    for (int s = 0; s < subsets; ++s) {
        for (int p = 0; p < points; ++p) {
            const Cell c = cell(s, p);
            // Asking the chart for the index keeps this helper right whichever order the cells are
            // stored in.
            const int i = int(chart.CellIndex(s, p));
            chart.m_afXData.SetAt(i, float(c.x));
            chart.m_afYData.SetAt(i, float(c.y));
            chart.m_afZData.SetAt(i, float(c.z));
        }
    }
}

// Heights from `low` to `high` along the points, X 0..points-1, Z by subset.
void FillHeights(SGraph3D& chart, double low, double high) {
    // Heights of 0 to 20 come out as 0, 5, 10, 15 and 20; the fifth point is exactly the upper
    // bound.
    Fill(chart, 2, 5, [&](int s, int p) { return Cell{double(p), low + (high - low) * p / 4, double(s)}; });
}

struct Bounds {
    double min, max;
};

void ExpectChosen(const SGraph3D& chart, Bounds x, Bounds y, Bounds z) {
    EXPECT_DOUBLE_EQ(chart.m_dXAutoMin, x.min);
    EXPECT_DOUBLE_EQ(chart.m_dXAutoMax, x.max);
    EXPECT_DOUBLE_EQ(chart.m_dYAutoMin, y.min);
    EXPECT_DOUBLE_EQ(chart.m_dYAutoMax, y.max);
    EXPECT_DOUBLE_EQ(chart.m_dZAutoMin, z.min);
    EXPECT_DOUBLE_EQ(chart.m_dZAutoMax, z.max);
}

TEST(SurfaceRanges, TheRangesOfTypicalData) {
    {
        SCOPED_TRACE("no data: every height missing in scatter mode");
        SGraph3D chart;
        chart.m_nPolyMode = VXPD_SCATTER;
        chart.m_dNullY = 7;
        Fill(chart, 2, 2, [](int, int) { return Cell{1, 7, 1}; });
        ASSERT_TRUE(chart.ComputeDataRanges());
        // With no usable height the ranges fall back to 0 to 100 with a margin of 5. X gets it at
        // both ends, while Y and Z stay at 0 below.
        ExpectChosen(chart, {-5, 105}, {0, 105}, {0, 105});
    }
    {
        SCOPED_TRACE("a constant height of 50");
        SGraph3D chart;
        FillHeights(chart, 50, 50);
        ASSERT_TRUE(chart.ComputeDataRanges());
        // A constant height is first widened by a tenth of itself to 45..55, then padded by 5 % of
        // that 10 to 44.5..55.5. The factor is a float, so the expected value must use 0.1f as
        // well.
        EXPECT_DOUBLE_EQ(chart.m_dYDataMin, 50 - 0.1f * 50.0);
        EXPECT_NEAR(chart.m_dYAutoMin, 44.5, 1e-6);
        EXPECT_NEAR(chart.m_dYAutoMax, 55.5, 1e-6);
    }
    {
        SCOPED_TRACE("bars of 4 points and 3 subsets");
        SGraph3D chart;
        chart.m_nPolyMode = VXPD_BAR;
        Fill(chart, 3, 4, [](int s, int p) { return Cell{99, double(s + p), -99}; });
        ASSERT_TRUE(chart.ComputeDataRanges());
        ASSERT_TRUE(chart.ComputeAxisScales());
        // Bars ignore the stored X and Z, here 99 and -99, and count positions instead. The X
        // range is 4, the number of points, not 4 - 1 = 3, so each bar gets 20 / 4 = 5 model units
        // and a grid step of one bar.
        EXPECT_EQ(chart.m_dXAutoMin, 1);
        EXPECT_EQ(chart.m_dXAutoMax, 4);
        EXPECT_EQ(chart.m_dZAutoMax, 3);
        EXPECT_EQ(chart.m_dXRange, 4);
        EXPECT_EQ(chart.m_dZRange, 3);
        EXPECT_EQ(chart.m_dXScale, 20.0 / 4);
        EXPECT_EQ(chart.m_dXGridStep, 100);
        EXPECT_EQ(chart.m_dZMinorStep, 100);
    }
    {
        SCOPED_TRACE("negative heights keep below zero");
        SGraph3D chart;
        FillHeights(chart, -30, -10);
        ASSERT_TRUE(chart.ComputeDataRanges());
        EXPECT_DOUBLE_EQ(chart.m_dYAutoMax, -9);
        EXPECT_DOUBLE_EQ(chart.m_dYAutoMin, -31);
        FillHeights(chart, -5, -0.1);
        ASSERT_TRUE(chart.ComputeDataRanges());
        // The margin of 0.245 would lift -0.1 to 0.145, and the axis would show positive heights
        // that the data do not have.
        EXPECT_EQ(chart.m_dYAutoMax, 0) << "a maximum that would cross zero stops there";
    }
    {
        SCOPED_TRACE("positive heights from zero");
        SGraph3D chart;
        FillHeights(chart, 0, 20);
        ASSERT_TRUE(chart.ComputeDataRanges());
        EXPECT_EQ(chart.m_dYAutoMin, 0);
        EXPECT_DOUBLE_EQ(chart.m_dYAutoMax, 21);
        EXPECT_DOUBLE_EQ(chart.m_dXAutoMin, -0.2);  // X 0..4 padded by 5 %
    }
}

TEST(SurfaceRanges, ManualBoundsAreTakenButNeverRewritten) {
    SGraph3D chart;
    FillHeights(chart, 0, 20);
    chart.m_nXManualRange = VXRM_MINMAX;
    chart.m_dXManualMin = chart.m_dXManualMax = 10;
    chart.m_nYManualRange = VXRM_MIN;
    chart.m_dYManualMin = 50;  // above the automatic maximum
    chart.m_dYManualMax = 60;  // a pair that needs no repair
    ASSERT_TRUE(chart.ComputeDataRanges());
    // Equal manual bounds are spread by 0.1 to each side. On Y only the minimum is manual: 50
    // meets the automatic maximum of 21, and the reversed pair is exchanged.
    EXPECT_DOUBLE_EQ(chart.m_dXAutoMin, 10 - 0.1f * 1.0);
    EXPECT_DOUBLE_EQ(chart.m_dXAutoMax, 10 + 0.1f * 1.0);
    EXPECT_DOUBLE_EQ(chart.m_dYAutoMin, 21);
    EXPECT_DOUBLE_EQ(chart.m_dYAutoMax, 50) << "swapped";
    // What the host set reads back as it set it, the automatic axes too.
    EXPECT_EQ(chart.m_dXManualMin, 10);
    EXPECT_EQ(chart.m_dXManualMax, 10);
    EXPECT_EQ(chart.m_dYManualMin, 50);
    EXPECT_EQ(chart.m_dZManualMin, 0);
    EXPECT_EQ(chart.m_dZManualMax, 10);
    // A manual bound that is no number is not a bound.
    chart.m_nZManualRange = VXRM_MINMAX;
    chart.m_dZManualMin = std::numeric_limits<double>::quiet_NaN();
    chart.m_dZManualMax = std::numeric_limits<double>::infinity();
    ASSERT_TRUE(chart.ComputeDataRanges());
    EXPECT_TRUE(std::isfinite(chart.m_dZAutoMin) && std::isfinite(chart.m_dZAutoMax));
}

TEST(SurfaceRanges, ValuesThatAreNoNumbersAndNegativeMarginsLeaveARange) {
    SGraph3D chart;
    Fill(chart, 2, 3, [](int s, int p) {
        const double y = p == 1 ? std::numeric_limits<double>::quiet_NaN()
                                : (p == 2 ? std::numeric_limits<double>::infinity() : 10.0 + s);
        return Cell{double(p), y, double(s)};
    });
    // Only the first point of each subset is finite, with heights 10 and 11. The negative padding
    // counts as none, so the range is 1 and the scale 20.
    chart.m_nRangePadding = -400;
    ASSERT_TRUE(chart.ComputeDataRanges());
    EXPECT_EQ(chart.m_dYDataMin, 10);
    EXPECT_EQ(chart.m_dYDataMax, 11);
    EXPECT_EQ(chart.m_dYAutoMin, 10) << "no margin below nothing";
    EXPECT_EQ(chart.m_dYAutoMax, 11);
    ASSERT_TRUE(chart.ComputeAxisScales());
    EXPECT_EQ(chart.m_dYScale, 20.0);
}

// The exponent divides the labels; the stored data stay the host's, so a
// second run (after more data arrived) finds the same exponent.
TEST(SurfaceRanges, AnExponentNeverRewritesTheData) {
    SGraph3D chart;
    chart.m_bExponentScalesData = TRUE;
    FillHeights(chart, 0, 2.5e5);
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(chart.ComputeDataRanges());
        ASSERT_TRUE(chart.ComputeAxisScales());
        // If the cells were divided by 1000, the second run would see a maximum of 250 instead of
        // 2.5e5.
        EXPECT_EQ(chart.m_nYExponent, 3);
        EXPECT_EQ(chart.m_afYData.GetAt(4), 2.5e5f);
        EXPECT_DOUBLE_EQ(chart.m_dYDataMax, 2.5e5);
        chart.m_afYData.SetAt(3, 1.0e5f);  // a cell set between the runs
    }
    EXPECT_EQ(chart.m_afYData.GetAt(3), 1.0e5f);
    EXPECT_EQ(chart.m_nXExponent, 0);
    EXPECT_EQ(std::string(chart.m_szYFormat.data()), "%.0f");  // steps of 50000 shown as 50
}

struct StepCase {
    const char* name;
    double low, high;
    bool scaledSpace;
    BOOL manualGrid;
    double manualMinor, manualMajor;
    int exponent;
    BOOL whole;
    double major, minor;
    const char* format;
};

TEST(SurfaceGridSteps, StepsAndFormatsOfTheHeightAxis) {
    // The format has as many decimals as the major step needs after the exponent is taken out: 0.5
    // in thousands is 0.0005 and needs four. Whole intervals raise the narrow range's step from
    // 0.005 to 1, with a minor step of 0.5.
    const StepCase cases[] = {
        {"worked example, pixels", 0, 20, false, FALSE, 0, 0, 0, FALSE, 500, 100, "%.0f"},
        {"worked example, scaled", 0, 20, true, FALSE, 0, 0, 0, FALSE, 500, 100, "%.0f"},
        {"host steps", 0, 20, false, TRUE, 0.5, 2.5, 0, FALSE, 250, 50, "%.1f"},
        {"quarter steps", 0, 20, false, TRUE, 0.05, 0.25, 0, FALSE, 25, 5, "%.2f"},
        {"half steps in thousands", 0, 20, false, TRUE, 0.1, 0.5, 3, FALSE, 50, 10, "%.4f"},
        {"a narrow range", 0, 0.019, false, FALSE, 0, 0, 0, FALSE, 0.5, 0.1, "%.3f"},
        {"a narrow range in whole steps", 0, 0.019, false, FALSE, 0, 0, 0, TRUE, 100, 50, "%.0f"},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        SGraph3D chart;
        FillHeights(chart, c.low, c.high);
        chart.m_bAutoExponent = FALSE;
        chart.m_nManualYExponent = c.exponent;
        chart.m_bYManualGrid = c.manualGrid;
        chart.m_dYManualMinorStep = c.manualMinor;
        chart.m_dYManualMajorStep = c.manualMajor;
        chart.m_abYWholeIntervals[0] = c.whole;
        // Equal image and logical widths select pixel space; 800 makes them differ.
        chart.m_nImageWidth = c.scaledSpace ? 800 : chart.m_nLogicalWidth;
        ASSERT_TRUE(chart.ComputeDataRanges());
        ASSERT_TRUE(chart.ComputeAxisScales());
        EXPECT_DOUBLE_EQ(chart.m_dYGridStep, c.major);
        EXPECT_DOUBLE_EQ(chart.m_dYMinorStep, c.minor);
        EXPECT_EQ(std::string(chart.m_szYFormat.data()), c.format);
        EXPECT_EQ(chart.m_dContourInterval, chart.m_dYGridStep);
    }
}

class SurfaceRangeFailureTest : public vx::testing::ChartHost {};

TEST_F(SurfaceRangeFailureTest, AnEmptyRangeKeepsTheOldScales) {
    SGraph3D chart;
    FillHeights(chart, 0, 20);
    ASSERT_TRUE(chart.ComputeDataRanges());
    ASSERT_TRUE(chart.ComputeAxisScales());
    const double scale = chart.m_dYScale, step = chart.m_dYGridStep;
    debugLines.clear();
    chart.m_nYManualRange = VXRM_MIN;
    // The manual pair 21..100 is valid in itself, but only its minimum is used, and it meets the
    // automatic maximum: 21..21 is empty. Each of the two failing calls adds one line to the log.
    chart.m_dYManualMin = 21;  // the padded automatic maximum
    chart.m_dYManualMax = 100;
    EXPECT_FALSE(chart.ComputeDataRanges());
    EXPECT_FALSE(chart.ComputeAxisScales());
    EXPECT_EQ(debugLines.size(), 2u);
    EXPECT_TRUE(TakeLogged(50021));
    EXPECT_EQ(chart.m_dYScale, scale);
    EXPECT_EQ(chart.m_dYGridStep, step);
    // A manual contour interval takes the place of the grid step and is stored in hundredths too.
    chart.m_dManualContourInterval = 2.5;
    chart.ComputeGridSteps();
    EXPECT_EQ(chart.m_dContourInterval, 250);
}

}  // namespace
