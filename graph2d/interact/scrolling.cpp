// The scroll steps of the 2D graphs: the subset bar pages through the
// subsets, the point bar through a Graph's points (in grouped steps beyond
// 32000 positions) or a zoomed Scientific Graph's X windows, and the wheel
// drives either.  Each step is offered to the host first, which may change
// or cancel it; then the chart is rebuilt and repainted
// (graph2d/interact/repaint_requests.cpp) and the scroll message passed on
// to the host.
#include <algorithm>
#include <cstddef>
#include <optional>

#include "frame/chart_guard.h"
#include "frame/scroll_offer.h"
#include "graph2d/interact/zoom_panning.h"
#include "graph2d/model/base_grph.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

using vx::kPanPositions;
constexpr UINT kWheelTowardsStart = 100, kWheelTowardsEnd = 101;
constexpr int kWheelVertical = 0, kWheelHorizontal = 1;
// A wheel notch moves a tenth of a page of points, at least 3.
constexpr int kWheelPageFraction = 10, kLeastWheelNotch = 3;

// Where a step takes its bar: nowhere and the handler ends, nowhere but
// the message is passed on, the bar alone (thumb tracking), or a new
// position shown.
struct Target {
    enum Kind { kEnd, kStay, kTrack, kMove } kind;
    int pos = 0;
};
constexpr Target kEnd{Target::kEnd}, kStay{Target::kStay};
Target Move(int pos) { return {Target::kMove, pos}; }
Target Track(int pos) { return {Target::kTrack, pos}; }

// One position (the wheel: `notch` positions) towards either end of 1..last.
Target Towards(UINT code, int d, int last, int step, UINT towardsStart, UINT towardsEnd) {
    if (code == towardsStart) return d <= 1 ? kEnd : Move(std::max(d - step, 1));
    if (code == towardsEnd) return d >= last ? kEnd : Move(std::min(d + step, last));
    return kStay;
}

// Panning a zoomed view: the positions stand for the hidden part of the
// ranges.  SB_TOP and SB_BOTTOM (SB_LEFT, SB_RIGHT) go to the ends of the
// ranges, which the caller sets.
Target PanTarget(UINT code, int d, int thumb, bool wheel, vx::PanSteps steps) {
    switch (code) {
    case SB_LINEUP:
        // A line up may reach 0, the very top, which the bar shows as 1.
        if (d <= 1) return kEnd;
        return Move(d - steps.line < 0 ? 1 : d - steps.line);
    case SB_LINEDOWN: return Towards(code, d, kPanPositions, steps.line, SB_LINEUP, SB_LINEDOWN);
    case SB_PAGEUP:
    case SB_PAGEDOWN: return Towards(code, d, kPanPositions, steps.page, SB_PAGEUP, SB_PAGEDOWN);
    case SB_THUMBPOSITION: return Move(thumb);
    case SB_THUMBTRACK: return Track(thumb);
    default:
        if (!wheel) return kStay;
        return Towards(code, d, kPanPositions, steps.page / kWheelPageFraction, kWheelTowardsStart, kWheelTowardsEnd);
    }
}

Target SubsetTarget(const BaseGrph& g, UINT code, int d, int thumb, bool wheel) {
    const int last = g.m_nSubsetScrollPositions, page = g.m_nSubsetsPerPage;
    switch (code) {
    case SB_LINEUP:
    case SB_LINEDOWN: return Towards(code, d, last, 1, SB_LINEUP, SB_LINEDOWN);
    case SB_PAGEUP:
    case SB_PAGEDOWN: return Towards(code, d, last, page, SB_PAGEUP, SB_PAGEDOWN);
    case SB_THUMBPOSITION: return Move(thumb);
    case SB_THUMBTRACK: return Track(thumb);
    case SB_TOP: return Move(1);
    case SB_BOTTOM: return Move(last);
    default: return wheel ? Towards(code, d, last, 1, kWheelTowardsStart, kWheelTowardsEnd) : kStay;
    }
}

// Points one by one: the position is the first point in view.
Target SinglePointTarget(const BaseGrph& g, UINT code, int d, int thumb, bool wheel) {
    const int page = g.m_nCurPointsPerPage, last = g.m_nPoints - page + 1;
    switch (code) {
    case SB_LINELEFT:
    case SB_LINERIGHT: return Towards(code, d, last, 1, SB_LINELEFT, SB_LINERIGHT);
    case SB_PAGELEFT:
    case SB_PAGERIGHT: return Towards(code, d, last, page, SB_PAGELEFT, SB_PAGERIGHT);
    case SB_LEFT: return Move(1);
    case SB_RIGHT: return Move(last);
    case SB_THUMBPOSITION: return Move(thumb);
    case SB_THUMBTRACK: return Track(thumb);
    default: {
        const int notch = std::max(page / kWheelPageFraction, kLeastWheelNotch);
        return wheel ? Towards(code, d, last, notch, kWheelTowardsStart, kWheelTowardsEnd) : kStay;
    }
    }
}

}  // namespace

