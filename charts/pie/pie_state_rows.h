// The pie's section of a chart state, after the first section
// (frame/chart_state_rows.h): the pie's own settings, then common settings
// of the chart base in an order of their own, in stored order.  A row list
// in the form of frame/state_row_macros.h (no include guard).  A partial
// state carries the same rows.  The bitmap handles mean nothing to another
// run: they are read and dropped, and the bitmaps are loaded again from
// their names.

VX_ROW(0, m_nGroupPercent)
VX_ROW(0, m_nCustomGroupPercent)
VX_ROW(0, m_nDataLabelType)
VX_ROW(0, m_nCustomDataLabelType)
VX_ROW(0, m_nCustomSliceMode)
VX_ROW_ITEM(0, m_aChartSlices)
VX_ROW_ITEM(0, m_aExplodedSlices)
VX_ROW(0, m_nExplodeOnDblClk)
#include "frame/cursor_state_rows.h"
VX_ROW(3000, m_bNoCustomSet)
VX_ROW(3000, m_bNoHelp)
VX_ROW_ITEM(3000, m_strHelpFile)
VX_ROW(3000, m_nCharSet)
VX_ROW(3000, m_nKeptSetting2928)
{
    [[maybe_unused]] constexpr int pageSwitchesSince = 3000;
#include "frame/page_switch_state_rows.h"
}
VX_ROW(3000, m_nMaxPrecision)
VX_ROWS_EACH(swatch, 0, 16)
VX_ROW(3000, m_acrSwatchColors[swatch])
VX_ROW(3000, m_acrSwatchColors2[swatch])
VX_ROWS_END()
VX_ROW(3004, m_bFixedFontSize)
VX_ROW_DEFAULT(3007, m_crHatchBack)
VX_ROW_ITEM(3007, m_anHatchStyles)
VX_ROW(3013, m_nBorderStyle)
VX_ROW(3016, m_fLabelTextScale)
VX_ROW(3016, m_fMultiSubTitleScale)
VX_ROW(3016, m_fMultiBottomTitleScale)
VX_ROW_DEFAULT(3017, m_chSeparator)
VX_ROW_RECORD(3018, vx::state::TransferTableRecord, 0)
VX_ROW(3019, m_bNoSymbolSnap)
#include "frame/line_sample_legend_state_rows.h"
VX_ROW(3022, m_bHatchSlices)
VX_ROW(3022, m_nLabelContent)
VX_ROW(3022, m_bShowLegend)
VX_ROWS_EACH(table, 1, vx::kTableAnnotationCount)
VX_ROW_RECORD(3024, vx::state::TransferTableRecord, table)
VX_ROWS_END()
VX_ROW(3024, m_nRotation)
#include "frame/legend_offset_state_rows.h"
VX_ROW(3027, m_nLegendLocation)
VX_ROW(3027, m_bModalDialogs)
VX_ROW(3027, m_bDialogsTopmost)
VX_ROW(3027, m_bAutoCloseDialogs)
VX_ROW(3027, m_nShadowOffsetX)
VX_ROW(3027, m_nShadowOffsetY)
VX_ROW(3027, m_nShadowSteps)
VX_ROW(3027, m_nShadowPenWidth)
VX_ROW(3027, m_bShowTableAnnotations)
VX_ROW(3027, RBaseEntFields::m_bShowLegend)
#include "frame/quick_style_menu_state_rows.h"
VX_ROW(3027, m_nMenuPieLabels)
VX_ROW(3027, m_nMenuPieGroups)
#include "frame/border_legend_menu_state_rows.h"
VX_ROW(3027, m_fLegendTextScale)
VX_ROW(3027, m_b3DNoShadow)
#include "frame/single_area_background_state_rows.h"
VX_ROW(3032, m_nPrintStyleControl)
#include "frame/export_setting_state_rows.h"
VX_ROW(4009, m_nLabelMargin)
VX_ROW(4011, m_nWheelMode)
VX_ROW_RESERVED(4011)  // a spare word, 0 in every chart, never read
#include "frame/text_shadow_state_rows.h"
VX_ROW_RESERVED(4014)
VX_ROW_RESERVED(4014)
VX_ROW_RESERVED(4014)
VX_ROWS_EACH(table, 0, vx::kTableAnnotationCount)
VX_ROW_RECORD(4017, vx::state::TransferTablePlacement, table)
VX_ROWS_END()
VX_ROW(4019, m_nPieSize)
VX_ROW(4020, m_nExportDpiX)
VX_ROW(4020, m_nExportDpiY)
VX_ROW(4020, m_nShadingMinWidthLarge)
#include "frame/user_menu_state_rows.h"

#include "frame/state_row_macros_end.h"
