// Top-level windows on the X server: placed, titled and painted as the
// platform has them, and the window manager's close and resize coming back.
#include "platform/kernel/debug_output.h"
#include "platform/kernel/modules.h"
#include "platform/user/cursors.h"
#include "resources/cursors.h"
#include "x11_test_support.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <chrono>

namespace vxp::testing {
namespace {

// Fill colour shared by the windows here. Tests look for this exact value in pixels read from the
// server and from the platform, so a missing repaint shows up as another colour.
constexpr COLORREF kTeal = RGB(0, 128, 128);

class X11WindowTest : public X11Test {};

// Follows one window through its whole life, comparing the server's view over the probe connection
// with the platform's own state at each step.
TEST_F(X11WindowTest, AWindowShowsItsSurfaceAtItsPlace) {
    HWND hwnd = CreateFilledWindow("Shown", RECT{60, 40, 460, 340}, kTeal);
    Window shown = None;
    ASSERT_TRUE(RunUntil([&] { return (shown = XWindowTitled("Shown")) != None; }));
    // Finding the title proves that the X window exists, not that its pixels have arrived, so the
    // test settles before reading them.
    Settle();
    XWindowAttributes attributes;
    ASSERT_TRUE(XGetWindowAttributes(probe_, shown, &attributes));
    EXPECT_EQ(attributes.x, 60);
    EXPECT_EQ(attributes.y, 40);
    // The RECT holds edges, not sizes: 460 - 60 gives a width of 400, and 340 - 40 a height of
    // 300.
    EXPECT_EQ(attributes.width, 400);
    EXPECT_EQ(attributes.height, 300);
    EXPECT_EQ(attributes.map_state, IsViewable);
    Pixels onServer = XPixels(shown);
    Pixels painted = ReadPixels(hwnd, true);
    ASSERT_EQ(onServer.width, painted.width);
    ASSERT_EQ(onServer.height, painted.height);
    EXPECT_EQ(onServer.colors, painted.colors);
    // Half of the window's 400 * 300 pixels is the bar, which leaves room for a frame and caption
    // in other colours.
    EXPECT_GT(onServer.Count(kTeal), 300 * 200) << "the client area is painted";

    // Moved, retitled and hidden by the platform, the X window follows.
    SetWindowPos(hwnd, HWND(), 100, 80, 300, 200, SWP_NOZORDER);
    SetWindowText(hwnd, "Renamed");
    Settle();
    // The same X id under the new title shows that the window was renamed in place, not replaced
    // by a new one.
    EXPECT_EQ(XWindowTitled("Renamed"), shown);
    XGetWindowAttributes(probe_, shown, &attributes);
    EXPECT_EQ(attributes.x, 100);
    EXPECT_EQ(attributes.width, 300);
    EXPECT_EQ(XPixels(shown).colors, ReadPixels(hwnd, true).colors);
    ShowWindow(hwnd, SW_HIDE);
    Settle();
    // The query goes by the old id, so hiding has to unmap the X window and keep it; it disappears
    // with DestroyWindow below.
    XGetWindowAttributes(probe_, shown, &attributes);
    EXPECT_EQ(attributes.map_state, IsUnmapped);
    DestroyWindow(hwnd);
    Settle();
    EXPECT_EQ(XWindowTitled("Renamed"), Window(None));
}

TEST_F(X11WindowTest, TheWindowManagersCloseAndResizeArriveAsMessages) {
    HWND hwnd = CreateFilledWindow("Managed", RECT{10, 10, 310, 210}, kTeal);
    Window shown = None;
    ASSERT_TRUE(RunUntil([&] { return (shown = XWindowTitled("Managed")) != None; }));

    XResizeWindow(probe_, shown, 500, 350);
    // The condition below asks the platform alone and sends nothing on the probe's connection, so
    // the resize could otherwise stay in Xlib's output buffer.
    XFlush(probe_);
    ASSERT_TRUE(RunUntil([&] {
        RECT rect;
        GetWindowRect(hwnd, &rect);
        // The window starts at 300 by 200 (310 - 10 and 210 - 10), so this cannot hold before the
        // server's resize has reached the platform.
        return rect.right - rect.left == 500 && rect.bottom - rect.top == 350;
    }));
    Settle();
    Pixels onServer = XPixels(shown);
    EXPECT_EQ(onServer.width, 500);
    EXPECT_EQ(onServer.colors, ReadPixels(hwnd, true).colors);
    // The point (480, 330) lies outside the old 300 by 200 and inside the new 500 by 350, so stale
    // or unpainted pixels would be caught here.
    EXPECT_EQ(onServer.At(480, 330), kTeal) << "the grown area is repainted";

    // A close request in the form window managers use: a WM_PROTOCOLS client message of 32-bit
    // items, whose first item is the WM_DELETE_WINDOW atom.
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = shown;
    close.xclient.message_type = XInternAtom(probe_, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = long(XInternAtom(probe_, "WM_DELETE_WINDOW", False));
    // With an empty event mask, X delivers the event to the client that created the window, which
    // here is the platform.
    XSendEvent(probe_, shown, False, NoEventMask, &close);
    XFlush(probe_);
    EXPECT_TRUE(RunUntil([&] { return !IsWindow(hwnd); })) << "DefWindowProc destroys on WM_CLOSE";
}

// GetMessage waits on the server and the timers together: a timer due in
// 50 ms wakes it by the real clock, with nothing arriving from the server.
TEST_F(X11WindowTest, GetMessageWakesForTheNextTimer) {
    HWND hwnd = CreateFilledWindow("Timed", RECT{0, 0, 100, 100}, kTeal);
    // Clears the messages left from creating the window, so the wait measured below is for the
    // timer.
    RunUntilIdle();
    SetTimer(hwnd, 7, 50, nullptr);
    auto started = std::chrono::steady_clock::now();
    // The loop dispatches whatever comes first and stops with WM_TIMER still in msg, undispatched,
    // so its fields can be checked.
    MSG msg;
    while (GetMessage(&msg, HWND(), 0, 0) > 0 && msg.message != WM_TIMER) DispatchMessage(&msg);
    auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(msg.message, UINT(WM_TIMER));
    EXPECT_EQ(msg.wParam, WPARAM(7));
    // Allows 5 ms below the 50 ms period for clock granularity; the upper bound tells a timer
    // wake-up from a stall.
    EXPECT_GE(waited, std::chrono::milliseconds(45));
    EXPECT_LT(waited, std::chrono::seconds(2));
    KillTimer(hwnd, 7);
}

TEST_F(X11WindowTest, TheKeyboardFocusOfTheServerActivatesTheWindow) {
    HWND first = CreateFilledWindow("First", RECT{0, 0, 200, 100}, kTeal);
    HWND second = CreateFilledWindow("Second", RECT{300, 0, 500, 100}, kTeal);
    Window shown = None;
    ASSERT_TRUE(RunUntil([&] { return (shown = XWindowTitled("First")) != None && XWindowTitled("Second") != None; }));
    // The window created last starts out active, so the later change to the first one must come
    // from the server's focus.
    ASSERT_EQ(GetActiveWindow(), second);
    XSetInputFocus(probe_, shown, RevertToParent, CurrentTime);  // as a window manager does on a click
    XFlush(probe_);
    EXPECT_TRUE(RunUntil([&] { return GetActiveWindow() == first; }));
    EXPECT_EQ(GetFocus(), first);
    // With the focus on the root, none of the platform's windows holds it, and the active window
    // must become null.
    XSetInputFocus(probe_, DefaultRootWindow(probe_), RevertToParent, CurrentTime);  // to another program
    XFlush(probe_);
    EXPECT_TRUE(RunUntil([&] { return GetActiveWindow() == HWND(); }));
}

// Another program destroyed our X window: what the platform then asks of
// it fails on the server, and is logged, not fatal.
TEST_F(X11WindowTest, AnXErrorIsLoggedAndTheHostGoesOn) {
    std::vector<std::string> messages;
    ScopedDebugSink sink([&](const char* text) { messages.emplace_back(text); });
    HWND hwnd = CreateFilledWindow("Doomed", RECT{0, 0, 200, 100}, kTeal);
    Window shown = None;
    ASSERT_TRUE(RunUntil([&] { return (shown = XWindowTitled("Doomed")) != None; }));
    XDestroyWindow(probe_, shown);
    // Waits until the server has carried out the destruction, so the platform's next requests are
    // certain to name a dead window.
    XSync(probe_, False);
    SetWindowPos(hwnd, HWND(), 10, 10, 300, 200, SWP_NOZORDER);
    InvalidateRect(hwnd, nullptr, TRUE);
    // X reports errors asynchronously, some time after the failing request, so the message loop
    // has to run before one can be logged.
    EXPECT_TRUE(RunUntil([&] { return !messages.empty(); }));
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.front().find("X error \"BadWindow"), std::string::npos) << messages.front();
    EXPECT_TRUE(IsWindow(hwnd));
    // The point (250, 150) is outside the original 200 by 100, so teal there proves a repaint at
    // the new size, made after the X window was lost.
    EXPECT_EQ(ReadPixels(hwnd).At(250, 150), kTeal) << "painting goes on";
}

TEST_F(X11WindowTest, TheHostCarriesOnHeadlessWhenTheServerGoes) {
    std::vector<std::string> messages;
    ScopedDebugSink sink([&](const char* text) { messages.emplace_back(text); });
    HWND hwnd = CreateFilledWindow("Orphan", RECT{0, 0, 200, 100}, kTeal);
    ASSERT_TRUE(RunUntil([&] { return XWindowTitled("Orphan") != None; }));
    // The probe closes while the server still lives, since Xlib treats a broken connection as
    // fatal; the exchange leaves probe_ null so that it no longer points to a closed display.
    XCloseDisplay(std::exchange(probe_, nullptr));
    server_->Kill();

    MSG msg;
    EXPECT_FALSE(GetMessage(&msg, HWND(), 0, 0)) << "headless again: nothing can arrive";
    SetWindowPos(hwnd, HWND(), 0, 0, 300, 150, SWP_NOZORDER | SWP_NOMOVE);
    InvalidateRect(hwnd, nullptr, TRUE);
    RunUntilIdle();
    EXPECT_EQ(ReadPixels(hwnd).At(250, 80), kTeal) << "the window still paints";
    // The loss is reported once, although resizing, invalidating and painting all follow it.
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& text) { return text.find("X server went away") != std::string::npos; }),
              1);
}