// The first point in view at step s of grouped points; the first and the
// last step show the first and the last page whole.
int BaseGrph::FirstPointOfStep(int s) const {
    if (s >= m_nScrollSteps) return m_nPoints - m_nCurPointsPerPage + 1;
    if (s <= 1) return 1;
    return (s - 1) * m_nPointsPerScrollStep + 1;
}

// Points in steps of k: at either end a step that cannot move still
// settles the step and the first point, without a repaint.
int BaseGrph::SettleAtStep(int s) {
    m_nScrollStep = s;
    m_nFirstPointInView = FirstPointOfStep(s);
    return s;
}

namespace {

// A step at an end that cannot move, settled there without a repaint.
Target Settled(BaseGrph& g, int s) {
    g.SettleAtStep(s);
    return kEnd;
}

Target GroupedPointTarget(BaseGrph& g, UINT code, int d, int thumb, bool wheel) {
    const int last = g.m_nScrollSteps, page = g.m_nCurPointsPerPage / g.m_nPointsPerScrollStep;
    const bool atStart = d <= 1, atEnd = d >= last;
    switch (code) {
    case SB_LINELEFT:
    case SB_PAGELEFT:
        if (atStart) return Settled(g, 1);
        return Move(std::max(d - (code == SB_LINELEFT ? 1 : page), 1));
    case SB_LINERIGHT:
        if (atEnd) return Settled(g, last);
        return Move(d + 1);
    case SB_PAGERIGHT: return atEnd ? kEnd : Move(std::min(d + page, last));
    case SB_LEFT: return Move(1);
    case SB_RIGHT: return Move(last);
    case SB_THUMBPOSITION: return Move(thumb);
    case SB_THUMBTRACK: return Track(g.SettleAtStep(thumb));
    default: break;
    }
    if (!wheel) return kStay;
    if (code == kWheelTowardsStart && atStart) return Settled(g, 1);
    const int notch = std::max(page / kWheelPageFraction, kLeastWheelNotch);
    return Towards(code, d, last, notch, kWheelTowardsStart, kWheelTowardsEnd);
}

bool PansX(const BaseGrph& g) { return g.m_bZoomed && g.m_wObjectType == VXOT_SGRAPH && g.m_bZoomScrollX; }

// The window keeps its width and starts f of the way through the part of
// [dataMin, dataMax] it hides.
void PanWindow(double& min, double& max, double dataMin, double dataMax, double f) {
    const double width = max - min;
    min = dataMin + f * (dataMax - dataMin - width);
    max = min + width;
}

// With rotated axes the Y bar runs the other way, and line, page and wheel
// moves pan the first axis alone.
Target PanY(BaseGrph& g, UINT code, int from, int thumb, bool wheel) {
    vx::YPanning pan(g);
    const bool rotated = g.m_bAxesRotated != 0;
    if (code == SB_TOP) {
        pan.ToTop();
        return Move(rotated ? kPanPositions : 1);
    }
    if (code == SB_BOTTOM) {
        pan.ToBottom();
        return Move(rotated ? 1 : kPanPositions);
    }
    const Target t = PanTarget(code, from, thumb, wheel, pan.Steps());
    if (t.kind == Target::kMove) pan.MoveTo(t.pos, !rotated || code == SB_THUMBPOSITION);
    return t;
}

// The caller moves the windows to a new position.
Target PanX(BaseGrph& g, UINT code, int from, int thumb, bool wheel) {
    vx::XPanning pan(g);
    if (code == SB_LEFT) {
        pan.ToLeft();
        return Move(1);
    }
    if (code == SB_RIGHT) {
        pan.ToRight();
        return Move(kPanPositions);
    }
    return PanTarget(code, from, thumb, wheel, pan.Steps());
}

}  // namespace

