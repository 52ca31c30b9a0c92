#include "charts/graph/graph.h"

#include "vxgraphs.h"

IMPLEMENT_SERIAL(Graph, BaseGrph, 1)

Graph::Graph() {
    m_wObjectType = VXOT_GRAPH;
    m_bXByPointNumber = TRUE;
    m_nWheelMode = 1;  // the wheel scrolls through the points
}
