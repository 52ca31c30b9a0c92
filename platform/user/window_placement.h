// Placement steps shared by SetWindowPos, DefWindowProc and the scroll bars.
#pragma once

#include "platform/user/window.h"

namespace vxp::user {

// SetWindowPos without activation: WM_WINDOWPOSCHANGING, the change, repaint,
// WM_WINDOWPOSCHANGED (telling whether the client area moved or changed size
// since last reported, so that a frame change counts too).
BOOL PlaceWindow(HWND hwnd, WINDOWPOS pos);
// DefWindowProc's answer to WM_WINDOWPOSCHANGED.
void SendSizeAndMoveAfterPlacement(HWND hwnd, const WINDOWPOS& pos);
// The frame (styles, scroll bars, menu bar) changed: the client area follows,
// with WM_SIZE and WM_MOVE when it moved.
void FrameChanged(HWND hwnd);
RECT ClientRectInParent(const Window& window);
// The sizes a top-level window accepts: the system's defaults as
// WM_GETMINMAXINFO left them.
MINMAXINFO QueryMinMaxInfo(HWND hwnd);

}  // namespace vxp::user
