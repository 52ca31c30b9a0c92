// Scrolling through subsets and points with the bars and the wheel, as a
// host with a host window meets it: the notification before each step and
// what the host writes back in it, the scroll message passed on after it,
// and where each code takes the subsets and points in view.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "frame/window_host.h"
#include "graph2d/model/base_grph.h"
#include "vxgraphs.h"

namespace {

using vxp::testing::RunUntilIdle;

// A scroll message the chart passed on to the host window.
struct Forwarded {
    UINT message, code;
    int pos;
    HWND source;
};

class ScrollingTest : public vx::testing::WindowHost {
protected:
    ScrollingTest() {
        current_ = this;
        WNDCLASS wc{};
        wc.lpfnWndProc = HostProc;
        wc.lpszClassName = "ScrollingHostWindow";
        RegisterClass(&wc);
        host = CreateWindowEx(0, "ScrollingHostWindow", "", WS_POPUP, 0, 0, 50, 50, HWND(), HMENU(), HINSTANCE(),
                              nullptr);
    }
    void TearDown() override {
        if (IsWindow(host)) DestroyWindow(host);
        current_ = nullptr;
        WindowHost::TearDown();
    }

    // Rebuilds the chart's image and forgets what the host heard meanwhile.
    void Rebuild() {
        EXPECT_TRUE(VXreinitialize(chartHandle));
        EXPECT_TRUE(VXresetimage(chartHandle, 0, 0));
        RunUntilIdle();
        notified.clear();
        forwarded.clear();
    }
    // A Graph of subsets x points in the host window, its image built.
    BaseGrph& Graph(int subsets, int points, int subsetsPerPage, int pointsPerPage) {
        auto& g = dynamic_cast<BaseGrph&>(MakeChart());
        VXnset(chartHandle, VXP_nSUBSETS, subsets);
        VXnset(chartHandle, VXP_nPOINTS, points);
        std::vector<float> y(size_t(subsets) * size_t(points));
        for (size_t i = 0; i < y.size(); ++i) y[i] = float(1 + i % 17);
        VXvset(chartHandle, VXP_afYDATA, y.data(), int(y.size()));
        if (subsetsPerPage) VXnset(chartHandle, VXP_nSUBSETSPERPAGE, subsetsPerPage);
        if (pointsPerPage) VXnset(chartHandle, VXP_nPOINTSPERPAGE, pointsPerPage);
        VXnset(chartHandle, VXP_hHOSTWND, int(host.value));
        Rebuild();
        return g;
    }
    // The Graph again with horizontal bars, whose X axis runs down.
    BaseGrph& RotatedGraph(int subsets, int points, int subsetsPerPage, int pointsPerPage) {
        BaseGrph& g = Graph(subsets, points, subsetsPerPage, pointsPerPage);
        VXnset(chartHandle, VXP_nPLOTTINGMETHOD, VXPM_HORZBAR);
        Rebuild();
        return g;
    }
    void Scroll(UINT message, UINT code, int pos = 0) {
        SendMessage(chartHandle, message, MAKEWPARAM(code, pos), 0);
        RunUntilIdle();
    }
    // One notch, as the window under the mouse gets it.
    void Turn(int notches) {
        SendMessage(chartHandle, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(short(notches * WHEEL_DELTA))), 0);
        RunUntilIdle();
    }
    int Bar(int bar) const { return GetScrollPos(chartHandle, bar); }

    HWND host{};
    std::vector<UINT> notified;
    std::vector<Forwarded> forwarded;
    std::function<void(UINT code)> onNotify;

private:
    static LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (!current_) return DefWindowProc(hwnd, message, wParam, lParam);
        if (message == WM_COMMAND) {
            current_->notified.push_back(HIWORD(wParam));
            if (current_->onNotify) current_->onNotify(HIWORD(wParam));
            return 0;
        }
        if (message == WM_VSCROLL || message == WM_HSCROLL) {
            current_->forwarded.push_back({message, LOWORD(wParam), int(HIWORD(wParam)), HWND(uint32_t(lParam))});
            return 0;
        }
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    static inline ScrollingTest* current_ = nullptr;
};

