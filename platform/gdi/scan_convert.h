// Scan conversion of filled shapes with GDI's coverage rule: a pixel belongs
// to a shape when its centre is inside, so fills leave out the right and
// bottom edges.  Shapes are in device coordinates.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/gdi/region.h"
#include "vxplatform.h"

namespace vxp::gdi {

struct PointF {
    double x;
    double y;
};

// Receives the pixels [x0, x1) of row y, rows in increasing order.
using SpanSink = std::function<void(int y, int x0, int x1)>;

// Fills polygons (each implicitly closed) with ALTERNATE or WINDING; only
// pixels inside limit are reported.
void ScanPolygons(const std::vector<std::vector<PointF>>& polygons, int fillMode, const RECT& limit,
                  const SpanSink& sink);
// The pixels ScanPolygons gives for one axis-aligned rectangle (four
// corners, either fill mode) as a single box within limit, so that a
// background fills as a block instead of row by row; nothing for any other
// shape.
std::optional<RECT> RectangleFill(const std::vector<std::vector<PointF>>& polygons, const RECT& limit);
// The ellipse inscribed in the box from (left, top) to (right, bottom).
void ScanEllipse(double left, double top, double right, double bottom, const RECT& limit, const SpanSink& sink);

// Regions of those shapes, kept within the range regions can be drawn in.
Region PolygonRegion(const std::vector<std::vector<POINT>>& polygons, int fillMode);
Region EllipseRegion(const RECT& box);

// Collects spans into a region, merging rows with the same spans.
class RegionBuilder {
public:
    void Add(int y, int x0, int x1);
    Region Finish();

private:
    void FlushRow();

    std::vector<RECT> rects_;
    std::vector<std::pair<int, int>> row_;
    std::vector<std::pair<int, int>> previous_;
    int rowY_ = 0;
    size_t previousStart_ = 0;
    bool haveRow_ = false;
};

}  // namespace vxp::gdi
