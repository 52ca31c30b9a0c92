// One-pixel lines drawn straight into the pixels: the hot path for dense
// data.  A line covers the pixels from its start up to but not including its
// end, stepping along the major axis, with the DC's ROP2 and clip.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/gdi/canvas.h"

namespace vxp::gdi {

// A cosmetic pen's dash pattern, continued from line to line of one call.
class DashPattern {
public:
    explicit DashPattern(UINT penStyle);
    bool Solid() const { return length_ == 0; }
    bool On(int64_t position) const;
    // Pixels of the first dash; every pixel for a solid pen.
    int64_t FirstDash() const { return length_ == 0 ? INT64_MAX : runs_[0]; }

private:
    const uint8_t* runs_ = nullptr;  // alternating on and off lengths
    int count_ = 0;
    int length_ = 0;
};

struct ThinPen {
    Paint paint;
    std::optional<Paint> gap;  // the background drawn in the gaps of an opaque dashed pen
    DashPattern dash{PS_SOLID};
    int64_t position = 0;  // pixels stepped so far along the pattern

    // Every pixel it draws takes the pen's colour, whatever was there and
    // however often it is drawn, and the line has no gaps.
    bool PlainSolid() const { return paint.IsPlainCopy() && dash.Solid(); }
};

// From a to b in surface coordinates, b left out.
void DrawThinLine(Canvas& canvas, POINT a, POINT b, ThinPen& pen);
// From each point to the next, the pattern running on: DrawThinLine for
// every line, with the checks common to them made once.
void DrawThinLines(Canvas& canvas, std::span<const POINT> points, ThinPen& pen);
// Pixels from a to b: the steps along the major axis.
inline int64_t MajorLength(POINT a, POINT b) {
    const int64_t dx = int64_t(b.x) - a.x, dy = int64_t(b.y) - a.y;
    return std::max(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy);
}

}  // namespace vxp::gdi
