/*
 * Passes each drawing step on to the chart, either to a BaseGrph method or to a free function that
 * takes the chart as its first argument. It keeps nothing but the reference g_, so the chart must
 * outlive the object, and the order and conditions of the steps are the caller's business. A few
 * forwards also unpack rectangles or fix an argument.
 */
#include "graph2d/layout/drawing_calls.h"

#include "graph2d/model/base_grph.h"
#include "render/borders.h"
#include "render/table_drawing.h"
#include "render/titles.h"

namespace vx {

void ChartDrawingCalls::ComputeAxisGaps() { g_.ComputeAxisGaps(); }

void ChartDrawingCalls::DrawBevelFrame(int nPass, const RECT& rc, BOOL bTable, CDC* pDC, BOOL bFill, BOOL bLast) {
    // The vx:: is needed, since the bare name would find this method instead of the free function.
    // The argument after pDC is fixed at 0 and cannot be chosen through this interface.
    vx::DrawBevelFrame(g_, nPass, rc.left, rc.top, rc.right, rc.bottom, bTable, pDC, 0, bFill, bLast);
}

void ChartDrawingCalls::PaintMargins(const RECT& inner, const RECT& second, BOOL bSecond) {
    // The second rectangle is passed on even when bSecond is FALSE, so the caller has to supply
    // one in either case.
    vx::PaintMargins(g_, inner.left, inner.top, inner.right, inner.bottom, second.left, second.top, second.right,
                     second.bottom, bSecond);
}

void ChartDrawingCalls::DrawBoundZones() { g_.DrawBoundZones(); }
void ChartDrawingCalls::TestYLabelOverlaps() { g_.TestYLabelOverlaps(); }
void ChartDrawingCalls::DrawYAxes(int nPass) { g_.DrawYAxes(nPass); }

void ChartDrawingCalls::DrawXAxis(int nPass, int nSide, int y, int nExtraY, int nExtraIndex) {
    g_.DrawXAxis(nPass, nSide, y, nExtraY, nExtraIndex);
}

void ChartDrawingCalls::DrawLogXAxis(int nPass, int nSide, int y, int nExtraY, int nExtraIndex) {
    g_.DrawLogXAxis(nPass, nSide, y, nExtraY, nExtraIndex);
}

// The chart's second argument is fixed at FALSE; callers choose the pass alone.
void ChartDrawingCalls::DrawDateXAxis(int nPass) { g_.DrawDateXAxis(nPass, FALSE); }
void ChartDrawingCalls::FillAxisGaps(int nPass) { g_.FillAxisGaps(nPass); }

void ChartDrawingCalls::DrawTableAnnotations(int nMode, int bHeaderColumnOnly, int nTable) {
    vx::DrawTableAnnotations(g_, nMode, bHeaderColumnOnly, nTable);
}

void ChartDrawingCalls::DrawHorzLineAnnotations(int nPass) { g_.DrawHorzLineAnnotations(nPass); }
void ChartDrawingCalls::DrawVertLineAnnotations(int nPass) { g_.DrawVertLineAnnotations(nPass); }
void ChartDrawingCalls::DrawAxisAnnotations(int nAxis) { g_.DrawAxisAnnotations(nAxis); }
void ChartDrawingCalls::DrawGraphAnnotations() { g_.DrawGraphAnnotations(); }
void ChartDrawingCalls::PlotData() { g_.PlotData(); }
void ChartDrawingCalls::DrawTitles() { vx::DrawTitles(g_); }
void ChartDrawingCalls::DrawAxisTitles(int nMode) { g_.DrawAxisTitles(nMode); }
// Pairs with FreeGdiCaches; DrawLegendBetweenCaches runs the legend drawers between the two.
void ChartDrawingCalls::AllocGdiCaches() { g_.AllocGdiCaches(); }
void ChartDrawingCalls::FreeGdiCaches() { g_.FreeGdiCaches(); }
void ChartDrawingCalls::DrawLegendRows(int y) { g_.DrawLegendRows(y); }
void ChartDrawingCalls::DrawLegend(int nPassed, int y) { g_.DrawLegend(nPassed, y); }
void ChartDrawingCalls::DrawContourLegend() { g_.DrawContourLegend(); }

}  // namespace vx
