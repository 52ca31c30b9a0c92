/*
 * Answers the legend's questions from the chart's current settings and changes nothing. A subset
 * is judged by its own plotting method, by its axis's high-low group and by stacking, an extra
 * item by its axis and Y side. LegendBlockCount bounds the block numbers that EntryInBlock takes;
 * both choose between axis groups and shown axes by the same test, so they must change together.
 */
#include "graph2d/layout/legend_rules.h"

#include <algorithm>

namespace vx::legend {

int MethodWithoutAxis(UINT code) {
    // The largest offset is tried first and just one is taken off: 2005 gives 5, where trying 1000
    // first would leave 1005.
    for (UINT offset : {3000u, 2000u, 1000u})
        if (code >= offset) return int(code - offset);
    return int(code);
}

bool PerSubsetMethods(const BaseGrph& chart) { return chart.m_aSubsetPlottingMethod.GetSize() > 0; }

bool NotInLegend(const BaseGrph& chart, UINT subset) {
    return MethodWithoutAxis(chart.m_aSubsetPlottingMethod.GetAt(int(subset))) == VXPM_NOTINLEGEND;
}

int HighLowGroupSize(int style) {
    switch (style) {
    case 1:
    case 2:
        return 2;
    case 3:
        return 3;
    case 4:
    case 5:
        return 4;
    default:
        return 0;
    }
}

// Per-subset methods switch the group off even when the axis still holds a high-low style.
bool HasHighLowGroup(const BaseGrph& chart, size_t axis) {
    return !PerSubsetMethods(chart) && chart.m_anHighLowStyle[axis] != 0 &&
           chart.m_anCurPlottingMethod[axis] == VXPM_HIGHLOW;
}

bool StackingHidesComparison(const BaseGrph& chart, UINT subset, size_t axis) {
    const bool stacking = chart.m_nStackedPercent != 0 || (chart.m_bCurComparisonAsNormal && chart.m_bStacked);
    if (!stacking) return false;
    const size_t percentAxis = AxisIndex(chart.m_nPercentAxis);
    // Membership of the stack is looked up on the percent axis, the other two lists on the given
    // axis; a right Y subset stays listed.
    return chart.m_aAxisSubsets[percentAxis].Contains(subset) && chart.m_aComparisonSubsets[axis].Contains(subset) &&
           !chart.m_aRightYSubsets[axis].Contains(subset);
}

bool ListsExtraItem(const BaseGrph& chart, int item, ShownPos pos) {
    if (!chart.m_bShowAnnotations) return false;
    const UINT axis = chart.m_aShownAxes.GetAt(int(pos));
    const NCUIntArray& axes = chart.m_aLegendItemAxis;
    if (axes.GetSize() > 0 && !axes.Contains(axis)) return false;
    if (axes.GetAt(item) != axis) return false;
    const bool rightSide = chart.m_anExtraLegendTypes.GetAt(item) >= UINT(kRightYExtraType);
    return (rightSide ? chart.m_abHasRightY : chart.m_abHasLeftY)[pos] != 0;
}

int LegendBlockCount(const BaseGrph& chart) {
    constexpr int kMaxBlocks = 6;
    if (chart.m_nLegendStyle == 1) return 1;
    const int blocks = chart.m_aAxisGroups.GetSize() > 0 ? chart.m_aShownGroups.GetSize() : chart.ShownAxisCount();
    return std::clamp(blocks, 0, kMaxBlocks);
}

bool EntryInBlock(const BaseGrph& chart, const LEGENDENTRY& entry, int block) {
    if (chart.m_nLegendStyle == 1) return true;
    if (chart.m_aAxisGroups.GetSize() > 0)
        return chart.m_aShownGroupAxes[ShownPos(block)].Contains(UINT(entry.nAxis));
    return UINT(entry.nAxis) == chart.m_aShownAxes.GetAt(block);
}

size_t AxisIndex(int axis) { return axis >= 0 && axis < kAxisAreaCount ? size_t(axis) : 0; }

}  // namespace vx::legend
