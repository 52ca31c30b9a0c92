// The grid of the Smith impedance and admittance charts.
#include "charts/pgraph/pgraph.h"

void PGraph::DrawSmithGrid() {}
