// Panning a zoomed 2D graph: the steps a window's visible and hidden parts
// give, the windows for a bar position and at the ends, and the scroll bar
// of a zoomed Scientific Graph moving its X window.
#include <gtest/gtest.h>

#include <vector>

#include "frame/chart_registry.h"
#include "frame/window_host.h"
#include "graph2d/interact/zoom_panning.h"
#include "graph2d/model/base_grph.h"
#include "vxgraphs.h"

namespace {

using vx::ShownPos;

// Builds its own windowless Graph for the Y cases, where zoom fields are set by hand; the bar case
// uses a real chart window from WindowHost.
class ZoomPanningTest : public vx::testing::WindowHost {
protected:
    void TearDown() override {
        // The registry is asked first because a test may have destroyed the chart already, which
        // leaves the old handle in windowless.
        if (windowless && vx::FindChart(windowless)) VXdestroy(windowless);
        WindowHost::TearDown();
    }
    // A windowless Graph whose axis a shows [lo, hi] of the data range 0..100.
    BaseGrph& Zoomed(std::vector<std::pair<double, double>> windows) {
        windowless = VXcreate(VXOT_GRAPH, 0, &vx::testing::kChartRect, HWND(), vx::testing::kChartId);
        auto& g = dynamic_cast<BaseGrph&>(*vx::FindChart(windowless));
        for (size_t a = 0; a < windows.size(); ++a) {
            // The left-axis flag is found through ShownPos, while the data and zoom ranges are
            // indexed by the axis number itself.
            g.m_abHasLeftY[ShownPos(int(a))] = TRUE;
            g.m_adYDataMin[a] = 0.0, g.m_adYDataMax[a] = 100.0;
            g.m_adYZoomMin[a] = windows[a].first, g.m_adYZoomMax[a] = windows[a].second;
        }
        return g;
    }
    HWND windowless{};
};

TEST_F(ZoomPanningTest, StepsFollowTheVisiblePartOfTheFirstAxisThatHides) {
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> windows;
        int line, page;
    };
    // The figures fit a bar of 30000: page = visible / hidden * 30000 and line = page / 20, both
    // cut to whole numbers. 10 of 100 visible gives 10 / 90 * 30000 = 3333 and 166; 20 visible
    // gives 20 / 80 * 30000 = 7500 and 375.
    const std::vector<Case> cases = {
        {"10 % visible", {{0.0, 10.0}}, 166, 3333},
        {"the first axis hides nothing: the next one's", {{0.0, 100.0}, {40.0, 60.0}}, 375, 7500},
        {"nothing hidden anywhere", {{0.0, 100.0}}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const vx::PanSteps steps = vx::YPanning(Zoomed(c.windows)).Steps();
        EXPECT_EQ(steps.line, c.line);
        EXPECT_EQ(steps.page, c.page);
        // Zoomed overwrites windowless in the next round, so the handle has to be used up here.
        VXdestroy(windowless);
    }
}

TEST_F(ZoomPanningTest, APositionPlacesEveryWindowInItsHiddenPart) {
    BaseGrph& g = Zoomed({{0.0, 10.0}, {0.0, 100.0}});
    vx::YPanning pan(g);
    // The Y position counts down from the top: 15000 of 30000 is half of the hidden 90, so the
    // window's upper edge lands at 100 - 45 = 55 and its lower edge at 45.
    pan.MoveTo(15000, true);
    EXPECT_DOUBLE_EQ(g.m_adYZoomMax[0], 100.0 - 0.5 * 90.0);
    EXPECT_DOUBLE_EQ(g.m_adYZoomMin[0], 100.0 - 0.5 * 90.0 - 10.0);
    EXPECT_DOUBLE_EQ(g.m_adYZoomMin[1], 0.0) << "a window showing all stays";
    pan.ToBottom();
    EXPECT_DOUBLE_EQ(g.m_adYZoomMin[0], 0.0);
    EXPECT_DOUBLE_EQ(g.m_adYZoomMax[0], 10.0);
    pan.ToTop();
    EXPECT_DOUBLE_EQ(g.m_adYZoomMin[0], 90.0);
    EXPECT_DOUBLE_EQ(g.m_adYZoomMax[0], 100.0);
}

// Percent stacks pan through 0..102 whatever the data of the axis.
TEST_F(ZoomPanningTest, PercentStacksPanWithin0To102) {
    BaseGrph& g = Zoomed({{0.0, 51.0}});
    g.m_nStackedPercent = 1;
    // A data maximum far from 102 shows that it is ignored: 51 of 102 visible hides 51, and 51 /
    // 51 * 30000 gives the page of 30000.
    g.m_adYDataMax[0] = 7000.0;
    vx::YPanning pan(g);
    EXPECT_EQ(pan.Steps().page, 30000);
    pan.MoveTo(30000, true);
    EXPECT_DOUBLE_EQ(g.m_adYZoomMin[0], 0.0);
    EXPECT_DOUBLE_EQ(g.m_adYZoomMax[0], 51.0);
    pan.ToTop();
    EXPECT_DOUBLE_EQ(g.m_adYZoomMax[0], 102.0);
}

// The point bar of a zoomed Scientific Graph pans its X window, a line
// step at a time and to either end.
TEST_F(ZoomPanningTest, TheBarPansAZoomedScientificGraphsX) {
    auto& g = dynamic_cast<BaseGrph&>(MakeChart(VXOT_SGRAPH));
    VXnset(chartHandle, VXP_nSUBSETS, 1);
    VXnset(chartHandle, VXP_nPOINTS, 101);
    std::vector<float> x, y;
    for (int i = 0; i <= 100; ++i) x.push_back(float(i)), y.push_back(float(1 + i % 7));
    VXvset(chartHandle, VXP_afXDATA, x.data(), 101);
    VXvset(chartHandle, VXP_afYDATA, y.data(), 101);
    VXnset(chartHandle, VXP_bZOOMSCROLLX, 1);
    const double lo = 0.0, hi = 10.0;
    VXvset(chartHandle, VXP_dXZOOMMIN, &lo, 1);
    VXvset(chartHandle, VXP_dXZOOMMAX, &hi, 1);
    VXnset(chartHandle, VXP_bZOOMED, 1);
    ASSERT_TRUE(VXreinitialize(chartHandle));
    ASSERT_TRUE(VXresetimage(chartHandle, 0, 0));
    vxp::testing::RunUntilIdle();
    ASSERT_TRUE(g.m_bScrollPoints);
    // Both widths are read back from the chart, so the expectations below hold for whatever data
    // range it settled on.
    const double width = g.m_dXZoomMax - g.m_dXZoomMin, hidden = g.m_dXDataMax - g.m_dXDataMin - width;
    const int from = GetScrollPos(chartHandle, SB_HORZ);
    const int line = vx::XPanning(g).Steps().line;
    SendMessage(chartHandle, WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0), 0);
    vxp::testing::RunUntilIdle();
    EXPECT_EQ(GetScrollPos(chartHandle, SB_HORZ), from + line);
    // X runs the other way from Y: the window's lower edge grows with the bar position, from the
    // data minimum at 0 to the far end at 30000.
    EXPECT_NEAR(g.m_dXZoomMin, g.m_dXDataMin + double(from + line) / 30000.0 * hidden, 1e-9);
    EXPECT_NEAR(g.m_dXZoomMax - g.m_dXZoomMin, width, 1e-9);
    SendMessage(chartHandle, WM_HSCROLL, MAKEWPARAM(SB_RIGHT, 0), 0);
    vxp::testing::RunUntilIdle();
    EXPECT_EQ(GetScrollPos(chartHandle, SB_HORZ), 30000);
    EXPECT_DOUBLE_EQ(g.m_dXZoomMax, g.m_dXDataMax);
}

}  // namespace
