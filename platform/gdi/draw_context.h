// Shared steps of the drawing calls: logical points to surface pixels.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/gdi/dc.h"

namespace vxp::gdi {

inline POINT SurfacePoint(const DcRecord& dc, int x, int y) { return dc.ToSurface(dc.ToDevice(x, y)); }

// Rectangles are kept within +-2^29 so their widths and heights fit an int.
inline LONG ClampToRectRange(LONG v) { return std::clamp(v, LONG(-(1 << 29)), LONG(1 << 29)); }

inline RECT SurfaceRect(const DcRecord& dc, int left, int top, int right, int bottom) {
    POINT a = SurfacePoint(dc, left, top), b = SurfacePoint(dc, right, bottom);
    return RECT{ClampToRectRange(a.x), ClampToRectRange(a.y), ClampToRectRange(b.x), ClampToRectRange(b.y)};
}

// A position plus an extent, as the blit calls take them, without overflow.
inline int ClampedSum(int a, int b) { return int(std::clamp<int64_t>(int64_t(a) + b, INT32_MIN, INT32_MAX)); }

// Into `out`, replacing what it held: a kept buffer saves the allocation.
inline void SurfacePoints(const DcRecord& dc, const POINT* points, size_t count, std::vector<POINT>& out) {
    out.resize(count);
    for (size_t i = 0; i < count; ++i) out[i] = SurfacePoint(dc, points[i].x, points[i].y);
}

inline std::vector<POINT> SurfacePoints(const DcRecord& dc, const POINT* points, size_t count) {
    std::vector<POINT> out;
    SurfacePoints(dc, points, count, out);
    return out;
}

}  // namespace vxp::gdi
