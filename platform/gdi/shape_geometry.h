// Outlines of GDI's curved shapes as flattened point lists in pixel
// positions, for the pen, and as polygons in edge coordinates, for fills.
#pragma once

#include <vector>

#include "platform/gdi/scan_convert.h"

namespace vxp::gdi {

// An ellipse through the centres of the pixels of a box's sides: the box
// runs from left to right - 1 and top to bottom - 1 in pixels.
struct PixelEllipse {
    double cx, cy, rx, ry;
    static PixelEllipse FromBox(const RECT& box);
    double AngleOf(double x, double y) const;
    PointF At(double angle) const;
};

// The whole ellipse.
std::vector<PointF> EllipseOutline(const PixelEllipse& e);
// The arc from the radial through start to the radial through end,
// counter-clockwise on screen unless clockwise.
std::vector<PointF> ArcOutline(const PixelEllipse& e, PointF start, PointF end, bool clockwise);
// A rectangle with elliptic corners of the given size.
std::vector<PointF> RoundRectOutline(const RECT& box, double cornerWidth, double cornerHeight);
// From pixel positions to the edge coordinates fills use.
std::vector<PointF> ToEdges(const std::vector<PointF>& outline);

// Normalized box: left <= right, top <= bottom.
RECT Normalized(const RECT& r);

}  // namespace vxp::gdi
