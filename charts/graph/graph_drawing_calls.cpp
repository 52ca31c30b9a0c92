#include "charts/graph/graph_drawing_calls.h"

#include "charts/graph/graph.h"
#include "render/borders.h"
#include "render/table_drawing.h"
#include "render/titles.h"

namespace vx::graph {

void GraphDrawingCalls::ComputeAxisGaps() { g_.ComputeAxisGaps(); }

void GraphDrawingCalls::DrawBevelFrame(int nPass, const RECT& rc, BOOL bTable, CDC* pDC, BOOL bFill, BOOL bLast) {
    vx::DrawBevelFrame(g_, nPass, rc.left, rc.top, rc.right, rc.bottom, bTable, pDC, 0, bFill, bLast);
}

void GraphDrawingCalls::PaintMargins(const RECT& inner, const RECT& second, BOOL bSecond) {
    vx::PaintMargins(g_, inner.left, inner.top, inner.right, inner.bottom, second.left, second.top, second.right,
                     second.bottom, bSecond);
}

void GraphDrawingCalls::DrawBoundZones() { g_.DrawBoundZones(); }
void GraphDrawingCalls::TestYLabelOverlaps() { g_.TestYLabelOverlaps(); }
void GraphDrawingCalls::DrawYAxes(int nPass) { g_.DrawYAxes(nPass); }
void GraphDrawingCalls::DrawXAxis(int nPass) { g_.DrawXAxis(nPass, 0, 0, 0, 0); }
void GraphDrawingCalls::DrawDateXAxis(int nPass) { g_.DrawDateXAxis(nPass, FALSE); }
void GraphDrawingCalls::DrawRotatedXAxis(int nPass) { g_.DrawRotatedXAxis(nPass); }
void GraphDrawingCalls::FillAxisGaps(int nPass) { g_.FillAxisGaps(nPass); }

void GraphDrawingCalls::DrawTableAnnotations(int nMode, int bHeaderColumnOnly, int nTable) {
    vx::DrawTableAnnotations(g_, nMode, bHeaderColumnOnly, nTable);
}

void GraphDrawingCalls::DrawHorzLineAnnotations(int nPass) { g_.DrawHorzLineAnnotations(nPass); }
void GraphDrawingCalls::DrawVertLineAnnotations(int nPass) { g_.DrawVertLineAnnotations(nPass); }
void GraphDrawingCalls::DrawAxisAnnotations(int nAxis) { g_.DrawAxisAnnotations(nAxis); }
void GraphDrawingCalls::DrawGraphAnnotations() { g_.DrawGraphAnnotations(); }
void GraphDrawingCalls::PlotData() { g_.PlotData(); }
void GraphDrawingCalls::DrawTitles() { vx::DrawTitles(g_); }
void GraphDrawingCalls::DrawAxisTitles(int nMode) { g_.DrawAxisTitles(nMode); }
void GraphDrawingCalls::DrawTableXTitle() { g_.DrawTableXTitle(); }
void GraphDrawingCalls::DrawPointLabels(int nWithTable) { g_.DrawPointLabels(nWithTable); }
void GraphDrawingCalls::DrawDataTable(int nFull) { g_.DrawDataTable(nFull); }
void GraphDrawingCalls::AllocGdiCaches() { g_.AllocGdiCaches(); }
void GraphDrawingCalls::FreeGdiCaches() { g_.FreeGdiCaches(); }
void GraphDrawingCalls::DrawLegendRows(int y) { g_.DrawLegendRows(y); }
void GraphDrawingCalls::DrawLegend(int nPassed, int y) { g_.DrawLegend(nPassed, y); }

}  // namespace vx::graph
