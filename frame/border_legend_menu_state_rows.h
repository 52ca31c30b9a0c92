// The border, legend and table-annotation menus and the fixed-font menu in
// the chart state, in the order the 3D chart's and the pie's sections store
// them.  A row list in the form of frame/state_row_macros.h (no include
// guard), included where a section's list holds them.

VX_ROW(3027, m_nMenuBorder)
VX_ROW(3027, m_nMenuLegendItems)
VX_ROW(3027, m_nMenuLegend)
VX_ROW(3027, m_nMenuTableAnnotations)
VX_ROW(3027, m_nMenuFixedFont)
