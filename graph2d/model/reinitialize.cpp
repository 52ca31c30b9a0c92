// Reinitialize of the 2D graphs: the settings it normalises, the multi-axis
// table and the subset lists derived from it, the constant comparison
// subsets, and the range scan, before the view is prepared.
#include <algorithm>
#include <vector>

#include "graph2d/model/axis_table_rules.h"
#include "graph2d/model/base_grph.h"
#include "graph2d/model/data_cells.h"

namespace {

// A new chart's limit holds only until its first Reinitialize; a limit the
// host set is kept.
constexpr int kConstructedHotSpotLimit = 32000;
constexpr int kHotSpotLimit = 900000;
constexpr int kLegendRowsBetweenBands = 3;
constexpr int kLegendRowsInBands = 2;
constexpr int kLargestAxisGapPercent = 300;
constexpr int kDefaultAxisGapPercent = 100;
constexpr int kDefaultLogLabelDecades = 7;
constexpr int kDefault3DBarPoints = 100;
constexpr int kSmallestAnnotationTextSize = 20;
constexpr int kLargestAnnotationTextSize = 500;

void NormaliseSettings(BaseGrph& g) {
    if (g.m_nHotSpotPointLimit == kConstructedHotSpotLimit) g.m_nHotSpotPointLimit = kHotSpotLimit;
    if (g.m_nLegendStyleBase == -1) g.m_nLegendStyleBase = g.m_nLegendStyle;
    if (g.m_nLegendStyle == kLegendRowsBetweenBands && g.m_nMultiAxisStyle == 0)
        g.m_nLegendStyle = kLegendRowsInBands;
    if (g.m_nAxisGapPercent < 0 || g.m_nAxisGapPercent > kLargestAxisGapPercent)
        g.m_nAxisGapPercent = kDefaultAxisGapPercent;
    if (g.m_nLogMinorLabelDecades < 1) g.m_nLogMinorLabelDecades = kDefaultLogLabelDecades;
    if (g.m_nMax3DBarPoints == 0) g.m_nMax3DBarPoints = kDefault3DBarPoints;
    for (int* size : {&g.m_nAxisAnnotationTextSize, &g.m_nLineAnnotationTextSize})
        *size = std::clamp(*size, kSmallestAnnotationTextSize, kLargestAnnotationTextSize);
    // A page of every subset, or of fewer than none, is no paging.
    for (int* perPage : {&g.m_nSubsetsPerPageOrig, &g.m_nSubsetsPerPageCustom})
        if (*perPage >= g.m_nSubsets || *perPage < 0) *perPage = 0;
}

// The table must hand every subset to exactly one axis, each axis at least
// one; otherwise all subsets go on one axis.
void ValidateMultiAxisTable(BaseGrph& g) {
    NCUIntArray& table = g.m_aSubsetsPerAxis;
    if (table.GetSize() > vx::kAxisAreaCount) table.SetSize(vx::kAxisAreaCount);
    long long sum = 0;
    bool valid = true;
    for (int a = 0; a < table.GetSize(); ++a) {
        const UINT n = table.GetAt(a);
        valid = valid && n != 0 && n <= UINT(std::max(g.m_nSubsets, 0));
        sum += n;
    }
    if (table.GetSize() != 0 && valid && sum == g.m_nSubsets) return;
    table.RemoveAll();
    // A chart without subsets gets the one Reinitialize gives it.
    table.Add(UINT(std::max(g.m_nSubsets, 1)));
    g.m_aAxisProportions.RemoveAll();
}

void AppendRun(NCUIntArray& list, UINT first, UINT count) {
    for (UINT j = 0; j < count; ++j) list.Add(first + j);
}

void BuildAxisSubsets(BaseGrph& g) {
    UINT first = 0;
    for (int a = 0; a < vx::AxisCount(g); ++a) {
        const UINT n = g.m_aSubsetsPerAxis.GetAt(a);
        g.m_aAxisSubsets[size_t(a)].RemoveAll();
        AppendRun(g.m_aAxisSubsets[size_t(a)], first, n);
        first += n;
    }
}

void BuildGroupAxes(BaseGrph& g) {
    vx::DropInvalidAxisGroups(g);
    UINT first = 0;
    for (int group = 0; group < g.m_aAxisGroups.GetSize(); ++group) {
        const UINT n = g.m_aAxisGroups.GetAt(group);
        g.m_aGroupAxes[size_t(group)].RemoveAll();
        AppendRun(g.m_aGroupAxes[size_t(group)], first, n);
        first += n;
    }
}

// The comparison subsets end an axis, its right-Y subsets last of all.
// Negative counts are cleared before the two are compared with the axis,
// so that no index falls before the axis's first subset.
void BuildComparisonSubsets(BaseGrph& g) {
    UINT first = 0;
    for (size_t a = 0; a < size_t(vx::AxisCount(g)); ++a) {
        const UINT n = g.m_aSubsetsPerAxis.GetAt(int(a));
        int& comparisons = g.m_anComparisonSubsetCount[a];
        int& rightY = g.m_anRightYSubsetCount[a];
        comparisons = std::max(comparisons, 0);
        rightY = std::max(rightY, 0);
        if (0LL + comparisons + rightY > n) comparisons = rightY = 0;
        g.m_aComparisonSubsets[a].RemoveAll();
        g.m_aRightYSubsets[a].RemoveAll();
        AppendRun(g.m_aComparisonSubsets[a], first + n - UINT(comparisons + rightY), UINT(comparisons + rightY));
        AppendRun(g.m_aRightYSubsets[a], first + n - UINT(rightY), UINT(rightY));
        first += n;
    }
}

void BuildTopXSubsets(BaseGrph& g) {
    if (g.m_nTopXSubsetCount >= g.m_nSubsets || g.m_nTopXSubsetCount < 0) g.m_nTopXSubsetCount = 0;
    g.m_aTopXSubsets.RemoveAll();
    AppendRun(g.m_aTopXSubsets, UINT(g.m_nSubsets - g.m_nTopXSubsetCount), UINT(g.m_nTopXSubsetCount));
}

// Every value of the subset equals its first or is null.
template <class YCells>
bool IsConstantSubset(const BaseGrph& g, const YCells& y, const vx::CellLayout& layout, size_t s) {
    const double first = double(y.At(layout.Index(s, 0)));
    for (size_t p = 0; p < layout.points; ++p) {
        const double value = double(y.At(layout.Index(s, p)));
        if (value != first && value != g.m_dNullValue) return false;
    }
    return true;
}

void FindConstantSubsets(BaseGrph& g) {
    g.m_aConstantSubsets.RemoveAll();
    if (g.m_bNoConstantSubsetTest) return;
    const vx::CellLayout layout = vx::CellLayoutOf(g);
    std::vector<bool> comparison(layout.subsets);
    for (size_t a = 0; a < size_t(vx::AxisCount(g)); ++a) {
        const std::vector<bool> onAxis = vx::SubsetFlags(g.m_aComparisonSubsets[a], layout.subsets);
        for (size_t s = 0; s < layout.subsets; ++s) comparison[s] = comparison[s] || onAxis[s];
    }
    vx::WithYCells(g, [&](const auto& y) {
        for (size_t s = 0; s < layout.subsets; ++s)
            if (comparison[s] && IsConstantSubset(g, y, layout, s)) g.m_aConstantSubsets.Add(UINT(s));
    });
}

}  // namespace

