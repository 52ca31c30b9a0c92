// The Scientific Graph's popup menu under its settings, compared with
// golden menu trees, and its commands as a host in a recording window sees
// them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "charts/graph_menu_host.h"
#include "charts/sgraph/sgraph.h"
#include "frame/menu_items.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

using vxtest::MethodIs;
using vxtest::SetList;

class SGraphMenuTest : public vxtest::GraphMenuHost<SGraph, VXOT_SGRAPH> {
protected:
    SGraph& MakeSGraph() { return MakeTyped(); }
};

// ---- The menu tree under its settings

using TreeCase = vxtest::MenuTreeCase<SGraph>;

class SGraphMenuTreeTest : public SGraphMenuTest, public ::testing::WithParamInterface<TreeCase> {};

TEST_P(SGraphMenuTreeTest, MatchesItsGoldenTree) { ExpectTreeAsGolden(GetParam(), "sgraph_menu"); }

// Every item and submenu with the check marks of settings away from their
// defaults, and host items at all four locations.
void ShowEverything(SGraph& g) {
    g.m_nMenuLegend = g.m_nMenuAxisStyle = g.m_nMenuComparison = VXMV_SHOW;
    g.m_nMenuTableAnnotations = g.m_nMenuAnnotations = g.m_nMenuExtendTicks2 = VXMV_SHOW;
    g.m_bAnnotationsInUse = TRUE;
    g.m_nZoomStyle = 1;
    g.m_nSubsets = 2;
    g.m_anComparisonSubsetCount[0] = 1;
    g.m_bAllowStep = g.m_bAllowBubble = g.m_bAllowRibbon = TRUE;
    g.m_anHighLowStyle[0] = 3;
    g.m_anPlottingMethod[0] = 4;  // Stick
    g.m_bShowDataLabels = g.m_bExtendXTicks = TRUE;
    vxtest::AddHostItems(g);
}

const TreeCase kTreeCases[] = {
    {"default", [](SGraph&) {}},
    {"everything", ShowEverything},
    {"two_axes",
     [](SGraph& g) {
         ShowEverything(g);
         SetList(g.m_aSubsetsPerAxis, {1, 1});
     }},
    {"contours",
     [](SGraph& g) {
         g.m_nMenuLegend = VXMV_SHOW;
         g.m_bAllowContourLines = g.m_bAllowContourColors = TRUE;
         g.m_anPlottingMethod[0] = 24;
     }},
    {"high_low_undefined", [](SGraph& g) { g.m_anHighLowStyle[0] = 6; }},
    {"greyed",
     [](SGraph& g) {
         ShowEverything(g);
         for (int SGraph::*setting :
              {&SGraph::m_nMenuViewingStyle, &SGraph::m_nMenuLegend, &SGraph::m_nMenuLegendItems,
               &SGraph::m_nMenuPlotMethod, &SGraph::m_nMenuGrid, &SGraph::m_nMenuGridInFront,
               &SGraph::m_nMenuExtendTicks1, &SGraph::m_nMenuExtendTicks2, &SGraph::m_nMenuAxisStyle,
               &SGraph::m_nMenuDataLabels, &SGraph::m_nMenuComparison, &SGraph::m_nMenuMarkPoints,
               &SGraph::m_nMenuUndoZoom, &SGraph::m_nMenuHelp})
             g.*setting = VXMV_GRAY;
     }},
    {"hidden",
     [](SGraph& g) {
         for (int SGraph::*setting :
              {&SGraph::m_nMenuViewingStyle, &SGraph::m_nMenuBorder, &SGraph::m_nMenuFontSize,
               &SGraph::m_nMenuLegendItems, &SGraph::m_nMenuPrecision, &SGraph::m_nMenuPlotMethod,
               &SGraph::m_nMenuDataShadows, &SGraph::m_nMenuGrid, &SGraph::m_nMenuMarkPoints,
               &SGraph::m_nMenuMaximize, &SGraph::m_nMenuCustomize, &SGraph::m_nMenuExport, &SGraph::m_nMenuHelp})
             g.*setting = VXMV_HIDE;
         g.m_nDataLabelSource = 0;
         g.m_bMenuSeparators = FALSE;
         vxtest::AddHostItems(g);
     }},
};

INSTANTIATE_TEST_SUITE_P(Settings, SGraphMenuTreeTest, ::testing::ValuesIn(kTreeCases), vxtest::CaseName());

