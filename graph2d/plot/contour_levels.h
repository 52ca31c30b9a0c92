// The levels of a contour plot and the spacing of its line labels, as pure
// functions of the chart's Z range, Z interval and grid size.
#pragma once

namespace vx::contour {

// Levels first + k x step for k = 0 .. count - 1, each counted from the
// first in double so that a step far below the precision of Z still moves
// on; the drawing works in single precision, as the levels are.
struct Levels {
    float first = 0.0f;
    float step = 0.0f;
    int count = 0;

    float At(int k) const { return float(double(first) + double(k) * double(step)); }
};

// The levels from the Z minimum up to the Z maximum for a Z major interval
// given x 100, at most as many as the band legend lists.  None for a step
// that is not above 0 or not finite, or a range without a number.
Levels LevelsOf(double zMin, double zMax, double majorInterval, bool fromMinimum);

// The band levels from `first` up to `last` for a step given x 100: none
// for a step that is not above 0, not finite or too small to move past
// `first`, and none when there would be more than the band legend lists,
// so that an interval the host set carelessly draws no bands at all.
Levels BandLevelsFrom(double first, double last, double majorInterval);

// Every `rows`-th row and, within a labelled row, every `columns`-th
// column counter value carries a line label.
struct LabelSteps {
    int rows = 0;
    int columns = 0;
};

// The steps for a label density of 0 (sparse) to 9 (dense) on a grid of
// subsets x points.
LabelSteps LabelStepsOf(int subsets, int points, int density);

}  // namespace vx::contour
