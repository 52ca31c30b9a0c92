// How many axes, points and subsets an image of the chart shows.
#include "graph2d/model/base_grph.h"
#include "vxgraphs.h"

int BaseGrph::ShownAxisCount() const {
    int count = 0;
    while (count < m_aShownAxes.GetSize() && count < vx::kAxisAreaCount &&
           m_aShownAxes.GetAt(count) < UINT(vx::kAxisAreaCount))
        ++count;
    return count;
}

int BaseGrph::PointsInView() const { return m_pActivePoints ? m_pActivePoints->GetSize() : 0; }

double BaseGrph::FirstPointInView() const {
    if (m_wObjectType != VXOT_GRAPH || !m_pActivePoints) return 0.0;
    return double(m_pActivePoints->GetAt(0));
}

int BaseGrph::SubsetsInView() const { return m_paActiveSubsets ? m_paActiveSubsets->GetSize() : 0; }
