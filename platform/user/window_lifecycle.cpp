// CreateWindowEx and DestroyWindow with the messages the system sends on
// the way, in its order.
#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/user/creation_hook.h"
#include "platform/user/display_bridge.h"
#include "platform/user/message_params.h"
#include "platform/user/message_queue.h"
#include "platform/user/window.h"
#include "platform/user/window_events.h"
#include "platform/user/window_placement.h"
#include "platform/user/window_tree_edit.h"

namespace vxp::user {
namespace {

constexpr DWORD kErrorTopLevelChild = 1406;  // ERROR_TLW_WITH_WSCHILD
constexpr DWORD kErrorNoClass = 1407;        // ERROR_CANNOT_FIND_WND_CLASS

// Where overlapped windows go when the caller leaves the place to us.
POINT NextDefaultPosition() {
    static int step = 0;
    int offset = 26 * (step++ % 10);
    return POINT{40 + offset, 40 + offset};
}

RECT InitialRect(DWORD style, int x, int y, int width, int height) {
    bool child = (style & WS_CHILD) != 0;
    if (!child && x == CW_USEDEFAULT) {
        POINT pos = NextDefaultPosition();
        x = pos.x;
        y = pos.y;
    } else if (x == CW_USEDEFAULT) {
        x = y = 0;
    }
    if (width == CW_USEDEFAULT) {
        width = child ? 0 : GetSystemMetrics(SM_CXSCREEN) * 3 / 4;
        height = child ? 0 : GetSystemMetrics(SM_CYSCREEN) * 3 / 4;
    }
    return RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
}

DWORD EffectiveStyle(DWORD style) {
    if (!(style & (WS_CHILD | WS_POPUP))) style |= WS_CLIPSIBLINGS | WS_CAPTION;
    if (style & WS_CHILD) style &= ~WS_POPUP;
    return style;
}

std::unique_ptr<Window> NewWindow(WindowClass& cls, DWORD exStyle, DWORD style, HWND parent, HMENU menuOrId,
                                  HINSTANCE instance, const RECT& rect) {
    auto window = std::make_unique<Window>();
    window->windowClass = &cls;
    window->proc = cls.proc;
    window->style = EffectiveStyle(style) & ~WS_VISIBLE;  // shown after WM_CREATE
    window->exStyle = exStyle;
    window->instance = instance;
    if (style & WS_CHILD) {
        window->parent = parent;
        window->id = menuOrId.value;
    } else {
        // A popup's "parent" is its owner; the owner is always a top-level window.
        window->owner = parent ? TopLevelOf(parent) : HWND();
        window->menu = menuOrId;
    }
    window->rect = rect;
    window->extra.assign(static_cast<size_t>(cls.windowExtra), 0);
    for (ScrollBarState& bar : window->scrollBars) bar.maxPos = 100;
    return window;
}

// A top-level window of a resizable kind may clamp its starting size.
void ApplyMinMaxInfo(HWND hwnd, CREATESTRUCT& cs) {
    if (cs.style & WS_CHILD) return;
    MINMAXINFO info = QueryMinMaxInfo(hwnd);
    Window* window = FindWindowRecord(hwnd);
    if (window == nullptr || !(window->style & WS_THICKFRAME)) return;
    cs.cx = std::clamp<int>(cs.cx, info.ptMinTrackSize.x, std::max(info.ptMinTrackSize.x, info.ptMaxTrackSize.x));
    cs.cy = std::clamp<int>(cs.cy, info.ptMinTrackSize.y, std::max(info.ptMinTrackSize.y, info.ptMaxTrackSize.y));
    window->rect.right = window->rect.left + cs.cx;
    window->rect.bottom = window->rect.top + cs.cy;
}

void SendInitialSizeAndMove(HWND hwnd) {
    Window* window = FindWindowRecord(hwnd);
    if (window == nullptr) return;
    RECT client = ClientRectInParent(*window);
    window->reportedClient = client;
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right - client.left, client.bottom - client.top));
    SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(client.left, client.top));
}

void FinishDestroy(HWND hwnd);

CreationHook& Hook() {
    static CreationHook hook = nullptr;
    return hook;
}

// WM_DESTROY goes to the window, then down to its children; WM_NCDESTROY
// comes back up from the children, so a window outlives its children.
void SendDestroyMessages(HWND hwnd) {
    SendMessage(hwnd, WM_DESTROY, 0, 0);
    std::vector<HWND> children = ChildList(hwnd);
    for (HWND child : children) {
        if (Window* w = FindWindowRecord(child); w != nullptr && !w->destroying) {
            w->destroying = true;
            ForgetWindowInput(child);
            SendDestroyMessages(child);
        }
    }
    for (HWND child : children)
        if (FindWindowRecord(child) != nullptr) FinishDestroy(child);
}

