// The customization sheet's page switches in the chart state, in the order
// every chart kind's section stores them.  A row list in the form of
// frame/state_row_macros.h (no include guard), included where a section's
// list holds them.

VX_ROW(3000, m_bPageGeneral)
VX_ROW(3000, m_bPagePlot)
VX_ROW(3000, m_bPageSubsets)
VX_ROW(3000, m_bPagePoints)
VX_ROW(3000, m_bPageFont)
VX_ROW(3000, m_bPageColor)
VX_ROW(3000, m_bPagePieGeneral)
VX_ROW(3000, m_bPageSlices)
VX_ROW(3000, m_bPage3DGeneral)
VX_ROW(3000, m_bPage3DMore)
VX_ROW(3000, m_bPageStyle)
VX_ROW(3000, m_bPageAxis)
