#include "graph2d/layout/log_y_axis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "graph2d/layout/custom_label.h"
#include "graph2d/layout/y_side_fields.h"
#include "render/label_placement.h"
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

// The printed decade exponent of a tick, corrected for the exponent in effect.
long long PrintedExponent(const LogYSide& side, const LogYGrid& grid, const LogYTick& tick) {
    const bool nextDecade = grid.density < 3 && tick.mantissa == 10;
    return tick.decade + (nextDecade ? 1 : 0) + side.correction;
}

// The mantissa value with the fine grid's digits: 2.5 for 25 at k = 1.
std::string MantissaWithDigits(const LogYGrid& grid, int mantissa) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", grid.fineDigits, mantissa * Pow10(-grid.fineDigits));
    return buffer;
}

std::string Zeros(long long count) { return std::string(size_t(count), '0'); }

// The fine grid's mantissa as an integer, else its one digit (1 for 10,
// whose exponent counts the next decade).
std::string MantissaDigits(const LogYGrid& grid, int mantissa) {
    if (grid.density == 3) return std::to_string(mantissa);
    return std::string(1, mantissa == 10 ? '1' : char('0' + mantissa));
}

// Plain digits with no zero before the point: 2000, .005, 2.5; too long a
// text becomes mantissa "e" exponent (2e40, 2.5e-40).
std::string DigitText(const LogYGrid& grid, int mantissa, long long e) {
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

std::string_view SidePattern(const BaseGrph& chart, const LogYSide& side) {
    return PatternOf((chart.*FieldsOfYSide(side.side).pattern)[size_t(side.axis)]);
}

int PrefixLength(const BaseGrph& chart, const LogYSide& side) {
    return (chart.*FieldsOfYSide(side.side).prefixLength)[size_t(side.axis)];
}

int SuffixLength(const BaseGrph& chart, const LogYSide& side) {
    return (chart.*FieldsOfYSide(side.side).suffixLength)[size_t(side.axis)];
}

bool RequestLogLabel(BaseGrph& chart, const LogYSide& side, const LogYTick& tick, std::string& text) {
    if (!(chart.*FieldsOfYSide(side.side).customLabels)[size_t(side.axis)]) return true;
    const int code = side.side == kRightYSide ? kCustomRightY : kCustomLeftY;
    return RequestCustomLabel(chart, code, side.axis, tick.value, text);
}

}  // namespace

bool ReadLogYSide(const BaseGrph& chart, ShownPos pos, int side, LogYSide& values) {
    const int axis = ShownYSideAxis(chart, pos, side);
    if (axis < 0) return false;
    const YSideFields& f = FieldsOfYSide(side);
    const size_t a = size_t(axis);
    const long long exponent = (chart.*f.exponent)[a];
    const bool shifted = (chart.*f.logShift)[pos];
    values.pos = pos;
    values.side = side;
    values.axis = axis;
    values.lo = (chart.*f.min)[pos];
    values.hi = (chart.*f.max)[pos];
    values.scale = (chart.*f.scale)[pos];
    values.zoomLo = (chart.*f.zoomMin)[pos];
    values.zoomHi = (chart.*f.zoomMax)[pos];
    values.zoomFilter = values.zoomLo != 0.0 || values.zoomHi != 0.0;
    // The labels show the host's values whether or not the data were rescaled.
    if (chart.m_bExponentScalesData) values.correction = shifted ? exponent : 0;
    else values.correction = shifted ? 0 : -exponent;
    values.style = (chart.*f.style)[a];
    return true;
}

LogYGrid LogYGridOf(const LogYSide& side) {
    LogYGrid grid{0, 0, 1, 2, 10};
    const Density d = side.zoomFilter ? DensityOf(side.zoomLo, side.zoomHi) : DensityOf(side.lo, side.hi);
    grid.density = d.density;
    if (grid.density != 3) return grid;
    double threshold = FloatConstant(0.2f);
    while (d.fineness <= threshold && grid.fineDigits < kMaxFineDigits) {
        ++grid.fineDigits;
        grid.laterFirst = grid.step = 5;
        grid.last = int(Pow10(grid.fineDigits) * 10.0);
        if (threshold * 0.5 >= d.fineness) grid.laterFirst = grid.step = 2;
        if (threshold * 0.25 >= d.fineness) grid.laterFirst = grid.step = 1;
        threshold = Pow10(-grid.fineDigits) * FloatConstant(0.2f);
    }
    // The first decade stops one step short of the next decade's own value.
    if (std::ceil(side.hi) != std::floor(side.lo)) grid.last -= grid.step;
    return grid;
}

