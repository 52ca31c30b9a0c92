// The axes and axis groups in view with their subsets, the axes a zoom
// applies to, and the height proportions of the bands in view.  Proportions
// are single precision, as the host gives them.
#include <algorithm>
#include <vector>

#include "graph2d/model/axis_table_rules.h"
#include "graph2d/model/base_grph.h"
#include "graph2d/model/data_cells.h"
#include "graph2d/model/view_steps.h"

namespace {

// These two name the values that m_nZoomStyle and m_nDragMode are compared with below; the share
// limits after them are floats because the shares they are compared with are floats.
constexpr int kZoomHorizontal = 1;
constexpr int kDragZoom = 0;
constexpr float kSmallestProportion = 0.05f;
constexpr float kLargestProportion = 0.95f;
constexpr float kLeastProportionSum = 0.99f;
constexpr float kMostProportionSum = 1.01f;
constexpr double kPercentStackTop = 102.0;

using vx::ShownPos;

// The subsets of the active list that lie on axis a, in the list's order.
std::vector<UINT> ActiveSubsetsOfAxis(const BaseGrph& g, size_t a) {
    const NCUIntArray& axis = g.m_aAxisSubsets[a];
    const NCUIntArray& active = *g.m_paActiveSubsets;
    std::vector<UINT> subsets;
    if (axis.GetSize() == 0) return subsets;
    // Only the two ends of the axis's list are read, so the list must be an ascending run of
    // consecutive subsets. With an axis list of 3, 4, 5 and an active list of 5, 1, 4, the result
    // is 5, 4.
    const UINT first = axis.GetAt(0);
    const UINT last = axis.GetAt(axis.GetSize() - 1);
    for (int i = 0; i < active.GetSize(); ++i) {
        const UINT s = active.GetAt(i);
        if (s >= first && s <= last) subsets.push_back(s);
    }
    return subsets;
}

bool HasActiveSubset(const BaseGrph& g, size_t a) { return !ActiveSubsetsOfAxis(g, a).empty(); }

// The builders below append to these lists and use their sizes as the next free position, so they
// have to start empty.
void ClearShownLists(BaseGrph& g) {
    for (NCUIntArray& list : g.m_aShownAxisSubsets) list.RemoveAll();
    for (NCUIntArray& list : g.m_aShownGroupAxes) list.RemoveAll();
    g.m_aShownAxes.RemoveAll();
    g.m_aShownGroups.RemoveAll();
    // One group of one axis is no grouping.
    if (g.m_aAxisGroups.GetSize() == 1 && g.m_aAxisGroups.GetAt(0) <= 1) g.m_aAxisGroups.RemoveAll();
    vx::DropInvalidAxisGroups(g);
}

// A horizontal zoom shows each of its axes over the axis's whole data
// range (the stacked range on a stacked chart).
void ResetZoomWindow(BaseGrph& g, size_t j, size_t a) {
    // Zoom windows are stored by position j among the zoomed axes, while data ranges are stored by
    // axis number a.
    g.m_adYZoomMin[j] = g.m_adYDataMin[a];
    g.m_adYZoomMax[j] = g.m_adYDataMax[a];
    g.m_adRightYZoomMin[j] = g.m_adRightYDataMin[a];
    g.m_adRightYZoomMax[j] = g.m_adRightYDataMax[a];
    if (!g.m_bStacked) return;
    const bool percent = g.m_nStackedPercent != 0;
    // m_bStacked is more than a flag: 2 puts the stack on the right axis. Percent stacking takes
    // its side from m_nStackedPercent instead. Only the stacked side is overwritten; the other
    // keeps its data range.
    const bool onRightY = percent ? g.m_nStackedPercent == 2 : g.m_bStacked == 2;
    double& min = onRightY ? g.m_adRightYZoomMin[j] : g.m_adYZoomMin[j];
    double& max = onRightY ? g.m_adRightYZoomMax[j] : g.m_adYZoomMax[j];
    min = percent ? 0.0 : g.m_dStackedDataMin;
    max = percent ? kPercentStackTop : g.m_dStackedDataMax;
}

void BuildHorizontalZoomAxes(BaseGrph& g) {
    g.m_aZoomAxes.RemoveAll();
    g.m_aZoomAxisProportions.RemoveAll();
    float sum = 0.0f;
    for (size_t a = 0; a < size_t(vx::AxisCount(g)); ++a) {
        if (!HasActiveSubset(g, a)) continue;
        // The list's size is read before the axis is added, which keeps window j and entry j of
        // m_aZoomAxes on the same axis.
        ResetZoomWindow(g, size_t(g.m_aZoomAxes.GetSize()), a);
        g.m_aZoomAxes.Add(UINT(a));
        sum += g.m_aAxisProportions.GetAt(int(a));
    }
    // Grouped axes leave the zoom shares empty, and SettleProportions then falls back to the
    // host's shares. The negated test also stops a NaN sum.
    if (!(sum > 0.0f) || g.m_aAxisGroups.GetSize() != 0) return;
    for (int j = 0; j < g.m_aZoomAxes.GetSize(); ++j)
        g.m_aZoomAxisProportions.Add(g.m_aAxisProportions.GetAt(int(g.m_aZoomAxes.GetAt(j))) / sum);
}

void ShowAxis(BaseGrph& g, size_t a) {
    // The size before the Add below is the position this axis is about to take, so its subset list
    // and its entry share one index.
    NCUIntArray& subsets = g.m_aShownAxisSubsets[ShownPos(g.m_aShownAxes.GetSize())];
    subsets.RemoveAll();
    for (UINT s : ActiveSubsetsOfAxis(g, a)) subsets.Add(s);
    g.m_aShownAxes.Add(UINT(a));
}

// Band shares of `count` bands: kept when each lies in 0.05 .. 0.95 and
// together they make 1, else equal.
void RepairHostProportions(BaseGrph& g, int count) {
    NCFloatArray& shares = g.m_aAxisProportions;
    float sum = 0.0f;
    bool valid = true;
    for (int i = 0; i < shares.GetSize(); ++i) {
        const float share = shares.GetAt(i);
        valid = valid && share >= kSmallestProportion && share <= kLargestProportion;
        sum += share;
    }
    // A lone band's share of 1 exceeds 0.95, so it is dropped here and rebuilt as 1 / 1. Shares of
    // 0.98 and 0.02 become 0.5 each. An empty list sums to 0 and is filled the same way.
    if (!(valid && sum >= kLeastProportionSum && sum <= kMostProportionSum)) shares.RemoveAll();
    if (shares.GetSize() != 0) return;
    for (int i = 0; i < count; ++i) shares.Add(1.0f / float(count));
}

// The shares of the bands in view, `shown` listing which of `shares` they
// take, renormalised when some band is out of view.
void WorkingShares(BaseGrph& g, const NCFloatArray& shares, const NCUIntArray& shown, int total) {
    NCFloatArray& working = g.m_aWorkingAxisProportions;
    if (shown.GetSize() == total) {
        for (int i = 0; i < shown.GetSize(); ++i) working.Add(shares.GetAt(i));
        return;
    }
    // With shares 0.5, 0.3 and 0.2 and the middle band out of view, the sum is 0.7 and the working
    // shares are about 0.714 and 0.286.
    float sum = 0.0f;
    for (int i = 0; i < shown.GetSize(); ++i) sum += shares.GetAt(int(shown.GetAt(i)));
    if (!(sum > 0.0f)) return;
    for (int i = 0; i < shown.GetSize(); ++i) working.Add(shares.GetAt(int(shown.GetAt(i))) / sum);
}

}  // namespace

