// The host's popup menu items in the chart state, which every chart kind's
// section holds from version 4020 on in this order.  A row list in the
// form of frame/state_row_macros.h (no include guard), included where a
// section's list holds them.

VX_ROW_ITEM(4020, m_anUserMenuState)
VX_ROW_ITEM(4020, m_anUserMenuCheck)
VX_ROW_ITEM(4020, m_anUserMenuLocation)
VX_ROW_ITEM(4020, m_aszUserMenuText)
