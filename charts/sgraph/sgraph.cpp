#include "charts/sgraph/sgraph.h"

#include "vxgraphs.h"

IMPLEMENT_SERIAL(SGraph, BaseGrph, 1)

SGraph::SGraph() {
    m_wObjectType = VXOT_SGRAPH;
    m_bXByPointNumber = FALSE;  // X comes from the host's X data
    m_nWheelMode = 1;
}
