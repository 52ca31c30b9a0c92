// The label angles, the annotation placement switches and the export
// settings in the chart state, in the order the 2D graphs' and the 3D
// chart's sections store them.  A row list in the form of
// frame/state_row_macros.h (no include guard), included where a section's
// list holds them.

VX_ROW_ITEM(4003, m_anLabelAngles)
VX_ROW_DEFAULT(4003, m_nLabelGrowSteps)
VX_ROW_ITEM(4004, m_anAvoidSubsetLines)
VX_ROW(4004, m_bAllowAnnotationDrag)
#include "frame/export_setting_state_rows.h"
VX_ROW_DEFAULT(4006, m_crAnnotationTextBack)
