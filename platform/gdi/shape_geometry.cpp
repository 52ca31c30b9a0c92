/*
 * Flattens ellipses, arcs and rounded rectangles into points in pixel positions, where a whole
 * number stands for a pixel's centre. Boxes are put in order and lose one from the right and
 * bottom, to end on their last pixel. SegmentsFor sets how finely a curve is cut, and the points
 * follow at equal steps of angle. EllipseOutline does not repeat its first point, so the shape is
 * closed by whoever uses it. ToEdges moves an outline into the coordinates the scan converter
 * expects.
 */
#include "platform/gdi/shape_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vxp::gdi {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Segments a curve of this radius is flattened into over a full turn: about
// two pixels each, enough that a one-pixel outline reads as a curve.
int SegmentsFor(double rx, double ry) {
    // Approximates the perimeter from the mean square of the radii: for a circle of radius 50 it
    // is about 314.2, which gives 158 segments.
    double perimeter = kTwoPi * std::sqrt((rx * rx + ry * ry) / 2);
    return std::clamp(int(std::ceil(perimeter / 2)), 8, 4096);
}

}  // namespace

RECT Normalized(const RECT& r) {
    return RECT{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                std::max(r.top, r.bottom)};
}

PixelEllipse PixelEllipse::FromBox(const RECT& box) {
    RECT b = Normalized(box);
    // A box from 0 to 10 covers pixels 0 to 9, so centre and radius are both 4.5. An empty box
    // would give a negative radius, which becomes 0.
    double left = b.left, right = b.right - 1.0, top = b.top, bottom = b.bottom - 1.0;
    return PixelEllipse{(left + right) / 2, (top + bottom) / 2, std::max(0.0, (right - left) / 2),
                        std::max(0.0, (bottom - top) / 2)};
}

double PixelEllipse::AngleOf(double x, double y) const {
    // Dividing by the radii turns the ellipse into a unit circle, so At with this angle lands on
    // the ray from the centre through the point. A zero radius is not divided by.
    double dx = rx > 0 ? (x - cx) / rx : x - cx;
    double dy = ry > 0 ? (y - cy) / ry : y - cy;
    return (dx == 0 && dy == 0) ? 0 : std::atan2(dy, dx);
}

PointF PixelEllipse::At(double angle) const { return PointF{cx + rx * std::cos(angle), cy + ry * std::sin(angle)}; }

std::vector<PointF> EllipseOutline(const PixelEllipse& e) {
    int n = SegmentsFor(e.rx, e.ry);
    std::vector<PointF> points;
    points.reserve(size_t(n));
    for (int i = 0; i < n; ++i) points.push_back(e.At(kTwoPi * i / n));
    return points;
}

std::vector<PointF> ArcOutline(const PixelEllipse& e, PointF start, PointF end, bool clockwise) {
    // The sweep is brought above 0 and up to a full turn. From 0 to a quarter turn,
    // counter-clockwise gives minus a quarter, which becomes three quarters. Equal angles give the
    // whole ellipse, not an empty arc.
    double from = e.AngleOf(start.x, start.y), to = e.AngleOf(end.x, end.y);
    // On screen (y down) counter-clockwise is decreasing angle.
    double sweep = clockwise ? to - from : from - to;
    while (sweep <= 0) sweep += kTwoPi;
    while (sweep > kTwoPi) sweep -= kTwoPi;
    int n = std::max(2, int(std::ceil(SegmentsFor(e.rx, e.ry) * sweep / kTwoPi)));
    double step = (clockwise ? sweep : -sweep) / n;
    std::vector<PointF> points;
    points.reserve(size_t(n) + 1);
    // Both ends are included, so n segments give n + 1 points.
    for (int i = 0; i <= n; ++i) points.push_back(e.At(from + step * i));
    return points;
}

std::vector<PointF> RoundRectOutline(const RECT& box, double cornerWidth, double cornerHeight) {
    RECT b = Normalized(box);
    double left = b.left, right = b.right - 1.0, top = b.top, bottom = b.bottom - 1.0;
    double rx = std::clamp(cornerWidth / 2, 0.0, (right - left) / 2);
    double ry = std::clamp(cornerHeight / 2, 0.0, (bottom - top) / 2);
    int quarter = std::max(1, SegmentsFor(rx, ry) / 4);
    // Corners run clockwise on screen from the upper right, each through a quarter turn. The end
    // of one and the start of the next are joined by a straight side.
    struct Corner {
        double cx, cy, angle;
    } corners[] = {{right - rx, top + ry, -std::numbers::pi / 2},
                   {right - rx, bottom - ry, 0},
                   {left + rx, bottom - ry, std::numbers::pi / 2},
                   {left + rx, top + ry, std::numbers::pi}};
    std::vector<PointF> points;
    for (const Corner& c : corners)
        for (int i = 0; i <= quarter; ++i) {
            double a = c.angle + (std::numbers::pi / 2) * i / quarter;
            points.push_back(PointF{c.cx + rx * std::cos(a), c.cy + ry * std::sin(a)});
        }
    return points;
}

std::vector<PointF> ToEdges(const std::vector<PointF>& outline) {
    std::vector<PointF> edges;
    edges.reserve(outline.size());
    // Pixel 3 spans 3 to 4 in edge coordinates, so its centre is at 3.5.
    for (const PointF& p : outline) edges.push_back(PointF{p.x + 0.5, p.y + 0.5});
    return edges;
}

}  // namespace vxp::gdi
