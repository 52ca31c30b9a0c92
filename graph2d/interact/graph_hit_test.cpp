// What lies under a point of a 2D graph's window.  Titles, axes and the
// image are searched from the record added last, so that where hot spots
// overlap the one drawn on top is found; the chart base then searches the
// legend and the point labels.
#include "graph2d/model/base_grph.h"
#include "vxgraphs.h"

namespace {

// The last record of the list holding the point into `spot`; -1 when none does.
int LastHit(const CHotSpotArray& spots, POINT at, VXHOTSPOT& spot) {
    const int i = spots.FindLast(at);
    if (i >= 0) spots.GetAt(i, &spot);
    return i;
}

}  // namespace

void BaseGrph::HitTest(int x, int y) {
    const POINT at = ClientToLogical({x, y});
    VXHOTSPOT spot;
    if (LastHit(m_aTitleHotSpots, at, spot) >= 0) {
        m_hsLastHit = spot;
        return;
    }
    if (LastHit(m_aAxisHotSpots, at, spot) >= 0) {
        m_hsLastHit = spot;
        ClientToGraph(at.x, at.y);
        return;
    }
    if (FindImageHotSpot(at)) return;
    RBaseEnt::HitTest(x, y);
}

// Data points and table cells answer at once, and so does the plot area
// with its graph location; a hit on anything else (an annotation, say) is
// kept unless the legend or a point label holds the point too.
bool BaseGrph::FindImageHotSpot(POINT at) {
    VXHOTSPOT spot;
    const int i = LastHit(m_aHotSpots, at, spot);
    if (i < 0) return false;
    m_hsLastHit = spot;
    if (m_aHotSpots.GetRegion(i)) return true;
    switch (spot.nType) {
    case VXHS_DATAPOINT:
    case VXHS_TABLECELL:
        return true;
    case VXHS_GRAPH:
        ClientToGraph(at.x, at.y);
        return true;
    default:
        return false;
    }
}
