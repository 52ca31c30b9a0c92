// The pie's image build: the fit loop that lays out titles, tables, the
// legend and the slice labels at falling font sizes until the pie fits,
// then the plot area, the pie or "No Data!", the titles, the frame and the
// tables, between the image frame's begin and end.
#include <algorithm>

#include "charts/pie/pie_chart.h"
#include "charts/pie/pie_label_text.h"
#include "frame/chart_guard.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "render/area_backgrounds.h"
#include "render/borders.h"
#include "render/image_frame.h"
#include "render/pixel_snap.h"
#include "render/table_drawing.h"
#include "render/table_layout.h"
#include "render/text_sizes.h"
#include "render/titles.h"
#include "render/widest_fixed_value.h"
#include "resources/string_table.h"
#include "vxgraphs.h"

namespace {

constexpr UINT kForcingPieReinitialize = 50025;
// The fit loop goes no smaller than this font-size class.
constexpr int kSmallestFontClass = 3;
// The side margins are a fifth of the base text height, which is the
// width divided by this.
constexpr float kWidthPerHeight = 0.425532f;
constexpr float kSideMarginShare = 0.2f;

// Only the height is tested, and a plot of zero height still counts as room.
bool NoRoomLeft(const RECT& plot) { return plot.top > plot.bottom; }

}  // namespace

// Reinitializes first when that is pending or there are more slices than points. The guard is
// asked right after, before any member is touched again, in case the chart is gone.
BOOL PieChart::ResetImage(int nAction, int cx, int cy) {
    const ChartBusy busy(*this);
    if (m_bReinitPending || m_paSlices->GetSize() > m_nPoints) {
        VXDebugOutput(kForcingPieReinitialize);
        Reinitialize();
        if (!busy.Alive()) return FALSE;
    }
    return vx::BuildImageIfValid(*this, [&] { return BuildImage(nAction, cx, cy); });
}

BOOL PieChart::BuildImage(int nAction, int cx, int cy) {
    // BeginImage gets pointers and may change the action and the size, so it comes before the
    // first test of nAction.
    BeginImage(&nAction, &cx, &cy);
    if (nAction == VXRI_TOTAL) {
        m_aTitleHotSpots.RemoveAll();
        // FitLayout clears this working copy when it gives up the fixed size, which leaves the
        // setting itself as it was.
        m_bFixedFontSizeWork = m_bFixedFontSize;
        // Below class 0 the loop would step for ever.
        m_nFontSize = std::max(m_bUseCustomSet ? m_nFontSizeCustom : m_nFontSizeOrig, 0);
    }
    FitLayout(nAction, cx, cy);

    const RECT& plot = m_rcPlot;
    const BOOL plain = !vx::HasStyle(vx::GraphAreaLook(*this, 0));
    vx::AddGraphAreaBackgrounds(*this, plot, 0, TRUE);
    vx::DrawBevelFrame(*this, vx::kChartBackgroundPass, plot.left, plot.top, plot.right, plot.bottom, FALSE,
                       m_pDataDC, 0, plain, TRUE);
    if (m_dTotal > 0.0) DrawPie(FALSE);
    else if (!DrawNoData()) return FALSE;
    vx::PaintMargins(*this, plot.left, plot.top, plot.right, plot.bottom, 0, 0, 0, 0, FALSE);
    if (nAction == VXRI_TOTAL) {
        vx::DrawTitles(*this);
        vx::DrawTableAnnotations(*this, vx::kTableDrawOutside, 0, 0);
    }
    vx::DrawBevelFrame(*this, vx::kChartBorderPass, plot.left, plot.top, plot.right, plot.bottom, FALSE, m_pDataDC,
                       0, plain, TRUE);
    if (m_dTotal > 0.0 && m_bShowLegend && (nAction == VXRI_TOTAL || nAction == VXRI_LEGEND)) DrawPieLegend();
    if (nAction == VXRI_TOTAL) vx::DrawTableAnnotations(*this, vx::kTableDrawFloating, 0, 0);
    const bool exporting = m_bExporting;
    EndImage(nAction);
    m_bMetaExport = FALSE;
    if (!exporting) m_rcPlotAreaOut = vx::InClientPixels(*this, m_rcPlot);
    return TRUE;
}

