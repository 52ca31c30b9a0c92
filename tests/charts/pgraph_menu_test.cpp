// The Polar Graph's popup menu in its modes and under its settings,
// compared with golden menu trees, and its commands as a host in a
// recording window sees them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "charts/graph_menu_host.h"
#include "charts/pgraph/pgraph.h"
#include "frame/menu_items.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

using vxtest::MethodIs;

constexpr int kSmith = 1, kStacked = 2, kAdmittance = 3;

class PGraphMenuTest : public vxtest::GraphMenuHost<PGraph, VXOT_PGRAPH> {
protected:
    PGraph& MakePGraph() { return MakeTyped(); }
};

// ---- The menu tree in each mode and under its settings

using TreeCase = vxtest::MenuTreeCase<PGraph>;

class PGraphMenuTreeTest : public PGraphMenuTest, public ::testing::WithParamInterface<TreeCase> {};

TEST_P(PGraphMenuTreeTest, MatchesItsGoldenTree) { ExpectTreeAsGolden(GetParam(), "pgraph_menu"); }

// Every item and submenu with the check marks of settings away from their
// defaults, and host items at all four locations.
void ShowEverything(PGraph& g) {
    g.m_nMenuComparison = g.m_nMenuTableAnnotations = g.m_nMenuAnnotations = VXMV_SHOW;
    g.m_nMenuExtendTicks1 = g.m_nMenuExtendTicks2 = VXMV_SHOW;
    g.m_bAnnotationsInUse = TRUE;
    g.m_nZoomStyle = 1;
    g.m_nSubsets = 2;
    g.m_anComparisonSubsetCount[0] = 1;
    g.m_bAllowStick = TRUE;
    g.m_anPlottingMethod[0] = 1;  // Stick
    g.m_nGridLines = 2;
    g.m_nGridLineStyle = 3;
    g.m_bShowDataLabels = g.m_bExtendXTicks = g.m_bMarkPointsOrig = TRUE;
    g.m_abExtendYTicks[0] = TRUE;
    vxtest::AddHostItems(g);
}

void Greyed(PGraph& g) {
    ShowEverything(g);
    for (int PGraph::*setting :
         {&PGraph::m_nMenuViewingStyle, &PGraph::m_nMenuPlotMethod, &PGraph::m_nMenuGrid, &PGraph::m_nMenuGridInFront,
          &PGraph::m_nMenuExtendTicks1, &PGraph::m_nMenuExtendTicks2, &PGraph::m_nMenuDataLabels,
          &PGraph::m_nMenuComparison, &PGraph::m_nMenuMarkPoints, &PGraph::m_nMenuUndoZoom})
        g.*setting = VXMV_GRAY;
}

const TreeCase kTreeCases[] = {
    {"polar", [](PGraph&) {}},
    {"polar_everything", ShowEverything},
    {"polar_greyed", Greyed},
    {"stacked",
     [](PGraph& g) {
         ShowEverything(g);
         g.m_nPolarMode = kStacked;
     }},
    {"smith",
     [](PGraph& g) {
         ShowEverything(g);
         g.m_nPolarMode = kSmith;
     }},
    {"admittance_default", [](PGraph& g) { g.m_nPolarMode = kAdmittance; }},
    {"no_method_menu",
     [](PGraph& g) {
         g.m_bAllowMethodMenu = FALSE;
         g.m_nMenuLegend = VXMV_SHOW;
     }},
};

INSTANTIATE_TEST_SUITE_P(Modes, PGraphMenuTreeTest, ::testing::ValuesIn(kTreeCases), vxtest::CaseName());

