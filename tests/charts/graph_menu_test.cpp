// The Graph's popup menu under its settings, compared with golden menu
// trees, and its commands as a host in a recording window sees them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "charts/graph/graph.h"
#include "charts/graph_menu_host.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

using vxtest::SetList;

class GraphMenuTest : public vxtest::GraphMenuHost<Graph, VXOT_GRAPH> {
protected:
    Graph& MakeGraph() { return MakeTyped(); }
};

// ---- The menu tree under its settings

using TreeCase = vxtest::MenuTreeCase<Graph>;

class GraphMenuTreeTest : public GraphMenuTest, public ::testing::WithParamInterface<TreeCase> {};

TEST_P(GraphMenuTreeTest, MatchesItsGoldenTree) { ExpectTreeAsGolden(GetParam(), "graph_menu"); }

// Every Graph item and submenu, with host items at all four locations.
void ShowEverything(Graph& g) {
    g.m_nMenuLegend = g.m_nMenuAxisStyle = g.m_nMenuWhatToTable = g.m_nMenuComparison = VXMV_SHOW;
    g.m_nMenuTableAnnotations = g.m_nMenuAnnotations = VXMV_SHOW;
    g.m_bAnnotationsInUse = TRUE;
    g.m_nZoomStyle = 1;
    g.m_nSubsets = 2;
    g.m_anComparisonSubsetCount[0] = 1;
    vxtest::AddHostItems(g);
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
         vxtest::AddHostItems(g);
     }},
};

INSTANTIATE_TEST_SUITE_P(Settings, GraphMenuTreeTest, ::testing::ValuesIn(kTreeCases), vxtest::CaseName());

}  // namespace

