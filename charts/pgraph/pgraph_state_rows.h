// The Polar Graph's section of a chart state, after the chart-base section
// and the common part of the 2D one (which for this chart ends with the
// automatic exponent): the polar settings and the zoom, then common
// settings in an order of their own, in stored order.  A row list in the
// form of frame/state_row_macros.h (no include guard).  A partial state
// carries the same rows.  The bitmap handles mean nothing to another run:
// they are stored as 0 and skipped, and the bitmaps are loaded again from
// their names.

VX_ROW(0, m_nPolarMode)
VX_ROW(0, m_bSmithReducedCircles)
VX_ROW(0, m_nSmithDiameters)
VX_ROW(0, m_ptZoomOrigin.x)
VX_ROW(0, m_ptZoomOrigin.y)
VX_ROW(0, m_fZoomOriginX)
VX_ROW(0, m_fZoomOriginY)
VX_ROW(0, m_fZoomFactor)
#include "graph2d/model/plot_cursor_state_rows.h"
#include "graph2d/model/help_step_state_rows.h"
#include "graph2d/model/hot_spot_state_rows.h"
VX_ROW_ITEM(3000, m_anGraphAnnotHotSpot)
VX_ROW(3000, m_afPixelClamp[0])
VX_ROW(3000, m_afPixelClamp[1])
{
    [[maybe_unused]] constexpr int pageSwitchesSince = 3000;
#include "frame/page_switch_state_rows.h"
}
#include "graph2d/model/swatch_tick_state_rows.h"
VX_ROW(3002, m_anYTickMarks[0])
VX_ROW(3002, m_anRightYTickMarks[0])
VX_ROW(3002, m_nStoredOne)
VX_ROW(3004, m_bFixedFontSize)
VX_ROW(3009, m_bExponentScalesData)
VX_ROW_RAW(3009, m_dPolarLabelSpacing1)
VX_ROW_RAW(3009, m_dPolarLabelSpacing2)
VX_ROW_RAW(3009, m_dPolarLabelSpacing3)
#include "frame/border_scale_state_rows.h"
VX_ROW(3019, m_nImageBuildSetting)
#include "frame/line_sample_legend_state_rows.h"
VX_ROW(3021, m_bPromptTopRight)
VX_ROW(3023, m_bFilledZoomBox)
VX_ROW_ITEM(3023, m_anPointColorSubsets)
#include "frame/point_grid_table_state_rows.h"
#include "frame/legend_offset_state_rows.h"
#include "graph2d/model/base_grph_menu_state_rows.h"
VX_ROW(3029, m_crGradientStart)
VX_ROW(3029, m_crGradientEnd)
VX_ROW(3029, m_nGradientStyle)
VX_ROW(3029, m_nBackBitmapStyle)
VX_ROW_RESERVED(3029)  // the background bitmap's handle
VX_ROW(3029, m_acrGraphGradientStart[0])
VX_ROW(3029, m_acrGraphGradientEnd[0])
VX_ROW(3029, m_anGraphGradientStyle[0])
VX_ROW(3029, m_anGraphBitmapStyle[0])
VX_ROW_RESERVED(3029)  // the plot area bitmap's handle
VX_ROW(3029, m_bPngTransparent)
VX_ROW(3029, m_crPngTransparent)
VX_ROW(3029, m_bPngInterlaced)
VX_ROW(3029, m_nJpegQuality)
VX_ROW_ITEM(3029, m_strBackBitmap)
VX_ROW_ITEM(3029, m_astrAreaBitmap[0])
VX_ROW(3030, m_nMenuBitmapGradient)
VX_ROW(3030, m_bBitmapGradients)
VX_ROW(3032, m_nPrintStyleControl)
VX_ROW(3034, m_bPartialHScroll)
VX_ROW_PADDED(3034, m_szExponentLetters, 18)
VX_ROW_ITEM(3034, m_strTableWidestValue)
VX_ROW_ITEM(3034, m_strPointLabelSample)
VX_ROW_RAW(3035, m_dGraphAnnotSize)
#include "frame/annotation_export_state_rows.h"
VX_ROW(4011, m_nWheelMode)
VX_ROW(4011, m_nStoredZero1)
VX_ROW(4011, m_anYMaxMajorIntervals[0])
VX_ROW(4011, m_anRightYMaxMajorIntervals[0])
VX_ROW(4011, m_abYWholeIntervals[0])
VX_ROW(4011, m_abRightYWholeIntervals[0])
#include "frame/text_shadow_state_rows.h"
VX_ROW(4012, m_nClampMargin)
#include "frame/annotation_font_state_rows.h"
VX_ROW(4020, m_nExportDpiX)
VX_ROW(4020, m_nExportDpiY)
VX_ROW(4020, m_nShadingMinWidthLarge)
#include "frame/user_menu_state_rows.h"
VX_ROW(4021, m_bLineColorFromStart)

#include "frame/state_row_macros_end.h"
