// The parts of ReinitializeCustoms, in the order it runs them: the active
// set's lists, the paging and panning scroll bars, and the axes and axis
// groups in view with their band proportions.
#pragma once

#include "graph2d/model/base_grph.h"

namespace vx::view {

// The subset selection of the set in use: the subsets shown, or with
// subset paging the subsets pinned on every page.
NCUIntArray& ActiveSubsetSelection(BaseGrph& g);

// Subset paging with its page starts, point paging, the panning of a zoomed
// X range, and the subsets in view or the panning of a zoomed Y range, with
// the scroll bars of each (graph2d/model/view_paging.cpp).
void SetUpSubsetPaging(BaseGrph& g);
void SetUpPointPaging(BaseGrph& g);
void SetUpXZoomPanning(BaseGrph& g);
void SetUpSubsetsInView(BaseGrph& g);

// Empties the lists in view and builds the zoom axes; then the axes in view
// with their subsets: false when a zoom no longer shows any axis and must
// be cancelled (graph2d/model/view_axes.cpp).
void BuildZoomAxes(BaseGrph& g);
bool BuildShownAxes(BaseGrph& g);
// The groups in view and the working proportions of the bands in view.
void BuildShownGroups(BaseGrph& g);
void SettleProportions(BaseGrph& g);

}  // namespace vx::view
