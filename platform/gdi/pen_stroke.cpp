#include "platform/gdi/pen_stroke.h"

#include <cmath>

#include "platform/gdi/cairo_stroke.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/line_runs.h"

namespace vxp::gdi {

PenStroke::PenStroke(DcRecord& dc) {
    const PenObject* pen = FindPen(dc.state.pen);
    if (!pen) return;
    UINT style = pen->logPen.lopnStyle & PS_STYLE_MASK;
    visible_ = style != PS_NULL;
    insideFrame_ = style == PS_INSIDEFRAME;
    int logicalWidth = pen->logPen.lopnWidth.x;
    // Only width 0 is cosmetic: every other width, 1 included, scales with
    // the mapping, and whatever comes out one pixel wide takes the fast path.
    width_ = logicalWidth == 0 ? 1 : std::max(1, dc.state.mapping.WidthToDevice(logicalWidth));
    thin_.paint = SolidPaint(dc, pen->logPen.lopnColor);
    // Dashes are a cosmetic pen's; a wider dashed pen draws solid.
    if (width_ == 1 && style >= PS_DASH && style <= PS_DASHDOTDOT) {
        thin_.dash = DashPattern(style);
        if (dc.state.bkMode == OPAQUE) thin_.gap = SolidPaint(dc, dc.state.bkColor);
    }
}

void PenStroke::Lines(Canvas& canvas, std::span<const POINT> points, bool closed) {
    if (!visible_ || points.empty() || !canvas.Drawable()) return;
    if (width_ > 1) {
        std::vector<PointF> curve;
        curve.reserve(points.size());
        for (POINT p : points) curve.push_back(PointF{double(p.x), double(p.y)});
        StrokeWithCairo(canvas, curve, closed, width_, thin_.paint);
        return;
    }
    ThinLines(canvas, points, closed, thin_);
}

void PenStroke::ThinLines(Canvas& canvas, std::span<const POINT> points, bool closed, ThinPen& pen, Runs runs) {
    // With a plain solid pen the runs of dense data cut down to the few
    // points that give the same pixels.
    thread_local std::vector<POINT> reduced;
    if (runs == Runs::Whole && pen.PlainSolid()) points = ReduceLineRuns(points, reduced);
    DrawThinLines(canvas, points, pen);
    if (closed && points.size() > 1) DrawThinLine(canvas, points.back(), points.front(), pen);
}

std::span<const POINT> PenStroke::CutDown(std::span<const POINT> points, std::vector<POINT>& buffer) const {
    return width_ == 1 && thin_.PlainSolid() ? ReduceLineRuns(points, buffer) : points;
}

void PenStroke::SeparateLines(Canvas& canvas, std::span<const POINT> points, Runs runs) {
    if (!visible_ || !canvas.Drawable()) return;
    if (width_ > 1) {
        for (size_t i = 1; i < points.size(); ++i) Lines(canvas, points.subspan(i - 1, 2), false);
        return;
    }
    if (thin_.dash.Solid()) return ThinLines(canvas, points, false, thin_, runs);
    // A line no longer than the pattern's first dash draws whole, as with a
    // solid pen; nearly every line of dense data is that short.
    ThinPen solid;
    solid.paint = thin_.paint;
    for (size_t i = 1; i < points.size();) {
        size_t end = i;
        while (end < points.size() && MajorLength(points[end - 1], points[end]) <= thin_.dash.FirstDash()) ++end;
        if (end > i) {
            ThinLines(canvas, points.subspan(i - 1, end - i + 1), false, solid);
            i = end;
        } else {
            thin_.position = 0;
            DrawThinLine(canvas, points[i - 1], points[i], thin_);
            ++i;
        }
    }
}

void PenStroke::Curve(Canvas& canvas, const std::vector<PointF>& points, bool closed) {
    if (!visible_ || points.empty()) return;
    if (width_ > 1) {
        StrokeWithCairo(canvas, points, closed, width_, thin_.paint);
        return;
    }
    std::vector<POINT> pixels;
    pixels.reserve(points.size());
    for (const PointF& p : points) {
        POINT q{LONG(std::lround(p.x)), LONG(std::lround(p.y))};
        if (pixels.empty() || q.x != pixels.back().x || q.y != pixels.back().y) pixels.push_back(q);
    }
    if (closed && pixels.size() > 1 && pixels.front().x == pixels.back().x && pixels.front().y == pixels.back().y)
        pixels.pop_back();
    Lines(canvas, pixels, closed);
}

}  // namespace vxp::gdi
