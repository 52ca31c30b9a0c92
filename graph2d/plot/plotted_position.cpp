/*
 * Works out where data values land on the axes and which space plotted lines take up. SubsetAxesOf
 * gathers the ranges and scales of one subset, from which BaseLine finds the foot of bars and
 * PointPlacer the place of a value. VertexRun draws a line vertex by vertex and, when given an
 * OccupiedBoxes, hands it the drawn segments to record in m_aOccupiedRects.
 */
#include "graph2d/plot/plotted_position.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "graph2d/model/base_grph.h"
#include "graph2d/model/compressed_dates.h"
#include "graph2d/model/data_cells.h"
#include "platform/afx/gdi/cdc.h"
#include "vxgraphs.h"

namespace vx {

namespace {

// More boxes than this along one segment are not worth entering.
constexpr double kMaxSegmentBoxes = 500.0;

}  // namespace

SubsetAxes SubsetAxesOf(const BaseGrph& g, int nPos, UINT subset) {
    // Ranges, scales and log flags are indexed by the shown position, exponents and right-axis
    // subsets by the axis found there.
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

// Bars grow from zero where the range spans it: bottom 1000, yMin -20 and yScale 10 give 800, as y
// runs downward.
int BaseLine(const BaseGrph& g, size_t axis, const RECT& area, const SubsetAxes& a) {
    if (!g.m_abBarsFromZero[axis]) return area.bottom;
    if (a.yMax <= 0.0) return area.top;
    if (a.yMin >= 0.0) return area.bottom;
    return int(double(area.bottom) + a.yMin * a.yScale);
}

// smith_ reads frame_, so the class must declare frame_ first.
PointPlacer::PointPlacer(const BaseGrph& g, int nPos)
    : g_(g),
      frame_(PolarFrameOf(g)),
      graph_(g.m_wObjectType == VXOT_GRAPH),
      polar_(g.m_wObjectType == VXOT_PGRAPH),
      smith_(IsSmithMode(frame_.nMode)),
      nullValue_(g.m_dNullValue),
      nullXValue_(g.m_dNullXValue),
      compressedDates_(g.m_bCompressedDateAxis != 0),
      xDown_(g.m_bAxesRotated && g.m_bPlottingComparison),
      plotLeft_(g.m_rcPlot.left),
      plotTop_(g.m_rcPlot.top),
      areaBottom_(g.m_arcAxisArea[ShownPos(nPos)].bottom),
      partial_(g.m_bPartialImage != 0),
      allowed_{g.m_afPixelClamp[0], g.m_afPixelClamp[1], g.m_afPixelClamp[2], g.m_afPixelClamp[3]},
      plot_{double(g.m_rcPlot.left), double(g.m_rcPlot.right), double(g.m_rcPlot.top), double(g.m_rcPlot.bottom)} {}

double CompressedDatePosition(const BaseGrph& g, double x) {
    // Each whole day since the first loses gap: from day 100, x 103.5 with gap 0.25 lands at
    // 102.75. From the weekend on, its days are taken out whole and so lose no gap.
    const double d = std::trunc(x), d0 = std::trunc(g.m_dXDataMin), gap = g.m_dDayGap;
    if (g.m_nFirstWeekendDay == 0 || d < g.m_nFirstWeekendDay) return x - (d - d0) * gap;
    return x - (d - d0 - vx::kWeekendDays) * gap - vx::kWeekendDays;
}

std::optional<PlotPosition> PointPlacer::UnclampedOnCurvedAxes(const SubsetAxes& a, double x, double y) const {
    // The minimum of a log axis is itself a logarithm: y 1000 with yMin 1 gives an offset of 2.
    y = (a.yLog ? std::log10(y) : y) - a.yMin;
    if (polar_) return placing::Numbered(PolarPosition(frame_, x, y, a.yScale, a.xScale));
    if (compressedDates_) x = CompressedDatePosition(g_, x);
    return placing::Numbered(FromOffsets(a, (a.xLog ? std::log10(x) : x) - a.xMin, y));
}

void OccupiedBoxes::AddBox(POINT at) {
    const RECT box{at.x - half_.x, at.y - half_.y, at.x + half_.x, at.y + half_.y};
    RECT common, inArea;
    // A box overlapping the last one recorded adds nothing, and neither does one outside the area.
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
        // Also stops a zero step, which would never end the loop. Over 6000 units a step of 12 is
        // refused, while 13 tries 462 boxes.
        if (std::abs(double(step)) <= double(dx) / kMaxSegmentBoxes) return;
        const POINT far = to.x > from.x ? to : from;
        const double b = double(far.y) - m * double(far.x);
        for (int x = std::min(from.x, to.x); x < far.x; x += step) AddBox({x, int(m * double(x) + b)});
    } else {
        // Here dy is at least dx, which is not zero, so m is not zero either and can divide below.
        const int step = g_.m_nTextHeight / 2;
        if (std::abs(double(step)) <= double(dy) / kMaxSegmentBoxes) return;
        const POINT far = to.y > from.y ? to : from;
        const double b = double(far.y) - m * double(far.x);
        for (int y = std::min(from.y, to.y); y < far.y; y += step) AddBox({int((double(y) - b) / m), y});
    }
}

bool VertexRun::Step(POINT at, bool restart) {
    // A dropped vertex leaves last_ alone, so small moves add up until one counts.
    if (WithinTolerance(last_, at, tolerance_)) return false;
    at.x += offset_.x, at.y += offset_.y;
    if (!started_ || restart) {
        dc_->MoveTo(at.x, at.y);
    } else {
        dc_->LineTo(at.x, at.y);
        // Needs the previous vertex, so it comes before last_ is replaced.
        if (occupied_) occupied_->AddSegment(last_, at);
    }
    last_ = at;
    started_ = true;
    return true;
}

}  // namespace vx
