#include "charts/graph/point_columns.h"

#include "charts/graph/graph.h"

namespace vx::graph {

PointColumns::PointColumns(const Graph& g)
    : g_(g), step_(g.m_dXMajorInterval / 100.0), spacing_(float(g.m_dXUnitsToLogical * step_)) {
    // Thinned labels of a graph without table start at the first labelled
    // point rather than at the first step; bin edges are never thinned.
    const int first = g.m_nFirstLabelOffset;
    if (g.m_nActiveGraphTableMode != 0 || first < 1 || g.m_nLabelColumns == 0 || g.m_bHistogram) return;
    shiftX_ = int((step_ - first) / step_ * spacing_);
    shiftPoints_ = int(step_) - first;
}

int PointColumns::X(int column) const {
    return int(float(g_.m_rcPlot.left) + spacing_ * float(column - g_.m_dXDrawnMin / step_)) - shiftX_;
}

}  // namespace vx::graph
