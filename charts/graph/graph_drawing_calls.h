// The Graph's drawers: the chart's own, with the steps that only the Graph
// draws (its rotated X axis, the X title beside the data table, the point
// labels and the data table).
#pragma once

#include "graph2d/layout/drawing_calls.h"

class Graph;

namespace vx::graph {

class GraphDrawingCalls final : public ChartDrawingCalls {
public:
    explicit GraphDrawingCalls(Graph& graph);

    void DrawRotatedXAxis(int nPass) override;
    void DrawTableXTitle() override;
    void DrawPointLabels(int nWithTable) override;
    void DrawDataTable(int nFull) override;

private:
    Graph& g_;
};

}  // namespace vx::graph
