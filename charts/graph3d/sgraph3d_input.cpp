// The user turns the 3D chart with the horizontal scroll bar and tilts it
// with the vertical one, the wheel does either, and a double click starts
// or stops the rotation animation.  Each step is offered to the host first;
// while the chart moves it is drawn in its low detail, and the end of the
// movement (SB_ENDSCROLL, or two seconds without a wheel step) draws it in
// full again.
#include <algorithm>
#include <iterator>
#include <optional>

#include "charts/graph3d/sgraph3d.h"
#include "frame/chart_guard.h"
#include "frame/scroll_offer.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

BEGIN_MESSAGE_MAP(SGraph3D, RBaseEnt)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_TIMER()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

namespace {

constexpr UINT kWheelAway = 100, kWheelToward = 101;
constexpr int kWheelTilts = 0, kWheelTurns = 1;
constexpr UINT kWheelPeriod = 1000;
constexpr DWORD kMillisecondsPerSecond = 1000;
constexpr int kFullTurn = 360;
constexpr int kRotationIncrements[] = {15, 10, 5, 2, 1, -1, -2, -5, -10, -15};
constexpr int kDefaultIncrement = 2;

// A scroll bar of the 3D chart: its range, its steps, and where SB_TOP and
// SB_BOTTOM take it.
struct Bar {
    int bar;
    UINT notify;
    int low, high, page, wheel;
    int top, bottom;
    bool wheelWraps;
};
constexpr Bar kRotationBar{SB_HORZ, VXWN_HSCROLL, 0, 359, 15, 30, 0, 359, true};
constexpr Bar kElevationBar{SB_VERT, VXWN_VSCROLL, vx::kLowestElevation, vx::kHighestElevation, 15, 15,
                            vx::kHighestElevation, vx::kLowestElevation, false};

// Where a step takes its bar: nowhere (the handler ends), nowhere but the
// message is passed on, or a new position.
struct Target {
    enum Kind { kEnd, kStay, kMove, kEndScroll } kind;
    int pos = 0;
};

// A step from `from` by `by` (signed); at the end it is moving to, none.
Target Step(const Bar& b, int from, int by) {
    if ((by < 0 && from <= b.low) || (by > 0 && from >= b.high)) return {Target::kEnd};
    return {Target::kMove, std::clamp(from + by, b.low, b.high)};
}

// A wheel notch: the rotation goes round, the elevation stops at its ends.
Target WheelStep(const Bar& b, int from, int by) {
    if (!b.wheelWraps) return Step(b, from, by);
    int angle = from + by;
    if (angle < 0) angle += kFullTurn;
    if (angle > b.high) angle -= kFullTurn;
    return {Target::kMove, std::clamp(angle, b.low, b.high)};
}

// Positions the host wrote back are outside input: held to the bar's range.
Target TargetOf(const Bar& b, const vx::ScrollOffer& offer) {
    const int from = std::clamp(offer.from, b.low, b.high);
    switch (offer.code) {
    case SB_LINEUP: return Step(b, from, -1);
    case SB_LINEDOWN: return Step(b, from, 1);
    case SB_PAGEUP: return Step(b, from, -b.page);
    case SB_PAGEDOWN: return Step(b, from, b.page);
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return {Target::kMove, std::clamp(offer.thumb, b.low, b.high)};
    case SB_TOP: return {Target::kMove, b.top};
    case SB_BOTTOM: return {Target::kMove, b.bottom};
    case SB_ENDSCROLL: return {Target::kEndScroll};
    case kWheelAway: return WheelStep(b, from, -b.wheel);
    case kWheelToward: return WheelStep(b, from, b.wheel);
    default: return {Target::kStay};
    }
}

int NowInSeconds() { return int(::GetTickCount() / kMillisecondsPerSecond); }

}  // namespace

void SGraph3D::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*) { StepBar(true, nSBCode, nPos); }

void SGraph3D::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*) { StepBar(false, nSBCode, nPos); }

void SGraph3D::StepBar(bool bRotation, UINT nSBCode, UINT nPos) {
    const Bar& bar = bRotation ? kRotationBar : kElevationBar;
    const ChartBusy busy(*this);
    const std::optional<vx::ScrollOffer> offer = vx::OfferScroll(*this, bar.notify, bar.bar, nSBCode, nPos);
    if (!offer || !busy.Alive()) return;
    vx::TakeFocusForScroll(*this);
    if (!busy.Alive()) return;
    const Target target = TargetOf(bar, *offer);
    if (target.kind == Target::kEnd) return;
    if (target.kind == Target::kEndScroll) {
        if (!EndInteractiveMovement()) return;
    } else if (target.kind == Target::kMove) {
        if (m_hWnd) ::SetScrollPos(m_hWnd, bar.bar, target.pos, TRUE);
        if (!(bRotation ? RotateTo(target.pos) : SetElevation(target.pos))) return;
    }
    vx::ForwardScroll(*this, bar.bar, offer->code);
}

void SGraph3D::BeginInteractiveMovement() {
    if (m_bInteractive) return;
    m_bInteractive = TRUE;
    if (!m_bAnimating) {
        FreeGdiCaches();
        AllocGdiCaches();
    }
}

