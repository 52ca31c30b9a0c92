// The per-image state the Graph's image build derives before its layout:
// the X margin of the methods in view, the axis sides and the stacking
// flags.
#include <gtest/gtest.h>

#include <initializer_list>

#include "charts/graph/graph_image_state.h"
#include "graph2d/layout/image_state.h"
#include "graph2d/image_axes_host.h"

namespace {

using vx::ShownPos;

// Each test builds a graph through GraphWithSubsets, sets the members its case depends on, calls
// one state function directly and checks what that call returns or leaves in the graph. No image
// is drawn.
class GraphImageState : public vx::testing::ImageAxesHost {
protected:
    // Subsets 0..n-1 in view on the one shown axis 0.
    BaseGrph& GraphWithSubsets(int n) {
        // The axis's own list at shown position 0 and the graph-wide in-view list are emptied,
        // then filled with the same indices, so they agree: n = 2 gives {0, 1} in both.
        BaseGrph& g = NewGraph(VXOT_GRAPH);
        ShowAxes(g, {0});
        NCUIntArray& shown = g.m_aShownAxisSubsets[ShownPos(0)];
        shown.RemoveAll();
        g.m_aSubsetsInView.RemoveAll();
        for (int s = 0; s < n; ++s) {
            shown.Add(UINT(s));
            g.m_aSubsetsInView.Add(UINT(s));
        }
        // This points at the graph's own member list, so a test can tell by address whether a
        // later call switched to another list.
        g.m_paActiveSubsets = &g.m_aSubsetsInView;
        return g;
    }

