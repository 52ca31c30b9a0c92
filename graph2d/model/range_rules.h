// The rules the data range scan applies to one range at a time: the working
// range, manual repair, widening, the automatic exponent, the logarithmic
// decision, the range margin and the widest value text.
#pragma once

#include <algorithm>
#include <optional>

#include "vxgraphs.h"

namespace vx {

// A running minimum and maximum.  It starts empty, at the type's far ends
// (1e308 for the double ranges, 1e38 for the single-precision Z range), and
// has no data while an end is still within a tenth of its start.
template <class T>
struct ScanRange {
    static constexpr T kStart = sizeof(T) == sizeof(float) ? T(1e38f) : T(1e308);

    T min = kStart;
    T max = -kStart;

    void Extend(T value) {
        min = std::min(value, min);
        max = std::max(value, max);
    }
    void Set(double low, double high) {
        min = T(low);
        max = T(high);
    }
    bool MinHasData() const { return min < kStart / 10; }
    bool MaxHasData() const { return max > -kStart / 10; }
    bool HasData() const { return MinHasData() && MaxHasData(); }
};

using DataRange = ScanRange<double>;
using ZRange = ScanRange<float>;

inline bool TakesManualMin(int rangeMode) { return rangeMode == VXRM_MIN || rangeMode == VXRM_MINMAX; }
inline bool TakesManualMax(int rangeMode) { return rangeMode == VXRM_MAX || rangeMode == VXRM_MINMAX; }
// The automatic ends that go back into the manual fields.
inline bool WritesBackMax(int rangeMode) { return rangeMode == VXRM_AUTO || rangeMode == VXRM_MIN; }
inline bool WritesBackMin(int rangeMode) { return rangeMode == VXRM_AUTO || rangeMode == VXRM_MAX; }

// A manual pair whose maximum is not above its minimum moves both ends out
// by a tenth of their distance (of 1 when they are equal).
void RepairManualPair(double& min, double& max);

// Equal ends move apart by a tenth of their value, or by 1 around 0.
template <class T>
void WidenEqualEnds(ScanRange<T>& range);

// The change of the exponent in effect that the range asks for: a multiple
// of 3, positive for values above 99000, negative for values all below
// 0.01 in size (when `smallValuesCount`); nothing otherwise or for ends that
// are not finite.  The data are then multiplied by 10^-shift.
std::optional<int> AutoExponentShift(double min, double max, bool smallValuesCount);

// Whether a range is drawn logarithmic under a scale control (VXSC_).
bool DecidesLogarithmic(int scaleControl, double min, double max);

// What a range margin does to a minimum that would cross zero.
struct MarginRule {
    bool keepZeroMinimum;   // a minimum of exactly 0 stays
    double crossedMinimum;  // the value such a minimum becomes
};

// The margin of `marginPercent` (taken within 0..200) of the span.
double MarginPad(int marginPercent, double span);
// Moves the ends the range mode leaves automatic out by pad, without
// letting a positive minimum or a negative maximum cross zero.
void AddMargin(DataRange& range, double pad, int rangeMode, const MarginRule& rule);

// Length of the value's "%.3f" text, 0 for a text that does not fit a
// 35-character field with its terminator (or a value that is not finite).
int ThreeDecimalsLength(double value);

}  // namespace vx
