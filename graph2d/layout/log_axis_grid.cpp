#include "graph2d/layout/log_axis_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "render/truncated_product.h"

namespace vx {

namespace {

// The last mantissa (int)(10^k x 10) fits an int up to k = 8.
constexpr int kMaxFineDigits = 8;
// Decades a double can stand for, with room for the range margins.
constexpr double kLowestDecade = -308.0, kHighestDecade = 309.0;
// A digit label longer than the linear axes' number switches to "e" form.
constexpr size_t kDigitsMax = 35;

double Pow10(double exponent) { return std::pow(10.0, exponent); }

double FractionalPart(double x) { return x - std::floor(x); }

struct Density {
    int density;
    double fineness;  // the f of the fine test
};

Density DensityOf(double r0, double r1) {
    if (std::floor(r1) - std::floor(r0) >= 2.0) return {0, 0.0};
    const int density = r1 - r0 <= FloatConstant(0.6f) ? 2 : 1;
    const double fraction = std::max(FractionalPart(r1), FractionalPart(r0));
    const double w = std::min(fraction == 0.0 ? 1.0 : 1.0 / fraction, 10.0);
    const double f = (r1 - r0) / w;
    return {f <= FloatConstant(0.2f) ? 3 : density, f};
}

bool IsLabelled(int density, int mantissa) {
    switch (density) {
    case 0: return mantissa == 1 || mantissa == 10;
    case 1: return mantissa == 1 || mantissa == 10 || (mantissa % 2 == 0 && mantissa < 10);
    default: return true;
    }
}

std::string Zeros(long long count) { return std::string(size_t(count), '0'); }

// The fine grid's mantissa as an integer, else its one digit (1 for 10,
// whose exponent counts the next decade).
std::string MantissaDigits(const LogGrid& grid, int mantissa) {
    if (grid.density == 3) return std::to_string(mantissa);
    return std::string(1, mantissa == 10 ? '1' : char('0' + mantissa));
}

// The mantissa value with the fine grid's digits: 2.5 for 25 at k = 1.
std::string MantissaWithDigits(const LogGrid& grid, int mantissa) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", grid.fineDigits, LogMantissaValue(grid, mantissa));
    return buffer;
}

}  // namespace

LogGrid LogGridOf(const LogRange& range) {
    LogGrid grid{0, 0, 1, 2, 10};
    const double r0 = range.zoomFilter ? range.zoomLo : range.lo;
    const double r1 = range.zoomFilter ? range.zoomHi : range.hi;
    const Density d = DensityOf(r0, r1);
    grid.density = d.density;
    if (grid.density != 3) return grid;
    double threshold = FloatConstant(0.2f);
    // A range of no width would refine for ever: it has no ticks anyway.
    while (d.fineness > 0.0 && d.fineness <= threshold && grid.fineDigits < kMaxFineDigits) {
        ++grid.fineDigits;
        grid.laterFirst = grid.step = 5;
        grid.last = int(Pow10(grid.fineDigits) * 10.0);
        if (threshold * 0.5 >= d.fineness) grid.laterFirst = grid.step = 2;
        if (threshold * 0.25 >= d.fineness) grid.laterFirst = grid.step = 1;
        threshold = Pow10(-grid.fineDigits) * FloatConstant(0.2f);
    }
    // The first decade stops one step short of the next decade's own value.
    if (std::ceil(range.hi) != std::floor(range.lo)) grid.last -= grid.step;
    return grid;
}

LogTickWalk::LogTickWalk(const LogRange& range, const LogGrid& grid)
    : range_(range), grid_(grid), step_(grid.step) {
    const bool representable = std::isfinite(range.lo) && std::isfinite(range.hi) && range.lo >= kLowestDecade &&
                               range.hi <= kHighestDecade && range.lo < range.hi;
    if (!representable) return;
    firstDecade_ = decade_ = int(std::floor(range.lo));
    endDecade_ = int(std::ceil(range.hi));
}

bool LogTickWalk::Next(LogTick& tick) {
    for (; decade_ < endDecade_; ++decade_, inDecade_ = false) {
        if (!inDecade_) StartDecade();
        inDecade_ = true;
        if (NextInDecade(tick)) return true;
    }
    return false;
}

