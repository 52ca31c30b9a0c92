// The drawing code's factors are single-precision constants (0.7f is
// 0.69999999), and their products with integers are formed in extended
// precision before they are truncated: 0.7f x 20 gives 13, where a float
// multiplication would round to 14 first.
#pragma once

#include <cmath>

namespace vx {

inline int TruncatedProduct(float factor, double value) { return int(double(factor) * value); }

// A host's factor times a length, truncated; 0 where the product is not
// finite or leaves the int range, whose conversion would be undefined.
inline int TruncatedOrZero(double value) {
    return std::isfinite(value) && std::fabs(value) < 2147483647.0 ? int(value) : 0;
}

// The range and tick arithmetic is in double, but its constants (0.1, 0.01,
// 0.333 ...) are single-precision values widened: 0.1f is 0.100000001490116,
// and margins and thresholds follow that value, not the exact decimal.
constexpr double FloatConstant(float value) { return value; }

}  // namespace vx
