// The border, the data clip, the text scales, the list separator, the first
// table annotation and the symbol snap in the chart state, in the order the
// Polar Graph's and the 3D chart's sections store them.  A row list in the
// form of frame/state_row_macros.h (no include guard), included where a
// section's list holds them.

VX_ROW(3013, m_nBorderStyle)
VX_ROW(3013, m_bNoDataClip)
VX_ROW(3016, m_fAxisTitleScale)
VX_ROW(3016, m_fLabelTextScale)
VX_ROW(3016, m_fPromptTextScale)
VX_ROW(3016, m_fMultiSubTitleScale)
VX_ROW(3016, m_fMultiBottomTitleScale)
VX_ROW_DEFAULT(3017, m_chSeparator)
VX_ROW_RECORD(3018, vx::state::TransferTableRecord, 0)
VX_ROW(3019, m_bNoSymbolSnap)
