// Rules of the multi-axis and axis-group tables that Reinitialize and
// ReinitializeCustoms both apply: the host may change the tables between
// the two, and the lists built from them are fixed arrays of six.
#pragma once

#include <algorithm>

#include "graph2d/model/base_grph.h"

namespace vx {

// Entries of the multi-axis table that name an axis: at most six.
inline int AxisCount(const BaseGrph& graph) { return std::min(graph.m_aSubsetsPerAxis.GetSize(), kAxisAreaCount); }

inline bool HasSeveralAxes(const BaseGrph& graph) { return graph.m_aSubsetsPerAxis.GetSize() > 1; }

// What only a single axis can show: histograms, horizontal bars, bubbles,
// statistical subsets, bound zones and subset paging.
inline void SwitchOffSingleAxisFeatures(BaseGrph& graph) {
    graph.m_bAllowHistogram = graph.m_bAllowHorizontalBar = graph.m_bAllowBubble = FALSE;
    graph.m_aStatSubsetCodes.RemoveAll();
    graph.m_nBoundZoneMode = 0;
    graph.m_nSubsetsPerPageOrig = graph.m_nSubsetsPerPageCustom = 0;
    graph.m_bNoScrollingSubsets = TRUE;
}

// A groups table of more than six groups, or whose groups run past the
// axes, would index past the per-group lists: the axes are then not
// grouped at all.
inline void DropInvalidAxisGroups(BaseGrph& graph) {
    const NCUIntArray& groups = graph.m_aAxisGroups;
    long long axes = 0;
    for (int g = 0; g < groups.GetSize(); ++g) axes += groups.GetAt(g);
    if (groups.GetSize() > kAxisAreaCount || axes > AxisCount(graph)) graph.m_aAxisGroups.RemoveAll();
}

}  // namespace vx
