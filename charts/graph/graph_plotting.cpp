#include "charts/graph/graph.h"

void Graph::PlotData() {}

// The stacked areas and lines are not drawn yet.
void Graph::PlotStacked(int) {}
