// A scroll step offered to the host before a chart carries it out: the
// host's VXWN_VSCROLL or VXWN_HSCROLL may rewrite the code and position
// (VXP_nSCROLLCODE, VXP_nSCROLLPOS) or cancel the step with -1; then the
// focus, and afterwards the scroll message passed on to the host.
#pragma once

#include <optional>

#include "frame/rbase_ent.h"

namespace vx {

// The code in force and the positions of a step the host was offered:
// thumb the thumb's position, from where line and page steps start.
struct ScrollOffer {
    UINT code;
    int thumb, from;
};

// None when the host cancelled the step or destroyed the chart.
std::optional<ScrollOffer> OfferScroll(RBaseEnt& chart, UINT nNotify, int nBar, UINT nSBCode, UINT nPos);
// A visible chart window without the focus takes it.
void TakeFocusForScroll(RBaseEnt& chart);
// WM_VSCROLL or WM_HSCROLL with the code and the bar's position, to the
// host window when there is one, else to the parent.
void ForwardScroll(RBaseEnt& chart, int nBar, UINT nCode);

}  // namespace vx
