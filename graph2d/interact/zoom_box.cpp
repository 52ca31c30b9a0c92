// The zoom box of the Graph and the Scientific Graph: started by a left
// press on the plot, shown as a rubber band while the mouse moves, and at
// the release turned into zoom windows or a report of its corners.
#include <optional>

#include "frame/chart_guard.h"
#include "graph2d/interact/drag_overlay.h"
#include "graph2d/interact/zoom_release.h"
#include "graph2d/model/base_grph.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

// The on-screen directions of the styles swap with rotated axes.
bool HorizontalOnly(const BaseGrph& g) {
    return g.m_nZoomStyle == (g.m_bAxesRotated ? VXZS_VERTICAL : VXZS_HORIZONTAL);
}
bool VerticalOnly(const BaseGrph& g) { return g.m_nZoomStyle == (g.m_bAxesRotated ? VXZS_HORIZONTAL : VXZS_VERTICAL); }

bool Same(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

RECT Inset(RECT rc, int dx, int dy) {
    ::InflateRect(&rc, -dx, -dy);
    return rc;
}

bool InSomePlotArea(const BaseGrph& g, const vx::ClientMap& map, POINT at) {
    for (int i = 0; i < g.ShownAxisCount(); ++i) {
        const RECT area = Inset(map.ToClient(g.m_arcPlotArea[vx::ShownPos(i)]), 0, 1);
        if (::PtInRect(&area, at)) return true;
    }
    return false;
}

// The Polar Graph draws its box twice as wide.
int ZoomPenWidth(const BaseGrph& g) { return g.m_wObjectType == VXOT_PGRAPH ? 2 : 1; }

// The shape from the anchor to `end`; drawn again, it is erased.  Nothing
// is drawn while the end is still the anchor.
void DrawShape(const BaseGrph& g, vx::InvertingDC& dc, POINT end) {
    const POINT start = g.m_ptDragStart;
    if (Same(start, end)) return;
    if (g.m_bLineDrag) dc.Line(start, end);
    else if (g.m_bFilledZoomBox) dc.Invert(start, end);
    else dc.Outline(start, end);
}

}  // namespace

bool BaseGrph::BeginZoomBox(UINT nFlags, POINT point) {
    if (!m_nZoomStyle || m_bHistogram || m_bCurPointSelection) return false;
    const std::optional<vx::ClientMap> map = vx::ClientMapOf(*this);
    if (!map) return false;
    m_hsLastHit.nType = 0;
    HitTest(point.x, point.y);
    // The plot area's own hot spot gives way to the box while Shift is held.
    const int hit = m_hsLastHit.nType;
    if (hit == VXHS_GRAPH ? !(nFlags & MK_SHIFT) : hit != 0) return false;
    if (m_nZoomStyle != VXZS_HORIZONTAL && !InSomePlotArea(*this, *map, point)) return false;
    const RECT inner = Inset(map->ToClient(m_rcPlot), 1, 1);
    if (!::PtInRect(&inner, point)) return false;
    POINT anchor = point;
    if (HorizontalOnly(*this)) anchor.y = inner.top;
    if (VerticalOnly(*this)) anchor.x = inner.left;
    m_ptDragStart = m_ptDragEnd = anchor;
    m_bZoomDragging = TRUE;
    ::SetCapture(WindowShowing());
    return true;
}

void BaseGrph::TrackZoomBox(POINT point) {
    const std::optional<vx::ClientMap> map = vx::ClientMapOf(*this);
    if (!map) return;
    const RECT plot = map->ToClient(m_rcPlot);
    POINT corner = point;
    if (corner.x < plot.left - 1) corner.x = plot.left - 1;
    else if (corner.x >= plot.right + 1) corner.x = plot.right + 1;
    if (corner.y < plot.top - 2) corner.y = plot.top - 2;
    else if (corner.y >= plot.bottom + 1) corner.y = plot.bottom + 1;
    if (HorizontalOnly(*this)) corner.y = plot.bottom + 1;
    if (VerticalOnly(*this)) corner.x = plot.right + 1;
    MoveZoomBoxEnd(corner);
}

void BaseGrph::MoveZoomBoxEnd(POINT corner) {
    const POINT old = m_ptDragEnd, start = m_ptDragStart;
    if (Same(corner, old)) return;
    vx::InvertingDC dc(*this, ZoomPenWidth(*this));
    if (m_bFilledZoomBox && !m_bLineDrag) {
        // Inverting the two strips between the old and the new corner
        // leaves the new box inverted.
        dc.Invert({old.x, start.y}, corner);
        dc.Invert({start.x, old.y}, {old.x, corner.y});
    } else {
        DrawShape(*this, dc, old);
        DrawShape(*this, dc, corner);
    }
    m_ptDragEnd = corner;
}

void BaseGrph::RedrawZoomBox(HDC hDC) {
    vx::InvertingDC dc(*this, hDC, ZoomPenWidth(*this));
    DrawShape(*this, dc, m_ptDragEnd);
}

void BaseGrph::EraseZoomBox() {
    {
        vx::InvertingDC dc(*this, ZoomPenWidth(*this));
        DrawShape(*this, dc, m_ptDragEnd);
    }
    m_bZoomDragging = FALSE;
    if (::GetCapture() == WindowShowing()) ::ReleaseCapture();
}

void BaseGrph::EndZoomBox(UINT nFlags, CPoint point) {
    EraseZoomBox();
    const std::optional<vx::ClientMap> map = vx::ClientMapOf(*this);
    const vx::ZoomRelease outcome =
        map ? vx::SettleZoomBox(*this, *map, m_ptDragStart, m_ptDragEnd) : vx::ZoomRelease::kClick;
    ChartBusy busy(*this);
    if (outcome == vx::ZoomRelease::kClick) {
        RBaseEnt::OnLButtonUp(nFlags, point);
        return;
    }
    if (outcome == vx::ZoomRelease::kReport) {
        RBaseEnt::OnLButtonUp(nFlags, point);
        if (busy.Alive()) Notify(VXWN_ZOOMIN);
        return;
    }
    if (!ReinitializeCustoms() || !busy.Alive()) return;
    m_bCustomized = TRUE;
    ResetImage(VXRI_TOTAL, 0, 0);
    if (!busy.Alive()) return;
    RequestChartRepaint();
    if (!Notify(VXWN_ZOOMIN)) return;
    RBaseEnt::OnLButtonUp(nFlags, point);
}
