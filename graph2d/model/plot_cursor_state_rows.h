// The axis groups, the area plotting, the cursors and the range settings
// that open the 2D graphs' own rows in the chart state, in stored order.  A
// row list in the form of frame/state_row_macros.h (no include guard),
// included where a section's list holds them.

VX_ROW_ITEM(0, m_aAxisGroups)
VX_ROW(0, m_nAreaPlotSetting)
#include "frame/cursor_state_rows.h"
VX_ROW(0, m_nRangeMargin)
VX_ROW(0, m_nHighLowSetting)
