/*
 * Maps annotation values to logical points on the 2D graphs. AnnotationAxesAt gathers the ranges,
 * scales and log flags of one side, and both the view tests and the placer work from that record.
 * On a logarithmic axis the ranges are already logarithms, so only the value is converted. The
 * placer does no view test of its own: a value outside the range still gets a point, held to the
 * clamp limits.
 */
#include "graph2d/annot/annotation_position.h"

#include <algorithm>
#include <cmath>

#include "vxgraphs.h"

namespace vx {

namespace {

constexpr double kUprightLimit = 31000.0;

// On a logarithmic axis 1000 with a minimum of 1 gives 3 - 1 = 2 decades.
double Offset(double v, double min, bool bLog) { return (bLog ? std::log10(v) : v) - min; }

}  // namespace

std::optional<AnnotationAxes> AnnotationAxesAt(const BaseGrph& g, int nPos, bool bRightAxis) {
    const ShownPos pos = ShownPos(nPos);
    AnnotationAxes a;
    a.pos = pos;
    a.xMin = g.m_dXDrawnMin, a.xMax = g.m_dXMax, a.xScale = g.m_dXUnitsToLogical, a.xLog = g.m_bXLog != 0;
    if (!bRightAxis) {
        if (!g.m_abHasLeftY[pos]) return std::nullopt;
        a.yMin = g.m_adYMin[pos], a.yMax = g.m_adYMax[pos], a.yScale = g.m_adYScale[pos];
        a.yLog = g.m_abYLog[pos] != 0;
        return a;
    }
    if (!g.m_abHasRightY[pos]) return std::nullopt;
    a.yMin = g.m_adRightYMin[pos], a.yMax = g.m_adRightYMax[pos], a.yScale = g.m_adRightYScale[pos];
    a.yLog = g.m_abRightYLog[pos] != 0;
    // The Polar Graph measures right-axis radii down by the top X scale.
    if (g.m_wObjectType == VXOT_PGRAPH) a.xScale = g.m_dTopXScale;
    return a;
}

bool AnnotationValueInView(double v, double min, double max, bool bLog, bool bStrict) {
    if (bLog) {
        // The negated comparison turns away NaN together with 0 and negative values.
        if (!(v > 0.0)) return false;
        v = std::log10(v);
    }
    // On a logarithmic axis from 0 to 2 the value 100 lies on the limit: in view normally, out of
    // view when strict.
    return bStrict ? (min < v && v < max) : (min <= v && v <= max);
}

bool AnnotationInView(const BaseGrph& g, const AnnotationAxes& a, int nType, double x, double y, bool bStrict) {
    if (g.m_wObjectType == VXOT_PGRAPH || nType > kAnnotPointer) return true;
    return AnnotationValueInView(x, a.xMin, a.xMax, a.xLog, bStrict) &&
           AnnotationValueInView(y, a.yMin, a.yMax, a.yLog, bStrict);
}

double AnnotationX(const BaseGrph& g, double x) {
    if (g.m_wObjectType != VXOT_GRAPH || !g.m_pActivePoints) return x;
    // With 11 as the first active point, an X of 15 becomes 4.
    return x - double(g.m_pActivePoints->GetAt(0));
}

// The polar frame is computed once here, so a placer made before the chart's layout changes keeps
// the old frame.
AnnotationPlacer::AnnotationPlacer(const BaseGrph& g)
    : g_(g), frame_(PolarFrameOf(g)), polar_(g.m_wObjectType == VXOT_PGRAPH) {}

std::optional<POINT> AnnotationPlacer::Place(const AnnotationAxes& a, double x, double y) const {
    PlotPosition p{};
    const double yo = Offset(y, a.yMin, a.yLog);
    if (polar_) {
        p = PolarPosition(frame_, x, yo, a.yScale, a.xScale);
    } else {
        const double xo = Offset(x, a.xMin, a.xLog);
        const RECT& plot = g_.m_rcPlot;
        // With rotated axes Y runs right from the plot's left edge and X runs down from its top;
        // otherwise Y counts up from the bottom of its own axis area.
        if (g_.m_bAxesRotated)
            p = {double(plot.left) + yo * a.yScale, double(plot.top) + xo * g_.m_dXUnitsToLogical};
        else
            p = {double(plot.left) + xo * g_.m_dXUnitsToLogical,
                 double(g_.m_arcAxisArea[a.pos].bottom) - yo * a.yScale};
    }
    // The logarithm of a negative value is NaN, which std::clamp lets through and which has no
    // defined conversion to int.
    if (std::isnan(p.x) || std::isnan(p.y)) return std::nullopt;
    const auto& clamp = g_.m_afPixelClamp;
    return POINT{int(std::clamp(p.x, double(clamp[0]), double(clamp[1]))),
                 int(std::clamp(p.y, double(clamp[2]), double(clamp[3])))};
}

POINT AnnotationPlacer::PlaceUpright(const AnnotationAxes& a, double x, double y) const {
    const double xo = Offset(x, a.xMin, a.xLog), yo = Offset(y, a.yMin, a.yLog);
    const double across = double(g_.m_rcPlot.left) + xo * g_.m_dXUnitsToLogical;
    const double down = double(g_.m_arcAxisArea[a.pos].bottom) - yo * a.yScale;
    // This path has no empty result, so NaN becomes 0 here.
    const auto held = [](double v) { return std::isnan(v) ? 0 : int(std::clamp(v, -kUprightLimit, kUprightLimit)); };
    return {held(across), held(down)};
}

}  // namespace vx
