/*
 * Picks pens, marker sizes, the data label font and draw-order weights from the fields of
 * BaseGrph. A line type becomes a style and width through two lookups, the second only for types
 * that follow the grid style. Markers and line widths are sized in logical units first and then
 * split by AspectExtents into an x and a y extent.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "graph2d/model/base_grph.h"
#include "graph2d/model/data_cells.h"
#include "graph2d/plot/aspect_extents.h"
#include "platform/afx/gdi/cdc.h"
#include "render/select_and_release.h"
#include "render/text_sizes.h"
#include "render/titles.h"
#include "vxgraphs.h"

namespace {

constexpr int kScaledWidth = 5000;
constexpr float kDataLabelScale = 0.85f;

struct PenStyle {
    int nStyle;
    int nWidth;
};

// Truncates toward zero: a thick width of 1 times 0.6 gives 0, which GDI draws as a pen one pixel
// wide.
int Times(float factor, int width) { return int(factor * float(width)); }

// The pen of the grid-line style, which line types 7, 8, 14 and 15 follow.
PenStyle GridStylePen(int nGridStyle, int nThin, int nThick) {
    switch (nGridStyle) {
    case 1: return {PS_SOLID, nThick};
    case 2: return {PS_DOT, 1};
    case 3: return {PS_DASH, 1};
    case 4: return {PS_SOLID, 1};
    default: return {PS_SOLID, nThin};
    }
}

PenStyle LineTypePenStyle(unsigned nCode, int nGridStyle, int nThin, int nThick) {
    switch (nCode) {
    case 0: return {PS_SOLID, 1};
    // GDI draws dashes and dots only with pens at most one device unit wide, so patterned types
    // ignore the thin and thick widths.
    case 1: return {PS_DASH, 1};
    case 2: return {PS_DOT, 1};
    case 3: return {PS_DASHDOT, 1};
    case 4: return {PS_DASHDOTDOT, 1};
    case 5: return {PS_SOLID, nThick};
    case 6: return {PS_SOLID, Times(2.0f, nThick)};
    case 7: case 8: case 14: case 15: return GridStylePen(nGridStyle, nThin, nThick);
    case 9: return {PS_SOLID, Times(0.6f, nThick)};
    case 10: return {PS_SOLID, Times(1.2f, nThick)};
    case 11: return {PS_SOLID, Times(3.0f, nThick)};
    case 12: return {PS_SOLID, nThin};
    case 13: return {PS_SOLID, 0};
    default: return {PS_NULL, 1};
    }
}

}  // namespace

// Filled areas weigh most and plain lines least; a method not listed gets 2, between lines and
// points.
int BaseGrph::GetDrawOrderWeight(int nMethod) {
    switch (int(vx::MethodOfCode(UINT(nMethod)))) {
    case VXPM_AREA: return 20;
    case VXPM_RIBBON: return 19;
    case VXPM_AREASTACKED: case VXPM_AREASTACKEDPERCENT: return 15;
    case VXPM_BARSTACKED: case VXPM_BARSTACKEDPERCENT: case VXPM_HORZBARSTACKED: case VXPM_HORZBARSTACKEDPERCENT:
        return 12;
    case VXPM_BAR: case VXPM_HISTOGRAM: case VXPM_HORZBAR: return 10;
    case VXPM_HIGHLOW: case VXPM_HIGHLOW1: case VXPM_HIGHLOW2: case VXPM_HIGHLOWCLOSE: case VXPM_OPENHIGHLOWCLOSE:
    case VXPM_CANDLESTICK:
        return 8;
    case VXPM_POINTSBESTFITLINE: case VXPM_POINTSBESTFITLINE2: case VXPM_POINTSBESTFITCURVE:
    case VXPM_POINTSBESTFITCURVE2: case VXPM_POINTSSPLINE: case VXPM_POINTSLINE:
        return 7;
    case VXPM_POINT: return 5;
    case VXPM_LINE: case VXPM_SPLINE: case VXPM_STEP: return 1;
    default: return 2;
    }
}

// The caller owns the pen and must delete it. Types above 15 give a null pen, which draws nothing.
void BaseGrph::CreateLineTypePen(HPEN* phPen, COLORREF crColor, unsigned nLineType) const {
    const PenStyle pen = LineTypePenStyle(nLineType, m_nGridLineStyle, m_nThinLineWidth, m_nThickLineWidth);
    *phPen = CreatePen(pen.nStyle, pen.nWidth, crColor);
}

void BaseGrph::GetMarkerSize(int* pnX, int* pnY, float fFraction) {
    // The clamp is written back to the graph, so a call can change m_nPointSize.
    m_nPointSize = std::clamp(m_nPointSize, 0, 2);
    const float s = float(m_nPointSize);
    const float logicalWidth = float(m_nLogicalWidth);
    int n = int(logicalWidth * fFraction * (1.0f + 0.125f * s));
    // The floor is a number of device pixels along the reference side.
    const int side = m_nLogicalWidth == kScaledWidth ? std::max(m_nImageWidth, m_nImageHeight) : m_nImageWidth;
    const float minPixels = 2.0f + 0.5f * s;
    // With logical width 5000, fraction 0.01 and point size 1, n is 56; on a side of 200 pixels
    // that is under 2.5 pixels, so n becomes 25 times 2.5, cut to 62.
    if (side > 0 && float(n) / logicalWidth < minPixels / float(side))
        n = int(std::ceil(logicalWidth / float(side)) * minPixels);
    const auto [x, y] = vx::AspectExtents(n, m_fAspect);
    *pnX = std::max(x, 1);
    *pnY = std::max(y, 1);
}

void BaseGrph::SelectDataLabelFont(int* pnHeight, int* pnWidth, CDC* pDC) {
    // Without a DC both outputs stay as the caller left them.
    if (!pDC) return;
    *pnHeight = int(kDataLabelScale * float(m_nTextHeight));
    *pnWidth = int(kDataLabelScale * float(m_nTextWidth));
    vx::SelectAndRelease(pDC, HGDIOBJ(vx::CreateChartFont(*this, *pnHeight, *pnWidth, 0, 0, vx::LabelFontWeight(*this),
                                                         m_bLabelFontItalic, m_bLabelFontUnderline, FALSE, m_nCharSet,
                                                         0, 0, 0, FF_ROMAN, m_strLabelFont)));
    vx::SelectTextColor(*this, pDC, m_crGraphFore);
    pDC->SetBkMode(TRANSPARENT);
    // Zero is TA_LEFT with TA_TOP, so text hangs from its top-left corner.
    pDC->SetTextAlign(0);
}

void BaseGrph::LineWidthToExtents(int* pnX, int* pnY, int nWidth) const {
    // One logical unit is a device pixel in an image at its own size.
    if (m_nImageWidth == m_nLogicalWidth && nWidth < 1) nWidth = 1;
    std::tie(*pnX, *pnY) = vx::AspectExtents(nWidth, m_fAspect);
}
