// The 3D chart's image build: the rotation animation's timer, the turn and
// the elevation, one layout pass, the projection from the graph area, the
// chart proper between the graph area's frames, then legend, titles and
// tables, between the image frame's begin and end.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "charts/graph3d/sgraph3d.h"
#include "charts/graph3d/turned_cube_box.h"
#include "frame/chart_guard.h"
#include "graph2d/plot/plot_clips.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "render/area_backgrounds.h"
#include "render/borders.h"
#include "render/image_frame.h"
#include "render/label_placement.h"
#include "render/pixel_snap.h"
#include "render/table_drawing.h"
#include "render/table_layout.h"
#include "render/text_sizes.h"
#include "render/titles.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

constexpr int kFixedLogicalWidth = 5000;
constexpr float kFullElevation = 50.0f;
// The elevation terms of the 5000-unit space.
constexpr float kElevationShift = 55.0f;
constexpr float kElevationScale = -700.0f;
constexpr float kElevationOffset = 4000.0f;
constexpr float kLevelScaleY = 2000.0f;
// The same terms as shares of the image height in pixels.
constexpr float kPixelOffsetShare = 0.8f;
constexpr float kPixelScaleShare = -0.14f;
constexpr float kPixelLevelShare = 0.4f;
// The repaint rectangle of a focus frame in the 5000-unit space.
constexpr RECT kLogicalFocusArea{40, 40, 4960, 4960};
constexpr int kLastScatterStyle = 3;
constexpr int kLastComparisonStyle = 2;

}  // namespace

BOOL SGraph3D::ResetImage(int nAction, int cx, int cy) {
    const ChartBusy busy(*this);
    if (!RunAnimationTimer() || !busy.Alive()) return FALSE;
    CheckElevation();
    if (m_nRotation != m_nAppliedRotation) Rotate(0.0f, 1.0f, 0.0f, m_nRotation);
    if (m_hWnd && m_bElevationScroll && ::GetScrollPos(m_hWnd, SB_VERT) != m_nElevation)
        ::SetScrollPos(m_hWnd, SB_VERT, m_nElevation, TRUE);
    if (m_bReinitPending) {
        Reinitialize();
        if (!busy.Alive()) return FALSE;
    }
    return vx::BuildImageIfValid(*this, [&] { return BuildImage(nAction, cx, cy); });
}

bool SGraph3D::RunAnimationTimer() {
    if (m_bAnimating && !m_bAutoRotate) {
        if (m_hWnd) ::KillTimer(m_hWnd, VXTM_ROTATE);
        m_bAnimating = FALSE;
        // The still picture at the window size, through the chart's own
        // handle as a host would ask for it; the timer is off, so it
        // passes straight through here.
        if (m_hWnd) {
            const WindowStays stays(*this);
            VXresetimage(m_hWnd, 0, 0);
            if (!stays()) return false;
        }
        SendRepaintRequest();
        FreeGdiCaches();
    } else if (m_bAnimating) {
        if (m_nPolyMode == VXPD_BAR || m_bRenewCachesPerFrame) {
            FreeGdiCaches();
            AllocGdiCaches();
        }
    } else if (m_bAutoRotate) {
        if (m_hWnd) ::SetTimer(m_hWnd, VXTM_ROTATE, UINT(std::abs(m_nAnimationPeriod)), nullptr);
        m_bAnimating = TRUE;
        FreeGdiCaches();
        AllocGdiCaches();
    }
    return true;
}

void SGraph3D::SendRepaintRequest() {
    if (!m_hWndHost) {
        if (m_hWnd) ::InvalidateRect(m_hWnd, nullptr, FALSE);
        return;
    }
    RECT area = kLogicalFocusArea;
    if (m_nImageWidth == m_nLogicalWidth) area = RECT{1, 1, m_nImageWidth - 1, m_nImageHeight};
    ::SendMessage(m_hWndHost, VXWM_REPAINT, 0, m_bFocusRect ? LPARAM(&area) : 0);
}

void SGraph3D::CheckElevation() {
    if (m_nElevation < vx::kLowestElevation || m_nElevation > vx::kHighestElevation) m_nElevation = 0;
    m_fElevationShift = kElevationShift;
    m_fElevationScale = kElevationScale;
    m_fElevationOffset = kElevationOffset;
    const double level = std::fabs(double(m_nElevation));
    if (level < double(kFullElevation))
        m_fElevationOffset += float((double(kFullElevation) - level) / double(kFullElevation) * kElevationOffset);
}

