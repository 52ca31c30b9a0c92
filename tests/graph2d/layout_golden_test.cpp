// Whole layouts of sample charts through the fit loop, compared with
// their golden dumps in tests/golden/ (rewrite them with VX_UPDATE_GOLDEN=1).
#include <gtest/gtest.h>

#include <vector>

#include "charts/sgraph/sgraph.h"
#include "frame/chart_host.h"
#include "graph2d/fit_loop_chart.h"
#include "graph2d/layout_attempts.h"
#include "graph2d/layout_dump.h"
#include "platform/gdi/golden_png.h"

namespace {

using vxtest::FitLoopChart;
using Results = std::vector<int>;

using LayoutGolden = vx::testing::ChartHost;

TEST_F(LayoutGolden, AGraphWithOneAxis) {
    FitLoopChart chart(1, 12);
    chart.ResetImage(VXRI_TOTAL, 600, 400);
    ASSERT_EQ(chart.results, Results{1});
    vxtest::ExpectMatchesGoldenText(vxtest::FitLoopDump(chart), "layout_graph_one_axis.txt");
}

// The Scientific Graph's per-image flags: each shown axis has a left Y
// axis for its own subsets and a right one for its right-Y subsets.
void ShowYSidesOfSubsets(BaseGrph& g) {
    g.m_bHasBottomX = TRUE;
    g.m_bAnyLeftY = g.m_bAnyRightY = FALSE;
    for (int k = 0; k < g.ShownAxisCount(); ++k) {
        const vx::ShownPos pos{k};
        const UINT a = g.m_aShownAxes.GetAt(k);
        const int rightY = g.m_aRightYSubsets[a].GetSize();
        g.m_abHasLeftY[pos] = g.m_aAxisSubsets[a].GetSize() > rightY;
        g.m_abHasRightY[pos] = rightY > 0;
        g.m_bAnyLeftY |= g.m_abHasLeftY[pos];
        g.m_bAnyRightY |= g.m_abHasRightY[pos];
    }
}

TEST_F(LayoutGolden, AScientificGraphWithThreeAxesARightYAxisAndAnExtraXAxis) {
    SGraph chart;
    chart.InitDefaults();
    chart.m_nSubsets = 4;
    chart.m_nPoints = 10;
    for (int s = 0; s < 4; ++s)
        for (int p = 0; p < 10; ++p) {
            chart.m_afXData.Add(float(p * 3));
            chart.m_afYData.Add(float((p + 1) * (s + 1) * 10));
        }
    for (UINT count : {1, 1, 2}) chart.m_aSubsetsPerAxis.Add(count);
    chart.m_anRightYSubsetCount[2] = 1;
    chart.m_aExtraXAxis[0].nStyle = 0;
    ASSERT_TRUE(chart.Reinitialize());
    ASSERT_EQ(chart.ShownAxisCount(), 3);
    int action = VXRI_TOTAL, cx = 600, cy = 500;
    chart.BeginImage(&action, &cx, &cy);
    const vxtest::LayoutAttempts attempts = vxtest::RunLayoutAttempts(chart, cx, cy, [&] { ShowYSidesOfSubsets(chart); });
    chart.EndImage(action);
    ASSERT_EQ(attempts.results, Results{1});
    EXPECT_TRUE(chart.m_abHasRightY[vx::ShownPos(2)]);
    vxtest::ExpectMatchesGoldenText(vxtest::FitLoopDump(chart), "layout_sgraph_three_axes.txt");
}

// A Graph of three subsets with its legend and its data table below the
// plot, in the image's pixels and in the 5000-unit space.
TEST_F(LayoutGolden, AGraphWithALegendAndADataTable) {
    struct Case {
        int cx, cy;
        const char* golden;
    } cases[] = {
        {600, 400, "layout_legend_table_pixels.txt"},
        {5000, 2500, "layout_legend_table_5000.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        FitLoopChart chart(3, 8);
        chart.m_nActiveGraphTableMode = 2;
        chart.ResetImage(VXRI_TOTAL, c.cx, c.cy);
        ASSERT_EQ(chart.results, Results{1});
        EXPECT_EQ(chart.m_nActiveGraphTableMode, 2);
        EXPECT_GT(chart.m_nDataTableTextHeight, 0);
        vxtest::ExpectMatchesGoldenText(vxtest::FitLoopDump(chart), c.golden);
    }
}

}  // namespace
