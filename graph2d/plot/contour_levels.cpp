/*
 * Levels come from an interval in hundredths by growing count one At() test at a time, and label
 * spacing from a density; no state is kept between calls.
 */
#include "graph2d/plot/contour_levels.h"

#include <cmath>

#include "graph2d/layout/legend_bands.h"

namespace vx::contour {

Levels LevelsOf(double zMin, double zMax, double majorInterval, bool fromMinimum) {
    Levels levels;
    levels.step = float(majorInterval / 100.0);
    // The negated test also turns away a NaN step.
    if (!(levels.step > 0.0f) || !std::isfinite(levels.step)) return {};
    levels.first = float(vx::legend::FirstContourLevel(zMin, double(levels.step), fromMinimum));
    while (levels.count < vx::legend::kMaxContourBands && levels.At(levels.count) <= zMax) ++levels.count;
    return levels;
}

Levels BandLevelsFrom(double first, double last, double majorInterval) {
    Levels levels;
    levels.step = float(majorInterval / 100.0);
    levels.first = float(first);
    if (!(levels.step > 0.0f) || !std::isfinite(levels.step) || !std::isfinite(levels.first)) return {};
    // With first 100000000 and step 1, At(1) rounds back to first.
    if (levels.At(1) == levels.first) return {};
    while (levels.count <= vx::legend::kMaxContourBands && levels.At(levels.count) <= last) ++levels.count;
    // The loop may count one past the limit, which tells an exact fit from too many.
    if (levels.count > vx::legend::kMaxContourBands) return {};
    return levels;
}

LabelSteps LabelStepsOf(int subsets, int points, int density) {
    // The divisors are single precision; the quotients keep more, so that
    // 27 / 2.7 stays just below 10 as on the original platform.
    const float rowDivisor = 12.0f - float(density) * 11.0f / 10.0f;
    const float columnDivisor = 2.7f - float(density) * 1.7f / 10.0f;
    // Both steps truncate and can be 0: 5 subsets at density 0 give 5 / 12.
    return {int(double(subsets) / double(rowDivisor)), int(double(points) / double(columnDivisor))};
}

}  // namespace vx::contour
