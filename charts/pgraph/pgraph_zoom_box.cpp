// The Polar Graph's zoom box: dragged inside the polar square with the
// plot area's shape, and at the release the square enlarged so that the
// box fills the plot area's width from its top left corner.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "charts/pgraph/pgraph.h"
#include "frame/chart_guard.h"
#include "graph2d/interact/drag_overlay.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

// x before the left edge goes to it, x at or past the right edge just
// inside it; y likewise.
POINT ClampInto(const RECT& rc, POINT p) {
    if (p.x < rc.left) p.x = rc.left;
    else if (p.x >= rc.right) p.x = rc.right - 1;
    if (p.y < rc.top) p.y = rc.top;
    else if (p.y >= rc.bottom) p.y = rc.bottom - 1;
    return p;
}

RECT Normalized(POINT a, POINT b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

POINT PGraph::LockZoomBoxShape(POINT start, POINT end, float pw, float ph) {
    const float ratio = ph != 0.0f ? pw / ph : 0.0f;
    const float dx = float(end.x - start.x), dy = float(end.y - start.y);
    const float rb = dy != 0.0f ? std::fabs(dx / dy) : 0.0f;
    if (rb >= ratio && rb != 0.0f) end.x -= int(dx - (ratio / rb) * dx);
    else if (rb < ratio && ratio != 0.0f) end.y -= int(dy - (rb / ratio) * dy);
    return end;
}

// The plot area's own hot spot gives way to the box while Shift is held;
// elsewhere the box starts where the last move found nothing.
bool PGraph::StartsZoomBox(UINT nFlags) const {
    const bool free = m_bGraphHotSpot ? (nFlags & MK_SHIFT) != 0 : m_bMouseOverNothing != FALSE;
    return !m_bZoomed && free && m_nZoomStyle != 0 && !m_bHistogram && !m_bCurPointSelection;
}

// The host window, when set, takes the capture: it forwards the drag.
void PGraph::BeginPolarZoomBox(POINT point) {
    const std::optional<vx::ClientMap> map = vx::ClientMapOf(*this);
    if (!map) return;
    const RECT square = map->ToClient(m_rcPolarPlot);
    if (!::PtInRect(&square, point)) return;
    m_bLineDrag = FALSE;
    m_bZoomDragging = TRUE;
    m_ptDragStart = m_ptDragEnd = point;
    ::SetCapture(WindowShowing());
}

void PGraph::TrackPolarZoomBox(POINT point) {
    const std::optional<vx::ClientMap> map = vx::ClientMapOf(*this);
    if (!map) return;
    const POINT end = ClampInto(map->ToClient(m_rcPolarPlot), point);
    const float pw = float(m_rcPlot.right - m_rcPlot.left) * float(map->clientWidth) / float(map->logicalWidth);
    const float ph = float(m_rcPlot.bottom - m_rcPlot.top) * float(map->clientHeight) / float(map->logicalHeight);
    MoveZoomBoxEnd(LockZoomBoxShape(m_ptDragStart, end, pw, ph));
}

// A box below the least zoom box, or of no width in pixels, is a click.
void PGraph::EndPolarZoomBox(UINT nFlags, CPoint point) {
    EraseZoomBox();
    const std::optional<vx::ClientMap> map = vx::ClientMapOf(*this);
    const POINT a = m_ptDragStart, b = m_ptDragEnd;
    bool zooms = false;
    if (map) {
        const POINT size = map->ToLogical({std::abs(a.x - b.x), std::abs(a.y - b.y)});
        zooms = m_szMinZoomBox.cx <= size.x && m_szMinZoomBox.cy <= size.y && ZoomToBox(*map, Normalized(a, b));
    }
    if (!zooms) {
        RBaseEnt::OnLButtonUp(nFlags, point);
        return;
    }
    const ChartBusy busy(*this);
    ResetImage(VXRI_TOTAL, 0, 0);
    if (!busy.Alive() || !RequestFullRepaint() || !Notify(VXWN_ZOOMIN)) return;
    RBaseEnt::OnLButtonUp(nFlags, point);
}

// The origin is the box's top left in logical units from the square's,
// in fractions of the square of the last build; the factor grows the
// square by that share on each side.  False, with nothing changed, when
// the box or the square has no width.
bool PGraph::ZoomToBox(const vx::ClientMap& map, const RECT& box) {
    const CRect polar = m_rcPolarPlot;
    const int boxWidth = box.right - box.left;
    const int plotWidth = map.ToClientX(m_rcPlot.right) - map.ToClientX(m_rcPlot.left);
    if (boxWidth <= 0 || polar.Width() <= 0 || polar.Height() <= 0) return false;
    const POINT corner = map.ToLogical({box.left, box.top});
    m_ptZoomOrigin = {corner.x - polar.left, corner.y - polar.top};
    m_fZoomOriginX = float(m_ptZoomOrigin.x) / float(polar.Width());
    m_fZoomOriginY = float(m_ptZoomOrigin.y) / float(polar.Height());
    m_fZoomFactor = (float(plotWidth) / float(boxWidth) - 1.0f) / 2.0f;
    m_nZoomSetting = m_nLastZoomAxis = 0;
    m_aZoomAxes.RemoveAll();
    m_aZoomAxes.Add(0);
    m_bZoomed = m_bCustomized = TRUE;
    return true;
}
