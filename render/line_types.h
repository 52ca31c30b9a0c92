// The program's line-type codes (VXLT_*) as Windows pen styles and widths.
#pragma once

namespace vx {

struct PenShape {
    int nStyle;
    int nWidth;
};

// What the width of a coded line depends on in the image being built.
struct LineWidthBasis {
    int nThinWidth;   // logical units
    int nThickWidth;  // logical units
    // Fixed pixel widths: screen images of a chart with a window or a small
    // logical space, with the pixel-width setting on.
    bool bPixelWidths;
    int nLogicalWidth, nLogicalHeight;
    int nImageWidth, nImageHeight;
};

// The style and width a pen of line type nCode gets.
PenShape LineTypePen(int nCode, const LineWidthBasis& basis);

// A grid line of grid line style nStyle (VXGS_); widths in logical units.
PenShape GridLinePen(int nStyle, int nThinWidth, int nThickWidth);

}  // namespace vx
