// The line samples, the compact symbols and the legend style in the chart
// state, in the order the sections of the Polar Graph, the 3D chart and the
// pie store them.  A row list in the form of frame/state_row_macros.h (no
// include guard), included where a section's list holds them.

VX_ROW(3019, m_bRealLineSamples)
VX_ROW(3019, m_bCompactSymbols)
VX_ROW(3020, m_nLegendStyle)
VX_ROW(3020, m_nKeptSetting2976)
