// The data-point hot spots that the line and area plotting record: a
// marker-sized box about each drawn point strictly inside the axis area
// vertically, cut down to the area, left out where it overlaps the last.
#pragma once

#include "vxplatform.h"

class BaseGrph;

namespace vx {

class PointHotSpots {
public:
    PointHotSpots(BaseGrph& g, const RECT& area, POINT half);
    // Whether the chart keeps hot spots for the points at all.
    bool On() const { return on_; }
    void Reset() { last_ = {0, 0, 1, 1}; }
    void Record(POINT at, UINT subset, int point);

private:
    BaseGrph& g_;
    const RECT area_;
    const POINT half_;
    const bool on_;
    RECT last_{0, 0, 1, 1};
};

}  // namespace vx
