#include "graph2d/plot/plotted_position.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "graph2d/model/base_grph.h"
#include "graph2d/model/data_cells.h"
#include "platform/afx/gdi/cdc.h"
#include "vxgraphs.h"

namespace vx {

namespace {

// More boxes than this along one segment are not worth entering.
constexpr double kMaxSegmentBoxes = 500.0;

}  // namespace

SubsetAxes SubsetAxesOf(const BaseGrph& g, int nPos, UINT subset) {
    const ShownPos pos = ShownPos(nPos);
    const size_t axis = g.m_aShownAxes.GetAt(nPos);
    const UINT code = g.m_aSubsetPlottingMethod.GetAt(int(subset));
    SubsetAxes a;
    if (g.m_aTopXSubsets.Contains(subset) || CodeOnTopX(code))
        a = {g.m_dTopXMin, g.m_dTopXMax, g.m_dTopXScale, g.m_bTopXLog != 0, g.m_nTopXExponent};
    else
        a = {g.m_dXDrawnMin, g.m_dXMax, g.m_dXUnitsToLogical, g.m_bXLog != 0, g.m_nXExponent};
    if (!g.m_aRightYSubsets[axis].Contains(subset) && !CodeOnRightY(code)) {
        a.yMin = g.m_adYMin[pos], a.yMax = g.m_adYMax[pos];
        a.yScale = g.m_adYScale[pos], a.yLog = g.m_abYLog[pos] != 0;
        a.yExponent = g.m_anYExponent[axis];
        return a;
    }
    a.yMin = g.m_adRightYMin[pos], a.yMax = g.m_adRightYMax[pos];
    a.yScale = g.m_adRightYScale[pos], a.yLog = g.m_abRightYLog[pos] != 0;
    a.yExponent = g.m_anRightYExponent[axis];
    if (g.m_wObjectType == VXOT_PGRAPH) a.xScale = g.m_dTopXScale;
    return a;
}

int BaseLine(const BaseGrph& g, size_t axis, const RECT& area, const SubsetAxes& a) {
    if (!g.m_abBarsFromZero[axis]) return area.bottom;
    if (a.yMax <= 0.0) return area.top;
    if (a.yMin >= 0.0) return area.bottom;
    return int(double(area.bottom) + a.yMin * a.yScale);
}

PointPlacer::PointPlacer(const BaseGrph& g, int nPos)
    : g_(g),
      area_(g.m_arcAxisArea[ShownPos(nPos)]),
      graph_(g.m_wObjectType == VXOT_GRAPH),
      polar_(g.m_wObjectType == VXOT_PGRAPH),
      frame_(PolarFrameOf(g)) {}

std::optional<double> PointPlacer::GraphX(int k, UINT point) const {
    if (!g_.m_bPartialImage || !g_.m_pSavedActivePoints) return double(k);
    const NCUIntArray& shown = *g_.m_pSavedActivePoints;
    const double x = double(point) - double(shown.GetAt(0)) + 1.0;
    if (x < 0.0 || x > double(shown.GetSize())) return std::nullopt;
    return x;
}

double CompressedDatePosition(const BaseGrph& g, double x) {
    const double d = std::trunc(x), d0 = std::trunc(g.m_dXDataMin), gap = g.m_dDayGap;
    if (g.m_nFirstWeekendDay == 0 || d < g.m_nFirstWeekendDay) return x - (d - d0) * gap;
    return x - (d - d0 - 2.0) * gap - 2.0;
}

bool PointPlacer::IsMissing(const SubsetAxes& a, double x, double y) const {
    if (y == g_.m_dNullValue || !std::isfinite(y) || (a.yLog && y <= 0.0)) return true;
    if (graph_) return false;
    if (x == g_.m_dNullXValue || !std::isfinite(x)) return true;
    if (polar_) return IsSmithMode(frame_.nMode) && x < 0.0;
    return a.xLog && x <= 0.0;
}

std::optional<PlotPosition> PointPlacer::Unclamped(const SubsetAxes& a, double x, double y) const {
    y = (a.yLog ? std::log10(y) : y) - a.yMin;
    PlotPosition p;
    if (polar_) {
        p = PolarPosition(frame_, x, y, a.yScale, a.xScale);
    } else {
        if (g_.m_bCompressedDateAxis) x = CompressedDatePosition(g_, x);
        p = FromOffsets(a, (a.xLog ? std::log10(x) : x) - a.xMin, y);
    }
    if (std::isnan(p.x) || std::isnan(p.y)) return std::nullopt;
    return p;
}

PlotPosition PointPlacer::FromOffsets(const SubsetAxes& a, double xo, double yo) const {
    const RECT& plot = g_.m_rcPlot;
    if (g_.m_bAxesRotated && g_.m_bPlottingComparison)
        return {double(plot.left) + yo * a.yScale, double(plot.top) + xo * a.xScale};
    return {double(plot.left) + xo * a.xScale, double(area_.bottom) - yo * a.yScale};
}

POINT PointPlacer::Clamped(PlotPosition p) const {
    const auto& clamp = g_.m_afPixelClamp;
    return {int(std::clamp(p.x, double(clamp[0]), double(clamp[1]))),
            int(std::clamp(p.y, double(clamp[2]), double(clamp[3])))};
}

POINT PointPlacer::ClampedToView(PlotPosition p) const {
    if (!g_.m_bPartialImage) return Clamped(p);
    const RECT& plot = g_.m_rcPlot;
    return {int(std::clamp(p.x, double(plot.left), double(plot.right))),
            int(std::clamp(p.y, double(plot.top), double(plot.bottom)))};
}

std::optional<POINT> PointPlacer::Place(const SubsetAxes& a, double x, double y) const {
    if (IsMissing(a, x, y)) return std::nullopt;
    const std::optional<PlotPosition> p = Unclamped(a, x, y);
    if (!p) return std::nullopt;
    return Clamped(*p);
}

void OccupiedBoxes::AddBox(POINT at) {
    const RECT box{at.x - half_.x, at.y - half_.y, at.x + half_.x, at.y + half_.y};
    RECT common, inArea;
    if (::IntersectRect(&common, &box, &last_) || !::IntersectRect(&inArea, &box, &area_)) return;
    g_.m_aOccupiedRects.Add(inArea.left, inArea.top, inArea.right, inArea.bottom);
    last_ = inArea;
}

void OccupiedBoxes::AddSegment(POINT from, POINT to) {
    if (to.x == from.x) return;
    const double m = double(to.y - from.y) / double(to.x - from.x);
    const int dx = std::abs(to.x - from.x), dy = std::abs(to.y - from.y);
    if (dx > dy) {
        const int step = g_.m_nTextWidth;
        if (std::abs(double(step)) <= double(dx) / kMaxSegmentBoxes) return;
        const POINT far = to.x > from.x ? to : from;
        const double b = double(far.y) - m * double(far.x);
        for (int x = std::min(from.x, to.x); x < far.x; x += step) AddBox({x, int(m * double(x) + b)});
    } else {
        const int step = g_.m_nTextHeight / 2;
        if (std::abs(double(step)) <= double(dy) / kMaxSegmentBoxes) return;
        const POINT far = to.y > from.y ? to : from;
        const double b = double(far.y) - m * double(far.x);
        for (int y = std::min(from.y, to.y); y < far.y; y += step) AddBox({int((double(y) - b) / m), y});
    }
}

bool VertexRun::Step(POINT at, bool restart) {
    if (WithinTolerance(last_, at, tolerance_)) return false;
    at.x += offset_.x, at.y += offset_.y;
    if (!started_ || restart) {
        dc_->MoveTo(at.x, at.y);
    } else {
        dc_->LineTo(at.x, at.y);
        if (occupied_) occupied_->AddSegment(last_, at);
    }
    last_ = at;
    started_ = true;
    return true;
}

}  // namespace vx
