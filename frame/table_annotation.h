// The codes of the table annotations every chart carries: where a table
// goes, which drawing pass draws it, how its placement code reads, which
// colours "by location" means, and the hot-spot kinds of its cells and
// handles.  The per-table settings themselves are fields of the chart
// (frame/rbase_ent_fields.h).
#pragma once

#include "vxplatform.h"

namespace vx {

// The pass of the table drawing that handles a location.
enum class TablePass { Inside = 0, Outside = 1, OneTable = 2, Floating = 3 };

// Whether a location code has a place: 0-16, the four axis families for
// axes 0-5, and the data-table area.
bool IsValidTableLocation(int location);
// The pass that draws a valid location.
TablePass TableDrawPass(int location);
// Text, line and grid colours by location are the desk's below 8 and from
// 200 up, else the graph's; the data-table area takes the desk's too.
bool TableTakesDeskColors(int location);

// The last two digits of a placement code (reduced by 100 while 100 or
// more), which select side and alignment.
int TablePlacementDigits(int placement);
// Placement digits 8 and 9: columns at the X positions of the points.
bool IsPointAlignedPlacement(int placement);
// Placement digits 0-3 and 8 put a table on the top side of its axis area.
bool IsTopPlacement(int placement);

// Hot-spot kinds and index1 values of table annotations.
inline constexpr int kTableHotSpotBase = 23;  // VXHS_TABLEANNOTATION + table
inline constexpr int kTableMoveHandle = -1;
inline constexpr int kTableSizeLeftHandle = -2;
inline constexpr int kTableSizeRightHandle = -3;
int TableHotSpotType(int table);

}  // namespace vx
