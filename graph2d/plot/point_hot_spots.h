// The data-point hot spots that the line and area plotting record: a
// marker-sized box about each drawn point strictly inside the axis area
// vertically, cut down to the area, left out where it overlaps the last.
#pragma once

#include <algorithm>

#include "vxplatform.h"

class BaseGrph;

namespace vx {

class PointHotSpots {
public:
    PointHotSpots(BaseGrph& g, const RECT& area, POINT half);
    // Whether the chart keeps hot spots for the points at all.
    bool On() const { return on_; }
    void Reset() { last_ = {0, 0, 1, 1}; }
    // Called for every drawn point: the usual box, one over the last, is
    // dropped here without a call.
    void Record(POINT at, UINT subset, int point) {
        if (!on_ || at.y <= area_.top || at.y >= area_.bottom) return;
        const RECT spot{at.x - half_.x, at.y - half_.y, at.x + half_.x, at.y + half_.y};
        if (!IsEmpty(Common(spot, last_))) return;
        Add(spot, subset, point);
    }

private:
    // The part two rectangles share; empty when either is.
    static RECT Common(const RECT& a, const RECT& b) {
        return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
    }
    static bool IsEmpty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

    void Add(const RECT& spot, UINT subset, int point);

    BaseGrph& g_;
    const RECT area_;
    const POINT half_;
    const bool on_;
    RECT last_{0, 0, 1, 1};
};

}  // namespace vx
