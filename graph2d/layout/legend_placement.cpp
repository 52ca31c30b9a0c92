// The legend of a 2D graph: above or below the plot clear of the X axis
// labels and titles, the extra X axes and the data table; or, in the
// per-axis styles, one block for each shown axis (or group of axes) in or
// beside its band.
#include "graph2d/layout/layout_margins.h"
#include "graph2d/layout/legend_rules.h"
#include "graph2d/model/base_grph.h"
#include "render/legend_base.h"
#include "render/legend_pass.h"

using namespace vx::margins;

namespace {

constexpr WORD kScientificGraph = 304;
constexpr int kHiddenStyle = 5;
constexpr int kFirstPerAxisStyle = 2, kLastPerAxisStyle = 5;
constexpr int kAboveBandStyle = 3;   // above the band's axis area, on the desk
constexpr int kInBandStyle = 4;      // rows at the top of the band's axis area
constexpr int kOneALineStyle = 5;    // one entry a line, left of the band
constexpr float kRowLegendDrop = 0.13f, kBlockShift = 0.12f;

// y moved by `factor` legend heights: the single-precision factor is
// applied in double, so (int)(1000 + 100 x 0.12) is 1011, not 1012.
int Shifted(int y, int lh, float factor) { return int(double(y) + double(lh) * double(factor)); }

bool IsPerAxisStyle(int style) { return style >= kFirstPerAxisStyle && style <= kLastPerAxisStyle; }

// The axis area of block `block`'s band.  With axis groups the block
// counts groups, not shown axes: every axis of a group shares the band,
// so that of its first shown axis serves.
const CRect& BandArea(const BaseGrph& g, int block) {
    if (g.m_aAxisGroups.GetSize() > 0) {
        const NCUIntArray& axes = g.m_aShownGroupAxes[vx::ShownPos(block)];
        for (int k = 0; k < g.ShownAxisCount(); ++k)
            if (axes.Contains(g.m_aShownAxes.GetAt(k))) return g.m_arcAxisArea[vx::ShownPos(k)];
    }
    return g.m_arcAxisArea[vx::ShownPos(block)];
}

// Draws the blocks of the per-axis legend styles 2 to 5.
class PerAxisLegend {
public:
    PerAxisLegend(BaseGrph& chart, const vx::LegendPass& pass)
        : g_(chart),
          pass_(pass),
          lh_(chart.m_nLegendTextHeight),
          indent_(chart.m_nLegendStyle == kAboveBandStyle ? 0 : chart.m_nTextWidth / 2) {}

    void DrawBlock(int block) {
        const int rows = g_.m_anLegendRows[size_t(block)];
        if (rows <= 0) return;
        const int y = BlockBase(block, rows);
        if (g_.m_nLegendStyle == kOneALineStyle) DrawLines(block, y);
        else DrawRows(block, rows, y);
    }

private:
    // The bottom edge of the block's last row (of its first line in style 5).
    int BlockBase(int block, int rows) const {
        const CRect& band = BandArea(g_, block);
        int y = g_.m_anBandLegendBottom[vx::ShownPos(block)];
        if (g_.m_nLegendStyle == kInBandStyle) y = rows * lh_ + band.top;
        if (g_.m_nLegendStyle == kOneALineStyle) y = band.top + lh_;
        return Shifted(y, lh_, g_.m_nLegendStyle == kAboveBandStyle ? -kBlockShift : kBlockShift);
    }

    void DrawRows(int block, int rows, int y) {
        const int* rowItems = &g_.m_anLegendRowItems[size_t(vx::legend::kLegendBlockRows * block)];
        int x = 0, row = 0, position = 1;
        for (int k = 0; k < pass_.Entries() && row < vx::legend::kLegendBlockRows; ++k) {
            const LEGENDENTRY& entry = pass_.Entry(k);
            if (!vx::legend::EntryInBlock(g_, entry, block)) continue;
            g_.DrawLegendItem(pass_.dc(), g_.m_rcPlot.left + indent_ + x, y - (rows - row - 1) * lh_ + lh_, entry.nId,
                              0, 0, k, TRUE, nullptr, 0);
            x += entry.nSymbolWidth + entry.nTextWidth + 3 * g_.m_nLegendTextWidth;
            if (++position > rowItems[row]) {
                x = 0;
                position = 1;
                ++row;
            }
        }
    }

    // An entry without a symbol (900) leaves its line empty.
    void DrawLines(int block, int y) {
        const int x = int(5.5 * g_.m_nTextWidth) + vx::LegendOffset(g_, g_.m_nLeftLegendOffset);
        int line = 1;
        for (int k = 0; k < pass_.Entries(); ++k) {
            const LEGENDENTRY& entry = pass_.Entry(k);
            if (!vx::legend::EntryInBlock(g_, entry, block)) continue;
            if (entry.nSymbol != vx::kNoLegendSymbol)
                g_.DrawLegendItem(pass_.dc(), x, y + (line + 1) * lh_, entry.nId, 0, 0, k, FALSE, nullptr, 0);
            ++line;
        }
    }

    BaseGrph& g_;
    const vx::LegendPass& pass_;
    const int lh_, indent_;
};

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
            y = int(h / (bRowLegend ? 4.0 : 6.0)) + m_rcGraphTable.bottom + m_nShadowDepthY;
            if (m_bXTitleOwnLine) y += m[kXTitle];
        }
        if (bRowLegend) y = Shifted(y, lh, kRowLegendDrop);
        if (m_bAxesRotated) y += m_nShadowDepthY;
    } else {
        y = m_rcPlot.bottom + t[kTopTicks] / 2 + lh / 8 + t[kTopTitle] + t[kTopLabels] + m_nShadowDepthY;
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

// The layout gives the position: the one passed is not used.
void BaseGrph::DrawLegendRows(int) {
    if (IsPerAxisStyle(m_nLegendStyle)) {
        DrawPerAxisLegend();
        return;
    }
    if (m_nLegendLocation == vx::kLegendTop) RBaseEnt::DrawLegendRows(LegendTopEdge());
    else if (m_nLegendLocation == vx::kLegendBottom) RBaseEnt::DrawLegendRows(LegendBottomEdge(TRUE));
}

void BaseGrph::DrawPerAxisLegend() {
    m_aLegendHotSpots.RemoveAll();
    if (m_nSubsets == 1 && m_anLegendSubsets.GetSize() == 0) return;
    const vx::LegendColors colors = m_nLegendStyle == kAboveBandStyle ? vx::LegendColors{m_crDeskBack, m_crDeskFore}
                                                                       : vx::LegendColors{m_crGraphBack, m_crGraphFore};
    const vx::LegendPass pass(*this, colors);
    if (!pass.dc()) return;
    PerAxisLegend legend(*this, pass);
    for (int block = 0; block < vx::legend::LegendBlockCount(*this); ++block) legend.DrawBlock(block);
}
