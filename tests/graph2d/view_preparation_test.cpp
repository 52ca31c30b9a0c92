// ReinitializeCustoms of the 2D graphs in a recording host: the active
// lists, subset and point paging with the chart window's scroll bars, the
// axes in view and their proportions, the cancelled zoom, and the two
// notifications with hosts that act inside them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "api/allocation_failure.h"
#include "frame/window_host.h"
#include "graph2d/model/base_grph.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

using List = std::vector<UINT>;
using Shares = std::vector<float>;

// Copies into a vector so that EXPECT_EQ compares order and length as well as values, and prints
// both lists when they differ.
List Items(const NCUIntArray& list) {
    List items;
    for (int i = 0; i < list.GetSize(); ++i) items.push_back(list.GetAt(i));
    return items;
}

Shares Items(const NCFloatArray& list) {
    Shares items;
    for (int i = 0; i < list.GetSize(); ++i) items.push_back(list.GetAt(i));
    return items;
}

// The length travels beside the pointer, so an empty vector sets a list of count 0; the row
// without host proportions depends on that.
void SetList(NCUIntArray& list, const List& items) { list.SetFromBuffer(items.data(), int(items.size())); }
void SetShares(NCFloatArray& list, const Shares& items) { list.SetFromBuffer(items.data(), int(items.size())); }

struct BarRange {
    int min;
    int max;
    int position;
    bool operator==(const BarRange&) const = default;
};

// Lets gtest print a failed comparison as "1..401 at 1" instead of raw bytes. It has to stay in
// the namespace of BarRange to be found.
std::ostream& operator<<(std::ostream& out, const BarRange& bar) {
    return out << bar.min << ".." << bar.max << " at " << bar.position;
}

// Charts here have a real window, because the scroll bars under test belong to it. Tests that make
// several charts destroy each one before making the next, and the BaseGrph reference must not be
// used after that.
class ViewPreparationTest : public vx::testing::WindowHost {
protected:
    // A windowed 2D chart of `subsets` x `points` values 1, 2, 3 ...
    BaseGrph& MakeGraph(int subsets, int points, int type = VXOT_GRAPH) {
        // The cast is unchecked, so the type passed in must be one whose chart class derives from
        // BaseGrph.
        BaseGrph& g = static_cast<BaseGrph&>(MakeChart(type));
        g.m_nSubsets = subsets;
        g.m_nPoints = points;
        std::vector<float> y(size_t(subsets) * size_t(points));
        // The values run 1 to 7 and start over: 2 x 4 values are 1, 2, 3, 4, 5, 6, 7, 1. None is
        // zero, and large charts keep a small data range.
        for (size_t i = 0; i < y.size(); ++i) y[i] = float(i % 7 + 1);
        g.m_afYData.SetFromBuffer(y.data(), int(y.size()));
        g.m_afXData.RemoveAll();
        // Starts without an axis list, so a test that wants several axes has to set
        // m_aSubsetsPerAxis after this call.
        g.m_aSubsetsPerAxis.RemoveAll();
        return g;
    }

    BarRange Bar(int bar) const {
        BarRange range{};
        GetScrollRange(chartHandle, bar, &range.min, &range.max);
        // A range of 0..0 is how Windows hides a standard scroll bar. The position is then
        // reported as 0, so that a hidden bar equals kHidden whatever it last stood at.
        range.position = range.max == 0 ? 0 : GetScrollPos(chartHandle, bar);
        return range;
    }

    static constexpr BarRange kHidden = {0, 0, 0};
};

