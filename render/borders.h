// Frames of the chart's areas and table annotations (drop shadow, fill,
// border of every style), the masking of the margins around the plot and
// the placeholder picture of a chart without an image.
#pragma once

#include "vxplatform.h"

class CDC;
class RBaseEnt;
class RBaseEntFields;

namespace vx {

// Passes of a frame: backgrounds before the data, borders after it.
enum FramePass {
    kChartBackgroundPass = 0,
    kTableBackgroundPass = 1,
    kShadowOnlyPass = 3,
    kChartBorderPass = 4,
    kTableBorderPass = 5,
    kBorderWithoutShadowPass = 6,
};

// One pass of a chart area's (bTable FALSE) or table annotation's frame,
// into the image build's DC (the main metafile while exporting).  Shadows
// over a bitmap or gradient surface are recorded as translucent strips.
void DrawBevelFrame(RBaseEnt& chart, int nPass, int nLeft, int nTop, int nRight, int nBottom, BOOL bTable,
                    CDC* pDC, int nTable, BOOL bOutlineWhenMarked, BOOL bBorder);

// The same for a table drawn straight into a host's DC: solid shadows only,
// no grid, and the DC's pen and brush are given back.
void DrawTableFrame(RBaseEnt& chart, int nPass, int nLeft, int nTop, int nRight, int nBottom, BOOL bTable,
                    CDC* pDC, int nTable, BOOL bOutlineWhenMarked, BOOL bBorder);

// Fills everything outside the plot rectangle (and the second one when
// asked) with the desk colour, in the data layer.
void PaintMargins(RBaseEntFields& chart, int nLeft, int nTop, int nRight, int nBottom, int nLeft2, int nTop2,
                  int nRight2, int nBottom2, BOOL bSecond);

// The placeholder: four circles on white.
void DrawEmptyImage(const RBaseEntFields& chart, CDC* pDC);

}  // namespace vx
