// The line of an extra X axis of the Scientific Graph across the plot,
// with a short cap at each end, whatever the axis's scale.
#pragma once

class BaseGrph;
class CDC;

namespace vx {

class AxisPens;

// At y, in the tick pen; the caps reach a third of the X tick band either way.
void DrawExtraXAxisLine(const BaseGrph& chart, CDC& dc, AxisPens& pens, int y);

}  // namespace vx
