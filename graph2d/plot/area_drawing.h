// What the areas of one axis (BaseGrph::PlotAreaFamily) and the Graph's
// stacked piles (Graph::PlotStacked) draw alike: their hatches, outlines and
// depth faces, the Mark Points markers and the monochrome symbols along
// their tops.
#pragma once

#include "graph2d/model/base_grph.h"

class CDC;

namespace vx {

inline POINT Shifted(POINT p, POINT by) { return {p.x + by.x, p.y + by.y}; }

// Half sizes of the Mark Points marker.
POINT MarkerHalfSize(BaseGrph& g);
// Half sizes of the monochrome symbols: one line width of the width class.
POINT MonoSymbolHalfSize(BaseGrph& g);
// The least distance between two monochrome symbols; clamps the shadow
// depth it depends on into 0 to 9.
int MonoSymbolSpacing(BaseGrph& g);
// Whether the monochrome style tells subsets apart by symbols: only when
// more than one subset is in view, or a custom selection is.
bool DrawsMonoSymbols(const BaseGrph& g);

// The subset's hatch style, or -1 when the chart has no hatch styles.
int SubsetHatch(const BaseGrph& g, UINT subset);
// A hatch brush for the styles that exist, else a solid one.
HBRUSH SelectAreaBrush(BaseGrph& g, CDC* dc, COLORREF color, int hatch);
// Monochrome areas are outlined in the background colour, or in black to
// frame their hatches.
COLORREF AreaOutlineColor(const BaseGrph& g, COLORREF color);

// One face in depth along each edge points[j - 1] to points[j] for j from
// first to last, in the selected pen and brush.
void DrawDepthFaces(CDC* dc, const POINT* points, int first, int last, POINT depth);

// The Mark Points markers on count points, outlined in outline.
void MarkPoints(BaseGrph& g, CDC* dc, const POINT* points, int count, POINT half, COLORREF color,
                COLORREF outline);

// Where the symbol of the segment from to goes: its midpoint, moved for an
// area into the area, symbolHeight twice down and a text width sideways off
// a steep segment.
POINT SymbolPlace(const BaseGrph& g, POINT from, POINT to, bool intoArea, int symbolHeight);

}  // namespace vx
