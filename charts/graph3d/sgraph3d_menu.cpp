// The 3D chart's Reinitialize and ReinitializeCustoms.
#include "charts/graph3d/sgraph3d.h"

#include <cstdint>

namespace {

constexpr int kSurfaceMesh = 1;
constexpr int kBarMesh = 2;
constexpr int kLowestElevation = -50;
constexpr int kHighestElevation = 50;
constexpr int kLastRotation = 359;

void DestroyMenuHandle(HMENU& hMenu) {
    if (hMenu) DestroyMenu(hMenu);
    hMenu = HMENU();
}

}  // namespace

void SGraph3D::BuildComparisonList() {
    m_aComparisonSubsets.RemoveAll();
    if (m_nComparisonSubsets <= 0 || m_nComparisonSubsets > m_nSubsets) return;
    for (int s = m_nSubsets - m_nComparisonSubsets; s < m_nSubsets; ++s) m_aComparisonSubsets.Add(UINT(s));
}

BOOL SGraph3D::Reinitialize() {
    if (m_nPolyMode > VXPD_SURFACE) m_n2DContour = VXCT_OFF;
    TRY {
        const int64_t cells = int64_t(m_nSubsets) * m_nPoints;
        if (cells <= INT32_MAX && m_afXData.GetSize() != int(cells)) m_afXData.SetSize(int(cells));
        BuildComparisonList();
        // The 3D submenus go with the popup menu that holds them.
        DestroyMenuHandle(m_hPopupMenu);
        DestroyMenuHandle(m_hMenuDataShadows);
        RBaseEnt::Reinitialize();
    }
    CATCH_ALL(e) {
        e->Delete();
        m_bDataValid = FALSE;
        return FALSE;
    }
    END_CATCH_ALL
    // Ranges that failed would pair new bounds with the old scales.
    const BOOL ranges = ComputeDataRanges();
    const BOOL scales = ComputeAxisScales();
    if (!ranges || !scales) m_bDataValid = FALSE;
    if (m_nPolyMode != m_nBuiltPolyMode) {
        m_nBuiltPolyMode = m_nPolyMode;
        if (m_nPolyMode == VXPD_AUTO || m_nPolyMode == VXPD_SURFACE) BuildMesh(kSurfaceMesh);
        else if (m_nPolyMode == VXPD_BAR) BuildMesh(kBarMesh);
    }
    if (m_nPolyMode == VXPD_SCATTER && m_nRotationDetail == VXRD_WIREFRAME) m_nRotationDetail = VXRD_PLOTSTYLE;
    return ReinitializeCustoms();
}

void SGraph3D::SetScrollBar(int nBar, BOOL bShown, int nMin, int nMax, int nPos) {
    if (!m_hWnd) return;
    if (!bShown) {
        ::SetScrollRange(m_hWnd, nBar, 0, 0, TRUE);  // hides the bar
        return;
    }
    ::SetScrollRange(m_hWnd, nBar, nMin, nMax, FALSE);
    ::SetScrollPos(m_hWnd, nBar, nPos, TRUE);
}

BOOL SGraph3D::ReinitializeCustoms() {
    TRY {
        m_bInReinitCustoms = TRUE;
        FreeGdiCaches();
        AllocGdiCaches();
        RBaseEnt::ReinitializeCustoms();
        const bool user = m_bUseCustomSet != FALSE;
        m_nCurPlotStyle = user ? m_nCustomPlotStyle : m_nPlotStyle;
        m_nCurComparisonStyle = user ? m_nCustomComparisonStyle : m_nComparisonStyle;
        m_bCurDataLabels = user ? m_bCustomDataLabels : m_bDataLabels;
        m_nCurGridLines = user ? m_nCustomGridLines : m_nGridLines;
        m_bInReinitCustoms = FALSE;
    }
    CATCH_ALL(e) {
        e->Delete();
        m_bInReinitCustoms = FALSE;
        m_bDataValid = FALSE;
        return FALSE;
    }
    END_CATCH_ALL
    SetScrollBar(SB_VERT, m_bElevationScroll, kLowestElevation, kHighestElevation, m_nElevation);
    SetScrollBar(SB_HORZ, m_bRotationScroll, 0, kLastRotation, m_nRotation);
    if (reportingReinitialized_) return TRUE;
    reportingReinitialized_ = true;
    const BOOL stays = Notify(VXWN_REINITIALIZED);
    // A chart the host took away is not touched again.
    if (stays) reportingReinitialized_ = false;
    return stays;
}
