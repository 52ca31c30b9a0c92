// The paint cycle's internal calls: backing surfaces and DCs of windows.
#pragma once

#include <memory>

#include "platform/gdi/surface.h"
#include "vxplatform.h"

namespace vxp::user {

// The backing surface a window paints into (its top-level window's), and
// where the window's top-left corner lies on it.
std::shared_ptr<gdi::Surface> WindowSurface(HWND hwnd, POINT* windowOrigin);
// A DC onto the window's client area or whole window, clipped to what of it
// can be seen; release it with ReleaseDC.
HDC WindowDc(HWND hwnd, bool wholeWindow);
// Sends WM_PAINT.  A window that leaves its update region as it found it
// (no BeginPaint, no validation) is validated, so an idle loop ends as the
// person at the screen would see it: painted as far as it goes.
void DeliverPaint(HWND hwnd);

}  // namespace vxp::user
