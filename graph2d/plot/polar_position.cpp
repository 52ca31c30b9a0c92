#include "graph2d/plot/polar_position.h"

#include <cmath>
#include <optional>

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

constexpr double kFullTurnDegrees = 360.0;

std::optional<PlotPosition> Finite(PlotPosition p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
    return p;
}

// z = (1 + g) / (1 - g) of the reflection coefficient g = u + jv.
std::optional<PlotPosition> SmithValues(double u, double v) {
    const double d = (1.0 - u) * (1.0 - u) + v * v;
    if (d == 0.0) return std::nullopt;
    return Finite({(1.0 - u * u - v * v) / d, 2.0 * v / d});
}

std::optional<PlotPosition> PolarValues(const PolarFrame& f, double u, double v) {
    double t = std::atan2(f.bClockwise ? -v : v, u) * kDegreesPerRadian;
    if (t < 0.0) t += kFullTurnDegrees;
    // Any zero angle the host sets, not only one within a turn.
    double angle = std::fmod(f.bClockwise ? t + f.dZeroAngle : t - f.dZeroAngle, kFullTurnDegrees);
    if (angle < 0.0) angle += kFullTurnDegrees;
    if (angle >= kFullTurnDegrees) angle = 0.0;  // a tiny negative angle rounded up to a turn
    return Finite({angle, std::sqrt(u * u + v * v)});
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

// The offsets from the centre in radius units are rounded to single
// precision, as the values under the mouse have always been.
std::optional<PlotPosition> PolarValuesAt(const PolarFrame& frame, PlotPosition at, double dAcrossScale,
                                          double dDownScale) {
    double u = double(float((at.x - frame.cx) / dAcrossScale));
    double v = double(float((frame.cy - at.y) / dDownScale));
    if (!std::isfinite(u) || !std::isfinite(v)) return std::nullopt;
    if (!IsSmithMode(frame.nMode)) return PolarValues(frame, u, v);
    // The admittance chart is the impedance chart turned about its centre.
    if (frame.nMode == kSmithAdmittance) u = -u, v = -v;
    return SmithValues(u, v);
}

}  // namespace vx
