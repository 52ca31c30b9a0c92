// Drawing of table annotations: the passes of the image build, which draw
// into the layers and record hot spots, and the cells of one table drawn
// straight onto a screen DC on request (RBaseEnt::DrawTable), which share
// the cell drawing.
#pragma once

#include "vxplatform.h"

class CDC;
class RBaseEnt;

namespace vx {

inline constexpr int kTableDrawInside = 0;    // VXTD_INSIDE
inline constexpr int kTableDrawOutside = 1;   // VXTD_OUTSIDE
inline constexpr int kTableDrawOne = 2;       // VXTD_ONE
inline constexpr int kTableDrawFloating = 3;  // VXTD_FLOATING

// Draws the tables of pass nMode (nTable for VXTD_ONE) into their layers;
// bHeaderColumnOnly: only column 0 of point-aligned tables.
void DrawTableAnnotations(RBaseEnt& chart, int nMode, int bHeaderColumnOnly, int nTable);

// How the cells of one table are drawn.
struct TableCellOptions {
    bool imageBuild;        // grid lines, hot spots, wrapped text, header backgrounds
    bool headerColumnOnly;  // the header-column pass of point-aligned tables
};

// Draws the grid and cells of table t into pDC with the table's fonts.
void DrawTableCells(RBaseEnt& chart, CDC* pDC, int t, TableCellOptions options);

}  // namespace vx
