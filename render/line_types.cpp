/*
 * Turns line-type codes and grid line styles into a pen style and width. LineTypePen looks the
 * code up with CodedLineOf, may replace the width by a fixed number of pixels converted to logical
 * units, and last applies the minimum width; GridLinePen is a plain lookup without these
 * adjustments.
 */
#include "render/line_types.h"

#include <cmath>

#include "vxgraphs.h"
#include "vxplatform.h"

namespace vx {
namespace {

// Style, width and the smallest width in pixels of one coded line.
struct CodedLine {
    int nStyle;
    int nWidth;
    int nMinPixels;
};

// Truncates, so half of a thin width of 1 becomes 0.
int Scaled(float factor, int width) { return int(factor * float(width)); }

CodedLine CodedLineOf(int nCode, const LineWidthBasis& basis) {
    switch (nCode) {
    case VXLT_THINSOLID: return {PS_SOLID, basis.nThinWidth, 1};
    case VXLT_MEDIUMSOLID: return {PS_SOLID, basis.nThickWidth, 3};
    case VXLT_THICKSOLID: return {PS_SOLID, Scaled(2.0f, basis.nThickWidth), 5};
    case VXLT_MEDIUMTHIN: return {PS_SOLID, Scaled(0.6f, basis.nThickWidth), 2};
    case VXLT_MEDIUMTHICK: return {PS_SOLID, Scaled(1.2f, basis.nThickWidth), 4};
    case VXLT_EXTRATHICK: return {PS_SOLID, Scaled(3.0f, basis.nThickWidth), 6};
    case VXLT_THIN: return {PS_SOLID, basis.nThinWidth, 1};
    case VXLT_EXTRATHIN: return {PS_SOLID, Scaled(0.5f, basis.nThinWidth), 1};
    default: return {nCode, 1, 1};  // the dashed styles are their own codes
    }
}

// nPixels device pixels in logical units, as the geometric mean of both axes.
int PixelsInLogicalUnits(int nPixels, const LineWidthBasis& basis) {
    // For 3 pixels, 5000 x 5000 logical units and a 500 x 250 image, across is 30, down is 60, and
    // the result is int(sqrt(1800)) = 42.
    const int across = int(float(nPixels) * float(basis.nLogicalWidth) / float(basis.nImageWidth));
    const int down = int(float(nPixels) * float(basis.nLogicalHeight) / float(basis.nImageHeight));
    return int(std::sqrt(float(across) * float(down)));
}

}  // namespace

PenShape GridLinePen(int nStyle, int nThinWidth, int nThickWidth) {
    switch (nStyle) {
    case VXGS_THICK: return {PS_SOLID, nThickWidth};
    // Windows keeps the dot and dash patterns only in pens one device unit wide or less, so the
    // caller's widths are not used here.
    case VXGS_DOTTED: return {PS_DOT, 1};
    case VXGS_DASHED: return {PS_DASH, 1};
    case VXGS_ONEPIXEL: return {PS_SOLID, 1};
    default: return {PS_SOLID, nThinWidth};
    }
}

PenShape LineTypePen(int nCode, const LineWidthBasis& basis) {
    const CodedLine line = CodedLineOf(nCode, basis);
    int width = line.nWidth;
    // Both image sizes are divisors in PixelsInLogicalUnits, so they must be positive.
    if (basis.bPixelWidths && basis.nImageWidth > 0 && basis.nImageHeight > 0)
        width = PixelsInLogicalUnits(line.nMinPixels, basis);
    // With equal widths one logical unit is one pixel across, so the minimum compares directly: a
    // medium solid line of width 2 becomes 3.
    if (basis.nImageWidth == basis.nLogicalWidth && width < line.nMinPixels) width = line.nMinPixels;
    return {line.nStyle, width};
}

}  // namespace vx
