// The 3D chart's Reinitialize with its popup menu, ReinitializeCustoms,
// and the menu's check marks and grey states.
#include "charts/graph3d/sgraph3d.h"

#include <cstdint>

#include "charts/graph3d/sgraph3d_menu_ids.h"
#include "charts/graph3d/sgraph3d_triples.h"
#include "frame/menu_tree.h"

namespace {

constexpr int kSurfaceMesh = 1;
constexpr int kBarMesh = 2;
constexpr int kLastRotation = 359;

void DestroyMenuHandle(HMENU& hMenu) {
    if (hMenu) DestroyMenu(hMenu);
    hMenu = HMENU();
}

using namespace vx::surface_menu;

constexpr int kMenuHide = VXMV_HIDE;
constexpr int kMenuGray = VXMV_GRAY;

bool Shown(int setting) { return setting != kMenuHide; }

}  // namespace

HMENU SGraph3D::CreateStyleMenu() const {
    const HMENU menu = CreatePopupMenu();
    const auto offer = [&](BOOL offered, int style, unsigned text) {
        if (offered) vx::AppendMenuItem(menu, {kStyle + UINT(style), text});
    };
    if (m_nPolyMode == VXPD_SCATTER) {
        offer(m_bAllowPoint, 0, 62017);
        offer(m_bAllowLine, 1, 62014);
        offer(m_bAllowPointsLine, 2, 62027);
        return menu;
    }
    offer(m_bAllowWireFrame, VXPS_WIREFRAME, 62148);
    offer(m_bAllowSurface, VXPS_SURFACE, 62149);
    offer(m_bAllowShading, VXPS_SHADING, 62150);
    if (m_nPolyMode != VXPD_BAR) {
        offer(m_bAllowContour && m_nPolyMode != VXPD_POLYGONS, VXPS_CONTOUR, 62151);
        offer(m_bAllowPixels, VXPS_PIXELS, 62152);
    }
    return menu;
}

bool SGraph3D::OffersRotationItems() const { return Shown(m_nMenuRotation) && m_bAllowRotationMenu; }
bool SGraph3D::OffersStyleItems() const { return Shown(m_nMenuPlotMethod) && m_bAllowStyleMenu; }
bool SGraph3D::OffersContourItems() const {
    return Shown(m_nMenuContour) && m_bAllow2DContour && (m_nPolyMode == VXPD_AUTO || m_nPolyMode == VXPD_SURFACE);
}
bool SGraph3D::OffersDataLabels() const { return Shown(m_nMenuDataLabels) && m_nDataLabelSource != VXDT_NONE; }

// Every submenu is made under the condition that attaches it, so none
// outlives the popup menu that destroys it.
void SGraph3D::BuildPopupMenu() {
    const bool scatter = m_nPolyMode == VXPD_SCATTER;
    m_hGridMenu = Shown(m_nMenuGrid) ? vx::CreateMenuOf(kGridItems) : HMENU();
    if (m_hMenuViewingStyle && !scatter) DeleteMenu(m_hMenuViewingStyle, kMonoSymbol, MF_BYCOMMAND);
    m_hPopupMenu = CreatePopupMenu();
    m_ahUserSubMenu.fill(HMENU());
    m_anUserSubMenuCount.fill(0);
    AppendOpeningMenuItems();
    const HMENU menu = m_hPopupMenu;
    if (m_hMenuLegend) AppendCommonSubMenu(m_hMenuLegend);
    else if (Shown(m_nMenuLegendItems)) vx::AppendMenuItem(menu, {kShowLegend, 62219});
    AppendCommonSubMenu(m_hMenuPrecision);
    if (OffersDataLabels()) vx::AppendMenuItem(menu, {kDataLabels, 62055});
    vx::AppendSubMenu(menu, m_hGridMenu, 62038);
    m_hBoundingBoxMenu = Shown(m_nMenuBoundingBox) ? vx::CreateMenuOf(kBoundingBoxItems) : HMENU();
    vx::AppendSubMenu(menu, m_hBoundingBoxMenu, 62172);
    if (Shown(m_nMenuTableAnnotations)) vx::AppendMenuItem(menu, {kTableAnnotations, 62220});
    if (Shown(m_nMenuAnnotations) && m_bAnnotationsInUse) vx::AppendMenuItem(menu, {kAnnotations, 62045});
    if (OffersRotationItems()) {
        vx::AppendMenuItem(menu, {kAnimation, 62173});
        m_hIncrementMenu = vx::CreateMenuOf(kIncrementItems);
        vx::AppendSubMenu(menu, m_hIncrementMenu, 62184);
        m_hDetailMenu = CreatePopupMenu();
        if (!scatter) vx::AppendMenuItem(m_hDetailMenu, kWireFrameDetail);
        vx::AppendMenuItems(m_hDetailMenu, kDetailItems);
        vx::AppendSubMenu(menu, m_hDetailMenu, 62188);
    }
    if (OffersStyleItems()) {
        m_hStyleMenu = CreateStyleMenu();
        vx::AppendSubMenu(menu, m_hStyleMenu, 62036);
        if (!scatter) {
            m_hShadingMenu = vx::CreateMenuOf(kShadingItems);
            vx::AppendSubMenu(menu, m_hShadingMenu, 62191);
        }
    }
    if (OffersContourItems()) {
        m_hContourMenu = vx::CreateMenuOf(kContourItems);
        vx::AppendSubMenu(menu, m_hContourMenu, 62197);
    }
    AppendClosingMenuItems();
}

