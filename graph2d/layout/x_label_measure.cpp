// How tall the tick labels of a linear X axis are: the layout asks once
// per axis and pass.  Horizontal labels take one label row; turned labels
// take the widest label, measured in the turned label font.
#include <algorithm>
#include <string>

#include "frame/chart_guard.h"
#include "graph2d/layout/label_font_size.h"
#include "graph2d/layout/linear_x_axis.h"
#include "graph2d/layout/turned_label_font.h"
#include "graph2d/model/base_grph.h"

int BaseGrph::MeasureXAxisLabels(int nPass, int nSide, int y, int nExtraY, int nExtraIndex) {
    if (nExtraY == 0 && !(nSide == vx::kTopXSide ? m_bHasTopX : m_bHasBottomX)) return 0;
    vx::LinearXAxis axis;
    if (!vx::ReadLinearXAxis(*this, nSide, nExtraY != 0 ? nExtraIndex : vx::kNoExtraXAxis, axis)) return 0;
    if (!vx::XAxisDrawn(axis.style)) return 0;
    const int gap = XLabelGap();
    if (m_nPointLabelOrientation == 0) return vx::LabelFontHeight(*this) + gap;
    vx::LinearXTickWalk walk(*this, axis, float(m_rcPlot.right + 1));
    if (!walk.WithinLimits()) return 0;
    if (!vx::MakesXLabels(*this, axis, nPass, y) || !m_pMeasureDC) return gap;
    const ChartBusy busy(*this);  // the host may destroy the chart in a request
    const vx::TurnedLabelFont font(*this, *m_pMeasureDC);
    int widest = 0;
    for (vx::XTick tick; walk.Next(tick);) {
        if (!tick.major) continue;
        std::string text;
        if (!vx::LinearXLabelText(*this, axis, tick.value, text)) break;
        widest = std::max(widest, int(float(font.Width(text)) * m_fAspect));
    }
    return widest + gap;
}
