/*
 * Puts a scroll step to the host and works out what the chart should then do. OfferScroll hands
 * the step over in the chart's own m_nScrollCode and m_nScrollPos, so both are set before Notify
 * and compared with the offered values after it. The focus and forwarding helpers keep no state
 * and do nothing for a chart without a window.
 */
#include "frame/scroll_offer.h"

#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace vx {

namespace {

constexpr int kCancelScroll = -1;

}  // namespace

std::optional<ScrollOffer> OfferScroll(RBaseEnt& chart, UINT nNotify, int nBar, UINT nSBCode, UINT nPos) {
    const int barPos = chart.m_hWnd ? ::GetScrollPos(chart.m_hWnd, nBar) : 0;
    const bool thumb = nSBCode == SB_THUMBPOSITION || nSBCode == SB_THUMBTRACK;
    const int code = int(nSBCode), pos = thumb ? int(nPos) : barPos;
    chart.m_nScrollCode = code;
    chart.m_nScrollPos = pos;
    // A false return ends the step before any chart field is read again, since the chart may be
    // gone by then.
    if (!chart.Notify(nNotify)) return std::nullopt;
    ScrollOffer offer{nSBCode, thumb ? int(nPos) : barPos, barPos};
    if (chart.m_nScrollCode == code && chart.m_nScrollPos == pos) return offer;
    if (chart.m_nScrollCode == kCancelScroll) return std::nullopt;
    offer.code = UINT(chart.m_nScrollCode);
    // With the bar at 40 and a line step, a host that writes 55 gets thumb and from 55; one that
    // writes -1 gets thumb -1 and from still 40.
    if (chart.m_nScrollPos != pos) {
        offer.thumb = chart.m_nScrollPos;
        // -1 leaves line and page steps where the bar is.
        if (chart.m_nScrollPos != kCancelScroll) offer.from = chart.m_nScrollPos;
    }
    return offer;
}

void TakeFocusForScroll(RBaseEnt& chart) {
    if (chart.m_hWnd && ::IsWindowVisible(chart.m_hWnd) && ::GetFocus() != chart.m_hWnd) ::SetFocus(chart.m_hWnd);
}

// The position in the high word of wParam, within 16 bits as every bar's range is.
void ForwardScroll(RBaseEnt& chart, int nBar, UINT nCode) {
    if (!chart.m_hWnd) return;
    const HWND target = ::IsWindow(chart.m_hWndHost) ? chart.m_hWndHost : ::GetParent(chart.m_hWnd);
    if (!::IsWindow(target)) return;
    const int pos = ::GetScrollPos(chart.m_hWnd, nBar);
    ::SendMessage(target, nBar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(nCode, pos), LPARAM(chart.m_hWnd.value));
}

}  // namespace vx
