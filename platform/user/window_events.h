// What the other parts of the window manager do when a window changes:
// each module keeps its own per-window state and is told here.
#pragma once

#include "vxplatform.h"

namespace vxp::user {

// Focus, activation, capture and the click history let go of a dying window.
void ForgetWindowInput(HWND hwnd);
void KillWindowTimers(HWND hwnd);
// Update region, backing surface and DCs of the window.
void ForgetWindowPaint(HWND hwnd);
// A top-level window's backing surface follows its size.
void ResizeBackingSurface(HWND hwnd);
// The area of the parent (or of the window itself) that needs painting
// after a window appeared, vanished, moved or changed size.
void InvalidateWindowArea(HWND hwnd, bool wholeWindow);
void InvalidateUncoveredParent(HWND parent, const RECT& rectInParentClient);
// Moves the activation away from a window that is hidden or destroyed.
void ActivateAnotherWindow(HWND leaving);

}  // namespace vxp::user
