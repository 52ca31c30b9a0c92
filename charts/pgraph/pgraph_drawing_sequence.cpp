// What the Polar Graph draws between its layout and the end of the image:
// the tables inside the plot, the plot-area hot spot, the backgrounds and
// first frame, the grid of its mode between the zoom clip and the circle
// clip, the annotations behind the data, the data, the annotations in
// front, the margins, the last frame, titles, tables and the legend.
#include "charts/pgraph/pgraph.h"
#include "graph2d/layout/drawing_steps.h"
#include "graph2d/plot/plot_clips.h"
#include "graph2d/plot/polar_position.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "render/borders.h"
#include "render/image_frame.h"
#include "render/label_placement.h"
#include "render/table_drawing.h"
#include "render/table_layout.h"
#include "vxgraphs.h"

namespace {

// The legend style drawn in rows above or below the plot.
constexpr int kLastRowLegendStyle = 1;

class PGraphDrawingCalls final : public vx::ChartDrawingCalls {
public:
    explicit PGraphDrawingCalls(PGraph& chart) : ChartDrawingCalls(chart), g_(chart) {}

    void DrawPolarGrid() override { g_.DrawPolarGrid(); }
    void DrawSmithGrid() override { g_.DrawSmithGrid(); }

private:
    PGraph& g_;
};

class DrawingSequence : vx::DrawingSteps {
public:
    DrawingSequence(PGraph& g, vx::DrawingCalls& calls, int nAction)
        : DrawingSteps(g, calls, nAction), polar_(g), dc_(vx::LayerDrawingDC(g, g.m_pDataDC)) {}

    void Run() {
        vx::LayoutTableAnnotations(polar_, vx::kTablePassInside, g_.m_rcPlot.right - g_.m_rcPlot.left, 0);
        // The plotting and the frames take the plot area as axis 0's.
        g_.m_arcAxisArea[vx::ShownPos(0)] = g_.m_rcPlot;
        g_.m_arcPlotArea[vx::ShownPos(0)] = g_.m_rcPlot;
        AddPlotAreaHotSpot();
        vx::ResetOccupiedRects(g_);
        g_.m_nColorCounter = 0;
        DrawPlotFrames(vx::kChartBackgroundPass, g_.m_pDataDC);
        if (Clips() && (g_.m_bBitmapGradients || (g_.m_bZoomed && RegionsAllowed())))
            vx::SelectClip(dc_, vx::BorderedClip(g_, g_.m_rcPlot));
        if (vx::IsSmithMode(g_.m_nPolarMode)) calls_.DrawSmithGrid();
        else calls_.DrawPolarGrid();
        // Data and annotations are cut at the circle unless zoomed.
        if (Clips() && !g_.m_bBitmapGradients && !g_.m_bZoomed && RegionsAllowed())
            vx::SelectEllipticClip(dc_, vx::TargetPixels(g_, polar_.m_rcPolarPlot));
        DrawHorzLineAnnotations(0);
        if (!g_.m_bAnnotationsInFront) DrawAnnotationsAroundData();
        calls_.PlotData();
        if (g_.m_bAnnotationsInFront) DrawAnnotationsAroundData();
        if (Clips() && (g_.m_bBitmapGradients || RegionsAllowed())) vx::SelectClip(dc_, vx::WholePicture(g_));
        calls_.PaintMargins(g_.m_rcPlot, g_.m_rcGraphTable, FALSE);
        DrawPlotFrames(vx::kChartBorderPass, g_.m_pDataDC);
        if (action_ == VXRI_TOTAL) {
            calls_.DrawTitles();
            calls_.DrawTableAnnotations(vx::kTableDrawOutside, 0, 0);
        }
        if (action_ < VXRI_OVERLAY)
            DrawLegendBetweenCaches(LegendInRows(kLastRowLegendStyle) ? LegendForm::kRows : LegendForm::kBlock);
        if (action_ == VXRI_TOTAL) calls_.DrawTableAnnotations(vx::kTableDrawFloating, 0, 0);
    }

private:
    // Clip regions are selected only into a drawing of the image's own
    // fonts, and into a DC that exists.
    bool Clips() const { return dc_ && g_.m_nFixedFontRefWidth == 0; }
    bool RegionsAllowed() const { return !g_.m_bMetaExport && !g_.m_bNoDataClip; }

    void DrawHorzLineAnnotations(int nPass) {
        if ((g_.m_bShowHorzLineAnnotations || g_.m_bShowAnnotations) && g_.m_adHorzLineAnnotationValue.GetSize() != 0)
            calls_.DrawHorzLineAnnotations(nPass);
    }

    void DrawAnnotationsAroundData() {
        DrawHorzLineAnnotations(1);
        if (g_.m_bShowGraphAnnotations || (g_.m_bShowAnnotations && g_.m_adGraphAnnotX.GetSize() != 0))
            calls_.DrawGraphAnnotations();
    }

    PGraph& polar_;
    CDC* const dc_;
};

}  // namespace

void PGraph::DrawImageSequence(int nAction) {
    PGraphDrawingCalls calls(*this);
    RunDrawingSequence(nAction, calls);
}

void PGraph::RunDrawingSequence(int nAction, vx::DrawingCalls& calls) {
    DrawingSequence(*this, calls, nAction).Run();
}
