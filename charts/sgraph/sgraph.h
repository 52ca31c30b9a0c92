// The Scientific Graph (object type 304): X/Y data with the host's X values.
#pragma once

#include "graph2d/model/base_grph.h"

namespace vx {
class DrawingCalls;
}

class SGraph : public BaseGrph {
    DECLARE_SERIAL(SGraph)
public:
    SGraph();

    // ---- Text export (charts/sgraph/sgraph_text_export.cpp): the X and the
    // Y value of each point.
    int LaunchTextExport(BOOL bToFile, LPCSTR lpszFilename) override;
    int DoTextExport(TEXTEXPORTOPTIONS* pOptions, BOOL bToFile, LPCSTR lpszFilename, BOOL bCancelled) override;

    // ---- Contour plots (charts/sgraph/sgraph_contour.cpp): the whole Z
    // grid, subsets as rows and points as columns, level by level as lines
    // with labels (nMode 0) or as colour bands (nMode 1).
    void PlotContour(int nMode);
    // Maps (m_dContourX, m_dContourY) on the bottom X axis and the Y scale
    // of axis 0 to m_ptContour, held inside the pixel clamp; FALSE, with
    // m_ptContour left alone, for a position without a number.
    BOOL MapContourVertex();

    // ---- Popup menu and its commands (charts/sgraph/sgraph_menu.cpp)
    // Sizes the X and the Y data to subsets x points, runs the 2D
    // reinitialize and builds the popup menu; 0 when the 2D reinitialize
    // fails.
    BOOL Reinitialize() override;
    // The check marks and grey states of the chart's and the host's items,
    // then the common items and the menu itself; 0 without a popup menu.
    BOOL ShowPopupMenu(int x, int y) override;
    // A chosen item: the setting changed, stored in the host or the user
    // set, the chart rebuilt and the host told.
    BOOL OnMenuCommand(UINT nID) override;

#include "frame/member_declarations.h"
#include "charts/sgraph/sgraph_members.h"

    // ---- The image build (charts/sgraph/sgraph_image.cpp,
    // sgraph_drawing_sequence.cpp): the 2D build (BuildGuardedImage) for
    // action VXRI_TOTAL, VXRI_LEGEND, VXRI_OVERLAY or VXRI_EXPORT; any
    // other action builds nothing and gives 0.
    BOOL ResetImage(int nAction, int cx, int cy) override;

    // ---- Plotting (charts/sgraph/sgraph_plotting.cpp): every shown axis
    // clipped a little below its area, through the Scientific Graph's
    // routine of each method; the Graph's own methods draw nothing.
    void PlotData() override;
    void PlotMethod(int nPos, int nMethod, bool bComparison) override;

    // ---- The date/time X axis (charts/sgraph/sgraph_date_x_axis.cpp,
    // sgraph_date_arithmetic.cpp): the axis, and the calendar arithmetic on
    // the broken-down date of each tick.
    int DrawDateXAxis(int nPass, BOOL bMeasureOnly) override;
    void RoundDateToUnit(int nUnit, VXDATEPARTS* pDate) override;
    void StepDateByUnit(int nUnit, double* pdSerial, VXDATEPARTS* pDate) override;
    void AddTimeToDate(int nHours, int nMinutes, int nSeconds, VXDATEPARTS* pDate) override;

    // ---- Logarithmic X axes (charts/sgraph/sgraph_log_x_measure.cpp,
    // sgraph_log_x_drawing.cpp): the bottom, top and extra X axes in decades.
    int MeasureLogXAxis(int nPass, int nSide, int y, int nExtraY, int nExtraIndex) override;
    void DrawLogXAxis(int nPass, int nSide, int y, int nExtraY, int nExtraIndex) override;

    // ---- Keyboard cursor movement (charts/sgraph/sgraph_cursor_keys.cpp)
    // The step of the 2D graphs, the cursor published and the host told
    // (VXWN_CURSORKEY), a zoomed X window panned to bring the cursor point
    // into view, and the overlay moved.
    void MoveCursor(int nAction) override;
    // The pan position (0 to 30000) that brings the cursor point about a
    // tenth of the window inside its edge; -1 while it is in view or there
    // is nothing to pan.
    int CursorPanPosition() const;

protected:
    // The subsets in view x all points decide the wait cursor and the
    // point hot spots; the X axes are those the subsets use.
    long long ImageDataCount() const override;
    void PrepareImageView(int nAction) override;
    // The drawing between the layout and the end of the image: every step
    // through the given calls, which a test may record.
    void DrawImageSequence(int nAction) override;
    void RunDrawingSequence(int nAction, vx::DrawingCalls& calls);

private:
    // The popup menu and its commands.
    void BuildPopupMenu();
    bool OffersLegendPlaces() const;
    bool OffersDataLabelsItem() const;
    MenuChange ApplySGraphMenuCommand(UINT nID);
};
