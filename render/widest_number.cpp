#include "render/widest_number.h"

#include <algorithm>

namespace vx {
namespace {

constexpr int kMaxDigits = 18;

int DigitCount(int64_t n) {
    int count = 1;
    for (; n >= 10; n /= 10) ++count;
    return count;
}

int64_t PowerOfTen(int exponent) {
    int64_t power = 1;
    for (int k = 0; k < exponent; ++k) power *= 10;
    return power;
}

// The numbers of one digit count from low to high, searched digit by digit:
// only the digits that follow low's or high's leading digits are bounded,
// every other run of digits is free and at its widest as the narrowest
// number made of the widest digit.
class SameLengthRange {
public:
    SameLengthRange(const DigitWidths& widths, int64_t low, int64_t high)
        : widths_(widths), length_(DigitCount(high)) {
        for (int k = length_ - 1; k >= 0; --k, low /= 10, high /= 10) {
            low_[k] = int(low % 10);
            high_[k] = int(high % 10);
        }
        widestDigit_ = int(std::max_element(widths_.begin(), widths_.end()) - widths_.begin());
    }

    WidestNumber Widest() const { return WidestFrom(0, true, true); }

private:
    // The widest run of digits from `position` on, as a number of its own.
    WidestNumber WidestFrom(int position, bool atLow, bool atHigh) const {
        const int rest = length_ - position;
        if (rest == 0) return {};
        if (!atLow && !atHigh) return FreeRun(rest);
        const int first = atLow ? low_[position] : 0;
        const int last = atHigh ? high_[position] : 9;
        const int64_t place = PowerOfTen(rest - 1);
        WidestNumber widest{-1, 0};
        // Rising digits: the first one to reach a width gives the smallest number.
        for (int digit = first; digit <= last; ++digit) {
            const WidestNumber tail = WidestFrom(position + 1, atLow && digit == first, atHigh && digit == last);
            const WidestNumber candidate{digit * place + tail.number, widths_[size_t(digit)] + tail.width};
            if (widest.number < 0 || candidate.width > widest.width) widest = candidate;
        }
        return widest;
    }

    WidestNumber FreeRun(int digits) const {
        int64_t number = 0;
        for (int k = 0; k < digits; ++k) number = number * 10 + widestDigit_;
        return {number, digits * widths_[size_t(widestDigit_)]};
    }

    const DigitWidths& widths_;
    int length_;
    int widestDigit_;
    std::array<int, kMaxDigits> low_{};
    std::array<int, kMaxDigits> high_{};
};

}  // namespace

WidestNumber FindWidestNumber(const DigitWidths& widths, int64_t first, int64_t last) {
    WidestNumber widest;
    first = std::max<int64_t>(first, 1);
    // Shorter numbers are smaller, so the lengths go up.
    for (int length = DigitCount(first); first <= last && length <= DigitCount(last); ++length) {
        const int64_t low = std::max(first, PowerOfTen(length - 1));
        const int64_t high = std::min(last, PowerOfTen(length) - 1);
        const WidestNumber candidate = SameLengthRange(widths, low, high).Widest();
        if (widest.number == 0 || candidate.width > widest.width) widest = candidate;
    }
    return widest;
}

}  // namespace vx