// The grid texts follow the mode at the next Reinitialize; Undo Zoom is
// greyed until the chart is zoomed.
TEST_F(PGraphMenuTest, GridTextsFollowTheModeAndUndoZoomTheZoom) {
    PGraph& g = MakePGraph();
    g.m_nZoomStyle = 1;
    Rebuild(g);
    const auto text = [&](UINT id) {
        char buffer[80] = {};
        GetMenuString(g.m_hPopupMenu, id, buffer, sizeof buffer, MF_BYCOMMAND);
        return std::string(buffer);
    };
    EXPECT_EQ(text(VXMC_GRIDBOTH), "Both Degrees and Radius");
    g.m_nPolarMode = kSmith;
    EXPECT_EQ(text(VXMC_GRIDBOTH), "Both Degrees and Radius") << "until the chart is reinitialized";
    Rebuild(g);
    EXPECT_EQ(text(VXMC_GRIDBOTH), "Both R and X Rings");
    EXPECT_EQ(text(VXMC_GRIDINFRONT), "R Ring Labels");
    for (const BOOL zoomed : {FALSE, TRUE}) {
        g.m_bZoomed = zoomed;
        Shown(g);
        EXPECT_EQ((GetMenuState(g.m_hPopupMenu, VXMC_UNDOZOOM, MF_BYCOMMAND) & MF_GRAYED) != 0, !zoomed);
    }
}

// ---- Commands

using CommandCase = vxtest::MenuCommandCase<PGraph>;

class PGraphCommandTest : public PGraphMenuTest, public ::testing::WithParamInterface<CommandCase> {};

// With the host set in use (the default) each command changes the host
// value, rebuilds, which puts it in use, repaints through the host window
// and reports the menu setting.
TEST_P(PGraphCommandTest, ChangesStoresRedrawsAndTells) {
    PGraph& g = HostedChart(GetParam().setUp);
    Choose(GetParam().id);
    ExpectAppliedAndTold(GetParam(), g);
}

const CommandCase kCommands[] = {
    {"Stick", 53011, nullptr, [](const PGraph& g) { return MethodIs(g, VXPM_POLARSTICK); }},
    {"Point", 53012, nullptr, [](const PGraph& g) { return MethodIs(g, 2); }},
    {"PointsLine", 53027, nullptr, [](const PGraph& g) { return MethodIs(g, 17); }},
    {"ComparisonAsNormal", 53041, nullptr,
     [](const PGraph& g) { return g.m_bCurComparisonAsNormal && g.m_bComparisonAsNormal; }},
    {"RadiusGrid", 53044, nullptr, [](const PGraph& g) { return g.m_nCurGridLines == 2 && g.m_nGridLines == 2; }},
    {"RadiusLineLabelsOff", 53046, nullptr,
     [](const PGraph& g) { return !g.m_bCurGridInFront && !g.m_bGridInFront; }},
    {"DataLabels", 53063, nullptr, [](const PGraph& g) { return g.m_bCurShowDataLabels && g.m_bShowDataLabels; }},
    {"MarkPoints", 53064, nullptr, [](const PGraph& g) { return g.m_bMarkPoints && g.m_bMarkPointsOrig; }},
    {"LegendLeftShowsIt", 53109, [](PGraph& g) { g.m_bShowLegend = FALSE; },
     [](const PGraph& g) { return g.m_nLegendLocation == 2 && g.m_bShowLegend; }},
    {"HideLegend", 53106, [](PGraph& g) { g.m_bShowLegend = TRUE; }, [](const PGraph& g) { return !g.m_bShowLegend; }},
    {"DashedGrid", 53117, nullptr, [](const PGraph& g) { return g.m_nGridLineStyle == 3; }},
    {"ShowLegendToggles", 53128, [](PGraph& g) { g.m_bShowLegend = TRUE; },
     [](const PGraph& g) { return !g.m_bShowLegend; }},
    {"DegreeTicksAreTheXTicks", 53143, nullptr,
     [](const PGraph& g) { return g.m_bExtendXTicks && !g.m_abExtendYTicks[0]; }},
    {"RadiusTicksAreTheFirstYTicks", 54145, nullptr,
     [](const PGraph& g) { return g.m_abExtendYTicks[0] && !g.m_abExtendYTicks[1] && !g.m_bExtendXTicks; }},
    {"InsideAxisIsNoPolarPlace", 53111, nullptr, [](const PGraph& g) { return g.m_nLegendStyle != 2; }},
    {"UndoZoomWithoutZoomingIsAPlainCommand", VXMC_UNDOZOOM, [](PGraph& g) { g.m_bZoomed = TRUE; },
     [](const PGraph& g) { return g.m_bZoomed == TRUE; }},
};

