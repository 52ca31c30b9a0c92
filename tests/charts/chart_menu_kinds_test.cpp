// What the Graph's and the Scientific Graph's popup menus do alike: a
// choice in the shown menu runs, a host may destroy the chart on the
// report, and no menu exists while the host does not allow one.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "charts/chart_menu_host.h"
#include "frame/chart_registry.h"
#include "graph2d/model/base_grph.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

class ChartMenuKindTest : public vxtest::ChartMenuHost, public ::testing::WithParamInterface<int> {
protected:
    BaseGrph& MakeGraph() { return static_cast<BaseGrph&>(MakeChart(GetParam())); }
};

constexpr UINT kBar = 53011;

TEST_P(ChartMenuKindTest, AnItemChosenInTheMenuRunsItsCommand) {
    BaseGrph& g = MakeGraph();
    vxp::testing::AnswerNextPopupMenu(std::optional<UINT>(kBar));
    g.ShowPopupMenu(10, 10);
    vxp::testing::RunUntilIdle();  // the choice comes as a posted command
    EXPECT_EQ(g.m_anPlottingMethod[0], 1);
    EXPECT_EQ(Codes().back(), UINT(VXWN_MENUSETTING));
}

// Nothing of the chart is used after the report that destroyed it.
TEST_P(ChartMenuKindTest, AHostMayDestroyTheChartOnTheReport) {
    for (const UINT id : {kBar, UINT(VXMC_UNDOZOOM)}) {
        BaseGrph& g = MakeGraph();
        g.m_nZoomStyle = 1;
        Rebuild(g);
        onMessage = [&](const vx::testing::HostMessage& m) {
            if (m.code == VXWN_MENUSETTING || m.code == VXWN_ZOOMOUT) VXdestroy(chartHandle);
        };
        Choose(id);
        EXPECT_EQ(vx::FindChart(chartHandle), nullptr) << id;
        onMessage = nullptr;
    }
}

TEST_P(ChartMenuKindTest, NoMenuWhileThePopupMenuIsNotAllowed) {
    BaseGrph& g = MakeGraph();
    g.m_bAllowPopupMenu = FALSE;
    Rebuild(g);
    EXPECT_EQ(g.m_hPopupMenu, HMENU());
    EXPECT_FALSE(g.ShowPopupMenu(10, 10));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ChartMenuKindTest, ::testing::Values(VXOT_GRAPH, VXOT_SGRAPH),
                         [](const auto& info) { return std::string(info.param == VXOT_GRAPH ? "Graph" : "SGraph"); });

}  // namespace
