// Three reserved words, the graph annotations' fonts and the table
// annotations' placements in the chart state, in the order the 2D graphs'
// and the 3D chart's sections store them.  A row list in the form of
// frame/state_row_macros.h (no include guard), included where a section's
// list holds them.

VX_ROW_RESERVED(4014)
VX_ROW_RESERVED(4014)
VX_ROW_RESERVED(4014)
VX_ROW_ITEM(4015, m_afGraphAnnotTextSize)
VX_ROW_ITEM(4015, m_aszGraphAnnotFont)
VX_ROW_ITEM(4015, m_anGraphAnnotBold)
VX_ROW_ITEM(4015, m_anGraphAnnotItalic)
VX_ROW_ITEM(4015, m_anGraphAnnotUnderline)
VX_ROWS_EACH(table, 0, vx::kTableAnnotationCount)
VX_ROW_RECORD(4017, vx::state::TransferTablePlacement, table)
VX_ROWS_END()
