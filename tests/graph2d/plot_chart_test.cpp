// The shared plotting chart: built at its fixed size with a plot inside the
// image, its data layer read back in order and as a picture.
#include "graph2d/plot_chart.h"

#include <gtest/gtest.h>

#include "platform/afx/gdi/cdc.h"
#include "render/image_frame.h"

namespace {

// Stands for the plotting: the axis area of each shown axis as a rectangle.
class PlotChartSelfTest : public vxtest::PlotChartTest {
protected:
    void Plot() override {
        CDC* dc = vx::LayerDrawingDC(*graph, graph->m_pDataDC);
        ASSERT_NE(dc, nullptr);
        for (int k = 0; k < graph->ShownAxisCount(); ++k) {
            const CRect& area = graph->m_arcAxisArea[vx::ShownPos(k)];
            dc->Rectangle(area.left, area.top, area.right, area.bottom);
        }
    }
};

TEST_F(PlotChartSelfTest, DataLayerHoldsWhatThePlotStepDrewInOrder) {
    MakeChart({.subsets = 2, .y = {1, 4, 2, 8, 3, 5, 7, 6}});
    Build();
    EXPECT_EQ(graph->m_nImageWidth, kWidth);
    EXPECT_EQ(graph->m_nLogicalHeight, kHeight);
    EXPECT_EQ(graph->m_nPoints, 4);
    EXPECT_GT(graph->m_dXUnitsToLogical, 0.0);
    EXPECT_GT(graph->m_adYScale[vx::ShownPos(0)], 0.0);
    std::vector<vxtest::MetafileRecord> rectangles;
    for (const vxtest::MetafileRecord& r : DataRecords())
        if (r.function == META_RECTANGLE) rectangles.push_back(r);
    ASSERT_EQ(rectangles.size(), 1u);
    // Rectangle records hold bottom, right, top, left.
    EXPECT_EQ(rectangles[0].At(3), 64);
    EXPECT_EQ(rectangles[0].At(2), 48);
    EXPECT_EQ(rectangles[0].At(1), 576);
    EXPECT_EQ(rectangles[0].At(0), 432);
    ExpectDataLayerMatchesGolden("plot_chart_axis_area");
}

}  // namespace
