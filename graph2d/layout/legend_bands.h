// The colour bands of a Contour Colors chart as legend entries: each band
// labelled with its two bounds, in the chart's own band list so that the
// host's subset labels and legend subset list stay as it set them.
#pragma once

#include "graph2d/model/base_grph.h"

namespace vx::legend {

inline constexpr int kMaxContourBands = 1025;

// Either contour method is offered by the chart.
bool OffersContourMethod(const BaseGrph& chart);

// Rebuilds the band texts and numbers (descending for a side legend), or
// empties them when the chart shows no band legend: the host's list
// starting with -1 keeps its own subsets.
void MakeContourBands(BaseGrph& chart, bool descending);

}  // namespace vx::legend
