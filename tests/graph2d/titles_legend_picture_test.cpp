// The test chart's axis titles and legend, drawn after its axes as the
// image build draws them, compared with their golden pictures.
#include <gtest/gtest.h>

#include <memory>

#include "frame/chart_host.h"
#include "graph2d/fit_loop_chart.h"
#include "render/golden_picture.h"
#include "render/legend_base.h"
#include "vxgraphs.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;

// Two stacked bands: subsets North and South on the upper axis, Units on
// the lower one, whose title carries the colour key of symbol 2.
class TitlesLegendPicture : public vx::testing::ChartHost {
protected:
    TitlesLegendPicture() {
        vxtest::FitLoopChart& chart = *chart_;
        chart.m_aSubsetsPerAxis.RemoveAll();
        chart.m_aSubsetsPerAxis.Add(2);
        chart.m_aSubsetsPerAxis.Add(1);
        for (const char* label : {"North", "South", "Units"}) chart.m_aszSubsetLabels.Add(label);
        chart.m_astrYLabel[0] = "Revenue";
        chart.m_astrYLabel[1] = "Units|3";
        chart.m_acrYLabel[1] = RGB(192, 0, 0);
        chart.m_strXLabel = "Month";
        chart.m_nLegendLocation = vx::kLegendBottom;
        chart.m_bAxisTitleHotSpots = TRUE;
        chart.m_bSubsetHotSpots = TRUE;
        EXPECT_TRUE(chart.Reinitialize());
    }

    void TearDown() override {
        chart_.reset();
        ChartHost::TearDown();
    }

    // One image build; the picture is the composed display image.
    vxtest::FitLoopChart& Build() {
        chart_->ResetImage(VXRI_TOTAL, kWidth, kHeight);
        EXPECT_TRUE(chart_->graphDrawn);
        return *chart_;
    }

    std::unique_ptr<vxtest::FitLoopChart> chart_ = std::make_unique<vxtest::FitLoopChart>(3, 8);
};

TEST_F(TitlesLegendPicture, TurnedYTitlesAnXTitleAndABottomLegend) {
    const vxtest::FitLoopChart& chart = Build();
    EXPECT_EQ(chart.m_aTitleHotSpots.GetSize(), 3) << "two Y titles and the X title";
    EXPECT_EQ(chart.m_aLegendHotSpots.GetSize(), 3) << "one a subset";
    vxtest::CompareWithGolden(chart.m_hDisplayMeta, kWidth, kHeight, "titles_legend");
}

TEST_F(TitlesLegendPicture, APerAxisLegendOfStyleTwo) {
    chart_->m_nLegendStyle = 2;
    const vxtest::FitLoopChart& chart = Build();
    EXPECT_EQ(chart.m_aTitleHotSpots.GetSize(), 3);
    ASSERT_EQ(chart.m_aLegendHotSpots.GetSize(), 3);
    // Each band's entries lie in the strip above its axis area, down to
    // 0.12 of a legend height past it.
    const int bandOf[] = {0, 0, 1};
    const int shift = int(double(chart.m_nLegendTextHeight) * double(0.12f));
    for (int k = 0; k < 3; ++k) {
        VXHOTSPOT spot{};
        chart.m_aLegendHotSpots.GetAt(k, &spot);
        const vx::ShownPos band{bandOf[k]};
        EXPECT_GE(spot.rcArea.top, chart.m_arcPlotArea[band].top) << k;
        EXPECT_EQ(spot.rcArea.bottom, chart.m_arcAxisArea[band].top + shift) << k;
    }
    vxtest::CompareWithGolden(chart.m_hDisplayMeta, kWidth, kHeight, "titles_legend_per_axis");
}

}  // namespace
