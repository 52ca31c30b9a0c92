// Where the plotting routines place a data point on the data layer, the
// tolerance that thins their vertices and the boxes along drawn segments
// that label placement keeps clear of.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "graph2d/model/base_grph.h"
#include "graph2d/plot/polar_position.h"
#include "vxplatform.h"

class CDC;

namespace vx {

// The axes a subset is drawn against.
struct SubsetAxes {
    double xMin = 0.0, xMax = 0.0, xScale = 1.0;
    bool xLog = false;
    int xExponent = 0;
    double yMin = 0.0, yMax = 0.0, yScale = 1.0;
    bool yLog = false;
    int yExponent = 0;
};

// The top X axis by the list or the subset's method code, the right Y axis
// of the shown position likewise; the Polar Graph measures right-Y radii
// down by the top X scale.
SubsetAxes SubsetAxesOf(const BaseGrph& g, int nPos, UINT subset);

// The line that sticks and areas stand on: the bottom of the axis area,
// or with bars from zero on the axis the zero line, or the edge of the
// area that the Y range keeps to.
int BaseLine(const BaseGrph& g, size_t axis, const RECT& area, const SubsetAxes& a);

// Where a date of a compressed date axis lies: the left-out hours of each
// day, and the first weekend from its first day on, close up.  The data
// and the date axis ticks both go through it.
double CompressedDatePosition(const BaseGrph& g, double x);

// The pieces of placing a value that every way of placing shares.
namespace placing {

struct Bounds {
    double left, right, top, bottom;
};

inline bool NullOrInfinite(double v, double null) { return v == null || !std::isfinite(v); }
// X across from the left of the plot, Y up from the bottom of the axis area.
inline PlotPosition Upright(double left, double bottom, double xo, double xScale, double yo, double yScale) {
    return {left + xo * xScale, bottom - yo * yScale};
}
inline std::optional<PlotPosition> Numbered(PlotPosition p) {
    if (std::isnan(p.x) || std::isnan(p.y)) return std::nullopt;
    return p;
}
inline POINT ClampedTo(const Bounds& b, PlotPosition p) {
    return {int(std::clamp(p.x, b.left, b.right)), int(std::clamp(p.y, b.top, b.bottom))};
}

}  // namespace placing

// One straight axis: the logical coordinate of a value before the clamp
// (a Y axis runs up from the bottom of the axis area by a negative scale),
// then held inside [low, high] and truncated.  Each step is monotone in the
// value, which the scan of dense lines builds on.
struct StraightAxis {
    double origin, min, scale;
    double low, high;

    double Unclamped(double v) const { return origin + (v - min) * scale; }
    int Held(double u) const { return int(std::clamp(u, low, high)); }
};

// Where one subset's values land on straight axes (linear, cartesian, X
// across), all it reads held by value, so that a loop over dense data keeps
// it in registers: the points of PointPlacer's IsMissing, Unclamped and
// ClampedToView.
struct StraightPlacing {
    double nullY, nullX;
    bool xCanBeMissing;  // not on the Graph, whose X is the point's position
    StraightAxis x, y;

    std::optional<POINT> Place(double vx, double vy) const {
        POINT at;
        if (!PlaceAt(vx, vy, at)) return std::nullopt;
        return at;
    }
    // Place without an optional, which the compiler builds in memory:
    // false for a missing point or one without a number.
    bool PlaceAt(double vx, double vy, POINT& at) const {
        if (placing::NullOrInfinite(vy, nullY) || (xCanBeMissing && placing::NullOrInfinite(vx, nullX))) return false;
        const double across = x.Unclamped(vx), up = y.Unclamped(vy);
        if (std::isnan(across) || std::isnan(up)) return false;
        at = {x.Held(across), y.Held(up)};
        return true;
    }
};

// Places the values of one shown axis position.  The settings of the
// graph that a plotting call keeps are read once, when the placer is made
// for it, and the steps taken for every point are inline.
class PointPlacer {
public:
    PointPlacer(const BaseGrph& g, int nPos);

