// The plotting routines whose drawing is still to come: each call draws
// nothing.  A routine leaves this file for its own when it is written.
#include "graph2d/model/base_grph.h"

void BaseGrph::PlotHighLow(int) {}
