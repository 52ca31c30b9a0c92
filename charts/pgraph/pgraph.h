// The Polar Graph (object type 308): polar, stacked polar, Smith and
// admittance charts.
#pragma once

#include "graph2d/model/base_grph.h"

namespace vx {
class DrawingCalls;
}

class PGraph : public BaseGrph {
    DECLARE_SERIAL(PGraph)
public:
    PGraph();

#include "frame/member_declarations.h"
#include "charts/pgraph/pgraph_members.h"

    // ---- The text export (charts/pgraph/pgraph_text_export.cpp): X and Y
    // of each subset and point, scaled by their axes' exponents.
    int LaunchTextExport(BOOL bToFile, LPCSTR lpszFilename) override;
    int DoTextExport(TEXTEXPORTOPTIONS* pOptions, BOOL bToFile, LPCSTR lpszFilename, BOOL bCancelled) override;

    // ---- The image build (charts/pgraph/pgraph_image.cpp,
    // pgraph_drawing_sequence.cpp): the 2D build (BuildGuardedImage) with
    // the polar square in place of the axes.  1 also when the build stops
    // with the background alone (a zero span or no room for the circle,
    // each with debug message 50021).
    BOOL ResetImage(int nAction, int cx, int cy) override;
    // Places m_rcPolarPlot, square on the device, inside the plot area
    // with room for the degree labels (and the stacked value scale), grown
    // and moved by the zoom; 0 when the square is smaller than a fifth of
    // the logical width.
    BOOL LayoutPolarPlot();
    // The largest per-point sum of the stacked subsets plus the range
    // margin, into m_dStackedRadiusMax, and -0.1 times it as the first
    // axis's Y minimum.  Missing values and comparison subsets, which the
    // plotting skips, add nothing.
    void ComputeStackedRadiusRange();

    // ---- Plotting (charts/pgraph/pgraph_plotting.cpp): the stacked bands
    // in the stacked polar mode, else the subsets of axis 0 in draw order
    // through the polar branches of Line, Stick, Point and Points + Line.
    void PlotData() override;
    void PlotMethod(int nPos, int nMethod, bool bComparison) override;

    // ---- The grids (charts/pgraph/pgraph_polar_grid.cpp): the outer
    // circle, degree ticks, lines and labels, the radius rings of the left
    // and the right Y scale with their labels and, stacked, the centre hole,
    // centre text and scale baseline; into the data layer.
    void DrawPolarGrid();
    // (charts/pgraph/pgraph_smith_grid.cpp) The Smith chart's outer
    // circle, diameters, R circles and X arcs with their labels, mirrored
    // for the admittance chart; into the data layer.
    void DrawSmithGrid();
    // (charts/pgraph/pgraph_stacked.cpp) The stacked polar bands: per
    // subset in view and point a band from the running total outward, wider
    // from subset to subset, and the key of the bands beside or under the
    // circle; into the data layer.
    void PlotStackedPolar();
    // The stacked chart's band unit: a hundredth of the logical width
    // twice, stretched by the aspect, at least one unit each way.  The
    // bands are a multiple of it wide, and the layout keeps it free.
    struct BandUnit {
        float x, y;
    };
    BandUnit StackedBandUnit() const;

protected:
    // The polar build's steps: the minimum zoom box, the stacked mode
    // drawn as a metafile export, the Y sides the subsets use; the layout
    // passes with ever smaller fonts; the drawing after the layout.
    void PrepareImageView(int nAction) override;
    BOOL FitLayout(int cx, int cy) override;
    void DrawImageSequence(int nAction) override;
    void RunDrawingSequence(int nAction, vx::DrawingCalls& calls);

private:
    void OfferPolarMethodsOnly();
    // The layout pass's pieces: the drawn ranges from the data ranges
    // (false for a span that cannot be drawn), the legend's room, and the
    // radius ranges, scales and ticks of the polar mode.
    bool SetPolarDrawRanges();
    void FitPolarLegend();
    void ComputePolarScales();
};
