// The Graph's keyboard data cursor: the step of every action by cursor
// mode, the host told (and free to move or destroy the chart meanwhile),
// and the points scrolled so that the cursor point stays in view.
#include <gtest/gtest.h>

#include <vector>

#include "charts/graph/graph.h"
#include "frame/window_host.h"
#include "vxgraphs.h"
#include "vxgraphs_props.h"

namespace {

using vx::testing::HostMessage;
using vx::testing::WindowHost;
using vxp::testing::RunUntilIdle;

constexpr int kSubsets = 3;
constexpr int kPoints = 20;
constexpr int kPerPage = 5;
constexpr double kMissing = -1.0;

// ---- The step, on a chart without a window.

struct StepCase {
    const char* name;
    int mode;
    BOOL rotated;
    int point, subset;  // where the cursor starts
    int action;
    int wantPoint, wantSubset;
};

class CursorStepTest : public ::testing::TestWithParam<StepCase> {
protected:
    CursorStepTest() {
        g.m_nSubsets = kSubsets;
        g.m_nPoints = kPoints;
        g.m_nCurPointsPerPage = kPoints;
        g.m_dNullValue = kMissing;
        for (int i = 0; i < kSubsets * kPoints; ++i) g.m_afYData.Add(1.0f);
        // Point 10 is missing in every subset; 12, 18 and 19 in subset 0.
        for (int s = 0; s < kSubsets; ++s) g.m_afYData[s * kPoints + 10] = float(kMissing);
        for (int p : {12, 18, 19}) g.m_afYData[p] = float(kMissing);
        for (UINT s = 0; s < kSubsets; ++s) subsets.Add(s);
        g.m_paActiveSubsets = &subsets;
    }

