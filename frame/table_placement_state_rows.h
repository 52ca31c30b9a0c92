// The floating placement of one table annotation in the chart state, each
// value the element `table` of a per-table field.  A row list in the form
// of frame/state_row_macros.h (no include guard), expanded by
// vx::state::TransferTablePlacement with `table` and `since` in scope.

VX_ROW(since, m_anTableX[table])
VX_ROW(since, m_anTableY[table])
VX_ROW(since, m_anTableFloatWidth[table])
VX_ROW(since, m_abTableWordWrap[table])
VX_ROW(since, m_abTableMovable[table])

#include "frame/state_row_macros_end.h"
