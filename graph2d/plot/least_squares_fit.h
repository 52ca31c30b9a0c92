// The least-squares polynomial through a set of points, solved from its
// normal equations by a Crout decomposition.
#pragma once

#include <span>
#include <vector>

namespace vx {

constexpr int kMaxFitDegree = 9;

// The coefficients c[0..degree] (c[0] the constant term) into `c`, which
// holds at least degree + 1 doubles; false, with `c` of no use, when the
// system is singular or nearly so, its sums overflow, or the degree lies
// outside 1..9.
bool FitPolynomial(std::span<const double> xs, std::span<const double> ys, int degree, std::span<double> c);

}  // namespace vx
