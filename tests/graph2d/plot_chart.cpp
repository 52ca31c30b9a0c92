/*
 * Makes a chart through its property calls, builds one image of it in a fixed plot rectangle, and
 * hands back what the data layer recorded. MakeChart comes first, since it sets the handle and
 * pointer the rest use. Build then runs the image steps in order and reaches Plot through
 * PlotInView; BuildPartial wraps Build and passes its point lists in partial_. The readers look at
 * what the last Build left in the chart.
 */
#include "graph2d/plot_chart.h"

#include <gtest/gtest.h>

#include "charts/graph/graph.h"
#include "charts/graph/graph_image_state.h"
#include "graph2d/layout/image_state.h"
#include "render/golden_picture.h"
#include "render/text_sizes.h"
#include "vxgraphs_props.h"

namespace vxtest {

BaseGrph& PlotChartTest::MakeChart(const PlotData& data) {
    hChart = AddChart(data.type);
    graph = &static_cast<BaseGrph&>(Chart(hChart));
    // Points per subset: 8 values in 2 subsets make 4. Zero subsets give 0 points instead of a
    // division by zero.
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
    // The Graph's own steps before its layout.
    vx::SetPixelClamps(g);
    vx::SetAxisSides(g, vx::AxisUse::kGraph);
    g.m_fPointMargin = vx::graph::XMarginInUse(g);
    vx::ComputeTextHeights(g, width, height);
    vx::graph::SetStackingFlags(g);
    // FAIL returns from Build, so the image begun above is discarded here because EndImage is not
    // reached.
    if (!g.ComputeDrawRanges()) {
        g.DiscardImage();
        FAIL() << "the data span nothing";
    }
    LayOutFixedPlot();
    g.AllocGdiCaches();
    PlotInView();
    g.FreeGdiCaches();
    g.EndImage(action);
}

void PlotChartTest::BuildPartial(const std::vector<UINT>& shown, const std::vector<UINT>& redrawn) {
    // PlotInView reads the lists during Build. A fatal assertion there returns only from Build, so
    // the reset still runs and the next plain Build plots in full.
    partial_.emplace(shown, redrawn);
    Build();
    partial_.reset();
}

// A partial redraw plots the redrawn points, placed by the points shown.
void PlotChartTest::PlotInView() {
    if (!partial_) return Plot();
    BaseGrph& g = *graph;
    NCUIntArray shown, redrawn;
    for (UINT p : partial_->first) shown.Add(p);
    for (UINT p : partial_->second) redrawn.Add(p);
    NCUIntArray* inView = g.m_pActivePoints;
    // The chart borrows these two local arrays, so its pointers must be put back before the arrays
    // go out of scope.
    g.m_pSavedActivePoints = &shown;
    g.m_pActivePoints = &redrawn;
    g.m_bPartialImage = TRUE;
    Plot();
    g.m_pActivePoints = inView;
    g.m_pSavedActivePoints = nullptr;
    g.m_bPartialImage = FALSE;
}

std::pair<int, int> PlotChartTest::PlottedAt(double x, double y) const {
    const vx::ShownPos first{0};
    const BaseGrph& g = *graph;
    // X runs right from the plot's left edge and Y runs up from the axis area's bottom, where the
    // axis minimum lands.
    const double px = double(g.m_rcPlot.left) + (x - g.m_dXDrawnMin) * g.m_dXUnitsToLogical;
    const double py = double(g.m_arcAxisArea[first].bottom) - (y - g.m_adYMin[first]) * g.m_adYScale[first];
    return {int(px), int(py)};
}

void PlotChartTest::Plot() {
    if (auto* chart = dynamic_cast<Graph*>(graph)) chart->PlotData();
}

void PlotChartTest::LayOutFixedPlot() {
    BaseGrph& g = *graph;
    // A logical size of 640 x 480 gives the rectangle 64, 48, 576, 432.
    const int insetX = g.m_nLogicalWidth / 10, insetY = g.m_nLogicalHeight / 10;
    g.m_rcPlot = CRect(insetX, insetY, g.m_nLogicalWidth - insetX, g.m_nLogicalHeight - insetY);
    g.LayoutAxisBands();
    g.ComputeAxisScales();
}

std::vector<MetafileRecord> PlotChartTest::DataRecords() const { return MetafileRecords(graph->m_hDataMeta); }

std::vector<VXHOTSPOT> PlotChartTest::HotSpots() const {
    std::vector<VXHOTSPOT> spots(size_t(graph->m_aHotSpots.GetSize()));
    for (int i = 0; i < graph->m_aHotSpots.GetSize(); ++i) graph->m_aHotSpots.GetAt(i, &spots[size_t(i)]);
    return spots;
}

void PlotChartTest::ExpectDataLayerMatchesGolden(const std::string& name) const {
    CompareWithGolden(graph->m_hDataMeta, width_, height_, name);
}

}  // namespace vxtest
