// A set of device pixels kept as rectangle bands (pixman's region32), with
// the combine, offset and hit-test operations of GDI regions.
#pragma once

#include <pixman.h>

#include <vector>

#include "vxplatform.h"

namespace vxp::gdi {

class Region {
public:
    Region();
    explicit Region(const RECT& rect);
    Region(const Region& other);
    Region(Region&& other) noexcept;
    Region& operator=(const Region& other);
    Region& operator=(Region&& other) noexcept;
    ~Region();

    // Horizontal runs of pixels, e.g. the scan lines of a rasterized shape.
    static Region FromRects(const std::vector<RECT>& rects);

    // Applies an RGN_ mode to this region and other; false for an unknown mode.
    bool Combine(const Region& other, int mode);
    void Intersect(const Region& other);
    void IntersectRect(const RECT& rect);
    void Unite(const Region& other);
    void Subtract(const Region& other);
    void Offset(int dx, int dy);

    bool Contains(int x, int y) const;
    bool Overlaps(const RECT& rect) const;
    bool Empty() const;
    RECT Box() const;
    // NULLREGION, SIMPLEREGION or COMPLEXREGION.
    int Complexity() const;
    std::vector<RECT> Rects() const;
    bool operator==(const Region& other) const;

    const pixman_region32_t* Raw() const { return &region_; }

private:
    pixman_region32_t region_;
};

}  // namespace vxp::gdi
