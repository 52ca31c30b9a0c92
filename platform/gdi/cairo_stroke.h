// Wide pens: cairo strokes the outline, aliased, into a coverage mask that is
// then painted through the canvas (so ROP2 and the clip apply).
#pragma once

#include <vector>

#include "platform/gdi/canvas.h"
#include "platform/gdi/scan_convert.h"

namespace vxp::gdi {

// points are pixel positions on the surface (a pixel's centre is its
// integer position); round caps and joins, as GDI's geometric pens.
void StrokeWithCairo(Canvas& canvas, const std::vector<PointF>& points, bool closed, double width,
                     const Paint& paint);

}  // namespace vxp::gdi
