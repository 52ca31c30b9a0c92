// The room the labels of one logarithmic X axis need: their height when
// they lie flat, else the length of the longest turned label.
#include <algorithm>
#include <string>

#include "charts/sgraph/sgraph.h"
#include "frame/chart_guard.h"
#include "graph2d/layout/label_font_size.h"
#include "graph2d/layout/log_x_axis.h"
#include "graph2d/layout/turned_label_font.h"

int SGraph::MeasureLogXAxis(int nPass, int nSide, int y, int nExtraY, int nExtraIndex) {
    vx::LogXAxis axis;
    if (!vx::ReadLogXAxis(*this, nSide, nExtraY, nExtraIndex, axis)) return 0;
    if (m_nPointLabelOrientation == 0) return vx::LabelFontHeight(*this);
    if (!m_pMeasureDC) return 0;
    const ChartBusy busy(*this);
    const vx::TurnedLabelFont font(*this, *m_pMeasureDC);
    const vx::LogGrid grid = vx::LogGridOf(axis.range);
    int longest = 0;
    vx::LogTickWalk walk(axis.range, grid);
    for (vx::LogTick tick; walk.Next(tick);) {
        if (!vx::LogXLabelled(axis, tick, nPass, y)) continue;
        std::string text;
        if (m_bLogMantissaLabels) {
            vx::LogXMantissaLabel label;
            if (!vx::LogXMantissaLabelOf(*this, axis, grid, tick, label)) break;
            // One letter stands for the raised exponent.
            text = std::string(label.prefix) + label.base + std::string(label.suffix) + "X";
        } else if (!vx::LogXPlainLabel(*this, axis, grid, tick, text)) {
            break;
        }
        longest = std::max(longest, int(font.Width(text) * m_fAspect));
    }
    return longest;
}
