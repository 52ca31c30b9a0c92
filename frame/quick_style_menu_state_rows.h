// The quick style and the menu settings every chart kind's section of the
// chart state stores in this order.  A row list in the form of
// frame/state_row_macros.h (no include guard), included where a section's
// list holds them.

VX_ROW(3027, m_nQuickStyle)
VX_ROW(3027, m_nMenuQuickStyles)
VX_ROW(3027, m_nMenuViewingStyle)
VX_ROW(3027, m_nMenuFontSize)
VX_ROW(3027, m_nMenuPrecision)
VX_ROW(3027, m_nMenuDataShadows)
VX_ROW(3027, m_bMenuSeparators)
VX_ROW(3027, m_nMenuMaximize)
VX_ROW(3027, m_nMenuCustomize)
VX_ROW(3027, m_nMenuExport)
VX_ROW(3027, m_nMenuHelp)
