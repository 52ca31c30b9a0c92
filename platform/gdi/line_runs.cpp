#include "platform/gdi/line_runs.h"

#include <algorithm>
#include <cstddef>

#include <emmintrin.h>

namespace vxp::gdi {
namespace {

using Axis = LONG POINT::*;

bool Same(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

// The reduced polyline, written over a buffer as long as the given one: it
// never grows.  A line of no length draws nothing, so a repeated point is
// left out.
class Output {
public:
    explicit Output(POINT* points) : points_(points) {}
    void Add(POINT p) {
        if (count_ == 0 || !Same(points_[count_ - 1], p)) points_[count_++] = p;
    }
    size_t Count() const { return count_; }

private:
    POINT* points_;
    size_t count_ = 0;
};

constexpr size_t kShortestRun = 4;  // fewer points cannot get fewer

bool InShortRange(LONG v) { return v >= -32768 && v <= 32767; }

// The points' values on one axis, four at a time: lane k of point k.
template <Axis axis>
__m128i FourOf(const POINT* p) {
    static_assert(sizeof(POINT) == 8 && offsetof(POINT, x) == 0 && offsetof(POINT, y) == 4);
    const __m128 lo = _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
    const __m128 hi = _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 2)));
    return _mm_castps_si128(axis == &POINT::x ? _mm_shuffle_ps(lo, hi, _MM_SHUFFLE(2, 0, 2, 0))
                                              : _mm_shuffle_ps(lo, hi, _MM_SHUFFLE(3, 1, 3, 1)));
}

// The last index from `first` on of the points with `fixed` at `line` and
// `moving` in the 16-bit range, four points a step.
template <Axis fixed, Axis moving>
size_t RunEnd(std::span<const POINT> points, size_t first, LONG line) {
    const __m128i at = _mm_set1_epi32(line);
    const __m128i below = _mm_set1_epi32(-32769), above = _mm_set1_epi32(32768);
    size_t i = first + 1;
    for (; i + 4 <= points.size(); i += 4) {
        const __m128i f = FourOf<fixed>(&points[i]), m = FourOf<moving>(&points[i]);
        const __m128i in = _mm_and_si128(_mm_cmpeq_epi32(f, at),
                                         _mm_and_si128(_mm_cmpgt_epi32(m, below), _mm_cmpgt_epi32(above, m)));
        const unsigned mask = unsigned(_mm_movemask_ps(_mm_castsi128_ps(in)));
        if (mask != 0xFu) return i + size_t(__builtin_ctz(~mask)) - 1;
    }
    for (; i < points.size() && points[i].*fixed == line && InShortRange(points[i].*moving); ++i) {
    }
    return i - 1;
}

// The lowest and highest `moving` of points [first, end), all in the
// 16-bit range, eight at a time as 16-bit lanes.
template <Axis moving>
void Extremes(std::span<const POINT> points, size_t first, size_t end, LONG& low, LONG& high) {
    low = high = points[first].*moving;
    size_t i = first;
    if (end - first >= 8) {
        __m128i lo = _mm_set1_epi16(int16_t(low)), hi = lo;
        for (; i + 8 <= end; i += 8) {
            const __m128i v = _mm_packs_epi32(FourOf<moving>(&points[i]), FourOf<moving>(&points[i + 4]));
            lo = _mm_min_epi16(lo, v);
            hi = _mm_max_epi16(hi, v);
        }
        alignas(16) int16_t l[8], h[8];
        _mm_store_si128(reinterpret_cast<__m128i*>(l), lo);
        _mm_store_si128(reinterpret_cast<__m128i*>(h), hi);
        low = *std::min_element(l, l + 8);
        high = *std::max_element(h, h + 8);
    }
    for (; i < end; ++i) {
        low = std::min(low, points[i].*moving);
        high = std::max(high, points[i].*moving);
    }
}

// The run from points[first] (which `out` already ends with) while `fixed`
// stays; its last index, or `first` when it is too short.
// Its lines, each from its start up to its end and the end left out, cover
// every pixel from the lowest to the highest point, except the last point
// when no earlier one reaches it (repeats of it at the end reach nothing).
// The points that cover the same: the far extreme, then the last point when
// it is left out; both extremes in an order that ends on a line drawn from
// the other, then the last point, when it is covered.
template <Axis fixed, Axis moving>
size_t ReduceRun(std::span<const POINT> points, size_t first, Output& out) {
    const LONG line = points[first].*fixed;
    if (!InShortRange(line) || !InShortRange(points[first].*moving)) return first;
    const size_t last = RunEnd<fixed, moving>(points, first, line);
    if (last + 1 < first + kShortestRun) return first;
    // The run ends on tail's repeats from `repeats` on; the extremes that
    // count are those of the points before them.
    const LONG tail = points[last].*moving;
    size_t repeats = last;
    while (repeats > first && points[repeats - 1].*moving == tail) --repeats;
    if (repeats == first) return last;  // every point the same: nothing to draw
    LONG low = 0, high = 0;
    Extremes<moving>(points, first, repeats, low, high);
    const POINT end = points[last];
    const auto at = [end](LONG value) {
        POINT p = end;
        p.*moving = value;
        return p;
    };
    if (tail > high) {
        out.Add(at(low));
    } else if (tail < low) {
        out.Add(at(high));
    } else if (tail == low) {
        out.Add(at(low));
        out.Add(at(high));
    } else {
        out.Add(at(high));
        out.Add(at(low));
    }
    out.Add(end);
    return last;
}

}  // namespace

std::span<const POINT> ReduceLineRuns(std::span<const POINT> points, std::vector<POINT>& buffer) {
    if (buffer.size() < points.size()) buffer.resize(points.size());
    Output reduced(buffer.data());
    if (!points.empty()) reduced.Add(points[0]);
    size_t i = 0;
    while (i + 1 < points.size()) {
        // Most points of data without runs fail the first test.
        const POINT p = points[i], next = points[i + 1];
        if (next.x == p.x || next.y == p.y) {
            const size_t last = next.x == p.x ? ReduceRun<&POINT::x, &POINT::y>(points, i, reduced)
                                              : ReduceRun<&POINT::y, &POINT::x>(points, i, reduced);
            if (last != i) {
                i = last;
                continue;
            }
        }
        reduced.Add(next);
        ++i;
    }
    return std::span<const POINT>(buffer.data(), reduced.Count());
}

}  // namespace vxp::gdi
