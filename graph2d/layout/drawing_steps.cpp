/*
 * Supplies the steps a chart kind's drawing sequence is put together from, with the conditions
 * under which each applies. Drawing goes out through the DrawingCalls object, while hot spots,
 * occupied rectangles and background records are added to the chart. The constructor copies the
 * table mode, axis separation and grid position into constants, so the steps of one image agree on
 * them even if the chart's fields change meanwhile. The derived class orders the steps; just short
 * runs, such as gaps before frames, are fixed here.
 */
#include "graph2d/layout/drawing_steps.h"

#include <algorithm>

#include "platform/afx/gdi/metafile_dc.h"
#include "render/area_backgrounds.h"
#include "render/backgrounds.h"
#include "render/borders.h"
#include "render/label_placement.h"
#include "render/legend_base.h"
#include "render/table_drawing.h"
#include "render/truncated_product.h"
#include "vxgraphs.h"

namespace vx {
namespace {

// The m_nMultiAxisStyle value that gives axes separate frames and gaps; other values get one frame
// around the whole plot.
constexpr int kSeparatedAxes = 1;
constexpr int kPlotAreaHotSpot = 3;
// DrawAxisTitles' modes.
constexpr int kFitYTitleFont = 3;
constexpr int kAllAxisTitles = 0;
// DrawAxisAnnotations' axis argument.
constexpr int kYAxisAnnotations = 0;
constexpr int kXAxisAnnotations = 1;

// The style index of an axis's plot area: the axis, or its group.
int AreaStyleIndex(const BaseGrph& g, UINT axis) {
    // Without groups an axis is its own index. With groups, axis 3 found in group 1 gives 1, and
    // an axis found in no group falls back to its own number.
    if (g.m_aAxisGroups.GetSize() == 0) return int(axis);
    for (int group = 0; group < kAxisAreaCount; ++group)
        if (g.m_aGroupAxes[size_t(group)].Contains(axis)) return group;
    return int(axis);
}

bool AreaHasStyle(const BaseGrph& g, int index) {
    // The range is checked before the conversion to size_t, which would turn a negative index into
    // a huge one.
    return index >= 0 && index < kAxisAreaCount && HasStyle(GraphAreaLook(g, size_t(index)));
}

bool ShownTableAt(const BaseGrph& g, int t, int location, bool headerColumnOnly) {
    return g.m_abTableShow[size_t(t)] && g.m_anTableLocation[size_t(t)] == location &&
           (!headerColumnOnly || g.m_abTableHeaderColumn[size_t(t)]);
}

}  // namespace

// graphShown_ is computed from mode_, so mode_ must stay declared ahead of it in the class.
DrawingSteps::DrawingSteps(BaseGrph& g, DrawingCalls& calls, int nAction)
    : g_(g), calls_(calls), action_(nAction), mode_(g.m_nActiveGraphTableMode), graphShown_(mode_ != kTableOnly),
      separated_(g.m_nMultiAxisStyle == kSeparatedAxes), gridInFront_(g.m_bCurGridInFront != 0) {}

void DrawingSteps::AddPlotAreaHotSpot() {
    // Only entry 0 of the plotting methods is tested, so a histogram in another entry does not
    // suppress the hot spot.
    if (!g_.m_bGraphHotSpot || !graphShown_ || g_.m_anCurPlottingMethod[0] == VXPM_HISTOGRAM) return;
    const RECT& rc = g_.m_rcPlot;
    g_.m_aHotSpots.Add(rc.left, rc.top, rc.right, rc.bottom, kPlotAreaHotSpot, 0, 0);
}

// Between the axis area and the plot area, or a thin band just outside the
// axis area where the two meet.
void DrawingSteps::AddOccupiedBands() {
    ResetOccupiedRects(g_);
    // Thickness of a band where the two areas meet: a text height of 25 gives 25 with separated
    // axes and 2 otherwise. The minimum of 1 keeps the band from vanishing at heights below 10.
    const int g = separated_ ? g_.m_nTextHeight : std::max(g_.m_nTextHeight / 10, 1);
    for (int i = 0; i < g_.ShownAxisCount(); ++i) {
        const RECT& axis = g_.m_arcAxisArea[ShownPos(i)];
        const RECT& plot = g_.m_arcPlotArea[ShownPos(i)];
        // Axis top 40 and plot top 52 give a band from 40 to 52; with both at 40 and g at 2 it
        // runs from 38 to 40. The bottom edge mirrors this.
        if (axis.top != plot.top) g_.m_aOccupiedRects.Add(axis.left, axis.top, axis.right, plot.top);
        else g_.m_aOccupiedRects.Add(axis.left, axis.top - g, axis.right, axis.top);
        if (axis.bottom != plot.bottom) g_.m_aOccupiedRects.Add(axis.left, plot.bottom, axis.right, axis.bottom);
        else g_.m_aOccupiedRects.Add(axis.left, axis.bottom, axis.right, axis.bottom + g);
    }
}

// One frame per distinct band top with separated axes, one around the
// whole plot with grouped axes.
void DrawingSteps::DrawPlotFrames(int nPass, CDC* pDC) {
    const bool single = g_.ShownAxisCount() == 1 || g_.m_aAxisGroups.GetSize() == 1;
    int previousTop = 0;
    for (int i = 0; i < g_.ShownAxisCount(); ++i) {
        const CRect& area = g_.m_arcPlotArea[ShownPos(i)];
        // Only the previous top is compared, so repeats are skipped when they are neighbours: tops
        // 10, 10, 80 leave two areas. The test of i lets the first area through even when its top
        // is 0.
        if (i > 0 && area.top == previousTop) continue;
        previousTop = area.top;
        const int style = AreaStyleIndex(g_, g_.m_aShownAxes.GetAt(i));
        if (separated_) {
            // Except in kBorderWithoutShadowPass, a styled area is not filled, as its own
            // background supplies the surface.
            const bool fill = nPass == kBorderWithoutShadowPass || !AreaHasStyle(g_, style);
            calls_.DrawBevelFrame(nPass, area, FALSE, pDC, fill, TRUE);
        }
        // Tied to one pass, so the other frame passes do not record the same backgrounds again.
        if (nPass == kChartBackgroundPass) AddPlotAreaBackgrounds(area, style, separated_ || single);
    }
    // With separated axes the loop has drawn the frames; otherwise it has at most recorded
    // backgrounds, and the one common frame follows.
    if (separated_) return;
    const bool styledUnder = single && g_.m_crGraphBack == kStyledBackground && AreaHasStyle(g_, 0);
    const BOOL last = nPass == kChartBackgroundPass && styledUnder ? FALSE : TRUE;
    calls_.DrawBevelFrame(nPass, g_.m_rcPlot, FALSE, pDC, TRUE, last);
}

void DrawingSteps::AddPlotAreaBackgrounds(const RECT& area, int nStyleIndex, BOOL bOutline) {
    // AreaStyleIndex can return a plain axis number, which may lie beyond the styled areas; such
    // an index records nothing.
    if (nStyleIndex < 0 || nStyleIndex >= kAxisAreaCount) return;
    AddGraphAreaBackgrounds(g_, area, size_t(nStyleIndex), bOutline);
}

std::vector<int> DrawingSteps::ShownAxes() const {
    std::vector<int> axes;
    for (int i = 0; i < g_.ShownAxisCount(); ++i) axes.push_back(int(g_.m_aShownAxes.GetAt(i)));
    return axes;
}

void DrawingSteps::DrawAnchoredTables(std::initializer_list<int> bases, const std::vector<int>& anchors,
                                      bool headerColumnOnly) {
    // Anchors are the outer loop, so tables come out anchor by anchor, and in index order within
    // an anchor.
    for (int anchor : anchors) {
        for (int t = 0; t < kTableAnnotationCount; ++t) {
            for (int base : bases) {
                if (!ShownTableAt(g_, t, base + anchor, headerColumnOnly)) continue;
                calls_.DrawTableAnnotations(kTableDrawOne, headerColumnOnly, t);
                // A table has a single location, so the first base that fits settles it.
                break;
            }
        }
    }
}

// The tables inside the plot go behind the data, into its layer.
void DrawingSteps::DrawTablesBehindTheData() {
    calls_.DrawTableAnnotations(kTableDrawInside, 0, 0);
    DrawAnchoredTables({VXTA_AXIS, VXTA_AXISEDGE}, g_.TableAnchorsInView(), false);
}

bool DrawingSteps::ShowsAnnotations(BOOL bShow, bool bValuesGiven) const {
    // A kind's own flag is enough even without values; the general flag counts only when there are
    // values to show.
    return bShow || (g_.m_bShowAnnotations && bValuesGiven);
}

void DrawingSteps::DrawLineAnnotations(int nPass) {
    if (ShowsAnnotations(g_.m_bShowHorzLineAnnotations, g_.m_adHorzLineAnnotationValue.GetSize() != 0))
        calls_.DrawHorzLineAnnotations(nPass);
    if (ShowsAnnotations(g_.m_bShowVertLineAnnotations, g_.m_adVertLineAnnotationValue.GetSize() != 0))
        calls_.DrawVertLineAnnotations(nPass);
}

void DrawingSteps::DrawAnnotations() {
    DrawLineAnnotations(0);
    // Rotated axes lose just the X and Y axis annotations. Under the general flag these need both
    // values and texts, where lines need values alone.
    if (!g_.m_bAxesRotated) {
        if (ShowsAnnotations(g_.m_bShowXAxisAnnotations,
                             g_.m_adXAxisAnnotationValue.GetSize() != 0 && g_.m_aXAxisAnnotationText.GetSize() != 0))
            calls_.DrawAxisAnnotations(kXAxisAnnotations);
        if (ShowsAnnotations(g_.m_bShowYAxisAnnotations,
                             g_.m_adYAxisAnnotationValue.GetSize() != 0 && g_.m_aYAxisAnnotationText.GetSize() != 0))
            calls_.DrawAxisAnnotations(kYAxisAnnotations);
    }
    if (ShowsAnnotations(g_.m_bShowGraphAnnotations, g_.m_adGraphAnnotX.GetSize() != 0))
        calls_.DrawGraphAnnotations();
}

void DrawingSteps::PaintMargins() {
    // With the table alone, its rectangle is the inner one and is repeated merely to fill the
    // second argument, which FALSE switches off.
    if (mode_ == kTableOnly) calls_.PaintMargins(g_.m_rcGraphTable, g_.m_rcGraphTable, FALSE);
    else calls_.PaintMargins(g_.m_rcPlot, g_.m_rcGraphTable, mode_ == kGraphAndTable);
}

void DrawingSteps::DrawAxisGaps(int nPass) {
    if (!separated_) return;
    calls_.FillAxisGaps(nPass);
    DrawAnchoredTables({VXTA_AXISOUTSIDE}, g_.TableAnchorsInView(), false);
}

void DrawingSteps::DrawBehindGridFinish() {
    // Gaps come first, since a fill made afterwards could cover the edges of the frames.
    DrawAxisGaps(0);
    DrawPlotFrames(kChartBorderPass, g_.m_pDataDC);
}

void DrawingSteps::DrawAxisTitles() {
    // Both sizes restart from the full scale, so that a font fitted for an earlier image is not
    // the starting point. The fitting call must then precede the one that draws the titles.
    g_.m_nYTitleFontHeight = TruncatedProduct(g_.m_fAxisTitleScale, g_.m_nTextHeight);
    g_.m_nYTitleFontWidth = TruncatedProduct(g_.m_fAxisTitleScale, g_.m_nTextWidth);
    calls_.DrawAxisTitles(kFitYTitleFont);
    calls_.DrawAxisTitles(kAllAxisTitles);
}

void DrawingSteps::DrawLegendBetweenCaches(LegendForm form) {
    calls_.AllocGdiCaches();
    switch (form) {
    case LegendForm::kBlock: calls_.DrawLegend(0, 0); break;
    case LegendForm::kRows: calls_.DrawLegendRows(0); break;
    case LegendForm::kContourScale: calls_.DrawContourLegend(); break;
    }
    calls_.FreeGdiCaches();
}

bool DrawingSteps::LegendInRows(int nLastRowStyle) const {
    const int style = g_.m_nLegendStyle;
    // With nLastRowStyle at 3, styles 2 and 3 give rows and 4 does not. Style 1 ignores that limit
    // and depends on the location alone; style 0 never gives rows.
    return (style >= 2 && style <= nLastRowStyle) || (style == 1 && g_.m_nLegendLocation < kLegendLeft);
}

}  // namespace vx
