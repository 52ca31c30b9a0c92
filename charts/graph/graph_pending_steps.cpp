// Steps of the Graph's picture whose drawing is not written yet: called in
// their places of the drawing sequence, they draw nothing.
#include "charts/graph/graph.h"

void Graph::DrawDataTable(int) {}
