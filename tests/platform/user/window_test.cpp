/*
 * Exercises the window manager through its public calls: class registration, creation and
 * destruction, geometry, Z order, visibility, subclassing and the answers given for bad handles.
 * The windows mostly use the recording procedure, so a test performs one call and then compares
 * the logged messages with the expected order, or checks the state and return values directly.
 * Where a test needs a particular answer to a message, it installs a handler with On or supplies
 * its own window procedure.
 */
#include <cstring>

#include "user_test_support.h"

namespace vxp::testing {
namespace {

class WindowTest : public UserTest {};

TEST_F(WindowTest, ClassRegistrationAndLookup) {
    WNDCLASS wc{};
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = "SomeClass";
    wc.style = CS_DBLCLKS;
    ATOM atom = RegisterClass(&wc);
    ASSERT_NE(atom, 0);
    EXPECT_EQ(RegisterClass(&wc), 0) << "the same name twice";
    WNDCLASS found{};
    ASSERT_TRUE(GetClassInfo(HINSTANCE(), "someclass", &found)) << "names are case-insensitive";
    EXPECT_EQ(found.style, UINT(CS_DBLCLKS));
    // The atom returned by RegisterClass stands in for the class name.
    HWND hwnd = CreateWindowEx(0, MAKEINTATOM(atom), "", WS_POPUP, 0, 0, 10, 10, HWND(), HMENU(), HINSTANCE(), nullptr);
    ASSERT_TRUE(IsWindow(hwnd));
    char name[32];
    // The returned length leaves out the terminating zero: SomeClass has 9 characters. The name
    // comes back as it was registered, not in the case used for a lookup.
    EXPECT_EQ(GetClassName(hwnd, name, sizeof name), 9);
    EXPECT_STREQ(name, "SomeClass");
    EXPECT_FALSE(UnregisterClass("SomeClass", HINSTANCE())) << "a class with windows stays";
    DestroyWindow(hwnd);
    EXPECT_TRUE(UnregisterClass("SomeClass", HINSTANCE()));
    EXPECT_FALSE(GetClassInfo(HINSTANCE(), "SomeClass", &found));
    EXPECT_FALSE(CreateWindowEx(0, "SomeClass", "", WS_POPUP, 0, 0, 1, 1, HWND(), HMENU(), HINSTANCE(), nullptr));
}

TEST_F(WindowTest, CreationSendsMessagesInOrderBeforeReturning) {
    HWND top = CreateTop();
    HWND child = CreateChild(top, 7);
    // WM_NCCALCSIZE is in the filter but not in the expected list, so the test also fixes that
    // creation does not send it.
    EXPECT_EQ(recorder.Only({WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW,
                             WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED},
                            child),
              (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW, WM_WINDOWPOSCHANGING,
                                 WM_WINDOWPOSCHANGED}));
    // The 7 given to CreateChild travels in the menu argument of CreateWindowEx, which holds the
    // control id for a child window.
    EXPECT_EQ(GetDlgCtrlID(child), 7);
    EXPECT_EQ(GetDlgItem(top, 7), child);
    EXPECT_EQ(GetParent(child), top);
    EXPECT_TRUE(IsChild(top, child));
    char text[16];
    GetWindowText(child, text, sizeof text);
    EXPECT_STREQ(text, "Child");
}

// Kept outside the test because the window procedure has no other way to hand the pointer back:
// creation fails and leaves no window to ask.
LPVOID createParamSeen = nullptr;

LRESULT CALLBACK FailingCreateProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        createParamSeen = reinterpret_cast<CREATESTRUCT*>(lParam)->lpCreateParams;
        // Answering WM_CREATE with -1 makes CreateWindowEx fail. This message skips RecordingProc
        // and so is not logged; the others are, including those of the destruction that follows.
        return -1;
    }
    return RecordingProc(hwnd, message, wParam, lParam);
}

