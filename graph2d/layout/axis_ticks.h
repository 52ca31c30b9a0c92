// The steps every linear tick walk of the 2D graphs shares, whichever
// direction it runs: where the first tick lies, which ticks are major and
// the limits a walk must keep to be drawn at all.
#pragma once

namespace vx {

// The smallest multiple of the minor step (in units) not below the minimum.
double FirstTick(double min, double minorUnits);

// A tick at hundredfold value v is major when v / major lies within 98 %
// of a minor step of a whole number.
bool IsMajorTick(double hundredfold, double major, double minor);
// The same with the distance to the whole number given as a fraction of
// a major step.
bool IsMajorTickWithin(double hundredfold, double major, double tolerance);

// A walk of `steps` steps of `step` logical units from `from` to `to` is
// within its limits when it has at most 4000 steps, both ends lie within
// 2 % of the drawing space `extent` and the step is at least 0.001 units.
// Written so that a NaN anywhere fails a test.
bool TickWalkWithinLimits(double steps, float from, float to, float step, int extent);

}  // namespace vx