    Graph g;
    NCUIntArray subsets;
};

TEST_P(CursorStepTest, MovesTheIndicesByTheAction) {
    const StepCase& c = GetParam();
    g.m_nCursorMode = c.mode;
    g.m_bAxesRotated = c.rotated;
    g.m_nCursorPointIndex = c.point;
    g.m_nCursorSubsetIndex = c.subset;
    g.BaseGrph::MoveCursor(c.action);
    EXPECT_EQ(g.m_nCursorPointIndex, c.wantPoint);
    EXPECT_EQ(g.m_nCursorSubsetIndex, c.wantSubset);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, CursorStepTest,
    ::testing::Values(StepCase{"First", 2, FALSE, 7, 1, VXCA_FIRSTPOINT, 0, 1},
                      StepCase{"Last", 2, FALSE, 7, 1, VXCA_LASTPOINT, 19, 1},
                      StepCase{"Next", 2, FALSE, 7, 1, VXCA_NEXTPOINT, 8, 1},
                      StepCase{"Previous", 2, FALSE, 7, 1, VXCA_PREVPOINT, 6, 1},
                      StepCase{"PageRightByThePage", 2, FALSE, 2, 1, VXCA_PAGERIGHT, 19, 1},
                      StepCase{"PageLeftClamped", 2, FALSE, 5, 1, VXCA_PAGELEFT, 0, 1},
                      StepCase{"PreviousAtZeroStays", 2, FALSE, 0, 1, VXCA_PREVPOINT, 0, 1},
                      StepCase{"NextSubsetWraps", 2, FALSE, 7, 2, VXCA_NEXTSUBSET, 7, 0},
                      StepCase{"PreviousSubsetWraps", 3, FALSE, 7, 0, VXCA_PREVSUBSET, 7, 2},
                      StepCase{"FiveSubsetsOnWraps", 2, FALSE, 7, 1, VXCA_SUBSETSUP5, 7, 0},
                      StepCase{"LastSubset", 2, FALSE, 7, 0, VXCA_LASTSUBSET, 7, 2},
                      StepCase{"NextSkipsAMissingPoint", 2, FALSE, 9, 0, VXCA_NEXTPOINT, 11, 0},
                      StepCase{"PreviousSkipsMissingPoints", 2, FALSE, 13, 0, VXCA_PREVPOINT, 11, 0},
                      StepCase{"OtherSubsetsKeepTheirPoint", 2, FALSE, 11, 1, VXCA_NEXTPOINT, 12, 1},
                      StepCase{"LineModeTakesTheFirstSubsetWithData", 1, FALSE, 11, 0, VXCA_NEXTPOINT, 12, 1},
                      StepCase{"NoPointWithDataStaysPut", 2, FALSE, 17, 0, VXCA_NEXTPOINT, 17, 0},
                      StepCase{"NoneKeepsAPositionOnData", 2, FALSE, 4, 1, VXCA_NONE, 4, 1},
                      StepCase{"NoneClampsAHostIndex", 2, FALSE, 250, 1, VXCA_NONE, 19, 1},
                      StepCase{"RotatedPointKeyStepsSubsets", 2, TRUE, 7, 0, VXCA_NEXTPOINT, 7, 1},
                      StepCase{"RotatedSubsetKeyStepsPoints", 2, TRUE, 7, 0, VXCA_NEXTSUBSET, 8, 0},
                      StepCase{"MouseModesDoNotSkip", 5, FALSE, 9, 0, VXCA_NEXTPOINT, 10, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CursorStepTest, APageIsThePointsPerPageWhenFewer) {
    g.m_nCursorMode = 2;
    g.m_nCurPointsPerPage = kPerPage;
    g.BaseGrph::MoveCursor(VXCA_PAGERIGHT);
    EXPECT_EQ(g.m_nCursorPointIndex, kPerPage);
}

// The thumb position that brings the cursor point back into view, with
// the page's last point past the cursor.
struct ScrollCase {
    const char* name;
    int cursor;
    int firstInView, inView;  // the page in view (0-based points)
    int perPage, perStep, steps;
    int wantPosition;
};

class CursorScrollPositionTest : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(CursorScrollPositionTest, BringsTheCursorPointIntoView) {
    const ScrollCase& c = GetParam();
    Graph g;
    NCUIntArray page;
    for (int p = 0; p < c.inView; ++p) page.Add(UINT(c.firstInView + p));
    g.m_pActivePoints = &page;
    g.m_nCursorPointIndex = c.cursor;
    g.m_nCurPointsPerPage = c.perPage;
    g.m_nPointsPerScrollStep = c.perStep;
    g.m_nScrollSteps = c.steps;
    EXPECT_EQ(g.CursorScrollPosition(), c.wantPosition);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, CursorScrollPositionTest,
    ::testing::Values(ScrollCase{"InView", 6, 4, 5, 5, 1, 16, 0},
                      ScrollCase{"PastTheLastBecomesTheLast", 9, 4, 5, 5, 1, 16, 6},
                      ScrollCase{"BeforeTheFirstBecomesTheFirst", 2, 4, 5, 5, 1, 16, 3},
                      ScrollCase{"AtMostTheLastStep", 19, 0, 5, 5, 1, 3, 3},
                      ScrollCase{"GroupedPointsGiveTheirStep", 100, 0, 40, 40, 3, 200, 22},
                      ScrollCase{"GroupedBeforeTheFirst", 30, 60, 40, 40, 3, 200, 11},
                      // A page shorter than the points per page (a partial
                      // list in view) must not ask for position 0 or below.
                      ScrollCase{"SmallIndexNeverBelowOne", 3, 0, 2, 10, 1, 11, 1},
                      ScrollCase{"SmallGroupedIndexNeverBelowOne", 3, 0, 2, 40, 3, 11, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Through a windowed chart and its host.

class GraphCursorKeysTest : public WindowHost {
protected:
    // Three subsets over 20 points, five to a page, the cursor in mode 2 on
    // point 0 of subset 0, the chart focused.
    RBaseEnt& MakeCursorChart(int mode = 2, int method = VXPM_LINE) {
        RBaseEnt& chart = MakeChart();
        VXnset(chartHandle, VXP_nPLOTTINGMETHOD, method);
        VXnset(chartHandle, VXP_nSUBSETS, kSubsets);
        VXnset(chartHandle, VXP_nPOINTS, kPoints);
        std::vector<float> y(kSubsets * kPoints);
        for (size_t i = 0; i < y.size(); ++i) y[i] = float(i % 7 + 1);
        VXvset(chartHandle, VXP_afYDATA, y.data(), int(y.size()));
        VXnset(chartHandle, VXP_nPOINTSPERPAGE, kPerPage);
        EXPECT_TRUE(VXreinitialize(chartHandle));
        EXPECT_TRUE(VXresetimage(chartHandle, 0, 0));
        VXnset(chartHandle, VXP_nCURSORMODE, mode);
        SetFocus(chartHandle);
        RunUntilIdle();
        received.clear();
        return chart;
    }

    int FirstPointInView() { return VXnget(chartHandle, VXP_nFIRSTPOINTINVIEW); }

    // The reports of the cursor and its scroll, in order.
    std::vector<UINT> CursorCodes() const { return CodesAmong({VXWN_CURSORKEY, VXWN_HSCROLL, VXWN_CURSORMOVE}); }
};

TEST_F(GraphCursorKeysTest, CursorOffLeavesTheKeysToTheScrollBars) {
    RBaseEnt& chart = MakeCursorChart(0);
    chart.m_nCursorPointIndex = 3;
    chart.MoveCursor(VXCA_NEXTPOINT);
    EXPECT_EQ(chart.m_nCursorPointIndex, 3);
    EXPECT_EQ(Codes(), std::vector<UINT>{});
}

// Right steps the cursor, tells the host, and past the page scrolls one
// point on; End scrolls to the last step, Home back to the first.
TEST_F(GraphCursorKeysTest, StepsPastThePageScrollThePoints) {
    RBaseEnt& chart = MakeCursorChart();
    for (int i = 0; i < kPerPage - 1; ++i) Press(VK_RIGHT);
    EXPECT_EQ(chart.m_nCursorPoint, kPerPage - 1);
    EXPECT_EQ(FirstPointInView(), 1);
    received.clear();
    Press(VK_RIGHT);
    EXPECT_EQ(chart.m_nCursorPoint, kPerPage);
    EXPECT_EQ(Codes(), (std::vector<UINT>{VXWN_KEYDOWN, VXWN_CURSORKEY, VXWN_HSCROLL, VXWN_CURSORMOVE}));
    EXPECT_EQ(FirstPointInView(), 2);
    EXPECT_EQ(GetScrollPos(chartHandle, SB_HORZ), 2);
    ASSERT_NE(chart.m_pActivePoints, nullptr);
    EXPECT_EQ(chart.m_pActivePoints->GetAt(0), 1u) << "the image rebuilt from point 2";

    Press(VK_END);
    EXPECT_EQ(chart.m_nCursorPoint, kPoints - 1);
    EXPECT_EQ(FirstPointInView(), kPoints - kPerPage + 1);
    Press(VK_HOME);
    EXPECT_EQ(chart.m_nCursorPoint, 0);
    EXPECT_EQ(FirstPointInView(), 1);
}

// Horizontal bars put the points down the side: the point keys step the
// subsets, the subset keys the points, and the points scroll on the
// vertical bar.
TEST_F(GraphCursorKeysTest, RotatedAxesScrollThePointsOnTheVerticalBar) {
    RBaseEnt& chart = MakeCursorChart(2, VXPM_HORZBAR);
    ASSERT_TRUE(chart.m_bAxesRotated);
    Press(VK_RIGHT);
    EXPECT_EQ(chart.m_nCursorSubset, 1);
    EXPECT_EQ(chart.m_nCursorPoint, 0);
    chart.m_nCursorPointIndex = kPerPage - 1;
    received.clear();
    Press(VK_DOWN);
    EXPECT_EQ(chart.m_nCursorPoint, kPerPage);
    EXPECT_EQ(FirstPointInView(), 2);
    EXPECT_EQ(GetScrollPos(chartHandle, SB_VERT), 2);
    EXPECT_EQ(CursorCodes(), (std::vector<UINT>{VXWN_CURSORKEY, VXWN_HSCROLL, VXWN_CURSORMOVE}));
    EXPECT_FALSE(static_cast<Graph&>(chart).m_bScrollRedirected);
}

TEST_F(GraphCursorKeysTest, ShiftAndArrowKeysStepTheSubset) {
    RBaseEnt& chart = MakeCursorChart();
    Press(VK_DOWN);
    EXPECT_EQ(chart.m_nCursorSubset, 1);
    Press(VK_UP);
    Press(VK_UP);
    EXPECT_EQ(chart.m_nCursorSubset, kSubsets - 1) << "wrapped to the last";
}

// The host moves the cursor while it is told of the key: the cursor ends
// on the host's point, scrolled into view, and the move is reported.
TEST_F(GraphCursorKeysTest, AHostThatSetsThePointInTheNotificationIsFollowed) {
    RBaseEnt& chart = MakeCursorChart();
    onMessage = [&](const HostMessage& m) {
        if (m.code == VXWN_CURSORKEY) {
            EXPECT_TRUE(VXnset(chartHandle, VXP_nCURSORPOINT, 12));
        }
    };
    Press(VK_RIGHT);
    EXPECT_EQ(chart.m_nCursorPoint, 12);
    EXPECT_EQ(chart.m_nNotifiedCursorPoint, 12);
    EXPECT_EQ(FirstPointInView(), 12 - kPerPage + 2);
    EXPECT_EQ(CursorCodes(), (std::vector<UINT>{VXWN_CURSORKEY, VXWN_HSCROLL, VXWN_CURSORMOVE}));
}

TEST_F(GraphCursorKeysTest, TheHostSettingThePointMovesTheCursorAndScrolls) {
    RBaseEnt& chart = MakeCursorChart();
    EXPECT_TRUE(VXnset(chartHandle, VXP_nCURSORPOINT, 15));
    EXPECT_EQ(chart.m_nCursorPoint, 15);
    EXPECT_EQ(FirstPointInView(), 15 - kPerPage + 2);
    EXPECT_EQ(Codes(), (std::vector<UINT>{VXWN_CURSORKEY, VXWN_HSCROLL, VXWN_CURSORMOVE}));
}

TEST_F(GraphCursorKeysTest, AHostThatCancelsTheScrollKeepsThePage) {
    RBaseEnt& chart = MakeCursorChart();
    onMessage = [&](const HostMessage& m) {
        if (m.code == VXWN_HSCROLL) VXnset(chartHandle, VXP_nSCROLLCODE, -1);
    };
    chart.m_nCursorPointIndex = kPerPage - 1;
    Press(VK_RIGHT);
    EXPECT_EQ(chart.m_nCursorPoint, kPerPage);
    EXPECT_EQ(FirstPointInView(), 1);
}

// Destroyed from inside the notification, by a key or by the cursor-point
// property: nothing of the chart is touched afterwards.
TEST_F(GraphCursorKeysTest, AHostMayDestroyTheChartInTheNotification) {
    for (UINT code : {UINT(VXWN_CURSORKEY), UINT(VXWN_HSCROLL), UINT(VXWN_CURSORMOVE)}) {
        onMessage = nullptr;
        MakeCursorChart();
        onMessage = [this, code](const HostMessage& m) {
            if (m.code == code) VXdestroy(chartHandle);
        };
        vxp::testing::PressKey(VK_END);
        RunUntilIdle();
        EXPECT_EQ(vx::FindChart(chartHandle), nullptr) << code;
        EXPECT_EQ(CursorCodes().back(), code) << "nothing reported after";
    }
    onMessage = nullptr;
    MakeCursorChart();
    onMessage = [this](const HostMessage& m) {
        if (m.code == VXWN_CURSORKEY) VXdestroy(chartHandle);
    };
    EXPECT_FALSE(VXnset(chartHandle, VXP_nCURSORPOINT, 3));
    EXPECT_EQ(vx::FindChart(chartHandle), nullptr);
    onMessage = nullptr;
}

}  // namespace
