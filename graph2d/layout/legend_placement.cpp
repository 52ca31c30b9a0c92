// Where the legend above or below the plot of a 2D graph goes: clear of the
// X axis labels and titles, the extra X axes and the data table.
#include "graph2d/layout/layout_margins.h"
#include "graph2d/model/base_grph.h"
#include "render/legend_base.h"

using namespace vx::margins;

namespace {

constexpr WORD kScientificGraph = 304;
constexpr int kHiddenStyle = 5;
constexpr int kRowLegendStyle = 1;
constexpr int kFirstPerAxisStyle = 2, kLastPerAxisStyle = 5;

}  // namespace

int BaseGrph::ExtraXAxisStep(int nTickRoom) const {
    const int h = m_nTextHeight;
    return nTickRoom + 2 * h + int(h * m_dXLabelHeightFactor + h * m_dXLabelWidthFactor);
}

int BaseGrph::LegendTopEdge() const {
    const int h = m_nTextHeight;
    const int* m = m_anLayoutMargins.data();
    const int* t = m_anXLabelMargins.data();
    const int labels = m_bXAxisOnTop ? m[kXLabels] : t[kTopLabels];
    int y = m_bXAxisOnTop ? m_rcPlot.top - m[kXTicks] / 2 - m[kXLabels] - m[kXTitle]
                          : m_rcPlot.top - t[kTopTicks] / 2 - t[kTopLabels] - t[kTopTitle];
    y += labels != 0 ? h / 5 : -(h / 6);
    if (m_wObjectType == kScientificGraph)
        for (const EXTRAAXISINFO& extra : m_aExtraTopXAxis)
            if (extra.nStyle != kHiddenStyle) y -= ExtraXAxisStep(t[kTopTicks]);
    return y;
}

int BaseGrph::LegendBottomEdge(BOOL bRowLegend) const {
    const int h = m_nTextHeight, lh = m_nLegendTextHeight;
    const int* m = m_anLayoutMargins.data();
    const int* t = m_anXLabelMargins.data();
    int y = 0;
    if (!m_bXAxisOnTop) {
        if (m_nActiveGraphTableMode == 0) {
            y = m_rcPlot.bottom + m[kXTicks] / 2 + m[kXLabels] + m[kXTitle];
        } else {
            y = int(h / (bRowLegend ? 4.0 : 6.0)) + m_rcGraphTable.bottom + m_nBorderHeight;
            if (m_bXTitleOwnLine) y += m[kXTitle];
        }
        if (bRowLegend) y += int(float(lh) * 0.13f);
        if (m_bAxesRotated) y += m_nBorderHeight;
    } else {
        y = m_rcPlot.bottom + t[kTopTicks] / 2 + lh / 8 + t[kTopTitle] + t[kTopLabels] + m_nBorderHeight;
    }
    if (m_wObjectType == kScientificGraph)
        for (const EXTRAAXISINFO& extra : m_aExtraXAxis)
            if (extra.nStyle != kHiddenStyle) y += ExtraXAxisStep(m[kXTicks]);
    return y + (bRowLegend ? 1 : 2) * lh * m_anLegendRows[0];
}

void BaseGrph::DrawLegend(int nPassed, int y) {
    if (m_nLegendLocation == vx::kLegendTop) y = LegendTopEdge();
    else if (m_nLegendLocation == vx::kLegendBottom) y = LegendBottomEdge(FALSE);
    RBaseEnt::DrawLegend(nPassed, y);
}

void BaseGrph::DrawLegendRows(int y) {
    if (m_nLegendStyle >= kFirstPerAxisStyle && m_nLegendStyle <= kLastPerAxisStyle) {
        RBaseEnt::DrawLegendRows(y);
        return;
    }
    if (m_nLegendLocation == vx::kLegendTop) RBaseEnt::DrawLegendRows(LegendTopEdge());
    else if (m_nLegendLocation == vx::kLegendBottom) RBaseEnt::DrawLegendRows(LegendBottomEdge(TRUE));
}
