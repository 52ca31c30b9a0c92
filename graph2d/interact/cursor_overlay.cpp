// The data cursor's overlay.  Until the XOR drawing is in place this keeps
// the bookkeeping that the cursor's users rely on: the subset and point
// under the cursor follow its indices, and a move tells the host.
#include "graph2d/interact/cursor_modes.h"
#include "graph2d/model/base_grph.h"

namespace {

using vx::cursor::ShowsSubset;
using vx::cursor::StepsPoints;

}  // namespace

void BaseGrph::DrawCursor(HDC, int nAction) {
    if (m_nCursorMode == VXCM_OFF) return;
    if (ShowsSubset(m_nCursorMode)) m_nCursorSubset = CursorSubsetAt(m_nCursorSubsetIndex);
    if (StepsPoints(m_nCursorMode)) m_nCursorPoint = CursorPointAt(m_nCursorPointIndex);
    if (nAction != vx::cursor::kMove) return;
    if (m_nCursorSubset == m_nNotifiedCursorSubset && m_nCursorPoint == m_nNotifiedCursorPoint) return;
    m_nNotifiedCursorSubset = m_nCursorSubset;
    m_nNotifiedCursorPoint = m_nCursorPoint;
    Notify(VXWN_CURSORMOVE);  // the last use of the chart here
}
