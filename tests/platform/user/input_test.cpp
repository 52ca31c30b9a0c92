/*
 * Checks how focus, activation, capture, mouse, keyboard, cursors and scroll bars behave when
 * input is injected rather than coming from a user. A typical test builds windows, empties the
 * recorder so that creation messages do not count, injects input and then calls RunUntilIdle,
 * which retrieves and delivers what is queued. The assertions then read the recorder's log, by
 * window and message, or ask the state functions directly. Time moves through AdvanceClock, so
 * double-click timing does not depend on how fast the test runs.
 */
#include "../kernel/temp_folder.h"
#include "platform/kernel/handle_table.h"
#include "platform/kernel/modules.h"
#include "platform/kernel/resource_file.h"
#include "platform/kernel/resources.h"
#include "user_test_support.h"

namespace vxp::testing {
namespace {

class InputTest : public UserTest {};

TEST_F(InputTest, FocusMovesWithKillAndSetFocus) {
    HWND top = CreateTop();
    HWND a = CreateChild(top, 1);
    HWND b = CreateChild(top, 2, WS_CHILD | WS_VISIBLE, {220, 10, 300, 100});
    EXPECT_EQ(GetActiveWindow(), top);
    SetFocus(a);
    // Drops the messages of the first SetFocus, so that the log holds exactly the two of the move
    // from a to b.
    recorder.Clear();
    EXPECT_EQ(SetFocus(b), a);
    EXPECT_EQ(GetFocus(), b);
    ASSERT_EQ(recorder.log.size(), 2u);
    EXPECT_EQ(recorder.log[0].hwnd, a);
    EXPECT_EQ(recorder.log[0].message, UINT(WM_KILLFOCUS));
    // WM_KILLFOCUS names the window that gains the focus.
    EXPECT_EQ(recorder.log[0].wParam, WPARAM(b.value));
    EXPECT_EQ(recorder.log[1].hwnd, b);
    EXPECT_EQ(recorder.log[1].message, UINT(WM_SETFOCUS));
    // Destroying the focus window hands the focus to its parent.
    DestroyWindow(b);
    EXPECT_EQ(GetFocus(), top);
}

TEST_F(InputTest, ActivationBetweenTopLevelWindows) {
    HWND first = CreateTop();
    HWND second = CreateTop();
    // The window created last is the active one, so activating the first is a real change.
    EXPECT_EQ(GetActiveWindow(), second);
    recorder.Clear();
    SetActiveWindow(first);
    // The window losing activation and the one gaining it get one WM_ACTIVATE each.
    EXPECT_EQ(recorder.Only({WM_ACTIVATE}, second).size(), 1u);
    EXPECT_EQ(recorder.Only({WM_ACTIVATE}, first).size(), 1u);
    EXPECT_EQ(GetFocus(), first) << "DefWindowProc focuses the activated window";
    DestroyWindow(first);
    EXPECT_EQ(GetActiveWindow(), second);
}

TEST_F(InputTest, CaptureTakesTheMouseAndIsReleasedOnDestroy) {
    // A popup without border or caption at the screen's origin has client coordinates equal to
    // screen coordinates, which keeps the numbers in this test simple.
    HWND top = CreateTop(WS_POPUP | WS_VISIBLE, {0, 0, 400, 400});
    HWND a = CreateChild(top, 1, WS_CHILD | WS_VISIBLE, {0, 0, 100, 100});
    HWND b = CreateChild(top, 2, WS_CHILD | WS_VISIBLE, {200, 200, 300, 300});
    RunUntilIdle();
    SetCapture(a);
    recorder.Clear();
    MoveMouse(top, POINT{250, 250});  // over b, but a holds the capture
    RunUntilIdle();
    EXPECT_EQ(recorder.Count(a, WM_MOUSEMOVE), 1);
    EXPECT_EQ(recorder.Count(b, WM_MOUSEMOVE), 0);
    // The point lies outside a, which is 100 wide. Capture delivers it all the same, measured from
    // a's own corner, which coincides with top's.
    EXPECT_EQ(GET_X_LPARAM(recorder.log.back().lParam), 250) << "in a's client coordinates";
    EXPECT_EQ(SetCapture(b), a);
    EXPECT_EQ(recorder.Count(a, WM_CAPTURECHANGED), 1);
    DestroyWindow(b);
    // Destroying the window that holds the capture leaves nobody holding it, and the earlier
    // holder does not get it back.
    EXPECT_EQ(GetCapture(), HWND());
    MoveMouse(top, POINT{50, 50});
    RunUntilIdle();
    // With no capture the window under the point gets the move again. The recorder was not
    // cleared, so the count includes the earlier move.
    EXPECT_EQ(recorder.Count(a, WM_MOUSEMOVE), 2);
}

TEST_F(InputTest, MouseMessagesCarryClientPointsKeysAndCursor) {
    HWND top = CreateTop(WS_POPUP | WS_VISIBLE, {0, 0, 400, 400});
    HWND child = CreateChild(top, 1, WS_CHILD | WS_VISIBLE, {100, 100, 300, 300});
    RunUntilIdle();
    recorder.Clear();
    // Control stays down across the whole click, so the button message must carry MK_CONTROL
    // beside MK_LBUTTON.
    KeyDown(VK_CONTROL);
    Click(child, POINT{5, 6});
    KeyUp(VK_CONTROL);
    RunUntilIdle();
    std::vector<UINT> mouse = recorder.Only({WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}, child);
    EXPECT_EQ(mouse, (std::vector<UINT>{WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}));
    for (const Delivered& d : recorder.log) {
        if (d.hwnd != child || d.message != WM_LBUTTONDOWN) continue;
        // The child starts at (100, 100), yet lParam holds 5 and 6: the point is relative to the
        // child, not to the screen or the parent.
        EXPECT_EQ(GET_X_LPARAM(d.lParam), 5);
        EXPECT_EQ(GET_Y_LPARAM(d.lParam), 6);
        EXPECT_EQ(d.wParam, WPARAM(MK_LBUTTON | MK_CONTROL));
    }
    EXPECT_GT(recorder.Count(child, WM_SETCURSOR), 0);
    EXPECT_GT(recorder.Count(child, WM_NCHITTEST), 0);
    EXPECT_EQ(CurrentCursorName(), "#32512") << "the class cursor, IDC_ARROW";
    EXPECT_EQ(GetKeyState(VK_CONTROL) & 0x8000, 0);
}

TEST_F(InputTest, DoubleClicksNeedTheClassStyleAndTiming) {
    struct Case {
        const char* className;
        DWORD pause;
        int doubleClicks;
    };
    // Only the first case makes a double click. The second uses a class that does not ask for
    // them, and in the third the 600 ms pause is longer than the double-click time.
    const Case cases[] = {{"RecDbl", 0, 1}, {"RecChild", 0, 0}, {"RecDbl", 600, 0}};
    HWND top = CreateTop(WS_POPUP | WS_VISIBLE, {0, 0, 400, 400});
    for (const Case& c : cases) {
        HWND child = CreateChild(top, 1, WS_CHILD | WS_VISIBLE, {0, 0, 200, 200}, c.className);
        RunUntilIdle();
        recorder.Clear();
        Click(child, POINT{10, 10});
        RunUntilIdle();
        AdvanceClock(c.pause);
        // One pixel away from the first click, which is still near enough to pair with it.
        Click(child, POINT{11, 10});
        RunUntilIdle();
        EXPECT_EQ(recorder.Count(child, WM_LBUTTONDBLCLK), c.doubleClicks) << c.className << " " << c.pause;
        // A double click replaces the second button-down message, so that case records one
        // WM_LBUTTONDOWN and the others two.
        EXPECT_EQ(recorder.Count(child, WM_LBUTTONDOWN), 2 - c.doubleClicks);
        DestroyWindow(child);
        // Lets the double-click time run out. The next child lies at the same place, and its first
        // click must not pair with this one's last.
        AdvanceClock(1000);
    }
}

TEST_F(InputTest, WheelGoesToTheFocusAndUpToTheParent) {
    HWND top = CreateTop();
    HWND child = CreateChild(top, 1);
    SetFocus(child);
    RunUntilIdle();
    recorder.Clear();
    TurnWheel(child, POINT{3, 3}, -WHEEL_DELTA);
    RunUntilIdle();
    ASSERT_EQ(recorder.Count(child, WM_MOUSEWHEEL), 1);
    EXPECT_EQ(recorder.Count(top, WM_MOUSEWHEEL), 1) << "DefWindowProc passes it on";
    for (const Delivered& d : recorder.log) {
        if (d.message == WM_MOUSEWHEEL) {
            // The macro reads the high word as a signed number, so a turn towards the user stays
            // negative, in the child and in the parent alike.
            EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(d.wParam), -WHEEL_DELTA);
        }
    }
}

TEST_F(InputTest, KeyStateFollowsRetrievedInputAsyncStateFollowsInjection) {
    HWND top = CreateTop();
    RunUntilIdle();
    KeyDown(VK_SHIFT);
    // The asynchronous state changes with the injection itself, while GetKeyState changes only
    // when the message is taken from the queue.
    EXPECT_NE(GetAsyncKeyState(VK_SHIFT) & 0x8000, 0);
    EXPECT_EQ(GetKeyState(VK_SHIFT) & 0x8000, 0) << "not yet retrieved";
    RunUntilIdle();
    EXPECT_NE(GetKeyState(VK_SHIFT) & 0x8000, 0);
    KeyUp(VK_SHIFT);
    PressKey(VK_CAPITAL);
    RunUntilIdle();
    EXPECT_EQ(GetKeyState(VK_SHIFT) & 0x8000, 0);
    // The low bit is the toggle state, which flips with each press and stays after the key is up;
    // 0x8000 is the key being down.
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1) << "toggled";
    PressKey(VK_CAPITAL);
    RunUntilIdle();
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 0);
    // One press of shift and two of caps lock make three; key-up messages are not counted.
    EXPECT_EQ(recorder.Count(top, WM_KEYDOWN), 3) << "the focus window, activated on creation, got them";
}

