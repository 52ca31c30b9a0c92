// What the user does with the mouse and the scroll bar on a pie: paging
// from subset to subset with the vertical bar and the wheel, exploding a
// slice by double-clicking its label, dragging floating tables, the
// hot-spot cursor, and the hit test that finds what lies under a point.
#include <algorithm>

#include "charts/pie/pie_chart.h"
#include "frame/chart_guard.h"
#include "frame/scroll_offer.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

BEGIN_MESSAGE_MAP(PieChart, RBaseEnt)
    ON_WM_VSCROLL()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSEWHEEL, OnMouseWheel)
END_MESSAGE_MAP()

namespace {

constexpr UINT kWheelBack = 100, kWheelOn = 101;
constexpr int kWheelPagesSubsets = 0;
constexpr int kScaledSpace = 5000;
constexpr float kScaledFrameShare = 0.0033f;
constexpr RECT kScaledWholeImage = {5, 5, 4995, 4995};

// Where a step takes the bar: nowhere (the handler ends unheard), nowhere
// but the message is passed on, the bar alone, or a subset shown.
struct Step {
    enum Kind { kEnd, kStay, kTrack, kShow } kind;
    int subset = 0;
};

// One subset back or on from `from`; the host may have put `from` anywhere.
Step Towards(bool back, int from, int subsets) {
    if (back) return from <= 1 ? Step{Step::kEnd} : Step{Step::kShow, std::min(from - 1, subsets)};
    return from >= subsets ? Step{Step::kEnd} : Step{Step::kShow, std::max(from + 1, 1)};
}

Step BarStep(UINT code, int from, int thumb, int subsets) {
    const int at = std::clamp(thumb, 1, subsets);
    switch (code) {
    case SB_LINEUP:
    case SB_PAGEUP: return Towards(true, from, subsets);
    case SB_LINEDOWN:
    case SB_PAGEDOWN: return Towards(false, from, subsets);
    case SB_THUMBPOSITION: return {Step::kShow, at};
    case SB_THUMBTRACK: return {Step::kTrack, at};
    case SB_TOP: return {Step::kShow, 1};
    case SB_BOTTOM: return {Step::kShow, subsets};
    default: return {Step::kStay};
    }
}

Step WheelStep(UINT code, int from, int subsets) {
    if (code == kWheelBack || code == kWheelOn) return Towards(code == kWheelBack, from, subsets);
    return {Step::kStay};
}

}  // namespace

void PieChart::HitTest(int x, int y) {
    const POINT at = ClientToLogical({x, y});
    VXHOTSPOT spot;
    if (const int i = m_aTitleHotSpots.FindLast(at); i >= 0) {
        m_aTitleHotSpots.GetAt(i, &spot);
        m_hsLastHit = spot;
        return;
    }
    // A slice or a table cell answers at once; any other rectangle stands
    // unless a legend entry or a label holds the point too.
    if (const int i = m_aHotSpots.FindLast(at); i >= 0) {
        m_aHotSpots.GetAt(i, &spot);
        m_hsLastHit = spot;
        if (m_aHotSpots.GetRegion(i) || spot.nType == VXHS_TABLECELL) return;
    }
    RBaseEnt::HitTest(x, y);
}

void PieChart::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*) { StepSubset(nSBCode, nPos, false); }

LRESULT PieChart::OnMouseWheel(WPARAM wParam, LPARAM) {
    if (m_nWheelMode != kWheelPagesSubsets) return 0;
    const short delta = short(HIWORD(wParam));
    StepSubset(delta < 0 ? kWheelOn : kWheelBack, 0, true);
    return 0;
}

void PieChart::StepSubset(UINT nCode, UINT nPos, bool bWheel) {
    if (m_bInScroll || !m_bScrollSubsets) return;
    const ChartBusy busy(*this);
    const std::optional<vx::ScrollOffer> offer = vx::OfferScroll(*this, VXWN_VSCROLL, SB_VERT, nCode, nPos);
    if (!offer || !busy.Alive()) return;
    vx::TakeFocusForScroll(*this);
    if (!busy.Alive()) return;
    const int subsets = std::max(m_nSubsets, 1);
    const Step step = bWheel ? WheelStep(offer->code, offer->from, subsets)
                             : BarStep(offer->code, offer->from, offer->thumb, subsets);
    if (step.kind == Step::kEnd) return;
    if (step.kind != Step::kStay && m_hWnd) ::SetScrollPos(m_hWnd, SB_VERT, step.subset, TRUE);
    if (step.kind == Step::kShow) {
        ShowSubset(step.subset);
        if (!busy.Alive()) return;
    }
    vx::ForwardScroll(*this, SB_VERT, offer->code);
}

