// The Polar Graph's table of plotting routines: Line (by the fast polyline
// where it can), Stick, Point and Points + Line through their polar
// branches; the comparison subsets by Line, Point and Points + Line.
#include "charts/pgraph/pgraph.h"
#include "graph2d/plot/polar_position.h"
#include "vxgraphs.h"

void PGraph::PlotData() {
    if (m_nPolarMode == vx::kStackedPolar) PlotStackedPolar();
    else PlotAxis(0);
}

void PGraph::PlotMethod(int i, int method, bool bComparison) {
    switch (method) {
    case VXPM_LINE: PlotLineMethod(i, bComparison); break;
    case VXPM_POLARSTICK:
        if (!bComparison) PlotLine(i, 1, 0);
        break;
    case VXPM_POINT: PlotPoints(i, 0); break;
    case VXPM_POINTSLINE: PlotPoints(i, 7); break;
    default: break;  // the other methods have no polar form
    }
}
