#include "platform/gdi/thin_line.h"

#include <algorithm>
#include <cstdlib>
#include <cstdint>

namespace vxp::gdi {
namespace {

// GDI's cosmetic dash lengths in device pixels, on first.
constexpr uint8_t kDash[] = {18, 6};
constexpr uint8_t kDot[] = {3, 3};
constexpr uint8_t kDashDot[] = {9, 6, 3, 6};
constexpr uint8_t kDashDotDot[] = {9, 3, 3, 3, 3, 3};

using Wide = __int128;

template <class Int>
int64_t FloorDiv(Int a, Int b) {
    Int q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return int64_t(std::clamp<Int>(q, INT64_MIN / 4, INT64_MAX / 4));
}

template <class Int>
int64_t CeilDiv(Int a, Int b) {
    return -FloorDiv<Int>(-a, b);
}

// Below this every product of the clipping fits 64 bits: a line's length
// and its offsets into a clip rectangle under 2^30 (lines on a surface).
constexpr int64_t kNarrowLimit = int64_t(1) << 30;

// A line as steps i = 0 .. n-1 along its major axis; the minor offset at
// step i is (2 i dm + n) div 2n, i.e. the exact position rounded.
struct Steps {
    int64_t majorStart, minorStart;
    int majorSign, minorSign;
    int64_t n, dm;
    bool xMajor;

    // The steps [first, end) whose pixels lie in the rectangle.
    bool Range(const RECT& r, int64_t& first, int64_t& end) const {
        int64_t lo = xMajor ? r.left : r.top, hi = xMajor ? r.right : r.bottom;
        int64_t mlo = xMajor ? r.top : r.left, mhi = xMajor ? r.bottom : r.right;
        if (majorSign > 0) {
            first = lo - majorStart;
            end = hi - majorStart;
        } else {
            first = majorStart - hi + 1;
            end = majorStart - lo + 1;
        }
        // Minor offsets allowed: [offLo, offHi].
        int64_t offLo = minorSign > 0 ? mlo - minorStart : minorStart - mhi + 1;
        int64_t offHi = minorSign > 0 ? mhi - 1 - minorStart : minorStart - mlo;
        if (dm == 0) {
            if (offLo > 0 || offHi < 0) return false;
        } else if (n < kNarrowLimit && std::abs(offLo) < kNarrowLimit && std::abs(offHi) < kNarrowLimit) {
            MinorLimits<int64_t>(offLo, offHi, first, end);
        } else {
            MinorLimits<Wide>(offLo, offHi, first, end);
        }
        first = std::max<int64_t>(first, 0);
        end = std::min(end, n);
        return first < end;
    }

    // The minor offset at step i, and the remainder the steps after it
    // carry on from.
    template <class Int>
    void OffsetAt(int64_t i, int64_t& offset, int64_t& remainder) const {
        const Int numerator = Int(2) * i * dm + n;
        offset = int64_t(numerator / (Int(2) * n));
        remainder = int64_t(numerator % (Int(2) * n));
    }

