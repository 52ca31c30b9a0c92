// The natural cubic spline through a sliding window of at most six knots,
// so that each piece of a long curve is shaped by two knots on either side
// at a constant cost per point.
#pragma once

#include <array>
#include <cstddef>

namespace vx {

class SplineWindow {
public:
    static constexpr int kMaxKnots = 6;

    int Size() const { return n_; }
    double X(int i) const { return x_[std::size_t(i)]; }
    // Appends a knot; false, with the window unchanged, when the window is
    // full or x does not lie beyond the last knot (the spline has no
    // answer for such knots).
    bool Push(double x, double y);
    // Knots 1.. move to 0.., making room for the next.
    void DropOldest();
    void Clear() { n_ = 0; }
    // The second derivatives and the coefficients of every interval, for
    // three knots or more; 0 at both ends.
    void Solve();
    double SecondDerivative(int i) const { return m_[std::size_t(i)]; }
    // The spline at x: beyond the last knot the last interval goes on,
    // before the first the first one.  The interval of the previous call is
    // tried first, as consecutive samples mostly fall in one.
    double At(double x);

private:
    int IntervalOf(double x);

    int n_ = 0;
    std::array<double, kMaxKnots> x_{}, y_{}, m_{};
    std::array<double, kMaxKnots - 1> a1_{}, a2_{}, a3_{};
    int interval_ = 0;
};

}  // namespace vx
