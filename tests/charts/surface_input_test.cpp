// The 3D chart turned and tilted as a user does it, in a recording host
// window: the scroll bars' steps with the host rewriting or cancelling
// them, the wheel and its timer, the animation ticks and the double click.
#include <gtest/gtest.h>

#include <functional>

#include "charts/chart_menu_host.h"
#include "charts/graph3d/sgraph3d.h"
#include "platform/testing/test_interface.h"
#include "vxgraphs.h"

namespace {

class SurfaceInputTest : public vxtest::ChartMenuHost {
protected:
    // Builds a chart at the given angles with a finished image, then empties the recorded messages
    // so that a test counts just its own. The check is an EXPECT because gtest's ASSERT macros
    // return nothing and cannot be used in a function that returns a reference.
    SGraph3D& MakeSurface(int rotation = 0, int elevation = 0) {
        SGraph3D& chart = static_cast<SGraph3D&>(MakeChart(VXOT_SGRAPH3D));
        chart.m_nRotation = rotation;
        chart.m_nElevation = elevation;
        Rebuild(chart);
        EXPECT_TRUE(chart.ResetImage(VXRI_TOTAL, 0, 0));
        received.clear();
        return chart;
    }
    // The position travels in the high word of wParam. Going through short and WORD keeps the bits
    // of a negative one: -10 is sent as 0xFFF6.
    void Scroll(UINT message, UINT code, int pos = 0) {
        SendMessage(chartHandle, message, MAKEWPARAM(code, WORD(short(pos))), 0);
    }
    long MouseMoveReports() const {
        return std::count_if(received.begin(), received.end(), [](const auto& m) { return m.code == VXWN_MOUSEMOVE; });
    }
};

// The host is told of a scroll before the step is taken and may change its position or code. A
// line down from the host's 90 gives 91, but from 400, beyond the bar, the chart stays at 100. A
// thumb position of 80 on the elevation bar is instead cut to 50. Steps stop at the ends as well:
// a page up from -40 would reach -55 and ends at -50.
TEST_F(SurfaceInputTest, TheBarsStepByTheirTablesAndTheHostsAnswer) {
    const struct {
        const char* name;
        bool rotation;
        int from;
        UINT code;
        int thumb;
        std::function<void(SGraph3D&)> host;
        int expected;
    } cases[] = {
        {"rotation at its end", true, 359, SB_LINEDOWN, 0, nullptr, 359},
        {"a page up stops at 0", true, 10, SB_PAGEUP, 0, nullptr, 0},
        {"the top of the rotation", true, 200, SB_TOP, 0, nullptr, 0},
        {"the thumb", true, 5, SB_THUMBTRACK, 123, nullptr, 123},
        {"the host's position", true, 5, SB_LINEDOWN, 0, [](SGraph3D& c) { c.m_nScrollPos = 90; }, 91},
        {"the host's position beyond the bar", true, 100, SB_LINEDOWN, 0, [](SGraph3D& c) { c.m_nScrollPos = 400; },
         100},
        {"the host cancels", true, 100, SB_LINEDOWN, 0, [](SGraph3D& c) { c.m_nScrollCode = -1; }, 100},
        {"a page up tilts by 15", false, 0, SB_PAGEUP, 0, nullptr, -15},
        {"a page up stops at -50", false, -40, SB_PAGEUP, 0, nullptr, -50},
        {"elevation at its end", false, -50, SB_PAGEUP, 0, nullptr, -50},
        {"the top of the elevation", false, 0, SB_TOP, 0, nullptr, 50},
        {"the host's thumb beyond the bar", false, 0, SB_THUMBTRACK, 10, [](SGraph3D& c) { c.m_nScrollPos = 80; },
         50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The axis that the row does not test starts at 0.
        SGraph3D& chart = MakeSurface(c.rotation ? c.from : 0, c.rotation ? 0 : c.from);
        // The handler holds references to this pass's row and chart, so it must be removed before
        // the chart is destroyed.
        onMessage = [&](const vx::testing::HostMessage& m) {
            if (c.host && (m.code == VXWN_HSCROLL || m.code == VXWN_VSCROLL)) c.host(chart);
        };
        Scroll(c.rotation ? WM_HSCROLL : WM_VSCROLL, c.code, c.thumb);
        onMessage = nullptr;
        EXPECT_EQ(c.rotation ? chart.m_nRotation : chart.m_nElevation, c.expected);
        // Rows whose value stays put are left out: without a movement neither the low detail nor
        // the bar's position is checked.
        if (c.expected != c.from) {
            EXPECT_TRUE(chart.m_bInteractive) << "drawn in low detail while moving";
            EXPECT_EQ(GetScrollPos(chartHandle, c.rotation ? SB_HORZ : SB_VERT), c.expected);
        }
        // Sent in each row, so a scroll that the host cancelled or that met the end of the bar
        // must also leave the chart in full detail.
        Scroll(c.rotation ? WM_HSCROLL : WM_VSCROLL, SB_ENDSCROLL);
        EXPECT_FALSE(chart.m_bInteractive) << "the end of the movement";
        VXdestroy(chartHandle);
    }
}

// A wheel notch turns the chart by 30 degrees: 350 + 30 = 380 is stored as 20. The movement stays
// in low detail until a timer finds that no further step has come for a while.
TEST_F(SurfaceInputTest, WheelStepsTurnOrTiltAndItsTimerEndsTheMovement) {
    SGraph3D& chart = MakeSurface(350, 0);
    vxp::testing::AdvanceClock(1);  // the tick count follows the message clock from here
    SendMessage(chartHandle, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(short(-WHEEL_DELTA))), 0);
    EXPECT_EQ(chart.m_nRotation, 20) << "toward the user from 350";
    for (int i = 0; i < 2; ++i) SendMessage(chartHandle, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(WHEEL_DELTA)), 0);
    EXPECT_EQ(chart.m_nRotation, 320) << "twice away: 20 - 60 + 360";
    EXPECT_TRUE(chart.m_bInteractive);
    // The member holds the timer's id while it runs and goes back to 0 when the movement ends.
    EXPECT_EQ(chart.m_nWheelTimer, UINT(VXTM_WHEEL));
    received.clear();
    vxp::testing::AdvanceClock(1000);
    vxp::testing::RunUntilIdle();
    EXPECT_TRUE(chart.m_bInteractive) << "less than two whole seconds";
    // The clock advances one second at a time and the queue runs after each, so that every due
    // timer message is handled at its own time. Three seconds after the last notch the movement
    // must be over.
    for (int i = 0; i < 2; ++i) {
        vxp::testing::AdvanceClock(1000);
        vxp::testing::RunUntilIdle();
    }
    EXPECT_FALSE(chart.m_bInteractive);
    EXPECT_EQ(chart.m_nWheelTimer, 0u);
    EXPECT_FALSE(KillTimer(chartHandle, VXTM_WHEEL));
    // Wheel mode 0 sends the steps to the elevation instead of the rotation, 15 degrees a notch.
    chart.m_nWheelMode = 0;
    chart.m_nRotationDetail = VXRD_FULL;
    SendMessage(chartHandle, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(WHEEL_DELTA)), 0);
    EXPECT_EQ(chart.m_nElevation, -15) << "away from the user tilts down";
    EXPECT_EQ(chart.m_nWheelTimer, 0u) << "full detail needs no end";
}