void FinishDestroy(HWND hwnd) {
    std::vector<HWND> late = ChildList(hwnd);  // created inside WM_DESTROY
    for (HWND child : late) DestroyWindow(child);
    SendMessage(hwnd, WM_NCDESTROY, 0, 0);
    Window* window = FindWindowRecord(hwnd);
    if (window == nullptr) return;
    KillWindowTimers(hwnd);
    ForgetWindowPaint(hwnd);
    if (!window->parent) ForgetOnDisplay(hwnd);
    DiscardPostedMessages(hwnd);
    if (window->menu && !(window->style & WS_CHILD)) DestroyMenu(window->menu);
    Unlink(hwnd, window->parent);
    --window->windowClass->windowCount;
    RemoveWindowRecord(hwnd);
}

void DestroyOwnedWindows(HWND owner) {
    std::vector<HWND> all = TopLevelWindows();
    for (HWND hwnd : all)
        if (Window* w = FindWindowRecord(hwnd); w != nullptr && w->owner == owner && !w->destroying)
            DestroyWindow(hwnd);
}

}  // namespace

CreationHook SetCreationHook(CreationHook hook) { return std::exchange(Hook(), hook); }

}  // namespace vxp::user

using namespace vxp::user;

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    if ((style & WS_CHILD) && !parent) {
        SetLastError(kErrorTopLevelChild);
        return HWND();
    }
    if (parent && CheckedWindow(parent) == nullptr) return HWND();
    WindowClass* cls = FindClass(className, instance);
    if (cls == nullptr) {
        SetLastError(kErrorNoClass);
        return HWND();
    }
    RECT rect = InitialRect(style, x, y, width, height);
    HWND hwnd = AddWindowRecord(NewWindow(*cls, exStyle, style, parent, menu, instance, rect));
    ++cls->windowCount;
    Window* window = FindWindowRecord(hwnd);
    LinkAtTop(hwnd, window->parent);
    ResizeBackingSurface(hwnd);
    if (CreationHook hook = Hook()) hook(hwnd);

    CREATESTRUCT cs{param,
                    instance,
                    menu,
                    parent,
                    static_cast<int>(rect.bottom - rect.top),
                    static_cast<int>(rect.right - rect.left),
                    static_cast<int>(rect.top),
                    static_cast<int>(rect.left),
                    static_cast<LONG>(style),
                    windowName,
                    className,
                    exStyle};
    ApplyMinMaxInfo(hwnd, cs);
    if (!IsWindow(hwnd)) return HWND();
    if (!SendMessage(hwnd, WM_NCCREATE, 0, PointerParam(&cs))) {
        if (IsWindow(hwnd)) FinishDestroy(hwnd);
        SetLastError(ERROR_INVALID_PARAMETER);
        return HWND();
    }
    if (!IsWindow(hwnd)) return HWND();
    if (SendMessage(hwnd, WM_CREATE, 0, PointerParam(&cs)) == -1) {
        DestroyWindow(hwnd);
        return HWND();
    }
    if (!IsWindow(hwnd)) return HWND();
    SendInitialSizeAndMove(hwnd);
    if (IsWindow(hwnd) && (style & WS_VISIBLE)) ShowWindow(hwnd, SW_SHOW);
    return IsWindow(hwnd) ? hwnd : HWND();
}

HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height,
                  HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menu, instance, param);
}

BOOL DestroyWindow(HWND hwnd) {
    Window* window = CheckedWindow(hwnd);
    if (window == nullptr) return FALSE;
    if (window->destroying) return TRUE;  // already on its way out
    window->destroying = true;
    DestroyOwnedWindows(hwnd);
    if (!IsWindow(hwnd)) return TRUE;
    if (FindWindowRecord(hwnd)->style & WS_VISIBLE)
        SetWindowPos(hwnd, HWND(), 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (!IsWindow(hwnd)) return TRUE;
    ForgetWindowInput(hwnd);
    SendDestroyMessages(hwnd);
    if (IsWindow(hwnd)) FinishDestroy(hwnd);
    return TRUE;
}

BOOL IsWindow(HWND hwnd) { return FindWindowRecord(hwnd) != nullptr; }