TEST_F(WindowTest, CreateParametersReachWmCreateAndFailureDestroys) {
    HWND top = CreateTop();
    WNDCLASS wc{};
    wc.lpfnWndProc = FailingCreateProc;
    wc.lpszClassName = "FailsCreate";
    RegisterClass(&wc);
    int marker = 0;
    // Taken after the parent exists, so an equal count later means that the failed child alone has
    // gone.
    size_t before = LiveWindows();
    recorder.Clear();
    HWND failing = CreateWindowEx(0, "FailsCreate", "", WS_CHILD, 0, 0, 5, 5, top, HMENU(), HINSTANCE(), &marker);
    EXPECT_FALSE(failing);
    EXPECT_EQ(createParamSeen, &marker);
    EXPECT_EQ(LiveWindows(), before);
    ASSERT_FALSE(recorder.log.empty());
    // WM_NCDESTROY as the last message shows that the half-created window went through the full
    // destruction and was not merely dropped.
    EXPECT_EQ(recorder.log.back().message, UINT(WM_NCDESTROY));
    EXPECT_FALSE(CreateWindowEx(0, "RecChild", "", WS_CHILD, 0, 0, 5, 5, HWND(), HMENU(), HINSTANCE(), nullptr))
        << "a child needs a parent";
    UnregisterClass("FailsCreate", HINSTANCE());
}

TEST_F(WindowTest, DestroyOrderDestroyGoesDownNcDestroyComesUp) {
    HWND top = CreateTop();
    HWND child = CreateChild(top, 1);
    HWND grandchild = CreateChild(child, 2);
    recorder.Clear();
    ASSERT_TRUE(DestroyWindow(top));
    std::vector<std::pair<HWND, UINT>> order;
    for (const Delivered& d : recorder.log)
        if (d.message == WM_DESTROY || d.message == WM_NCDESTROY) order.emplace_back(d.hwnd, d.message);
    // The whole tree sees WM_DESTROY before any window gets WM_NCDESTROY, so a parent handling
    // WM_DESTROY still has its children.
    std::vector<std::pair<HWND, UINT>> expected = {{top, WM_DESTROY},          {child, WM_DESTROY},
                                                   {grandchild, WM_DESTROY},   {grandchild, WM_NCDESTROY},
                                                   {child, WM_NCDESTROY},      {top, WM_NCDESTROY}};
    EXPECT_EQ(order, expected);
    EXPECT_FALSE(IsWindow(top));
    EXPECT_FALSE(IsWindow(grandchild));
    EXPECT_FALSE(DestroyWindow(top)) << "a stale handle";
    // The error code must be read straight after the failing call, before another call can change
    // it.
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_WINDOW_HANDLE));
}

TEST_F(WindowTest, DestroyInsideOwnHandlerIsSafe) {
    HWND top = CreateTop();
    HWND child = CreateChild(top, 1);
    On(child, [](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_USER) {
            // DestroyWindow sends further messages to this same handler before it returns; they
            // are not WM_USER, so they get nullopt and default handling.
            DestroyWindow(hwnd);
            // Still answering after its own destruction: calls fail cleanly.
            EXPECT_EQ(SendMessage(hwnd, WM_USER + 1, 0, 0), 0);
            EXPECT_FALSE(SetWindowText(hwnd, "x"));
            return 5;
        }
        return std::nullopt;
    });
    // The answer 5 must still reach the sender although the window died while producing it.
    EXPECT_EQ(SendMessage(child, WM_USER, 0, 0), 5);
    EXPECT_FALSE(IsWindow(child));
    EXPECT_EQ(GetWindow(top, GW_CHILD), HWND());
    // Posted while the window is alive and still queued when it is destroyed, so the loop meets a
    // message whose target no longer exists.
    PostMessage(top, WM_USER, 0, 0);
    DestroyWindow(top);
    RunUntilIdle();  // the message posted to the dead window is dropped
}