LogYTickWalk::LogYTickWalk(const LogYSide& side, const LogYGrid& grid, int bottom)
    : side_(side), grid_(grid), bottom_(bottom), step_(grid.step) {
    const bool representable = std::isfinite(side.lo) && std::isfinite(side.hi) && side.lo >= kLowestDecade &&
                               side.hi <= kHighestDecade;
    if (!representable) return;
    firstDecade_ = decade_ = int(std::floor(side.lo));
    endDecade_ = int(std::ceil(side.hi));
}

bool LogYTickWalk::Next(LogYTick& tick) {
    for (; decade_ < endDecade_; ++decade_, inDecade_ = false) {
        if (!inDecade_) StartDecade();
        inDecade_ = true;
        if (NextInDecade(tick)) return true;
    }
    return false;
}

void LogYTickWalk::StartDecade() {
    const bool first = decade_ == firstDecade_;
    const int k = grid_.fineDigits;
    if (grid_.density == 3 && !first) step_ = 1;
    int mantissa = first ? 1 : grid_.laterFirst;
    if (grid_.density == 3 && first) {
        mantissa = int(Pow10(side_.lo) / (Pow10(decade_) * Pow10(-k)));
        while (mantissa % step_ != 0) --mantissa;
    }
    // Mantissas below the decade, the range or a zoomed data range give no
    // tick; with a deep grid there are up to 10^8 of them, so start one
    // step before the first that may.
    double lower = first ? side_.lo : double(decade_);
    if (side_.zoomFilter) lower = std::max(lower, side_.zoomLo);
    const double reach = Pow10(lower - decade_ + k);
    if (reach > mantissa + step_) {
        const double steps = std::min(std::floor((reach - mantissa) / step_) - 1.0, double(grid_.last / step_ + 1));
        mantissa += int(steps) * step_;
    }
    mantissa_ = mantissa;
}

bool LogYTickWalk::NextInDecade(LogYTick& tick) {
    const double decadeValue = Pow10(decade_);
    const double unit = Pow10(-grid_.fineDigits);
    const double skipBelow = decade_ == firstDecade_ ? side_.lo : double(decade_);
    while (mantissa_ <= grid_.last) {
        const int mantissa = mantissa_;
        mantissa_ += step_;
        const double value = decadeValue * (mantissa * unit);
        const double position = std::log10(value);
        if (position < skipBelow) continue;
        // Positions grow with the mantissa: past the top nothing follows.
        if (position > side_.hi || (side_.zoomFilter && position > side_.zoomHi)) break;
        if (side_.zoomFilter && position < side_.zoomLo) continue;
        tick = {bottom_ - side_.scale * (position - side_.lo), value, decade_, mantissa,
                IsLabelled(grid_.density, mantissa)};
        return true;
    }
    mantissa_ = grid_.last + 1;
    return false;
}

bool LogYDigitLabel(BaseGrph& chart, const LogYSide& side, const LogYGrid& grid, const LogYTick& tick,
                    std::string& text) {
    text = DigitText(grid, tick.mantissa, PrintedExponent(side, grid, tick));
    ApplyDecimalSeparator(chart, text.data());
    const std::string_view pattern = SidePattern(chart, side);
    text.insert(0, PatternPrefix(pattern, PrefixLength(chart, side)));
    text += PatternSuffix(pattern, char(chart.m_chSeparator), SuffixLength(chart, side));
    return RequestLogLabel(chart, side, tick, text);
}

bool LogYMantissaLabelOf(BaseGrph& chart, const LogYSide& side, const LogYGrid& grid, const LogYTick& tick,
                         LogYMantissaLabel& label) {
    const int m = tick.mantissa;
    if (grid.density == 3) label.base = MantissaWithDigits(grid, m) + "*10";
    else if (grid.density > 0 && m >= 2 && m <= 9) label.base = std::to_string(m) + "*10";
    else label.base = "10";
    label.exponent = std::to_string(PrintedExponent(side, grid, tick));
    const std::string_view pattern = SidePattern(chart, side);
    const char separator = char(chart.m_chSeparator);
    label.prefix = PrefixLength(chart, side) ? TextBeforeSeparator(pattern, separator) : std::string_view();
    label.suffix = SuffixLength(chart, side) ? TextAfterSeparator(pattern, separator) : std::string_view();
    return RequestLogLabel(chart, side, tick, label.base);
}

}  // namespace vx
