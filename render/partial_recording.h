// What every chart kind's partial redraw of appended points shares: the
// host's range held inside the data, and the drawing of just those points
// into a recording of its own that is played onto the memory bitmap the
// window paints from, when that bitmap shows the last display image.
#pragma once

#include <functional>

#include "vxplatform.h"

class NCUIntArray;
class RBaseEnt;

namespace vx {

// The host's range held inside the data: every point redrawn, and the one
// before them, is a point of the data arrays.
struct PointRange {
    int first = 0, count = 0;
};
PointRange HeldInData(int nFirst, int nCount, int points);

// The points of the range, after the point before it when a line or a
// curtain joins the new points to the old (and there is one).
void ListRedrawnPoints(NCUIntArray& points, PointRange range, bool pointBefore);

// The memory bitmap shows the last display image as painted: the drawing
// of that image's geometry lands on it where the image put it.  Not while
// a build (or an export's geometry) is in place.
bool ShowsPaintedImage(const RBaseEnt& chart);

// `draw` draws into a new data-layer recording (the data layer of the last
// image is kept), which is then played onto the memory bitmap at the
// client size and deleted.  FALSE when the recording cannot be made, `draw`
// drew nothing or memory ran out; the chart keeps no DC of it either way.
BOOL DrawOntoPaintedImage(RBaseEnt& chart, const std::function<bool()>& draw);

}  // namespace vx
