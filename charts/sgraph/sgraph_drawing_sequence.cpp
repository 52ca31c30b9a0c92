// What the Scientific Graph draws between its layout and the end of the
// image: the Graph's steps without its data table, point labels and
// rotated axes, with the X axes its subsets use (linear, logarithmic or
// dates), the extra X axes stacked outward from the plot, and the contour
// colour scale in place of the legend of a Contour Colors chart.
#include "charts/sgraph/sgraph.h"
#include "graph2d/layout/drawing_steps.h"
#include "graph2d/layout/layout_margins.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "render/borders.h"
#include "render/table_drawing.h"
#include "vxgraphs.h"

namespace {

// Date X axes of this style and above are not drawn.
constexpr int kFirstUndrawnDateXStyle = 4;
// An extra X axis of this style is off: no room, no drawing.
constexpr int kExtraAxisOff = 5;
constexpr int kBottomSide = 0;
constexpr int kTopSide = 1;
// The legend styles drawn in rows wherever the legend is, for the
// ordinary legend and beside the contour colours.
constexpr int kLastRowLegendStyle = 5;
constexpr int kLastContourRowLegendStyle = 2;

class DrawingSequence : vx::DrawingSteps {
public:
    DrawingSequence(SGraph& g, vx::DrawingCalls& calls, int nAction) : DrawingSteps(g, calls, nAction) {}

    void Run() {
        AddPlotAreaHotSpot();
        AddOccupiedBands();
        g_.m_nColorCounter = 0;
        calls_.ComputeAxisGaps();
        DrawPlotFrames(vx::kChartBackgroundPass, g_.m_pDataDC);
        if (g_.m_nBoundZoneMode > 0) calls_.DrawBoundZones();
        calls_.TestYLabelOverlaps();
        if (!gridInFront_) DrawAxes(1);
        DrawTablesBehindTheData();
        if (!g_.m_bAnnotationsInFront) DrawAnnotations();
        calls_.PlotData();
        if (g_.m_bAnnotationsInFront) DrawAnnotations();
        PaintMargins();
        if (!gridInFront_) {
            DrawBehindGridFinish();
            DrawAxes(2);
            DrawExtraXAxes();
        }
        DrawLineAnnotations(1);
        if (action_ == VXRI_TOTAL) DrawTitlesAndGridInFront();
        DrawPlotFrames(vx::kBorderWithoutShadowPass, gridInFront_ ? g_.m_pFrameDC : g_.m_pDataDC);
        if (action_ < VXRI_OVERLAY) DrawLegendByRule();
        if (action_ == VXRI_TOTAL) calls_.DrawTableAnnotations(vx::kTableDrawFloating, 0, 0);
    }

private:
    void DrawAxes(int nPass) {
        calls_.DrawYAxes(nPass);
        DrawXAxes(nPass);
    }

    // In date mode the bottom axis is the date axis whatever the subsets
    // use; otherwise each X axis is drawn when a subset uses it.
    void DrawXAxes(int nPass) {
        if (g_.m_nDateMode != 0) {
            if (g_.m_nXAxisStyle < kFirstUndrawnDateXStyle) calls_.DrawDateXAxis(nPass);
        } else if (g_.m_bHasBottomX) {
            DrawXAxis(nPass, kBottomSide, g_.m_bXLog, 0, 0);
        }
        if (g_.m_bHasTopX) DrawXAxis(nPass, kTopSide, g_.m_bTopXLog, 0, 0);
    }

    void DrawXAxis(int nPass, int nSide, BOOL bLog, int nExtraY, int nExtraIndex) {
        if (bLog) calls_.DrawLogXAxis(nPass, nSide, 0, nExtraY, nExtraIndex);
        else calls_.DrawXAxis(nPass, nSide, 0, nExtraY, nExtraIndex);
    }

    // The extra axes that are on, each a tick band, two text heights and
    // the label room further out than the one before.
    void DrawExtraXAxes() {
        int y = g_.m_rcPlot.bottom;
        for (int i = 0; i < vx::kExtraAxisCount; ++i) {
            const EXTRAAXISINFO& axis = g_.m_aExtraXAxis[size_t(i)];
            if (axis.nStyle == kExtraAxisOff) continue;
            y += g_.ExtraXAxisStep(g_.m_anLayoutMargins[vx::margins::kXTicks]);
            DrawXAxis(0, kBottomSide, axis.bLog, y, i);
        }
        y = g_.m_rcPlot.top;
        for (int i = 0; i < vx::kExtraAxisCount; ++i) {
            const EXTRAAXISINFO& axis = g_.m_aExtraTopXAxis[size_t(i)];
            if (axis.nStyle == kExtraAxisOff) continue;
            y -= g_.ExtraXAxisStep(g_.m_anXLabelMargins[vx::margins::kTopTicks]);
            DrawXAxis(0, kTopSide, axis.bLog, y, i);
        }
    }

    // Titles, tables inside the axes, axis titles and, with the grid in
    // front, the axes and second frames over the data.
    void DrawTitlesAndGridInFront() {
        calls_.DrawTitles();
        calls_.DrawTableAnnotations(vx::kTableDrawOutside, 0, 0);
        DrawAxisTitles();
        if (!gridInFront_) return;
        DrawAxisGaps(1);
        DrawPlotFrames(vx::kChartBorderPass, g_.m_pFrameDC);
        DrawXAxes(separated_ ? 1 : 0);
        if (separated_) DrawXAxes(2);
        DrawExtraXAxes();
        calls_.DrawYAxes(0);
    }

    // A Contour Colors chart shows its colour scale when asked, else a
    // legend that keeps fewer styles in rows.
    void DrawLegendByRule() {
        if (g_.m_anCurPlottingMethod[0] != VXPM_CONTOURCOLORS) {
            DrawLegendBetweenCaches(LegendInRows(kLastRowLegendStyle) ? LegendForm::kRows : LegendForm::kBlock);
        } else if (g_.m_bContourColorLegend) {
            DrawLegendBetweenCaches(LegendForm::kContourScale);
        } else {
            DrawLegendBetweenCaches(LegendInRows(kLastContourRowLegendStyle) ? LegendForm::kRows
                                                                             : LegendForm::kBlock);
        }
    }
};

}  // namespace

void SGraph::DrawImageSequence(int nAction) {
    vx::ChartDrawingCalls calls(*this);
    RunDrawingSequence(nAction, calls);
}

void SGraph::RunDrawingSequence(int nAction, vx::DrawingCalls& calls) {
    DrawingSequence(*this, calls, nAction).Run();
}
