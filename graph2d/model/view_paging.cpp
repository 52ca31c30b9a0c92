// Paging through subsets and points, the panning of a zoomed range, and the
// scroll bars that show them.  The point bar is the horizontal bar and the
// subset bar the vertical one; they swap while the axes are rotated.  A
// chart without a window keeps its positions in its fields only.
#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "graph2d/model/base_grph.h"
#include "graph2d/model/data_cells.h"
#include "graph2d/model/view_steps.h"
#include "vxgraphs.h"

namespace {

// Above this many positions a Graph's point bar steps by several points.
constexpr int kMostPointPositions = 32000;
// A zoom pans over positions 1 .. 30000 standing for the hidden range.
constexpr int kPanPositions = 30000;
constexpr double kPercentStackTop = 102.0;

void HideBar(BaseGrph& g, int bar) {
    if (g.m_hWnd) ::SetScrollRange(g.m_hWnd, bar, 0, 0, TRUE);
}

void ShowBar(BaseGrph& g, int bar, int positions, int position, BOOL redrawRange) {
    if (!g.m_hWnd) return;
    ::SetScrollRange(g.m_hWnd, bar, 1, positions, redrawRange);
    ::SetScrollPos(g.m_hWnd, bar, position, TRUE);
}

// The pan position of a zoom window `offset` past the data minimum when
// `rest` of the range lies outside it.  A zoom over the whole range has
// nothing to pan: it sits at the start.
int PanPosition(double offset, double rest) {
    const double ratio = offset / rest;
    if (!std::isfinite(ratio)) return 0;
    return int(std::clamp(ratio * kPanPositions, double(INT_MIN), double(INT_MAX)));
}

// The Y range a vertical pan moves over: the stacked sums, percent
// stacking's fixed range, or the first axis's data.
struct PanRange {
    double min;
    double max;
};

PanRange YPanRange(const BaseGrph& g) {
    if (g.m_nStackedPercent != 0) return {0.0, kPercentStackTop};
    if (g.m_bStacked) return {g.m_dStackedDataMin, g.m_dStackedDataMax};
    return {g.m_adYDataMin[0], g.m_adYDataMax[0]};
}

int CountNotIn(const NCUIntArray& list, const std::vector<bool>& excluded) {
    int count = 0;
    for (int i = 0; i < list.GetSize(); ++i) {
        const size_t s = list.GetAt(i);
        if (s >= excluded.size() || !excluded[s]) ++count;
    }
    return count;
}

void SetUpPointSteps(BaseGrph& g, int steps, int previousSteps) {
    const int bar = g.PointBar();
    const long long first = g.m_nFirstPointInView;
    if (g.m_nPointsPerScrollStep == 1) {
        ShowBar(g, bar, steps, first != 1 ? int(first) : g.m_bScrollBarAtEnd ? steps : 1, TRUE);
        return;
    }
    if (!g.m_hWnd) return;
    if (first != 1) {
        if (g.m_nScrollStep == 0 || steps != previousSteps)
            g.m_nScrollStep = int(std::clamp((first - 1) / g.m_nPointsPerScrollStep + 1, 1LL, 0LL + steps));
    } else {
        g.m_nScrollStep = g.m_bScrollBarAtEnd ? steps : 1;
    }
    ShowBar(g, bar, steps, g.m_nScrollStep, TRUE);
}

}  // namespace

int BaseGrph::SubsetBar() const { return m_bAxesRotated ? SB_HORZ : SB_VERT; }
int BaseGrph::PointBar() const { return m_bAxesRotated ? SB_VERT : SB_HORZ; }

void vx::view::SetUpSubsetPaging(BaseGrph& g) {
    g.m_aSubsetPageStarts.RemoveAll();
    if (!g.m_bScrollSubsets) {
        HideBar(g, g.SubsetBar());
        return;
    }
    const NCUIntArray& pinned = ActiveSubsetSelection(g);
    const std::vector<bool> isPinned = vx::SubsetFlags(pinned, size_t(g.m_nSubsets));
    g.m_nPinnedSubsetCount = pinned.GetSize();
    const int pageable = g.m_nSubsets - g.m_nPinnedSubsetCount - CountNotIn(g.m_aComparisonSubsets[0], isPinned);
    g.m_nSubsetsPerPage = std::min(g.m_nSubsetsPerPage, pageable);
    g.m_nSubsetScrollPositions = pageable - g.m_nSubsetsPerPage + 1;
    g.m_nSubsetScrollMax = g.m_nSubsetScrollPositions;
    size_t next = 0;
    for (int position = 1; position <= g.m_nSubsetScrollPositions; ++position) {
        while (next < isPinned.size() && isPinned[next]) ++next;
        g.m_aSubsetPageStarts.Add(UINT(next++));
    }
    ShowBar(g, g.SubsetBar(), g.m_nSubsetScrollPositions, g.m_nFirstSubset, TRUE);
}

