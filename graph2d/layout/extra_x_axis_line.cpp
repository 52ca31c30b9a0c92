/*
 * Draws a horizontal line at y between the plot's left and right edges and crosses each end with a
 * vertical cap.
 */
#include "graph2d/layout/extra_x_axis_line.h"

#include "graph2d/layout/axis_pens.h"
#include "graph2d/layout/layout_margins.h"
#include "graph2d/model/base_grph.h"
#include "platform/afx/gdi/cdc.h"

namespace vx {

void DrawExtraXAxisLine(const BaseGrph& c, CDC& dc, AxisPens& pens, int y) {
    pens.Use(pens.tick);
    const RECT& plot = c.m_rcPlot;
    dc.MoveTo(plot.left, y);
    dc.LineTo(plot.right, y);
    const int cap = c.m_anLayoutMargins[margins::kXTicks] / 3;
    for (int x : {int(plot.left), int(plot.right)}) {
        // A tick band of 10 gives caps of 3 either way; below 3 the division yields 0 and they are
        // left out.
        if (cap == 0) continue;
        dc.MoveTo(x, y + cap);
        dc.LineTo(x, y - cap);
    }
}

}  // namespace vx