// A contour method offered or chosen by the host leaves the legend submenu
// without Inside and Outside Axis, even with several axis areas.
TEST_F(SGraphMenuTest, ContoursLeaveNoLegendPlaces) {
    const std::function<void(SGraph&)> contours[] = {
        [](SGraph& g) { g.m_bAllowContourLines = TRUE; },
        [](SGraph& g) { g.m_bAllowContourColors = TRUE; },
        [](SGraph& g) { g.m_anPlottingMethod[0] = 23; },
        [](SGraph& g) { g.m_anPlottingMethod[0] = 24; },
    };
    for (const auto& setUp : contours) {
        SGraph& g = MakeSGraph();
        g.m_nMenuLegend = VXMV_SHOW;
        g.m_nSubsets = 2;
        SetList(g.m_aSubsetsPerAxis, {1, 1});
        setUp(g);
        Rebuild(g);
        EXPECT_TRUE(vx::MenuHasCommand(g.m_hPopupMenu, VXMC_LEGENDTOP));
        EXPECT_FALSE(vx::MenuHasCommand(g.m_hPopupMenu, VXMC_LEGENDINSIDE));
        EXPECT_FALSE(vx::MenuHasCommand(g.m_hPopupMenu, VXMC_LEGENDOUTSIDE));
        VXdestroy(chartHandle);
    }
}

// ---- Commands

using CommandCase = vxtest::MenuCommandCase<SGraph>;

class SGraphCommandTest : public SGraphMenuTest, public ::testing::WithParamInterface<CommandCase> {};

// With the host set in use (the default) each command changes the host
// value, rebuilds, which puts it in use, repaints through the host window
// and reports the menu setting.
TEST_P(SGraphCommandTest, ChangesStoresRedrawsAndTells) {
    SGraph& g = HostedChart(GetParam().setUp);
    Choose(GetParam().id);
    ExpectAppliedAndTold(GetParam(), g);
    EXPECT_FALSE(g.m_bHasCustomSet);
}

const CommandCase kCommands[] = {
    {"Bar", 53011, nullptr, [](const SGraph& g) { return MethodIs(g, 1); }},
    {"Stick", 53014, nullptr, [](const SGraph& g) { return MethodIs(g, 4); }},
    {"HighLow", 53021, nullptr, [](const SGraph& g) { return MethodIs(g, 11); }},
    {"Bubble", 53022, nullptr, [](const SGraph& g) { return MethodIs(g, 12); }},
    {"ContourColors", 53034, nullptr, [](const SGraph& g) { return MethodIs(g, 24); }},
    {"NoMethodOfThisChartOnlyRedraws", 53015, nullptr, [](const SGraph& g) { return MethodIs(g, 0); }},
    {"ComparisonAsNormal", 53041, nullptr,
     [](const SGraph& g) {
         return g.m_bCurComparisonAsNormal && g.m_bComparisonAsNormal && !g.m_bCustomComparisonAsNormal;
     }},
    {"DataLabelsOn", 53063, nullptr,
     [](const SGraph& g) { return g.m_bCurShowDataLabels && g.m_bShowDataLabels && !g.m_bCustomShowDataLabels; }},
    {"DataLabelsOff", 53063, [](SGraph& g) { g.m_bShowDataLabels = TRUE; },
     [](const SGraph& g) { return !g.m_bCurShowDataLabels && !g.m_bShowDataLabels; }},
    {"MarkPoints", 53064, nullptr,
     [](const SGraph& g) { return g.m_bMarkPoints && g.m_bMarkPointsOrig && !g.m_bMarkPointsCustom; }},
    {"YGridLines", 53043, nullptr, [](const SGraph& g) { return g.m_nCurGridLines == 1 && g.m_nGridLines == 1; }},
    {"GridInFront", 53046, nullptr, [](const SGraph& g) { return g.m_bCurGridInFront && g.m_bGridInFront; }},
    {"OutsideAxisSeparatesTheAxes", 53112,
     [](SGraph& g) {
         g.m_nSubsets = 2;
         SetList(g.m_aSubsetsPerAxis, {1, 1});
     },
     [](const SGraph& g) { return g.m_nLegendStyle == 3 && g.m_nMultiAxisStyle == 1; }},
    {"ExtendYTicks", 53143, nullptr, [](const SGraph& g) { return g.m_abExtendYTicks[5] == TRUE; }},
    {"ExtendXTicks", 54145, nullptr, [](const SGraph& g) { return g.m_bExtendXTicks == TRUE; }},
    {"CommonViewingStyle", 53000, nullptr,
     [](const SGraph& g) { return g.m_nViewingStyle == 1 && g.m_nViewingStyleOrig == 1; }},
    {"UndoZoomWithoutAZoomStyleIsAPlainCommand", VXMC_UNDOZOOM, [](SGraph& g) { g.m_bZoomed = TRUE; },
     [](const SGraph& g) { return g.m_bZoomed == TRUE; }},
};