TEST_F(ViewPreparationTest, PointPagingStepsBySeveralPointsOnlyOnLongGraphs) {
    // The step is points / 32000 rounded up: 40000 gives 2 and 10 million gives 313. The step
    // count is (points - page) / step + 1 in whole numbers: (40000 - 100) / 2 + 1 = 19951, and
    // 9999900 / 313 + 1 = 31949.
    const struct {
        const char* what;
        WORD type;
        int points;
        int perPage;
        int perStep;
        int steps;
    } cases[] = {
        {"40000 points step by 2", VXOT_GRAPH, 40000, 100, 2, 19951},
        {"10 million points step by 313, below 32000 steps", VXOT_GRAPH, 10000000, 100, 313, 31949},
        {"a Scientific Graph steps by one point", VXOT_SGRAPH, 40000, 100, 1, 39901},
        {"a short Graph steps by one point", VXOT_GRAPH, 500, 100, 1, 401},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BaseGrph& g = MakeGraph(1, 1, c.type);
        g.m_nPoints = c.points;  // no data needed: the view is all that is prepared
        g.m_bXByPointNumber = TRUE;
        g.m_nPointsPerPage = c.perPage;
        ASSERT_TRUE(g.ReinitializeCustoms());
        EXPECT_TRUE(g.m_bScrollPoints);
        EXPECT_EQ(g.m_nPointsPerScrollStep, c.perStep);
        EXPECT_EQ(g.m_nScrollSteps, c.steps);
        EXPECT_EQ(Bar(SB_HORZ), (BarRange{1, c.steps, 1}));
        EXPECT_EQ(Bar(SB_VERT), kHidden);
        VXdestroy(chartHandle);
    }
}

TEST_F(ViewPreparationTest, ThePointBarStartsAtTheFirstPointInViewOrAtTheEnd) {
    BaseGrph& g = MakeGraph(1, 40000);
    g.m_nPointsPerPage = 100;
    g.m_nFirstPointInView = 1001;
    ASSERT_TRUE(g.Reinitialize());
    // At two points a step, 500 steps lie before point 1001, so the bar, which counts from 1,
    // stands at 501.
    EXPECT_EQ(g.m_nScrollStep, 501);
    EXPECT_EQ(Bar(SB_HORZ).position, 501);
    g.m_nFirstPointInView = 1;
    // The end request outranks the first point set just above: the bar goes to the last step, not
    // to step 1.
    g.m_bScrollBarAtEnd = TRUE;
    ASSERT_TRUE(g.ReinitializeCustoms());
    EXPECT_EQ(Bar(SB_HORZ).position, 19951);

    // The test does not reset m_bScrollBarAtEnd, yet expects position 1 and not 401, so the end
    // request must not carry over into this call.
    g.m_nPoints = 500;
    g.m_nFirstPointInView = -5;  // the bar keeps it inside its range
    ASSERT_TRUE(g.ReinitializeCustoms());
    EXPECT_EQ(Bar(SB_HORZ), (BarRange{1, 401, 1}));
}

TEST_F(ViewPreparationTest, PagesOfOnePointOrOfEveryPointAreNoPaging) {
    for (const int perPage : {1, 40}) {
        BaseGrph& g = MakeGraph(1, 40);
        g.m_nPointsPerPage = perPage;
        ASSERT_TRUE(g.Reinitialize());
        EXPECT_FALSE(g.m_bScrollPoints);
        EXPECT_EQ(g.m_nCurPointsPerPage, 40);
        // Compares addresses: without paging the chart has to use its list of all points itself,
        // not a page list with equal contents.
        EXPECT_EQ(g.m_pActivePoints, &g.m_anAllPoints);
        EXPECT_EQ(Bar(SB_HORZ), kHidden);
        VXdestroy(chartHandle);
    }
}

