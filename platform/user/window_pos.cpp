// Placement of windows: position, size, z-order and show state, and the
// coordinate conversions that follow from them.
#include <algorithm>

#include "platform/user/desktop.h"
#include "platform/user/display_bridge.h"
#include "platform/user/message_params.h"
#include "platform/user/window.h"
#include "platform/user/window_events.h"
#include "platform/user/window_placement.h"
#include "platform/user/window_tree_edit.h"

namespace vxp::user {
RECT ClientRectInParent(const Window& window) {
    RECT client = ClientAreaInWindow(window);
    OffsetRect(&client, window.rect.left, window.rect.top);
    return client;
}

namespace {

// Told to WM_WINDOWPOSCHANGED, so that DefWindowProc knows whether the
// client area moved or changed size (a frame change can do either).
constexpr UINT kNoClientSize = 0x0800;
constexpr UINT kNoClientMove = 0x1000;

const HWND kTopMost(0xFFFFFFFFu);
const HWND kNoTopMost(0xFFFFFFFEu);
const HWND kBottom(1u);

void Reorder(Window& window, HWND insertAfter) {
    HWND hwnd = window.handle;
    if (insertAfter == kTopMost) window.exStyle |= WS_EX_TOPMOST;
    if (insertAfter == kNoTopMost) window.exStyle &= ~WS_EX_TOPMOST;
    Unlink(hwnd, window.parent);
    if (insertAfter == kBottom)
        LinkAtBottom(hwnd, window.parent);
    else if (!insertAfter || insertAfter == kTopMost || insertAfter == kNoTopMost || insertAfter == hwnd)
        LinkAtTop(hwnd, window.parent);
    else
        LinkAfter(hwnd, window.parent, insertAfter);
}

void ApplyPlacement(Window& window, WINDOWPOS& pos) {
    if (!(pos.flags & SWP_NOMOVE)) OffsetRect(&window.rect, pos.x - window.rect.left, pos.y - window.rect.top);
    if (!(pos.flags & SWP_NOSIZE)) {
        window.rect.right = window.rect.left + std::max(pos.cx, 0);
        window.rect.bottom = window.rect.top + std::max(pos.cy, 0);
    }
    if (!(pos.flags & SWP_NOZORDER)) Reorder(window, pos.hwndInsertAfter);
    if (pos.flags & SWP_SHOWWINDOW) window.style |= WS_VISIBLE;
    if (pos.flags & SWP_HIDEWINDOW) window.style &= ~WS_VISIBLE;
}

UINT ClientChangeFlags(const RECT& before, const RECT& after) {
    UINT flags = 0;
    if (before.left == after.left && before.top == after.top) flags |= kNoClientMove;
    if (before.right - before.left == after.right - after.left && before.bottom - before.top == after.bottom - after.top)
        flags |= kNoClientSize;
    return flags;
}

void RepaintAfterPlacement(HWND hwnd, const RECT& oldRect, bool wasVisible, UINT flags) {
    Window* window = FindWindowRecord(hwnd);
    if (window == nullptr || (flags & SWP_NOREDRAW)) return;
    bool visible = (window->style & WS_VISIBLE) != 0;
    bool placed = !EqualRect(&oldRect, &window->rect);
    if (wasVisible && (!visible || placed)) InvalidateUncoveredParent(window->parent, oldRect);
    if (visible && (!wasVisible || placed || (flags & SWP_FRAMECHANGED))) InvalidateWindowArea(hwnd, true);
}

}  // namespace

BOOL PlaceWindow(HWND hwnd, WINDOWPOS pos) {
    Window* window = CheckedWindow(hwnd);
    if (window == nullptr) return FALSE;
    if (pos.flags & SWP_NOMOVE) {
        pos.x = window->rect.left;
        pos.y = window->rect.top;
    }
    if (pos.flags & SWP_NOSIZE) {
        pos.cx = window->rect.right - window->rect.left;
        pos.cy = window->rect.bottom - window->rect.top;
    }
    if (!(pos.flags & SWP_NOSENDCHANGING)) {
        SendMessage(hwnd, WM_WINDOWPOSCHANGING, 0, PointerParam(&pos));
        window = FindWindowRecord(hwnd);
        if (window == nullptr) return FALSE;
    }
    RECT oldRect = window->rect;
    RECT oldClient = window->reportedClient;
    bool wasVisible = (window->style & WS_VISIBLE) != 0;
    ApplyPlacement(*window, pos);
    ShowOnDisplay(hwnd);
    if (pos.flags & SWP_HIDEWINDOW) ActivateAnotherWindow(hwnd);
    ResizeBackingSurface(hwnd);
    RepaintAfterPlacement(hwnd, oldRect, wasVisible, pos.flags);
    window = FindWindowRecord(hwnd);
    if (window == nullptr) return FALSE;
    pos.x = window->rect.left;
    pos.y = window->rect.top;
    pos.cx = window->rect.right - window->rect.left;
    pos.cy = window->rect.bottom - window->rect.top;
    window->reportedClient = ClientRectInParent(*window);
    pos.flags |= ClientChangeFlags(oldClient, window->reportedClient);
    SendMessage(hwnd, WM_WINDOWPOSCHANGED, 0, PointerParam(&pos));
    return TRUE;
}

// The sizes of WM_SIZE and WM_MOVE after a placement, from DefWindowProc.
void SendSizeAndMoveAfterPlacement(HWND hwnd, const WINDOWPOS& pos) {
    Window* window = FindWindowRecord(hwnd);
    if (window == nullptr) return;
    RECT client = ClientRectInParent(*window);
    if (!(pos.flags & kNoClientMove)) SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(client.left, client.top));
    window = FindWindowRecord(hwnd);
    if (window == nullptr || (pos.flags & kNoClientSize)) return;
    WPARAM kind = (window->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED
                  : (window->style & WS_MINIMIZE) ? SIZE_MINIMIZED
                                                  : SIZE_RESTORED;
    SendMessage(hwnd, WM_SIZE, kind, MAKELPARAM(client.right - client.left, client.bottom - client.top));
}

MINMAXINFO QueryMinMaxInfo(HWND hwnd) {
    int cx = GetSystemMetrics(SM_CXSCREEN);
    int cy = GetSystemMetrics(SM_CYSCREEN);
    MINMAXINFO info{};
    info.ptMaxSize = POINT{cx, cy};
    info.ptMaxPosition = POINT{0, 0};
    info.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    info.ptMaxTrackSize = POINT{cx, cy};
    SendMessage(hwnd, WM_GETMINMAXINFO, 0, PointerParam(&info));
    return info;
}

void FrameChanged(HWND hwnd) {
    PlaceWindow(hwnd, WINDOWPOS{hwnd, HWND(), 0, 0, 0, 0,
                                SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE});
}

}  // namespace vxp::user

