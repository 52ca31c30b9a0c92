// The four pens an axis of a 2D graph draws with, made from the grid line
// style, its override and the grid colour for one call and deleted when
// it ends.  The tick pen is selected at the start.
#pragma once

#include "vxplatform.h"

class BaseGrph;
class CDC;

namespace vx {

// The pen of major grid lines: by the grid line style (1 thick, 2 dotted,
// 3 dashed, 4 one unit, else thin), in the graph foreground.
HPEN CreateMajorGridPen(const BaseGrph& chart);

class AxisPens {
public:
    AxisPens(const BaseGrph& chart, CDC& dc);
    ~AxisPens();
    AxisPens(const AxisPens&) = delete;
    AxisPens& operator=(const AxisPens&) = delete;

    void Use(HPEN pen);

    HPEN grid;       // major grid lines
    HPEN tick;       // ticks and the line of an extra axis
    HPEN minorGrid;  // minor ticks drawn as grid lines
    HPEN minorTick;  // other minor ticks

private:
    CDC& dc_;
    HGDIOBJ old_;
};

}  // namespace vx