// Runs before the other steps, because it empties the lists they fill.
void vx::view::BuildZoomAxes(BaseGrph& g) {
    ClearShownLists(g);
    if (!g.m_bZoomed) {
        g.m_aZoomAxisProportions.RemoveAll();
        return;
    }
    if (g.m_nZoomStyle == kZoomHorizontal) {
        BuildHorizontalZoomAxes(g);
    } else if (vx::AxisCount(g) == 1) {
        g.m_aZoomAxes.RemoveAll();
        g.m_aZoomAxes.Add(0);
    }
}

// False means that a zoom is in force but none of its axes has an active subset. Without one the
// result is true even when no axis is shown.
bool vx::view::BuildShownAxes(BaseGrph& g) {
    const int axes = vx::AxisCount(g);
    if (g.m_bZoomed && g.m_nDragMode == kDragZoom && g.m_aZoomAxes.GetSize() != 0) {
        for (int j = 0; j < g.m_aZoomAxes.GetSize(); ++j) {
            const UINT a = g.m_aZoomAxes.GetAt(j);
            // The zoom list may outlast a change of the axis table, so numbers past the current
            // count are skipped and no more axes are shown than exist.
            if (a < UINT(axes) && g.m_aShownAxes.GetSize() < axes && HasActiveSubset(g, a)) ShowAxis(g, a);
        }
        return g.m_aShownAxes.GetSize() != 0;
    }
    for (size_t a = 0; a < size_t(axes); ++a)
        if (HasActiveSubset(g, a)) ShowAxis(g, a);
    return true;
}

void vx::view::BuildShownGroups(BaseGrph& g) {
    // The flags come from m_aShownAxes, so BuildShownAxes must have run first.
    const std::vector<bool> shown = vx::SubsetFlags(g.m_aShownAxes, size_t(vx::kAxisAreaCount));
    for (int group = 0; group < g.m_aAxisGroups.GetSize(); ++group) {
        NCUIntArray& axes = g.m_aShownGroupAxes[ShownPos(g.m_aShownGroups.GetSize())];
        const NCUIntArray& members = g.m_aGroupAxes[size_t(group)];
        for (int i = 0; i < members.GetSize(); ++i) {
            const UINT a = members.GetAt(i);
            if (a < shown.size() && shown[a]) axes.Add(a);
        }
        // A group with no axis in view is not added, so its still empty list is reused by the next
        // group. If only groups 0 and 2 have axes in view, they take positions 0 and 1.
        if (axes.GetSize() != 0) g.m_aShownGroups.Add(UINT(group));
    }
}

void vx::view::SettleProportions(BaseGrph& g) {
    g.m_aWorkingAxisProportions.RemoveAll();
    const bool grouped = g.m_aAxisGroups.GetSize() != 0;
    const int bands = grouped ? g.m_aAxisGroups.GetSize() : vx::AxisCount(g);
    // The repair covers all bands, in view or not, since the shares are indexed by band number.
    RepairHostProportions(g, bands);
    const NCUIntArray& shown = grouped ? g.m_aShownGroups : g.m_aShownAxes;
    if (g.m_bZoomed && g.m_aZoomAxisProportions.GetSize() != 0) {
        const NCFloatArray& zoom = g.m_aZoomAxisProportions;
        if (grouped && g.m_aShownGroups.GetSize() != zoom.GetSize()) {
            // A total of -1 never equals a list size, which forces the shares to be picked by
            // group number and renormalised.
            WorkingShares(g, zoom, shown, -1);
        } else {
            for (int i = 0; i < zoom.GetSize(); ++i) g.m_aWorkingAxisProportions.Add(zoom.GetAt(i));
        }
        return;
    }
    WorkingShares(g, g.m_aAxisProportions, shown, bands);
}
