// How wide the tick labels of a Y axis side are: the layout asks once per
// side and pass, and keeps the widest label plus the label gap.
#include <algorithm>
#include <string>

#include "frame/chart_guard.h"
#include "graph2d/layout/label_font_size.h"
#include "graph2d/layout/log_y_axis.h"
#include "graph2d/model/base_grph.h"
#include "render/text_sizes.h"

namespace {

// The label font at the label size; padX capital X characters of room.
int LabelWidth(const BaseGrph& chart, const std::string& text, int padX) {
    const TEXTMEASURE measure{vx::LabelFontHeight(chart),
                              vx::LabelFontWidth(chart),
                              chart.m_bLabelFontBold,
                              chart.m_bLabelFontItalic,
                              chart.m_bLabelFontUnderline,
                              chart.m_strLabelFont,
                              text.c_str(),
                              padX};
    return vx::MeasureTextWidth(chart, &measure);
}

// The two products are added and truncated once.
int LabelGap(const BaseGrph& chart) {
    const double width = chart.m_nTextWidth;
    return int(width * chart.m_dYLabelHeightFactor + width * chart.m_dYLabelWidthFactor);
}

bool LabelledStyle(int style) { return style == 0 || style == 2; }

}  // namespace

int BaseGrph::MeasureYAxisLabels(vx::ShownPos pos, int nSide) {
    vx::LinearYSide side;
    if (!vx::ReadLinearYSide(*this, pos, nSide, side)) return 0;
    if (m_bVerticalYLabels) return 2 * vx::LabelFontWidth(*this);
    if (side.style > 3) return 0;
    vx::LinearYTickWalk walk(*this, side, vx::MeasuringExtent(*this));
    if (!walk.WithinLimits()) return 2 * vx::LabelFontWidth(*this);
    const ChartBusy busy(*this);  // the host may destroy the chart in a request
    int widest = 0;
    for (vx::YTick tick; LabelledStyle(side.style) && walk.Next(tick);) {
        if (!tick.major) continue;
        const double units = tick.value * side.sign;
        if (units > side.max || units < side.min) break;
        std::string text;
        if (!vx::LinearYLabelText(*this, side, tick.value, vx::LabelUse::kMeasuring, text)) break;
        widest = std::max(widest, LabelWidth(*this, text, 0));
    }
    return widest + LabelGap(*this);
}

int BaseGrph::MeasureLogYAxisLabels(vx::ShownPos pos, int nSide) {
    vx::LogYSide side;
    if (!vx::ReadLogYSide(*this, pos, nSide, side)) return 0;
    if (m_bVerticalYLabels) return (side.style == 6 ? 1 : 2) * vx::LabelFontWidth(*this);
    if (side.style > 3) return 0;
    const ChartBusy busy(*this);
    const vx::LogYGrid grid = vx::LogYGridOf(side);
    vx::LogYTickWalk walk(side, grid, m_arcAxisArea[pos].bottom);
    int widest = 0;
    for (vx::LogYTick tick; LabelledStyle(side.style) && walk.Next(tick);) {
        if (!tick.labelled) continue;
        int width;
        if (m_bLogMantissaLabels) {
            vx::LogYMantissaLabel label;
            if (!vx::LogYMantissaLabelOf(*this, side, grid, tick, label)) break;
            width = LabelWidth(*this, label.prefix + label.base + label.suffix, 1);
        } else {
            std::string text;
            if (!vx::LogYDigitLabel(*this, side, grid, tick, text)) break;
            width = LabelWidth(*this, text, 0);
        }
        widest = std::max(widest, width);
    }
    return widest + LabelGap(*this);
}
