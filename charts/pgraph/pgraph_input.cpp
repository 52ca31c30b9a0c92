// The Polar Graph's mouse: a press starts a table drag, places the data
// cursor or starts the zoom box in the polar square; a move continues the
// drag, shows the prompt of the point and the hot-spot cursors; the
// release ends the drag.
#include "charts/pgraph/pgraph.h"
#include "frame/chart_guard.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

BEGIN_MESSAGE_MAP(PGraph, BaseGrph)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

// In the focus modes without clicks a press does nothing at all.
void PGraph::OnLButtonDown(UINT nFlags, CPoint point) {
    if (m_nFocusKeyMode == VXFK_NONE || m_nFocusKeyMode == VXFK_KEYS) return;
    if (BeginTableDrag(point.x, point.y)) {
        RBaseEnt::OnLButtonDown(nFlags, point);
        return;
    }
    {
        // The host may destroy the chart when it hears of the cursor's move.
        const ChartBusy busy(*this);
        PlaceCursorByClick(point);
        if (!busy.Alive()) return;
    }
    if (StartsZoomBox(nFlags)) BeginPolarZoomBox(point);
    RBaseEnt::OnLButtonDown(nFlags, point);
}

void PGraph::OnMouseMove(UINT nFlags, CPoint point) {
    m_ptMouse = point;
    if (TrackTableDrag(point)) return;
    {
        const ChartBusy busy(*this);
        PaintHoverPrompt(point);
        if (m_bZoomDragging) TrackPolarZoomBox(point);
        // The data points' hot spots lie over the plot area's.
        const int skipped = m_bDataHotSpots ? VXHS_GRAPH : CHotSpotArray::kSkipNone;
        if (!busy.Alive() || ShowImageHotSpotCursor(point, skipped)) return;
    }
    RBaseEnt::OnMouseMove(nFlags, point);
}

void PGraph::OnLButtonUp(UINT nFlags, CPoint point) {
    if (m_bZoomDragging) EndPolarZoomBox(nFlags, point);
    else RBaseEnt::OnLButtonUp(nFlags, point);
}