void LogTickWalk::StartDecade() {
    const bool first = decade_ == firstDecade_;
    const int k = grid_.fineDigits;
    if (grid_.density == 3 && !first) step_ = 1;
    int mantissa = first ? 1 : grid_.laterFirst;
    if (grid_.density == 3 && first) {
        mantissa = int(Pow10(range_.lo) / (Pow10(decade_) * Pow10(-k)));
        while (mantissa % step_ != 0) --mantissa;
    }
    // Mantissas below the decade, the range or a zoomed data range give no
    // tick; with a deep grid there are up to 10^8 of them, so start one
    // step before the first that may.
    double lower = first ? range_.lo : double(decade_);
    if (range_.zoomFilter) lower = std::max(lower, range_.zoomLo);
    const double reach = Pow10(lower - decade_ + k);
    if (reach > mantissa + step_) {
        const double steps = std::min(std::floor((reach - mantissa) / step_) - 1.0, double(grid_.last / step_ + 1));
        mantissa += int(steps) * step_;
    }
    mantissa_ = mantissa;
}

bool LogTickWalk::NextInDecade(LogTick& tick) {
    const double decadeValue = Pow10(decade_);
    const double unit = Pow10(-grid_.fineDigits);
    const double skipBelow = decade_ == firstDecade_ ? range_.lo : double(decade_);
    while (mantissa_ <= grid_.last) {
        const int mantissa = mantissa_;
        mantissa_ += step_;
        const double value = decadeValue * (mantissa * unit);
        const double position = std::log10(value);
        if (position < skipBelow) continue;
        // Positions grow with the mantissa: past the top nothing follows.
        if (position > range_.hi || (range_.zoomFilter && position > range_.zoomHi)) break;
        if (range_.zoomFilter && position < range_.zoomLo) continue;
        tick = {position, value, decade_, mantissa, IsLabelled(grid_.density, mantissa)};
        return true;
    }
    mantissa_ = grid_.last + 1;
    return false;
}

bool DrawsIntermediateLogTicks(const LogRange& range, int decadeLimit) {
    return std::ceil(range.hi) - std::floor(range.lo) < decadeLimit;
}

bool IsMajorLogTick(const LogGrid& grid, int mantissa) {
    return grid.density < 2 && (mantissa == 1 || mantissa == 10);
}

long long LogLabelCorrection(bool exponentScalesData, bool exponentShifted, long long exponent) {
    if (exponentScalesData) return exponentShifted ? exponent : 0;
    return exponentShifted ? 0 : -exponent;
}

long long PrintedLogExponent(const LogGrid& grid, int decade, int mantissa, long long correction) {
    const bool nextDecade = grid.density < 3 && mantissa == 10;
    return decade + (nextDecade ? 1 : 0) + correction;
}

std::string LogDigitText(const LogGrid& grid, int mantissa, long long e) {
    const std::string n = MantissaDigits(grid, mantissa);
    const long long digits = (long long)n.size();
    const long long zerosAfter = grid.density == 3 ? e - grid.fineDigits : e;
    const long long length = e < 0 ? -e + digits : digits + std::max(zerosAfter, 0LL);
    if (length > (long long)kDigitsMax) {
        const std::string m = grid.density == 3 ? MantissaWithDigits(grid, mantissa) : n;
        return m + 'e' + std::to_string(e);
    }
    if (e < 0) return '.' + Zeros(-e - 1) + n;
    if (zerosAfter >= 0) return n + Zeros(zerosAfter);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*f", int(-zerosAfter), mantissa * Pow10(double(zerosAfter)));
    return buffer;
}

std::string LogMantissaBase(const LogGrid& grid, int mantissa) {
    if (grid.density == 3) return MantissaWithDigits(grid, mantissa) + "*10";
    if (grid.density > 0 && mantissa >= 2 && mantissa <= 9) return std::to_string(mantissa) + "*10";
    return "10";
}

double LogMantissaValue(const LogGrid& grid, int mantissa) { return mantissa * Pow10(-grid.fineDigits); }

}  // namespace vx