// The chart's default animation period is 200, so each advance of the clock by 200 brings one tick
// due: 355 + 5 = 360 is applied as 0, and the next tick gives 5.
TEST_F(SurfaceInputTest, AnimationTicksTurnByTheIncrementAndWrap) {
    SGraph3D& chart = MakeSurface(355, 0);
    // The wheel's timer is running when the animation starts.
    SendMessage(chartHandle, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(short(-WHEEL_DELTA))), 0);
    Rebuild(chart);
    // The wheel step above has moved the rotation, so the start value is set again.
    chart.m_nRotation = 355;
    chart.m_bAutoRotate = TRUE;
    ASSERT_TRUE(chart.ResetImage(VXRI_TOTAL, 0, 0));
    ASSERT_TRUE(chart.m_bAnimating);
    vxp::testing::AdvanceClock(200);
    vxp::testing::RunUntilIdle();
    EXPECT_EQ(chart.m_nAppliedRotation, 0) << "355 + 5 wraps";
    vxp::testing::AdvanceClock(200);
    vxp::testing::RunUntilIdle();
    EXPECT_EQ(chart.m_nAppliedRotation, 5);
    // Switching the flag off does not stop the timer by itself; the next image build does.
    chart.m_bAutoRotate = FALSE;
    chart.ResetImage(VXRI_TOTAL, 0, 0);
}

