// The data cursor's mouse: a left press on a data point moves a point
// cursor there, a cursor that follows the mouse is drawn again at every
// move, and a double click shows the prompt of the point under the mouse as
// a one-item popup of the chart's owner-draw menu.
#include "frame/chart_guard.h"
#include "graph2d/interact/cursor_modes.h"
#include "graph2d/model/base_grph.h"
#include "vxgraphs.h"

namespace {

// The command of the prompt popup's one item, which nothing handles.
constexpr UINT kPromptItem = 30684;
constexpr int kTableOnly = 1;

// Where value stands in the list; 0 when it is not there.
int PositionIn(const NCUIntArray* list, int value) {
    if (!list) return 0;
    for (int k = 0; k < list->GetSize(); ++k)
        if (int(list->GetAt(k)) == value) return k;
    return 0;
}

}  // namespace

void BaseGrph::PlaceCursorByClick(POINT point) {
    if (!m_bMouseMovesCursor || !vx::cursor::ShowsSubset(m_nCursorMode) || m_bHistogram || m_bCurPointSelection)
        return;
    m_hsLastHit.nType = 0;
    HitTest(point.x, point.y);
    if (m_hsLastHit.nType != VXHS_DATAPOINT) return;
    m_nCursorSubsetIndex = PositionIn(m_paActiveSubsets, m_hsLastHit.nIndex1);
    const int j = PositionIn(m_pActivePoints, m_hsLastHit.nIndex2);
    const bool numberedKind = m_wObjectType == VXOT_GRAPH || m_wObjectType == VXOT_PGRAPH;
    const bool numbered = numberedKind && m_pActivePoints && m_pActivePoints->GetSize() > 0;
    m_nCursorPointIndex = numbered ? j + int(m_pActivePoints->GetAt(0)) : j;
    DrawCursor(HDC(), vx::cursor::kMove);
}

bool BaseGrph::FollowMouseWithCursor(POINT point) {
    const int mode = m_nCursorMode;
    if (m_bZoomDragging || m_bSeparatorDragging || mode < VXCM_POINTMOUSEY || mode > VXCM_MOUSEHORZ) return true;
    if (m_bMouseMovesCursor) {
        if (mode != VXCM_MOUSEVERT) m_nCursorSubset = point.y;
        if (mode == VXCM_MOUSECROSS || mode == VXCM_MOUSEVERT) m_nCursorPoint = point.x;
    }
    // The host may destroy the chart when it hears of the cursor's move.
    const ChartBusy busy(*this);
    DrawCursor(HDC(), vx::cursor::kMove);
    return busy.Alive();
}

bool BaseGrph::ShowPromptMenu(POINT point) {
    if (!m_bPromptOnDblClk || m_nActiveGraphTableMode == kTableOnly || m_menuCaption.GetSafeHmenu()) return false;
    char text[kPromptTextSize] = {};
    if (!GetPromptText(&point, text)) return false;
    RECT window{};
    ::GetWindowRect(m_hWnd, &window);
    // The host may destroy the chart while its menu is up.
    const ChartBusy busy(*this);
    if (!m_menuCaption.CreatePopupMenu()) return false;
    m_menuCaption.AppendMenu(MF_OWNERDRAW, kPromptItem, reinterpret_cast<LPCTSTR>(text));
    m_menuCaption.TrackPopupMenu(0, window.left + point.x, window.top + point.y, this);
    m_menuCaption.DestroyMenu();
    return true;
}
