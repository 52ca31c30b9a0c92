// The stacked polar chart's bands and their key.
#include "charts/pgraph/pgraph.h"

void PGraph::PlotStackedPolar() {}
