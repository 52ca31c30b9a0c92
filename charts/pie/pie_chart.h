// The Pie Chart (object type 302): one pie per subset, the slices from the
// subset's row of the X data.
#pragma once

#include "frame/rbase_ent.h"

class PieChart : public RBaseEnt {
    DECLARE_SERIAL(PieChart)
public:
    PieChart();

#include "frame/member_declarations.h"
#include "charts/pie/pie_chart_members.h"

    // The chart base's defaults, then the sample slices 100, 150, 75, 175
    // and no exploded slices; 0 when memory runs out.
    BOOL InitDefaults() override;

    // ---- Reinitialize (charts/pie/pie_reinitialize.cpp)
    // Sizes the slice values to subsets x points, runs the base
    // reinitialize, pages the subsets and refuses negative or undefined
    // values (debug message 50021, 0); then the popup menu and the
    // settings in use.
    BOOL Reinitialize() override;
    // The common settings in use, then the pie's group percentage, data
    // label type, slice mode, active slice list and subset scroll bar;
    // reported to the host (FALSE when the host destroyed the chart).
    BOOL ReinitializeCustoms() override;
    // Adds the slice mode, which has no host value.
    void StoreShownAsUserSet(bool bPageWritesSubsetSelection, bool bPageWritesPointSelection) override;

    // ---- The popup menu (charts/pie/pie_menu.cpp, pie_menu_commands.cpp)
    // Marks the data label type and the group percentage in use; 0 without
    // a menu.
    BOOL ShowPopupMenu(int x, int y) override;
    // A pie command, or a common one the chart base has applied: kept,
    // rebuilt, repainted and reported; nothing for a choice in use.
    BOOL OnMenuCommand(UINT nID) override;

    // ---- Mouse and scroll bar (charts/pie/pie_input.cpp)
    // Titles, then the image hot spots from the last (a slice or a table
    // cell answers at once), then the legend and the labels.
    void HitTest(int x, int y) override;
    // Shows subset n (1-based): the legend and data layers rebuilt, the
    // plot (or, with a paged legend, the whole image) repainted at once.
    void ShowSubset(int n);
    // Whether point nPoint's slice is exploded on the subset on display:
    // its flag in the Y data, laid out as the slice values are.
    bool SliceExploded(int nPoint) const;

    // ---- The chart state (charts/pie/pie_state.cpp)
    using RBaseEnt::Serialize;
    // The chart base's sections, then the pie's rows
    // (charts/pie/pie_state_rows.h), the same in a partial state.
    void Serialize(CArchive& ar, BOOL bPartial) override;

    // ---- Slices (charts/pie/pie_slices.cpp)
    // The subset on display, 1-based: the vertical scroll position while
    // subsets are paged in a window, else 1.
    int ShownSubset() const;
    // The value of point nPoint (0-based) of subset nSubset (1-based), laid
    // out by m_bSubsetMajor; every reader of slice values goes through it.
    float SliceValue(int nSubset, int nPoint) const;
    // The total, the zero and grouped slices and the legend entries of the
    // subset on display.
    void ComputeSlices();
    // m_nMaxLabelWidth from the widest data and name parts of a label.
    BOOL MeasureLabelWidth();

    // ---- The text export (charts/pie/pie_text_export.cpp): slice values
    // or percentages of the subset's total, one value a subset and point.
    int LaunchTextExport(BOOL bToFile, LPCSTR lpszFilename) override;
    int DoTextExport(TEXTEXPORTOPTIONS* pOptions, BOOL bToFile, LPCSTR lpszFilename, BOOL bCancelled) override;

    // ---- The image build (charts/pie/pie_image.cpp)
    BOOL ResetImage(int nAction, int cx, int cy) override;
    // The cell of point nPoint (0-based) of subset nSubset (1-based) in the
    // data arrays, by m_bSubsetMajor.
    long long CellIndex(int nSubset, int nPoint) const;
    // The index of the value whose "%.3f" text is longest.
    void FindWidestValue() override;

    // ---- The pie legend (charts/pie/pie_legend.cpp): an entry per slice
    // listed, "* Other" last, drawn by the chart base's legend.
    void BuildLegendEntries() override;
    int GetLegendSymbol(int nId, int nAxis, int* pnSymbol, COLORREF* pcrColor, COLORREF* pcrOutline, BOOL* pbHatched,
                        int* pnSymbolWidth, int* pnTextWidth, BOOL bMonoSymbols, LPCSTR pszText) override;
    void DrawLegendItem(CDC* pDC, int x, int y, int nId, int nReserved1, int nReserved2, int nEntry, BOOL bLeftAlign,
                        LPCSTR pszText, int nReserved3) override;
    void DrawLegend(int x, int y) override;
    void DrawLegendRows(int y) override;
    // Sizes the legend for the plot rectangle: rows above or below it (at
    // most 40, texts fitted to the width), columns beside it (at most 10,
    // shrunk to the height); legend style 1 above or below packs its rows.
    void LayoutLegend(int nReserved);
    void PackLegendRows(int nReserved);

    // ---- Layout and painting of the pie (charts/pie/pie_drawing.cpp):
    // with bMeasure, whether the pie and its labels fit the plot rectangle
    // (FALSE only when they do not), drawing nothing; else draws the pie.
    BOOL DrawPie(BOOL bMeasure);

protected:
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseWheel(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // The steps of the image build between its frame's begin and end.
    virtual BOOL BuildImage(int nAction, int cx, int cy);
    // The fit loop of a total rebuild, one font-size class a round.
    void FitLayout(int nAction, int cx, int cy);
    // The measure call of a round.
    virtual BOOL MeasurePie();
    // One round's layout before the measure call; FALSE when the plot has
    // no room left and the class should step.
    bool LayoutRound(int cx, int cy);
    // The legend's room, reached once a round: the pie legend takes it from
    // the plot rectangle.
    void ReserveLegendRoom();
    // "No Data!" in the middle of the image; FALSE without a drawing DC.
    BOOL DrawNoData();
    // The legend of the build, in rows or as a block.
    void DrawPieLegend();

private:
    void DestroyPopupMenu();
    void BuildPopupMenu();
    void ShowSubsetScrollRange();
    bool ChooseSetting(UINT nID, UINT first, int& host, int& inUse);
    bool ApplyPieMenuCommand(UINT nID);
    void KeepMenuChoices();
    void StepSubset(UINT nCode, UINT nPos, bool bWheel);
    RECT SubsetRepaintArea(bool bLegendToo) const;
    void ToggleExplodeFlag(int nPoint);
    void ToggleListedExplode(UINT nPoint);
    bool ExplodeLabelHit();
    void StartLegendLayout();
    int WidestLegendLabelWidth(int nPadX);
    void FitLegendText(int nAvailable);

    bool reportingReinitialized_ = false;  // a host's reinitialize inside the report is not reported again
};
