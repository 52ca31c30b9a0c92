#include "graph2d/plot/least_squares_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace vx {

namespace {

constexpr int kMaxUnknowns = kMaxFitDegree + 1;
// A pivot smaller than this makes the curve meaningless.
constexpr double kSmallestPivot = 1e-10;

using NormalMatrix = std::array<std::array<double, kMaxUnknowns + 1>, kMaxUnknowns>;

bool UsablePivot(double d) { return std::abs(d) >= kSmallestPivot; }

// A[r][c] = sum of x^(r+c), A[r][n] = sum of x^r * y, from weights that
// climb the powers of x as the rows and then the last row's columns fill.
NormalMatrix NormalEquations(std::span<const double> xs, std::span<const double> ys, int g) {
    const size_t n = size_t(g) + 1;
    NormalMatrix a{};
    std::vector<double> wt(xs.size(), 1.0);
    const auto sum = [&](auto term) {
        double s = 0.0;
        for (size_t p = 0; p < xs.size(); ++p) s += term(p);
        return s;
    };
    const auto climb = [&] {
        for (size_t p = 0; p < xs.size(); ++p) wt[p] *= xs[p];
    };
    for (size_t r = 0; r < n; ++r) {
        a[r][0] = sum([&](size_t p) { return wt[p]; });
        a[r][n] = sum([&](size_t p) { return wt[p] * ys[p]; });
        climb();
    }
    for (size_t c = 1; c < n; ++c) {
        a[n - 1][c] = sum([&](size_t p) { return wt[p]; });
        climb();
    }
    for (size_t c = 1; c < n; ++c)
        for (size_t r = 0; r + 1 < n; ++r) a[r][c] = a[r + 1][c - 1];
    return a;
}

// Lower triangle with the diagonal in place, unit upper triangle above it.
bool Decompose(NormalMatrix& a, size_t n) {
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 1; j < n; ++j) {
            double s = a[i][j];
            if (j <= i) {
                for (size_t k = 0; k < j; ++k) s -= a[i][k] * a[k][j];
                a[i][j] = s;
            } else {
                if (!UsablePivot(a[i][i])) return false;
                for (size_t k = 0; k < i; ++k) s -= a[i][k] * a[k][j];
                a[i][j] = s / a[i][i];
            }
        }
    return true;
}

bool Substitute(const NormalMatrix& a, size_t n, std::span<double> c) {
    for (size_t i = 0; i < n; ++i) {
        if (!UsablePivot(a[i][i])) return false;
        double s = a[i][n];
        for (size_t k = 0; k < i; ++k) s -= a[i][k] * c[k];
        c[i] = s / a[i][i];
    }
    for (size_t r = n - 1; r-- > 0;)
        for (size_t k = r + 1; k < n; ++k) c[r] -= a[r][k] * c[k];
    // Sums beyond the range of a double leave no usable curve.
    return std::all_of(c.begin(), c.begin() + std::ptrdiff_t(n), [](double v) { return std::isfinite(v); });
}

}  // namespace

bool FitPolynomial(std::span<const double> xs, std::span<const double> ys, int degree, std::span<double> c) {
    if (degree < 1 || degree > kMaxFitDegree || xs.size() != ys.size() || c.size() <= size_t(degree)) return false;
    const size_t n = size_t(degree) + 1;
    NormalMatrix a = NormalEquations(xs, ys, degree);
    return Decompose(a, n) && Substitute(a, n, c);
}

}  // namespace vx