void BaseGrph::MoveXZoomWindows(int nPos) {
    const double f = double(nPos) / kPanPositions;
    PanWindow(m_dXZoomMin, m_dXZoomMax, m_dXDataMin, m_bCompressedDateAxis ? m_dCompressedXDataMax : m_dXDataMax, f);
    PanWindow(m_dTopXZoomMin, m_dTopXZoomMax, m_dTopXDataMin, m_dTopXDataMax, f);
    for (size_t i = 0; i < size_t(vx::kExtraAxisCount); ++i) {
        PanWindow(m_adExtraXZoomMin[i], m_adExtraXZoomMax[i], m_aExtraXAxis[i].fMin, m_aExtraXAxis[i].fMax, f);
        PanWindow(m_adExtraTopXZoomMin[i], m_adExtraTopXZoomMax[i], m_aExtraTopXAxis[i].fMin,
                  m_aExtraTopXAxis[i].fMax, f);
    }
}

void BaseGrph::ScrollPointsTo(int nPos) {
    if (m_bInScroll) return;
    m_bInScroll = m_bCustomized = TRUE;
    if (!PansX(*this)) {
        const int k = m_nPointsPerScrollStep;
        if (k <= 1) {
            m_nFirstPointInView = nPos;
        } else {
            SettleAtStep(nPos);
        }
    }
    RebuildForPointStep();
    m_bInScroll = FALSE;
}

void BaseGrph::ScrollSubsetsTo(int nPos) {
    if (m_bInScroll) return;
    if (m_bScrollSubsets) m_nFirstSubset = nPos;
    m_bInScroll = m_bCustomized = TRUE;
    RebuildForSubsetStep();
    m_bInScroll = FALSE;
}

void BaseGrph::StepSubsetBar(UINT nSBCode, UINT nPos, bool bWheel) {
    if (m_bInScroll || !(m_bScrollSubsets || m_bZoomScrollYActive)) return;
    const ChartBusy busy(*this);
    const int bar = SubsetBar();
    const std::optional<vx::ScrollOffer> offer = vx::OfferScroll(*this, VXWN_VSCROLL, bar, nSBCode, nPos);
    if (!offer || !busy.Alive()) return;
    vx::TakeFocusForScroll(*this);
    if (!busy.Alive()) return;
    const Target t = m_bZoomed && m_bZoomScrollYActive
                         ? PanY(*this, offer->code, offer->from, offer->thumb, bWheel)
                         : SubsetTarget(*this, offer->code, offer->from, offer->thumb, bWheel);
    ApplyScrollTarget(bar, offer->code, t.kind, t.pos, busy, &BaseGrph::ScrollSubsetsTo);
}

void BaseGrph::StepPointBar(UINT nSBCode, UINT nPos, bool bWheel) {
    if (m_bInScroll || !m_bScrollPoints) return;
    const ChartBusy busy(*this);
    const int bar = PointBar();
    const std::optional<vx::ScrollOffer> offer = vx::OfferScroll(*this, VXWN_HSCROLL, bar, nSBCode, nPos);
    if (!offer || !busy.Alive()) return;
    vx::TakeFocusForScroll(*this);
    if (!busy.Alive()) return;
    Target t;
    if (PansX(*this)) {
        t = PanX(*this, offer->code, offer->from, offer->thumb, bWheel);
        const bool toAnEnd = offer->code == SB_LEFT || offer->code == SB_RIGHT;
        if (t.kind == Target::kMove && !toAnEnd) MoveXZoomWindows(t.pos);
    } else if (m_nPointsPerScrollStep > 1) {
        t = GroupedPointTarget(*this, offer->code, offer->from, offer->thumb, bWheel);
    } else {
        t = SinglePointTarget(*this, offer->code, offer->from, offer->thumb, bWheel);
    }
    ApplyScrollTarget(bar, offer->code, t.kind, t.pos, busy, &BaseGrph::ScrollPointsTo);
}

void BaseGrph::ApplyScrollTarget(int nBar, UINT nCode, int nKind, int nPos, const ChartBusy& busy,
                                 void (BaseGrph::*scrollTo)(int)) {
    if (nKind == Target::kEnd) return;
    if (nKind == Target::kTrack || nKind == Target::kMove) {
        if (m_hWnd) ::SetScrollPos(m_hWnd, nBar, nPos, TRUE);
        if (nKind == Target::kTrack) return;
        (this->*scrollTo)(nPos);
        if (!busy.Alive()) return;
    }
    vx::ForwardScroll(*this, nBar, nCode);
}

void BaseGrph::StepByWheel(short zDelta) {
    const UINT code = zDelta >= 0 ? kWheelTowardsStart : kWheelTowardsEnd;
    if (m_nWheelMode == kWheelVertical) StepSubsetBar(code, 0, true);
    else if (m_nWheelMode == kWheelHorizontal) StepPointBar(code, 0, true);
}

