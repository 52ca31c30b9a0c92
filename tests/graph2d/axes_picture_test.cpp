// The test chart's axes as its image build draws them, in their passes
// around the data, compared with their golden picture.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "frame/chart_host.h"
#include "graph2d/axis_layers.h"
#include "graph2d/fit_loop_chart.h"
#include "render/golden_picture.h"
#include "vxgraphs.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;
constexpr int kPoints = 8;

// Both sides of every band: the right Y axes mirror the left ones.
class TwoSidedChart : public vxtest::FitLoopChart {
public:
    TwoSidedChart() : FitLoopChart(3, kPoints) {}

protected:
    void SetImageFlags() override {
        FitLoopChart::SetImageFlags();
        m_bAnyRightY = ShownAxisCount() > 0;
        for (int k = 0; k < ShownAxisCount(); ++k) m_abHasRightY[vx::ShownPos(k)] = TRUE;
    }
};

// The chart's pictures are taken at 640 x 480.
class PictureHost : public vx::testing::ChartHost {
protected:
    void TearDown() override {
        chart_.reset();
        ChartHost::TearDown();
    }

    std::unique_ptr<TwoSidedChart> chart_ = std::make_unique<TwoSidedChart>();
};

// Two stacked bands, North and South on the upper axis, Units on the
// lower one, over X values 0 to 70, with a thick separator between them.
class AxesPicture : public PictureHost {
protected:
    AxesPicture() {
        TwoSidedChart& chart = *chart_;
        chart.m_aSubsetsPerAxis.RemoveAll();
        chart.m_aSubsetsPerAxis.Add(2);
        chart.m_aSubsetsPerAxis.Add(1);
        chart.m_abRightYMirrorsLeft[0] = chart.m_abRightYMirrorsLeft[1] = TRUE;
        for (int s = 0; s < 3; ++s)
            for (int p = 0; p < kPoints; ++p) chart.m_afXData.Add(float(10 * p));
        chart.m_bXByPointNumber = FALSE;
        chart.m_nAxisSeparatorStyle = 2;
        chart.m_bAllowAxisSizing = TRUE;
        chart.m_bYGridNumberHotSpots = TRUE;
        chart.m_bShowLegend = FALSE;
        EXPECT_TRUE(chart.Reinitialize());
    }
};

int CountOfType(const CHotSpotArray& list, int type) {
    int n = 0;
    for (const VXHOTSPOT& spot : vxtest::HotSpots(list)) n += spot.nType == type;
    return n;
}

TEST_F(AxesPicture, TwoBandsWithLeftAndRightAxesAndASeparator) {
    TwoSidedChart& chart = *chart_;
    chart.ResetImage(VXRI_TOTAL, kWidth, kHeight);
    ASSERT_TRUE(chart.graphDrawn);
    EXPECT_FALSE(chart.m_bXByPointNumber);
    // The labels of both sides in both bands, each with its value.
    const int left = CountOfType(chart.m_aTitleHotSpots, VXHS_YGRIDNUMBER);
    const int right = CountOfType(chart.m_aTitleHotSpots, VXHS_RIGHTYGRIDNUMBER);
    EXPECT_GE(left, 4);
    EXPECT_EQ(right, left) << "the right sides mirror the left ones";
    EXPECT_EQ(chart.m_nGridNumberCount, left + right);
    // The separator's sizing hot spot, from the left and the right side's
    // call of each pass that draws separators.
    EXPECT_EQ(CountOfType(chart.m_aAxisHotSpots, VXHS_XAXIS), 2);
    vxtest::CompareWithGolden(chart.m_hDisplayMeta, kWidth, kHeight, "axes_two_bands");
}

// One band: a logarithmic left axis over the values 1 to 10^6, six
// decades with their intermediate ticks and mantissa labels, and a linear
// right axis for the second subset's values 0 to 70.
class LogAxisPicture : public PictureHost {
protected:
    LogAxisPicture() {
        TwoSidedChart& chart = *chart_;
        chart.m_aSubsetsPerAxis.RemoveAll();
        chart.m_aSubsetsPerAxis.Add(2);
        chart.m_anRightYSubsetCount[0] = 1;
        chart.m_nSubsets = 2;
        chart.m_nPoints = kPoints;
        chart.m_afYData.RemoveAll();
        for (int p = 0; p < kPoints; ++p) chart.m_afYData.Add(float(std::pow(10.0, 6.0 * p / (kPoints - 1))));
        for (int p = 0; p < kPoints; ++p) chart.m_afYData.Add(float(10 * p));
        chart.m_anYScaleControl[0] = VXSC_LOG;
        chart.m_anYRangeMode[0] = 3;  // manual: 1 to 10^6
        chart.m_adYManualMin[0] = 1.0;
        chart.m_adYManualMax[0] = 1.0e6;
        chart.m_nGridStyleOverride = 2;  // the intermediate grid lines dotted, in grey
        chart.m_crGrid = RGB(128, 128, 128);
        chart.m_bLogMantissaLabels = TRUE;
        chart.m_bShowLegend = FALSE;
        EXPECT_TRUE(chart.Reinitialize());
    }
};

TEST_F(LogAxisPicture, SixDecadesWithMantissaLabels) {
    TwoSidedChart& chart = *chart_;
    chart.ResetImage(VXRI_TOTAL, kWidth, kHeight);
    ASSERT_TRUE(chart.graphDrawn);
    EXPECT_TRUE(chart.m_abYLog[vx::ShownPos(0)]);
    EXPECT_FALSE(chart.m_abRightYLog[vx::ShownPos(0)]);
    vxtest::CompareWithGolden(chart.m_hDisplayMeta, kWidth, kHeight, "log_y_axis");
}

}  // namespace
