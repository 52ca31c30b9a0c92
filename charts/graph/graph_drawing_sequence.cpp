// What the Graph draws between its layout and the end of the image, in its
// fixed order: the plot-area hot spot and occupied bands, backgrounds and
// first frames, bound zones, the axes before the data, the tables and the
// annotations behind the data, the data, the annotations in front, the
// margins, the second frames, the axes after the data, titles, the grid in
// front, point labels, header columns, the legend, the last frames, the
// data-table area and the floating tables; each step under the action, the
// table mode and the grid placement that draw it.
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "charts/graph/graph.h"
#include "charts/graph/graph_drawing_calls.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "render/backgrounds.h"
#include "render/borders.h"
#include "render/label_placement.h"
#include "render/legend_base.h"
#include "render/table_drawing.h"
#include "vxgraphs.h"

namespace {

constexpr int kGraphOnly = 0;
constexpr int kTableOnly = 1;
constexpr int kGraphAndTable = 2;
constexpr int kSeparatedAxes = 1;
// Actions from here on only compose the kept layers.
constexpr int kFirstComposeAction = 3;
constexpr int kPlotAreaHotSpot = 3;
// Date X axes of this style and above are not drawn.
constexpr int kFirstUndrawnDateXStyle = 4;
// DrawAxisAnnotations' axis argument.
constexpr int kYAxisAnnotations = 0;
constexpr int kXAxisAnnotations = 1;
// DrawAxisTitles' modes.
constexpr int kFitYTitleFont = 3;
constexpr int kAllAxisTitles = 0;
constexpr int kXTitlesAlone = 1;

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

bool TableAreaHasStyle(const BaseGrph& g) { return g.m_nTableGradientStyle != 0 || g.m_nTableBitmapStyle != 0; }

// The host's bitmap when it gave one, else the named one, loaded on first
// use and kept; a failed load is tried again at the next image.
HBITMAP BitmapInUse(const BaseGrph& g, UINT nNameBit, HBITMAP host, HBITMAP& loaded, LPCSTR pszName) {
    if (host) return host;
    if (!loaded) loaded = vx::LoadNamedBitmap(g, nNameBit, pszName);
    return loaded;
}

// How an area's background is to be painted under the picture.
struct AreaLook {
    int gradientStyle;
    COLORREF gradientStart;
    COLORREF gradientEnd;
    int bitmapStyle;
};

bool ShownTableAt(const BaseGrph& g, int t, int location, bool headerColumnOnly) {
    return g.m_abTableShow[size_t(t)] && g.m_anTableLocation[size_t(t)] == location &&
           (!headerColumnOnly || g.m_abTableHeaderColumn[size_t(t)]);
}

class DrawingSequence {
public:
    DrawingSequence(Graph& g, vx::graph::DrawingCalls& calls, int nAction)
        : g_(g), calls_(calls), action_(nAction), mode_(g.m_nActiveGraphTableMode),
          graphShown_(mode_ != kTableOnly), separated_(g.m_nMultiAxisStyle == kSeparatedAxes),
          gridInFront_(g.m_bCurGridInFront != 0) {}

    void Run() {
        AddPlotAreaHotSpot();
        AddOccupiedBands();
        g_.m_nColorCounter = 0;
        if (graphShown_) {
            calls_.ComputeAxisGaps();
            if (action_ < kFirstComposeAction) DrawBehindTheData();
        }
        DrawAfterTheData();
    }

private:
    // Steps up to the data: backgrounds, bound zones, axes pass 1, the
    // tables and the annotations behind the data, the data.
    void DrawBehindTheData() {
        DrawPlotFrames(vx::kChartBackgroundPass, g_.m_pDataDC);
        if (g_.GraphShowsBoundZones()) calls_.DrawBoundZones();
        calls_.TestYLabelOverlaps();
        if (!gridInFront_) DrawAxes(1);
        // The tables inside the plot go behind the data, into its layer.
        calls_.DrawTableAnnotations(vx::kTableDrawInside, 0, 0);
        DrawAnchoredTables({VXTA_AXIS, VXTA_AXISEDGE}, AnchorsInView(), false);
        if (!g_.m_bAnnotationsInFront && !g_.m_bHistogram) DrawAnnotations();
        calls_.PlotData();
    }