// In the mode where clicks do not take the focus, the double click must not start the animation,
// yet the host still gets exactly one report of it.
TEST_F(SurfaceInputTest, ADoubleClickSwitchesTheAnimationWhereClicksFocus) {
    for (int mode : {VXFK_KEYS, VXFK_ALL}) {
        SGraph3D& chart = MakeSurface();
        chart.m_nFocusKeyMode = mode;
        SendMessage(chartHandle, WM_LBUTTONDBLCLK, 0, MAKELPARAM(50, 50));
        EXPECT_EQ(chart.m_bAnimating, mode == VXFK_ALL) << mode;
        EXPECT_EQ(std::count_if(received.begin(), received.end(),
                                [](const auto& m) { return m.code == VXWN_LBUTTONDBLCLK; }),
                  1);
        // Stops the animation, where one was started, before the chart is destroyed.
        chart.m_bAutoRotate = FALSE;
        chart.ResetImage(VXRI_TOTAL, 0, 0);
        VXdestroy(chartHandle);
    }
}

// A held arrow key steps a bar, drawn in the low detail; its release ends
// the movement, with the chart drawn in full.
TEST_F(SurfaceInputTest, AnArrowKeyStepsABarAndItsReleaseEndsTheLowDetail) {
    // From 100 degrees and level, right and down add one degree to their axis, left and up take
    // one away, and the other axis must not move.
    const struct {
        int key;
        int rotation, elevation;
    } cases[] = {{VK_RIGHT, 101, 0}, {VK_LEFT, 99, 0}, {VK_DOWN, 100, 1}, {VK_UP, 100, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        SGraph3D& chart = MakeSurface(100, 0);
        chart.m_nFocusKeyMode = VXFK_ALL;
        // Keyboard input goes to the window that has the focus, so this comes before the key is
        // pressed.
        SetFocus(chartHandle);
        vxp::testing::KeyDown(c.key);
        // The key arrives as a queued message; the chart has not seen it until the queue has run.
        vxp::testing::RunUntilIdle();
        EXPECT_EQ(chart.m_nRotation, c.rotation);
        EXPECT_EQ(chart.m_nElevation, c.elevation);
        EXPECT_TRUE(chart.m_bInteractive);
        vxp::testing::KeyUp(c.key);
        vxp::testing::RunUntilIdle();
        EXPECT_FALSE(chart.m_bInteractive) << "drawn in full again";
        VXdestroy(chartHandle);
    }
}

// A host window with a focus frame is asked to repaint inside the frame's
// line at the top and sides, down to the image's last row.
TEST_F(SurfaceInputTest, ARotationStepAsksTheHostToRepaintInsideTheFocusFrame) {
    SGraph3D& chart = MakeSurface(100, 0);
    chart.m_hWndHost = recorder;
    for (BOOL frame : {TRUE, FALSE}) {
        SCOPED_TRACE(frame);
        chart.m_bFocusRect = frame;
        received.clear();
        Scroll(WM_HSCROLL, SB_LINEDOWN);
        ASSERT_EQ(Repaints(), 1);
        // The search result is dereferenced below without a test for the end, which relies on the
        // count of one just asserted.
        const auto repaint = std::find_if(received.begin(), received.end(),
                                          [](const auto& m) { return m.message == VXWM_REPAINT; });
        ASSERT_EQ(chart.m_nImageWidth, chart.m_nLogicalWidth) << "drawn in pixels";
        // With the frame, one pixel is taken off the left, top and right but none off the bottom.
        // Without it the recorded area is all zeros.
        const RECT expected = frame ? RECT{1, 1, chart.m_nImageWidth - 1, chart.m_nImageHeight} : RECT{};
        EXPECT_TRUE(EqualRect(&repaint->area, &expected));
    }
}

TEST_F(SurfaceInputTest, AHostThatDestroysTheChartInAScrollReportIsSurvived) {
    // The returned reference is not kept, because the chart object goes away while the scroll
    // message is still being handled.
    MakeSurface();
    // Starts the wheel's timer, so the chart is destroyed with a timer pending.
    SendMessage(chartHandle, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(WHEEL_DELTA)), 0);
    onMessage = [&](const vx::testing::HostMessage& m) {
        if (m.code == VXWN_HSCROLL) VXdestroy(m.source);
    };
    // A copy of the handle, to ask about the window's timer after the chart is gone.
    const HWND gone = chartHandle;
    Scroll(WM_HSCROLL, SB_LINEDOWN);
    onMessage = nullptr;
    EXPECT_EQ(dllChartRegistry->GetCount(), 0);
    EXPECT_FALSE(KillTimer(gone, VXTM_WHEEL));
    // Longer than the wheel's timer needs to end a movement: a tick left behind would reach the
    // destroyed chart here.
    vxp::testing::AdvanceClock(3000);
    vxp::testing::RunUntilIdle();
}

}  // namespace