TEST_F(ScrollingTest, SubsetCodesMoveThePage) {
    struct Case {
        const char* what;
        int from;
        UINT code;
        int thumb;
        int to;          // the bar's position after the step
        bool forwarded;  // the message passed on
    };
    const std::vector<Case> cases = {
        {"line down", 1, SB_LINEDOWN, 0, 2, true},
        {"line up at the top: nothing", 1, SB_LINEUP, 0, 1, false},
        {"page down", 1, SB_PAGEDOWN, 0, 4, true},
        {"page up from 2 lands on 1", 2, SB_PAGEUP, 0, 1, true},
        {"page down stops at the last", 6, SB_PAGEDOWN, 0, 8, true},
        {"bottom", 1, SB_BOTTOM, 0, 8, true},
        {"top", 5, SB_TOP, 0, 1, true},
        {"thumb position", 1, SB_THUMBPOSITION, 6, 6, true},
        {"end of the scroll: no move, passed on", 3, SB_ENDSCROLL, 0, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BaseGrph& g = Graph(10, 6, 3, 0);
        ASSERT_TRUE(g.m_bScrollSubsets);
        ASSERT_EQ(g.m_nSubsetScrollPositions, 8);
        if (c.from != 1) Scroll(WM_VSCROLL, SB_THUMBPOSITION, c.from);
        forwarded.clear();
        notified.clear();
        Scroll(WM_VSCROLL, c.code, c.thumb);
        EXPECT_EQ(Bar(SB_VERT), c.to);
        EXPECT_EQ(g.m_nFirstSubset, c.to);
        EXPECT_EQ(g.m_aSubsetsInView.GetAt(0), g.m_aSubsetPageStarts.GetAt(c.to - 1));
        EXPECT_EQ(notified, std::vector<UINT>{VXWN_VSCROLL});
        ASSERT_EQ(forwarded.size(), c.forwarded ? 1u : 0u);
        if (c.forwarded) {
            EXPECT_EQ(forwarded[0].message, UINT(WM_VSCROLL));
            EXPECT_EQ(forwarded[0].code, c.code);
            EXPECT_EQ(forwarded[0].pos, c.to);
            EXPECT_EQ(forwarded[0].source, chartHandle);
        }
        VXdestroy(chartHandle);
    }
}

// The host may rewrite the step while it is told of it, or cancel it.
TEST_F(ScrollingTest, TheHostRewritesOrCancelsAStep) {
    BaseGrph& g = Graph(10, 6, 3, 0);
    onNotify = [&](UINT) { VXnset(chartHandle, VXP_nSCROLLPOS, 4); };
    Scroll(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(Bar(SB_VERT), 5) << "the host's position + 1";
    onNotify = [&](UINT) { VXnset(chartHandle, VXP_nSCROLLCODE, SB_ENDSCROLL); };
    forwarded.clear();
    Scroll(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(Bar(SB_VERT), 5);
    ASSERT_EQ(forwarded.size(), 1u);
    EXPECT_EQ(forwarded[0].code, UINT(SB_ENDSCROLL));
    onNotify = [&](UINT) { VXnset(chartHandle, VXP_nSCROLLCODE, -1); };
    forwarded.clear();
    Scroll(WM_VSCROLL, SB_BOTTOM);
    EXPECT_EQ(Bar(SB_VERT), 5);
    EXPECT_TRUE(forwarded.empty());
    EXPECT_EQ(g.m_nScrollCode, -1) << "left as the host wrote it";
}

TEST_F(ScrollingTest, AThumbTrackMovesOnlyTheBar) {
    BaseGrph& g = Graph(10, 6, 3, 0);
    Scroll(WM_VSCROLL, SB_THUMBTRACK, 6);
    EXPECT_EQ(Bar(SB_VERT), 6);
    EXPECT_EQ(g.m_nFirstSubset, 1);
    EXPECT_TRUE(forwarded.empty());
}

TEST_F(ScrollingTest, TheWheelStepsByATenthOfAPage) {
    struct Case {
        int points, perPage, notch;
    };
    for (const Case& c : {Case{100, 20, 3}, Case{5000, 1000, 100}}) {
        SCOPED_TRACE(c.perPage);
        BaseGrph& g = Graph(1, c.points, 0, c.perPage);
        ASSERT_TRUE(g.m_bScrollPoints);
        VXnset(chartHandle, VXP_nWHEELMODE, 1);
        EXPECT_TRUE(VXreinitialize(chartHandle));
        RunUntilIdle();
        notified.clear();
        Turn(-1);
        EXPECT_EQ(Bar(SB_HORZ), 1 + c.notch);
        EXPECT_EQ(g.m_nFirstPointInView, 1 + c.notch);
        EXPECT_EQ(notified, std::vector<UINT>{VXWN_HSCROLL});
        ASSERT_EQ(forwarded.size(), 1u);
        EXPECT_EQ(forwarded[0].code, 101u);
        Turn(1);
        EXPECT_EQ(g.m_nFirstPointInView, 1);
        VXdestroy(chartHandle);
    }
}

// 100000 points at 1000 a page scroll in steps of 4 points, whose last
// shows the last page.
TEST_F(ScrollingTest, ManyPointsScrollInGroupedSteps) {
    BaseGrph& g = Graph(1, 100000, 0, 1000);
    ASSERT_EQ(g.m_nPointsPerScrollStep, 4);
    ASSERT_EQ(g.m_nScrollSteps, 100000 / 4 - 1000 / 4 + 1);
    Scroll(WM_HSCROLL, SB_LINERIGHT);
    EXPECT_EQ(g.m_nFirstPointInView, 5);
    Scroll(WM_HSCROLL, SB_RIGHT);
    EXPECT_EQ(g.m_nScrollStep, g.m_nScrollSteps);
    EXPECT_EQ(g.m_nFirstPointInView, 100000 - 1000 + 1);
    EXPECT_EQ(g.m_aPointsInView.GetAt(999), 99999u);
    ASSERT_FALSE(forwarded.empty());
    EXPECT_LE(forwarded.back().pos, 32000);
    Scroll(WM_HSCROLL, SB_LINERIGHT);
    EXPECT_EQ(g.m_nFirstPointInView, 100000 - 1000 + 1) << "the last step stays";
}

// With rotated axes the vertical bar steps the points and the horizontal
// one the subsets, and each message passed on names the bar that moved.
TEST_F(ScrollingTest, RotatedAxesExchangeTheBars) {
    BaseGrph& g = RotatedGraph(10, 100, 3, 20);
    ASSERT_TRUE(g.m_bAxesRotated);
    Scroll(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(g.m_nFirstPointInView, 2);
    EXPECT_EQ(g.m_nFirstSubset, 1);
    Scroll(WM_HSCROLL, SB_LINERIGHT);
    EXPECT_EQ(g.m_nFirstSubset, 2);
    ASSERT_EQ(forwarded.size(), 2u);
    EXPECT_EQ(forwarded[0].message, UINT(WM_VSCROLL));
    EXPECT_EQ(forwarded[0].pos, 2);
    EXPECT_EQ(forwarded[1].message, UINT(WM_HSCROLL));
    EXPECT_EQ(notified, (std::vector<UINT>{VXWN_HSCROLL, VXWN_VSCROLL}));
}

}  // namespace
