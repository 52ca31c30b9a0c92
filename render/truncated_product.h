// The drawing code's factors are single-precision constants (0.7f is
// 0.69999999), and their products with integers are formed in extended
// precision before they are truncated: 0.7f x 20 gives 13, where a float
// multiplication would round to 14 first.
#pragma once

namespace vx {

inline int TruncatedProduct(float factor, double value) { return int(double(factor) * value); }

// The range and tick arithmetic is in double, but its constants (0.1, 0.01,
// 0.333 ...) are single-precision values widened: 0.1f is 0.100000001490116,
// and margins and thresholds follow that value, not the exact decimal.
constexpr double FloatConstant(float value) { return value; }

}  // namespace vx
