// The records of one table annotation in the chart state, which every
// chart kind's section holds in the same form: the 21 settings and cell
// lists of a table (frame/table_record_state_rows.h) and its floating
// placement (frame/table_placement_state_rows.h).  A section calls them
// through VX_ROW_RECORD (frame/state_row_macros.h), once per table.
#pragma once

#include "frame/state_rows.h"

class RBaseEntFields;

namespace vx::state {

// The settings of table annotation `table`, from version `since` on.  An
// older state gives the table its new-chart back and fore colours (by
// location) and text size.
void TransferTableRecord(RowTransfer& rows, RBaseEntFields& chart, int table, int since);

// Position, floating width, word wrap and movability of table annotation
// `table`, from version `since` on.
void TransferTablePlacement(RowTransfer& rows, RBaseEntFields& chart, int table, int since);

}  // namespace vx::state
