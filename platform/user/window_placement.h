// Placement steps shared by SetWindowPos, DefWindowProc and the scroll bars.
#pragma once

#include "vxplatform.h"

namespace vxp::user {

// SetWindowPos without activation: WM_WINDOWPOSCHANGING, the change, repaint,
// WM_WINDOWPOSCHANGED.
BOOL PlaceWindow(HWND hwnd, WINDOWPOS pos);
// DefWindowProc's answer to WM_WINDOWPOSCHANGED.
void SendSizeAndMoveAfterPlacement(HWND hwnd, const WINDOWPOS& pos);
// The frame (style, scroll bars) changed: the client area follows.
void FrameChanged(HWND hwnd);

}  // namespace vxp::user