namespace {

// The client point of an image point of the chart window.
POINT ClientOf(HWND chart, const SGraph3D& surface, POINT logical) {
    // A client rectangle starts at 0, 0, so right and bottom are its width and height. The product
    // is formed in double and 0.5 is added for rounding: point 333 of 1000 logical units in a
    // window 500 wide is 166.5 + 0.5, so 167.
    RECT client{};
    GetClientRect(chart, &client);
    return {LONG(double(logical.x) * client.right / surface.m_nLogicalWidth + 0.5),
            LONG(double(logical.y) * client.bottom / surface.m_nLogicalHeight + 0.5)};
}

TEST_F(SurfaceInputTest, TheHitTestFindsVertexAndRegionHotSpots) {
    for (int style : {VXPS_WIREFRAME, VXPS_SURFACE}) {
        SCOPED_TRACE(style);
        SGraph3D& chart = static_cast<SGraph3D&>(MakeChart(VXOT_SGRAPH3D));
        VXnset(chartHandle, VXP_nPLOTTINGMETHOD, style);
        chart.m_bDataHotSpots = TRUE;
        Rebuild(chart);
        ASSERT_TRUE(chart.ResetImage(VXRI_TOTAL, 0, 0));
        // Also keeps the index below from becoming -1.
        ASSERT_GT(chart.m_aHotSpots.GetSize(), 0);
        const int last = chart.m_aHotSpots.GetSize() - 1;
        VXHOTSPOT spot{};
        chart.m_aHotSpots.GetAt(last, &spot);
        POINT inside{};
        // A hot spot is either a region or a plain rectangle. The middle of a region's bounding
        // box can fall outside an irregular shape, so PtInRegion confirms the point before it is
        // used.
        if (HRGN region = chart.m_aHotSpots.GetRegion(last)) {
            RECT box{};
            GetRgnBox(region, &box);
            inside = {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
            ASSERT_TRUE(PtInRegion(region, inside.x, inside.y));
        } else {
            inside = {(spot.rcArea.left + spot.rcArea.right) / 2, (spot.rcArea.top + spot.rcArea.bottom) / 2};
        }
        const POINT client = ClientOf(chartHandle, chart, inside);
        // Clears the last hit, so a result left from an earlier call cannot satisfy the checks.
        chart.m_hsLastHit.nType = 0;
        chart.HitTest(client.x, client.y);
        EXPECT_EQ(chart.m_hsLastHit.nType, VXHS_DATAPOINT);
        EXPECT_EQ(chart.m_hsLastHit.nIndex1, spot.nIndex1);
        EXPECT_EQ(chart.m_hsLastHit.nIndex2, spot.nIndex2);
        VXdestroy(chartHandle);
    }
}

// Moving keeps the table's size, while sizing one edge keeps the opposite edge in place. Pulling
// the left edge far right stops at the minimum of 15 * 4 = 60 units: the right edge stays at 130
// and the left one ends at 70.
TEST_F(SurfaceInputTest, AFloatingTableDraggedPastTheEdgesStopsInsideTheImage) {
    SGraph3D& chart = MakeSurface();
    // The table keeps a character's width from the left and right of the image and half a line
    // from the top and bottom.
    const int textWidth = chart.m_nTextWidth, halfText = chart.m_nTextHeight / 2;
    const int right = chart.m_nImageWidth - textWidth, bottom = chart.m_nImageHeight - halfText;
    // A table 80 x 40 at (50, 50), grabbed 5 pixels inside, room for 15 characters of 4.
    const struct {
        const char* name;
        // A pointer to member lets each row name the drag flag it sets, so one loop covers moving
        // and both kinds of sizing.
        int RBaseEnt::*drag;
        POINT mouse;
        int x, y, width;
    } cases[] = {
        {"moved past the bottom right", &RBaseEnt::m_nTableMoving, {2000, 2000}, right - 80, bottom - 40, 0},
        {"moved past the top left", &RBaseEnt::m_nTableMoving, {0, 0}, textWidth, halfText, 0},
        {"left edge past the image's edge", &RBaseEnt::m_nTableSizingLeft, {0, 0}, textWidth, 50, 130 - textWidth},
        {"left edge past the right edge", &RBaseEnt::m_nTableSizingLeft, {2000, 0}, 130 - 60, 50, 60},
        {"right edge past the left edge", &RBaseEnt::m_nTableSizingRight, {60, 0}, 50, 50, 60},
        {"right edge past the image's edge", &RBaseEnt::m_nTableSizingRight, {2000, 0}, 50, 50, right - 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row starts from the same table, since the previous drag has changed its position
        // and perhaps its width.
        chart.m_anTableWidth[0] = 80;
        chart.m_anTableHeight[0] = 40;
        chart.m_anTableCharWidth[0] = 4;
        chart.m_anTableX[0] = chart.m_anTableY[0] = 50;
        chart.m_rcTables[0] = {50, 50, 130, 90};  // where the last image drew it
        chart.m_anTableFloatWidth[0] = 0;
        chart.m_ptTableGrab = {5, 5};
        // Stands in for the button press that begins a drag. It is cleared right after the mouse
        // move so that the next row has just one drag active.
        chart.*c.drag = 1;
        received.clear();
        SendMessage(chartHandle, WM_MOUSEMOVE, 0, MAKELPARAM(c.mouse.x, c.mouse.y));
        chart.*c.drag = 0;
        EXPECT_EQ(chart.m_anTableX[0], c.x);
        EXPECT_EQ(chart.m_anTableY[0], c.y);
        EXPECT_EQ(chart.m_anTableFloatWidth[0], c.width);
        // A drag does not swallow the move: the host still hears of it once.
        EXPECT_EQ(MouseMoveReports(), 1);
    }
}

TEST_F(SurfaceInputTest, OverATableHandleInThePlotTheCursorTellsWhatAPressDoes) {
    SGraph3D& chart = MakeSurface();
    ASSERT_NE(chart.m_hCursorMove, HCURSOR()) << "the library's move cursor";
    const RECT& plot = chart.m_rcPlot;
    const POINT middle{(plot.left + plot.right) / 2, (plot.top + plot.bottom) / 2};
    const struct {
        const char* name;
        int index1;
        HCURSOR expected;
    } cases[] = {
        {"the move handle", -1, chart.m_hCursorMove},
        {"an edge", -3, LoadCursor(nullptr, IDC_SIZEWE)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves one hot spot of 10 x 10 around the middle of the graph area, so the pointer
        // cannot meet another one there. Its first index tells the parts of a table apart: -1 is
        // the move handle and -3 an edge.
        chart.m_aHotSpots.RemoveAll();
        chart.m_aHotSpots.Add(middle.x - 5, middle.y - 5, middle.x + 5, middle.y + 5, VXHS_TABLEANNOTATION, c.index1,
                              0);
        // Starts as TRUE so that FALSE afterwards must come from the mouse move.
        chart.m_bDefaultCursorShown = TRUE;
        received.clear();
        // Hot spots are kept in the image's logical units, but the mouse message carries client
        // pixels.
        const POINT client = ClientOf(chartHandle, chart, middle);
        SendMessage(chartHandle, WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
        EXPECT_EQ(GetCursor(), c.expected);
        EXPECT_FALSE(chart.m_bDefaultCursorShown);
        EXPECT_EQ(MouseMoveReports(), 1);
    }
}

}  // namespace
