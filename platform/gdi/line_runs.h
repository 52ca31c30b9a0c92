// Dense data draws many consecutive points into one pixel column (or row):
// such a run of a one-pixel polyline is cut down to the few points that
// cover the same pixels.
#pragma once

#include <span>
#include <vector>

#include "vxplatform.h"

namespace vxp::gdi {

// The polyline through `points` (surface pixels), written into `buffer`
// (which only ever grows) and returned from there, with each run
// of four or more consecutive points in one column or row reduced to at
// most four and repeated points dropped.  Drawn with a pen whose every
// pixel is the same whatever drew it before (solid, R2_COPYPEN), it gives
// the same pixels as the whole polyline, the left-out end pixel included;
// the first and last points stay, so a closed outline closes as before.
// Points beyond the 16-bit range are kept as they are.
std::span<const POINT> ReduceLineRuns(std::span<const POINT> points, std::vector<POINT>& buffer);

}  // namespace vxp::gdi
