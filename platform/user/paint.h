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
// Whether a WM_PAINT left the update region as it found it.
bool PaintPending(HWND hwnd);
void ValidateAll(HWND hwnd);

}  // namespace vxp::user
