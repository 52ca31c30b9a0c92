// What the Graph draws between its layout and the end of the image, in its
// fixed order: the plot-area hot spot and occupied bands, backgrounds and
// first frames, bound zones, the axes before the data, the tables and the
// annotations behind the data, the data, the annotations in front, the
// margins, the second frames, the axes after the data, titles, the grid in
// front, point labels, header columns, the legend, the last frames, the
// data-table area and the floating tables; each step under the action, the
// table mode and the grid placement that draw it.
#include "charts/graph/graph.h"
#include "charts/graph/graph_drawing_calls.h"
#include "graph2d/layout/drawing_steps.h"
#include "graph2d/layout/y_side_fields.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "render/area_backgrounds.h"
#include "render/backgrounds.h"
#include "render/borders.h"
#include "render/table_drawing.h"
#include "vxgraphs.h"

namespace {

// Date X axes of this style and above are not drawn.
constexpr int kFirstUndrawnDateXStyle = 4;
// DrawAxisTitles' mode of the X titles alone.
constexpr int kXTitlesAlone = 1;
// The legend styles drawn in rows wherever the legend is.
constexpr int kLastRowLegendStyle = 5;

bool TableAreaHasStyle(const BaseGrph& g) { return g.m_nTableGradientStyle != 0 || g.m_nTableBitmapStyle != 0; }

class DrawingSequence : vx::DrawingSteps {
public:
    DrawingSequence(Graph& g, vx::DrawingCalls& calls, int nAction) : DrawingSteps(g, calls, nAction) {}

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
        DrawTablesBehindTheData();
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
        dataTableShown_ = g_.m_nDataTableTextHeight != 0;
        if (graphShown_) {
            DrawGraphFinish();
            if (action_ < kFirstComposeAction)
                DrawPlotFrames(vx::kBorderWithoutShadowPass, gridInFront_ ? g_.m_pFrameDC : g_.m_pDataDC);
        }
        if (mode_ != kGraphOnly) DrawTableArea();
        if (action_ == VXRI_TOTAL) calls_.DrawTableAnnotations(vx::kTableDrawFloating, 0, 0);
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
            calls_.DrawXAxis(nPass, 0, 0, 0, 0);
        }
    }

    // Axis titles, the grid in front, the X title beside the table, point
    // labels, header columns and the legend.
    void DrawGraphFinish() {
        if (action_ == VXRI_TOTAL) {
            DrawAxisTitles();
            if (gridInFront_) DrawGridInFront();
            if (!g_.m_bXTitleOwnLine && g_.m_bXByPointNumber && mode_ == kGraphAndTable) DrawTableXTitle();
        }
        if ((action_ == VXRI_TOTAL || action_ == VXRI_OVERLAY) && g_.m_bXByPointNumber && pointLabelsShown_ &&
            !g_.m_bAxesRotated && g_.m_nDateMode == 0)
            calls_.DrawPointLabels(mode_ == kGraphAndTable ? 1 : 0);
        if (action_ == VXRI_TOTAL) DrawAnchoredTables({VXTA_AXISOUTSIDE, VXTA_AXIS, VXTA_AXISEDGE}, ShownAxes(), true);
        if (action_ == VXRI_TOTAL || action_ == VXRI_LEGEND)
            DrawLegendBetweenCaches(LegendInRows(kLastRowLegendStyle) ? LegendForm::kRows : LegendForm::kBlock);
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
        const vx::AreaLook look{g_.m_nTableGradientStyle, g_.m_crTableGradientStart, g_.m_crTableGradientEnd,
                                g_.m_nTableBitmapStyle};
        const HBITMAP bitmap = look.bitmapStyle ? vx::BitmapInUse(g_, vx::kTableBitmapName, g_.m_hTableBitmapHost,
                                                                  g_.m_hTableBitmap, g_.m_strTableBitmap)
                                                : HBITMAP();
        vx::AddAreaBackgrounds(g_, g_.m_rcGraphTable, look, bitmap, TRUE);
    }

    bool pointLabelsShown_ = false;
    bool dataTableShown_ = false;
    bool xTitleBesideTable_ = false;
};

}  // namespace

void Graph::DrawImageSequence(int nAction) {
    vx::graph::GraphDrawingCalls calls(*this);
    RunDrawingSequence(nAction, calls);
}

void Graph::RunDrawingSequence(int nAction, vx::DrawingCalls& calls) {
    DrawingSequence(*this, calls, nAction).Run();
}

void Graph::DrawLinearYAxis(vx::ShownPos pos, int nPass, int nSide) {
    if (!m_bAxesRotated) BaseGrph::DrawLinearYAxis(pos, nPass, nSide);
    else if (vx::ShownYSideAxis(*this, pos, nSide) >= 0) DrawRotatedYAxis(nPass, nSide);
}