// The plot area inside the frame; the whole image when the pie legend,
// which lists the subset's slices, changes with it.
RECT PieChart::SubsetRepaintArea(bool bLegendToo) const {
    const bool scaled = m_nLogicalWidth == kScaledSpace;
    if (bLegendToo) {
        if (scaled) return kScaledWholeImage;
        const int f = m_bFocusRect ? 1 : 0;
        return {f, f, m_nImageWidth - f, m_nImageHeight - f};
    }
    const int m = scaled ? int(kScaledFrameShare * float(m_nLogicalWidth)) : (m_bFocusRect ? 1 : 0);
    return {m_rcPlot.left + m, m_rcPlot.top + m, m_rcPlot.right - m, m_rcPlot.bottom - m};
}

void PieChart::ShowSubset(int n) {
    const ChartBusy busy(*this);
    m_bInScroll = m_bCustomized = TRUE;
    m_nFirstSubset = n;
    ResetImage(VXRI_LEGEND, 0, 0);
    if (!busy.Alive()) return;
    const bool legendToo = m_bShowLegend && RBaseEntFields::m_bShowLegend && m_bScrollSubsets;
    RequestRepaint(SubsetRepaintArea(legendToo), true);
    if (!busy.Alive()) return;
    m_bInScroll = FALSE;
}

bool PieChart::SliceExploded(int nPoint) const {
    const long long cell = CellIndex(ShownSubset(), nPoint);
    return cell >= 0 && cell < m_afYData.GetSize() && m_afYData.GetAt(int(cell)) == 1.0f;
}

// The slice is drawn from its flag on the subset on display, so that cell
// is toggled, and with every subset exploding the point's other cells
// follow it.  The flags grow to the data's cells, no further.
void PieChart::ToggleExplodeFlag(int nPoint) {
    const float flag = SliceExploded(nPoint) ? 0.0f : 1.0f;
    const int shown = ShownSubset();
    const long long cells = CellIndex(m_nSubsets, m_nPoints - 1) + 1;
    if (m_afYData.GetSize() < cells) m_afYData.SetSize(int(cells));
    for (int s = 1; s <= m_nSubsets; ++s)
        if (m_nExplodeOnDblClk == VXEX_ALLSUBSETS || s == shown) m_afYData.SetAt(int(CellIndex(s, nPoint)), flag);
}

void PieChart::ToggleListedExplode(UINT nPoint) {
    for (int i = 0; i < m_aExplodedSlices.GetSize(); ++i) {
        if (m_aExplodedSlices.GetAt(i) == nPoint) {
            m_aExplodedSlices.RemoveAt(i);
            return;
        }
    }
    m_aExplodedSlices.Add(nPoint);
}

bool PieChart::ExplodeLabelHit() {
    const VXHOTSPOT& hit = m_hsLastHit;
    if (m_nExplodeOnDblClk == VXEX_OFF || hit.nType != VXHS_POINT || hit.nIndex1 == VXPI_OTHER) return false;
    const int point = hit.nIndex1;
    if (point < 0 || point >= m_nPoints) return false;
    if (m_nCurSliceMode == VXSM_EXPLODE) ToggleListedExplode(UINT(point));
    else ToggleExplodeFlag(point);
    return true;
}

void PieChart::OnLButtonDblClk(UINT nFlags, CPoint point) {
    m_hsLastHit.nType = 0;
    HitTest(point.x, point.y);
    const bool keysOnly = m_nFocusKeyMode == VXFK_NONE || m_nFocusKeyMode == VXFK_KEYS;
    if (keysOnly || !ExplodeLabelHit()) {
        RBaseEnt::OnLButtonDblClk(nFlags, point);
        return;
    }
    const ChartBusy busy(*this);
    ResetImage(VXRI_LEGEND, 0, 0);
    if (!busy.Alive()) return;
    m_bCustomized = TRUE;
    RequestRepaint(SubsetRepaintArea(false), false);
}

void PieChart::OnMouseMove(UINT nFlags, CPoint point) {
    m_ptMouse = point;
    if (TrackTableDrag(point) || ShowImageHotSpotCursor(point)) return;
    RBaseEnt::OnMouseMove(nFlags, point);
}