TEST_F(ViewPreparationTest, SubsetPagesSkipThePinnedAndEndBeforeTheComparisonSubsets) {
    // Subset 0 is pinned and the last two, 8 and 9, are comparison subsets, which leaves 1 to 7 to
    // page through. Pages of three then have 7 - 3 + 1 = 5 starts, and the last page is 5, 6, 7.
    BaseGrph& g = MakeGraph(10, 4);
    g.m_nSubsetsPerPageOrig = 3;
    SetList(g.m_aSubsetSelection, {0});
    g.m_anComparisonSubsetCount[0] = 2;
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_TRUE(g.m_bScrollSubsets);
    EXPECT_EQ(g.m_nPinnedSubsetCount, 1);
    EXPECT_EQ(g.m_nSubsetScrollPositions, 5);
    EXPECT_EQ(Items(g.m_aSubsetPageStarts), (List{1, 2, 3, 4, 5}));
    EXPECT_EQ(Bar(SB_VERT), (BarRange{1, 5, 1}));
    EXPECT_EQ(g.m_paActiveSubsets, &g.m_aSubsetsInView);
    EXPECT_EQ(Items(g.m_aSubsetsInView), (List{1, 2, 3, 0}));
    EXPECT_EQ(Items(g.m_aShownAxisSubsets[vx::ShownPos(0)]), (List{1, 2, 3, 0})) << "the pinned drawn last";

    // The window's bar holds the page, so moving it and computing the visible subsets is enough;
    // no reinitialization is needed to turn the page.
    SetScrollPos(chartHandle, SB_VERT, 5, TRUE);
    EXPECT_EQ(g.ComputeVisibleSubsets(), 1);
    EXPECT_EQ(Items(g.m_aSubsetsInView), (List{5, 6, 7, 0}));

    // Horizontal bars turn the axes: the subset bar is the horizontal one.
    g.m_anPlottingMethod[0] = 18;
    ASSERT_TRUE(g.ReinitializeCustoms());
    EXPECT_TRUE(g.m_bAxesRotated);
    // The page chosen on the vertical bar moves to the horizontal one along with the range:
    // position 5 is kept, not reset to 1.
    EXPECT_EQ(Bar(SB_HORZ), (BarRange{1, 5, 5}));
    EXPECT_EQ(Bar(SB_VERT), kHidden);
}

TEST_F(ViewPreparationTest, TheActiveSetChoosesTheListsInEffect) {
    BaseGrph& g = MakeGraph(5, 4);
    // With 5 subsets and 4 points, the entries 7 and 9 do not exist. They are dropped from the
    // host's own lists, and the remaining entries keep their order.
    SetList(g.m_aSubsetSelection, {7, 1, 3});
    SetList(g.m_aCustomSubsetSelection, {4});
    g.m_bPointSelection = TRUE;
    SetList(g.m_aPointSelection, {2, 9});
    g.m_nTableSubsets = 1;
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_TRUE(TakeLogged(50028));
    EXPECT_EQ(Items(g.m_aSubsetSelection), (List{1, 3}));
    EXPECT_EQ(Items(g.m_aPointSelection), (List{2}));
    EXPECT_EQ(g.m_paActiveSubsets, &g.m_aSubsetSelection);
    EXPECT_EQ(g.m_paTableSubsets, &g.m_anAllSubsets);
    EXPECT_EQ(g.m_pActivePoints, &g.m_aPointSelection);
    EXPECT_EQ(g.m_nCurPointsPerPage, 1);
    EXPECT_EQ(Items(g.m_aShownAxisSubsets[vx::ShownPos(0)]), (List{1, 3}));

    // A histogram's table lists the subsets it graphs.
    g.m_anPlottingMethod[0] = 10;
    ASSERT_TRUE(g.ReinitializeCustoms());
    EXPECT_EQ(g.m_paTableSubsets, &g.m_aSubsetSelection);

    g.m_bUseCustomSet = TRUE;
    ASSERT_TRUE(g.ReinitializeCustoms());
    EXPECT_EQ(g.m_paActiveSubsets, &g.m_aCustomSubsetSelection);
    EXPECT_EQ(g.m_pActivePoints, &g.m_anAllPoints) << "the user's set neither selects nor pages points";
    // m_anPlottingMethod[0] still holds 10 from the step above, so the 0 shows that the host's
    // method is not in effect under the user's set.
    EXPECT_EQ(g.m_anCurPlottingMethod[0], 0);
}

