#include "platform/gdi/thin_line.h"

#include <algorithm>
#include <cstdlib>

namespace vxp::gdi {
namespace {

// GDI's cosmetic dash lengths in device pixels, on first.
constexpr uint8_t kDash[] = {18, 6};
constexpr uint8_t kDot[] = {3, 3};
constexpr uint8_t kDashDot[] = {9, 6, 3, 6};
constexpr uint8_t kDashDotDot[] = {9, 3, 3, 3, 3, 3};

using Wide = __int128;

int64_t FloorDiv(Wide a, Wide b) {
    Wide q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return int64_t(std::clamp<Wide>(q, INT64_MIN / 4, INT64_MAX / 4));
}

int64_t CeilDiv(Wide a, Wide b) { return -FloorDiv(-a, b); }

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
        } else {
            first = std::max(first, CeilDiv(Wide(2) * n * offLo - n, Wide(2) * dm));
            end = std::min(end, CeilDiv(Wide(2) * n * (Wide(offHi) + 1) - n, Wide(2) * dm));
        }
        first = std::max<int64_t>(first, 0);
        end = std::min(end, n);
        return first < end;
    }
};

Steps MakeSteps(POINT a, POINT b) {
    int64_t dx = int64_t(b.x) - a.x, dy = int64_t(b.y) - a.y;
    bool xMajor = std::llabs(dx) >= std::llabs(dy);
    int64_t major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    return Steps{xMajor ? a.x : a.y, xMajor ? a.y : a.x, major < 0 ? -1 : 1, minor < 0 ? -1 : 1,
                 std::llabs(major), std::llabs(minor), xMajor};
}

template <class PutPixel>
void Walk(Canvas& canvas, const Steps& s, int64_t first, int64_t end, PutPixel put) {
    Wide numerator = Wide(2) * first * s.dm + s.n;
    int64_t twoN = 2 * s.n;
    int64_t minor = s.minorStart + s.minorSign * int64_t(numerator / twoN);
    int64_t remainder = int64_t(numerator % twoN);
    int64_t major = s.majorStart + s.majorSign * first;
    Surface& pixels = canvas.Pixels();
    for (int64_t i = first; i < end; ++i) {
        int x = int(s.xMajor ? major : minor), y = int(s.xMajor ? minor : major);
        put(pixels.Row(y) + x, x, y, i);
        major += s.majorSign;
        remainder += 2 * s.dm;
        if (remainder >= twoN) {
            remainder -= twoN;
            minor += s.minorSign;
        }
    }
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

void DrawThinLine(Canvas& canvas, POINT a, POINT b, ThinPen& pen) {
    Steps steps = MakeSteps(a, b);
    if (steps.n == 0 || !canvas.Drawable()) return;
    bool plain = pen.paint.IsPlainCopy() && pen.dash.Solid();
    uint32_t color = pen.paint.color;
    int64_t base = pen.position;
    for (const RECT& r : canvas.ClipRects()) {
        int64_t first = 0, end = steps.n;
        bool inside = a.x >= r.left && a.x < r.right && a.y >= r.top && a.y < r.bottom && b.x >= r.left &&
                      b.x < r.right && b.y >= r.top && b.y < r.bottom;
        if (!inside && !steps.Range(r, first, end)) continue;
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