TEST_F(WindowTest, ClientAreaExcludesFrameCaptionAndScrollBars) {
    struct Case {
        DWORD style;
        LONG width;
        LONG height;
    };
    // One metric serves both bars, so the case with two bars also needs the horizontal bar to be
    // as high as the vertical one is wide.
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    const int dialogFrame = GetSystemMetrics(SM_CXDLGFRAME);
    // CreateChild's default rectangle {10, 10, 210, 160} gives an outer size of 200 by 150. A
    // border takes one pixel from each side, leaving 198 by 148; a caption takes the dialog frame
    // on all four sides and the caption height from the top.
    const Case cases[] = {
        {WS_CHILD, 200, 150},
        {WS_CHILD | WS_BORDER, 198, 148},
        {WS_CHILD | WS_VSCROLL, 200 - bar, 150},
        {WS_CHILD | WS_HSCROLL | WS_VSCROLL, 200 - bar, 150 - bar},
        {WS_CHILD | WS_CAPTION, 200 - 2 * dialogFrame, 150 - 2 * dialogFrame - caption},
    };
    HWND top = CreateTop();
    for (const Case& c : cases) {
        HWND child = CreateChild(top, 1, c.style);
        RECT client;
        GetClientRect(child, &client);
        EXPECT_EQ(client.right, c.width) << std::hex << c.style;
        EXPECT_EQ(client.bottom, c.height) << std::hex << c.style;
        DestroyWindow(child);
    }
}

