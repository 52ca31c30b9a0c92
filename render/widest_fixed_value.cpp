/*
 * Measures the "%.3f" text of a value by formatting it into a stack buffer and keeping the length.
 */
#include "render/widest_fixed_value.h"

#include <cstdio>

namespace vx {

namespace {

constexpr int kLongestValueText = 39;

}  // namespace

int FixedValueLength(double value) {
    char text[kLongestValueText + 1];
    const int length = std::snprintf(text, sizeof text, "%.3f", value);
    return length < 0 || length > kLongestValueText ? 0 : length;
}

}  // namespace vx
