/*
 * Derives the X margin and the stacking flags from the plotting methods in use. A chart plots
 * either with one method per axis or, once the per-subset array is filled, with a code per subset
 * that packs the method together with an axis modifier. XMarginInUse only reads the chart and
 * returns a margin, while SetStackingFlags writes the flags and may redirect the pointers to the
 * active and table subsets. Between them they read the current method table and the shown axes,
 * which must be up to date first.
 */
#include "charts/graph/graph_image_state.h"

#include "frame/table_annotation.h"

namespace vx::graph {
namespace {

constexpr float kHalfSlot = 0.5f;
constexpr float kLeastBarMarginForTables = 0.499f;
constexpr int kDataTableLocation = 300;

// Axis modifiers of the per-subset codes.
constexpr int kTopXLeftY = 3000;
constexpr int kTopXRightY = 2000;
constexpr int kRightY = 1000;

bool IsPercentMethod(int m) { return m == 5 || m == 7 || m == 20 || m == 31; }
bool IsStackingMethod(int m) { return (m >= 4 && m <= 7) || m == 30 || m == 31; }
bool IsStackedBarMethod(int m) { return m == 19 || m == 20; }

bool PerSubsetMethods(const BaseGrph& g) { return g.m_aSubsetPlottingMethod.GetSize() != 0; }

int SubsetCode(const BaseGrph& g, UINT subset) { return int(g.m_aSubsetPlottingMethod.GetAt(int(subset))); }

int AxisAt(const BaseGrph& g, int i) { return int(g.m_aShownAxes.GetAt(i)); }

const NCUIntArray& SubsetsAt(const BaseGrph& g, int i) { return g.m_aShownAxisSubsets[ShownPos(i)]; }

// The method of axis `axis` in use; -1 for an axis number outside the table.
int AxisMethod(const BaseGrph& g, int axis) {
    return axis >= 0 && axis < kAxisAreaCount ? g.m_anCurPlottingMethod[size_t(axis)] : -1;
}

// Whether a table annotation with columns under the points is shown.
bool ShowsPointAlignedTable(const BaseGrph& g) {
    if (!g.m_bShowTableAnnotations) return false;
    for (size_t t = 0; t < size_t(kTableAnnotationCount); ++t) {
        if (g.m_anTableRows[t] && g.m_anTableColumns[t] && g.m_abTableShow[t] &&
            g.m_anTableLocation[t] != kDataTableLocation && IsPointAlignedPlacement(g.m_anTableAxisPlacement[t]))
            return true;
    }
    return false;
}

// The data table shows the subsets in the graph.
void TableShowsGraphedSubsets(BaseGrph& g) {
    g.m_nCurTableSubsets = 0;
    g.m_paTableSubsets = g.m_paActiveSubsets;
}

// A stacked chart needs a subset in view that stacks: when every subset in
// view is a comparison subset of the first axis, all subsets are shown.
void ShowAllSubsetsWhenOnlyComparisons(BaseGrph& g) {
    if (g.m_bScrollSubsets) return;
    const NCUIntArray* inView = g.m_paActiveSubsets;
    const int count = inView ? inView->GetSize() : 0;
    // One subset in view that is not a comparison subset is enough to keep the view; a null or
    // empty view skips the loop and also ends up showing all subsets.
    for (int k = 0; k < count; ++k)
        if (!g.m_aComparisonSubsets[0].Contains(inView->GetAt(k))) return;
    g.m_paActiveSubsets = &g.m_anAllSubsets;
    g.m_paTableSubsets = &g.m_anAllSubsets;
}

int ShownPositionOfAxis(const BaseGrph& g, int axis) {
    for (int i = 0; i < g.ShownAxisCount(); ++i)
        if (AxisAt(g, i) == axis) return i;
    return -1;
}

// Per-subset codes on the percent axis set the stacking side: 1 left, 2 right.
void StackBySubsetCodes(BaseGrph& g) {
    const int i = ShownPositionOfAxis(g, g.m_nPercentAxis);
    if (i < 0) return;
    const NCUIntArray& subsets = SubsetsAt(g, i);
    for (int k = 0; k < subsets.GetSize(); ++k) {
        const int code = SubsetCode(g, subsets.GetAt(k));
        // Codes from 1000 to 2999 stack on the right, plain codes and those from 3000 on the left.
        // Code 1005 is method 5 on side 2 and sets both flags to 2; a later stacking subset
        // overwrites m_bStacked, so the last one decides.
        const int side = code >= kRightY && code < kTopXLeftY ? 2 : 1;
        const int method = MethodOfSubsetCode(code);
        if (IsStackingMethod(method)) g.m_bStacked = side;
        if (IsPercentMethod(method)) {
            g.m_bStacked = side;
            g.m_nStackedPercent = side;
            TableShowsGraphedSubsets(g);
        }
    }
}

}  // namespace

MarginKind MarginKindOf(int method) {
    switch (method) {
    case 1: case 6: case 7: case 11: case 18: case 19: case 20:
    case 25: case 26: case 27: case 28: case 29:
        return MarginKind::kBar;
    case 3: case 4: case 5:
        return MarginKind::kArea;
    default:
        return MarginKind::kOther;
    }
}

int MethodOfSubsetCode(int code) {
    // The largest modifier is tested first because 2019 also passes the test for 1000: it has to
    // give 19, not 1019.
    for (int modifier : {kTopXLeftY, kTopXRightY, kRightY})
        if (code >= modifier) return code - modifier;
    return code;
}

float XMarginInUse(const BaseGrph& g) {
    bool bar = false, area = false, other = false;
    auto classify = [&](int method) {
        const MarginKind kind = MarginKindOf(method);
        bar |= kind == MarginKind::kBar;
        area |= kind == MarginKind::kArea;
        other |= kind == MarginKind::kOther;
    };
    const bool perSubset = PerSubsetMethods(g);
    for (int i = 0; i < g.ShownAxisCount(); ++i) {
        if (!perSubset) {
            classify(AxisMethod(g, AxisAt(g, i)));
            continue;
        }
        const NCUIntArray& subsets = SubsetsAt(g, i);
        for (int k = 0; k < subsets.GetSize(); ++k) classify(MethodOfSubsetCode(SubsetCode(g, subsets.GetAt(k))));
    }
    // A single bar method is enough for the bar margin, and kOther outranks an area; when nothing
    // was classified, the line margin applies.
    float margin = bar ? g.m_fBarXMargin : other ? g.m_fLineXMargin : area ? g.m_fAreaXMargin : g.m_fLineXMargin;
    // Overrides the choice above whatever the methods are: a bar margin of 0.3 gives 0.5, while
    // one of 0.6 is kept.
    if (ShowsPointAlignedTable(g)) margin = g.m_fBarXMargin >= kLeastBarMarginForTables ? g.m_fBarXMargin : kHalfSlot;
    return margin;
}

void SetStackingFlags(BaseGrph& g) {
    // Cleared first because the tests below only set flags, and this runs again for each layout
    // attempt.
    g.m_bHistogram = FALSE;
    g.m_bStacked = FALSE;
    g.m_nStackedPercent = 0;
    const int m = AxisMethod(g, g.m_nPercentAxis);
    if (IsPercentMethod(m)) {
        g.m_bStacked = 1;
        g.m_nStackedPercent = 1;
        TableShowsGraphedSubsets(g);
    }
    if (g.m_anCurPlottingMethod[0] == VXPM_HISTOGRAM) g.m_bHistogram = TRUE;
    if (IsStackingMethod(m)) {
        g.m_bStacked = 1;
        ShowAllSubsetsWhenOnlyComparisons(g);
    }
    if (PerSubsetMethods(g)) StackBySubsetCodes(g);
    // Comes after the per-subset codes, so a stacked bar method on the percent axis puts
    // m_bStacked back to 1 whatever side they chose; m_nStackedPercent keeps their value.
    if (IsStackedBarMethod(m)) {
        g.m_bStacked = 1;
        ShowAllSubsetsWhenOnlyComparisons(g);
    }
}

}  // namespace vx::graph
