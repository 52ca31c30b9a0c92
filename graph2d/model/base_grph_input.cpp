// The messages the 2D graphs take over from the chart window base: the
// scroll bars and the wheel page through subsets and points or pan a zoomed
// view, and the left button and mouse moves zoom, drag and place the data
// cursor.  What is not in place yet gives the chart base's (or the
// window's) answer, so the host's notifications keep coming.
#include "frame/chart_guard.h"
#include "graph2d/model/base_grph.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

BEGIN_MESSAGE_MAP(BaseGrph, RBaseEnt)
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

// With rotated axes each bar does the other's work: the request runs
// through the other handler, which then hands nothing back.
bool BaseGrph::HandScrollOver(ScrollHandler handler, UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    if (!m_bAxesRotated || m_bScrollRedirected) return false;
    m_bScrollRedirected = TRUE;
    (this->*handler)(nSBCode, nPos, pScrollBar);
    m_bScrollRedirected = FALSE;
    return true;
}

void BaseGrph::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    if (HandScrollOver(&BaseGrph::OnHScroll, nSBCode, nPos, pScrollBar)) return;
    StepSubsetBar(nSBCode, nPos, false);
}

void BaseGrph::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    if (HandScrollOver(&BaseGrph::OnVScroll, nSBCode, nPos, pScrollBar)) return;
    StepPointBar(nSBCode, nPos, false);
}

BOOL BaseGrph::OnMouseWheel(UINT, short zDelta, CPoint) {
    StepByWheel(zDelta);
    return FALSE;
}

// One left-button drag at a time, tried in this order: a table, an
// annotation, the data cursor's click (which lets the press go on), a
// separator, the zoom box.  An annotation's drag is all the press does.
void BaseGrph::OnLButtonDown(UINT nFlags, CPoint point) {
    m_bLineDrag = m_nDragMode == VXDM_LINE;
    if (m_nFocusKeyMode == VXFK_NONE || m_nFocusKeyMode == VXFK_KEYS || BeginTableDrag(point.x, point.y)) {
        RBaseEnt::OnLButtonDown(nFlags, point);
        return;
    }
    if (BeginAnnotationDrag()) return;
    {
        // The host may destroy the chart when it hears of the cursor's move.
        const ChartBusy busy(*this);
        PlaceCursorByClick(point);
        if (!busy.Alive()) return;
    }
    if (BeginSeparatorDrag(point)) return;
    BeginZoomBox(nFlags, point);
    RBaseEnt::OnLButtonDown(nFlags, point);
}

// The release ends the one drag under way; an annotation's tells nobody.
void BaseGrph::OnLButtonUp(UINT nFlags, CPoint point) {
    if (m_bAnnotDragging) {
        EndAnnotationDrag();
        return;
    }
    if (m_bSeparatorDragging) {
        EndSeparatorDrag();
        return;
    }
    if (m_bZoomDragging) {
        EndZoomBox(nFlags, point);
        return;
    }
    RBaseEnt::OnLButtonUp(nFlags, point);
}

// A double click shows the prompt of the point in a popup in place of the
// host's double-click notification.
void BaseGrph::OnLButtonDblClk(UINT nFlags, CPoint point) {
    const bool prompts = m_nFocusKeyMode != VXFK_NONE && m_nFocusKeyMode != VXFK_KEYS;
    if (!prompts || !ShowPromptMenu(point)) RBaseEnt::OnLButtonDblClk(nFlags, point);
}

// A table or annotation drag is all a move does; otherwise the cursor that
// follows the mouse, the hover prompt, the rubber band of a zoom or
// separator drag, and the cursor over the image's hot spots, else the
// chart base's cursors.  Each step may tell the host, which may destroy
// the chart there.
void BaseGrph::OnMouseMove(UINT nFlags, CPoint point) {
    m_ptMouse = point;
    if (TrackTableDrag(point)) return;
    if (m_bAnnotDragging) {
        TrackAnnotationDrag();
        return;
    }
    if (!FollowMouseWithCursor(point)) return;
    PaintHoverPrompt(point);
    if (m_bZoomDragging) TrackZoomBox(point);
    if (m_bSeparatorDragging) TrackSeparator(point);
    // Among data points the plot area's own hot spot shows no cursor.
    if (ShowImageHotSpotCursor(point, m_bDataHotSpots ? VXHS_GRAPH : CHotSpotArray::kSkipNone)) return;
    RBaseEnt::OnMouseMove(nFlags, point);
}

// A drag whose capture another window took ends without its release: its
// shape is erased, an annotation keeps the text it has, and nothing else
// changes.
void BaseGrph::OnCaptureChanged(CWnd* pWnd) {
    if (m_bAnnotDragging) EndAnnotationDrag();
    if (m_bSeparatorDragging) EraseSeparator();
    if (m_bZoomDragging) EraseZoomBox();
    RBaseEnt::OnCaptureChanged(pWnd);
}
