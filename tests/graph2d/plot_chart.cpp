#include "graph2d/plot_chart.h"

#include <gtest/gtest.h>

#include "charts/graph/graph.h"
#include "render/golden_picture.h"
#include "render/text_sizes.h"
#include "vxgraphs_props.h"

namespace vxtest {

namespace {

// The sides each shown axis draws, as the image build decides them from
// the subsets of the axis.
void ShowSidesOfTheAxes(BaseGrph& g) {
    g.m_bHasBottomX = TRUE;
    g.m_bHasTopX = g.m_aTopXSubsets.GetSize() > 0;
    g.m_bAnyLeftY = g.m_bAnyRightY = FALSE;
    for (int k = 0; k < g.ShownAxisCount(); ++k) {
        const vx::ShownPos pos{k};
        const size_t axis = g.m_aShownAxes.GetAt(k);
        const int rightY = g.m_aRightYSubsets[axis].GetSize();
        g.m_abHasRightY[pos] = rightY > 0;
        g.m_abHasLeftY[pos] = g.m_aAxisSubsets[axis].GetSize() > rightY;
        g.m_bAnyLeftY |= g.m_abHasLeftY[pos];
        g.m_bAnyRightY |= g.m_abHasRightY[pos];
    }
    g.m_bHistogram = g.m_anCurPlottingMethod[0] == VXPM_HISTOGRAM;
}

}  // namespace

BaseGrph& PlotChartTest::MakeChart(const PlotData& data) {
    hChart = AddChart(data.type);
    graph = &static_cast<BaseGrph&>(Chart(hChart));
    const int points = data.subsets > 0 ? int(data.y.size()) / data.subsets : 0;
    EXPECT_TRUE(VXnset(hChart, VXP_nSUBSETS, data.subsets));
    EXPECT_TRUE(VXnset(hChart, VXP_nPOINTS, points));
    VXvset(hChart, VXP_afYDATA, data.y.data(), int(data.y.size()));
    if (!data.x.empty()) VXvset(hChart, VXP_afXDATA, data.x.data(), int(data.x.size()));
    EXPECT_TRUE(VXnset(hChart, VXP_nPLOTTINGMETHOD, data.method));
    if (!data.subsetMethods.empty())
        VXvset(hChart, VXP_anSUBSETPLOTTINGMETHOD, data.subsetMethods.data(), int(data.subsetMethods.size()));
    return *graph;
}

void PlotChartTest::Build(int width, int height) {
    ASSERT_NE(graph, nullptr) << "MakeChart first";
    BaseGrph& g = *graph;
    ASSERT_TRUE(g.Reinitialize());
    int action = VXRI_TOTAL;
    g.BeginImage(&action, &width, &height);
    width_ = width;
    height_ = height;
    vx::ComputeTextHeights(g, width, height);
    ShowSidesOfTheAxes(g);
    if (!g.ComputeDrawRanges()) {
        g.DiscardImage();
        FAIL() << "the data span nothing";
    }
    LayOutFixedPlot();
    g.AllocGdiCaches();
    Plot();
    g.FreeGdiCaches();
    g.EndImage(action);
}

void PlotChartTest::Plot() {
    if (auto* chart = dynamic_cast<Graph*>(graph)) chart->PlotData();
}

void PlotChartTest::LayOutFixedPlot() {
    BaseGrph& g = *graph;
    const int insetX = g.m_nLogicalWidth / 10, insetY = g.m_nLogicalHeight / 10;
    g.m_rcPlot = CRect(insetX, insetY, g.m_nLogicalWidth - insetX, g.m_nLogicalHeight - insetY);
    g.LayoutAxisBands();
    g.ComputeAxisScales();
}

std::vector<MetafileRecord> PlotChartTest::DataRecords() const { return MetafileRecords(graph->m_hDataMeta); }

void PlotChartTest::ExpectDataLayerMatchesGolden(const std::string& name) const {
    CompareWithGolden(graph->m_hDataMeta, width_, height_, name);
}

}  // namespace vxtest
