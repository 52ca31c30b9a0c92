/*
 * Adjusts one range at a time and keeps nothing between calls. The range scan separates equal ends
 * first, then takes the exponent shift, the logarithmic decision and last the margin, so each rule
 * works on ends the earlier ones have already moved. MarginPad's result is the distance AddMargin
 * moves the ends by.
 */
#include "graph2d/model/range_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "render/truncated_product.h"

namespace vx {

namespace {

constexpr double kLargeValue = 99000.0;
constexpr int kMaxMarginPercent = 200;
constexpr size_t kValueTextField = 35;

}  // namespace

void RepairManualPair(double& min, double& max) {
    if (max > min) return;
    double distance = min - max;
    // Written as a negated test so that a NaN distance also becomes 1; the pair 5 and 5 ends near
    // 4.9 and 5.1.
    if (!(distance > 0)) distance = 1.0;
    min -= FloatConstant(0.1f) * distance;
    max += FloatConstant(0.1f) * distance;
}

template <class T>
void WidenEqualEnds(ScanRange<T>& range) {
    if (range.min != range.max) return;
    double distance = FloatConstant(0.1f) * double(range.max);
    if (distance == 0) distance = 1.0;
    // Without this a negative value would swap the ends; -50 becomes about -55 to -45.
    distance = std::fabs(distance);
    range.Set(double(range.min) - distance, double(range.max) + distance);
}

// The template's body is visible only here, so a further element type needs its own instantiation
// to link.
template void WidenEqualEnds(ScanRange<double>&);
template void WidenEqualEnds(ScanRange<float>&);

std::optional<int> AutoExponentShift(double min, double max, bool smallValuesCount) {
    const double high = std::fabs(max);
    const double low = std::fabs(min);
    if (!std::isfinite(high) || !std::isfinite(low)) return std::nullopt;
    if (high > kLargeValue || low > kLargeValue) {
        const int n = int(std::floor(std::log10(high > kLargeValue ? high : low)));
        // Rounds down to a multiple of 3: 250000 gives n = 5 and shift 3, shown as 250.
        return n - n % 3;
    }
    const double small = FloatConstant(0.01f);
    if (smallValuesCount && high < small && low < small) {
        const double inverse = std::fabs(1.0 / (max != 0 ? max : min));
        // Both ends 0 make the inverse infinite, which has no exponent.
        if (!std::isfinite(inverse)) return std::nullopt;
        const int n = int(std::ceil(std::log10(inverse)));
        // Rounds up instead: 0.0005 gives n = 4 and shift -6, shown as 500.
        return -(n + (3 - n % 3) % 3);
    }
    return std::nullopt;
}

bool DecidesLogarithmic(int scaleControl, double min, double max) {
    if (!(max > 0 && min > 0)) return false;
    switch (scaleControl) {
        case VXSC_LOG:
            return true;
        case VXSC_AUTO:
            // Counts the decades touched: 1 to 1000 gives 3 and stays linear, 0.5 to 1000 gives 4.
            return std::ceil(std::log10(max)) - std::floor(std::log10(min)) > 3;
        default:
            return false;
    }
}

double MarginPad(int marginPercent, double span) {
    const int margin = std::clamp(marginPercent, 0, kMaxMarginPercent);
    const double pad = margin / 100.0 * span;
    return (pad == 0 && margin != 0) ? 1.0 : pad;
}

void AddMargin(DataRange& range, double pad, int rangeMode, const MarginRule& rule) {
    if (!TakesManualMax(rangeMode)) {
        range.max = (range.max >= 0 || range.max + pad <= 0) ? range.max + pad : 0.0;
    }
    if (!TakesManualMin(rangeMode) && !(rule.keepZeroMinimum && range.min == 0)) {
        // With pad 5, a minimum of 3 becomes crossedMinimum, while 8 becomes 3.
        range.min = (range.min <= 0 || range.min - pad >= 0) ? range.min - pad : rule.crossedMinimum;
    }
}

int ThreeDecimalsLength(double value) {
    if (!std::isfinite(value)) return 0;
    char text[kValueTextField];
    const int length = std::snprintf(text, sizeof(text), "%.3f", value);
    // snprintf returns the full length even when it cuts the text, so 35 or more means it did not
    // fit.
    return (length > 0 && size_t(length) < sizeof(text)) ? length : 0;
}

}  // namespace vx