bool SGraph3D::UsesLegend() const {
    if (m_nPolyMode == VXPD_SCATTER) return true;
    const bool contourColours =
        m_n2DContour == VXCT_COLORSTOP || m_n2DContour == VXCT_COLORSBOTTOM || m_nCurPlotStyle == VXPS_CONTOUR;
    return (contourColours && m_bContourLegend) || m_anExtraLegendTypes.GetSize() > 0;
}

float SGraph3D::LevelCenterY() const {
    // In pixels the vertical centre is the image's middle.
    if (m_nLogicalWidth == kFixedLogicalWidth) return float((m_rcPlot.top + m_rcPlot.bottom) / 2);
    return float(m_nLogicalHeight / 2);
}

float SGraph3D::LevelScaleY() const {
    return m_nLogicalWidth == kFixedLogicalWidth ? kLevelScaleY : float(m_nLogicalHeight) * kPixelLevelShare;
}

void SGraph3D::ComputeProjection() {
    m_fCenterX = float((m_rcPlot.left + m_rcPlot.right) / 2);
    const float e = float(m_nElevation), share = e / kFullElevation, level = std::fabs(e) / kFullElevation;
    if (m_nLogicalWidth != kFixedLogicalWidth) {
        // In pixels the elevation terms follow the image height.
        const float offset = float(m_nLogicalHeight) * kPixelOffsetShare;
        m_fElevationShift = kElevationShift;
        m_fElevationOffset = float(int(offset));
        if (std::fabs(e) < kFullElevation)
            m_fElevationOffset += (kFullElevation - std::fabs(e)) / kFullElevation * offset;
        m_fElevationScale = float(int(float(m_nLogicalHeight) * kPixelScaleShare));
    }
    m_fYShift = share * m_fElevationShift;
    m_fCenterY = LevelCenterY() - share * m_fElevationOffset;
    m_fScaleY = level * m_fElevationScale + LevelScaleY();
}

// The tilt's terms alone let a steep view run the near floor corner out of
// the graph area, as far as the cube again below the image at full
// elevation: the tilted cube is kept inside the box the level cube fills
// over a whole turn (within the graph area), shrunk about its centre and
// moved in the least way when it would not fit.  The box holds every
// turn, so the size stays while the chart turns.
void SGraph3D::FitProjectionToGraphArea() {
    const float camera = CameraTerm();
    const vx::ScreenBox level =
        vx::TurnedCubeBox({m_fScaleX, LevelScaleY(), m_fCenterX, LevelCenterY(), 0.0f, camera});
    const vx::ScreenBox frame = level.Within(vx::ScreenBox::Of(m_rcPlot));
    const vx::ScreenBox tilted = vx::TurnedCubeBox({m_fScaleX, m_fScaleY, m_fCenterX, m_fCenterY, m_fYShift, camera});
    if (frame.Width() <= 0.0f || frame.Height() <= 0.0f || frame.Holds(tilted)) return;
    const float share = std::min({1.0f, frame.Width() / tilted.Width(), frame.Height() / tilted.Height()});
    const vx::ScreenBox shrunk = tilted.ShrunkAbout(m_fCenterX, m_fCenterY, share);
    m_fScaleX *= share;
    m_fScaleY *= share;
    m_fCenterX += vx::MoveInto(shrunk.left, shrunk.right, frame.left, frame.right);
    m_fCenterY += vx::MoveInto(shrunk.top, shrunk.bottom, frame.top, frame.bottom);
}