    // Whether the Graph's X of a point is its position among the points in
    // view: always but during a partial redraw.
    bool GraphXIsPosition() const { return !g_.m_bPartialImage || !g_.m_pSavedActivePoints; }
    // The Graph's X of the point at 1-based position k of the points in
    // view; during a partial redraw its place in the full list, none when
    // it lies outside that list.
    std::optional<double> GraphX(int k, UINT point) const {
        if (GraphXIsPosition()) return double(k);
        const NCUIntArray& shown = *g_.m_pSavedActivePoints;
        const double x = double(point) - double(shown.GetAt(0)) + 1.0;
        if (x < 0.0 || x > double(shown.GetSize())) return std::nullopt;
        return x;
    }
    // The null values, values that are not finite, values without a place
    // on a logarithmic axis and negative Smith resistances.  The Graph's X
    // is never missing.
    bool IsMissing(const SubsetAxes& a, double x, double y) const {
        if (placing::NullOrInfinite(y, nullValue_) || (a.yLog && y <= 0.0)) return true;
        if (graph_) return false;
        if (placing::NullOrInfinite(x, nullXValue_)) return true;
        if (polar_) return smith_ && x < 0.0;
        return a.xLog && x <= 0.0;
    }
    // The logical position before the clamp; none when it has no number.
    std::optional<PlotPosition> Unclamped(const SubsetAxes& a, double x, double y) const {
        if (!IsStraight(a)) return UnclampedOnCurvedAxes(a, x, y);
        return placing::Numbered(FromOffsets(a, x - a.xMin, y - a.yMin));
    }
    // Held inside the allowed coordinate range, then truncated.
    POINT Clamped(PlotPosition p) const { return placing::ClampedTo(allowed_, p); }
    // Clamped, but held inside the plot during a partial redraw.
    POINT ClampedToView(PlotPosition p) const { return placing::ClampedTo(ViewBounds(), p); }
    // All three steps; none for a missing point.
    std::optional<POINT> Place(const SubsetAxes& a, double x, double y) const {
        if (IsMissing(a, x, y)) return std::nullopt;
        const std::optional<PlotPosition> p = Unclamped(a, x, y);
        if (!p) return std::nullopt;
        return Clamped(*p);
    }
    // The cartesian position of offsets from the axis minima (logarithms on
    // a logarithmic axis), before the clamp.
    PlotPosition FromOffsets(const SubsetAxes& a, double xo, double yo) const {
        if (xDown_) return {plotLeft_ + yo * a.yScale, plotTop_ + xo * a.xScale};
        return placing::Upright(plotLeft_, areaBottom_, xo, a.xScale, yo, a.yScale);
    }
    // IsMissing, Unclamped and ClampedToView on straight axes in one value;
    // none on polar, date, logarithmic or rotated ones.
    std::optional<StraightPlacing> Straight(const SubsetAxes& a) const {
        if (!IsStraight(a) || xDown_) return std::nullopt;
        const placing::Bounds& b = ViewBounds();
        return StraightPlacing{nullValue_,
                               nullXValue_,
                               !graph_,
                               {plotLeft_, a.xMin, a.xScale, b.left, b.right},
                               {areaBottom_, a.yMin, -a.yScale, b.top, b.bottom}};
    }

private:
    bool IsStraight(const SubsetAxes& a) const { return !polar_ && !compressedDates_ && !a.xLog && !a.yLog; }
    const placing::Bounds& ViewBounds() const { return partial_ ? plot_ : allowed_; }
    // Unclamped for polar, date and logarithmic axes, out of line.
    std::optional<PlotPosition> UnclampedOnCurvedAxes(const SubsetAxes& a, double x, double y) const;

    const BaseGrph& g_;
    const PolarFrame frame_;
    const bool graph_, polar_, smith_;
    const double nullValue_, nullXValue_;
    const bool compressedDates_;
    // The comparison subsets of rotated axes run their X down the plot.
    const bool xDown_;
    const double plotLeft_, plotTop_, areaBottom_;
    const bool partial_;
    const placing::Bounds allowed_, plot_;
};

// A vertex within t of the last drawn one in both directions is not drawn.
inline bool WithinTolerance(POINT last, POINT at, int t) {
    return last.x - t <= at.x && at.x <= last.x + t && last.y - t <= at.y && at.y <= last.y + t;
}

// The occupied rectangles of one call: boxes of the half size (w, h) inside
// the axis area, a box overlapping the last one entered left out.
class OccupiedBoxes {
public:
    OccupiedBoxes(RBaseEntFields& chart, const RECT& area) : g_(chart), area_(area) {}
    void Reset() { last_ = {0, 0, 1, 1}; }
    void SetHalfSize(int w, int h) { half_ = {w, h}; }
    void AddBox(POINT at);
    // Boxes every text width along a mostly horizontal segment, every half
    // text height along a steep one; none for a vertical segment or one
    // that would need more than 500.
    void AddSegment(POINT from, POINT to);

private:
    RBaseEntFields& g_;
    const RECT area_;
    POINT half_{1, 1};
    RECT last_{0, 0, 1, 1};
};

// The vertices of one curve or joining line: a vertex within the tolerance
// of the last drawn one is dropped, the shadow pass draws offset, a run
// starts with a MoveTo and goes on with LineTo, and the segments of an
// avoided subset enter the occupied boxes.
class VertexRun {
public:
    // `occupied` only in the main pass of an avoided subset.
    VertexRun(CDC* dc, int tolerance, POINT offset, OccupiedBoxes* occupied)
        : dc_(dc), tolerance_(tolerance), offset_(offset), occupied_(occupied) {}
    // False when the vertex was dropped; `restart` breaks the run there.
    bool Step(POINT at, bool restart = false);
    // The last vertex as drawn.
    POINT Last() const { return last_; }

private:
    CDC* dc_;
    const int tolerance_;
    const POINT offset_;
    OccupiedBoxes* occupied_;
    POINT last_{};
    bool started_ = false;
};

}  // namespace vx
