#include "graph2d/model/tick_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "render/truncated_product.h"

namespace vx::ticks {
namespace {

// 10^307 is the largest power of ten a double holds, so the normalisation
// of any finite span ends within this many steps.
constexpr int kMaxNormalisingSteps = 307;
// Steps of this size and more are whole numbers, and their seven-decimal
// text would not fit the 40 characters the decimals were counted in.
constexpr double kWholeStepLimit = 1e31;

// The power of ten at or below a stored interval.
double PowerOfTen(double major) { return std::pow(10.0, std::floor(std::log10(major))); }

Intervals Scaled(double major, double factor, double minorDivisor) {
    const double scaled = major * factor;
    return {scaled, scaled / minorDivisor};
}

int StepDecimals(double step) {
    if (!(std::fabs(step) < kWholeStepLimit)) return 0;
    // to_chars writes '.' whatever locale the host has set.
    char text[48];
    const char* end = std::to_chars(text, text + sizeof text, step, std::chars_format::fixed, 7).ptr;
    const char* point = std::find(static_cast<const char*>(text), end, '.');
    const char* lastNonZero = point;
    for (const char* c = point; c < end; ++c) {
        if (*c >= '1' && *c <= '9') lastNonZero = c;
    }
    return int(lastNonZero - point);
}

}  // namespace

Intervals StartIntervals(double span, double factor) {
    double s = factor * span;
    int exponent = 0;
    for (int step = 0; step < kMaxNormalisingSteps && !(s >= 100 && s <= 1000); ++step) {
        if (s < 100) {
            s *= 10;
            --exponent;
        } else {
            s /= 10;
            ++exponent;
        }
    }
    double multiple = 500;
    if (std::fabs(s) <= std::fabs(s - 500)) multiple = 100;
    else if (std::fabs(s - 1000) <= std::fabs(s - 500)) multiple = 1000;
    return Scaled(multiple, std::pow(10.0, exponent), 5);
}

Intervals FractionIntervals(Intervals intervals) {
    const double major = intervals.major;
    const double p = PowerOfTen(major);
    if (p == 10) return Scaled(major, major == 2 * p || major == p ? 1.25 : 1, 4);
    double factor = 1;
    if (p == 1) {
        if (major == 5 * p) factor = 1.25;
        else if (major == p) factor = 3.125;
        else if (major == 2 * p) factor = 1.5625;
    } else if (p <= FloatConstant(0.1f)) {
        if (major == 5 * p) factor = 3.125;
        else if (major == p) factor = 15.625;
        else if (major == 2 * p) factor = 7.8125;
    } else {
        return intervals;
    }
    return Scaled(major, factor, 2);
}

Intervals Widened(double major, bool fractions, bool pixelSpace) {
    const double p = PowerOfTen(major);
    if (fractions && p < 99) return Scaled(major, major == 2 * p || major == p ? 1.25 : 2, 4);
    if (!pixelSpace) return Scaled(major, major == 5 * p || major == 2.5 * p ? 2 : 2.5, 5);
    if (major == p) return Scaled(major, 2, 4);
    if (major == 5 * p) return Scaled(major, 2, 2);
    if (major == 2.5 * p) return Scaled(major, 2, 5);
    return Scaled(major, 2.5, 5);
}

Intervals Narrowed(double major, bool fractions) {
    const double p = PowerOfTen(major);
    if (fractions && p < 99) return Scaled(major, major == 2 * p ? 0.625 : 0.5, 2);
    if (major == 2.5 * p) {
        // x 8 / 10 lands on 2p exactly, where x 0.8 could miss it by a rounding.
        const double twice = major * 8 / 10;
        return {twice, twice / 4};
    }
    if (major == 5 * p || major == p) return Scaled(major, 0.5, 5);
    return Scaled(major, 0.5, 2);
}

int LabelDecimals(double major, double labelScale, bool fractions) {
    const int decimals = StepDecimals(major * labelScale / 100);
    if (fractions && major * labelScale < 100 && decimals >= 1 && decimals <= 3) return 3;
    return decimals;
}

std::array<char, 16> LabelFormat(int decimals, bool zeroPad) {
    std::array<char, 16> format{};
    std::snprintf(format.data(), format.size(), zeroPad ? "%%03.%df" : "%%.%df", std::clamp(decimals, 0, 9));
    return format;
}

}  // namespace vx::ticks
