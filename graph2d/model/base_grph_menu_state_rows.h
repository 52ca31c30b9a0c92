// The shadows, the legend and table switches, the quick style and the
// first menu settings (frame/legend_menu_state_rows.h), then the popup
// menu's further item settings of version 3027, in the order the Graph's,
// the Scientific Graph's and the Polar Graph's sections hold them.  A row
// list in the form of frame/state_row_macros.h (no include guard),
// included where a section's list holds them.

#include "frame/legend_menu_state_rows.h"
VX_ROW(3027, m_nMenuComparison)
VX_ROW(3027, m_nMenuMarkPoints)
VX_ROW(3027, m_nMenuAnnotations)
VX_ROW(3027, m_nMenuUndoZoom)
VX_ROW(3027, m_nMenuGraphTable)
VX_ROW(3027, m_nMenuLabelOrientation)
VX_ROW(3027, m_nMenuWhatToTable)
VX_ROW(3027, m_nMenuDataLabels)
VX_ROW(3027, m_nMenuBorder)
VX_ROW(3027, m_nMenuLegendItems)
VX_ROW(3027, m_nMenuLegend)
VX_ROW(3027, m_nMenuTableAnnotations)
VX_ROW(3027, m_nMenuAxisStyle)
VX_ROW(3027, m_nMenuFixedFont)
VX_ROW(3027, m_nMenuExtendTicks1)
VX_ROW(3027, m_nMenuExtendTicks2)
VX_ROW(3027, m_bModalDialogs)
VX_ROW(3027, m_bDialogsTopmost)
VX_ROW(3027, m_bAutoCloseDialogs)
