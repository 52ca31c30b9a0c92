// The table menus, the precision, the point plotting, the swatches, the
// subsets' plotting methods and the first tick settings in the 2D graphs'
// rows of the chart state, in stored order.  A row list in the form of
// frame/state_row_macros.h (no include guard), included where a section's
// list holds them.

VX_ROW(3000, m_bTableMenus)
VX_ROW(3000, m_nMaxPrecision)
VX_ROW(3000, m_nPointPlotMode)
VX_ROWS_EACH(swatch, 0, 16)
VX_ROW(3000, m_acrSwatchColors[swatch])
VX_ROW(3000, m_acrSwatchColors2[swatch])
VX_ROWS_END()
VX_ROW_ITEM(3001, m_aSubsetPlottingMethod)
VX_ROW(3002, m_nPlotTolerance)
VX_ROW(3002, m_nXTickMarks)
