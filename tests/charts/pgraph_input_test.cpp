// The Polar Graph's zoom box, driven by injected mouse input on a headless
// window as a person drags: what each press and release makes of it, the
// box kept to the plot area's shape, the host holding the capture or
// destroying the chart in a notification; and the keyboard cursor's round
// trip through the host.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "charts/pgraph/pgraph.h"
#include "frame/window_host.h"
#include "vxgraphs.h"
#include "vxgraphs_props.h"

namespace {

using vxp::testing::RunUntilIdle;

// ---- The box kept to the plot area's shape

struct ShapeCase {
    POINT start, end;
    float pw, ph;
    POINT want;
};

TEST(PGraphZoomBoxShape, ShortensTheLongerSideToThePlotAreasShape) {
    const ShapeCase cases[] = {
        {{0, 0}, {100, 100}, 200.0f, 100.0f, {100, 50}},     // too high: y shortened
        {{0, 0}, {300, 100}, 200.0f, 100.0f, {200, 100}},    // too wide: x shortened
        {{0, 0}, {-100, 100}, 200.0f, 100.0f, {-100, 50}},   // towards the left
        {{0, 0}, {-300, -100}, 200.0f, 100.0f, {-200, -100}},  // towards the upper left
        {{10, 10}, {110, 30}, 200.0f, 100.0f, {50, 30}},
        {{10, 10}, {60, 10}, 200.0f, 100.0f, {60, 10}},      // no height: left as it is
        {{0, 0}, {50, 20}, 200.0f, 0.0f, {0, 20}},           // a plot without height
    };
    for (const ShapeCase& c : cases) {
        const POINT got = PGraph::LockZoomBoxShape(c.start, c.end, c.pw, c.ph);
        EXPECT_EQ(got.x, c.want.x) << c.end.x << "," << c.end.y;
        EXPECT_EQ(got.y, c.want.y) << c.end.x << "," << c.end.y;
    }
}

// ---- Through a windowed chart and its host

class PGraphInputTest : public vx::testing::WindowHost {
protected:
    // Two subsets of 36 points round the circle, zooming allowed, the image
    // built at the window's size.
    PGraph& Chart() {
        auto& g = static_cast<PGraph&>(MakeChart(VXOT_PGRAPH));
        constexpr int kSubsets = 2, kPoints = 36;
        std::vector<float> x, y;
        for (int s = 0; s < kSubsets; ++s)
            for (int p = 0; p < kPoints; ++p) {
                x.push_back(10.0f * float(p));
                y.push_back(float(3 + s * 2 + p % 5));
            }
        VXnset(chartHandle, VXP_nSUBSETS, kSubsets);
        VXnset(chartHandle, VXP_nPOINTS, kPoints);
        VXvset(chartHandle, VXP_afXDATA, x.data(), int(x.size()));
        VXvset(chartHandle, VXP_afYDATA, y.data(), int(y.size()));
        VXnset(chartHandle, VXP_nZOOMSTYLE, VXZS_BOTH);
        Rebuild();
        return g;
    }
    void Rebuild() {
        EXPECT_TRUE(VXreinitialize(chartHandle));
        EXPECT_TRUE(VXresetimage(chartHandle, 0, 0));
        RunUntilIdle();
        received.clear();
    }
    PGraph& Polar() { return static_cast<PGraph&>(*vx::FindChart(chartHandle)); }

