// The line calls' work on a DC record, for callers inside the layer.
#pragma once

#include <cstddef>

#include "platform/gdi/dc.h"

namespace vxp::gdi {

// LineTo through each point in turn, as that many calls would draw them:
// one lookup of the pen and the clip, the points mapped in one loop.  A
// played metafile draws its runs of LineTo records this way.
bool LinesTo(DcRecord& dc, const POINT* points, size_t count);

// Whether the DC draws lines one call at a time: a DIB section below 32
// bits is brought level with its surface around every call, and a later
// line may combine with what the bits made of an earlier one.
bool DrawsCallByCall(const DcRecord& dc);

}  // namespace vxp::gdi
