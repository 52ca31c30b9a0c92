// The 2D graph behind a chart, for the code that serves every chart kind
// and reaches the 2D fields only where the chart has them.
#pragma once

#include "graph2d/model/base_grph.h"

namespace vx {

// Null for a Pie Chart or a 3D Surface Graph.
inline BaseGrph* AsGraph(RBaseEnt& chart) {
    return chart.IsKindOf(RUNTIME_CLASS(BaseGrph)) ? static_cast<BaseGrph*>(&chart) : nullptr;
}

}  // namespace vx
