// One logarithmic Y axis side of a 2D graph as its measuring, drawing and
// overlap test see it: the label density chosen from the width of the
// range, the mantissa grid, the walk over the decades and the two label
// forms (plain digits such as 200 or .005, or a base such as 2*10 with a
// raised exponent).  Ranges are in decades.
#pragma once

#include <string>

#include "graph2d/layout/linear_y_axis.h"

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

// Density 0 labels whole decades, 1 some mantissas, 2 all, 3 the fine grid
// of `fineDigits` digits.  Mantissas are integers in units of
// 10^-fineDigits; `step` apart, from 1 in the first decade and from
// `laterFirst` in the others, up to `last`.
struct LogYGrid {
    int density;
    int fineDigits;
    int step;
    int laterFirst;
    int last;
};

LogYGrid LogYGridOf(const LogYSide& side);

struct LogYTick {
    double y;        // from the bottom of the axis band
    double value;    // 10^decade x mantissa value
    int decade;
    int mantissa;
    bool labelled;   // by the density; the caller adds the style and pass
};

// The ticks inside the drawn range (and the data range of a zoomed axis),
// decade by decade from the bottom.  The walk ends for any range: one
// beyond the decades of a double gives no ticks, and the fine grid is at
// most 8 digits deep.
class LogYTickWalk {
public:
    LogYTickWalk(const LogYSide& side, const LogYGrid& grid, int bottom);
    bool Next(LogYTick& tick);

private:
    void StartDecade();
    bool NextInDecade(LogYTick& tick);

    LogYSide side_;
    LogYGrid grid_;
    int bottom_;
    int firstDecade_ = 0, endDecade_ = 0, decade_ = 0;
    bool inDecade_ = false;
    int mantissa_ = 0, step_ = 1;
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
