// The Polar Graph (object type 308): polar, stacked polar, Smith and
// admittance charts.
#pragma once

#include "graph2d/model/base_grph.h"

namespace vx {
class DrawingCalls;
struct ClientMap;
}

class PGraph : public BaseGrph {
    DECLARE_SERIAL(PGraph)
public:
    PGraph();

#include "frame/member_declarations.h"
#include "charts/pgraph/pgraph_members.h"

    // ---- The chart state (charts/pgraph/pgraph_state.cpp,
    // pgraph_state_rows.h): the 2D section, then the polar rows.  Loading
    // a state without identifier reads its chart-base section twice.
    using BaseGrph::Serialize;
    void Serialize(CArchive& ar, BOOL bPartial) override;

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

    // ---- Reinitialize and the popup menu (charts/pgraph/pgraph_menu.cpp,
    // pgraph_menu_commands.cpp): the scales made linear, the X and Y data
    // in use sized to subsets x points, the 2D reinitialize, and the menu
    // with the polar or the Smith grid texts; the stacked mode offers no
    // method, shadows, data labels or point marks.
    BOOL Reinitialize() override;
    BOOL ShowPopupMenu(int x, int y) override;
    BOOL OnMenuCommand(UINT nID) override;

    // ---- The keyboard data cursor (charts/pgraph/pgraph_cursor_keys.cpp):
    // the shared step and report, then the cursor drawn at its new place.
    void MoveCursor(int nAction) override;

    // ---- The mouse (charts/pgraph/pgraph_input.cpp, pgraph_zoom_box.cpp):
    // table drags, the data cursor by click, the prompt on hover, the
    // hot-spot cursors and the zoom box inside the polar square.
    // The zoom box's end kept in the square and shortened along its longer
    // side to the plot area's shape (pw x ph in client pixels).
    static POINT LockZoomBoxShape(POINT start, POINT end, float pw, float ph);

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

    // The polar build's steps: the minimum zoom box, the stacked mode
    // drawn as a metafile export, the Y sides the subsets use; the layout
    // passes with ever smaller fonts; the drawing after the layout.
    void PrepareImageView(int nAction) override;
    BOOL FitLayout(int cx, int cy) override;
    void DrawImageSequence(int nAction) override;
    void RunDrawingSequence(int nAction, vx::DrawingCalls& calls);

private:
    void OfferPolarMethodsOnly();
    void BuildPopupMenu();
    bool OffersPolarMethodMenu() const;
    bool OffersDataLabelsItem() const;
    MenuChange ApplyPolarMenuCommand(UINT nID);
    // The zoom box: started by a press in the polar square, drawn while the
    // mouse moves, settled at the release.
    bool StartsZoomBox(UINT nFlags) const;
    void BeginPolarZoomBox(POINT point);
    void TrackPolarZoomBox(POINT point);
    void EndPolarZoomBox(UINT nFlags, CPoint point);
    bool ZoomToBox(const vx::ClientMap& map, const RECT& box);
    // The layout pass's pieces: the drawn ranges from the data ranges
    // (false for a span that cannot be drawn), the legend's room, and the
    // radius ranges, scales and ticks of the polar mode.
    bool SetPolarDrawRanges();
    void FitPolarLegend();
    void ComputePolarScales();
};