TEST_F(ViewPreparationTest, HostProportionsOutOfBoundsBecomeEqualShares) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each rejected row fails in its own way: a sum of 0.9, a sum of 1 with one share as small as
    // 0.03, a NaN, and no shares at all. NaN needs its own row because each ordered comparison
    // with it is false, so a plain bounds check can let it through.
    const struct {
        Shares host;
        Shares kept;
    } cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}},
        {{0.6f, 0.3f}, {0.5f, 0.5f}},
        {{0.97f, 0.03f}, {0.5f, 0.5f}},
        {{nan, 0.5f}, {0.5f, 0.5f}},
        {{}, {0.5f, 0.5f}},
    };
    for (const auto& c : cases) {
        BaseGrph& g = MakeGraph(2, 4);
        SetList(g.m_aSubsetsPerAxis, {1, 1});
        SetShares(g.m_aAxisProportions, c.host);
        ASSERT_TRUE(g.Reinitialize());
        EXPECT_EQ(Items(g.m_aAxisProportions), c.kept);
        EXPECT_EQ(Items(g.m_aWorkingAxisProportions), c.kept);
        VXdestroy(chartHandle);
    }
}

TEST_F(ViewPreparationTest, AnAxisWithoutSubsetsInViewLeavesTheViewAndItsShare) {
    BaseGrph& g = MakeGraph(3, 4);
    SetList(g.m_aSubsetsPerAxis, {1, 1, 1});
    SetShares(g.m_aAxisProportions, {0.2f, 0.3f, 0.5f});
    // Subsets 2 and 0 leave axis 1 empty. Axes 0 and 2 stay in axis order, not in selection order,
    // and 0.2 and 0.5 are divided by their sum, 0.7. ShownPos counts axes in view, so position 1
    // is axis 2.
    SetList(g.m_aSubsetSelection, {2, 0});
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_EQ(Items(g.m_aShownAxes), (List{0, 2}));
    EXPECT_EQ(Items(g.m_aShownAxisSubsets[vx::ShownPos(1)]), (List{2}));
    EXPECT_EQ(Items(g.m_aWorkingAxisProportions), (Shares{0.2f / 0.7f, 0.5f / 0.7f}));

    // Grouped, the shares are the groups'.
    SetList(g.m_aAxisGroups, {2, 1});
    SetShares(g.m_aAxisProportions, {0.4f, 0.6f});
    SetList(g.m_aSubsetSelection, {1});
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_EQ(Items(g.m_aShownGroups), (List{0}));
    EXPECT_EQ(Items(g.m_aShownGroupAxes[vx::ShownPos(0)]), (List{1}));
    EXPECT_EQ(Items(g.m_aWorkingAxisProportions), (Shares{1.0f}));
}

TEST_F(ViewPreparationTest, AZoomThatShowsNoAxisIsCancelledOnce) {
    BaseGrph& g = MakeGraph(2, 4);
    SetList(g.m_aSubsetsPerAxis, {1, 1});
    ASSERT_TRUE(g.Reinitialize());
    g.m_hWndHost = hostWindow;  // the zoom report goes to the parent all the same
    g.m_bZoomed = TRUE;
    g.m_nZoomStyle = 3;
    // The zoom covers axis 1 only while the selection shows axis 0 only, so no axis is left to
    // draw. Cancelling restores the first point and the page size from the undo values set below.
    SetList(g.m_aZoomAxes, {1});
    SetList(g.m_aSubsetSelection, {0});
    g.m_nUndoFirstPoint = 2;
    g.m_nUndoPointsPerPage = 3;
    received.clear();
    ASSERT_TRUE(g.ReinitializeCustoms());
    EXPECT_EQ(Codes(), (std::vector<UINT>{VXWN_ZOOMOUT}));
    EXPECT_FALSE(g.m_bZoomed);
    EXPECT_EQ(g.m_nFirstPointInView, 2);
    EXPECT_EQ(g.m_nCurPointsPerPage, 3);
    EXPECT_EQ(Items(g.m_aShownAxes), (List{0}));
    EXPECT_TRUE(Items(g.m_aZoomAxisProportions).empty());
}