    void DrawAfterTheData() {
        if (g_.m_bAnnotationsInFront && !g_.m_bHistogram) DrawAnnotations();
        PaintMargins();
        if (graphShown_) {
            if (!gridInFront_) DrawBehindGridFinish();
            if (!gridInFront_) DrawAxes(2);
            if (!g_.m_bHistogram) DrawLineAnnotations(1);
        }
        if (action_ == VXRI_TOTAL) {
            calls_.DrawTitles();
            calls_.DrawTableAnnotations(vx::kTableDrawOutside, 0, 0);
        }
        pointLabelsShown_ = g_.m_nPointLabelHeight != 0;
        dataTableShown_ = g_.m_nTableTextHeight != 0;
        if (graphShown_) {
            DrawGraphFinish();
            if (action_ < kFirstComposeAction)
                DrawPlotFrames(vx::kBorderWithoutShadowPass, gridInFront_ ? g_.m_pFrameDC : g_.m_pDataDC);
        }
        if (mode_ != kGraphOnly) DrawTableArea();
        if (action_ == VXRI_TOTAL) calls_.DrawTableAnnotations(vx::kTableDrawFloating, 0, 0);
    }

    void AddPlotAreaHotSpot() {
        if (!g_.m_bGraphHotSpot || !graphShown_ || g_.m_anCurPlottingMethod[0] == VXPM_HISTOGRAM) return;
        const RECT& rc = g_.m_rcPlot;
        g_.m_aHotSpots.Add(rc.left, rc.top, rc.right, rc.bottom, kPlotAreaHotSpot, 0, 0);
    }

    // The bands above and below each plot area that labels keep clear of:
    // between the axis area and the plot area, or a thin band just outside
    // the axis area where the two meet.
    void AddOccupiedBands() {
        vx::ResetOccupiedRects(g_);
        const int g = separated_ ? g_.m_nTextHeight : std::max(g_.m_nTextHeight / 10, 1);
        for (int i = 0; i < g_.ShownAxisCount(); ++i) {
            const RECT& axis = g_.m_arcAxisArea[vx::ShownPos(i)];
            const RECT& plot = g_.m_arcPlotArea[vx::ShownPos(i)];
            if (axis.top != plot.top) g_.m_aOccupiedRects.Add(axis.left, axis.top, axis.right, plot.top);
            else g_.m_aOccupiedRects.Add(axis.left, axis.top - g, axis.right, axis.top);
            if (axis.bottom != plot.bottom) g_.m_aOccupiedRects.Add(axis.left, plot.bottom, axis.right, axis.bottom);
            else g_.m_aOccupiedRects.Add(axis.left, axis.bottom, axis.right, axis.bottom + g);
        }
    }

    // The plot areas' frames of one pass: one per distinct band top with
    // separated axes, one around the whole plot with grouped axes.  The
    // background pass also records the areas' gradients and bitmaps.
    void DrawPlotFrames(int nPass, CDC* pDC) {
        const bool single = g_.ShownAxisCount() == 1 || g_.m_aAxisGroups.GetSize() == 1;
        int previousTop = 0;
        for (int i = 0; i < g_.ShownAxisCount(); ++i) {
            const CRect& area = g_.m_arcPlotArea[vx::ShownPos(i)];
            if (i > 0 && area.top == previousTop) continue;
            previousTop = area.top;
            const int style = AreaStyleIndex(g_, g_.m_aShownAxes.GetAt(i));
            if (separated_) {
                const bool fill = nPass == vx::kBorderWithoutShadowPass || !AreaHasStyle(g_, style);
                calls_.DrawBevelFrame(nPass, area, FALSE, pDC, fill, TRUE);
            }
            if (nPass == vx::kChartBackgroundPass) AddPlotAreaBackgrounds(area, style, separated_ || single);
        }
        if (separated_) return;
        const bool styledUnder = single && g_.m_crGraphBack == vx::kStyledBackground && AreaHasStyle(g_, 0);
        const BOOL last = nPass == vx::kChartBackgroundPass && styledUnder ? FALSE : TRUE;
        calls_.DrawBevelFrame(nPass, g_.m_rcPlot, FALSE, pDC, TRUE, last);
    }

