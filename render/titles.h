// Drawing of the chart's titles (main, sub, the extra lines under the sub
// title and at the bottom) into the frame layer, and the shadow copies that
// many texts of a chart get.
#pragma once

#include "vxplatform.h"

class CDC;
class RBaseEntFields;

namespace vx {

// Sets the DC's text colour and remembers it as the chart's; returns the
// previous colour of the DC.
COLORREF SelectTextColor(RBaseEntFields& chart, CDC* pDC, COLORREF crColor);

// Texts in the label font get shadow copies: shadow mode 2, or 1 with the
// label font bold.
bool ShadowsLabelText(const RBaseEntFields& chart);

// Draws the shadow copies of a text about to be drawn at (x, y) in the
// chart's current text colour; the caller draws the text itself afterwards.
// TRUE when copies were drawn.
BOOL DrawTextShadow(const RBaseEntFields& chart, CDC* pDC, int x, int y, LPCSTR pszText, int nLength);
// The same for an explicit text colour, which the DC has again afterwards.
BOOL DrawTextShadowColor(const RBaseEntFields& chart, CDC* pDC, COLORREF crText, int nReserved, int x, int y,
                         LPCSTR pszText, int nLength);

// Draws every title of the laid-out image into the frame layer (nothing when
// that layer is kept) and records their hot spots when asked.
void DrawTitles(RBaseEntFields& chart);

}  // namespace vx