namespace {

// ---- Commands

using CommandCase = vxtest::MenuCommandCase<Graph>;

class GraphCommandTest : public GraphMenuTest, public ::testing::WithParamInterface<CommandCase> {
protected:
    Graph& CommandChart() {
        return HostedChart([](Graph& g) {
            g.m_nSubsets = 2;
            g.m_nMenuLegend = g.m_nMenuAxisStyle = VXMV_SHOW;
            if (GetParam().setUp) GetParam().setUp(g);
        });
    }
};

// With the host set in use (the default) each command changes the value in
// use and the host value, rebuilds, repaints through the host window and
// reports the menu setting.
TEST_P(GraphCommandTest, ChangesStoresRedrawsAndTells) {
    Graph& g = CommandChart();
    Choose(GetParam().id);
    ExpectAppliedAndTold(GetParam(), g);
}

const CommandCase kCommands[] = {
    {"Bar", 53011, nullptr,
     [](const Graph& g) { return g.m_anCurPlottingMethod[0] == 1 && g.m_anPlottingMethod[0] == 1; }},
    {"Ribbon", 53032, nullptr,
     [](const Graph& g) { return g.m_anCurPlottingMethod[0] == 22 && g.m_anPlottingMethod[0] == 22; }},
    {"ComparisonAsNormal", 53041, nullptr,
     [](const Graph& g) { return g.m_bCurComparisonAsNormal && g.m_bComparisonAsNormal; }},
    {"YGridLines", 53043, nullptr, [](const Graph& g) { return g.m_nCurGridLines == 1 && g.m_nGridLines == 1; }},
    {"GridInFront", 53046, nullptr, [](const Graph& g) { return g.m_bCurGridInFront && g.m_bGridInFront; }},
    {"GraphAndTable", 53049, nullptr,
     [](const Graph& g) { return g.m_nActiveGraphTableMode == 2 && g.m_nGraphTableMode == 2; }},
    {"AllSubsets", 53051, nullptr, [](const Graph& g) { return g.m_nCurTableSubsets == 1 && g.m_nTableSubsets == 1; }},
    {"MarkPoints", 53064, nullptr, [](const Graph& g) { return g.m_bMarkPoints && g.m_bMarkPointsOrig; }},
    {"VerticalLabels", 53067, nullptr,
     [](const Graph& g) { return g.m_nCurPointLabelOrientation == 1 && g.m_nPointLabelOrientation == 1; }},
    {"HideLegend", 53106, nullptr, [](const Graph& g) { return !g.m_bShowLegend; }},
    {"LegendLeftRestoresTheRowStyle", 53109, [](Graph& g) { g.m_nLegendStyle = 3; },
     [](const Graph& g) { return g.m_nLegendLocation == 2 && g.m_nLegendStyle == 1 && g.m_nSavedLegendStyle == 1; }},
    {"LegendInPlaceStillRedraws", 53107, nullptr,
     [](const Graph& g) { return g.m_nLegendLocation == 0 && g.m_bShowLegend; }},
    {"InsideAxis", 53111, nullptr, [](const Graph& g) { return g.m_nLegendStyle == 2; }},
    {"InsideAxisKeepsStyleFour", 53111, [](Graph& g) { g.m_nLegendStyle = 4; },
     [](const Graph& g) { return g.m_nLegendStyle == 4 && g.m_nLegendInsideStyle == 4; }},
    {"OutsideAxisSeparatesTheAxes", 53112, [](Graph& g) { SetList(g.m_aSubsetsPerAxis, {1, 1}); },
     [](const Graph& g) { return g.m_nLegendStyle == 3 && g.m_nMultiAxisStyle == 1; }},
    {"DottedGrid", 53116, nullptr, [](const Graph& g) { return g.m_nGridLineStyle == 2; }},
    {"AxesSeparated", 53125, nullptr, [](const Graph& g) { return g.m_nMultiAxisStyle == 1; }},
    {"ShowLegendToggles", 53128, [](Graph& g) { g.m_nMenuLegend = VXMV_HIDE; },
     [](const Graph& g) { return !g.m_bShowLegend; }},
    {"ExtendTicksOnEveryAxis", 53143, [](Graph& g) { g.m_abExtendYTicks[3] = TRUE; },
     [](const Graph& g) {
         return std::all_of(g.m_abExtendYTicks.begin(), g.m_abExtendYTicks.end(), [](BOOL b) { return b == TRUE; });
     }},
    {"CommonViewingStyle", 53000, nullptr,
     [](const Graph& g) { return g.m_nViewingStyle == 1 && g.m_nViewingStyleOrig == 1; }},
};

INSTANTIATE_TEST_SUITE_P(Table, GraphCommandTest, ::testing::ValuesIn(kCommands), vxtest::CaseName());

// A one-of-several choice of the value in use, or hiding a hidden legend,
// leaves the chart and the host alone.
TEST_F(GraphMenuTest, TheChoiceInUseDoesNothing) {
    Graph& g = MakeGraph();
    g.m_hWndHost = recorder;
    g.m_bShowLegend = FALSE;
    g.m_nMenuLegendItems = VXMV_SHOW;
    Rebuild(g);
    ExpectNothingDone(g, {53010u, 53042u, 53047u, 53050u, 53066u, 53106u, 53114u, 53124u});
}

// Without m_bNoCustomSet the first command starts the user set from the
// host's selections; the host's values stay as they were.
TEST_F(GraphMenuTest, TheFirstUserCommandStartsTheUserSet) {
    Graph& g = MakeGraph();
    ASSERT_NO_FATAL_FAILURE(ExpectTheFirstCommandStartsTheUserSet(g));
    EXPECT_EQ(g.m_aCustomPointSelection.GetSize(), 1);
    EXPECT_EQ(Codes().back(), UINT(VXWN_MENUSETTING));
    // Later commands keep the user's own selections.
    SetList(g.m_aCustomSubsetSelection, {1});
    Choose(53043);
    EXPECT_EQ(g.m_nCustomGridLines, 1);
    EXPECT_EQ(g.m_nGridLines, 0);
    EXPECT_EQ(g.m_aCustomSubsetSelection.GetSize(), 1);
}

struct UndoZoomCase {
    int zoomStyle;
    BOOL noCustomSet;
    bool pointWindowBack;
};

class GraphUndoZoomTest : public GraphMenuTest, public ::testing::WithParamInterface<UndoZoomCase> {};

// Undo Zoom brings the point window back for the zoom styles along X, and
// makes a user set only where the host lets the user keep one.
TEST_P(GraphUndoZoomTest, UnzoomsAndReportsTheZoomOut) {
    Graph& g = MakeGraph();
    g.m_hWndHost = recorder;
    g.m_nPoints = 40;
    g.m_nZoomStyle = GetParam().zoomStyle;
    g.m_bNoCustomSet = GetParam().noCustomSet;
    Rebuild(g);
    g.m_bZoomed = TRUE;
    g.m_nUndoFirstPoint = 5;
    g.m_nUndoPointsPerPage = g.m_nUndoCustomPointsPerPage = 7;
    ExpectUndoZoomReported(g);
    EXPECT_EQ(g.m_nPointsPerPage == 7, GetParam().pointWindowBack);
    EXPECT_EQ(g.m_nCustomPointsPerPage == 7, GetParam().pointWindowBack);
    EXPECT_EQ(bool(g.m_bHasCustomSet), !GetParam().noCustomSet);
    EXPECT_TRUE(g.m_bCustomized);
}

INSTANTIATE_TEST_SUITE_P(Styles, GraphUndoZoomTest,
                         ::testing::Values(UndoZoomCase{1, TRUE, true}, UndoZoomCase{3, FALSE, true},
                                           UndoZoomCase{2, TRUE, false}));

// Without a zoom style the Z key's command is stored and redrawn like any
// other, with no zoom-out report.
TEST_F(GraphMenuTest, UndoZoomWithoutAZoomStyleIsAPlainCommand) {
    Graph& g = MakeGraph();
    g.m_bZoomed = TRUE;
    Rebuild(g);
    Choose(VXMC_UNDOZOOM);
    EXPECT_TRUE(g.m_bZoomed);
    EXPECT_EQ(Codes().back(), UINT(VXWN_MENUSETTING));
}

// ---- Reinitialize

// A chart without a window has no menu; its Y data in use take subsets x
// points cells, each value at its index.
TEST_F(GraphMenuTest, AWindowlessChartSizesItsDataAndHasNoMenu) {
    for (const BOOL doubles : {FALSE, TRUE}) {
        const HWND handle = VXcreate(VXOT_GRAPH, 0, &kRect, HWND(), vx::testing::kChartId);
        ASSERT_NE(vx::FindChart(handle), nullptr);
        auto& g = static_cast<Graph&>(*vx::FindChart(handle));
        g.m_bYDouble = doubles;
        g.m_adYData.SetSize(4);
        g.m_adYData.SetAt(3, 9.0);
        g.m_afYData.SetAt(3, 9.0f);
        g.m_nSubsets = 3;
        g.m_nPoints = 2;
        EXPECT_TRUE(g.Reinitialize());
        const double kept = doubles ? g.m_adYData.GetAt(3) : g.m_afYData.GetAt(3);
        EXPECT_EQ(doubles ? g.m_adYData.GetSize() : g.m_afYData.GetSize(), 6) << doubles;
        EXPECT_EQ(kept, 9.0);
        EXPECT_EQ(g.m_hPopupMenu, HMENU());
        EXPECT_FALSE(g.ShowPopupMenu(0, 0));
        g.m_nPoints = 1;
        EXPECT_TRUE(g.Reinitialize());
        EXPECT_EQ(doubles ? g.m_adYData.GetSize() : g.m_afYData.GetSize(), 3);
        VXdestroy(handle);
    }
}

}  // namespace
