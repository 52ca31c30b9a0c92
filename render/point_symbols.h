// The point symbols every chart kind draws: markers, dashes, dots and
// arrows, with the pen and brush the caller has selected.
#pragma once

#include "vxplatform.h"

class CDC;
class RBaseEntFields;

namespace vx {

inline constexpr int kSymbolDash = 72;
inline constexpr int kSymbolDot = 73;
inline constexpr int kFirstArrow = 92;
inline constexpr int kLastArrow = 99;

// Draws symbol nCode centred on (x, y) with half sizes (c, d); crPixel is
// the colour of the dot (73).  bSnap lets a marker centre move onto a pixel
// boundary of a scaled image; arrows, dashes and dots never move.  Codes
// without a shape draw nothing.
void DrawPointSymbol(const RBaseEntFields& chart, int nCode, CDC* pDC, int x, int y, int nHalfWidth,
                     int nHalfHeight, COLORREF crPixel, BOOL bSnap);

// Draws the marker of point type nPointType (VXPT_*, 0-11) centred on
// (x, y) with half sizes (c, d), with no snapping: outlines with the pen,
// filled shapes with the brush and the pen.
void DrawPointTypeMarker(CDC* pDC, int nPointType, int x, int y, int nHalfWidth, int nHalfHeight);

// Where a triangle or arrow symbol of half sizes (w, h) is centred so that
// its tip touches the point; every other symbol stays on it.
POINT AnchoredAtTip(int nCode, POINT at, int w, int h);

}  // namespace vx
