/*
 * Checks how messages travel: sent ones that nest inside each other, posted ones that wait in a
 * queue, and those made from keys and timers. Handlers set with On stand in for window procedures,
 * and one that returns nullopt leaves the message to the window's usual handling. Posted messages
 * are taken out either by hand with PeekMessage and GetMessage or by RunUntilIdle, which also
 * dispatches them. Hooks and timer procedures are plain functions without a context argument, so
 * they share their counters and handles with the tests through globals.
 */
#include "user_test_support.h"

namespace vxp::testing {
namespace {

class MessageTest : public UserTest {};

TEST_F(MessageTest, HostHandlerCallsBackIntoChildInsideSendMessage) {
    HWND host = CreateTop();
    HWND chart = CreateChild(host, 12);
    std::vector<WPARAM> notifications;
    On(host, [&](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
        if (message != WM_COMMAND) return std::nullopt;
        notifications.push_back(wParam);
        EXPECT_EQ(HWND(uint32_t(lParam)), chart);
        // The host asks the chart something while the chart is notifying it.
        return SendMessage(chart, WM_USER + 2, 0, 0);
    });
    // The chart is entered a second time while its first call is still waiting. The test sends
    // WM_USER + 1, the chart notifies the host, and the host sends WM_USER + 2 back to the chart.
    // The 77 then returns through all three calls.
    On(chart, [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_USER + 1)
            return SendMessage(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), 0xF71), HwndParam(hwnd));
        if (message == WM_USER + 2) return 77;
        return std::nullopt;
    });
    EXPECT_EQ(SendMessage(chart, WM_USER + 1, 0, 0), 77);
    ASSERT_EQ(notifications.size(), 1u);
    EXPECT_EQ(LOWORD(notifications[0]), 12);
    EXPECT_EQ(HIWORD(notifications[0]), 0xF71);
}

TEST_F(MessageTest, HostMayDestroyTheChildDuringItsNotification) {
    HWND host = CreateTop();
    HWND chart = CreateChild(host, 1);
    On(host, [&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        // Destroys the chart while its own handler is still on the stack, waiting for this call to
        // return.
        if (message == WM_COMMAND) DestroyWindow(HWND(uint32_t(lParam)));
        return std::nullopt;
    });
    On(chart, [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message != WM_USER) return std::nullopt;
        SendMessage(GetParent(hwnd), WM_COMMAND, 0, HwndParam(hwnd));
        // Only the handle is looked at after the send, since the window may be gone: 1 means it is
        // alive, 2 that it was destroyed. The result still reaches the sender.
        return IsWindow(hwnd) ? 1 : 2;
    });
    EXPECT_EQ(SendMessage(chart, WM_USER, 0, 0), 2);
    EXPECT_FALSE(IsWindow(chart));
}

TEST_F(MessageTest, EndlessRecursionEndsWithAFailedSend) {
    HWND top = CreateTop();
    int depth = 0;
    On(top, [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message != WM_USER) return std::nullopt;
        ++depth;
        // There is no end condition here, so only a failing send stops the nesting. Each level
        // adds one on the way back, so a positive result shows that the calls unwound normally.
        return SendMessage(hwnd, WM_USER, 0, 0) + 1;
    });
    EXPECT_GT(SendMessage(top, WM_USER, 0, 0), 0);
    EXPECT_GT(depth, 10);
}