    SIZE Client() {
        RECT rc{};
        GetClientRect(chartHandle, &rc);
        return {rc.right, rc.bottom};
    }
    int ToClientX(int v) {
        return int(float(v) * float(Client().cx) / float(Polar().m_nLogicalWidth));
    }
    int ToClientY(int v) {
        return int(float(v) * float(Client().cy) / float(Polar().m_nLogicalHeight));
    }
    // The polar square in client pixels.
    RECT Square() {
        const CRect& sq = Polar().m_rcPolarPlot;
        return {ToClientX(sq.left), ToClientY(sq.top), ToClientX(sq.right), ToClientY(sq.bottom)};
    }
    // The point at fractions (fx, fy) of the square.
    POINT InSquare(float fx, float fy) {
        const RECT sq = Square();
        return {sq.left + int(fx * float(sq.right - sq.left)), sq.top + int(fy * float(sq.bottom - sq.top))};
    }
    // A move to the start (which finds what lies under it), press, two
    // moves, release, delivered.
    void Drag(POINT from, POINT to) {
        vxp::testing::MoveMouse(chartHandle, from);
        vxp::testing::PressButton(chartHandle, from);
        vxp::testing::MoveMouse(chartHandle, {(from.x + to.x) / 2, (from.y + to.y) / 2});
        vxp::testing::MoveMouse(chartHandle, to);
        vxp::testing::ReleaseButton(chartHandle, to);
        RunUntilIdle();
    }
    std::vector<UINT> Presses() const { return CodesAmong({VXWN_LBUTTONDOWN, VXWN_ZOOMIN, VXWN_LBUTTONUP}); }
};

struct ZoomCase {
    const char* what;
    std::function<void(PGraph&)> setUp;
    float fromX, fromY, toX, toY;  // in fractions of the square; fromX < 0: left of it
    bool shift;
    bool zoomed;
    bool pressHeard;  // VXWN_LBUTTONDOWN reached the host
};

TEST_F(PGraphInputTest, APressAndReleaseZoomOrAreAClick) {
    const std::vector<ZoomCase> cases = {
        {"a box in the square", nullptr, 0.2f, 0.2f, 0.7f, 0.7f, false, true, true},
        {"towards the upper left", nullptr, 0.8f, 0.7f, 0.2f, 0.1f, false, true, true},
        {"pressed left of the square", nullptr, -1.0f, 0.5f, 0.5f, 0.9f, false, false, true},
        {"smaller than the least box", nullptr, 0.5f, 0.5f, 0.52f, 0.52f, false, false, true},
        {"the plot a hot spot", [](PGraph& g) { g.m_bGraphHotSpot = TRUE; }, 0.2f, 0.2f, 0.7f, 0.7f, false, false,
         true},
        {"the plot a hot spot, Shift held", [](PGraph& g) { g.m_bGraphHotSpot = TRUE; }, 0.2f, 0.2f, 0.7f, 0.7f,
         true, true, true},
        {"zooming not allowed", [](PGraph& g) { g.m_nZoomStyle = 0; }, 0.2f, 0.2f, 0.7f, 0.7f, false, false, true},
        {"already zoomed", [](PGraph& g) { g.m_bZoomed = TRUE; }, 0.2f, 0.2f, 0.7f, 0.7f, false, true, true},
        {"focus mode 0", [](PGraph& g) { g.m_nFocusKeyMode = VXFK_NONE; }, 0.2f, 0.2f, 0.7f, 0.7f, false, false,
         false},
        {"focus mode 3", [](PGraph& g) { g.m_nFocusKeyMode = VXFK_KEYS; }, 0.2f, 0.2f, 0.7f, 0.7f, false, false,
         false},
        // A state may leave no least box: a box of no width is still a click.
        {"no least box, no width", [](PGraph& g) { g.m_szMinZoomBox = {0, 0}; }, 0.5f, 0.2f, 0.5f, 0.7f, false,
         false, true},
    };
    for (const ZoomCase& c : cases) {
        SCOPED_TRACE(c.what);
        PGraph& g = Chart();
        if (c.setUp) c.setUp(g);
        const RECT square = Square();
        ASSERT_GT(square.left, 10);
        const POINT from = c.fromX < 0.0f ? POINT{square.left - 5, InSquare(0.0f, c.fromY).y} : InSquare(c.fromX, c.fromY);
        const bool wasZoomed = g.m_bZoomed;
        const POINT origin = g.m_ptZoomOrigin;
        if (c.shift) vxp::testing::KeyDown(VK_SHIFT);
        Drag(from, InSquare(c.toX, c.toY));
        if (c.shift) vxp::testing::KeyUp(VK_SHIFT);
        EXPECT_EQ(g.m_bZoomed != 0, c.zoomed);
        const bool zoomedHere = c.zoomed && !wasZoomed;
        std::vector<UINT> want;
        if (c.pressHeard) want.push_back(VXWN_LBUTTONDOWN);
        if (zoomedHere) want.push_back(VXWN_ZOOMIN);
        want.push_back(VXWN_LBUTTONUP);
        EXPECT_EQ(Presses(), want);
        if (!zoomedHere) {
            EXPECT_EQ(g.m_ptZoomOrigin.x, origin.x) << "the zoom left alone";
        }
        EXPECT_FALSE(g.m_bZoomDragging);
        EXPECT_EQ(GetCapture(), HWND());
        VXdestroy(chartHandle);
    }
}

// The box's top left corner, taken from the normalized box, becomes the
// origin; the factor comes from the widths alone.
TEST_F(PGraphInputTest, TheZoomTakesTheBoxsCornerAndTheWidthsShare) {
    PGraph& g = Chart();
    const CRect square = g.m_rcPolarPlot;
    const RECT plot = g.m_rcPlot;
    const int plotPixels = ToClientX(plot.right) - ToClientX(plot.left);
    const POINT from = InSquare(0.9f, 0.9f);
    Drag(from, InSquare(0.3f, 0.35f));
    ASSERT_TRUE(g.m_bZoomed);
    const POINT a = g.m_ptDragStart, b = g.m_ptDragEnd;
    EXPECT_LT(b.x, a.x) << "dragged to the upper left";
    const int left = int(float(g.m_nLogicalWidth) * float(b.x) / float(Client().cx));
    const int top = int(float(g.m_nLogicalHeight) * float(b.y) / float(Client().cy));
    EXPECT_EQ(g.m_ptZoomOrigin.x, left - square.left);
    EXPECT_EQ(g.m_ptZoomOrigin.y, top - square.top);
    EXPECT_FLOAT_EQ(g.m_fZoomOriginX, float(left - square.left) / float(square.Width()));
    EXPECT_FLOAT_EQ(g.m_fZoomOriginY, float(top - square.top) / float(square.Height()));
    EXPECT_FLOAT_EQ(g.m_fZoomFactor, (float(plotPixels) / float(a.x - b.x) - 1.0f) / 2.0f);
    EXPECT_TRUE(g.m_bCustomized);
    ASSERT_EQ(g.m_aZoomAxes.GetSize(), 1);
    EXPECT_EQ(g.m_aZoomAxes.GetAt(0), 0u);
    // The box keeps the plot area's shape.
    const float ratio = float(plot.right - plot.left) / float(plot.bottom - plot.top) *
                        (float(Client().cx) / float(g.m_nLogicalWidth)) /
                        (float(Client().cy) / float(g.m_nLogicalHeight));
    EXPECT_NEAR(float(a.x - b.x) / float(a.y - b.y), ratio, 0.05f);
    EXPECT_GT(g.m_rcPolarPlot.Width(), square.Width()) << "the square grew";
}

// A box half as wide as the plot area doubles the square.
TEST_F(PGraphInputTest, AHalfWidthBoxGivesFactorOneHalf) {
    PGraph& g = Chart();
    int plotPixels = ToClientX(g.m_rcPlot.right) - ToClientX(g.m_rcPlot.left);
    if (plotPixels % 2 != 0) {
        // One pixel wider makes the plot's width even.
        RECT window{};
        GetWindowRect(chartHandle, &window);
        SetWindowPos(chartHandle, HWND(), 0, 0, window.right - window.left + 1, window.bottom - window.top,
                     SWP_NOMOVE | SWP_NOZORDER);
        Rebuild();
        plotPixels = ToClientX(g.m_rcPlot.right) - ToClientX(g.m_rcPlot.left);
    }
    const RECT sq = Square();
    ASSERT_EQ(plotPixels % 2, 0);
    ASSERT_LT(plotPixels / 2 + 2, sq.right - sq.left) << "the box fits the square";
    const POINT from = {sq.left + 1, sq.top + 1};
    Drag(from, {from.x + plotPixels / 2, sq.bottom - 2});
    ASSERT_TRUE(g.m_bZoomed);
    EXPECT_EQ(g.m_ptDragEnd.x - g.m_ptDragStart.x, plotPixels / 2);
    EXPECT_FLOAT_EQ(g.m_fZoomFactor, 0.5f);
}

// The corner stays inside the square wherever the mouse goes.
TEST_F(PGraphInputTest, TheCornerStaysInTheSquare) {
    PGraph& g = Chart();
    const RECT sq = Square();
    const POINT from = InSquare(0.5f, 0.5f);
    vxp::testing::MoveMouse(chartHandle, from);
    vxp::testing::PressButton(chartHandle, from);
    for (const POINT far : {POINT{sq.right + 40, sq.bottom + 40}, POINT{sq.left - 40, sq.top - 40}}) {
        vxp::testing::MoveMouse(chartHandle, far);
        RunUntilIdle();
        ASSERT_TRUE(g.m_bZoomDragging);
        EXPECT_GE(g.m_ptDragEnd.x, sq.left);
        EXPECT_LT(g.m_ptDragEnd.x, sq.right);
        EXPECT_GE(g.m_ptDragEnd.y, sq.top);
        EXPECT_LT(g.m_ptDragEnd.y, sq.bottom);
    }
    vxp::testing::ReleaseButton(chartHandle, from);
    RunUntilIdle();
}

// With a host window the host takes the capture: the drag reaches the
// chart only as the host forwards it, and the chart survives the host
// that does not.
TEST_F(PGraphInputTest, AHostWindowHoldsTheCaptureAndForwardsTheDrag) {
    for (const bool forwards : {true, false}) {
        SCOPED_TRACE(forwards);
        PGraph& g = Chart();
        g.m_hWndHost = recorder;
        const POINT from = InSquare(0.2f, 0.2f), to = InSquare(0.7f, 0.7f);
        vxp::testing::MoveMouse(chartHandle, from);
        vxp::testing::PressButton(chartHandle, from);
        RunUntilIdle();
        ASSERT_TRUE(g.m_bZoomDragging);
        EXPECT_EQ(GetCapture(), recorder);
        // The injected moves and release go to the host window.
        vxp::testing::MoveMouse(chartHandle, to);
        vxp::testing::ReleaseButton(chartHandle, to);
        RunUntilIdle();
        EXPECT_TRUE(g.m_bZoomDragging) << "nothing reached the chart";
        if (forwards) {
            SendMessage(chartHandle, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
            SendMessage(chartHandle, WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
            EXPECT_TRUE(g.m_bZoomed);
            EXPECT_FALSE(g.m_bZoomDragging);
            EXPECT_TRUE(std::any_of(received.begin(), received.end(),
                                    [](const vx::testing::HostMessage& m) { return m.message == VXWM_REPAINT; }))
                << "the repaint asked of the host";
            EXPECT_EQ(CodesAmong({VXWN_ZOOMIN}).size(), 1u);
        } else {
            // Once the host lets the capture go, the next release the
            // chart gets ends the box it never saw grow: a click.
            ReleaseCapture();
            vxp::testing::ReleaseButton(chartHandle, to);
            RunUntilIdle();
            EXPECT_FALSE(g.m_bZoomDragging);
            EXPECT_FALSE(g.m_bZoomed);
        }
        VXdestroy(chartHandle);
    }
}

// A host that destroys the chart when it hears of the zoom or of the
// cursor key leaves nothing dangling.
TEST_F(PGraphInputTest, TheHostMayDestroyTheChartInItsNotifications) {
    for (const UINT code : {UINT(VXWN_ZOOMIN), UINT(VXWN_CURSORKEY)}) {
        SCOPED_TRACE(code);
        PGraph& g = Chart();
        VXnset(chartHandle, VXP_nCURSORMODE, VXCM_POINTCROSS);
        onMessage = [&](const vx::testing::HostMessage& m) {
            if (m.message == WM_COMMAND && m.code == code && vx::FindChart(chartHandle)) VXdestroy(chartHandle);
        };
        if (code == VXWN_ZOOMIN) Drag(InSquare(0.2f, 0.2f), InSquare(0.7f, 0.7f));
        else g.MoveCursor(VXCA_NEXTPOINT);
        EXPECT_EQ(vx::FindChart(chartHandle), nullptr);
        onMessage = nullptr;
    }
}

// The keyboard cursor reports the step; indices the host writes meanwhile
// are read back, within the subsets and points in view.
TEST_F(PGraphInputTest, MoveCursorReadsBackWhatTheHostChanged) {
    struct Case {
        const char* what;
        int hostSubsetIndex, hostPointIndex;  // -1: left alone
        int wantSubset, wantPoint;
    };
    const Case cases[] = {
        {"left alone", -1, -1, 0, 1},
        {"moved by the host", 1, 7, 1, 7},
        {"moved out of view", 9, 900, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PGraph& g = Chart();
        VXnset(chartHandle, VXP_nCURSORMODE, VXCM_POINTCROSS);
        received.clear();
        onMessage = [&](const vx::testing::HostMessage& m) {
            if (m.message != WM_COMMAND || m.code != VXWN_CURSORKEY) return;
            EXPECT_TRUE(g.m_bInCursorMove);
            if (c.hostSubsetIndex >= 0) g.m_nCursorSubsetIndex = c.hostSubsetIndex;
            if (c.hostPointIndex >= 0) g.m_nCursorPointIndex = c.hostPointIndex;
        };
        g.MoveCursor(VXCA_NEXTPOINT);
        onMessage = nullptr;
        EXPECT_FALSE(g.m_bInCursorMove);
        EXPECT_EQ(g.m_nCursorSubset, c.wantSubset);
        EXPECT_EQ(g.m_nCursorPoint, c.wantPoint);
        EXPECT_EQ(CodesAmong({VXWN_CURSORKEY}).size(), 1u);
        VXdestroy(chartHandle);
    }
}

// With the prompt on hover a move over the plot writes the values there at
// the window's top left, in the desk colours; a chart showing its table
// alone prompts nothing.
TEST_F(PGraphInputTest, HoverShowsThePromptInTheDeskColours) {
    constexpr COLORREF kBack = RGB(255, 255, 0), kFore = RGB(0, 0, 255);
    for (const int tableMode : {0, 1}) {
        SCOPED_TRACE(tableMode);
        PGraph& g = Chart();
        g.m_bPromptOnHover = TRUE;
        g.m_crDeskBack = kBack;
        g.m_crDeskFore = kFore;
        g.m_nActiveGraphTableMode = tableMode;
        vxp::testing::MoveMouse(chartHandle, InSquare(0.7f, 0.4f));
        RunUntilIdle();
        const vxp::testing::Pixels shown = vxp::testing::ReadPixels(chartHandle);
        const RECT prompt = {6, 3, 120, 20};
        EXPECT_EQ(shown.Count(kBack, prompt) > 0, tableMode == 0);
        EXPECT_EQ(shown.Count(kFore, prompt) > 0, tableMode == 0);
        VXdestroy(chartHandle);
    }
}

TEST_F(PGraphInputTest, TheCursorOffMovesNothing) {
    PGraph& g = Chart();
    g.m_nCursorPointIndex = 3;
    g.MoveCursor(VXCA_NEXTPOINT);
    EXPECT_EQ(g.m_nCursorPointIndex, 3);
    EXPECT_TRUE(Codes().empty());
}

}  // namespace
