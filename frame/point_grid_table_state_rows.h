// The subsets' point types, the grid override and colour and the table
// annotations after the first in the chart state, in the order the 2D
// graphs' sections store them.  A row list in the form of
// frame/state_row_macros.h (no include guard), included where a section's
// list holds them.

VX_ROW_ITEM(3023, m_anPointTypeSubsets)
VX_ROW_ITEM(3023, m_anPointTypes)
VX_ROW(3023, m_nGridStyleOverride)
VX_ROW(3023, m_crGrid)
VX_ROWS_EACH(table, 1, vx::kTableAnnotationCount)
VX_ROW_RECORD(3024, vx::state::TransferTableRecord, table)
VX_ROWS_END()
