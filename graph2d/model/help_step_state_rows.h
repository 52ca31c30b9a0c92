// The annotation images, the step and best-fit settings, the vertical zoom
// scroll and the help switches in the 2D graphs' rows of the chart state,
// in stored order.  A row list in the form of frame/state_row_macros.h (no
// include guard), included where a section's list holds them.

VX_ROW(3000, m_nAnnotationImageSetting)
VX_ROW(3000, m_bAllowStep)
VX_ROW_ITEM(3000, m_aBestFitDegree)
VX_ROW(3000, m_bZoomScrollY)
VX_ROW(3000, m_bNoCustomSet)
VX_ROW(3000, m_bNoHelp)
VX_ROW_ITEM(3000, m_strHelpFile)
