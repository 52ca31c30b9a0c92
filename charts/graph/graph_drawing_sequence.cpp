// What the Graph draws between its layout and the end of the image: the
// plot-area frames, the margins, the titles and the legend, each under the
// action and the table mode that draw it.
#include "charts/graph/graph.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "render/backgrounds.h"
#include "render/borders.h"
#include "render/legend_base.h"
#include "render/titles.h"
#include "vxgraphs.h"

namespace {

constexpr int kGraphOnly = 0;
constexpr int kTableOnly = 1;
constexpr int kSeparatedAxes = 1;
// Actions from here on only compose the kept layers.
constexpr int kFirstComposeAction = 3;

}  // namespace

void Graph::DrawImageSequence(int nAction) {
    const bool graphShown = m_nActiveGraphTableMode != kTableOnly;
    const bool drawsData = nAction < kFirstComposeAction;
    if (graphShown) {
        ComputeAxisGaps();
        if (drawsData) DrawPlotFrames(vx::kChartBackgroundPass, m_pDataDC);
    }
    const RECT& plot = m_rcPlot;
    const RECT& table = m_rcGraphTable;
    if (!graphShown) {
        vx::PaintMargins(*this, table.left, table.top, table.right, table.bottom, table.left, table.top, table.right,
                         table.bottom, FALSE);
    } else {
        vx::PaintMargins(*this, plot.left, plot.top, plot.right, plot.bottom, table.left, table.top, table.right,
                         table.bottom, m_nActiveGraphTableMode != kGraphOnly);
        if (!m_bCurGridInFront) DrawPlotFrames(vx::kChartBorderPass, m_pDataDC);
    }
    if (nAction == VXRI_TOTAL) vx::DrawTitles(*this);
    if (!graphShown) return;
    if (nAction == VXRI_TOTAL && m_bCurGridInFront) DrawPlotFrames(vx::kChartBorderPass, m_pFrameDC);
    if (nAction <= VXRI_LEGEND) DrawPictureLegend();
    if (drawsData) DrawPlotFrames(vx::kBorderWithoutShadowPass, m_bCurGridInFront ? m_pFrameDC : m_pDataDC);
}

namespace {

// The style index of an axis's plot area: the axis, or its group.
int AreaStyleIndex(const BaseGrph& g, UINT axis) {
    if (g.m_aAxisGroups.GetSize() == 0) return int(axis);
    for (int group = 0; group < vx::kAxisAreaCount; ++group)
        if (g.m_aGroupAxes[size_t(group)].Contains(axis)) return group;
    return int(axis);
}

bool AreaHasStyle(const BaseGrph& g, int index) {
    if (index < 0 || index >= vx::kAxisAreaCount) return false;
    return g.m_anGraphGradientStyle[size_t(index)] != 0 || g.m_anGraphBitmapStyle[size_t(index)] != 0;
}

}  // namespace

void Graph::DrawPlotFrames(int nPass, CDC* pDC) {
    const bool separated = m_nMultiAxisStyle == kSeparatedAxes;
    const bool single = ShownAxisCount() == 1 || m_aAxisGroups.GetSize() == 1;
    int previousTop = 0;
    for (int i = 0; i < ShownAxisCount(); ++i) {
        const CRect& area = m_arcPlotArea[vx::ShownPos(i)];
        if (i > 0 && area.top == previousTop) continue;
        previousTop = area.top;
        const int style = AreaStyleIndex(*this, m_aShownAxes.GetAt(i));
        if (separated) {
            const bool fill = nPass == vx::kBorderWithoutShadowPass || !AreaHasStyle(*this, style);
            vx::DrawBevelFrame(*this, nPass, area.left, area.top, area.right, area.bottom, FALSE, pDC, 0, fill, TRUE);
        }
        if (nPass == vx::kChartBackgroundPass) AddPlotAreaBackgrounds(area, style, separated || single);
    }
    if (separated) return;
    const bool styledUnder = single && m_crGraphBack == vx::kStyledBackground && AreaHasStyle(*this, 0);
    const BOOL last = nPass == vx::kChartBackgroundPass && styledUnder ? FALSE : TRUE;
    vx::DrawBevelFrame(*this, nPass, m_rcPlot.left, m_rcPlot.top, m_rcPlot.right, m_rcPlot.bottom, FALSE, pDC, 0, TRUE,
                       last);
}

void Graph::AddPlotAreaBackgrounds(const RECT& area, int nStyleIndex, BOOL bOutline) {
    if (nStyleIndex < 0 || nStyleIndex >= vx::kAxisAreaCount) return;
    const size_t i = size_t(nStyleIndex);
    const RECT pixels = vx::LogicalToTarget(*this, area);
    BACKAREA record{};
    record.nLeft = pixels.left;
    record.nTop = pixels.top;
    record.nRight = pixels.right;
    record.nBottom = pixels.bottom;
    record.bOutline = bOutline;
    if (m_anGraphGradientStyle[i]) {
        BACKAREA gradient = record;
        gradient.nKind = vx::kBackAreaGradient;
        gradient.crGradientStart = m_acrGraphGradientStart[i];
        gradient.crGradientEnd = m_acrGraphGradientEnd[i];
        gradient.nStyle = m_anGraphGradientStyle[i];
        vx::AddBackArea(*this, gradient);
    }
    if (m_anGraphBitmapStyle[i]) {
        BACKAREA bitmap = record;
        bitmap.nKind = vx::kBackAreaBitmap;
        bitmap.hBitmap = AreaBitmap(nStyleIndex);
        bitmap.nBitmapStyle = m_anGraphBitmapStyle[i];
        vx::AddBackArea(*this, bitmap);
    }
}

HBITMAP Graph::AreaBitmap(int nStyleIndex) {
    const size_t i = size_t(nStyleIndex);
    if (m_ahGraphBitmapHost[i]) return m_ahGraphBitmapHost[i];
    if (!m_ahGraphBitmap[i]) m_ahGraphBitmap[i] = vx::LoadNamedBitmap(m_astrAreaBitmap[i]);
    return m_ahGraphBitmap[i];
}

void Graph::DrawPictureLegend() {
    AllocGdiCaches();
    const bool rows = (m_nLegendStyle >= 2 && m_nLegendStyle <= 5) ||
                      (m_nLegendStyle == 1 && m_nLegendLocation < vx::kLegendLeft);
    if (rows) DrawLegendRows(0);
    else DrawLegend(0, 0);
    FreeGdiCaches();
}