TEST_F(X11WindowTest, TheScreenIsTheServersWithItsResolution) {
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1280);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1024);
    HDC screen = GetDC(HWND());
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 96) << "without a resolution set on the server";
    ReleaseDC(HWND(), screen);

    // What a desktop tells its programs, read when the display is opened.
    const char resources[] = "Xft.dpi:\t120\n";
    // The length leaves out the terminating NUL: 13 bytes for the name with its colon, the tab,
    // the three digits and the newline.
    XChangeProperty(probe_, DefaultRootWindow(probe_), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(resources), int(sizeof resources - 1));
    // The platform reads the property over its own connection, so it must be on the server before
    // the display is opened again.
    XSync(probe_, False);
    ASSERT_TRUE(VxUseDisplay("x11"));
    screen = GetDC(HWND());
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 120);
    ReleaseDC(HWND(), screen);

    // Going headless must drop both values taken from the server, the screen size and the 120 dpi.
    VxUseDisplay("headless");
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920) << "the virtual screen's own size again";
    screen = GetDC(HWND());
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 96);
    ReleaseDC(HWND(), screen);
}

// The library's cursors reach the display as their images; every kind of
// cursor is taken without an X error.
TEST_F(X11WindowTest, CursorsAreShownAsTheirImages) {
    HINSTANCE module = RegisterModule("x11-cursors.dll");
    vx::RegisterLibraryCursors(module);
    HCURSOR zoom = LoadCursor(module, MAKEINTRESOURCE(1581));
    std::optional<display::CursorLook> look = user::CursorLookOf(zoom);
    ASSERT_TRUE(look);
    EXPECT_EQ(look->width, 32);
    EXPECT_EQ(look->height, 32);
    EXPECT_EQ(look->hotSpot.x, 11);
    // Pixels are stored row by row, 32 to a row, so (18, 11) is index 11 * 32 + 18 = 370. The
    // values tested are 0 for clear, 1 for black and 2 for white.
    auto at = [&](int x, int y) { return look->pixels[size_t(y) * 32 + size_t(x)]; };
    EXPECT_EQ(at(11 + 7, 11), 1) << "the glass's black ring";
    EXPECT_EQ(at(11 + 9, 11), 2) << "its white rim";
    EXPECT_EQ(at(0, 31), 0) << "clear elsewhere";
    EXPECT_EQ(user::CursorLookOf(LoadCursor(HINSTANCE(), IDC_CROSS))->systemId, 32515);

    std::vector<std::string> messages;
    ScopedDebugSink sink([&](const char* text) { messages.emplace_back(text); });
    CreateFilledWindow("Pointed", RECT{0, 0, 100, 100}, kTeal);
    ASSERT_TRUE(RunUntil([&] { return XWindowTitled("Pointed") != None; }));
    for (HCURSOR cursor : {zoom, LoadCursor(HINSTANCE(), IDC_CROSS), HCURSOR(), LoadCursor(HINSTANCE(), IDC_ARROW)})
        SetCursor(cursor);
    // A rejected cursor would be reported late, so the errors must have time to arrive before the
    // log is checked for being empty.
    Settle();
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// A window larger than the largest request the server takes (and than the
// shared segment) is pushed in pieces, through shared memory or without.
class X11LargeWindowTest : public X11Test, public ::testing::WithParamInterface<bool> {
protected:
    std::vector<std::string> DisabledExtensions() const override {
        return GetParam() ? std::vector<std::string>{} : std::vector<std::string>{"MIT-SHM"};
    }
    // Large enough to hold the whole 2300 by 2000 window, as a server need not keep pixels beyond
    // the screen's edge.
    SIZE ScreenSize() const override { return SIZE{2400, 2100}; }
};

TEST_P(X11LargeWindowTest, IsPushedInPieces) {
    HWND hwnd = CreateFilledWindow("Large", RECT{0, 0, 2300, 2000}, kTeal);
    Window shown = None;
    ASSERT_TRUE(RunUntil([&] { return (shown = XWindowTitled("Large")) != None; }));
    // Guards the test's premise: at 4 bytes a pixel the image takes 4,600,000 units, and a server
    // accepting that in one request would leave the splitting untested.
    ASSERT_LT(XExtendedMaxRequestSize(probe_), 2300 * 2000) << "the limit, in 4-byte units, is below the pixels";
    Settle();
    EXPECT_EQ(XPixels(shown).colors, ReadPixels(hwnd, true).colors);
}

INSTANTIATE_TEST_SUITE_P(SharedMemory, X11LargeWindowTest, ::testing::Values(true, false),  // Xlib has a Bool macro
                         [](const auto& info) { return info.param ? "Shared" : "Plain"; });

// Uses no fixture, as it needs no running server, and sets DISPLAY for the whole process.
TEST(X11DisplayChoice, AServerThatDoesNotAnswerLeavesTheDisplayHeadless) {
    std::vector<std::string> messages;
    ScopedDebugSink sink([&](const char* text) { messages.emplace_back(text); });
    setenv("DISPLAY", ":4095", 1);
    EXPECT_FALSE(VxUseDisplay("x11"));
    EXPECT_FALSE(VxUseDisplay("vga"));
    // Each failed choice logs exactly one message, in call order, which the indexing below relies
    // on.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("cannot open the X display \":4095\""), std::string::npos);
    EXPECT_NE(messages[1].find("unknown display \"vga\""), std::string::npos);
    MSG msg;
    EXPECT_FALSE(GetMessage(&msg, HWND(), 0, 0)) << "headless: GetMessage never waits";
}

}  // namespace
}  // namespace vxp::testing
