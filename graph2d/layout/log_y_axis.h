// One logarithmic Y axis side of a 2D graph as its measuring, drawing and
// overlap test see it, on the decade rules of every logarithmic axis
// (graph2d/layout/log_axis_grid.h).  Ranges are in decades.
#pragma once

#include <string>

#include "graph2d/layout/linear_y_axis.h"
#include "graph2d/layout/log_axis_grid.h"

namespace vx {

struct LogYSide {
    ShownPos pos;
    int side;
    int axis;
    double lo, hi;          // the drawn range
    double scale;           // logical units per decade
    double zoomLo, zoomHi;  // the data range of a zoomed axis
    bool zoomFilter;
    long long correction;   // added to the printed decade exponent
    int style;
};

// The side's values; FALSE when the side is not shown or the position
// holds no valid axis number.
bool ReadLogYSide(const BaseGrph& chart, ShownPos pos, int side, LogYSide& values);

// The grid of the side's range, by the data range of a zoomed axis.
using LogYGrid = LogGrid;
LogYGrid LogYGridOf(const LogYSide& side);

// A tick and its y from the bottom of the axis band.
struct LogYTick : LogTick {
    double y;
};

// The side's ticks from the bottom (graph2d/layout/log_axis_grid.h).
class LogYTickWalk {
public:
    LogYTickWalk(const LogYSide& side, const LogYGrid& grid, int bottom);
    bool Next(LogYTick& tick);

private:
    LogTickWalk walk_;
    double lo_, scale_;
    int bottom_;
};

// The digit form: the whole label, with the host's custom label when the
// side's switch is on.  FALSE: the chart went away during the request.
bool LogYDigitLabel(BaseGrph& chart, const LogYSide& side, const LogYGrid& grid, const LogYTick& tick,
                    std::string& text);

// The mantissa form in its pieces; a custom label replaces the base.
struct LogYMantissaLabel {
    std::string prefix, base, exponent, suffix;
};
bool LogYMantissaLabelOf(BaseGrph& chart, const LogYSide& side, const LogYGrid& grid, const LogYTick& tick,
                         LogYMantissaLabel& label);

}  // namespace vx
