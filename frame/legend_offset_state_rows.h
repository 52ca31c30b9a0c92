// The legend's offsets in the chart state, in the order every chart kind's
// section stores them.  A row list in the form of frame/state_row_macros.h
// (no include guard), included where a section's list holds them.

VX_ROW(3026, m_nLeftLegendOffset)
VX_ROW(3026, m_nRightLegendOffset)
VX_ROW(3026, m_nTopLegendOffset)
VX_ROW(3026, m_nBottomLegendOffset)