TEST_F(ViewPreparationTest, AHorizontalZoomShowsItsAxesOverTheirDataRanges) {
    BaseGrph& g = MakeGraph(2, 4);
    SetList(g.m_aSubsetsPerAxis, {1, 1});
    SetShares(g.m_aAxisProportions, {0.25f, 0.75f});
    ASSERT_TRUE(g.Reinitialize());
    g.m_bZoomed = TRUE;
    g.m_nZoomStyle = 1;
    SetList(g.m_aSubsetSelection, {1});
    ASSERT_TRUE(g.ReinitializeCustoms());
    EXPECT_EQ(Items(g.m_aZoomAxes), (List{1}));
    // The zoom ranges are indexed by position in view and the data ranges by axis number: entry 0
    // of the zoom belongs to axis 1.
    EXPECT_EQ(g.m_adYZoomMin[0], g.m_adYDataMin[1]);
    EXPECT_EQ(g.m_adYZoomMax[0], g.m_adYDataMax[1]);
    EXPECT_EQ(Items(g.m_aShownAxes), (List{1}));
    EXPECT_EQ(Items(g.m_aWorkingAxisProportions), (Shares{1.0f}));
}

TEST_F(ViewPreparationTest, AZoomOverTheWholeRangePansFromTheStart) {
    BaseGrph& g = MakeGraph(1, 4, VXOT_SGRAPH);
    g.m_afXData.SetFromBuffer(std::vector<float>{1, 2, 3, 4}.data(), 4);
    g.m_bZoomScrollX = TRUE;
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_EQ(Bar(SB_HORZ), kHidden);
    g.m_bZoomed = TRUE;
    g.m_dXZoomMin = g.m_dXDataMin;
    g.m_dXZoomMax = g.m_dXDataMax;
    ASSERT_TRUE(g.ReinitializeCustoms());
    EXPECT_EQ(g.m_nFirstPointInView, 0);
    EXPECT_EQ(Bar(SB_HORZ), (BarRange{1, 30000, 1}));
    // Order matters: the upper end is taken from the lower one before that moves. For X from 1 to
    // 4 the window becomes 1.75 to 3.25, with 0.75 of its 1.5 units of free travel before it,
    // hence the middle of the bar.
    g.m_dXZoomMax = g.m_dXZoomMin + (g.m_dXDataMax - g.m_dXDataMin) / 2;
    g.m_dXZoomMin += (g.m_dXDataMax - g.m_dXDataMin) / 4;
    g.m_dXZoomMax += (g.m_dXDataMax - g.m_dXDataMin) / 4;
    ASSERT_TRUE(g.ReinitializeCustoms());
    EXPECT_EQ(Bar(SB_HORZ).position, 15000);

    g.m_bZoomScrollY = TRUE;
    g.m_adYZoomMin[0] = g.m_adYDataMin[0];
    g.m_adYZoomMax[0] = g.m_adYDataMax[0];
    ASSERT_TRUE(g.ReinitializeCustoms());
    EXPECT_TRUE(g.m_bZoomScrollYActive);
    // A vertical bar counts downward, so a Y zoom over the whole range starts at the bottom end,
    // 30000, where the X bar starts at 1.
    EXPECT_EQ(Bar(SB_VERT), (BarRange{1, 30000, 30000}));
}