BOOL BaseGrph::Reinitialize() {
    NormaliseSettings(*this);
    TRY {
        ValidateMultiAxisTable(*this);
        if (!m_bSubsetMajor) m_aStatSubsetCodes.RemoveAll();
        if (m_aStatSubsetCodes.GetSize() != 0) BuildStatisticalSubsets();
        BuildAxisSubsets(*this);
        BuildGroupAxes(*this);
        if (vx::HasSeveralAxes(*this)) {
            vx::SwitchOffSingleAxisFeatures(*this);
            if (m_aAxisGroups.GetSize() != 1) m_bZoomScrollY = FALSE;
        }
        BuildComparisonSubsets(*this);
        BuildTopXSubsets(*this);
        RBaseEnt::Reinitialize();
        if (m_afXData.GetSize() == 0 && m_adXData.GetSize() == 0) m_bXByPointNumber = TRUE;
        if (m_bXByPointNumber) FindConstantSubsets(*this);
        // With the ranges following the points in view, each image scans.
        if (!m_bScaleToPointsInView && !ScanDataRanges()) {
            m_bDataValid = FALSE;
            return FALSE;
        }
    }
    CATCH_ALL(e) {
        e->Delete();
        m_bDataValid = FALSE;
        return FALSE;
    }
    END_CATCH_ALL
    return ReinitializeCustoms();
}
