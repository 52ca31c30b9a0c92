/*
 * Fits a cubic through the knots held in x_ and y_ and evaluates it piece by piece. Push and
 * DropOldest change only the knots, so Solve must run after them and before At, which reads the
 * coefficients Solve left. IntervalOf picks the piece and remembers the last one its search found.
 */
#include "graph2d/plot/spline_window.h"

#include <algorithm>
#include <cstddef>

namespace vx {

bool SplineWindow::Push(double x, double y) {
    // The comparison is negated so that a NaN after the first knot is refused along with an equal
    // or smaller x.
    if (n_ == kMaxKnots || (n_ > 0 && !(x > x_[size_t(n_ - 1)]))) return false;
    x_[size_t(n_)] = x;
    y_[size_t(n_)] = y;
    ++n_;
    return true;
}

void SplineWindow::DropOldest() {
    if (n_ == 0) return;
    std::copy(x_.begin() + 1, x_.begin() + n_, x_.begin());
    std::copy(y_.begin() + 1, y_.begin() + n_, y_.begin());
    --n_;
}

// The knots increase strictly, so every width is positive and the
// tridiagonal system is diagonally dominant: no pivot comes near 0.
void SplineWindow::Solve() {
    // Once knots have shifted, the remembered index may stand for another interval.
    interval_ = 0;
    if (n_ < 3) return;
    const size_t rows = size_t(n_ - 2);
    std::array<double, kMaxKnots - 2> sub{}, diag{}, super{}, rhs{};
    double h = x_[1] - x_[0], s = 6.0 * (y_[1] - y_[0]) / h;
    // Knots (0, 0), (1, 1), (3, 1) give one row: diag 2 * (1 + 2) = 6 and rhs 0 - 6 = -6, so the
    // middle second derivative is -1.
    for (size_t i = 0; i < rows; ++i) {
        const double h2 = x_[i + 2] - x_[i + 1], s2 = 6.0 * (y_[i + 2] - y_[i + 1]) / h2;
        sub[i] = h, diag[i] = 2.0 * (h + h2), super[i] = h2, rhs[i] = s2 - s;
        h = h2, s = s2;
    }
    for (size_t i = 1; i < rows; ++i) {
        const double factor = sub[i] / diag[i - 1];
        diag[i] -= super[i - 1] * factor;
        rhs[i] -= rhs[i - 1] * factor;
    }
    rhs[rows - 1] /= diag[rows - 1];
    for (size_t i = rows - 1; i-- > 0;) rhs[i] = (rhs[i] - rhs[i + 1] * super[i]) / diag[i];
    m_[0] = 0.0;
    m_[size_t(n_ - 1)] = 0.0;
    std::copy_n(rhs.begin(), rows, m_.begin() + 1);
    for (size_t i = 0; i + 1 < size_t(n_); ++i) {
        const double w = x_[i + 1] - x_[i];
        a3_[i] = (m_[i + 1] - m_[i]) / (6.0 * w);
        a2_[i] = m_[i] / 2.0;
        a1_[i] = (y_[i + 1] - y_[i]) / w - (2.0 * w * m_[i] + w * m_[i + 1]) / 6.0;
    }
}

int SplineWindow::IntervalOf(double x) {
    // This leaves interval_ as it was; a NaN x also ends here.
    if (!(x < x_[size_t(n_ - 1)])) return n_ - 2;
    const size_t j = size_t(interval_);
    if (x_[j] <= x && x <= x_[j + 1]) return interval_;
    int lo = 0, hi = n_;
    while (lo + 1 < hi) {
        const int mid = (lo + hi) / 2;
        (x_[size_t(mid)] > x ? hi : lo) = mid;
    }
    interval_ = lo;
    return lo;
}

double SplineWindow::At(double x) {
    const size_t i = size_t(IntervalOf(x));
    const double t = x - x_[i];
    return ((a3_[i] * t + a2_[i]) * t + a1_[i]) * t + y_[i];
}

}  // namespace vx