using namespace vxp::user;

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    if (!(flags & SWP_NOZORDER) && insertAfter && insertAfter != kTopMost && insertAfter != kNoTopMost &&
        insertAfter != kBottom && CheckedWindow(insertAfter) == nullptr)
        return FALSE;
    if (!PlaceWindow(hwnd, WINDOWPOS{hwnd, insertAfter, x, y, cx, cy, flags})) return FALSE;
    if (!(flags & (SWP_NOACTIVATE | SWP_HIDEWINDOW)) && (flags & SWP_SHOWWINDOW)) {
        Window* window = FindWindowRecord(hwnd);
        if (window != nullptr && !(window->style & WS_CHILD)) SetActiveWindow(hwnd);
    }
    return IsWindow(hwnd);
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    return SetWindowPos(hwnd, HWND(), x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0u : UINT(SWP_NOREDRAW)));
}

BOOL BringWindowToTop(HWND hwnd) { return SetWindowPos(hwnd, HWND(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

namespace {

// Maximize and minimize change only the style and, for maximize, the size.
void ChangeShowState(HWND hwnd, Window& window, int command) {
    bool maximize = command == SW_SHOWMAXIMIZED;
    bool minimize = command == SW_MINIMIZE || command == SW_SHOWMINIMIZED || command == SW_SHOWMINNOACTIVE;
    bool restore = command == SW_RESTORE || command == SW_SHOWNORMAL || command == SW_SHOWDEFAULT;
    if (maximize && !(window.style & WS_MAXIMIZE)) {
        window.restoreRect = window.rect;
        window.style = (window.style | WS_MAXIMIZE) & ~WS_MINIMIZE;
        MINMAXINFO info = QueryMinMaxInfo(hwnd);  // the window may cap its maximized size
        if (!IsWindow(hwnd)) return;
        SetWindowPos(hwnd, HWND(), info.ptMaxPosition.x, info.ptMaxPosition.y, info.ptMaxSize.x, info.ptMaxSize.y,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    } else if (minimize) {
        window.style = (window.style | WS_MINIMIZE) & ~WS_MAXIMIZE;
        ShowOnDisplay(hwnd);
    } else if (restore && (window.style & (WS_MAXIMIZE | WS_MINIMIZE))) {
        bool wasMaximized = (window.style & WS_MAXIMIZE) != 0;
        window.style &= ~(WS_MAXIMIZE | WS_MINIMIZE);
        if (wasMaximized) {
            RECT r = window.restoreRect;
            SetWindowPos(hwnd, HWND(), r.left, r.top, r.right - r.left, r.bottom - r.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
}

bool ActivatesOnShow(int command) {
    return command != SW_SHOWNOACTIVATE && command != SW_SHOWNA && command != SW_SHOWMINNOACTIVE &&
           command != SW_MINIMIZE && command != SW_HIDE;
}

}  // namespace

BOOL ShowWindow(HWND hwnd, int command) {
    Window* window = CheckedWindow(hwnd);
    if (window == nullptr) return FALSE;
    bool wasVisible = (window->style & WS_VISIBLE) != 0;
    bool show = command != SW_HIDE;
    if (show != wasVisible) {
        SendMessage(hwnd, WM_SHOWWINDOW, show, 0);
        if (!IsWindow(hwnd)) return wasVisible;
        UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE |
                     (show ? UINT(SWP_SHOWWINDOW) : UINT(SWP_HIDEWINDOW));
        SetWindowPos(hwnd, HWND(), 0, 0, 0, 0, flags);
    }
    window = FindWindowRecord(hwnd);
    if (window == nullptr) return wasVisible;
    if (show) ChangeShowState(hwnd, *window, command);
    window = FindWindowRecord(hwnd);
    if (window != nullptr && show && !(window->style & WS_CHILD) && ActivatesOnShow(command)) SetActiveWindow(hwnd);
    return wasVisible;
}

BOOL IsWindowVisible(HWND hwnd) {
    Window* window = FindWindowRecord(hwnd);
    return window != nullptr && IsReallyVisible(*window);
}

BOOL IsIconic(HWND hwnd) {
    Window* window = FindWindowRecord(hwnd);
    return window != nullptr && (window->style & WS_MINIMIZE) != 0;
}

BOOL IsZoomed(HWND hwnd) {
    Window* window = FindWindowRecord(hwnd);
    return window != nullptr && (window->style & WS_MAXIMIZE) != 0;
}

namespace {
bool ScreenRectOfDesktop(HWND hwnd, LPRECT rect) {
    if (!IsDesktop(hwnd) || rect == nullptr) return false;
    *rect = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return true;
}
}  // namespace

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
    if (ScreenRectOfDesktop(hwnd, rect)) return TRUE;
    Window* window = CheckedWindow(hwnd);
    if (window == nullptr || rect == nullptr) return FALSE;
    *rect = WindowRectOnScreen(*window);
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
    if (ScreenRectOfDesktop(hwnd, rect)) return TRUE;
    Window* window = CheckedWindow(hwnd);
    if (window == nullptr || rect == nullptr) return FALSE;
    RECT client = ClientAreaInWindow(*window);
    *rect = RECT{0, 0, client.right - client.left, client.bottom - client.top};
    return TRUE;
}

BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle) {
    if (rect == nullptr) return FALSE;
    Window probe;
    probe.style = style;
    probe.exStyle = exStyle;
    if (menu) probe.menu = HMENU(1u);
    RECT insets = NonClientInsets(probe);
    // The scroll bars belong to the client's neighbourhood but not to the frame.
    if (style & WS_VSCROLL) insets.right -= GetSystemMetrics(SM_CXVSCROLL);
    if (style & WS_HSCROLL) insets.bottom -= GetSystemMetrics(SM_CYHSCROLL);
    rect->left -= insets.left;
    rect->top -= insets.top;
    rect->right += insets.right;
    rect->bottom += insets.bottom;
    return TRUE;
}

BOOL AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu) { return AdjustWindowRectEx(rect, style, menu, 0); }

namespace {
// The screen position of a window's client origin; the desktop's is (0, 0).
bool ClientOrigin(HWND hwnd, POINT& origin) {
    if (!hwnd || hwnd == GetDesktopWindow()) {
        origin = POINT{0, 0};
        return true;
    }
    Window* window = CheckedWindow(hwnd);
    if (window == nullptr) return false;
    origin = ClientOriginOnScreen(*window);
    return true;
}
}  // namespace

BOOL ClientToScreen(HWND hwnd, LPPOINT point) {
    POINT origin;
    if (point == nullptr || !hwnd || !ClientOrigin(hwnd, origin)) return FALSE;
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT point) {
    POINT origin;
    if (point == nullptr || !hwnd || !ClientOrigin(hwnd, origin)) return FALSE;
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
    POINT fromOrigin, toOrigin;
    if (!ClientOrigin(from, fromOrigin) || !ClientOrigin(to, toOrigin)) return 0;
    LONG dx = fromOrigin.x - toOrigin.x;
    LONG dy = fromOrigin.y - toOrigin.y;
    for (UINT i = 0; points != nullptr && i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    SetLastError(ERROR_SUCCESS);
    return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}