TEST_F(MessageTest, PostedMessagesComeInOrderThroughPeekAndGet) {
    HWND top = CreateTop();
    RunUntilIdle();
    PostMessage(top, WM_USER + 1, 1, 2);
    PostMessage(top, WM_USER + 2, 3, 4);
    PostMessage(HWND(), WM_USER + 3, 0, 0);
    MSG msg;
    // Peeking without removal leaves the message in place, which is why GetMessage returns the
    // same one further down.
    ASSERT_TRUE(PeekMessage(&msg, HWND(), 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, UINT(WM_USER + 1));
    // Takes the second message out of turn; the first one and the thread message stay queued in
    // their order.
    ASSERT_TRUE(PeekMessage(&msg, HWND(), WM_USER + 2, WM_USER + 2, PM_REMOVE)) << "a range skips others";
    EXPECT_EQ(msg.wParam, 3u);
    ASSERT_TRUE(GetMessage(&msg, HWND(), 0, 0));
    EXPECT_EQ(msg.message, UINT(WM_USER + 1));
    EXPECT_EQ(msg.hwnd, top);
    ASSERT_TRUE(GetMessage(&msg, HWND(), 0, 0));
    EXPECT_EQ(msg.hwnd, HWND()) << "a thread message";
    // The exit code 3 arrives as the wParam of WM_QUIT, the message for which GetMessage returns
    // FALSE.
    PostQuitMessage(3);
    EXPECT_FALSE(GetMessage(&msg, HWND(), 0, 0));
    EXPECT_EQ(msg.message, UINT(WM_QUIT));
    EXPECT_EQ(msg.wParam, 3u);
    EXPECT_FALSE(GetMessage(&msg, HWND(), 0, 0)) << "headless, an empty queue ends the loop";
}

TEST_F(MessageTest, TranslateMessageMakesCharactersFromKeys) {
    HWND top = CreateTop();
    HWND edit = CreateChild(top, 1);
    SetFocus(edit);
    RunUntilIdle();
    recorder.Clear();
    TypeText("aB1!");
    PressKey(VK_RETURN);
    RunUntilIdle();
    std::string typed;
    for (const Delivered& d : recorder.log)
        if (d.hwnd == edit && d.message == WM_CHAR) typed.push_back(static_cast<char>(d.wParam));
    // The return key gives a carriage return, not a line feed.
    EXPECT_EQ(typed, "aB1!\r");
    // The keys are a, B, 1, ! and return; B and ! each need shift pressed first.
    EXPECT_EQ(recorder.Count(edit, WM_KEYDOWN), 7) << "five keys and two shift presses";
}

TEST_F(MessageTest, RegisteredMessagesAndFormatsShareNames) {
    UINT a = RegisterWindowMessage("VXPrivate");
    // Registered messages start at 0xC000, above the WM_USER and WM_APP ranges. Names differing
    // only in case get the same number.
    EXPECT_GE(a, 0xC000u);
    EXPECT_EQ(RegisterWindowMessage("vxprivate"), a);
    EXPECT_EQ(RegisterClipboardFormat("VXPrivate"), a);
    EXPECT_EQ(RegisterWindowMessage(""), 0u);
}

LRESULT CALLBACK NullingHook(int code, WPARAM wParam, LPARAM lParam);
// CallNextHookEx takes the handle of the current hook, which the callback can only get from
// outside its arguments.
HHOOK nullingHook;

LRESULT CALLBACK NullingHook(int code, WPARAM wParam, LPARAM lParam) {
    MSG* msg = reinterpret_cast<MSG*>(lParam);
    // The hook changes the MSG in place before it is dispatched, so the window sees the rewritten
    // message.
    if (msg->message == WM_USER + 5) msg->message = WM_NULL;
    if (msg->message == WM_USER + 6) msg->wParam = 99;
    return CallNextHookEx(nullingHook, code, wParam, lParam);
}

LRESULT CALLBACK CountingHook(int code, WPARAM wParam, LPARAM lParam);
int countingCalls = 0;
HHOOK countingHook;

LRESULT CALLBACK CountingHook(int code, WPARAM wParam, LPARAM lParam) {
    ++countingCalls;
    return CallNextHookEx(countingHook, code, wParam, lParam);
}

TEST_F(MessageTest, GetMessageHooksSeeRemovedMessagesAndMayRewriteThem) {
    HWND top = CreateTop();
    RunUntilIdle();
    // The hook installed last runs first. The counting one goes in before the other, so it is
    // reached only if NullingHook passes the call on.
    countingHook = SetWindowsHookEx(WH_GETMESSAGE, CountingHook, HINSTANCE(), 0);
    nullingHook = SetWindowsHookEx(WH_GETMESSAGE, NullingHook, HINSTANCE(), 0);
    EXPECT_EQ(LiveHooks(), hooksBefore_ + 2);
    PostMessage(top, WM_USER + 5, 0, 0);
    PostMessage(top, WM_USER + 6, 0, 0);
    MSG msg;
    PeekMessage(&msg, HWND(), 0, 0, PM_NOREMOVE);
    EXPECT_EQ(countingCalls, 0) << "peeking without removal passes no hook";
    recorder.Clear();
    RunUntilIdle();
    EXPECT_EQ(countingCalls, 2) << "the chain reaches the older hook";
    // The message was still delivered, but as WM_NULL.
    EXPECT_EQ(recorder.Count(top, WM_USER + 5), 0);
    ASSERT_EQ(recorder.Count(top, WM_USER + 6), 1);
    EXPECT_EQ(recorder.log.back().wParam, 99u);
    EXPECT_TRUE(UnhookWindowsHookEx(nullingHook));
    EXPECT_FALSE(UnhookWindowsHookEx(nullingHook));
    EXPECT_TRUE(UnhookWindowsHookEx(countingHook));
}

TEST_F(MessageTest, TimersFireAgainstTheHandDrivenClock) {
    HWND top = CreateTop();
    RunUntilIdle();
    ASSERT_EQ(SetTimer(top, 5, 100, nullptr), 5u);
    recorder.Clear();
    // One millisecond short of the 100 ms period; the next step of 1 completes it.
    AdvanceClock(99);
    RunUntilIdle();
    EXPECT_EQ(recorder.Count(top, WM_TIMER), 0);
    AdvanceClock(1);
    RunUntilIdle();
    EXPECT_EQ(recorder.Count(top, WM_TIMER), 1);
    // Three full periods pass, yet a single WM_TIMER comes, which brings the total from 1 to 2.
    AdvanceClock(350);
    RunUntilIdle();
    EXPECT_EQ(recorder.Count(top, WM_TIMER), 2) << "late timers are not queued up";
    EXPECT_EQ(recorder.log.back().wParam, 5u);
    EXPECT_TRUE(KillTimer(top, 5));
    EXPECT_FALSE(KillTimer(top, 5));
    AdvanceClock(1000);
    RunUntilIdle();
    EXPECT_EQ(recorder.Count(top, WM_TIMER), 2);
}

int timerProcCalls = 0;
void CALLBACK CountingTimerProc(HWND, UINT, UINT_PTR, DWORD) { ++timerProcCalls; }

TEST_F(MessageTest, TimerProcedureAndDestroyedWindowTimers) {
    HWND top = CreateTop();
    // Without a window the system picks the timer's id, so the returned value must be kept to kill
    // the timer later.
    UINT_PTR id = SetTimer(HWND(), 0, 50, CountingTimerProc);
    ASSERT_NE(id, 0u);
    SetTimer(top, 1, 50, nullptr);
    AdvanceClock(50);
    RunUntilIdle();
    EXPECT_EQ(timerProcCalls, 1);
    DestroyWindow(top);
    AdvanceClock(50);
    RunUntilIdle();  // the window's timer went with it
    // The timer without a window goes on after the window is destroyed, and fires a second time.
    EXPECT_EQ(timerProcCalls, 2);
    KillTimer(HWND(), id);
}

}  // namespace
}  // namespace vxp::testing
