// A Graph whose image build follows the calling protocol of the layout fit
// loop, in the image-build order of the 2D graphs: text sizing, titles and
// the first table pass; the drawing ranges and the fit loop; the axis gaps
// and the axes drawn around an empty data step that outlines the plot and
// band rectangles; the axis titles and the legend.  The drawing steps of
// the data join its sequence as they come.
#pragma once

#include <functional>
#include <vector>

#include "charts/graph/graph.h"

class CDC;

namespace vxtest {

class FitLoopChart : public Graph {
public:
    // A Graph of `subsets` subsets over `points` points, values 1 to
    // `points` rising subset after subset, shared out evenly over `axes`
    // stacked axes, reinitialized.
    FitLoopChart(int subsets, int points, int axes = 1);
    ~FitLoopChart() override;

    // A child window of parent, so that the chart's requests reach it.
    bool PlaceIn(HWND parent);

    // One image build: at most four layout attempts.
    BOOL ResetImage(int nAction, int cx, int cy) override;

    // What the last build did: each attempt's layout result as the
    // protocol read it (a short band counts as 2) and the font-size class
    // it ran with, and whether the graph was drawn.
    std::vector<int> results;
    std::vector<int> fontSizeClasses;
    bool graphDrawn = false;
    // Called in each attempt just before the layout, to set up its case.
    std::function<void(FitLoopChart&)> beforeLayout;

protected:
    // The chart type's own per-image flags: the bottom X axis and the left
    // Y axis of every shown axis are drawn.
    virtual void SetImageFlags();

private:
    // The Y label overlap tests, the plot's background, the axes' pass 1,
    // an empty data step that outlines the plot and band rectangles, the
    // axes' pass 2 (pass 0 with the grid in front), the axis titles and the
    // legend.
    void DrawGraph();
    // The Y axes, then the X axes.
    void DrawAxes(int nPass);
    // The plot's frame background and the margins around it.
    void DrawPlotBackground(CDC* pDC);
    // In place of the data: the outlines of the plot and band rectangles,
    // then the plot's frame.
    void DrawDataStep(CDC* pDC);
    void DrawPlotFrame(int nPass, CDC* pDC);
    // The turned Y titles start from the axis-title size; sized, then drawn.
    void DrawAxisTitlesStep();
    // The row legends (per-axis styles, style 1 above or below the plot)
    // or the legend of columns.
    void DrawLegendStep();
};

}  // namespace vxtest