INSTANTIATE_TEST_SUITE_P(Table, SGraphCommandTest, ::testing::ValuesIn(kCommands), vxtest::CaseName());

// The method in use, or another one-of-several choice of the value in
// use, leaves the chart and the host alone.
TEST_F(SGraphMenuTest, TheChoiceInUseDoesNothing) {
    SGraph& g = MakeSGraph();
    g.m_hWndHost = recorder;
    g.m_anPlottingMethod[0] = 12;
    Rebuild(g);
    ExpectNothingDone(g, {53022u, 53042u, 53114u, 53124u});
}

// Without m_bNoCustomSet the commands go to the user set, which the first
// one starts from the host's subset selection alone; the host's values stay.
TEST_F(SGraphMenuTest, UserCommandsGoToTheUserSet) {
    SGraph& g = MakeSGraph();
    ASSERT_NO_FATAL_FAILURE(ExpectTheFirstCommandStartsTheUserSet(g));
    EXPECT_EQ(g.m_aCustomPointSelection.GetSize(), 0);
    for (const UINT id : {53063u, 53041u, 53064u, 53067u}) Choose(id);
    EXPECT_TRUE(g.m_bCustomShowDataLabels && g.m_bCurShowDataLabels);
    EXPECT_TRUE(g.m_bCustomComparisonAsNormal);
    EXPECT_TRUE(g.m_bMarkPointsCustom);
    EXPECT_FALSE(g.m_bShowDataLabels || g.m_bComparisonAsNormal || g.m_bMarkPointsOrig);
    EXPECT_EQ(Codes().back(), UINT(VXWN_MENUSETTING));
}

class SGraphUndoZoomTest : public SGraphMenuTest, public ::testing::WithParamInterface<BOOL> {};

// Undo Zoom unzooms and makes a user set only where the host lets the user
// keep one.
TEST_P(SGraphUndoZoomTest, UnzoomsAndReportsTheZoomOut) {
    SGraph& g = MakeSGraph();
    g.m_hWndHost = recorder;
    g.m_nZoomStyle = 3;
    g.m_bNoCustomSet = GetParam();
    Rebuild(g);
    g.m_bZoomed = TRUE;
    ExpectUndoZoomReported(g);
    EXPECT_EQ(bool(g.m_bHasCustomSet), !GetParam());
    EXPECT_TRUE(g.m_bCustomized);
}

INSTANTIATE_TEST_SUITE_P(Sets, SGraphUndoZoomTest, ::testing::Values(TRUE, FALSE));

// ---- Reinitialize

// A chart without a window has no menu; its X and Y data in use take
// subsets x points cells, each value at its index.
TEST_F(SGraphMenuTest, AWindowlessChartSizesItsDataAndHasNoMenu) {
    for (const BOOL doubles : {FALSE, TRUE}) {
        const HWND handle = VXcreate(VXOT_SGRAPH, 0, &kRect, HWND(), vx::testing::kChartId);
        ASSERT_NE(vx::FindChart(handle), nullptr);
        auto& g = static_cast<SGraph&>(*vx::FindChart(handle));
        g.m_bXDouble = g.m_bYDouble = doubles;
        for (NCDoubleArray* values : {&g.m_adXData, &g.m_adYData}) values->SetSize(4), values->SetAt(3, 9.0);
        for (NCFloatArray* values : {&g.m_afXData, &g.m_afYData}) values->SetSize(4), values->SetAt(3, 9.0f);
        g.m_nSubsets = 3;
        g.m_nPoints = 2;
        EXPECT_TRUE(g.Reinitialize());
        for (const bool x : {true, false}) {
            const auto size = doubles ? (x ? g.m_adXData : g.m_adYData).GetSize()
                                      : (x ? g.m_afXData : g.m_afYData).GetSize();
            const double kept = doubles ? (x ? g.m_adXData : g.m_adYData).GetAt(3)
                                        : (x ? g.m_afXData : g.m_afYData).GetAt(3);
            EXPECT_EQ(size, 6) << doubles << x;
            EXPECT_EQ(kept, 9.0) << doubles << x;
        }
        EXPECT_EQ(g.m_hPopupMenu, HMENU());
        EXPECT_FALSE(g.ShowPopupMenu(0, 0));
        VXdestroy(handle);
    }
}

}  // namespace
