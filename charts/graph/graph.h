// The Graph (object type 300): subsets over a common set of points, X by
// point number.
#pragma once

#include "graph2d/model/base_grph.h"

namespace vx {
class DrawingCalls;
}

class Graph : public BaseGrph {
    DECLARE_SERIAL(Graph)
public:
    Graph();

    // ---- Popup menu and its commands (charts/graph/graph_menu.cpp,
    // graph_menu_commands.cpp)
    // Sizes the Y data to subsets x points, runs the 2D reinitialize and
    // builds the popup menu; 0 when the 2D reinitialize fails.
    BOOL Reinitialize() override;
    // The check marks and grey states of the Graph's and the host's items,
    // then the common items and the menu itself; 0 without a popup menu.
    BOOL ShowPopupMenu(int x, int y) override;
    // A chosen item: the setting changed, stored in the host or the user
    // set, the chart rebuilt and the host told.
    BOOL OnMenuCommand(UINT nID) override;

    // ---- Text export (charts/graph/graph_text_export.cpp): type 1 the Y
    // values, type 2 the point numbers with them.
    int LaunchTextExport(BOOL bToFile, LPCSTR lpszFilename) override;
    int DoTextExport(TEXTEXPORTOPTIONS* pOptions, BOOL bToFile, LPCSTR lpszFilename, BOOL bCancelled) override;
    std::string PointHeading(int nPoint) const;

    // ---- Keyboard cursor movement (charts/graph/graph_cursor_keys.cpp)
    // The step of the 2D graphs, the cursor published and the host told
    // (VXWN_CURSORKEY), the points scrolled to bring the cursor point into
    // view, and the overlay moved.
    void MoveCursor(int nAction) override;
    // The point bar position that brings the cursor point into view; 0
    // while it is in view.
    int CursorScrollPosition() const;

#include "frame/member_declarations.h"
#include "charts/graph/graph_members.h"

    // ---- Plotting (charts/graph/graph_plotting.cpp)
    // Plots the data of every shown axis inside its clip, subsets in draw
    // order, each through the routine of its plotting method, then the
    // comparison subsets; the image build calls it between the annotations
    // behind the data and those in front.
    void PlotData() override;
    // The Graph's routine and mode of each method; the comparison subsets
    // only by the methods that can draw them, the stacked methods not
    // while stacking is off.
    void PlotMethod(int nPos, int nMethod, bool bComparison) override;
    // The stacked areas (nMode 0, 1 percent) and lines (2, 3 percent) of
    // the axis m_nPercentAxis (charts/graph/stacked_plot.cpp).
    virtual void PlotStacked(int nMode);

    // ---- Stacked plotting (charts/graph/stacked_plot.cpp): the piles
    // collected so far, the routine's own, sized for the image that uses
    // them, kept between the per-subset calls of one axis and empty
    // between builds.
    struct StackedPiles {
        std::vector<POINT> points;   // (P + 2) per position: foot, data vertices, foot
        std::vector<int> counts;     // data vertices per position
        std::vector<POINT> shadow;   // P + 2: the top pile's shadow outline, or scratch
        std::vector<float> heights;  // P: the height piled so far at each point
    };
    StackedPiles m_stackedPiles;

    // ---- The image build (charts/graph/graph_image.cpp, graph_drawing_sequence.cpp)
    // Draws the whole picture for action VXRI_TOTAL, VXRI_LEGEND,
    // VXRI_OVERLAY or VXRI_EXPORT through the 2D build (BuildGuardedImage).
    BOOL ResetImage(int nAction, int cx, int cy) override;

    // ---- Rotated axes of the horizontal-bar methods (charts/graph/rotated_x_axis.cpp,
    // rotated_y_axis.cpp): the point axis down the left edge, and axis 0's
    // left Y side along the top (nSide 0) or its right Y side along the
    // bottom (nSide 1); pass 1 before the data, 2 after, 0 all at once.
    void DrawRotatedXAxis(int nPass);
    void DrawRotatedYAxis(int nPass, int nSide);

    // ---- The point labels and the data table (charts/graph/graph_point_labels.cpp,
    // graph_table_x_title.cpp, graph_data_table.cpp)
    // The X title beside the data table, the point labels (nWithTable 1
    // when the data table is shown too) and the data table's text, whose
    // row headers become hot spots only on a total rebuild (nFull 1); the
    // table's rows are then m_aTableRows.
    void DrawTableXTitle();
    void DrawPointLabels(int nWithTable);
    void DrawDataTable(int nFull);

    // ---- The date X axis (charts/graph/graph_date_x_axis.cpp,
    // graph_date_marks.cpp): pass 1 the grid lines, inner ticks and top
    // labels, pass 2 the outer ticks, labels and the context line, 0 both;
    // 0 without a dated point, else 1, or with bMeasureOnly the widest
    // label for the layout's band, drawing nothing.
    int DrawDateXAxis(int nPass, BOOL bMeasureOnly) override;

protected:
    // The Graph's steps of the 2D build: the axis sides, the X margin and
    // the points in view, the stacking flags of each layout attempt.
    void PrepareImageView(int nAction) override;
    void PrepareLayoutAttempt() override;
    // The drawing between the layout and the end of the image
    // (charts/graph/graph_drawing_sequence.cpp): every step through the
    // given calls, which a test may record.
    void DrawImageSequence(int nAction) override;
    void RunDrawingSequence(int nAction, vx::DrawingCalls& calls);
    // A linear Y side, or a rotated one while the axes are rotated.
    void DrawLinearYAxis(vx::ShownPos pos, int nPass, int nSide) override;

private:

    // The popup menu and its commands.
    void BuildPopupMenu();
    HMENU CreateLabelOrientationMenu() const;
    // Undo Zoom along X brings back the point window before the zoom.
    void RestoreUnzoomedPoints();
    MenuChange ApplyGraphMenuCommand(UINT nID);
};
