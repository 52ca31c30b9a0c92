#include "platform/gdi/line_runs.h"

#include <algorithm>

namespace vxp::gdi {
namespace {

using Axis = LONG POINT::*;

bool Same(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

bool InShortRange(POINT p) { return p.x >= -32768 && p.x <= 32767 && p.y >= -32768 && p.y <= 32767; }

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

// The last point of the run that starts at `first` and keeps its `fixed`
// coordinate.
size_t RunEnd(std::span<const POINT> points, size_t first, Axis fixed) {
    if (!InShortRange(points[first])) return first;
    size_t last = first;
    while (last + 1 < points.size() && points[last + 1].*fixed == points[first].*fixed &&
           InShortRange(points[last + 1]))
        ++last;
    return last;
}

// The run points[first..last], whose first point `out` already ends with.
// Its lines, each from its start up to its end and the end left out, cover
// every pixel from the lowest to the highest point, except the last point
// when no earlier one reaches it (repeats of it at the end reach nothing).
// The points that cover the same: the far extreme, then the last point when
// it is left out; both extremes in an order that ends on a line drawn from
// the other, then the last point, when it is covered.
void AppendRun(std::span<const POINT> points, size_t first, size_t last, Axis moving, Output& out) {
    const POINT end = points[last];
    size_t repeats = last;
    while (repeats > first && Same(points[repeats - 1], end)) --repeats;
    if (repeats == first) return;  // every point of the run is the same
    LONG low = points[first].*moving, high = low;
    for (size_t i = first + 1; i < repeats; ++i) {
        low = std::min(low, points[i].*moving);
        high = std::max(high, points[i].*moving);
    }
    const auto at = [end, moving](LONG value) {
        POINT p = end;
        p.*moving = value;
        return p;
    };
    const LONG e = end.*moving;
    if (e > high) {
        out.Add(at(low));
    } else if (e < low) {
        out.Add(at(high));
    } else if (e == low) {
        out.Add(at(low));
        out.Add(at(high));
    } else {
        out.Add(at(high));
        out.Add(at(low));
    }
    out.Add(end);
}

}  // namespace

void ReduceLineRuns(std::span<const POINT> points, std::vector<POINT>& out) {
    out.resize(points.size());
    Output reduced(out.data());
    if (!points.empty()) reduced.Add(points[0]);
    constexpr size_t kShortestRun = 4;  // fewer points cannot get fewer
    size_t i = 0;
    while (i + 1 < points.size()) {
        // Most points of data without runs fail the first test.
        const POINT p = points[i], next = points[i + 1];
        if (next.x == p.x || next.y == p.y) {
            const Axis fixed = next.x == p.x ? &POINT::x : &POINT::y;
            const size_t last = RunEnd(points, i, fixed);
            if (last + 1 >= i + kShortestRun) {
                AppendRun(points, i, last, fixed == &POINT::x ? &POINT::y : &POINT::x, reduced);
                i = last;
                continue;
            }
        }
        reduced.Add(next);
        ++i;
    }
    out.resize(reduced.Count());
}

}  // namespace vxp::gdi
