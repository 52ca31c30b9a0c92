/*
 * Runs one image build around the layout fit loop and keeps a record of it for tests. ResetImage
 * opens the image, gives the layout attempts one callback for the per-image flags and one for the
 * test's hook, and copies their outcome into the public members. Unless the ranges failed, it then
 * draws the graph if the attempts allow it, and the titles. The drawing steps read rectangles and
 * sizes from the base chart's members, so they must follow the layout.
 */
#include "graph2d/fit_loop_chart.h"

#include "graph2d/layout/linear_x_axis.h"
#include "graph2d/layout/linear_y_axis.h"
#include "graph2d/layout_attempts.h"
#include "graph2d/model/base_grph.h"
#include "platform/afx/gdi/cdc.h"
#include "render/borders.h"
#include "render/image_frame.h"
#include "render/legend_base.h"
#include "render/titles.h"
#include "render/truncated_product.h"

namespace vxtest {

namespace {

constexpr UINT kChartId = 77;

}  // namespace

FitLoopChart::FitLoopChart(int subsets, int points, int axes) {
    InitDefaults();
    m_nSubsets = subsets;
    m_nPoints = points;
    for (int s = 0; s < subsets; ++s)
        for (int p = 0; p < points; ++p) m_afYData.Add(float(p + 1 + s));
    // The division truncates, so the subset count should be a multiple of axes: 6 subsets over 3
    // axes give 2 each.
    if (axes > 1)
        for (int a = 0; a < axes; ++a) m_aSubsetsPerAxis.Add(UINT(subsets / axes));
    Reinitialize();
}

FitLoopChart::~FitLoopChart() {
    DiscardImage();
    // Destroyed here rather than in a base destructor, so that messages sent meanwhile still reach
    // this class's overrides.
    if (GetSafeHwnd()) DestroyWindow();
}

bool FitLoopChart::PlaceIn(HWND parent) {
    return CreateEx(0, "VXGraphClass", "", WS_CHILD, 0, 0, 400, 300, parent, HMENU(UINT_PTR(kChartId)));
}

void FitLoopChart::SetImageFlags() {
    m_bHasBottomX = TRUE;
    m_bHasTopX = FALSE;
    m_bAnyLeftY = ShownAxisCount() > 0;
    m_bAnyRightY = FALSE;
    for (int k = 0; k < ShownAxisCount(); ++k) {
        m_abHasLeftY[vx::ShownPos(k)] = TRUE;
        m_abHasRightY[vx::ShownPos(k)] = FALSE;
    }
}

BOOL FitLoopChart::ResetImage(int nAction, int cx, int cy) {
    graphDrawn = false;
    // Passed by address, so the layout and EndImage below work with whatever values BeginImage
    // leaves in them.
    BeginImage(&nAction, &cx, &cy);
    const LayoutAttempts attempts = RunLayoutAttempts(
        *this, cx, cy, [this] { SetImageFlags(); }, [this] { if (beforeLayout) beforeLayout(*this); });
    results = attempts.results;
    fontSizeClasses = attempts.fontSizeClasses;
    if (!attempts.rangesFailed) {
        if (attempts.drawGraph) DrawGraph();
        vx::DrawTitles(*this);
    }
    EndImage(nAction);
    return TRUE;
}

// The plot's frame and margins, in place of the data the outlines of the
// plot and band rectangles, then the X axis, the axis titles and the legend.
void FitLoopChart::DrawGraph() {
    // Set before the drawing context is checked, so it stays true even when there is none and
    // nothing is painted.
    graphDrawn = true;
    ComputeAxisGaps();
    TestYLabelOverlaps();
    CDC* dc = vx::LayerDrawingDC(*this, m_pDataDC);
    if (!dc) return;
    DrawPlotBackground(dc);
    if (!m_bCurGridInFront) DrawAxes(1);
    DrawDataStep(dc);
    DrawAxes(m_bCurGridInFront ? 0 : 2);
    DrawAxisTitlesStep();
    DrawLegendStep();
}

void FitLoopChart::DrawAxes(int nPass) {
    DrawYAxes(nPass);
    if (m_bHasBottomX) DrawXAxis(nPass, vx::kBottomXSide, 0, 0, 0);
    if (m_bHasTopX) DrawXAxis(nPass, vx::kTopXSide, 0, 0, 0);
}

void FitLoopChart::DrawPlotBackground(CDC* pDC) {
    DrawPlotFrame(vx::kChartBackgroundPass, pDC);
    const RECT& plot = m_rcPlot;
    const RECT& table = m_rcGraphTable;
    vx::PaintMargins(*this, plot.left, plot.top, plot.right, plot.bottom, table.left, table.top, table.right,
                     table.bottom, m_nActiveGraphTableMode == 2);
}

void FitLoopChart::DrawDataStep(CDC* pDC) {
    // The hollow brush keeps the rectangles from covering the grid that pass 1 may have drawn
    // beneath them.
    pDC->SelectStockObject(NULL_BRUSH);
    pDC->SelectStockObject(BLACK_PEN);
    for (int k = 0; k < ShownAxisCount(); ++k) {
        pDC->Rectangle(&m_arcPlotArea[vx::ShownPos(k)]);
        pDC->Rectangle(&m_arcAxisArea[vx::ShownPos(k)]);
    }
    DrawPlotFrame(vx::kChartBorderPass, pDC);
}

void FitLoopChart::DrawAxisTitlesStep() {
    m_nYTitleFontHeight = vx::TruncatedProduct(m_fAxisTitleScale, m_nTextHeight);
    m_nYTitleFontWidth = vx::TruncatedProduct(m_fAxisTitleScale, m_nTextWidth);
    DrawAxisTitles(3);
    DrawAxisTitles(0);
}

void FitLoopChart::DrawLegendStep() {
    // Styles 2 to 5 use rows at any location, style 1 only at locations below kLegendLeft; the
    // rest use columns.
    const bool rows = (m_nLegendStyle >= 2 && m_nLegendStyle <= 5) ||
                      (m_nLegendStyle == 1 && m_nLegendLocation < vx::kLegendLeft);
    AllocGdiCaches();
    if (rows) DrawLegendRows(0);
    else DrawLegend(0, 0);
    FreeGdiCaches();
}

void FitLoopChart::DrawPlotFrame(int nPass, CDC* pDC) {
    const RECT& rc = m_rcPlot;
    vx::DrawBevelFrame(*this, nPass, rc.left, rc.top, rc.right, rc.bottom, FALSE, pDC, 0, TRUE, TRUE);
}

}  // namespace vxtest