void vx::view::SetUpPointPaging(BaseGrph& g) {
    if (!g.m_bScrollPoints) {
        HideBar(g, g.PointBar());
        return;
    }
    const int previousSteps = g.m_nScrollSteps;
    const int perPage = g.m_nCurPointsPerPage;
    int steps = g.m_nPoints - perPage + 1;
    int perStep = 1;
    if (steps > kMostPointPositions && g.m_wObjectType == VXOT_GRAPH) {
        // The fewest points a step that keep the steps below 32000, so that a
        // position still fits the 16-bit word of a forwarded scroll message
        // beyond 8 million points.
        perStep = std::max(2, g.m_nPoints / kMostPointPositions + 1);
        steps = g.m_nPoints / perStep - perPage / perStep + 1;
    }
    g.m_nPointsPerScrollStep = perStep;
    g.m_nScrollSteps = steps;
    SetUpPointSteps(g, steps, previousSteps);
}

void vx::view::SetUpXZoomPanning(BaseGrph& g) {
    if (g.m_wObjectType != VXOT_SGRAPH || !g.m_bZoomScrollX) return;
    const int bar = g.PointBar();
    g.m_bScrollPoints = g.m_bZoomed;
    if (!g.m_bZoomed) {
        HideBar(g, bar);
        return;
    }
    const double top = g.m_bCompressedDateAxis ? g.m_dCompressedXDataMax : g.m_dXDataMax;
    const double rest = top - g.m_dXDataMin - (g.m_dXZoomMax - g.m_dXZoomMin);
    g.m_nFirstPointInView = PanPosition(g.m_dXZoomMin - g.m_dXDataMin, rest);
    ShowBar(g, bar, kPanPositions, g.m_nFirstPointInView, FALSE);
}

void vx::view::SetUpSubsetsInView(BaseGrph& g) {
    g.m_bZoomScrollYActive = FALSE;
    if (g.m_bScrollSubsets) {
        g.ComputeVisibleSubsets();
        return;
    }
    if (!g.m_bZoomScrollY) return;
    if (!g.m_bZoomed) {
        HideBar(g, g.SubsetBar());
        return;
    }
    const PanRange range = YPanRange(g);
    const double zoomSpan = g.m_adYZoomMax[0] - g.m_adYZoomMin[0];
    int position = kPanPositions - PanPosition(g.m_adYZoomMin[0] - range.min, range.max - range.min - zoomSpan);
    if (g.m_bAxesRotated) position = kPanPositions - position;
    g.m_nFirstPointInView = position;
    ShowBar(g, g.SubsetBar(), kPanPositions, position, TRUE);
    g.m_bZoomScrollYActive = TRUE;
}

int BaseGrph::ComputeVisibleSubsets() {
    if (m_hWnd) m_nFirstSubset = ::GetScrollPos(m_hWnd, SubsetBar());
    const NCUIntArray& pinned = vx::view::ActiveSubsetSelection(*this);
    const std::vector<bool> isPinned = vx::SubsetFlags(pinned, size_t(std::max(m_nSubsets, 0)));
    NCUIntArray& firstAxis = m_aShownAxisSubsets[vx::ShownPos(0)];
    m_aSubsetsInView.RemoveAll();
    firstAxis.RemoveAll();
    auto show = [&](UINT subset) {
        m_aSubsetsInView.Add(subset);
        firstAxis.Add(subset);
    };
    size_t next = m_aSubsetPageStarts.GetAt(m_nFirstSubset - 1);
    for (int k = 0; k < m_nSubsetsPerPage; ++k) {
        while (next < isPinned.size() && isPinned[next]) ++next;
        if (next >= isPinned.size()) break;
        show(UINT(next++));
    }
    for (int i = 0; i < pinned.GetSize(); ++i) show(pinned.GetAt(i));
    return pinned.GetSize();
}

void BaseGrph::ComputeVisiblePoints() {
    if (m_wObjectType == VXOT_GRAPH && m_bScrollPoints) {
        const int k = std::max(m_nPointsPerScrollStep, 1);
        long long first = m_nFirstPointInView;
        if (m_hWnd) {
            const long long position = ::GetScrollPos(m_hWnd, PointBar());
            if (k == 1) first = position;
            else if (first <= 1) first = (position - 1) * k + 1;
        }
        const int perPage = std::max(m_nCurPointsPerPage, 0);
        first = std::clamp(first, 1LL, std::max(1LL, 1LL * m_nPoints - perPage + 1));
        m_nFirstPointInView = int(first);
        m_aPointsInView.RemoveAll();
        for (int p = 0; p < perPage; ++p) m_aPointsInView.Add(UINT(first - 1 + p));
    }
    m_dXDrawnMin = 1.0 - m_fPointMargin;
    m_dXMax = (m_nCurPointsPerPage + 1) - (1.0 - m_fPointMargin);
}
