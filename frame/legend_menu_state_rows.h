// The shadows, the legend switches and the first menu settings in the chart
// state, in the order the 2D graphs' and the 3D chart's sections store
// them.  A row list in the form of frame/state_row_macros.h (no include
// guard), included where a section's list holds them.

VX_ROW(3027, m_nShadowOffsetX)
VX_ROW(3027, m_nShadowOffsetY)
VX_ROW(3027, m_nShadowSteps)
VX_ROW(3027, m_nShadowPenWidth)
VX_ROW(3027, m_nGraphAnnotPlacement)
VX_ROW(3027, m_bShowTableAnnotations)
VX_ROW(3027, m_bShowLegend)
#include "frame/quick_style_menu_state_rows.h"
VX_ROW(3027, m_nMenuGrid)
VX_ROW(3027, m_nMenuPlotMethod)
VX_ROW(3027, m_nMenuGridInFront)
