// The plotting routines whose drawing is still to come: each call draws
// nothing.  A routine leaves this file for its own when it is written.
#include "graph2d/model/base_grph.h"

// Until the fast polyline is written, its Line subsets take the point by
// point path.
void BaseGrph::PlotAreaFamily(int nPos, int nMode) {
    if (nMode == 2) PlotLine(nPos, 0, 0);
}
void BaseGrph::PlotHighLow(int) {}
