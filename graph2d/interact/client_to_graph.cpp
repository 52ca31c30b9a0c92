// The graph location of a point of the last image: the axis and the X and Y
// values under it, kept for the host after a hit on the plot area or an axis.
#include <optional>

#include "graph2d/interact/axis_values.h"
#include "graph2d/model/base_grph.h"
#include "graph2d/plot/polar_position.h"
#include "vxgraphs.h"

namespace {

struct Location {
    int axis;
    double x, y;
};

std::optional<Location> PolarLocation(const BaseGrph& g, POINT at) {
    const std::optional<vx::PlotPosition> v = vx::PolarValuesUnder(g, at);
    if (!v) return std::nullopt;
    return Location{0, v->x, v->y};
}

std::optional<double> XValue(const BaseGrph& g, POINT at) {
    const RECT& plot = g.m_rcPlot;
    if (!g.m_bHasBottomX) return vx::WithExponent(g, vx::TopXScale(g).ValueAt(at.x - plot.left), g.m_nTopXExponent);
    const double along = g.m_bAxesRotated ? at.y - plot.top : at.x - plot.left;
    const std::optional<double> x = vx::WithExponent(g, vx::BottomXScale(g).ValueAt(along), g.m_nXExponent);
    if (!x) return std::nullopt;
    return *x + g.FirstPointInView();
}

// With rotated axes the values run across the plot by the first axis's scale.
std::optional<double> YValue(const BaseGrph& g, POINT at, vx::ShownPos pos, int axis) {
    const bool right = !g.m_abHasLeftY[pos];
    vx::StraightScale y = vx::YScaleAt(g, pos, right);
    if (g.m_bAxesRotated) y.scale = vx::YScaleAt(g, vx::ShownPos(0), right).scale;
    const double offset = g.m_bAxesRotated ? at.x - g.m_rcPlot.left : g.m_arcAxisArea[pos].bottom - at.y;
    const size_t a = size_t(axis) < g.m_anYExponent.size() ? size_t(axis) : 0;
    return vx::WithExponent(g, y.ValueAt(offset), right ? g.m_anRightYExponent[a] : g.m_anYExponent[a]);
}

std::optional<Location> CartesianLocation(const BaseGrph& g, POINT at) {
    const std::optional<double> x = XValue(g, at);
    const vx::ShownPos pos = vx::PositionSpanning(g, at.y).value_or(vx::ShownPos(0));
    const int axis = int(g.m_aShownAxes.GetAt(int(pos)));
    const std::optional<double> y = YValue(g, at, pos, axis);
    if (!x || !y) return std::nullopt;
    return Location{axis, *x, *y};
}

}  // namespace

BOOL BaseGrph::ClientToGraph(int X, int Y) {
    const POINT at{X, Y};
    const std::optional<Location> found = m_wObjectType == VXOT_PGRAPH ? PolarLocation(*this, at)
                                                                       : CartesianLocation(*this, at);
    if (!found) return FALSE;
    m_glGraphLocation.nAxis = found->axis;
    m_glGraphLocation.dX = found->x;
    m_glGraphLocation.dY = found->y;
    return TRUE;
}
