// The Graph's popup menu under its settings, compared with golden menu
// trees, and its commands as a host in a recording window sees them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "charts/graph/graph.h"
#include "frame/golden_text.h"
#include "frame/menu_dump.h"
#include "frame/window_host.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

using vx::testing::DumpMenu;
using vx::testing::DumpMenuTree;

void SetList(NCUIntArray& list, std::initializer_list<UINT> values) {
    list.RemoveAll();
    for (UINT value : values) list.Add(value);
}

class GraphMenuTest : public vx::testing::WindowHost {
protected:
    Graph& MakeGraph() { return static_cast<Graph&>(MakeChart(VXOT_GRAPH)); }

    // Reinitialized with the settings in place, and cleared of what that
    // told the host.
    void Rebuild(Graph& g) {
        ASSERT_TRUE(g.Reinitialize());
        received.clear();
    }

    // Shows the menu, chooses nothing, and dumps it as it was shown.
    static std::string Shown(Graph& g) {
        vxp::testing::AnswerNextPopupMenu(std::optional<UINT>());
        g.ShowPopupMenu(10, 10);
        return DumpMenuTree(g.m_hPopupMenu);
    }

    // The command as the chart window receives it from its menu.
    void Choose(UINT id) { SendMessage(chartHandle, WM_COMMAND, id, 0); }

    int Repaints() const {
        return int(std::count_if(received.begin(), received.end(),
                                 [](const vx::testing::HostMessage& m) { return m.message == VXWM_REPAINT; }));
    }
};

// ---- The menu tree under its settings

struct TreeCase {
    const char* name;
    std::function<void(Graph&)> setUp;
};

class GraphMenuTreeTest : public GraphMenuTest, public ::testing::WithParamInterface<TreeCase> {};

TEST_P(GraphMenuTreeTest, MatchesItsGoldenTree) {
    Graph& g = MakeGraph();
    GetParam().setUp(g);
    Rebuild(g);
    const std::string shown = Shown(g);
    vx::testing::ExpectMatchesGoldenText(shown, std::string("graph_menu/") + GetParam().name + ".txt");
    // Greyed items are greyed again at every opening.
    EXPECT_EQ(Shown(g), shown);
}

void AddHostItems(Graph& g) {
    for (int i = 0; i < 4; ++i) {
        g.m_aszUserMenuText.SetAtGrow(i, i == 2 ? "Tools|Zoom|Pan" : ("Host " + std::to_string(i)).c_str());
        g.m_anUserMenuLocation.SetAtGrow(i, UINT(i));
    }
}

// Every Graph item and submenu, with host items at all four locations.
void ShowEverything(Graph& g) {
    g.m_nMenuLegend = g.m_nMenuAxisStyle = g.m_nMenuWhatToTable = g.m_nMenuComparison = VXMV_SHOW;
    g.m_nMenuTableAnnotations = g.m_nMenuAnnotations = VXMV_SHOW;
    g.m_bAnnotationsInUse = TRUE;
    g.m_nZoomStyle = 1;
    g.m_nSubsets = 2;
    g.m_anComparisonSubsetCount[0] = 1;
    AddHostItems(g);
}

const TreeCase kTreeCases[] = {
    {"default", [](Graph&) {}},
    {"everything", ShowEverything},
    {"two_axes",
     [](Graph& g) {
         ShowEverything(g);
         SetList(g.m_aSubsetsPerAxis, {1, 1});
     }},
    {"no_percent_stacks",
     [](Graph& g) {
         g.m_bNoStacking = FALSE;
         g.m_afYData.SetAt(1, -50.0f);
     }},
    {"high_low_undefined_and_dates",
     [](Graph& g) {
         g.m_anHighLowStyle[0] = 6;
         g.m_nDateMode = 1;
     }},
    {"greyed",
     [](Graph& g) {
         ShowEverything(g);
         for (int Graph::*setting :
              {&Graph::m_nMenuViewingStyle, &Graph::m_nMenuLegend, &Graph::m_nMenuLegendItems,
               &Graph::m_nMenuPlotMethod, &Graph::m_nMenuGrid, &Graph::m_nMenuGridInFront,
               &Graph::m_nMenuExtendTicks1, &Graph::m_nMenuAxisStyle, &Graph::m_nMenuGraphTable,
               &Graph::m_nMenuWhatToTable, &Graph::m_nMenuLabelOrientation, &Graph::m_nMenuComparison,
               &Graph::m_nMenuMarkPoints, &Graph::m_nMenuUndoZoom, &Graph::m_nMenuHelp})
             g.*setting = VXMV_GRAY;
         g.m_anUserMenuState.SetAtGrow(30, 1);
         g.m_anUserMenuCheck.SetAtGrow(0, 1);
     }},
    {"hidden",
     [](Graph& g) {
         for (int Graph::*setting :
              {&Graph::m_nMenuViewingStyle, &Graph::m_nMenuBorder, &Graph::m_nMenuFontSize, &Graph::m_nMenuLegendItems,
               &Graph::m_nMenuPrecision, &Graph::m_nMenuPlotMethod, &Graph::m_nMenuDataShadows, &Graph::m_nMenuGrid,
               &Graph::m_nMenuGraphTable, &Graph::m_nMenuLabelOrientation, &Graph::m_nMenuMarkPoints,
               &Graph::m_nMenuMaximize, &Graph::m_nMenuCustomize, &Graph::m_nMenuExport, &Graph::m_nMenuHelp})
             g.*setting = VXMV_HIDE;
         g.m_bMenuSeparators = FALSE;
         AddHostItems(g);
     }},
};

INSTANTIATE_TEST_SUITE_P(Settings, GraphMenuTreeTest, ::testing::ValuesIn(kTreeCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