TEST_F(InputTest, CursorsOfTheSystemAndOfModuleResources) {
    HCURSOR arrow = LoadCursor(HINSTANCE(), IDC_ARROW);
    ASSERT_TRUE(arrow);
    EXPECT_EQ(LoadCursor(HINSTANCE(), IDC_ARROW), arrow) << "shared";
    EXPECT_TRUE(DestroyCursor(arrow));
    EXPECT_EQ(LoadCursor(HINSTANCE(), IDC_ARROW), arrow) << "a shared cursor outlives DestroyCursor";
    EXPECT_FALSE(LoadCursor(HINSTANCE(), MAKEINTRESOURCE(5))) << "no such system cursor";
    HINSTANCE module = GetModuleHandle(nullptr);
    const BYTE image[8] = {};
    // Registers a cursor under id 1580 in the program's own module. The neighbouring id 1581 is
    // left free for the failing lookup below.
    ASSERT_TRUE(vxp::RegisterResource(module, RT_GROUP_CURSOR, MAKEINTRESOURCE(1580), image, sizeof image));
    HCURSOR own = LoadCursor(module, MAKEINTRESOURCE(1580));
    ASSERT_TRUE(own);
    EXPECT_NE(own, arrow);
    EXPECT_FALSE(LoadCursor(module, MAKEINTRESOURCE(1581)));
    SetCursor(own);
    EXPECT_EQ(CurrentCursorName(), "#1580");
    // SetCursor returns the cursor in place before the call, even when it refuses the new handle.
    EXPECT_EQ(SetCursor(HCURSOR(0x01234567u)), own) << "a stale handle leaves the cursor as it is";
    EXPECT_EQ(CurrentCursor(), own);
}

