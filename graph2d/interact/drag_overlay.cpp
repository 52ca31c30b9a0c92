/*
 * Sizes the last image against the chart window, and draws shapes by inverting pixels. Both public
 * constructors end in the private one, whose selections the destructor undoes.
 */
#include "graph2d/interact/drag_overlay.h"

#include <algorithm>

namespace vx {

// All four sizes serve as divisors in ClientMap, so a zero one yields no map.
std::optional<ClientMap> ClientMapOf(const BaseGrph& g) {
    RECT client{};
    if (!g.m_hWnd || !::GetClientRect(g.m_hWnd, &client) || client.right <= 0 || client.bottom <= 0)
        return std::nullopt;
    if (g.m_nLogicalWidth <= 0 || g.m_nLogicalHeight <= 0) return std::nullopt;
    return ClientMap{g.m_nLogicalWidth, g.m_nLogicalHeight, client.right, client.bottom};
}

InvertingDC::InvertingDC(const BaseGrph& g, int nPenWidth) : InvertingDC(g.WindowShowing(), HDC(), nPenWidth) {}

InvertingDC::InvertingDC(const BaseGrph&, HDC dc, int nPenWidth) : InvertingDC(HWND(), dc, nPenWidth) {}

// Members initialise in the class's declaration order, so dc_ and pen_ exist before they are
// selected.
InvertingDC::InvertingDC(HWND window, HDC given, int nPenWidth)
    : window_(window),
      dc_(given ? given : ::GetDC(window)),
      pen_(::CreatePen(PS_SOLID, nPenWidth, RGB(0, 0, 0))),
      oldPen_(::SelectObject(dc_, pen_)),
      oldBrush_(::SelectObject(dc_, ::GetStockObject(HOLLOW_BRUSH))),
      oldRop_(::SetROP2(dc_, R2_NOT)) {}

// The old pen goes back first, as GDI won't delete a selected one.
InvertingDC::~InvertingDC() {
    ::SetROP2(dc_, oldRop_);
    ::SelectObject(dc_, oldBrush_);
    ::SelectObject(dc_, oldPen_);
    ::DeleteObject(pen_);
    if (window_) ::ReleaseDC(window_, dc_);
}

void InvertingDC::Line(POINT from, POINT to) {
    ::MoveToEx(dc_, from.x, from.y, nullptr);
    ::LineTo(dc_, to.x, to.y);
}

void InvertingDC::Outline(POINT a, POINT b) { ::Rectangle(dc_, a.x, a.y, b.x, b.y); }

void InvertingDC::Invert(POINT a, POINT b) {
    // Corners (30, 5) and (10, 20) give 10, 5, 30, 20; column 30 and row 20 stay untouched.
    const RECT rc{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    ::InvertRect(dc_, &rc);
}

}  // namespace vx
