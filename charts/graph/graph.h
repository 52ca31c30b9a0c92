// The Graph (object type 300): subsets over a common set of points, X by
// point number.
#pragma once

#include "graph2d/model/base_grph.h"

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

#include "frame/member_declarations.h"
#include "charts/graph/graph_members.h"

    // ---- Plotting (charts/graph/graph_plotting.cpp)
    // Plots the data of every shown axis inside its clip, subsets in draw
    // order, each through the routine of its plotting method, then the
    // comparison subsets; the image build calls it between the annotations
    // behind the data and those in front.
    void PlotData();
    // The stacked areas (nMode 0, 1 percent) and lines (2, 3 percent) of
    // the axis m_nPercentAxis.
    virtual void PlotStacked(int nMode);

    // ---- The image build (charts/graph/graph_image.cpp, graph_layout_fit.cpp,
    // graph_drawing_sequence.cpp)
    // Draws the whole picture for action VXRI_TOTAL, VXRI_LEGEND,
    // VXRI_OVERLAY or VXRI_EXPORT.  1 when an image was ended (also after a
    // layout that did not fit: the picture then holds its background only),
    // 0 when nothing was built: a build already running, data not valid, or
    // memory or resources ran out.
    BOOL ResetImage(int nAction, int cx, int cy) override;

protected:
    // One layout of the fit loop; virtual so that a test can script the
    // results the loop has to deal with.
    virtual int LayoutOnce();

private:
    BOOL BuildImage(int nAction, int cx, int cy);
    // Steps 16 to 22 of a total rebuild: the layout attempts with their
    // redo rules.  FALSE: the ranges or the layout failed, nothing is drawn.
    BOOL FitLayout(int cx, int cy);
    // The drawing between the layout and the end of the image.
    void DrawImageSequence(int nAction);
    // The frames of the plot areas in one pass; the background pass also
    // records their gradients and bitmaps for the background painter.
    void DrawPlotFrames(int nPass, CDC* pDC);
    void AddPlotAreaBackgrounds(const RECT& area, int nStyleIndex, BOOL bOutline);
    // The area's bitmap: the host's, else the named one, loaded once.
    HBITMAP AreaBitmap(int nStyleIndex);
    void DrawPictureLegend();
    // The plot area and the working axis's area of this image, for
    // VXP_rcPLOTAREA and VXP_rcAXISAREA.
    void RecordPlotAreas();

    // The popup menu and its commands.
    BOOL SizeYData();
    void BuildPopupMenu();
    bool OffersMethodMenu() const;
    HMENU CreatePlotMethodMenu() const;
    HMENU CreateLabelOrientationMenu() const;
    BOOL UndoZoom();
    MenuChange ApplyGraphMenuCommand(UINT nID);
    void StoreMenuSettings();
};
