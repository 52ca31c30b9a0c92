// What the chart types' keyboard cursor moves share: the step, the cursor's
// subset and point published by cursor mode, the host told, and the scroll
// that brings the cursor point into view.
#include "graph2d/interact/cursor_modes.h"
#include "graph2d/model/base_grph.h"

namespace {

using vx::cursor::ShowsSubset;
using vx::cursor::StepsPoints;
// Besides VXCM_MOUSECROSS, the modes whose horizontal part follows the mouse.
bool SubsetFollowsMouse(int mode) {
    return mode == VXCM_POINTMOUSEY || mode == VXCM_MOUSEVERT || mode == VXCM_MOUSEHORZ;
}

}  // namespace

bool BaseGrph::StepAndReportCursor(int nAction) {
    if (m_nCursorMode == VXCM_OFF) return false;
    BaseGrph::MoveCursor(nAction);
    const int mode = m_nCursorMode;
    if (mode == VXCM_MOUSECROSS) {
        if (m_bMouseMovesCursor) {
            m_nCursorPoint = m_ptMouse.x;
            m_nCursorSubset = m_ptMouse.y;
        }
    } else {
        m_nCursorPoint = CursorPointAt(m_nCursorPointIndex);
        if (ShowsSubset(mode)) m_nCursorSubset = CursorSubsetAt(m_nCursorSubsetIndex);
        else if (SubsetFollowsMouse(mode) && m_bMouseMovesCursor) m_nCursorSubset = m_ptMouse.y;
    }

    const int subsetIndex = m_nCursorSubsetIndex, pointIndex = m_nCursorPointIndex;
    m_bInCursorMove = TRUE;
    const BOOL stillOurs = Notify(VXWN_CURSORKEY);
    m_bInCursorMove = FALSE;  // the caller's guard keeps the chart until it returns
    if (!stillOurs) return false;
    if (ShowsSubset(mode) && m_nCursorSubsetIndex != subsetIndex)
        m_nCursorSubset = CursorSubsetAt(m_nCursorSubsetIndex);
    if (StepsPoints(mode) && m_nCursorPointIndex != pointIndex) m_nCursorPoint = CursorPointAt(m_nCursorPointIndex);
    return true;
}

void BaseGrph::ScrollCursorIntoView(int nPos) {
    // With rotated axes the point bar is the vertical one; the flag keeps
    // the horizontal handler from handing the request over to it.
    const BOOL redirect = m_bAxesRotated && !m_bScrollRedirected;
    if (redirect) m_bScrollRedirected = TRUE;
    OnHScroll(SB_THUMBPOSITION, UINT(nPos), nullptr);
    if (redirect) m_bScrollRedirected = FALSE;
}