TEST_F(WindowTest, PositionsAndCoordinateMapping) {
    HWND top = CreateTop(WS_POPUP | WS_VISIBLE, {100, 50, 500, 450});
    HWND child = CreateChild(top, 1, WS_CHILD | WS_VISIBLE | WS_BORDER, {10, 20, 110, 120});
    RECT rect;
    // The popup has no frame, so its client area starts at (100, 50) on the screen. The child at
    // (10, 20) therefore lies at (110, 70), and its one-pixel border puts its client origin at
    // (111, 71).
    GetWindowRect(child, &rect);
    EXPECT_EQ(rect.left, 110);
    EXPECT_EQ(rect.top, 70);
    POINT p{0, 0};
    ClientToScreen(child, &p);
    EXPECT_EQ(p.x, 111) << "inside the border";
    EXPECT_EQ(p.y, 71);
    ScreenToClient(child, &p);
    EXPECT_EQ(p.x, 0);
    POINT pts[1] = {{5, 5}};
    // From child client to parent client adds the child's position and its border: 5 + 1 + 10 = 16
    // and 5 + 1 + 20 = 26.
    MapWindowPoints(child, top, pts, 1);
    EXPECT_EQ(pts[0].x, 16);
    EXPECT_EQ(pts[0].y, 26);
    EXPECT_EQ(WindowFromPoint(POINT{115, 75}), child);
    EXPECT_EQ(WindowFromPoint(POINT{105, 55}), top);
    // Unlike WindowFromPoint, this takes points in the parent's client coordinates. A point over
    // no child gives the parent itself, and one outside the parent gives null.
    EXPECT_EQ(ChildWindowFromPoint(top, POINT{15, 25}), child);
    EXPECT_EQ(ChildWindowFromPoint(top, POINT{300, 300}), top);
    EXPECT_EQ(ChildWindowFromPoint(top, POINT{-5, 0}), HWND());

    recorder.Clear();
    MoveWindow(child, 30, 40, 60, 70, TRUE);
    EXPECT_EQ(recorder.Only({WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}, child),
              (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}));
    // This reference points into the log's vector, so it must be used before Clear or before
    // another message is logged.
    const Delivered& size = recorder.log.back();
    EXPECT_EQ(size.message, UINT(WM_SIZE));
    // WM_SIZE carries the client size, so the border is taken off the outer 60 by 70: 58 by 68.
    EXPECT_EQ(LOWORD(size.lParam), 58);
    EXPECT_EQ(HIWORD(size.lParam), 68);
    recorder.Clear();
    // Every part of the change is switched off by the flags, so the zero position and size must be
    // ignored and neither WM_SIZE nor WM_MOVE sent.
    SetWindowPos(child, HWND(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(recorder.Count(child, WM_SIZE) + recorder.Count(child, WM_MOVE), 0);
}

TEST_F(WindowTest, ZOrderAndTopmost) {
    HWND a = CreateTop(WS_POPUP | WS_VISIBLE);
    HWND b = CreateTop(WS_POPUP | WS_VISIBLE);
    // A new window goes to the top of the Z order, so b, created last, is above a.
    EXPECT_EQ(GetTopWindow(HWND()), b);
    SetWindowPos(a, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetTopWindow(HWND()), a);
    EXPECT_TRUE(GetWindowLong(a, GWL_EXSTYLE) & WS_EX_TOPMOST);
    // This raises b only within the group of ordinary windows, so it ends up directly below the
    // topmost a.
    BringWindowToTop(b);
    EXPECT_EQ(GetTopWindow(HWND()), a) << "a topmost window stays above";
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
    HWND c1 = CreateChild(b, 1);
    HWND c2 = CreateChild(b, 2);
    // Children follow the same rule: the one created last comes first, until SetWindowPos sends it
    // to the bottom.
    EXPECT_EQ(GetWindow(b, GW_CHILD), c2);
    SetWindowPos(c2, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetWindow(b, GW_CHILD), c1);
    EXPECT_EQ(GetWindow(c1, GW_HWNDLAST), c2);
}

TEST_F(WindowTest, ShowHideEnableAndVisibility) {
    HWND top = CreateTop(WS_POPUP);
    HWND child = CreateChild(top, 1);
    EXPECT_FALSE(IsWindowVisible(child)) << "its parent is hidden";
    // ShowWindow returns whether the window was visible before the call, not whether it succeeded.
    // The child has had WS_VISIBLE from the start and becomes visible along with its parent.
    EXPECT_FALSE(ShowWindow(top, SW_SHOW));
    EXPECT_TRUE(IsWindowVisible(child));
    EXPECT_TRUE(ShowWindow(top, SW_SHOW)) << "was visible";
    recorder.Clear();
    ShowWindow(child, SW_HIDE);
    EXPECT_EQ(recorder.Only({WM_SHOWWINDOW}, child).size(), 1u);
    // The wParam of WM_SHOWWINDOW is FALSE when a window is being hidden. Reading the front of the
    // log relies on that message being the first one since Clear.
    EXPECT_FALSE(recorder.log.front().wParam);
    EXPECT_FALSE(IsWindowVisible(child));
    // EnableWindow returns whether the window was disabled before, so the first call gives FALSE
    // and the second TRUE. Each call changes the state and sends one WM_ENABLE.
    EXPECT_FALSE(EnableWindow(child, FALSE));
    EXPECT_FALSE(IsWindowEnabled(child));
    EXPECT_TRUE(EnableWindow(child, TRUE)) << "was disabled";
    EXPECT_EQ(recorder.Count(child, WM_ENABLE), 2);
}

TEST_F(WindowTest, MaximizeAsksForTheSizeAndRestoreGoesBack) {
    HWND top = CreateTop(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 500, 400});
    On(top, [](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (message != WM_GETMINMAXINFO) return std::nullopt;
        // Only the maximized size is replaced; the other fields keep what the window manager
        // filled in.
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMaxSize = POINT{800, 600};
        return 0;
    });
    ShowWindow(top, SW_SHOWMAXIMIZED);
    EXPECT_TRUE(IsZoomed(top));
    RECT rect;
    GetWindowRect(top, &rect);
    EXPECT_EQ(rect.right - rect.left, 800);
    EXPECT_EQ(rect.bottom - rect.top, 600);
    // The log still holds the WM_SIZE of the creation, so the loop keeps the last match. The
    // pointer leads into the log's vector and must be used before the next ShowWindow, whose
    // messages may move the vector's storage.
    const Delivered* size = nullptr;
    for (const Delivered& d : recorder.log)
        if (d.hwnd == top && d.message == WM_SIZE) size = &d;
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->wParam, WPARAM(SIZE_MAXIMIZED));
    ShowWindow(top, SW_RESTORE);
    EXPECT_FALSE(IsZoomed(top));
    GetWindowRect(top, &rect);
    EXPECT_EQ(rect.left, 100);
    EXPECT_EQ(rect.right, 500);
}

LRESULT CALLBACK Subclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Holds the procedure that Subclass passes messages on to, so it must be set before Subclass is
// installed.
LONG previousProc = 0;

LRESULT CALLBACK Subclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_USER) return 42;
    return CallWindowProc(reinterpret_cast<WNDPROC>(static_cast<LONG_PTR>(previousProc)), hwnd, message, wParam,
                          lParam);
}

