// The shapes of graph annotations every chart kind draws the same way once
// their points are on the screen: the type's pen and brush, the box between
// the two corners, the point lists of polygons and polylines, and the
// pointer's leader and dot.
#pragma once

#include <optional>
#include <vector>

#include "vxplatform.h"

class CDC;
class RBaseEnt;

namespace vx {

RECT AroundPoint(POINT at, int w, int h);
// The rectangle with its corners in order, whichever way it was given.
RECT OrderedRect(const RECT& rc);

// The pen and brush of a type from the chart's caches in `color`; the
// types that keep the previous selection change nothing.
void SelectAnnotationPen(RBaseEnt& chart, CDC* pDC, int nType, COLORREF color);

// A rectangle (48-55), rounded rectangle (56-63) or ellipse (64-71) of the
// two corners, only when it meets the graph area.
void DrawAnnotationBox(CDC* pDC, int nType, const RECT& corners, const RECT& plot, int w, int h);

// The points of one polygon or polyline: 74 starts a list, 75 adds to it,
// 76 ends it as a polygon and 77-83 as a polyline; without a list nothing
// happens.  A list holds at most kMaxAnnotationListPoints points.
inline constexpr size_t kMaxAnnotationListPoints = 8000;
class AnnotationPointList {
public:
    void Step(CDC* pDC, int nType, POINT at);

private:
    std::optional<std::vector<POINT>> points_;
};

// The pointer's leader from its text box to the point, and its dot.
void DrawAnnotationPointer(RBaseEnt& chart, CDC* pDC, const RECT& textBox, POINT at, COLORREF color);

}  // namespace vx
