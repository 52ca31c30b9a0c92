/*
 * Paints the parts of a window outside its client area through a whole-window DC, whose origin is
 * the window's top-left corner. PaintNonClient fills the frame first, then lays the caption and
 * menu strip over it, and finally adds the scroll bars and the corner between them. Nothing is
 * drawn when the window is unknown or yields no DC.
 */
#include "platform/user/nonclient_paint.h"

#include "platform/user/paint.h"
#include "platform/user/scroll_bars.h"
#include "platform/user/window.h"

namespace vxp::user {
namespace {

void Fill(HDC dc, RECT rect, int color) { FillRect(dc, &rect, GetSysColorBrush(color)); }

void PaintScrollBar(HDC dc, const Window& window, int bar) {
    RECT rect = ScrollBarRect(window, bar);
    if (IsRectEmpty(&rect)) return;
    Fill(dc, rect, COLOR_SCROLLBAR);
    bool vertical = bar == SB_VERT;
    int arrow = GetSystemMetrics(vertical ? SM_CYVSCROLL : SM_CXHSCROLL);
    RECT first = rect, last = rect;
    if (vertical) {
        // The arrow boxes are kept inside the bar. In a bar 10 high with arrows of 16, both boxes
        // cover the full 10 instead of spilling over its ends.
        first.bottom = std::min(rect.bottom, rect.top + arrow);
        last.top = std::max(rect.top, rect.bottom - arrow);
    } else {
        first.right = std::min(rect.right, rect.left + arrow);
        last.left = std::max(rect.left, rect.right - arrow);
    }
    Fill(dc, first, COLOR_BTNFACE);
    Fill(dc, last, COLOR_BTNFACE);
}

}  // namespace

void PaintNonClient(HWND hwnd) {
    Window* window = FindWindowRecord(hwnd);
    if (window == nullptr) return;
    HDC dc = WindowDc(hwnd, true);
    if (!dc) return;
    RECT whole{0, 0, window->rect.right - window->rect.left, window->rect.bottom - window->rect.top};
    RECT client = ClientAreaInWindow(*window);
    RECT insets = NonClientInsets(*window);
    if (insets.left > 0 || insets.top > 0) {
        // The frame is what lies outside the client area and the bars.
        HRGN frame = CreateRectRgnIndirect(&whole);
        // The client area grown over the scroll bars, which paint themselves. The frame fill still
        // covers the caption and menu strip, so those have to be painted after it.
        RECT inner = client;
        if (window->style & WS_VSCROLL) inner.right += GetSystemMetrics(SM_CXVSCROLL);
        if (window->style & WS_HSCROLL) inner.bottom += GetSystemMetrics(SM_CYHSCROLL);
        HRGN hole = CreateRectRgnIndirect(&inner);
        CombineRgn(frame, frame, hole, RGN_DIFF);
        FillRgn(dc, frame, GetSysColorBrush(COLOR_WINDOWFRAME));
        // Both regions belong to this function, as FillRgn does not take them over.
        DeleteObject(hole);
        DeleteObject(frame);
    }
    // WS_CAPTION is made of two bits, one of them WS_BORDER, so a plain border would pass a simple
    // non-zero test.
    if ((window->style & WS_CAPTION) == WS_CAPTION) {
        int frameWidth = insets.left;
        RECT caption{frameWidth, frameWidth, whole.right - frameWidth, frameWidth + GetSystemMetrics(SM_CYCAPTION)};
        bool active = GetActiveWindow() == hwnd;
        Fill(dc, caption, active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
        if (!(window->style & WS_CHILD) && window->menu) {
            RECT bar{caption.left, caption.bottom, caption.right, caption.bottom + GetSystemMetrics(SM_CYMENU)};
            Fill(dc, bar, COLOR_MENU);
        }
    }
    PaintScrollBar(dc, *window, SB_VERT);
    PaintScrollBar(dc, *window, SB_HORZ);
    // The square where the bars meet was left out of the frame fill, because inner is grown both
    // ways, so it needs a fill of its own.
    if ((window->style & (WS_VSCROLL | WS_HSCROLL)) == (WS_VSCROLL | WS_HSCROLL)) {
        RECT corner{client.right, client.bottom, client.right + GetSystemMetrics(SM_CXVSCROLL),
                    client.bottom + GetSystemMetrics(SM_CYHSCROLL)};
        Fill(dc, corner, COLOR_BTNFACE);
    }
    ReleaseDC(hwnd, dc);
}

}  // namespace vxp::user
