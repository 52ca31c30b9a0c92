// The window record behind an HWND and the window tree.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/user/scroll_bar_state.h"
#include "platform/user/window_class.h"
#include "vxplatform.h"

namespace vxp::user {

struct Window {
    HWND handle;
    WindowClass* windowClass = nullptr;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    UINT_PTR id = 0;  // the control id of a child
    HMENU menu;       // the menu bar of a top-level window
    HINSTANCE instance;
    HWND parent;  // none for a top-level window (its parent is the desktop)
    HWND owner;
    std::vector<HWND> children;  // z-order, topmost first
    RECT rect{};                 // in the parent's client coordinates (screen for top-level)
    RECT restoreRect{};          // where a maximized window goes back to
    RECT reportedClient{};       // the client area (parent's coordinates) as WM_SIZE/WM_MOVE last told
    std::string text;
    LONG_PTR userData = 0;
    std::vector<BYTE> extra;  // cbWndExtra bytes
    std::array<ScrollBarState, 3> scrollBars;  // SB_HORZ, SB_VERT, and SB_CTL for a scroll bar control
    bool destroying = false;
    bool redraw = true;  // WM_SETREDRAW
};

Window* FindWindowRecord(HWND hwnd);
// Like FindWindowRecord, and sets ERROR_INVALID_WINDOW_HANDLE when stale.
Window* CheckedWindow(HWND hwnd);
size_t LiveWindowCount();

// Top-level windows, topmost first.
const std::vector<HWND>& TopLevelWindows();
// The children of hwnd (top-level windows for the desktop or none), topmost first.
const std::vector<HWND>& ChildList(HWND parent);

// The room the frame, caption, menu bar and visible scroll bars take on each side.
RECT NonClientInsets(const Window& window);
// The client area in the window's own coordinates (top-left of the window = 0, 0).
RECT ClientAreaInWindow(const Window& window);
// The screen position of the window's top-left corner and of its client area.
POINT WindowOriginOnScreen(const Window& window);
POINT ClientOriginOnScreen(const Window& window);
RECT WindowRectOnScreen(const Window& window);

// Visible itself and every ancestor.
bool IsReallyVisible(const Window& window);
// The top-level window that holds hwnd (hwnd itself for a top-level window).
HWND TopLevelOf(HWND hwnd);

}  // namespace vxp::user
