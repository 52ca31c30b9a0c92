// The thumb scroll of the point bar, the scroll the cursor keys ask for to
// bring the cursor point into view: offered to the host first, then the
// points in view of a Graph, or the X windows of a zoomed Scientific Graph,
// moved to the position; the image is rebuilt and the scroll passed on.
#include <cstddef>

#include "frame/chart_guard.h"
#include "graph2d/model/base_grph.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

constexpr int kPanPositions = 30000;
constexpr int kCancelScroll = -1;

bool PansX(const BaseGrph& g) { return g.m_bZoomed && g.m_wObjectType == VXOT_SGRAPH && g.m_bZoomScrollX; }

// The window keeps its width and starts f of the way through the part of
// [dataMin, dataMax] it hides.
void PanWindow(double& min, double& max, double dataMin, double dataMax, double f) {
    const double width = max - min;
    min = dataMin + f * (dataMax - dataMin - width);
    max = min + width;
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
            // The last step shows the last page whole.
            m_nScrollStep = nPos;
            m_nFirstPointInView = nPos >= m_nScrollSteps ? m_nPoints - m_nCurPointsPerPage + 1
                                  : nPos <= 1            ? 1
                                                         : (nPos - 1) * k + 1;
        }
    }
    ResetImage(VXRI_TOTAL, 0, 0);
    RepaintNow();
    m_bInScroll = FALSE;
}

void BaseGrph::ScrollPointsByThumb(int nPos) {
    if (m_bInScroll || !m_bScrollPoints) return;
    const ChartBusy busy(*this);
    m_nScrollCode = SB_THUMBPOSITION;
    m_nScrollPos = nPos;
    if (!Notify(VXWN_HSCROLL)) return;
    // The host cancels with code -1; the other codes are not thumb scrolls.
    if (m_nScrollCode == kCancelScroll || m_nScrollCode != SB_THUMBPOSITION) return;
    nPos = m_nScrollPos;
    if (PansX(*this)) MoveXZoomWindows(nPos);
    if (m_hWnd) ::SetScrollPos(m_hWnd, PointBar(), nPos, TRUE);
    ScrollPointsTo(nPos);
    if (!busy.Alive() || !m_hWnd) return;
    const HWND target = ::IsWindow(m_hWndHost) ? m_hWndHost : ::GetParent(m_hWnd);
    if (!::IsWindow(target)) return;
    const int barPos = ::GetScrollPos(m_hWnd, PointBar());
    ::SendMessage(target, m_bAxesRotated ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, barPos),
                  LPARAM(m_hWnd.value));
}
