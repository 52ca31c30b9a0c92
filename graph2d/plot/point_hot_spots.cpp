#include "graph2d/plot/point_hot_spots.h"

#include "graph2d/model/base_grph.h"
#include "vxgraphs.h"

namespace vx {

PointHotSpots::PointHotSpots(BaseGrph& g, const RECT& area, POINT half)
    : g_(g), area_(area), half_(half), on_(g.m_bDataHotSpots && g.m_bImagePointHotSpots) {}

void PointHotSpots::Record(POINT at, UINT subset, int point) {
    if (!on_ || at.y <= area_.top || at.y >= area_.bottom) return;
    const RECT spot{at.x - half_.x, at.y - half_.y, at.x + half_.x, at.y + half_.y};
    RECT common, inArea;
    if (::IntersectRect(&common, &spot, &last_) || !::IntersectRect(&inArea, &spot, &area_)) return;
    g_.m_aHotSpots.Add(inArea.left, inArea.top, inArea.right, inArea.bottom, VXHS_DATAPOINT, int(subset), point);
    last_ = inArea;
}

}  // namespace vx
