/*
 * Reads the axis layout left in the graph and turns it into scales, shown positions and values,
 * changing nothing. A caller finds the position first, takes that position's scale, inverts the
 * offset and applies WithExponent last, because the exponent multiplies the finished value.
 */
#include "graph2d/interact/axis_values.h"

#include "vxgraphs.h"

namespace vx {

StraightScale BottomXScale(const BaseGrph& g) { return {g.m_dXUnitsToLogical, g.m_dXDrawnMin, g.m_bXLog != 0}; }

StraightScale TopXScale(const BaseGrph& g) { return {g.m_dTopXScale, g.m_dTopXMin, g.m_bTopXLog != 0}; }

StraightScale YScaleAt(const BaseGrph& g, ShownPos pos, bool bRight) {
    if (bRight) return {g.m_adRightYScale[pos], g.m_adRightYMin[pos], g.m_abRightYLog[pos] != 0};
    return {g.m_adYScale[pos], g.m_adYMin[pos], g.m_abYLog[pos] != 0};
}

std::optional<ShownPos> PositionSpanning(const BaseGrph& g, int y) {
    for (int i = 0; i < g.ShownAxisCount(); ++i) {
        const CRect& area = g.m_arcAxisArea[ShownPos(i)];
        // On an edge shared by two areas the lower position wins.
        if (area.top <= y && y <= area.bottom) return ShownPos(i);
    }
    return std::nullopt;
}

ShownPos PositionOfAxis(const BaseGrph& g, int nAxis) {
    for (int i = 0; i < g.ShownAxisCount(); ++i)
        if (g.m_aShownAxes.GetAt(i) == UINT(nAxis)) return ShownPos(i);
    return ShownPos(0);
}

int ShownGroupOf(const BaseGrph& g, UINT nAxis) {
    // The second bound keeps k within the per-position array.
    for (int k = 0; k < g.m_aShownGroups.GetSize() && k < kAxisAreaCount; ++k)
        if (g.m_aShownGroupAxes[ShownPos(k)].Contains(nAxis)) return k;
    return -1;
}

std::optional<PlotPosition> PolarValuesUnder(const BaseGrph& g, POINT at) {
    const ShownPos first = ShownPos(0);
    const PolarFrame frame = PolarFrameOf(g);
    std::optional<PlotPosition> v =
        PolarValuesAt(frame, {double(at.x), double(at.y)}, g.m_adYScale[first], g.m_dXUnitsToLogical);
    // The minimum is not passed to PolarValuesAt, so it is added here: a radius of 5 with minimum
    // 10 reads 15.
    if (v && !IsSmithMode(frame.nMode)) v->y += g.m_adYMin[first];
    return v;
}

std::optional<double> WithExponent(const BaseGrph& g, std::optional<double> v, int nExponent) {
    if (!v || !g.m_bExponentScalesData) return v;
    // With exponent 3, 2.5 becomes 2500.
    const double scaled = *v * std::pow(10.0, double(nExponent));
    if (!std::isfinite(scaled)) return std::nullopt;
    return scaled;
}

}  // namespace vx