BOOL SGraph3D::ShowPopupMenu(int x, int y) {
    if (!m_hPopupMenu) return FALSE;
    const HMENU menu = m_hPopupMenu;
    UpdateUserMenuItems();
    // Data labels are drawn in scatter mode, so the item is kept current there too.
    if (OffersDataLabels()) vx::UpdateToggleItem(menu, kDataLabels, m_nMenuDataLabels, m_bCurDataLabels != FALSE);
    if (Shown(m_nMenuGrid)) vx::UpdateChoiceSubMenu(menu, m_hGridMenu, m_nMenuGrid, kGrid, kLastGrid, m_nCurGridLines);
    if (Shown(m_nMenuBoundingBox)) {
        vx::UpdateChoiceSubMenu(menu, m_hBoundingBoxMenu, m_nMenuBoundingBox, kBoundingBox, kLastBoundingBox,
                                m_nBoundingBox);
    }
    if (OffersRotationItems()) {
        vx::UpdateToggleItem(menu, kAnimation, m_nMenuRotation, m_bAutoRotate != FALSE);
        vx::UpdateChoiceSubMenu(menu, m_hIncrementMenu, m_nMenuRotation, kIncrement, kLastIncrement,
                                m_nRotationIncrement);
        vx::UpdateChoiceSubMenu(menu, m_hDetailMenu, m_nMenuRotation, kDetail, kLastDetail, m_nRotationDetail);
    }
    if (OffersStyleItems()) {
        vx::UpdateChoiceSubMenu(menu, m_hStyleMenu, m_nMenuPlotMethod, kStyle, kLastStyle, m_nCurPlotStyle);
        if (m_hShadingMenu && m_nPolyMode != VXPD_SCATTER) {
            vx::UpdateChoiceSubMenu(menu, m_hShadingMenu, m_nMenuPlotMethod, kShading, kLastShading,
                                    m_nShadingStyle);
        }
    }
    if (OffersContourItems()) {
        vx::UpdateChoiceSubMenu(menu, m_hContourMenu, m_nMenuContour, kContour, kLastContour, m_n2DContour);
    }
    // A modal customization sheet cannot open while the animation turns the chart.
    const bool greyCustomize = m_nMenuCustomize == kMenuGray || (m_bModalDialogs && m_bAnimating);
    EnableMenuItem(menu, kCustomize, MF_BYCOMMAND | (greyCustomize ? MF_GRAYED : MF_ENABLED));
    return RBaseEnt::ShowPopupMenu(x, y);
}

void SGraph3D::BuildComparisonList() {
    m_aComparisonSubsets.RemoveAll();
    if (m_nComparisonSubsets <= 0 || m_nComparisonSubsets > m_nSubsets) return;
    for (int s = m_nSubsets - m_nComparisonSubsets; s < m_nSubsets; ++s) m_aComparisonSubsets.Add(UINT(s));
}

bool SGraph3D::MeshIsStale() const {
    if (m_nPolyMode != m_nBuiltPolyMode) return true;
    // An axis inverted or put back since the build: the mesh must follow it.
    const bool builtHere = m_nPolyMode == VXPD_SURFACE || m_nPolyMode == VXPD_BAR;
    return builtHere && !(meshMirror_ == AxisMirrorInUse());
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
        if (m_hWnd && m_bAllowPopupMenu) BuildPopupMenu();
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
    if (MeshIsStale()) {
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
        vx::PutInUse<SGraph3D, int>(*this, vx::surface::kOwnTriples, m_bUseCustomSet != FALSE);
        m_bInReinitCustoms = FALSE;
    }
    CATCH_ALL(e) {
        e->Delete();
        m_bInReinitCustoms = FALSE;
        m_bDataValid = FALSE;
        return FALSE;
    }
    END_CATCH_ALL
    SetScrollBar(SB_VERT, m_bElevationScroll, vx::kLowestElevation, vx::kHighestElevation, m_nElevation);
    SetScrollBar(SB_HORZ, m_bRotationScroll, 0, kLastRotation, m_nRotation);
    if (reportingReinitialized_) return TRUE;
    reportingReinitialized_ = true;
    const BOOL stays = Notify(VXWN_REINITIALIZED);
    // A chart the host took away is not touched again.
    if (stays) reportingReinitialized_ = false;
    return stays;
}
