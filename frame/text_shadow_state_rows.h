// The line and text shadows and the shading width in the chart state, in
// the order every chart kind's section stores them.  A row list in the form
// of frame/state_row_macros.h (no include guard), included where a
// section's list holds them.

VX_ROW(4011, m_bLineShadows)
VX_ROW(4011, m_nShadingMinWidth)
VX_ROW(4011, m_nTextShadowMode)
VX_ROW(4011, m_bTextShadows)