// A resource library's images go with it: loading, using and freeing it
// again and again leaves no image behind.
TEST_F(InputTest, CursorsAndIconsOfAResourceLibraryDieWithIt) {
    vxtest::TempFolder folder;
    const std::vector<uint8_t> image(8, 0);
    ASSERT_TRUE(vxp::WriteResourceFile(
        folder / "vxcursors.dll",
        {{vxp::MakeResourceKey(RT_GROUP_CURSOR), vxp::MakeResourceKey(MAKEINTRESOURCE(1580)), image},
         {vxp::MakeResourceKey(RT_GROUP_ICON), vxp::MakeResourceKey("CHART"), image}}));
    vxp::SetResourceFolders({folder.Path()});
    // Baseline taken before the first load. Cursors are counted under the Icon kind as well, so
    // this one number covers both images.
    const size_t images = vxp::LiveHandleCount(vxp::HandleKind::Icon);
    for (int cycle = 0; cycle < 3; ++cycle) {
        // The name has no extension, and the file is found as vxcursors.dll in the folder set
        // above.
        HMODULE library = LoadLibrary("vxcursors");
        ASSERT_TRUE(library);
        HCURSOR cursor = LoadCursor(library, MAKEINTRESOURCE(1580));
        ASSERT_TRUE(cursor);
        EXPECT_EQ(LoadCursor(library, MAKEINTRESOURCE(1580)), cursor) << "shared while the library lives";
        EXPECT_TRUE(LoadIcon(library, "CHART"));
        EXPECT_TRUE(FreeLibrary(library));
        // Neither image was destroyed by hand, so freeing the library alone must bring the count
        // back. Comparing with the same baseline in each cycle shows a leak of even one handle.
        EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::Icon), images) << "cycle " << cycle;
        EXPECT_FALSE(DestroyCursor(cursor)) << "the handle died with its module";
    }
    // The resource folders are set for the whole program, so they are put back for the tests that
    // follow.
    vxp::ResetResourceFolders();
}

