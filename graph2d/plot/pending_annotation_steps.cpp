// Steps of the 2D image builds whose drawing is not written yet: called in
// their places of the drawing sequence, they draw nothing.
#include "graph2d/model/base_grph.h"

void BaseGrph::DrawHorzLineAnnotations(int) {}
void BaseGrph::DrawVertLineAnnotations(int) {}
