// Shared steps of the drawing calls: logical points to surface pixels.
#pragma once

#include <vector>

#include "platform/gdi/dc.h"

namespace vxp::gdi {

inline POINT SurfacePoint(const DcRecord& dc, int x, int y) { return dc.ToSurface(dc.ToDevice(x, y)); }

inline RECT SurfaceRect(const DcRecord& dc, int left, int top, int right, int bottom) {
    POINT a = SurfacePoint(dc, left, top), b = SurfacePoint(dc, right, bottom);
    return RECT{a.x, a.y, b.x, b.y};
}

inline std::vector<POINT> SurfacePoints(const DcRecord& dc, const POINT* points, size_t count) {
    std::vector<POINT> out;
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) out.push_back(SurfacePoint(dc, points[i].x, points[i].y));
    return out;
}

}  // namespace vxp::gdi
