// The rows of the table-annotation records of the chart state
// (frame/table_annotation_state.h) walked as graph2d/state_row_visit.h
// walks a section's row list: `visit` sees each row of the record that
// `record` transfers, for table `table`; and the filler that gives every
// row of a section's list a value of its own.
#pragma once

#include "frame/state_section_support.h"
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

// Gives every row of a list walked by graph2d/state_row_visit.h, and of
// the table records in it, a value of its own, from n + 1 on.
struct StateFiller {
    RBaseEntFields& chart;
    int n;
    template <class T>
    void operator()(const char*, T& field) {
        FillStateValue(field, ++n);
    }
    void Dropped(const char*) {}
    void Record(StateRecordFn record, int index) { VisitRecordRows(chart, record, index, *this); }
};

}  // namespace vx::testing