bool SGraph3D::RebuildAndRepaint() {
    if (!m_hWnd) return true;
    const WindowStays stays(*this);
    VXresetimage(m_hWnd, 0, 0);
    if (!stays()) return false;
    SendRepaintRequest();
    if (!stays()) return false;
    if (!m_hWndHost) ::UpdateWindow(m_hWnd);
    return true;
}

bool SGraph3D::EndInteractiveMovement() {
    if (!m_bAnimating) FreeGdiCaches();
    m_bInteractive = FALSE;
    return RebuildAndRepaint();
}

bool SGraph3D::RotateTo(int nAngle) {
    BeginInteractiveMovement();
    m_bCustomized = TRUE;
    if (m_nPolyMode == VXPD_BAR) {
        FreeGdiCaches();
        AllocGdiCaches();
    }
    Rotate(0.0f, 1.0f, 0.0f, nAngle);
    return RebuildAndRepaint();
}

bool SGraph3D::SetElevation(int nElevation) {
    BeginInteractiveMovement();
    m_bCustomized = TRUE;
    m_nElevation = nElevation;
    CheckElevation();
    ComputeProjection();
    if (m_bAnimating) StepAnimation();
    return RebuildAndRepaint();
}

void SGraph3D::StepAnimation() {
    const bool known = m_nRotationIncrement >= 0 && m_nRotationIncrement < int(std::size(kRotationIncrements));
    int angle = m_nAppliedRotation + kRotationIncrements[known ? m_nRotationIncrement : kDefaultIncrement];
    if (angle < 0) angle += kFullTurn;
    if (angle >= kFullTurn) angle -= kFullTurn;
    Rotate(0.0f, 1.0f, 0.0f, angle);
}

BOOL SGraph3D::OnMouseWheel(UINT, short zDelta, CPoint) {
    if (m_bAnimating) return FALSE;
    const UINT code = zDelta < 0 ? kWheelToward : kWheelAway;
    if (m_nWheelMode != kWheelTilts && m_nWheelMode != kWheelTurns) return FALSE;
    if (m_nRotationDetail != VXRD_FULL) {
        if (m_nWheelTimer == 0 && m_hWnd && ::SetTimer(m_hWnd, VXTM_WHEEL, kWheelPeriod, nullptr))
            m_nWheelTimer = UINT(VXTM_WHEEL);
        m_nLastWheelTime = NowInSeconds();
    }
    StepBar(m_nWheelMode == kWheelTurns, code, 0);
    return FALSE;
}

// The two timers are told apart by their id, so animation ticks go on
// turning the chart while the wheel timer waits for the end of a movement.
void SGraph3D::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == VXTM_WHEEL) {
        if (m_nWheelTimer == 0 || NowInSeconds() - m_nLastWheelTime <= 1) return;
        if (m_hWnd) ::KillTimer(m_hWnd, VXTM_WHEEL);
        m_nWheelTimer = 0;
        EndInteractiveMovement();
    } else if (nIDEvent == VXTM_ROTATE) {
        if (!m_bAnimating) return;
        StepAnimation();
        RebuildAndRepaint();
    } else {
        RBaseEnt::OnTimer(nIDEvent);
    }
}

void SGraph3D::OnLButtonDblClk(UINT nFlags, CPoint point) {
    const ChartBusy busy(*this);
    if (m_nFocusKeyMode != VXFK_NONE && m_nFocusKeyMode != VXFK_KEYS && m_bAllowRotationMenu && m_hWnd) {
        m_bAutoRotate = !m_bAutoRotate;
        VXresetimage(m_hWnd, 0, 0);
        if (!busy.Alive()) return;
    }
    // The hit test and the report; a 3D chart opens no dialog here.
    RBaseEnt::OnLButtonDblClk(nFlags, point);
}

// Titles first, then the image's hot spots from the one drawn last: a data
// point, a table cell, the graph or any region answers; another rectangle
// leaves the search to the chart base (legend, point labels).
void SGraph3D::HitTest(int x, int y) {
    const POINT at = ClientToLogical({x, y});
    VXHOTSPOT spot;
    const int title = m_aTitleHotSpots.FindLast(at);
    if (title >= 0) {
        m_aTitleHotSpots.GetAt(title, &spot);
        m_hsLastHit = spot;
        return;
    }
    const int i = m_aHotSpots.FindLast(at);
    if (i >= 0) {
        m_aHotSpots.GetAt(i, &spot);
        m_hsLastHit = spot;
        const bool answers = spot.nType == VXHS_GRAPH || spot.nType == VXHS_TABLECELL || spot.nType == VXHS_DATAPOINT;
        if (m_aHotSpots.GetRegion(i) || answers) return;
    }
    RBaseEnt::HitTest(x, y);
}

// A floating table being dragged follows the mouse; over a hot spot inside
// the plot the cursor tells what it is; elsewhere the chart base's cursors
// and report.
void SGraph3D::OnMouseMove(UINT nFlags, CPoint point) {
    m_ptMouse = point;
    if (TrackTableDrag(point)) return;
    const POINT at = ClientToLogical(point);
    const bool inPlot = at.x >= m_rcPlot.left && at.x <= m_rcPlot.right && at.y >= m_rcPlot.top && at.y <= m_rcPlot.bottom;
    if (inPlot && ShowImageHotSpotCursor(point)) return;
    RBaseEnt::OnMouseMove(nFlags, point);
}