TEST_F(InputTest, DisabledWindowsGetNoMouseInput) {
    HWND top = CreateTop(WS_POPUP | WS_VISIBLE, {0, 0, 400, 400});
    HWND child = CreateChild(top, 1, WS_CHILD | WS_VISIBLE | WS_DISABLED, {0, 0, 100, 100});
    RunUntilIdle();
    recorder.Clear();
    // The point lies over the disabled child. The click passes through to the parent, and the
    // child sees none of it.
    Click(top, POINT{10, 10});
    RunUntilIdle();
    EXPECT_EQ(recorder.Count(child, WM_LBUTTONDOWN), 0);
    EXPECT_EQ(recorder.Count(top, WM_LBUTTONDOWN), 1);
}

TEST_F(InputTest, ScrollBarClicksAndThumbDragsSendScrollCodes) {
    HWND top = CreateTop(WS_POPUP | WS_VISIBLE, {0, 0, 400, 400});
    HWND child = CreateChild(top, 1, WS_CHILD | WS_VISIBLE | WS_VSCROLL, {0, 0, 200, 200});
    // The position stays at 0, so the thumb sits at the top of its track and y = 150 falls in the
    // page area below it.
    SetScrollRange(child, SB_VERT, 0, 100, FALSE);
    RunUntilIdle();
    recorder.Clear();
    // Half the bar's width in from the right edge at 200 puts the clicks in the middle of the bar.
    int bar = GetSystemMetrics(SM_CXVSCROLL);
    ClickOnScreen(POINT{200 - bar / 2, 3});    // the up arrow
    ClickOnScreen(POINT{200 - bar / 2, 196});  // the down arrow
    ClickOnScreen(POINT{200 - bar / 2, 150});  // the page below the thumb
    RunUntilIdle();
    DragScrollThumb(child, SB_VERT, 40);
    std::vector<int> codes;
    for (const Delivered& d : recorder.log)
        if (d.hwnd == child && d.message == WM_VSCROLL) codes.push_back(LOWORD(d.wParam));
    // Each click gives its own code and then SB_ENDSCROLL. The drag gives a track code, the final
    // position and the same ending.
    EXPECT_EQ(codes, (std::vector<int>{SB_LINEUP, SB_ENDSCROLL, SB_LINEDOWN, SB_ENDSCROLL, SB_PAGEDOWN, SB_ENDSCROLL,
                                       SB_THUMBTRACK, SB_THUMBPOSITION, SB_ENDSCROLL}));
}

}  // namespace
}  // namespace vxp::testing
