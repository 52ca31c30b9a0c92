// Where the Polar Graph's plotting places a value pair: by angle and radius
// on the polar charts, by resistance and reactance on the Smith charts.
#pragma once

#include <optional>

#include "vxplatform.h"

class BaseGrph;

namespace vx {

enum PolarMode { kPolarChart = 0, kSmithImpedance = 1, kStackedPolar = 2, kSmithAdmittance = 3 };

inline bool IsSmithMode(int nMode) { return nMode == kSmithImpedance || nMode == kSmithAdmittance; }

// The chart circle as the Polar Graph's build leaves it for the plotting.
struct PolarFrame {
    int nMode = kPolarChart;
    RECT square{};  // the square around the circle
    double cx = 0.0, cy = 0.0;
    bool bClockwise = false;
    double dZeroAngle = 0.0;  // degrees
};

PolarFrame PolarFrameOf(const BaseGrph& g);

struct PlotPosition {
    double x, y;
};

// Where r + jx lies on the Smith chart: its reflection coefficient
// (z - 1) / (z + 1) as the distance from the circle's edge towards the
// centre along the horizontal diameter and the height above it, in units
// of the chart's radius.  The grid's circles and arcs end at these points.
struct SmithOffsets {
    double inward, up;
};
SmithOffsets OnResistanceCircle(double r, double x);

// The reduced Smith grid's limits: where the arc of reactance v stops, and
// where the circle of resistance v is split: at the circle of 3 below 1,
// 5 below 2, 10 below 5, else (and without reduced circles) 10000.
double SmithLimit(double v, BOOL bReduced);

// The logical position, not yet clamped, of (x, y): in the polar modes x is
// the angle in degrees and y the radius above the axis minimum, in the
// Smith modes x the resistance (0 or more) and y the reactance.  The scales
// are logical units per radius unit across and down.
PlotPosition PolarPosition(const PolarFrame& frame, double x, double y, double dAcrossScale, double dDownScale);

// The inverse of PolarPosition with the same scales: the angle (0 <= angle
// < 360) and the radius above the axis minimum in the polar modes, the
// resistance and the reactance in the Smith modes.  None where no finite
// pair lies: the Smith chart's open end, or a scale of 0.
std::optional<PlotPosition> PolarValuesAt(const PolarFrame& frame, PlotPosition at, double dAcrossScale,
                                          double dDownScale);

}  // namespace vx
