// How many axes, points and subsets an image of the chart shows.
#include "graph2d/model/base_grph.h"

int BaseGrph::ShownAxisCount() const {
    int count = 0;
    while (count < m_aShownAxes.GetSize() && count < vx::kAxisAreaCount &&
           m_aShownAxes.GetAt(count) < UINT(vx::kAxisAreaCount))
        ++count;
    return count;
}

int BaseGrph::PointsInView() const { return m_pActivePoints ? m_pActivePoints->GetSize() : 0; }

int BaseGrph::SubsetsInView() const { return m_paActiveSubsets ? m_paActiveSubsets->GetSize() : 0; }
