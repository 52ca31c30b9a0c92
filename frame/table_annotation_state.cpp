/*
 * Expands a table's two row lists into RowTransfer calls; each list undefines the macros at its
 * end, so both functions include them afresh.
 */
#include "frame/table_annotation_state.h"

#include "frame/member_defaults.h"

namespace vx::state {

void TransferTableRecord(RowTransfer& rows, RBaseEntFields& chart, int table, int since) {
    // VX_ROW_DEFAULT rows look for this name.
    static const RBaseEntDefaults defaults;
#include "frame/state_row_macros.h"
#include "frame/table_record_state_rows.h"
}

void TransferTablePlacement(RowTransfer& rows, RBaseEntFields& chart, int table, int since) {
#include "frame/state_row_macros.h"
#include "frame/table_placement_state_rows.h"
}

}  // namespace vx::state
