#include "platform/gdi/line_runs.h"

#include <algorithm>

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

// The run from points[first] (which `out` already ends with) while `fixed`
// stays, in one pass; its last index, or `first` when it is too short.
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
    LONG tail = points[first].*moving;   // the value the run ends on so far
    LONG low = tail, high = tail;        // of the points before tail's repeats
    LONG lowest = tail, highest = tail;  // of all the points so far
    bool moved = false;
    size_t last = first;
    // Without branches on the values, which repeats at random (noise, flat
    // stretches) make unpredictable: where the value changes, the extremes
    // so far are those before the new value's repeats.
    while (last + 1 < points.size() && points[last + 1].*fixed == line && InShortRange(points[last + 1].*moving)) {
        const LONG v = points[++last].*moving;
        const bool changed = v != tail;
        low = changed ? lowest : low;
        high = changed ? highest : high;
        moved = moved || changed;
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        tail = v;
    }
    if (last + 1 < first + kShortestRun) return first;
    if (!moved) return last;  // every point the same: nothing to draw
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
