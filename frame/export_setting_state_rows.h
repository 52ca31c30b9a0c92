// The export dialog's settings in the chart state, which every chart
// kind's section holds from version 4005 on in this order.  A row list in
// the form of frame/state_row_macros.h (no include guard), included where
// a section's list holds them.

VX_ROW(4005, m_nExportFormat)
VX_ROW(4005, m_nExportDest)
VX_ROW_ITEM(4005, m_strExportFile)
VX_ROW(4005, m_nExportUnits)
VX_ROW_ITEM(4005, m_strExportWidth)
VX_ROW_ITEM(4005, m_strExportHeight)
