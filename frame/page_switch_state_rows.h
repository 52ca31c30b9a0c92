// The customization sheet's page switches in the chart state, in the order
// every chart kind's section stores them.  A row list in the form of
// frame/state_row_macros.h (no include guard), included where a section's
// list holds them, with `pageSwitchesSince` (the first state version that
// holds them in that section) in scope.

VX_ROW(pageSwitchesSince, m_bPageGeneral)
VX_ROW(pageSwitchesSince, m_bPagePlot)
VX_ROW(pageSwitchesSince, m_bPageSubsets)
VX_ROW(pageSwitchesSince, m_bPagePoints)
VX_ROW(pageSwitchesSince, m_bPageFont)
VX_ROW(pageSwitchesSince, m_bPageColor)
VX_ROW(pageSwitchesSince, m_bPagePieGeneral)
VX_ROW(pageSwitchesSince, m_bPageSlices)
VX_ROW(pageSwitchesSince, m_bPage3DGeneral)
VX_ROW(pageSwitchesSince, m_bPage3DMore)
VX_ROW(pageSwitchesSince, m_bPageStyle)
VX_ROW(pageSwitchesSince, m_bPageAxis)
