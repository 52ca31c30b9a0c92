/*
 * Turns polygons and ellipses into horizontal spans by testing pixel centres, and gathers such
 * spans into regions. ScanPolygons takes the edges sorted by BuildEdges, keeps those that cross
 * the current row and fills between their crossings; ScanEllipse computes the half width of each
 * row directly. Both report through EmitSpan, which rounds and clips sideways. PolygonRegion and
 * EllipseRegion feed the spans to a RegionBuilder, which expects the spans of a row together and
 * rows in increasing order, and whose Finish must come last to add the pending row.
 */
#include "platform/gdi/scan_convert.h"

#include <algorithm>
#include <cmath>

namespace vxp::gdi {
namespace {

// Regions are built within this range: far beyond any surface, small enough
// that a huge shape costs bounded time and memory.
constexpr int kRegionLimit = 1 << 18;

// Points run downwards, y0 < y1, while direction keeps the original sense for WINDING: 1 for down,
// -1 for up. XAt divides by the height, so horizontal edges must not get here.
struct Edge {
    double x0, y0, x1, y1;
    int firstRow, endRow;  // rows whose centre lies within the edge's y span
    int direction;

    double XAt(double y) const { return x0 + (y - y0) * (x1 - x0) / (y1 - y0); }
};

// Gives the first pixel whose centre is at or after edge: 2.5 gives 2, 2.6 gives 3. Using it for
// both starts and ends makes half-open ranges, so shapes sharing an edge neither overlap nor leave
// a gap. The clamp comes before the cast because an int cannot hold larger values.
int FirstPixel(double edge) {
    double v = std::ceil(edge - 0.5);
    return int(std::clamp(v, -2.0e9, 2.0e9));
}

std::vector<Edge> BuildEdges(const std::vector<std::vector<PointF>>& polygons, const RECT& limit) {
    std::vector<Edge> edges;
    for (const auto& polygon : polygons) {
        size_t n = polygon.size();
        if (n < 2) continue;
        for (size_t i = 0; i < n; ++i) {
            PointF a = polygon[i], b = polygon[(i + 1) % n];
            // A horizontal edge adds no crossing. The sum is not finite if any of the coordinates
            // is infinite or NaN, so one test covers all four.
            if (a.y == b.y || !std::isfinite(a.x + a.y + b.x + b.y)) continue;
            int direction = b.y > a.y ? 1 : -1;
            if (direction < 0) std::swap(a, b);
            // Rows are clipped here, which bounds the scan by limit. Edges to the left or right of
            // limit are kept, because they still count towards the winding.
            int first = std::max(FirstPixel(a.y), int(limit.top));
            int end = std::min(FirstPixel(b.y), int(limit.bottom));
            if (first < end) edges.push_back(Edge{a.x, a.y, b.x, b.y, first, end, direction});
        }
    }
    // This order lets ScanPolygons take up new edges with a single advancing index.
    std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.firstRow < r.firstRow; });
    return edges;
}

void EmitSpan(int y, double xa, double xb, const RECT& limit, const SpanSink& sink) {
    int x0 = std::max(FirstPixel(xa), int(limit.left));
    int x1 = std::min(FirstPixel(xb), int(limit.right));
    // A span that holds no pixel centre vanishes: 2.6 to 3.4 becomes 3 to 3.
    if (x0 < x1) sink(y, x0, x1);
}

}  // namespace

void ScanPolygons(const std::vector<std::vector<PointF>>& polygons, int fillMode, const RECT& limit,
                  const SpanSink& sink) {
    std::vector<Edge> edges = BuildEdges(polygons, limit);
    if (edges.empty()) return;
    // Points into edges, which must not grow or be reordered from here on.
    std::vector<const Edge*> active;
    std::vector<std::pair<double, int>> crossings;
    size_t next = 0;
    int y = edges.front().firstRow;
    for (;;) {
        if (active.empty()) {
            if (next >= edges.size()) break;
            // With no edge active, the scan jumps over the empty rows to the next edge.
            y = std::max(y, edges[next].firstRow);
        }
        while (next < edges.size() && edges[next].firstRow <= y) active.push_back(&edges[next++]);
        std::erase_if(active, [y](const Edge* e) { return e->endRow <= y; });
        crossings.clear();
        double centre = y + 0.5;
        for (const Edge* e : active) crossings.emplace_back(e->XAt(centre), e->direction);
        std::sort(crossings.begin(), crossings.end());
        int winding = 0;
        for (size_t i = 0; i + 1 < crossings.size(); ++i) {
            // Two nested squares drawn in the same direction cross a row at 0, 2, 8 and 10.
            // WINDING counts 1, 2, 1 and fills 0 to 10 as three touching spans; ALTERNATE counts
            // 1, 2, 3 and fills 0 to 2 and 8 to 10.
            winding += fillMode == WINDING ? crossings[i].second : 1;
            bool inside = fillMode == WINDING ? winding != 0 : (winding & 1) != 0;
            if (inside) EmitSpan(y, crossings[i].first, crossings[i + 1].first, limit, sink);
        }
        ++y;
        std::erase_if(active, [y](const Edge* e) { return e->endRow <= y; });
    }
}

