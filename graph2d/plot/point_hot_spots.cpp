/*
 * Clips a box that passed the inline overlap test and appends it to the graph's list.
 */
#include "graph2d/plot/point_hot_spots.h"

#include "graph2d/model/base_grph.h"
#include "vxgraphs.h"

namespace vx {

PointHotSpots::PointHotSpots(BaseGrph& g, const RECT& area, POINT half)
    : g_(g), area_(area), half_(half), on_(g.m_bDataHotSpots && g.m_bImagePointHotSpots) {}

void PointHotSpots::Add(const RECT& spot, UINT subset, int point) {
    const RECT inArea = Common(spot, area_);
    // Returning here keeps last_ at the last box entered, so later points are tested against that.
    if (IsEmpty(inArea)) return;
    g_.m_aHotSpots.Add(inArea.left, inArea.top, inArea.right, inArea.bottom, VXHS_DATAPOINT, int(subset), point);
    last_ = inArea;
}

}  // namespace vx
