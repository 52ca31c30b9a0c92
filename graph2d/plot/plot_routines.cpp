// The plotting routines whose drawing is still to come: each call draws
// nothing.  A routine leaves this file for its own when it is written.
#include "graph2d/model/base_grph.h"

void BaseGrph::PlotLine(int, int, int) {}
void BaseGrph::PlotAreaFamily(int, int) {}
void BaseGrph::PlotPoints(int, int) {}
void BaseGrph::PlotHighLow(int) {}
void BaseGrph::PlotBars(int, int) {}
