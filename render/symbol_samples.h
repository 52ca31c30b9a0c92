// The samples of legend entries and table cells: a marker on a small box,
// a line sample (bars or a real line) or a filled box.
#pragma once

#include "vxplatform.h"

class CDC;
class RBaseEnt;

namespace vx {

inline constexpr int kSampleLegend = 0;
inline constexpr int kSampleTableCell = 1;
inline constexpr int kNoSymbol = 900;

// Width of line sample nSymbol in text widths w: the room of a marker
// (bMarker) and the bars, or the solid or real line (bRealLine).  The
// legend layout and the drawing of the sample share it.
int LineSampleWidth(int nSymbol, int w, BOOL bMarker, BOOL bRealLine);

// Draws sample nSymbol in the band y - 2h .. y - h of the context's text
// height h.  Legend mode: x is the sample's centre and nIndex the entry's
// plotting method; table mode: x is the cell's left edge and nIndex the
// table.  The DC's pen and brush are given back; after line and box samples
// the background mode is transparent, after box samples the background
// colour is the desk's.
void DrawSymbolSample(RBaseEnt& chart, CDC* pDC, int nMode, int nSymbol, int x, int y, COLORREF crColor, BOOL bMarker,
                      int nPointType, int nIndex, BOOL bHatched, int nHatch, COLORREF crOutline, int nCellWidth,
                      BOOL bShaded, BOOL bMono);

}  // namespace vx