    void AddPlotAreaBackgrounds(const RECT& area, int nStyleIndex, BOOL bOutline) {
        if (nStyleIndex < 0 || nStyleIndex >= vx::kAxisAreaCount) return;
        const size_t i = size_t(nStyleIndex);
        const AreaLook look{g_.m_anGraphGradientStyle[i], g_.m_acrGraphGradientStart[i], g_.m_acrGraphGradientEnd[i],
                            g_.m_anGraphBitmapStyle[i]};
        const HBITMAP bitmap =
            look.bitmapStyle ? BitmapInUse(g_, vx::AreaBitmapName(i), g_.m_ahGraphBitmapHost[i], g_.m_ahGraphBitmap[i],
                                           g_.m_astrAreaBitmap[i])
                             : HBITMAP();
        AddBackgrounds(area, look, bitmap, bOutline);
    }

    // A gradient record, then a bitmap record, for what the area asks for;
    // corners in the target's pixels.  A full table drops them.
    void AddBackgrounds(const RECT& logical, const AreaLook& look, HBITMAP bitmap, BOOL bOutline) {
        const RECT pixels = vx::LogicalToTarget(g_, logical);
        BACKAREA record{};
        record.nLeft = pixels.left;
        record.nTop = pixels.top;
        record.nRight = pixels.right;
        record.nBottom = pixels.bottom;
        record.bOutline = bOutline;
        if (look.gradientStyle) {
            BACKAREA gradient = record;
            gradient.nKind = vx::kBackAreaGradient;
            gradient.crGradientStart = look.gradientStart;
            gradient.crGradientEnd = look.gradientEnd;
            gradient.nStyle = look.gradientStyle;
            vx::AddBackArea(g_, gradient);
        }
        if (look.bitmapStyle) {
            BACKAREA image = record;
            image.nKind = vx::kBackAreaBitmap;
            image.hBitmap = bitmap;
            image.nBitmapStyle = look.bitmapStyle;
            vx::AddBackArea(g_, image);
        }
    }

    // The Y axes of every shown position, then the X axis.
    void DrawAxes(int nPass) {
        calls_.DrawYAxes(nPass);
        DrawXAxisPass(nPass);
    }

    void DrawXAxisPass(int nPass) {
        if (g_.m_nDateMode != 0) {
            if (g_.m_nXAxisStyle < kFirstUndrawnDateXStyle) calls_.DrawDateXAxis(nPass);
        } else if (g_.m_bAxesRotated) {
            calls_.DrawRotatedXAxis(nPass);
        } else {
            calls_.DrawXAxis(nPass);
        }
    }

    // The groups with an axis in view when a grouping table is set, else
    // the axes in view: what the axis-anchored tables' locations count.
    std::vector<int> AnchorsInView() const {
        std::vector<int> anchors;
        const int groups = std::min(int(g_.m_aAxisGroups.GetSize()), vx::kAxisAreaCount);
        for (int group = 0; group < groups; ++group) {
            for (int i = 0; i < g_.ShownAxisCount(); ++i) {
                if (!g_.m_aGroupAxes[size_t(group)].Contains(g_.m_aShownAxes.GetAt(i))) continue;
                anchors.push_back(group);
                break;
            }
        }
        if (groups == 0) anchors = ShownAxes();
        return anchors;
    }

    std::vector<int> ShownAxes() const {
        std::vector<int> axes;
        for (int i = 0; i < g_.ShownAxisCount(); ++i) axes.push_back(int(g_.m_aShownAxes.GetAt(i)));
        return axes;
    }

