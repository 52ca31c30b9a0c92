// The values under logical positions of the last image on the straight axes
// of the 2D graphs: the inverse of the plotting's placement (an offset from
// the axis start times the scale, after log10 on a logarithmic axis),
// shared by the hit test's graph location and the host's pixel conversion.
#pragma once

#include <cmath>
#include <optional>

#include "graph2d/model/base_grph.h"
#include "graph2d/plot/polar_position.h"

namespace vx {

// One straight axis as the last image laid it out: logical units per value
// (per decade when logarithmic) and the value at the axis start.
struct StraightScale {
    double scale = 1.0;
    double min = 0.0;
    bool log = false;

    // The value `offset` logical units along the axis; none when it has no
    // finite value (a zero scale, a power beyond the doubles).
    std::optional<double> ValueAt(double offset) const {
        const double u = offset / scale + min;
        const double v = log ? std::pow(10.0, u) : u;
        if (!std::isfinite(v)) return std::nullopt;
        return v;
    }
    // The distance of a value from the axis start in values (decades),
    // before the scale; none for a value at or below 0 on a logarithmic axis.
    std::optional<double> OffsetOf(double value) const {
        if (log && !(value > 0.0)) return std::nullopt;
        const double v = (log ? std::log10(value) : value) - min;
        if (!std::isfinite(v)) return std::nullopt;
        return v;
    }
};

StraightScale BottomXScale(const BaseGrph& g);
StraightScale TopXScale(const BaseGrph& g);
// The left or the right Y axis drawn at shown position pos.
StraightScale YScaleAt(const BaseGrph& g, ShownPos pos, bool bRight);
// The first shown position whose axis area spans y (edges included).
std::optional<ShownPos> PositionSpanning(const BaseGrph& g, int y);
// The shown position of axis number nAxis, the first one when it is not shown.
ShownPos PositionOfAxis(const BaseGrph& g, int nAxis);
// The index in m_aShownGroups of the first shown group that holds axis
// number nAxis; -1 for none.
int ShownGroupOf(const BaseGrph& g, UINT nAxis);
// The Polar Graph's values at logical point `at` by the first axis: the
// angle and the radius (from the axis minimum up) on the polar charts, the
// resistance and the reactance on the Smith charts; none where no finite
// pair lies.
std::optional<PlotPosition> PolarValuesUnder(const BaseGrph& g, POINT at);
// v times 10 to an axis's exponent while exponents scale the data; none
// when v is none or the product is not finite.
std::optional<double> WithExponent(const BaseGrph& g, std::optional<double> v, int nExponent);

}  // namespace vx
