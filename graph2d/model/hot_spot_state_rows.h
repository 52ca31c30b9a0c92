// The hot-spot switches and the point and legend settings in the 2D graphs'
// rows of the chart state, in stored order.  A row list in the form of
// frame/state_row_macros.h (no include guard), included where a section's
// list holds them.

VX_ROW(3000, m_bTitleHotSpots)
VX_ROW(3000, m_bMultiSubTitleHotSpots)
VX_ROW(3000, m_bMultiBottomTitleHotSpots)
VX_ROW(3000, m_bAxisHotSpots)
VX_ROW(3000, m_bAxisTitleHotSpots)
VX_ROW(3000, m_bNoAppendRedraw)
VX_ROW(3000, m_nPointSize)
VX_ROW(3000, m_nLegendLocation)
VX_ROW(3000, m_nPointPlotSetting)
VX_ROW(3000, m_bNoConstantSubsetTest)
VX_ROW(3000, m_nCharSet)
VX_ROW(3000, m_nKeptSetting2928)