    // For each anchor, every shown table at one of the locations base +
    // anchor (only those with a header column, and only that column, when
    // asked).
    void DrawAnchoredTables(std::initializer_list<int> bases, const std::vector<int>& anchors, bool headerColumnOnly) {
        for (int anchor : anchors) {
            for (int t = 0; t < vx::kTableAnnotationCount; ++t) {
                for (int base : bases) {
                    if (!ShownTableAt(g_, t, base + anchor, headerColumnOnly)) continue;
                    calls_.DrawTableAnnotations(vx::kTableDrawOne, headerColumnOnly, t);
                    break;
                }
            }
        }
    }

    bool ShowsAnnotations(BOOL bShow, bool bValuesGiven) const {
        return bShow || (g_.m_bShowAnnotations && bValuesGiven);
    }

    void DrawLineAnnotations(int nPass) {
        if (ShowsAnnotations(g_.m_bShowHorzLineAnnotations, g_.m_adHorzLineAnnotationValue.GetSize() != 0))
            calls_.DrawHorzLineAnnotations(nPass);
        if (ShowsAnnotations(g_.m_bShowVertLineAnnotations, g_.m_adVertLineAnnotationValue.GetSize() != 0))
            calls_.DrawVertLineAnnotations(nPass);
    }

    // The line, axis and graph annotations, behind or in front of the data.
    void DrawAnnotations() {
        DrawLineAnnotations(0);
        if (!g_.m_bAxesRotated) {
            if (ShowsAnnotations(g_.m_bShowXAxisAnnotations, g_.m_adXAxisAnnotationValue.GetSize() != 0 &&
                                                                 g_.m_aXAxisAnnotationText.GetSize() != 0))
                calls_.DrawAxisAnnotations(kXAxisAnnotations);
            if (ShowsAnnotations(g_.m_bShowYAxisAnnotations, g_.m_adYAxisAnnotationValue.GetSize() != 0 &&
                                                                 g_.m_aYAxisAnnotationText.GetSize() != 0))
                calls_.DrawAxisAnnotations(kYAxisAnnotations);
        }
        if (ShowsAnnotations(g_.m_bShowGraphAnnotations, g_.m_adGraphAnnotX.GetSize() != 0))
            calls_.DrawGraphAnnotations();
    }

    void PaintMargins() {
        if (mode_ == kTableOnly) calls_.PaintMargins(g_.m_rcGraphTable, g_.m_rcGraphTable, FALSE);
        else calls_.PaintMargins(g_.m_rcPlot, g_.m_rcGraphTable, mode_ == kGraphAndTable);
    }

    // With separated axes: the gaps between the bands filled and the
    // tables anchored outside the axes drawn.
    void DrawAxisGaps(int nPass) {
        if (!separated_) return;
        calls_.FillAxisGaps(nPass);
        DrawAnchoredTables({VXTA_AXISOUTSIDE}, AnchorsInView(), false);
    }

    void DrawBehindGridFinish() {
        DrawAxisGaps(0);
        DrawPlotFrames(vx::kChartBorderPass, g_.m_pDataDC);
    }

    // Axis titles, the grid in front, the X title beside the table, point
    // labels, header columns and the legend.
    void DrawGraphFinish() {
        if (action_ == VXRI_TOTAL) {
            calls_.DrawAxisTitles(kFitYTitleFont);
            calls_.DrawAxisTitles(kAllAxisTitles);
            if (gridInFront_) DrawGridInFront();
            if (!g_.m_bXTitleOwnLine && g_.m_bXByPointNumber && mode_ == kGraphAndTable) DrawTableXTitle();
        }
        if ((action_ == VXRI_TOTAL || action_ == VXRI_OVERLAY) && g_.m_bXByPointNumber && pointLabelsShown_ &&
            !g_.m_bAxesRotated && g_.m_nDateMode == 0)
            calls_.DrawPointLabels(mode_ == kGraphAndTable ? 1 : 0);
        if (action_ == VXRI_TOTAL) DrawAnchoredTables({VXTA_AXISOUTSIDE, VXTA_AXIS, VXTA_AXISEDGE}, ShownAxes(), true);
        if (action_ == VXRI_TOTAL || action_ == VXRI_LEGEND) DrawPictureLegend();
    }

