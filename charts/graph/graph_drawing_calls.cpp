/*
 * Forwards the drawing steps that only the Graph has to the chart itself, so that the drawing
 * sequence reaches them through the same interface as the others.
 */
#include "charts/graph/graph_drawing_calls.h"

#include "charts/graph/graph.h"

namespace vx::graph {

GraphDrawingCalls::GraphDrawingCalls(Graph& graph) : ChartDrawingCalls(graph), g_(graph) {}

void GraphDrawingCalls::DrawRotatedXAxis(int nPass) { g_.DrawRotatedXAxis(nPass); }
void GraphDrawingCalls::DrawTableXTitle() { g_.DrawTableXTitle(); }
void GraphDrawingCalls::DrawPointLabels(int nWithTable) { g_.DrawPointLabels(nWithTable); }
void GraphDrawingCalls::DrawDataTable(int nFull) { g_.DrawDataTable(nFull); }

}  // namespace vx::graph