TEST_F(WindowTest, WindowLongsAndSubclassing) {
    HWND top = CreateTop();
    HWND child = CreateChild(top, 3);
    EXPECT_EQ(GetWindowLong(child, GWL_ID), 3);
    SetWindowLong(child, GWL_ID, 9);
    EXPECT_EQ(GetDlgCtrlID(child), 9);
    // The value needs more than 32 bits, so it comes back whole only if the Ptr calls store the
    // full width.
    SetWindowLongPtr(child, GWL_USERDATA, 0x123456789);
    EXPECT_EQ(GetWindowLongPtr(child, GWL_USERDATA), 0x123456789);
    EXPECT_TRUE(GetWindowLong(child, GWL_STYLE) & WS_CHILD);
    // The 32-bit procedure value is a token that CallWindowProc understands.
    previousProc = GetWindowLong(child, GWL_WNDPROC);
    EXPECT_NE(previousProc, 0);
    // Refusal must leave the old procedure in place; the full-width call below is the one that
    // installs Subclass.
    EXPECT_EQ(SetWindowLong(child, GWL_WNDPROC, static_cast<LONG>(reinterpret_cast<LONG_PTR>(&Subclass))), 0)
        << "a pointer cut to 32 bits is refused";
    SetWindowLongPtr(child, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&Subclass));
    // Subclass answers this one itself, while WM_USER + 1 goes through CallWindowProc to
    // RecordingProc and shows up in the log.
    EXPECT_EQ(SendMessage(child, WM_USER, 0, 0), 42);
    recorder.Clear();
    SendMessage(child, WM_USER + 1, 0, 0);
    EXPECT_EQ(recorder.Count(child, WM_USER + 1), 1) << "the old procedure still gets the rest";
    EXPECT_EQ(GetWindowLongPtr(child, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(&Subclass));
    // RecChild is registered without extra window bytes, so offset 400 lies outside its storage:
    // the call returns 0 and sets the last error.
    EXPECT_EQ(GetWindowLong(child, 400), 0) << "no extra bytes";
    EXPECT_EQ(GetLastError(), 1413u);
}

TEST_F(WindowTest, StaleAndForeignHandlesFailCleanly) {
    // The value is made up and not returned by any creation call. Each function must then give the
    // failure value of its own return type: FALSE, zero or a null handle.
    const HWND stale(0x00012345u);
    RECT rect;
    EXPECT_FALSE(IsWindow(stale));
    EXPECT_FALSE(GetWindowRect(stale, &rect));
    EXPECT_FALSE(GetClientRect(stale, &rect));
    EXPECT_EQ(SendMessage(stale, WM_USER, 0, 0), 0);
    EXPECT_FALSE(PostMessage(stale, WM_USER, 0, 0));
    EXPECT_FALSE(ShowWindow(stale, SW_SHOW));
    EXPECT_EQ(SetFocus(stale), HWND());
    EXPECT_EQ(SetCapture(stale), HWND());
    EXPECT_FALSE(InvalidateRect(stale, nullptr, TRUE));
    EXPECT_EQ(GetDC(stale), HDC());
    EXPECT_FALSE(SetTimer(stale, 1, 10, nullptr));
    EXPECT_EQ(SetScrollPos(stale, SB_VERT, 3, TRUE), 0);
    EXPECT_EQ(GetWindowLong(HWND(uint32_t(42)), GWL_STYLE), 0) << "a windowless chart's number";
}

TEST_F(WindowTest, SystemMetricsAndColours) {
    // The tests run against a screen of fixed size, and the desktop window's client area must
    // agree with it.
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1080);
    EXPECT_GT(GetSystemMetrics(SM_CXVSCROLL), 0);
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    EXPECT_TRUE(GetSysColorBrush(COLOR_BTNFACE));
    // Asking twice gives the same handle, so the brush is shared and not created for each caller.
    EXPECT_EQ(GetSysColorBrush(COLOR_BTNFACE), GetSysColorBrush(COLOR_BTNFACE));
    RECT desktop;
    ASSERT_TRUE(GetClientRect(GetDesktopWindow(), &desktop));
    EXPECT_EQ(desktop.right, 1920);
}

}  // namespace
}  // namespace vxp::testing