    // The axes and second frames drawn after the data, into the frame
    // layer: with separated axes the X axis around the gap fill and the
    // frames, with grouped axes once.
    void DrawGridInFront() {
        DrawXAxisPass(separated_ ? 1 : 0);
        DrawAxisGaps(1);
        DrawPlotFrames(vx::kChartBorderPass, g_.m_pFrameDC);
        if (separated_) DrawXAxisPass(2);
        calls_.DrawYAxes(0);
    }

    // The X title beside the data table, once per image.
    void DrawTableXTitle() {
        if (xTitleBesideTable_) return;
        xTitleBesideTable_ = true;
        calls_.DrawTableXTitle();
    }

    void DrawPictureLegend() {
        calls_.AllocGdiCaches();
        const int style = g_.m_nLegendStyle;
        const bool rows = (style >= 2 && style <= 5) || (style == 1 && g_.m_nLegendLocation < vx::kLegendLeft);
        if (rows) calls_.DrawLegendRows(0);
        else calls_.DrawLegend(0, 0);
        calls_.FreeGdiCaches();
    }

    // The data-table area: its frame and backgrounds, the tables beside
    // the data table, the X title, point labels and the data table.
    void DrawTableArea() {
        const RECT& table = g_.m_rcGraphTable;
        // Filled only without a gradient or bitmap, which the background
        // painter lays under the picture, at any logical width.
        const BOOL fill = !TableAreaHasStyle(g_);
        calls_.DrawBevelFrame(vx::kTableBackgroundPass, table, FALSE, g_.m_pDataDC, fill, TRUE);
        AddTableAreaBackgrounds();
        if (action_ == VXRI_TOTAL) DrawAnchoredTables({VXTA_DATATABLE}, {0}, true);
        if (action_ == VXRI_TOTAL && dataTableShown_) {
            if (mode_ == kTableOnly && g_.m_bXTitleOwnLine) calls_.DrawAxisTitles(kXTitlesAlone);
            if (!g_.m_bXTitleOwnLine) DrawTableXTitle();
        }
        if ((action_ == VXRI_TOTAL || action_ == VXRI_OVERLAY) && mode_ == kTableOnly && g_.m_bXByPointNumber &&
            pointLabelsShown_ && g_.m_nDateMode == 0)
            calls_.DrawPointLabels(1);
        if (action_ < kFirstComposeAction && dataTableShown_) calls_.DrawDataTable(action_ == VXRI_TOTAL ? 1 : 0);
        calls_.DrawBevelFrame(vx::kTableBorderPass, table, FALSE, g_.m_pDataDC, fill, TRUE);
        if (action_ == VXRI_TOTAL) DrawAnchoredTables({VXTA_DATATABLE}, {0}, false);
    }

    void AddTableAreaBackgrounds() {
        const AreaLook look{g_.m_nTableGradientStyle, g_.m_crTableGradientStart, g_.m_crTableGradientEnd,
                            g_.m_nTableBitmapStyle};
        const HBITMAP bitmap =
            look.bitmapStyle
                ? BitmapInUse(g_, vx::kTableBitmapName, g_.m_hTableBitmapHost, g_.m_hTableBitmap, g_.m_strTableBitmap)
                : HBITMAP();
        AddBackgrounds(g_.m_rcGraphTable, look, bitmap, TRUE);
    }

    Graph& g_;
    vx::graph::DrawingCalls& calls_;
    const int action_;
    const int mode_;
    const bool graphShown_;
    const bool separated_;
    const bool gridInFront_;
    bool pointLabelsShown_ = false;
    bool dataTableShown_ = false;
    bool xTitleBesideTable_ = false;
};

}  // namespace

void Graph::DrawImageSequence(int nAction) {
    vx::graph::GraphDrawingCalls calls(*this);
    RunDrawingSequence(nAction, calls);
}

void Graph::RunDrawingSequence(int nAction, vx::graph::DrawingCalls& calls) {
    DrawingSequence(*this, calls, nAction).Run();
}

void Graph::DrawLinearYAxis(vx::ShownPos pos, int nPass, int nSide) {
    if (m_bAxesRotated) DrawRotatedYAxis(nPass, nSide);
    else BaseGrph::DrawLinearYAxis(pos, nPass, nSide);
}
