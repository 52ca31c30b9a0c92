/*
 * Lets cairo decide which pixels a wide polyline or polygon covers and leaves writing them to the
 * canvas. StrokeWithCairo sizes a mask to the part of the stroke inside the canvas bounds and
 * strokes into it, shifted by that area's corner. PaintMask undoes the shift as it walks the clip
 * rectangles. An empty point list, an undrawable canvas or an empty area draws nothing.
 */
#include "platform/gdi/cairo_stroke.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace vxp::gdi {
namespace {

// cairo keeps coordinates in 24.8 fixed point; beyond this they would wrap.
constexpr double kCairoLimit = double(1 << 22);

// The limit is half of what 24.8 can hold, which leaves room for the translation added later. A
// point beyond it is moved, not dropped.
double Guard(double v) { return std::clamp(v, -kCairoLimit, kCairoLimit); }

struct CairoDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};

// Bounding box of the stroke on the surface, within the canvas bounds.
RECT StrokeBounds(const Canvas& canvas, const std::vector<PointF>& points, double width) {
    double left = points[0].x, right = left, top = points[0].y, bottom = top;
    for (const PointF& p : points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // Half the width covers round caps and joins; the rest is slack. With width 5 and x from 10 to
    // 20 the pad is 4.5, so the box runs from 5 to 26 before the canvas bounds cut it.
    double pad = width / 2 + 2;
    const RECT& b = canvas.Bounds();
    return RECT{LONG(std::max<double>(b.left, std::floor(Guard(left - pad)))),
                LONG(std::max<double>(b.top, std::floor(Guard(top - pad)))),
                LONG(std::min<double>(b.right, std::ceil(Guard(right + pad + 1)))),
                LONG(std::min<double>(b.bottom, std::ceil(Guard(bottom + pad + 1))))};
}

void PaintMask(Canvas& canvas, cairo_surface_t* mask, const RECT& area, const Paint& paint) {
    cairo_surface_flush(mask);
    const unsigned char* data = cairo_image_surface_get_data(mask);
    int stride = cairo_image_surface_get_stride(mask);
    for (const RECT& r : canvas.ClipRects()) {
        int left = std::max(r.left, area.left), right = std::min(r.right, area.right);
        int top = std::max(r.top, area.top), bottom = std::min(r.bottom, area.bottom);
        for (int y = top; y < bottom; ++y) {
            // Biased so that surface x indexes it directly.
            const unsigned char* coverage = data + ptrdiff_t(y - area.top) * stride - area.left;
            uint32_t* row = canvas.Pixels().Row(y);
            for (int x = left; x < right; ++x)
                if (coverage[x]) Canvas::Put(row + x, x, y, paint);
        }
    }
}

}  // namespace

void StrokeWithCairo(Canvas& canvas, const std::vector<PointF>& points, bool closed, double width,
                     const Paint& paint) {
    if (points.empty() || !canvas.Drawable()) return;
    RECT area = StrokeBounds(canvas, points, width);
    if (area.left >= area.right || area.top >= area.bottom) return;
    std::unique_ptr<cairo_surface_t, CairoDeleter> mask(
        cairo_image_surface_create(CAIRO_FORMAT_A8, area.right - area.left, area.bottom - area.top));
    // cairo reports a failed creation through an error surface, not a null pointer.
    if (cairo_surface_status(mask.get()) != CAIRO_STATUS_SUCCESS) return;
    std::unique_ptr<cairo_t, CairoDeleter> cr(cairo_create(mask.get()));
    cairo_set_antialias(cr.get(), CAIRO_ANTIALIAS_NONE);
    // cairo's pixel centres lie at halves, the points' at integers. With area.left 5, x 10 lands
    // on 5.5, the centre of mask column 5, which PaintMask writes to column 10.
    cairo_translate(cr.get(), -area.left + 0.5, -area.top + 0.5);
    cairo_move_to(cr.get(), Guard(points[0].x), Guard(points[0].y));
    for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr.get(), Guard(points[i].x), Guard(points[i].y));
    if (closed) cairo_close_path(cr.get());
    cairo_set_line_width(cr.get(), std::max(width, 1.0));
    cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr.get(), 0, 0, 0, 1);
    cairo_stroke(cr.get());
    PaintMask(canvas, mask.get(), area, paint);
}

}  // namespace vxp::gdi