    // The place in the list is the subset index. An empty list leaves no per-subset codes, so the
    // axis's plotting method decides.
    static void SetCodes(BaseGrph& g, std::initializer_list<int> codes) {
        g.m_aSubsetPlottingMethod.RemoveAll();
        for (int c : codes) g.m_aSubsetPlottingMethod.Add(UINT(c));
    }
};

// A bar in view brings in the bar margin, even beside a line; areas alone give 0, and a line
// without bars gives the line margin. A point-aligned table takes the bar margin but not less than
// 0.5: 0.8 stays 0.8, while 0.3 becomes 0.5.
TEST_F(GraphImageState, XMarginFollowsTheMethodsInView) {
    struct Case {
        const char* name;
        std::initializer_list<int> codes;  // per-subset codes of subsets 0, 1
        float barMargin;
        bool pointAlignedTable;
        float margin;
    } cases[] = {
        {"bar with line", {1, 0}, 0.5f, false, 0.5f},
        {"bar on the right axis with line", {1001, 0}, 0.4f, false, 0.4f},
        {"only areas", {3, 2004}, 0.5f, false, 0.0f},
        {"only lines", {0, 16}, 0.5f, false, 0.25f},
        {"area and line", {3, 0}, 0.5f, false, 0.25f},
        {"a point-aligned table over lines", {0, 0}, 0.8f, true, 0.8f},
        {"a point-aligned table with a bar margin below 0.499", {3, 3}, 0.3f, true, 0.5f},
    };
    for (const Case& c : cases) {
        BaseGrph& g = GraphWithSubsets(2);
        SetCodes(g, c.codes);
        // 0.25 differs from every bar margin in the table and from 0 and 0.5, so the result shows
        // which rule supplied it.
        g.m_fLineXMargin = 0.25f;
        g.m_fBarXMargin = c.barMargin;
        if (c.pointAlignedTable) {
            g.m_anTableRows[4] = g.m_anTableColumns[4] = 2;
            g.m_abTableShow[4] = TRUE;
            g.m_anTableLocation[4] = 100;
            g.m_anTableAxisPlacement[4] = 108;
        }
        EXPECT_EQ(vx::graph::XMarginInUse(g), c.margin) << c.name;
    }
}

TEST_F(GraphImageState, ATableThatIsNotShownOrAtTheDataTableLeavesTheMargin) {
    BaseGrph& g = GraphWithSubsets(1);
    g.m_anCurPlottingMethod[0] = 3;  // area, one method for the axis
    g.m_anTableRows[0] = g.m_anTableColumns[0] = 2;
    g.m_anTableAxisPlacement[0] = 9;
    g.m_abTableShow[0] = TRUE;
    g.m_anTableLocation[0] = 300;
    EXPECT_EQ(vx::graph::XMarginInUse(g), 0.0f);
    g.m_anTableLocation[0] = 100;
    g.m_bShowTableAnnotations = FALSE;
    EXPECT_EQ(vx::graph::XMarginInUse(g), 0.0f);
    g.m_bShowTableAnnotations = TRUE;
    // With location and flag both admitting the table, the same placement raises the margin. This
    // proves that the two zeros above came from the location and the flag, not from an ineffective
    // table.
    EXPECT_EQ(vx::graph::XMarginInUse(g), 0.5f);
}

// The thousands of a code pick the sides: 17 is left and bottom, 1001 right and bottom, 2001 right
// and top, 3017 left and top. The bottom X axis is expected in all four cases, even where the top
// one is set.
TEST_F(GraphImageState, PerSubsetCodesChooseTheAxisSides) {
    struct Case {
        int code;
        BOOL left, right, topX;
    } cases[] = {{1001, FALSE, TRUE, FALSE}, {2001, FALSE, TRUE, TRUE}, {3017, TRUE, FALSE, TRUE}, {17, TRUE, FALSE, FALSE}};
    for (const Case& c : cases) {
        BaseGrph& g = GraphWithSubsets(1);
        SetCodes(g, {c.code});
        vx::SetAxisSides(g, vx::AxisUse::kGraph);
        EXPECT_EQ(g.m_abHasLeftY[ShownPos(0)], c.left) << c.code;
        EXPECT_EQ(g.m_abHasRightY[ShownPos(0)], c.right) << c.code;
        EXPECT_EQ(g.m_bAnyRightY, c.right) << c.code;
        EXPECT_EQ(g.m_bHasTopX, c.topX) << c.code;
        EXPECT_TRUE(g.m_bHasBottomX);
    }
}

TEST_F(GraphImageState, ListsCountComparisonSubsetsAndTheHistogramHasNoRightAxis) {
    BaseGrph& g = GraphWithSubsets(3);
    g.m_aComparisonSubsets[0].Add(2);
    g.m_aRightYSubsets[0].Add(1);
    vx::SetAxisSides(g, vx::AxisUse::kGraph);
    // Of subsets 0 to 2, only 2 is a comparison subset. Subset 1 still counts as normal although
    // it is on the right axis, hence 1 and 2.
    EXPECT_EQ(g.m_anShownComparisonCount[ShownPos(0)], 1);
    EXPECT_EQ(g.m_anShownNormalCount[ShownPos(0)], 2);
    EXPECT_TRUE(g.m_abHasLeftY[ShownPos(0)] && g.m_abHasRightY[ShownPos(0)]);

    // Subset 1 is still listed for the right axis and mirroring is now on as well; the histogram
    // overrules both.
    g.m_anCurPlottingMethod[0] = VXPM_HISTOGRAM;
    g.m_abRightYMirrorsLeft[0] = TRUE;
    vx::SetAxisSides(g, vx::AxisUse::kGraph);
    EXPECT_FALSE(g.m_abHasRightY[ShownPos(0)]);
    EXPECT_FALSE(g.m_bAnyRightY);
}

TEST_F(GraphImageState, AxesOutsideTheTableAreNotShown) {
    BaseGrph& g = GraphWithSubsets(1);
    g.m_aShownAxes.Add(9);  // names no axis: the list ends before it
    g.m_aShownAxes.Add(1);
    vx::SetAxisSides(g, vx::AxisUse::kGraph);
    EXPECT_FALSE(g.m_abHasLeftY[ShownPos(1)]);
    // Axis 1 is valid but stands after the 9, so it must appear neither at its own position 2 nor
    // moved up to position 1.
    EXPECT_FALSE(g.m_abHasLeftY[ShownPos(2)]);
}

// A stacked chart whose subsets in view are all comparison subsets shows
// every subset, and keeps the user's subset selection for later images.
TEST_F(GraphImageState, StackingOverComparisonSubsetsShowsAllAndKeepsTheSelection) {
    BaseGrph& g = GraphWithSubsets(2);
    g.m_aComparisonSubsets[0].Add(0);
    g.m_aComparisonSubsets[0].Add(1);
    g.m_bUseCustomSet = TRUE;
    g.m_aCustomSubsetSelection.Add(1);
    g.m_anCurPlottingMethod[0] = 6;  // stacked bars
    vx::graph::SetStackingFlags(g);
    EXPECT_EQ(g.m_bStacked, 1);
    EXPECT_EQ(g.m_nStackedPercent, 0);
    EXPECT_EQ(g.m_paActiveSubsets, &g.m_anAllSubsets);
    EXPECT_EQ(g.m_paTableSubsets, &g.m_anAllSubsets);
    // The selection held one of the two subsets, so a size of 1 shows it was not overwritten with
    // the full set.
    EXPECT_EQ(g.m_aCustomSubsetSelection.GetSize(), 1);
}

TEST_F(GraphImageState, StackingFlagsFromTheAxisAndThePerSubsetCodes) {
    BaseGrph& g = GraphWithSubsets(2);
    g.m_anCurPlottingMethod[0] = 7;  // percent stacked bars
    vx::graph::SetStackingFlags(g);
    EXPECT_EQ(g.m_bStacked, 1);
    EXPECT_EQ(g.m_nStackedPercent, 1);
    EXPECT_EQ(g.m_paActiveSubsets, &g.m_aSubsetsInView) << "a normal subset in view";

    // The axis method goes back to 0 so that the stacking found next can come only from the
    // per-subset codes.
    g.m_anCurPlottingMethod[0] = 0;
    SetCodes(g, {4, 1005});  // stacked area left, then percent area right
    vx::graph::SetStackingFlags(g);
    // The flag holds more than yes or no: the axis method gave 1 above and the codes give 2 here,
    // so the exact value is compared.
    EXPECT_EQ(g.m_bStacked, 2);
    EXPECT_EQ(g.m_nStackedPercent, 2);
    EXPECT_EQ(g.m_nCurTableSubsets, 0);

    // The codes must go first, or 4 and 1005 would still be in force. The flag is 2 from the
    // previous call, so this also checks that it is cleared.
    SetCodes(g, {});
    g.m_anCurPlottingMethod[0] = VXPM_HISTOGRAM;
    vx::graph::SetStackingFlags(g);
    EXPECT_TRUE(g.m_bHistogram);
    EXPECT_FALSE(g.m_bStacked);
}

}  // namespace