    // The steps whose minor offsets lie in [offLo, offHi], within [first, end).
    template <class Int>
    void MinorLimits(int64_t offLo, int64_t offHi, int64_t& first, int64_t& end) const {
        first = std::max(first, CeilDiv<Int>(Int(2) * n * offLo - n, Int(2) * dm));
        end = std::min(end, CeilDiv<Int>(Int(2) * n * (Int(offHi) + 1) - n, Int(2) * dm));
    }
};

Steps MakeSteps(POINT a, POINT b) {
    int64_t dx = int64_t(b.x) - a.x, dy = int64_t(b.y) - a.y;
    bool xMajor = std::llabs(dx) >= std::llabs(dy);
    int64_t major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    return Steps{xMajor ? a.x : a.y, xMajor ? a.y : a.x, major < 0 ? -1 : 1, minor < 0 ? -1 : 1,
                 std::llabs(major), std::llabs(minor), xMajor};
}

// Steps from `first` to `end`, moving a pointer through the pixels; the
// minor axis advances when the running remainder passes 2n.
template <class PutPixel>
void Walk(Canvas& canvas, const Steps& s, int64_t first, int64_t end, PutPixel put) {
    int64_t twoN = 2 * s.n, minorOffset = 0, remainder = s.n;
    if (first > 0 && s.n < kNarrowLimit) {
        s.OffsetAt<int64_t>(first, minorOffset, remainder);
    } else if (first > 0) {
        s.OffsetAt<Wide>(first, minorOffset, remainder);
    }
    int64_t major = s.majorStart + s.majorSign * first, minor = s.minorStart + s.minorSign * minorOffset;
    int x = int(s.xMajor ? major : minor), y = int(s.xMajor ? minor : major);
    Surface& pixels = canvas.Pixels();
    ptrdiff_t stride = pixels.Stride();
    ptrdiff_t majorStep = s.xMajor ? s.majorSign : s.majorSign * stride;
    ptrdiff_t minorStep = s.xMajor ? s.minorSign * stride : s.minorSign;
    int majorDx = s.xMajor ? s.majorSign : 0, minorDx = s.xMajor ? 0 : s.minorSign;
    int majorDy = s.xMajor ? 0 : s.majorSign, minorDy = s.xMajor ? s.minorSign : 0;
    uint32_t* p = pixels.Row(y) + x;
    int64_t twoDm = 2 * s.dm;
    // Branch-free stepping: dense data turns at random, so a branch on the
    // minor step would be mispredicted half the time.
    for (int64_t i = first; i < end; ++i) {
        put(p, x, y, i);
        p += majorStep, x += majorDx, y += majorDy;
        remainder += twoDm;
        int64_t carry = -int64_t(remainder >= twoN);
        remainder -= twoN & carry;
        p += minorStep & carry;
        x += minorDx & int(carry);
        y += minorDy & int(carry);
    }
}

// The hot case of dense data: a solid copying pen and a line wholly inside
// the clip, in plain int arithmetic (both ends are on the surface).
void CopyLineInside(Surface& pixels, POINT a, POINT b, uint32_t color) {
    int dx = b.x - a.x, dy = b.y - a.y;
    int adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    bool xMajor = adx >= ady;
    int n = xMajor ? adx : ady, twoN = 2 * n, twoDm = 2 * (xMajor ? ady : adx), remainder = n;
    ptrdiff_t stride = pixels.Stride();
    ptrdiff_t stepX = dx < 0 ? -1 : 1, stepY = dy < 0 ? -stride : stride;
    ptrdiff_t majorStep = xMajor ? stepX : stepY, minorStep = xMajor ? stepY : stepX;
    uint32_t* p = pixels.Row(a.y) + a.x;
    // Straight up, down or across, as the runs of dense data are drawn: a
    // store a pixel, no minor steps to work out.
    if (twoDm == 0) {
        for (int i = 0; i < n; ++i, p += majorStep) *p = color;
        return;
    }
    for (int i = 0; i < n; ++i) {
        *p = color;
        p += majorStep;
        remainder += twoDm;
        ptrdiff_t carry = -ptrdiff_t(remainder >= twoN);
        remainder -= twoN & int(carry);
        p += minorStep & carry;
    }
}

bool Inside(POINT p, const RECT& r) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// Whether the box from a to b (both included) meets the rectangle: a line's
// pixels lie in the box of its ends, so one that misses it draws nothing
// there, and the exact clipping of its steps is left out.
bool BoxesMeet(POINT a, POINT b, const RECT& r) {
    return std::max(a.x, b.x) >= r.left && std::min(a.x, b.x) < r.right && std::max(a.y, b.y) >= r.top &&
           std::min(a.y, b.y) < r.bottom;
}

using Axis = LONG POINT::*;

// The lines from points[first - 1] on that stay in one column (or row),
// drawn as the one span of pixels they cover together, within the clip:
// each covers from its start towards its end, the end left out, and
// starts where the one before ended, so together they cover an unbroken
// span, which a solid copying pen fills the same whatever the order.  A
// column run of dense data is drawn this way once instead of up and down.
// The index of the last point taken.
template <Axis fixed, Axis moving>
size_t FillStraightRun(Surface& pixels, std::span<const POINT> points, size_t first, const RECT& bounds,
                       uint32_t color) {
    const LONG line = points[first].*fixed;
    int64_t low = INT64_MAX, high = INT64_MIN;
    size_t last = first;
    for (;; ++last) {
        const int64_t from = points[last - 1].*moving, to = points[last].*moving;
        if (to != from) {
            low = std::min(low, to > from ? from : to + 1);
            high = std::max(high, to > from ? to - 1 : from);
        }
        if (last + 1 == points.size() || points[last + 1].*fixed != line) break;
    }
    constexpr bool column = fixed == &POINT::x;
    if (line < (column ? bounds.left : bounds.top) || line >= (column ? bounds.right : bounds.bottom)) return last;
    low = std::max<int64_t>(low, column ? bounds.top : bounds.left);
    high = std::min<int64_t>(high, (column ? bounds.bottom : bounds.right) - 1);
    if (low <= high) {
        uint32_t* p = column ? pixels.Row(int(low)) + line : pixels.Row(line) + low;
        const ptrdiff_t step = column ? pixels.Stride() : 1;
        for (int64_t i = low; i <= high; ++i, p += step) *p = color;
    }
    return last;
}

}  // namespace

DashPattern::DashPattern(UINT penStyle) {
    auto use = [this](const uint8_t* runs, int count) {
        runs_ = runs;
        count_ = count;
        for (int i = 0; i < count; ++i) length_ += runs[i];
    };
    switch (penStyle & PS_STYLE_MASK) {
    case PS_DASH: use(kDash, 2); break;
    case PS_DOT: use(kDot, 2); break;
    case PS_DASHDOT: use(kDashDot, 4); break;
    case PS_DASHDOTDOT: use(kDashDotDot, 6); break;
    default: break;
    }
}

bool DashPattern::On(int64_t position) const {
    if (length_ == 0) return true;
    int offset = int(position % length_);
    for (int i = 0; i < count_; ++i) {
        if (offset < runs_[i]) return (i & 1) == 0;
        offset -= runs_[i];
    }
    return true;
}

void DrawThinLines(Canvas& canvas, std::span<const POINT> points, ThinPen& pen) {
    if (!canvas.Drawable() || points.size() < 2) return;
    if (!(pen.PlainSolid() && canvas.SingleRect())) {
        for (size_t i = 1; i < points.size(); ++i) DrawThinLine(canvas, points[i - 1], points[i], pen);
        return;
    }
    const RECT& bounds = canvas.Bounds();
    const uint32_t color = pen.paint.color;
    for (size_t i = 1; i < points.size(); ++i) {
        const POINT a = points[i - 1], b = points[i];
        if (a.x == b.x) i = FillStraightRun<&POINT::x, &POINT::y>(canvas.Pixels(), points, i, bounds, color);
        else if (a.y == b.y) i = FillStraightRun<&POINT::y, &POINT::x>(canvas.Pixels(), points, i, bounds, color);
        else if (Inside(a, bounds) && Inside(b, bounds)) CopyLineInside(canvas.Pixels(), a, b, color);
        else DrawThinLine(canvas, a, b, pen);
    }
}

void DrawThinLine(Canvas& canvas, POINT a, POINT b, ThinPen& pen) {
    if (!canvas.Drawable()) return;
    bool plain = pen.PlainSolid();
    if (plain && canvas.SingleRect() && Inside(a, canvas.Bounds()) && Inside(b, canvas.Bounds())) {
        CopyLineInside(canvas.Pixels(), a, b, pen.paint.color);
        return;
    }
    Steps steps = MakeSteps(a, b);
    if (steps.n == 0) return;
    uint32_t color = pen.paint.color;
    int64_t base = pen.position;
    for (const RECT& r : canvas.ClipRects()) {
        int64_t first = 0, end = steps.n;
        if (!BoxesMeet(a, b, r)) continue;
        if (!(Inside(a, r) && Inside(b, r)) && !steps.Range(r, first, end)) continue;
        if (plain) {
            Walk(canvas, steps, first, end, [color](uint32_t* p, int, int, int64_t) { *p = color; });
            continue;
        }
        Walk(canvas, steps, first, end, [&pen, base](uint32_t* p, int x, int y, int64_t i) {
            if (pen.dash.On(base + i)) Canvas::Put(p, x, y, pen.paint);
            else if (pen.gap) Canvas::Put(p, x, y, *pen.gap);
        });
    }
    pen.position += steps.n;
}

}  // namespace vxp::gdi
