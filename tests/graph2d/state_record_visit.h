// The rows of the table-annotation records of the chart state
// (frame/table_annotation_state.h) walked as graph2d/state_row_visit.h
// walks a section's row list: `visit` sees each row of the record that
// `record` transfers, for table `table`.
#pragma once

#include "frame/table_annotation_state.h"

namespace vx::testing {

using StateRecordFn = void (*)(vx::state::RowTransfer&, RBaseEntFields&, int, int);

template <class Visit>
void VisitRecordRows(RBaseEntFields& chart, StateRecordFn record, int table, Visit& visit) {
    if (record == &vx::state::TransferTableRecord) {
#include "graph2d/state_row_visit.h"
#include "frame/table_record_state_rows.h"
    } else {
#include "graph2d/state_row_visit.h"
#include "frame/table_placement_state_rows.h"
    }
}

}  // namespace vx::testing
