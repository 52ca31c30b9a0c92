// The widest of a range of numbers written in decimal, from the widths of
// the ten digits alone: generated labels "1" to "1000000" are compared
// without writing or measuring each of them.
#pragma once

#include <array>
#include <cstdint>

namespace vx {

using DigitWidths = std::array<int, 10>;

struct WidestNumber {
    int64_t number = 0;  // the smallest number of the range whose digits are that wide; 0 for none
    int width = 0;       // the sum of its digits' widths
};

// Over the numbers first..last (1 <= first, last < 10^18; an empty range
// gives number 0).
WidestNumber FindWidestNumber(const DigitWidths& widths, int64_t first, int64_t last);

}  // namespace vx
