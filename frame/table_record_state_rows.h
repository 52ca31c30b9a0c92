// The record of one table annotation in the chart state: its settings and
// cell lists, each the element `table` of a per-table field.  A row list
// in the form of frame/state_row_macros.h (no include guard), expanded by
// vx::state::TransferTableRecord with `table` and `since` in scope.

VX_ROW(since, m_anTableLocation[table])
VX_ROW(since, m_abTableShow[table])
VX_ROW(since, m_anTableRows[table])
VX_ROW(since, m_anTableColumns[table])
VX_ROW(since, m_anTableHeaderRows[table])
VX_ROW(since, m_abTableHeaderColumn[table])
VX_ROW(since, m_anTableHeaderOrientation[table])
VX_ROW(since, m_anTableBorder[table])
VX_ROW_DEFAULT(since, m_anTableTextSize[table])
VX_ROW(since, m_anTableAxisPlacement[table])
VX_ROW(since, m_anTableGridLines[table])
VX_ROW_DEFAULT(since, m_acrTableBack[table])
VX_ROW_DEFAULT(since, m_acrTableFore[table])
VX_ROW_ITEM(since, m_aTableJustify[table])
VX_ROW_ITEM(since, m_astrTableFont[table])
VX_ROW_ITEM(since, m_aszTableCellFont[table])
VX_ROW_ITEM(since, m_aTableCellSymbol[table])
VX_ROW_ITEM(since, m_aszTableText[table])
VX_ROW_ITEM(since, m_acrTableText[table])
VX_ROW_ITEM(since, m_aTableCellHotSpot[table])
VX_ROW_ITEM(since, m_aTableColumnChars[table])

#include "frame/state_row_macros_end.h"