BOOL SGraph3D::BuildImage(int nAction, int cx, int cy) {
    BeginImage(&nAction, &cx, &cy);
    m_fScaleX = m_fCenterX = float(m_nLogicalWidth / 2);
    if (nAction == VXRI_TOTAL) {
        m_aTitleHotSpots.RemoveAll();
        m_bFixedFontSizeWork = m_bFixedFontSize;
        m_nFontSize = m_bUseCustomSet ? m_nFontSizeCustom : m_nFontSizeOrig;
        do {
            vx::ComputeTextHeights(*this, cx, cy);
            vx::LayoutTitles(*this);
            vx::LayoutTableAnnotations(*this, vx::kTablePassOutside, 0, 0);
            m_rcPlot.right -= m_nShadowDepthX;
            m_rcPlot.bottom -= m_nShadowDepthY;
        } while (!LayoutFits());
    }
    if (UsesLegend()) {
        ReserveLegendArea();
        POINT corner{m_rcPlot.left, m_rcPlot.top};
        vx::SnapPointToPixels(*this, &corner);
        m_rcPlot.left = corner.x;
        m_rcPlot.top = corner.y;
    }
    vx::ResetOccupiedRects(*this);
    vx::LayoutTableAnnotations(*this, vx::kTablePassInside, m_rcPlot.right - m_rcPlot.left, 0);
    ComputeProjection();
    FitProjectionToGraphArea();

    const RECT& plot = m_rcPlot;
    const bool styled = vx::HasStyle(vx::GraphAreaLook(*this, 0));
    // A plain graph area is outlined even when its fill is hollow; at pixel
    // sizes the rule is the other way round.
    const BOOL outline = (m_nLogicalWidth == kFixedLogicalWidth) != styled;
    vx::AddGraphAreaBackgrounds(*this, plot, 0, TRUE);
    vx::DrawBevelFrame(*this, vx::kChartBackgroundPass, plot.left, plot.top, plot.right, plot.bottom, FALSE,
                       m_pDataDC, 0, outline, TRUE);
    DrawChart();
    vx::PaintMargins(*this, plot.left, plot.top, plot.right, plot.bottom, 0, 0, 0, 0, FALSE);
    if (UsesLegend()) DrawChartLegend();
    if (nAction == VXRI_TOTAL) {
        vx::DrawTitles(*this);
        vx::DrawTableAnnotations(*this, vx::kTableDrawOutside, 0, 0);
    }
    vx::DrawBevelFrame(*this, vx::kChartBorderPass, plot.left, plot.top, plot.right, plot.bottom, FALSE, m_pDataDC,
                       0, outline, TRUE);
    if (nAction == VXRI_TOTAL) vx::DrawTableAnnotations(*this, vx::kTableDrawFloating, 0, 0);
    EndImage(nAction);
    return TRUE;
}

CDC* SGraph3D::ChartDC() const { return vx::LayerDrawingDC(*this, m_pDataDC); }

void SGraph3D::SelectPlotClip(CDC* pDC) const {
    if (m_bMetaExport || m_bNoDataClip) return;
    vx::SelectClip(pDC, vx::BorderedClip(*this, CRect(m_rcPlot)));
}

void SGraph3D::ResetPlotClip(CDC* pDC) const {
    if (m_bMetaExport || m_bNoDataClip) return;
    vx::SelectClip(pDC, vx::WholePicture(*this));
}

void SGraph3D::DrawAxesAndAnnotations() {
    m_nAxisLabelWidth = 0;
    DrawFloorAndXAxis();
    if (m_bShowXAnnotations || m_bShowAnnotations) DrawXAxisAnnotations();
    m_nAxisLabelWidth = 0;
    DrawWallsAndYAxis();
    if (m_bShowYAnnotations || m_bShowAnnotations) DrawYAxisAnnotations();
    m_nAxisLabelWidth = 0;
    DrawZAxis();
    if (m_bShowZAnnotations || m_bShowAnnotations) DrawZAxisAnnotations();
}

void SGraph3D::DrawGraphAnnotationsIf(BOOL bInFront) {
    if ((m_bAnnotationsInFront != FALSE) == (bInFront != FALSE) && m_bShowAnnotations &&
        m_adAnnotationZ.GetSize() > 0)
        DrawGraphAnnotations();
}

void SGraph3D::DrawChart() {
    if (m_bPointHotSpots) m_aLabelHotSpots.RemoveAll();
    CDC* pDC = ChartDC();
    if (!pDC) return;
    vx::SelectTextColor(*this, pDC, m_crGraphFore);
    pDC->SetBkColor(m_crGraphBack);
    pDC->SetBkMode(TRANSPARENT);
    if (m_nPolyMode == VXPD_SURFACE || m_nPolyMode == VXPD_BAR || m_nPolyMode == VXPD_POLYGONS) {
        DrawPolygons(m_pPolygons, pDC);
        return;
    }
    DrawRotationCaption(pDC);
    if (!Rotating()) {
        FreeGdiCaches();
        AllocGdiCaches();
    }
    SelectPlotClip(pDC);
    DrawAxesAndAnnotations();
    DrawGraphAnnotationsIf(FALSE);
    if (m_nCurPlotStyle >= 0 && m_nCurPlotStyle <= kLastScatterStyle) DrawScatter(m_nCurPlotStyle);
    if (m_aComparisonSubsets.GetSize() > 0) {
        m_bDrawingComparison = TRUE;
        if (m_nCurComparisonStyle >= 0 && m_nCurComparisonStyle <= kLastComparisonStyle)
            DrawScatter(m_nCurComparisonStyle);
        m_bDrawingComparison = FALSE;
    }
    DrawGraphAnnotationsIf(TRUE);
    ResetPlotClip(pDC);
}