// Tries font classes until the pie fits or the last class is reached. A total build lays
// everything out anew each round; other actions redo only the slices, the legend room and the
// inside tables. A fixed size is tried once and then given up: fixed at class 2, a pie that never
// fits is measured at 2, 0, 1, 2 and 3. LayoutRound fails only below the last class, so the loop
// ends.
void PieChart::FitLayout(int nAction, int cx, int cy) {
    auto step = [this] {
        if (m_bFixedFontSizeWork) {
            m_bFixedFontSizeWork = FALSE;
            m_nFontSize = 0;
        } else {
            ++m_nFontSize;
        }
    };
    for (;;) {
        if (nAction == VXRI_TOTAL) {
            if (!LayoutRound(cx, cy)) {
                step();
                continue;
            }
        } else {
            ComputeSlices();
            if (m_dTotal >= 0.0) ReserveLegendRoom();
        }
        vx::LayoutTableAnnotations(*this, vx::kTablePassInside, m_rcPlot.right - m_rcPlot.left, 0);
        if (MeasurePie() || m_nFontSize >= kSmallestFontClass) return;
        step();
    }
}

// Each step takes its room from what the earlier ones left of m_rcPlot, so their order decides the
// result. False asks for the next font class and is returned only while one is left.
bool PieChart::LayoutRound(int cx, int cy) {
    const bool canStep = m_nFontSize < kSmallestFontClass;
    vx::ComputeTextHeights(*this, cx, cy);
    vx::LayoutTitles(*this);
    if (NoRoomLeft(m_rcPlot) && canStep) return false;
    m_nLabelFontHeight = int(float(m_nTextHeight) * m_fLabelTextScale);
    m_nLabelFontWidth = int(float(m_nTextWidth) * m_fLabelTextScale);
    vx::LayoutTableAnnotations(*this, vx::kTablePassOutside, 0, 0);
    m_rcPlot.right -= m_nShadowDepthX;
    m_rcPlot.bottom -= m_nShadowDepthY;
    // A text width of 20 stands for a height of about 47 and gives a margin of 9 on each side.
    const int side = int(float(m_nTextWidth) / kWidthPerHeight * kSideMarginShare);
    m_rcPlot.left += side;
    m_rcPlot.right -= side;
    ComputeSlices();
    if (m_dTotal >= 0.0) ReserveLegendRoom();
    if (NoRoomLeft(m_rcPlot) && canStep) return false;
    MeasureLabelWidth();
    // The corner is snapped last, as a later reservation could move it off the pixel grid again.
    POINT corner{m_rcPlot.left, m_rcPlot.top};
    vx::SnapPointToPixels(*this, &corner);
    m_rcPlot.left = corner.x;
    m_rcPlot.top = corner.y;
    return true;
}

// Runs the drawing routine in its measuring mode; FitLayout takes a false result as a pie that
// does not fit.
BOOL PieChart::MeasurePie() { return DrawPie(TRUE); }

BOOL PieChart::DrawNoData() {
    CDC* pDC = vx::LayerDrawingDC(*this, m_pDataDC);
    if (!pDC) return FALSE;
    const HFONT font = vx::pie::CreateLabelFont(*this, m_nTextHeight, m_nTextWidth, vx::LabelFontWeight(*this));
    const HGDIOBJ previous = pDC->SelectObject(font);
    vx::SelectTextColor(*this, pDC, m_crGraphFore);
    pDC->SetBkColor(m_crGraphBack);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextAlign(TA_CENTER | TA_TOP);
    const std::string text = vx::LoadResourceText(vx::pie::kNoDataText);
    const int x = m_nLogicalWidth / 2, y = m_nLogicalHeight / 2;
    if (vx::ShadowsLabelText(*this)) vx::DrawTextShadow(*this, pDC, x, y, text.c_str(), int(text.size()));
    pDC->TextOut(x, y, text.c_str(), int(text.size()));
    // A font must be out of the device context before it is deleted, so the previous one goes back
    // first.
    pDC->SelectObject(previous);
    if (font) DeleteObject(font);
    return TRUE;
}

void PieChart::FindWidestValue() {
    // The product is taken in 64 bits, since 70000 subsets of 70000 points pass the 32-bit range.
    // The array's size caps it, so no index runs past the data.
    const int64_t cells = std::min<int64_t>(int64_t(m_nSubsets) * m_nPoints, m_afXData.GetSize());
    vx::FindWidestFixedValue(*this, cells, [this](int64_t i) { return m_afXData.GetAt(int(i)); });
}