std::optional<RECT> RectangleFill(const std::vector<std::vector<PointF>>& polygons, const RECT& limit) {
    if (polygons.size() != 1 || polygons.front().size() != 4) return std::nullopt;
    const std::vector<PointF>& p = polygons.front();
    for (const PointF& q : p)
        if (!std::isfinite(q.x + q.y)) return std::nullopt;
    // The first side may be horizontal or vertical, so both drawing orders of the corners are
    // accepted.
    const bool acrossFirst = p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
    const bool downFirst = p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y;
    if (!acrossFirst && !downFirst) return std::nullopt;
    // Opposite corners: the scan crosses the two upright edges on every row
    // between the two flat ones.
    const auto [left, right] = std::minmax(p[0].x, p[2].x);
    const auto [top, bottom] = std::minmax(p[0].y, p[2].y);
    // A rectangle outside limit gives a box whose right is not beyond its left, or bottom not
    // beyond its top: 30 to 40 under a limit of 0 to 20 becomes left 30, right 20. Such a box
    // holds no pixels.
    return RECT{std::max(FirstPixel(left), int(limit.left)), std::max(FirstPixel(top), int(limit.top)),
                std::min(FirstPixel(right), int(limit.right)), std::min(FirstPixel(bottom), int(limit.bottom))};
}

void ScanEllipse(double x0, double y0, double x1, double y1, const RECT& limit, const SpanSink& sink) {
    double left = std::min(x0, x1), right = std::max(x0, x1);
    double top = std::min(y0, y1), bottom = std::max(y0, y1);
    double cx = (left + right) / 2, cy = (top + bottom) / 2;
    double rx = (right - left) / 2, ry = (bottom - top) / 2;
    // Also keeps the division by ry below away from zero.
    if (rx <= 0 || ry <= 0) return;
    int first = std::max(FirstPixel(top), int(limit.top));
    int end = std::min(FirstPixel(bottom), int(limit.bottom));
    for (int y = first; y < end; ++y) {
        double t = (y + 0.5 - cy) / ry;
        // The max keeps rounding from giving a negative root. In a box of 0 to 10, row 0 has t =
        // -0.9 and half about 2.18, so pixels 3 to 6 are filled.
        double half = rx * std::sqrt(std::max(0.0, 1.0 - t * t));
        EmitSpan(y, cx - half, cx + half, limit, sink);
    }
}

void RegionBuilder::Add(int y, int x0, int x1) {
    if (haveRow_ && y != rowY_) FlushRow();
    if (!haveRow_) {
        haveRow_ = true;
        rowY_ = y;
    }
    row_.emplace_back(x0, x1);
}

// A row with the same spans as the row above it extends that row's boxes.
void RegionBuilder::FlushRow() {
    if (!haveRow_) return;
    std::sort(row_.begin(), row_.end());
    // Rows merge only when they touch and their spans match, so a blank row between them starts
    // new boxes.
    bool continues = !rects_.empty() && rects_.back().bottom == rowY_ && row_ == previous_;
    if (continues) {
        // The boxes from previousStart_ to the end are those of the last group of rows, and each
        // grows by one row.
        for (size_t i = previousStart_; i < rects_.size(); ++i) rects_[i].bottom = rowY_ + 1;
    } else {
        previousStart_ = rects_.size();
        for (auto [x0, x1] : row_) rects_.push_back(RECT{x0, rowY_, x1, rowY_ + 1});
    }
    previous_ = std::move(row_);
    row_.clear();
    haveRow_ = false;
}

Region RegionBuilder::Finish() {
    FlushRow();
    return Region::FromRects(rects_);
}

Region PolygonRegion(const std::vector<std::vector<POINT>>& polygons, int fillMode) {
    std::vector<std::vector<PointF>> shapes;
    for (const auto& polygon : polygons) {
        std::vector<PointF>& shape = shapes.emplace_back();
        for (POINT p : polygon) shape.push_back(PointF{double(p.x), double(p.y)});
    }
    RegionBuilder builder;
    // Pixels outside -262144 to 262144 are dropped, so at most 524288 rows are scanned for a shape
    // of any size.
    RECT limit{-kRegionLimit, -kRegionLimit, kRegionLimit, kRegionLimit};
    ScanPolygons(shapes, fillMode, limit, [&](int y, int x0, int x1) { builder.Add(y, x0, x1); });
    return builder.Finish();
}

Region EllipseRegion(const RECT& box) {
    RegionBuilder builder;
    RECT limit{-kRegionLimit, -kRegionLimit, kRegionLimit, kRegionLimit};
    ScanEllipse(box.left, box.top, box.right, box.bottom, limit, [&](int y, int x0, int x1) { builder.Add(y, x0, x1); });
    return builder.Finish();
}

}  // namespace vxp::gdi
