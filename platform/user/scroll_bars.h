// A window's own scroll bars: geometry, and what a click on one sends.
#pragma once

#include "vxplatform.h"

namespace vxp::user {

struct Window;

// The bar's rectangle in the window's own coordinates (empty when hidden).
RECT ScrollBarRect(const Window& window, int bar);
// DefWindowProc's handling of a click in a bar: WM_HSCROLL or WM_VSCROLL
// with the code of the element hit, then SB_ENDSCROLL.
void ClickScrollBar(HWND hwnd, int bar, POINT screen);
// What dragging the thumb to pos sends.
void DragScrollThumb(HWND hwnd, int bar, int pos);

}  // namespace vxp::user
