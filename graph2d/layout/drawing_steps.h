// The steps that the drawing sequences of the Graph and the Scientific
// Graph share: the plot-area hot spot and occupied bands, the plot frames
// with their background records, the axis-anchored tables, the
// annotations, the margins, the gaps between separated axes and the
// legend between its GDI caches.  Each chart kind orders them in its own
// sequence, derived from this.
#pragma once

#include <initializer_list>
#include <vector>

#include "graph2d/layout/drawing_calls.h"
#include "graph2d/model/base_grph.h"

namespace vx {

class DrawingSteps {
protected:
    // The graph/table modes of m_nActiveGraphTableMode.
    static constexpr int kGraphOnly = 0;
    static constexpr int kTableOnly = 1;
    static constexpr int kGraphAndTable = 2;
    // Actions from here on only compose the kept layers.
    static constexpr int kFirstComposeAction = 3;

    DrawingSteps(BaseGrph& g, DrawingCalls& calls, int nAction);

    void AddPlotAreaHotSpot();
    // The bands above and below each plot area that labels keep clear of.
    void AddOccupiedBands();
    // The plot areas' frames of one pass; the background pass also records
    // the areas' gradients and bitmaps.
    void DrawPlotFrames(int nPass, CDC* pDC);
    std::vector<int> ShownAxes() const;
    // For each anchor, every shown table at one of the locations base +
    // anchor (only those with a header column, and only that column, when
    // asked).
    void DrawAnchoredTables(std::initializer_list<int> bases, const std::vector<int>& anchors, bool headerColumnOnly);
    // The tables inside the plot and those anchored to the axes, behind
    // the data.
    void DrawTablesBehindTheData();
    void DrawLineAnnotations(int nPass);
    // The line, axis and graph annotations, behind or in front of the data.
    void DrawAnnotations();
    void PaintMargins();
    // With separated axes: the gaps between the bands filled and the
    // tables anchored outside the axes drawn.
    void DrawAxisGaps(int nPass);
    // Before the axes after the data: the gaps and the second frames.
    void DrawBehindGridFinish();
    // The axis titles of a total rebuild: the turned Y titles' common font
    // fitted from the full title size, then every title.
    void DrawAxisTitles();
    // The legend in one of its forms, with the GDI caches its entries draw
    // from allocated around it.
    enum class LegendForm { kBlock, kRows, kContourScale };
    void DrawLegendBetweenCaches(LegendForm form);
    // Legend styles 2 to 5 and style 1 above or below the plot are drawn in
    // rows; from style nLastRowStyle + 1 on only style 1 is.
    bool LegendInRows(int nLastRowStyle) const;

    BaseGrph& g_;
    DrawingCalls& calls_;
    const int action_;
    const int mode_;
    const bool graphShown_;
    const bool separated_;
    const bool gridInFront_;

private:
    void AddPlotAreaBackgrounds(const RECT& area, int nStyleIndex, BOOL bOutline);
    bool ShowsAnnotations(BOOL bShow, bool bValuesGiven) const;
};

}  // namespace vx
