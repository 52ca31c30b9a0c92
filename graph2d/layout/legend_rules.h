// The rules that decide which subsets and extra items a 2D graph's legend
// lists: the entry table follows them one by one, and the layout counts
// the entries it must make room for by the same rules.
#pragma once

#include "graph2d/model/base_grph.h"

namespace vx::legend {

inline constexpr int kLegendEntryLimit = 299;    // records filled of the table's 300
inline constexpr int kLegendBlockRows = 30;     // rows of one axis block in the row table
inline constexpr int kRightYExtraType = 1000;  // added to an extra item's type on the right Y side

// A per-subset plotting method without the 1000, 2000 or 3000 that names
// the axis side it uses.
int MethodWithoutAxis(UINT code);

// Whether the host gave plotting methods per subset; they replace the
// axis methods.
bool PerSubsetMethods(const BaseGrph& chart);

// Whether the subset's own method keeps it out of the legend.
bool NotInLegend(const BaseGrph& chart, UINT subset);

// Subsets at the start of the axis that a high-low group takes from the
// legend, and whether that axis draws such a group at all.
int HighLowGroupSize(int style);
bool HasHighLowGroup(const BaseGrph& chart, size_t axis);

// Percent stacking (or comparison subsets stacked as normal ones) leaves
// the comparison subsets of the stacking axis out.
bool StackingHidesComparison(const BaseGrph& chart, UINT subset, size_t axis);

// Whether extra item i is listed under the shown axis at pos.
bool ListsExtraItem(const BaseGrph& chart, int item, ShownPos pos);

// The blocks of a row legend: one for style 1, else one per shown group
// of axes (with groups defined) or per shown axis, at most six.
int LegendBlockCount(const BaseGrph& chart);
// Whether the entry belongs to block `block` of a row legend.
bool EntryInBlock(const BaseGrph& chart, const LEGENDENTRY& entry, int block);

// An axis number that indexes the per-axis arrays: one beyond them reads
// as axis 0.
size_t AxisIndex(int axis);

}  // namespace vx::legend