INSTANTIATE_TEST_SUITE_P(Table, PGraphCommandTest, ::testing::ValuesIn(kCommands), vxtest::CaseName());

// The method, grid or grid style in use, or hiding a hidden legend, leaves
// the chart and the host alone.
TEST_F(PGraphMenuTest, ANoOpSendsNothingAndDrawsNothing) {
    PGraph& g = MakePGraph();
    g.m_hWndHost = recorder;
    g.m_anPlottingMethod[0] = 1;
    g.m_bShowLegend = FALSE;
    Rebuild(g);
    ExpectNothingDone(g, {53011u, 53042u, 53114u, 53106u});
}

// Without m_bNoCustomSet a command writes the value in use, which goes to
// the user set with the host's subset selection; the host values stay.
TEST_F(PGraphMenuTest, UserCommandsGoToTheUserSet) {
    PGraph& g = MakePGraph();
    ASSERT_NO_FATAL_FAILURE(ExpectTheFirstCommandStartsTheUserSet(g));
    for (const UINT id : {53063u, 53064u, 53043u}) Choose(id);
    EXPECT_TRUE(g.m_bCustomShowDataLabels && g.m_bMarkPointsCustom);
    EXPECT_EQ(g.m_nCustomGridLines, 1);
    EXPECT_FALSE(g.m_bShowDataLabels || g.m_bMarkPointsOrig);
    EXPECT_EQ(g.m_nGridLines, 0);
    EXPECT_EQ(Codes().back(), UINT(VXWN_MENUSETTING));
}

class PGraphUndoZoomTest : public PGraphMenuTest, public ::testing::WithParamInterface<BOOL> {};

TEST_P(PGraphUndoZoomTest, UnzoomsAndReportsTheZoomOut) {
    PGraph& g = MakePGraph();
    g.m_hWndHost = recorder;
    g.m_nZoomStyle = 1;
    g.m_bNoCustomSet = GetParam();
    Rebuild(g);
    g.m_bZoomed = TRUE;
    ExpectUndoZoomReported(g);
    EXPECT_EQ(bool(g.m_bUseCustomSet), !GetParam());
}

INSTANTIATE_TEST_SUITE_P(Sets, PGraphUndoZoomTest, ::testing::Values(TRUE, FALSE));

// ---- Reinitialize

// Automatic scales become linear; the X and Y data in use take subsets x
// points cells; a chart without a window, or one that allows no popup
// menu, has no menu to show.
TEST_F(PGraphMenuTest, ReinitializeNormalisesAndBuildsTheMenuOnlyWhereAllowed) {
    PGraph& g = MakePGraph();
    g.m_nXScaleControl = g.m_anYScaleControl[0] = VXSC_AUTO;
    g.m_anYScaleControl[1] = VXSC_AUTO;
    g.m_nSubsets = 3;
    g.m_nPoints = 2;
    Rebuild(g);
    EXPECT_EQ(g.m_nXScaleControl, VXSC_LINEAR);
    EXPECT_EQ(g.m_anYScaleControl[0], VXSC_LINEAR);
    EXPECT_EQ(g.m_anYScaleControl[1], VXSC_AUTO);
    EXPECT_EQ(g.m_afXData.GetSize(), 6);
    EXPECT_EQ(g.m_afYData.GetSize(), 6);
    EXPECT_NE(g.m_hPopupMenu, HMENU());
    g.m_bAllowPopupMenu = FALSE;
    Rebuild(g);
    EXPECT_EQ(g.m_hPopupMenu, HMENU());
    EXPECT_FALSE(g.ShowPopupMenu(0, 0));
}

}  // namespace
