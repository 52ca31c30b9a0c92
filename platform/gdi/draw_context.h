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

// Logical points to surface pixels for a whole call, with the mapping's
// kind settled once: an identity or whole-number scale (the common cases)
// maps by additions and a multiplication, exactly as Mapping::ToDevice
// rounds and clamps; any other scale goes through ToDevice.
class SurfaceMapper {
public:
    explicit SurfaceMapper(const DcRecord& dc) : dc_(dc) {
        const Mapping& m = dc.state.mapping;
        identity_ = m.IsIdentityScale();
        whole_ = !identity_ && WholeFactor(m.viewportExt.cx, m.windowExt.cx, factorX_) &&
                 WholeFactor(m.viewportExt.cy, m.windowExt.cy, factorY_);
    }

    POINT operator()(POINT p) const {
        const Mapping& m = dc_.state.mapping;
        if (identity_) return dc_.ToSurface(m.Shifted(p));
        if (whole_)
            return dc_.ToSurface(POINT{Scaled(p.x, m.windowOrg.x, factorX_, m.viewportOrg.x),
                                       Scaled(p.y, m.windowOrg.y, factorY_, m.viewportOrg.y)});
        return dc_.ToSurface(m.ToDevice(p));
    }

    // Whether every point stays as it is.
    bool Unchanged() const {
        const Mapping& m = dc_.state.mapping;
        return identity_ && m.windowOrg.x == m.viewportOrg.x && m.windowOrg.y == m.viewportOrg.y &&
               dc_.deviceOrigin.x == 0 && dc_.deviceOrigin.y == 0;
    }

    // A whole array, the identity's loop apart from the rest.
    void Map(const POINT* points, size_t count, POINT* out) const {
        if (identity_) {
            const Mapping& m = dc_.state.mapping;
            for (size_t i = 0; i < count; ++i) out[i] = dc_.ToSurface(m.Shifted(points[i]));
            return;
        }
        for (size_t i = 0; i < count; ++i) out[i] = (*this)(points[i]);
    }

private:
    // In 64 bits: an extent of -2^31 over -1 is 2^31.
    static bool WholeFactor(int64_t viewport, int64_t window, int64_t& factor) {
        if (window == 0 || viewport % window != 0) return false;
        factor = viewport / window;
        return true;
    }
    // Exact: the offset takes 33 bits and the factor 32, so the product fits.
    static LONG Scaled(LONG v, LONG windowOrg, int64_t factor, LONG viewportOrg) {
        return Mapping::ClampToLong(int64_t(Mapping::ClampToLong((int64_t(v) - windowOrg) * factor)) + viewportOrg);
    }

    const DcRecord& dc_;
    bool identity_ = false, whole_ = false;
    int64_t factorX_ = 1, factorY_ = 1;
};

inline std::vector<POINT> SurfacePoints(const DcRecord& dc, const POINT* points, size_t count) {
    std::vector<POINT> out(count);
    SurfaceMapper(dc).Map(points, count, out.data());
    return out;
}

}  // namespace vxp::gdi
