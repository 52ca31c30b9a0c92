#include "graph2d/plot/polar_position.h"

#include <cmath>

#include "graph2d/model/base_grph.h"

namespace vx {

namespace {

constexpr double kDegreesPerRadian = double(57.29578f);
constexpr double kQuarterTurn = double(1.5707963f);
constexpr double kHalfTurn = double(3.1415927f);
// The admittance of a reactance of 0 stands in for an infinite one.
constexpr double kInfiniteSusceptance = 1e9;

PlotPosition OnPolarChart(const PolarFrame& f, double degrees, double radius, double across, double down) {
    const double a = f.bClockwise ? -(degrees - f.dZeroAngle) / kDegreesPerRadian
                                  : (degrees + f.dZeroAngle) / kDegreesPerRadian;
    return {f.cx + std::cos(a) * radius * across, f.cy - std::sin(a) * radius * down};
}

// Measured from the circle's right edge (its left edge for admittances).
PlotPosition OnSmithChart(const PolarFrame& f, double r, double x, double across, double down) {
    const SmithOffsets at = OnResistanceCircle(r, x);
    if (f.nMode == kSmithAdmittance) return {double(f.square.left) + at.inward * across, f.cy + at.up * down};
    return {double(f.square.right) - at.inward * across, f.cy - at.up * down};
}

}  // namespace

SmithOffsets OnResistanceCircle(double r, double x) {
    const double a = 1.0 / (r + 1.0);
    const double b = x == 0.0 ? kInfiniteSusceptance : 1.0 / x;
    double t = 2.0 * std::atan2(b, a);
    const bool reflected = t > kQuarterTurn;
    if (reflected) t = kHalfTurn - t;
    const double u = std::cos(t) * a;
    return {reflected ? u + a : a - u, std::sin(t) * a};
}

double SmithLimit(double v, BOOL bReduced) {
    if (!bReduced || v >= 5.0) return 10000.0;
    if (v < 1.0) return 3.0;
    return v < 2.0 ? 5.0 : 10.0;
}

PolarFrame PolarFrameOf(const BaseGrph& g) {
    PolarFrame f;
    f.nMode = g.m_nPolarMode;
    f.square = g.m_rcPolarPlot;
    f.cx = (double(f.square.left) + double(f.square.right)) / 2.0;
    f.cy = (double(f.square.top) + double(f.square.bottom)) / 2.0;
    f.bClockwise = g.m_bInvertX != 0;
    // The Polar Graph keeps its zero angle in the axis-separator setting.
    f.dZeroAngle = double(g.m_nAxisSeparatorStyle);
    return f;
}

PlotPosition PolarPosition(const PolarFrame& frame, double x, double y, double dAcrossScale, double dDownScale) {
    if (IsSmithMode(frame.nMode)) return OnSmithChart(frame, x, y, dAcrossScale, dDownScale);
    return OnPolarChart(frame, x, y, dAcrossScale, dDownScale);
}

}  // namespace vx
