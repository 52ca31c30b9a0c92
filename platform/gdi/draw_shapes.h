// What the filled shapes draw, for a caller that draws it later.
#pragma once

#include <array>
#include <optional>

#include "platform/gdi/dc.h"
#include "platform/gdi/pen_stroke.h"

namespace vxp::gdi {

// Rectangle's drawing with the pen: the box (surface pixels) its brush
// fills, then the corners its outline goes round, closed.
struct RectangleParts {
    RECT inside;
    std::array<POINT, 4> corners;
};
// Nothing where the box (left, top, right, bottom, logical) holds no pixel.
std::optional<RectangleParts> RectangleOf(const DcRecord& dc, const PenStroke& pen, int left, int top, int right,
                                          int bottom);

}  // namespace vxp::gdi