TEST_F(ViewPreparationTest, TheReinitializedReportGoesToTheHostWindowOrTheParent) {
    BaseGrph& g = MakeGraph(2, 4);
    ASSERT_TRUE(VXreinitialize(chartHandle));
    EXPECT_EQ(Codes(), (std::vector<UINT>{VXWN_REINITIALIZED}));
    received.clear();
    g.m_hWndHost = hostWindow;
    ASSERT_TRUE(VXreinitializecustoms(chartHandle));
    EXPECT_TRUE(Codes().empty()) << "the host window had it";

    // A host that reinitializes on every report gets one report per call.
    g.m_hWndHost = HWND();
    received.clear();
    // The handler calls back into the chart from inside the report. If the nested call reported as
    // well, the two would call each other without end.
    onMessage = [&](const vx::testing::HostMessage&) { VXreinitialize(chartHandle); };
    ASSERT_TRUE(VXreinitialize(chartHandle));
    EXPECT_EQ(Codes(), (std::vector<UINT>{VXWN_REINITIALIZED}));
}

TEST_F(ViewPreparationTest, AHostMayDestroyTheChartInEitherReport) {
    for (const UINT code : {UINT(VXWN_REINITIALIZED), UINT(VXWN_ZOOMOUT)}) {
        BaseGrph& g = MakeGraph(2, 4);
        SetList(g.m_aSubsetsPerAxis, {1, 1});
        ASSERT_TRUE(g.Reinitialize());
        // Sets up a zoom without a visible axis, so that one call has both reports to send and
        // either can be the one that destroys the chart.
        g.m_bZoomed = TRUE;
        g.m_nZoomStyle = 3;
        SetList(g.m_aZoomAxes, {1});
        SetList(g.m_aSubsetSelection, {0});
        onMessage = [&](const vx::testing::HostMessage& m) {
            if (m.code == code) VXdestroy(chartHandle);
        };
        // The call has to notice that its chart is gone and return FALSE. From here on g refers to
        // a destroyed object, so only the handle is checked.
        EXPECT_FALSE(VXreinitialize(chartHandle));
        EXPECT_EQ(vx::FindChart(chartHandle), nullptr);
        // The handler holds a reference to this round's code and must not outlive it.
        onMessage = nullptr;
    }
}

// The resize handler does nothing while ReinitializeCustoms runs; after a
// completed or a failed one it rebuilds the image at the new size.
TEST_F(ViewPreparationTest, ResizingWorksAfterACompletedOrAFailedCall) {
    // So many subsets make the subset lists large: 20000 UINTs take 80000 bytes, far above the
    // 16384 given to the failure scope below.
    BaseGrph& g = MakeGraph(20000, 1);
    ASSERT_TRUE(VXreinitialize(chartHandle));
    EXPECT_FALSE(g.m_bInReinitCustoms);
    g.m_nImageWidth = 100;
    // The scale is taken before the image is built anew at the new size.
    const int width = g.m_nLogicalWidth;
    // MoveWindow delivers the size message before it returns, so the scale can be checked at once.
    // The image width forced to 100 makes the new scale recognisable.
    MoveWindow(chartHandle, 0, 0, 200, 150, TRUE);
    EXPECT_EQ(g.m_fLogicalPerPixelX, float(width) / 100.0f) << "the resize reached the image";

    {
        const vx::testing::ScopedAllocationFailure failure(16384);
        EXPECT_FALSE(VXreinitializecustoms(chartHandle));
    }
    EXPECT_FALSE(g.m_bDataValid);
    // The flag has to be cleared on the failure path too; left set, it would keep the resize
    // handler idle from then on.
    EXPECT_FALSE(g.m_bInReinitCustoms);
    // A width other than the earlier 100, so that a scale left over from the first resize cannot
    // pass. The failure scope has ended, so the rebuild can allocate again.
    g.m_nImageWidth = 50;
    const int failedWidth = g.m_nLogicalWidth;
    MoveWindow(chartHandle, 0, 0, 220, 160, TRUE);
    EXPECT_EQ(g.m_fLogicalPerPixelX, float(failedWidth) / 50.0f);
}

}  // namespace
