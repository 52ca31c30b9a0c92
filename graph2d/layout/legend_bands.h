// The colour bands of a Contour Colors chart as legend entries: each band
// labelled with its two bounds, in the chart's own band list so that the
// host's subset labels and legend subset list stay as it set them.
#pragma once

#include <string>

#include "graph2d/model/base_grph.h"

namespace vx::legend {

inline constexpr int kMaxContourBands = 1025;

// A level or band bound in the Z label format, at most 27 characters.
std::string BandNumber(const BaseGrph& chart, double value);

// The first contour level: the minimum itself when counting from it, else
// the step multiple at or below it; a negative minimum on the step's grid
// starts one step lower.
double FirstContourLevel(double zMin, double step, bool fromMinimum);

// Either contour method is offered by the chart.
bool OffersContourMethod(const BaseGrph& chart);

// Rebuilds the band texts and numbers (descending for a side legend), or
// empties them when the chart shows no band legend: the host's list
// starting with -1 keeps its own subsets.
void MakeContourBands(BaseGrph& chart, bool descending);

}  // namespace vx::legend
