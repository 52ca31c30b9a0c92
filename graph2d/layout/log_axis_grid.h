// What every logarithmic axis of the 2D graphs shares, Y and X alike: the
// label density chosen from the width of the range, the mantissa grid,
// the walk over the decades and the texts of a tick's label (plain digits
// such as 200 or .005, or a base such as 2*10 with a raised exponent).
// Ranges are in decades.
#pragma once

#include <string>

namespace vx {

// The drawn range, and the data range of a zoomed axis when `zoomFilter`
// is set (the density then follows the data range).
struct LogRange {
    double lo, hi;
    double zoomLo = 0.0, zoomHi = 0.0;
    bool zoomFilter = false;
};

// Density 0 labels whole decades, 1 some mantissas, 2 all, 3 the fine grid
// of `fineDigits` digits.  Mantissas are integers in units of
// 10^-fineDigits; `step` apart, from 1 in the first decade and from
// `laterFirst` in the others, up to `last`.
struct LogGrid {
    int density;
    int fineDigits;
    int step;
    int laterFirst;
    int last;
};

// The fine grid is at most 8 digits deep, so that `last` fits an int, and
// a range of no width refines nothing.
LogGrid LogGridOf(const LogRange& range);

struct LogTick {
    double position;  // log10 of the value
    double value;     // 10^decade x mantissa value
    int decade;
    int mantissa;
    bool labelled;    // by the density; the caller adds the style and pass
};

// The ticks inside the drawn range (and the data range of a zoomed axis),
// decade by decade upward.  The walk ends for any range: one without
// width, inverted or beyond the decades of a double gives no ticks.
class LogTickWalk {
public:
    LogTickWalk(const LogRange& range, const LogGrid& grid);
    bool Next(LogTick& tick);

private:
    void StartDecade();
    bool NextInDecade(LogTick& tick);

    LogRange range_;
    LogGrid grid_;
    int firstDecade_ = 0, endDecade_ = 0, decade_ = 0;
    bool inDecade_ = false;
    int mantissa_ = 0, step_ = 1;
};

// Whether the ticks between the powers of ten get lines: only on a range
// of fewer decades than the chart's limit (m_nLogMinorLabelDecades).
bool DrawsIntermediateLogTicks(const LogRange& range, int decadeLimit);

// Powers of ten of the coarse densities are major ticks, all others minor.
bool IsMajorLogTick(const LogGrid& grid, int mantissa);

// What is added to the printed decade exponent: the labels show the host's
// values whether or not the data were rescaled by the axis's exponent.
long long LogLabelCorrection(bool exponentScalesData, bool exponentShifted, long long exponent);

// The printed decade exponent of a tick (10 counts the next decade).
long long PrintedLogExponent(const LogGrid& grid, int decade, int mantissa, long long correction);

// The digit form of a tick's mantissa at a printed exponent, with no zero
// before the point: 2000, .005, 2.5; too long a text becomes mantissa "e"
// exponent (2e40).
std::string LogDigitText(const LogGrid& grid, int mantissa, long long exponent);

// The base of the mantissa form: "10", "2*10" or "2.05*10".
std::string LogMantissaBase(const LogGrid& grid, int mantissa);

// The mantissa as a value: 2.05 for 205 on a grid of 2 digits.
double LogMantissaValue(const LogGrid& grid, int mantissa);

}  // namespace vx
