/*
 * Gives linear tick walks their first tick, the test for major ticks and a check that rejects
 * walks that are too long, too fine or too far outside the drawing space.
 */
#include "graph2d/layout/axis_ticks.h"

#include <cmath>

#include "render/truncated_product.h"

namespace vx {

namespace {

constexpr double kMaxTicks = 4000.0;

}  // namespace

double FirstTick(double min, double minorUnits) {
    double whole;
    // modf keeps the sign, so only a positive minimum needs the extra step: with step 5, 7 gives 5
    // and then 10, while -7 gives -5 at once.
    const double fraction = std::modf(min / minorUnits, &whole);
    double first = min - minorUnits * fraction;
    if (fraction != 0.0 && min > 0.0) first += minorUnits;
    return first;
}

bool IsMajorTick(double hundredfold, double major, double minor) {
    return IsMajorTickWithin(hundredfold, major, FloatConstant(0.98f) * minor / major);
}

bool IsMajorTickWithin(double hundredfold, double major, double tolerance) {
    const double ratio = hundredfold / major;
    // Rounding can leave a major tick just above or just below a whole number, so fractions near 0
    // and near 1 both count.
    const double fraction = std::fabs(ratio - std::trunc(ratio));
    return fraction <= tolerance || fraction >= 1.0 - tolerance;
}

bool TickWalkWithinLimits(double steps, float from, float to, float step, int extent) {
    const float low = float(TruncatedProduct(-0.02f, extent)), high = float(TruncatedProduct(1.02f, extent));
    const auto inside = [&](float at) { return at >= low && at <= high; };
    return steps <= kMaxTicks && inside(from) && inside(to) && step >= FloatConstant(0.001f);
}

}  // namespace vx
