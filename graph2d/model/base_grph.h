// The common base of the 2D chart kinds (Graph, Scientific Graph, Polar
// Graph): the chart window base plus what the 2D graphs share.  The pie and
// the 3D surface graph derive from RBaseEnt directly.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "frame/menu_items.h"
#include "frame/rbase_ent.h"
#include "frame/settings_triple.h"
#include "graph2d/model/base_grph_types.h"

namespace vx {
struct DateTextSettings;
}

class BaseGrph : public RBaseEnt {
    DECLARE_SERIAL(BaseGrph)
public:
    BaseGrph();
    ~BaseGrph() override;

#include "frame/member_declarations.h"
#include "graph2d/model/base_grph_members.h"

    // The chart base's section, then the 2D section of the chart state
    // (graph2d/model/base_grph_common_state_rows.h and
    // base_grph_state_rows.h): the Polar Graph's stops after the common
    // part, where its own rows follow, and so does every state without
    // identifier.  Loading applies the defaults of the rows an older state
    // lacks and the load rules of graph2d/model/base_grph_state.cpp.
    using RBaseEnt::Serialize;
    void Serialize(CArchive& ar, BOOL bPartial) override;

    // The chart base's defaults, then the axis texts, the sample X values of
    // the Scientific and the Polar Graph, the Smith ring values and the
    // subsets' point and line types; 0 when memory runs out.
    BOOL InitDefaults() override;
    // The customization pages with the polar mode, the axis groups and the
    // zoom taken into account.
    std::vector<int> CustomizePages() const override;

    // ---- Bound zones and the contour colour legend (graph2d/plot/bound_zones.cpp)
    // The dotted zones beyond the upper and the lower limit in use of the
    // first axis, with their captions, into the data layer (the main
    // metafile while exporting).  An image build calls it after the plot's
    // background and frame and before the grid: the Scientific Graph
    // whenever a zone mode is set, the Graph when GraphShowsBoundZones.
    void DrawBoundZones();
    // The Graph's condition: a zone mode set, not in histogram mode, and the
    // axis examined for stacking not drawn with a percent-stacked method.
    bool GraphShowsBoundZones() const;
    // The colour scale that stands for the legend of a Contour Colors
    // chart (graph2d/plot/contour_legend.cpp): one box per band in legend
    // order with its bounds, along the plot (top or bottom legend) or
    // beside it, into the legend layer.
    void DrawContourLegend();

    // ---- Plotting helpers and routines (graph2d/plot/plot_helpers.cpp; each
    // routine in its own file of graph2d/plot/, plot_routines.cpp holds those
    // still to come, which draw nothing)
    // Rank of a plotting-method code (axis modifier ignored): subsets of
    // higher weight are drawn first, so areas lie under bars and lines.
    static int GetDrawOrderWeight(int nMethod);
    // A new pen of line type nLineType (negative codes count as above 15,
    // which give PS_NULL); the caller selects and deletes it.
    void CreateLineTypePen(HPEN* phPen, COLORREF crColor, unsigned nLineType) const;
    // Half size of a data marker in logical units for fraction fFraction of
    // the logical width, never below a few device pixels; clamps m_nPointSize
    // to 0..2 and stores it back.
    void GetMarkerSize(int* pnX, int* pnY, float fFraction);
    // The data-label text height and width, with the label font, the graph
    // foreground, transparent mode and left-top alignment selected into pDC.
    // The DC owns the font from then on.  A null DC changes nothing.
    void SelectDataLabelFont(int* pnHeight, int* pnWidth, CDC* pDC);
    // X and y extents that look as wide as a line of nWidth on the device.
    void LineWidthToExtents(int* pnX, int* pnY, int nWidth) const;
    // The settings of properties 3066 and 3147 under the names their
    // readers use: lines break at missing points; the subsets of an axis
    // are plotted in list order, not by draw-order weight.
    BOOL NullDataGaps() const { return m_nAnnotationImageSetting != 0; }
    BOOL KeepSubsetOrder() const { return m_nImageBuildSetting != 0; }

    // The plotting routines the dispatch calls for the axis at shown
    // position nPos (m_nPlottedSubsetPos, m_nGroupMethod, m_nGroupSubsets and
    // m_bPlottingComparison say what of it), each into LayerDrawingDC of the
    // data layer.  nSticks and nStep: the line's drop sticks and steps; nMode:
    // the variant of the family (see the dispatch's method table).
    virtual void PlotLine(int nPos, int nSticks, int nStep);
    virtual void PlotAreaFamily(int nPos, int nMode);
    virtual void PlotPoints(int nPos, int nMode);
    virtual void PlotHighLow(int nPos);
    virtual void PlotBars(int nPos, int nMode);

    // ---- The image build and the plotting dispatch that the Graph and the
    // Scientific Graph share (graph2d/layout/image_build.cpp,
    // image_layout_fit.cpp, graph2d/plot/plotting_dispatch.cpp)
    // The whole build under its re-entry guard: a pending forced
    // reinitialize (debug message nForcingMessage unless 0), the data check, the
    // preparation, the layout of a total rebuild, the chart kind's drawing
    // sequence and the end of the image.  1 when an image was ended (also
    // after a layout that did not fit: the picture then holds its
    // background only), 0 when nothing was built: a build already running,
    // data not valid, or memory or resources ran out.
    BOOL BuildGuardedImage(int nAction, int cx, int cy, UINT nForcingMessage);
    // The chart kind's plotting of every shown axis, and its routine of one
    // method (the comparison subsets' when bComparison).
    virtual void PlotData();
    virtual void PlotMethod(int nPos, int nMethod, bool bComparison);
    // Every shown axis inside its clip (its axis area with the bottom
    // lowered by nClipDrop logical units, unless exporting to a metafile or
    // unclipped), subsets in draw order unless their order is kept, each
    // through PlotMethod, then the axis's comparison method; the clip of the
    // whole picture again after.
    void PlotShownAxes(int nClipDrop);
    // Nothing in view that the fast polyline cannot draw: no compressed
    // dates, per-point colours, histogram, breaks at missing points or X gaps.
    bool PlainLinesInView() const;
    // The Line method of shown position nPos takes the fast polyline.
    bool TakesLineFastPath(int nPos) const;
    // The Line method: the fast polyline where it can (for the comparison
    // subsets whatever the points in view), else the line routine.
    void PlotLineMethod(int nPos, bool bComparison);
    // The high-low routine, then the subsets of its group beyond the first
    // (low, close, open) skipped.
    void PlotHighLowGroup(int nPos, int nMethod);
    static int ExtraHighLowSubsets(int nMethod);

protected:
    // What the chart kinds' builds differ in: the subsets x points that
    // decide the wait cursor and the point hot spots (by default those in
    // view); the axis sides and the view of this image, after the subsets in
    // view; what each layout attempt sets before the drawing ranges (by
    // default it clears the histogram and stacking flags); the drawing
    // between the layout and the end of the image.
    virtual long long ImageDataCount() const;
    virtual void PrepareImageView(int nAction);
    virtual void PrepareLayoutAttempt();
    virtual void DrawImageSequence(int nAction);
    // One layout of the fit loop; virtual so that a test can script the
    // results the loop has to deal with.
    virtual int LayoutOnce();
    // The layout attempts of a total rebuild with their redo rules.  FALSE:
    // the ranges or the layout failed, nothing is drawn.  The Polar Graph
    // lays out its square in passes of its own.
    virtual BOOL FitLayout(int cx, int cy);
    // The subsets of shown position nPos in draw order, each pass through
    // PlotMethod, with no clip of its own.
    void PlotAxis(int nPos);

private:
    BOOL BuildImage(int nAction, int cx, int cy);
    // The plot area and the working axis's area of this image, for
    // VXP_rcPLOTAREA and VXP_rcAXISAREA.
    void RecordPlotAreas();

public:
    // ---- Partial redraw of appended points (graph2d/plot/partial_redraw.cpp)
    // and the fill of the gaps between stacked axes (graph2d/layout/axis_gaps.cpp)
    // Draws points nFirstPoint .. nFirstPoint + nPoints - 1 of every subset
    // (the range held inside the data) onto the memory bitmap the window
    // paints from, in the geometry of the last image, without a rebuild;
    // the host then invalidates the window.  The pending reinitialize and
    // image reset stay pending.  FALSE when nothing could be drawn: no
    // window, no painted and current memory bitmap, a build in progress, or
    // no method of the shown axes with a partial form.
    BOOL PartialResetImage(int nFirstPoint, int nPoints) override;
    // The plotting passes of that redraw, each routine seeing only the
    // points to redraw (with the point before them for the joined methods)
    // and m_bPartialImage set; TRUE when a routine was called.
    BOOL PlotPartialPasses(int nFirstPoint, int nPoints);
    // With separated axes, the strips between the plot areas and the one
    // above the first, in the desk colour: into the data layer (bOwnBrush
    // 0) or the frame layer (1), the main metafile while exporting.
    void FillAxisGaps(BOOL bOwnBrush);

    // ---- Bars (graph2d/plot/bar_plot.cpp, bar_drawing.cpp): the running
    // heights of the positive and the negative parts of stacked bars, the
    // bar routine's own, sized for every call and kept only between the
    // calls of one axis while per-subset methods draw its stacks.
    std::vector<float> m_afBarStackPos, m_afBarStackNeg;

    // ---- Data ranges (graph2d/model/range_scan.cpp, scale_by_exponent.cpp)
    // Finds the data range of every axis, repairs, widens and margins it,
    // chooses the exponents and the logarithmic scales, and writes the
    // automatic ends back into the manual range fields.  FALSE (debug
    // message 50021) when a used axis is left without a finite, non-zero span.
    BOOL ScanDataRanges();
    // Multiplies in place the data of one kind of subsets of an axis by
    // fFactor, leaving null values alone: 0 the bottom-X values, 4 the
    // top-X values, 1 the left-Y values, 3 the right-Y values, 2 the
    // stacked point totals.  Other kinds do nothing.
    void ScaleDataByExponent(int nAxis, int nKind, float fFactor);

    // Hooks of the logarithmic and the date X axis.  The base has neither
    // axis: the measures give 0 and the others leave their arguments alone;
    // the chart types with such an axis replace them.
    virtual int MeasureLogXAxis(int nPass, int nSide, int y, int nExtraY, int nExtraIndex);
    virtual void DrawLogXAxis(int nPass, int nSide, int y, int nExtraY, int nExtraIndex);
    virtual void AddTimeToDate(int nHours, int nMinutes, int nSeconds, VXDATEPARTS* pDate);
    // The tick label of `date` for a date unit, from the chart's date settings.
    virtual void FormatDateLabel(int nUnit, std::string& text, const VXDATEPARTS& date, BOOL bContext);
    // The full date-time text of `date` (data labels), by the same settings.
    std::string FormatDateTime(const VXDATEPARTS& date) const;
    // What the date texts read of this chart: its regional and date settings.
    vx::DateTextSettings DateTextSettingsOfChart() const;
    virtual void RoundDateToUnit(int nUnit, VXDATEPARTS* pDate);
    virtual int DrawDateXAxis(int nPass, BOOL bMeasureOnly);
    virtual void StepDateByUnit(int nUnit, double* pdSerial, VXDATEPARTS* pDate);

    // ---- Value texts of the text exports (graph2d/model/export_value_texts.cpp)
    // A number by "%g" (bMaxPrecision) or the chart's precision format,
    // whole at any length, with the regional decimal separator.
    std::string ExportNumberText(double value, BOOL bMaxPrecision) const;
    // One blank for a value equal to the missing-value marker, else its
    // number text.
    std::string ExportValueText(double value, double nullValue, BOOL bMaxPrecision) const;
    // The date-time text of a serial date in the chart's date mode; the
    // number text of a serial that is no date.
    std::string ExportDateText(double serial, BOOL bMaxPrecision) const;

    // ---- Data derived from the host's data (graph2d/model/statistical_subsets.cpp,
    // generated_dates.cpp)
    // Appends the subsets that the codes of m_aStatSubsetCodes ask for and
    // empties the list; invalid codes are dropped with a debug message.
    void BuildStatisticalSubsets();
    // A Graph in date mode without X values gets one generated serial date
    // per point; steps of 0 or below -3 are refused with a debug message.
    void GenerateDateXValues();
    // The time of day that starts each day of a compressed date axis: that of
    // the generated series while the host keeps the date start it was
    // generated from, else the time of day of the host's date start.
    double DayStartTime() const;

    // ---- Drawing ranges, histogram bins and tick intervals of one image
    // (graph2d/model/draw_ranges.cpp, tick_intervals.cpp, base_grph_in_view.cpp).
    // The axes in view, the points and subsets in view and the per-image
    // flags (m_bHasBottomX ... m_bHistogram) are set before.

    // The drawn ranges and spans of every axis in view from the data ranges;
    // FALSE when the data are invalid or a drawn axis spans nothing (debug
    // message 50021): the image is then abandoned.
    BOOL ComputeDrawRanges();
    // Bins of the first axis's values into m_afHistogramCounts.
    void ComputeHistogramBins();
    // The axis kinds of ComputeTicks; the index is the shown position of the
    // Y kinds and the extra axis of kinds 5 and 6, else unused.
    enum TickKind { kTicksX, kTicksLeftY, kTicksRightY, kTicksTopX, kTicksZ, kTicksExtraX, kTicksExtraTopX };
    // Major and minor interval (times 100), decimals and label format of one
    // axis for the current axis lengths, scales and label font.
    void ComputeTicks(int nIndex, int nKind);
    // Every axis, writing the intervals of automatic axes back into the
    // manual-interval fields in data units.
    void ComputeAllTicks();
    // Percent stacks and histogram counts print as they are: the Y side
    // (nSide 0 left, 1 right) of axis nAxis (0..5) then has no label scale
    // and no exponent term.
    BOOL PrintsYUnscaled(int nSide, int nAxis) const;
    // Printed value per stored value of that side's labels.
    double YLabelScale(int nSide, int nAxis) const;

    // Positions of m_aShownAxes that name an axis, at most six: the list up
    // to its first entry beyond the axis table.
    int ShownAxisCount() const;
    int PointsInView() const;
    int SubsetsInView() const;
    // The Graph counts its X in points from the first one in view; the other
    // kinds have X values of their own and give 0.
    double FirstPointInView() const;

    // ---- Y axis labels (graph2d/layout/y_label_measure.cpp)
    // The room the labels of one linear or logarithmic Y axis side need
    // beside the axis, in logical units; nSide 0 is the left side, 1 the
    // right.  Either may send VXWN_CUSTOMLABEL: a host that destroys the
    // chart there finds it deleted when the call returns.
    int MeasureYAxisLabels(vx::ShownPos pos, int nSide);
    int MeasureLogYAxisLabels(vx::ShownPos pos, int nSide);

    // ---- X axis labels, point labels and axis gaps (graph2d/layout/
    // x_label_measure.cpp, point_label_fit.cpp, axis_gaps.cpp, and
    // XLabelScale in graph2d/model/tick_intervals.cpp)
    // Printed value per stored value of the bottom (nSide 0) or the top
    // (1) X axis labels.
    double XLabelScale(int nSide) const;
    // The height the labels of one linear X axis need below (nSide 0) or
    // above (1) it, label gap included; nExtraY not 0 asks for the extra
    // X axis nExtraIndex of that side.  0 for an axis not drawn.  Turned
    // labels may send VXWN_CUSTOMLABEL, as MeasureYAxisLabels.
    int MeasureXAxisLabels(int nPass, int nSide, int y, int nExtraY, int nExtraIndex);
    // Sets the point-label font and flags so that the point labels fit
    // the plot width: side by side, in two staggered rows, in a smaller
    // font, turned, or dropped (height and width 0).
    void FitPointLabels();
    // The narrowest point-label font width still worth reading: below it
    // labels are turned, or cut, rather than made smaller.
    int ReadablePointLabelWidth() const;
    // Point labels narrower than this are dropped rather than shrunk further.
    static constexpr int kShrinkablePointLabelWidth = 3;
    // The gaps between the stacked axis bands of the current layout, for
    // DrawGappedVLine; entries beyond m_nAxisGapCount hold 30000.
    void ComputeAxisGaps();
    // The vertical line x from y1 to y2 without its parts in the gaps.
    void DrawGappedVLine(CDC* dc, int x, int y1, int y2) const;

    // ---- Axis drawing (graph2d/layout/x_axis_drawing.cpp)
    // One linear X axis in pass nPass (1 before the data, 2 after it, 0
    // once): nSide 0 the bottom, 1 the top axis asked for; y not 0 draws it
    // along that line without grid or labels (a Y axis separator); nExtraY
    // not 0 draws the extra axis nExtraIndex of the side along it.
    void DrawXAxis(int nPass, int nSide, int y, int nExtraY, int nExtraIndex);
    // (graph2d/layout/y_axis_drawing.cpp) One linear Y side (nSide 0 left,
    // 1 right, as asked for) of shown position pos in the same passes: the
    // axis line of grouped axes, ticks, grid lines, labels and their hot
    // spots, and the separator below the band.  Labels may send
    // VXWN_CUSTOMLABEL, as MeasureYAxisLabels.
    void DrawYAxis(vx::ShownPos pos, int nPass, int nSide);
    // Before any axis is drawn: adds the side's label boxes to
    // m_aYLabelRects, or sets m_bYLabelsOverlap when one meets a box
    // listed before.  The chart types pass pass 2.
    void TestYLabelOverlap(vx::ShownPos pos, int nPass, int nSide);
    // (graph2d/layout/log_y_axis_drawing.cpp) The same for a logarithmic
    // side: decade and intermediate ticks, labels thinned within each
    // decade, in digit or mantissa form.
    void DrawLogYAxis(vx::ShownPos pos, int nPass, int nSide);
    void TestLogYLabelOverlap(vx::ShownPos pos, int nPass, int nSide);
    // (graph2d/layout/y_axis_passes.cpp) The Y axes in the image build's
    // order.  Before any axis: empties the overlap list and flag and, unless
    // the multi-axis style is set or the labels are vertical, tests the
    // shown sides of each position, left then right, until a position finds
    // an overlap.  Then in each pass every position's left and right side,
    // linear or logarithmic by its scale.
    void TestYLabelOverlaps();
    void DrawYAxes(int nPass);
    // The side of DrawYAxes that is not logarithmic; the Graph draws it
    // rotated while its axes are rotated.
    virtual void DrawLinearYAxis(vx::ShownPos pos, int nPass, int nSide);

    // ---- Tables anchored to the axes (graph2d/model/anchored_tables.cpp)
    // What the axis-anchored locations (100, 200 and 400 plus a number)
    // count: the groups with an axis in view when a grouping table is set,
    // else the axes in view.
    std::vector<int> TableAnchorsInView() const;
    // The one table a request names is drawn only while its anchor is in
    // view; tables located around or inside the plot, and the data-table
    // location 300, are the base operation's to decide.
    void DrawTable(int nMode, int nTable, HDC hDC) override;

    // ---- Axis annotations (graph2d/plot/axis_annotations.cpp): the host's
    // texts at values of the X axis (nAxis 1), reading upwards above the
    // plot bottom, or of the first left Y axis (nAxis 0), upright beside its
    // tick marks.  Close values gather into groups spread along the axis,
    // each text joined to its value by a leader line.  Into the data layer
    // (the main metafile while exporting); the look-ahead of the grouping is
    // clamped to 5..200 and stored back.
    void DrawAxisAnnotations(int nAxis);

    // ---- Line annotations (graph2d/annot/horz_line_annotations.cpp,
    // vert_line_annotations.cpp): lines, ticks and texts at Y values (circles
    // on the Polar Graph) and at X values; pass 0 draws what lies under the
    // data and the hot spots, pass 1 what lies over it.
    void DrawHorzLineAnnotations(int nPass);
    void DrawVertLineAnnotations(int nPass);

    // ---- Graph annotations (graph2d/annot/): the host's symbols, pointers,
    // lines, shapes and texts at data coordinates, into the data layer (the
    // main metafile while exporting), their texts placed clear of the
    // labels and of every annotation's symbol, which
    // ReserveGraphAnnotationAreas takes in the occupied rectangles first.
    void DrawGraphAnnotations();
    void ReserveGraphAnnotationAreas();

    // ---- Legend entries and legend layout (graph2d/layout/legend_entries.cpp,
    // legend_layout.cpp, legend_bands.cpp)
    // The entry table of the shown axes' subsets and the host's extra
    // items, in the order of the legend subset list.
    void BuildLegendEntries() override;
    // Symbol code, colours and hatch flag of one subset or extra item, then
    // the base's measurement of the entry.
    int GetLegendSymbol(int nId, int nAxis, int* pnSymbol, COLORREF* pcrColor, COLORREF* pcrOutline,
                        BOOL* pbHatched, int* pnSymbolWidth, int* pnTextWidth, BOOL bMonoSymbols,
                        LPCSTR pszText) override;
    // A subset entry of a contour band legend shows its band's text.
    void DrawLegendItem(CDC* pDC, int x, int y, int nId, int nReserved1, int nReserved2, int nEntry,
                        BOOL bLeftAlign, LPCSTR pszText, int nReserved3) override;
    // Rows, columns and sizes of the legend for an available width
    // (0: the image's width less its margins).
    void LayoutLegend(int nAvailableWidth);
    // The packed rows of styles 1 (top or bottom) to 5, one block per shown
    // axis or group of axes.
    void LayoutLegendBesideAxes(int nAvailableWidth);
    // The legend subset list in effect: the contour bands while a band
    // legend is laid out, else the host's.
    const NCUIntArray& LegendSubsetList() const;

    // The contour band legend's texts and band numbers: kept apart from the
    // host's subset labels and legend subset list, which they stand in for.
    NCLabelArray m_aszLegendBandLabels;
    // The length turned point labels are cut to (text extent, logical
    // units) where the height leaves them less than the widest needs and
    // their font is as small as it gets readable; 0: drawn whole.  Written
    // by every layout pass.
    int m_nTurnedPointLabelLength = 0;
    NCUIntArray m_anLegendBands;
    // ---- Layout measurements and rectangles (graph2d/layout/layout_measure.cpp,
    // labelled_points.cpp, number_format_parts.cpp, plot_rectangles.cpp).
    // The steps of one layout call, each alone; the fit loop sequences them.
    struct LayoutCharSizes {
        int labelHeight = 0, labelWidth = 0, titleHeight = 0, titleWidth = 0;
        int titleInkHeight = 0;  // of the title font's glyphs, without the leading above them
    };
    // What the steps of one layout call hand on to later steps.
    struct LayoutMeasures {
        LayoutCharSizes chars;
        bool leftTracksDecimals = false, rightTracksDecimals = false;
        bool leftTextWidened = false, rightTextWidened = false;
        int leftDecimalSpread = 0, rightDecimalSpread = 0;
        int topLegendRoom = 0, bottomLegendRoom = 0;
        // The plotting area when the X scale of an axis that counts points
        // was last computed; the data table takes its sides from it.
        RECT lastPlaced{};
        // The X scale the date X axis last measured its turned labels with.
        double dateLabelXScale = 0.0;
        // The data table's label column is wider than the Y label room.
        bool labelColumnWon = false;
    };
    // The label and title character sizes; the label height is that of "100"
    // in the label font on the measuring DC (0 without one).
    LayoutCharSizes MeasureLayoutCharSizes();
    // Clears the margin record, the legend heights, the top-X entries and
    // the X title's own line.
    void ClearLayoutMargins();
    // Whether the X title (the first Y title in histogram mode) takes a line
    // of its own: 18 characters or more.
    void DecideXTitleLine();
    // Label step, first labelled point and label count of an X axis that
    // counts points; allowed steps of 0 or less are skipped.
    void ChooseLabelledPoints();
    // Prefix and suffix lengths and minimum decimals of every axis's
    // prefix|picture|suffix number format.
    void ParseNumberFormats();
    // Title and tick room of the Y axes that every pass keeps.
    void ReserveYTitleAndTickRoom(LayoutMeasures& m);
    // The X point-label font and its orientation flags.
    void SetPointLabelFont();
    // The height (width with the axes rotated) of the X label rows and the X
    // title and tick room.
    void MeasureXLabelRows(const LayoutMeasures& m);
    // The Scientific Graph's X label rows in a set label orientation, after
    // the X ticks of axes that do not count points.
    void MeasureTurnedXAxisRows();
    // The four margin texts widen the label entries of their sides.
    void MeasureMarginTexts(LayoutMeasures& m);
    void MeasureBottomMarginText(LayoutMeasures& m);
    // Room of turned or slanted point labels below the X axis.
    void MeasureTurnedPointLabels(LayoutMeasures& m);
    // What the image's height leaves the bottom X label row: the layout
    // fits when the row needs no more.
    long long XLabelRowRoom() const;
    void CutTurnedPointLabels(int& entry);
    // Each shown axis's Y label widths and the decimals spreads; TRUE when a
    // width differs from the last pass's.  bLeftRoomChanged: entry 1 was
    // changed by the fit loop since the last pass.
    BOOL MeasureYLabelWidths(LayoutMeasures& m, BOOL bFirstPass, BOOL bLeftRoomChanged);
    // With axis groups: the label room of the widest group on each side.
    void SumGroupedYMargins(const LayoutMeasures& m);
    // The X label gap below the axis, in logical units.
    int XLabelGap() const;
    // Room of a legend above or below the plot, and the plot's side moved
    // clear of a legend at the left or the right.
    void ReserveLegendRoom(LayoutMeasures& m);
    // The plot rectangle of the graph-only mode inside the margin record.
    void PlaceOuterMargins(const LayoutMeasures& m);
    // The X scale of an axis that counts points, the room of the end point
    // labels and the margin percents (reset when outside +-10000), then the
    // X axis length and the tables outside the axes.  In the graph/table
    // modes the edges move in by half a label step instead.
    void FinishPlotWidth(LayoutMeasures& m);
    // The plot rectangle of the graph/table modes: the Y label room or the
    // data table's label column (nLabelColumn) on the left, the data table
    // below.  FALSE when the fixed font leaves the plot inverted: the flag
    // is then switched off and the layout asks for another attempt.
    BOOL PlaceTableModeMargins(LayoutMeasures& m, int nLabelColumn);
    // One band per shown axis or group, by the working proportions, the
    // separating gap and the band legends.
    void LayoutAxisBands();
    // Every axis's scale from its length and span.
    void ComputeAxisScales();
    // Keeps the plot at the aspect ratio of property 3124, centred.
    void FitPlotToAspect();

    // ---- The layout fit loop (graph2d/layout/layout_fit_loop.cpp)
    // Places everything of the graph before it is drawn, repeating the
    // layout pass until it settles (at most 33 passes).  1: draw; 2: a
    // setting was changed, redo the text sizing and call again; 0: the
    // passes ran out; -1: a drawn axis has a zero scale (debug message
    // 50021), do not draw.
    int LayoutGraph();

    // ---- Axis titles (graph2d/layout/axis_titles.cpp)
    // Mode 3 fits the common font of the turned Y titles into
    // m_nYTitleFontHeight and m_nYTitleFontWidth and draws nothing; mode 0
    // draws the Y titles (while that font is still taller than the text
    // width) and the X titles; mode 1 the X titles alone in the full title
    // size; mode 2 the Y titles whatever their size.
    void DrawAxisTitles(int nMode);
    // Shrinks a turned title's font in steps of 0.9 (at most 100) until its
    // length, written to *pnLength, fits nRoom; the colour key after the
    // separator is not measured.  Nothing happens for a size of 0 or less.
    void FitRotatedTitle(int* pnHeight, int* pnWidth, const char* pszText, int nRoom, int* pnLength);

    // ---- Legend placement (graph2d/layout/legend_placement.cpp)
    // The legend above (location 0) or below (1) the plot takes its bottom
    // edge from the layout; other locations pass y on.
    void DrawLegend(int nPassed, int y) override;
    // Styles 2 to 5 draw one block for each shown axis (group of axes), in
    // or beside its band; the others a row legend above or below the plot.
    void DrawLegendRows(int y) override;
    void DrawPerAxisLegend();
    // The bottom edge of a legend block above the plot, clear of the top X
    // axis (the X axis while it is on top) and the extra top X axes.
    int LegendTopEdge() const;
    // The bottom edge of a legend block below the plot: two legend heights a
    // row, or one for the row legend (bRowLegend).
    int LegendBottomEdge(BOOL bRowLegend) const;
    // How far one shown extra X axis moves what lies beyond it.
    int ExtraXAxisStep(int nTickRoom) const;

    // ---- Data table and the tables anchored to it or to the axis bands
    // (graph2d/layout/data_table_layout.cpp)
    // The data table's text height (also its row height) and width, into
    // m_nDataTableTextHeight and m_nDataTableTextWidth: the largest size up
    // to the table text scale at which the label column and one cell per
    // column fit across the image and the rows below nTop.  Both 0 when
    // the table does not fit at all.
    void LayoutDataTable(int nTop);
    // (graph2d/layout/data_table_pass.cpp) Steps of a layout pass.
    // The rows of the data table for this image: its subsets less, in the
    // table modes, the constant ones and the histogram's right-Y ones.  With
    // the axes rotated, or no row left, the graph/table mode becomes 0.
    void CountDataTableRows();
    // Sizes the data table (in the table modes, or for the point-column
    // tables) with the tables that join its rows, into margin entry 6 and
    // m_nTablesAboveDataTable; *pnLabelColumn gets the width of its label
    // column.  FALSE when the table's top passes 0.9666667 of the height:
    // the layout then ends at once with result 1.
    BOOL SizeDataTable(int* pnLabelColumn);
    // The data table's rectangle below the plotting area (table mode 2) or
    // at its top (mode 1), between the sides of lastPlaced (the plotting
    // area before the half label steps), and the rectangles of the tables at location
    // 300: code-8 tables above the data rows, the others below them.
    void PlaceDataTable(const RECT& lastPlaced);
    // Header columns of the point-column tables that are wider than the Y
    // labels widen the left label margin (entry 1).
    void WidenLabelMarginForHeaderColumns();
    // Left and right of table nTable's rectangle between nLeft and nRight by
    // its placement digits, nInset in from the sides it spans to.
    void SpanTableAnnotation(int nTable, int nLeft, int nRight, int nInset);
    // The tables anchored to the band of shown position pos (anchor number
    // nAnchor: its axis, or its group with axis groups), in index order:
    // stage 1 those at 200 + n, stage 2 those at 100 + n and, in the graph
    // alone, 400 + n.  Tables within 80 placement codes of a row's first
    // share its row.  100 + n and 200 + n take their room from the band's
    // axis area, 400 + n lie inside it.  The sides that got a 100 + n table.
    enum BandTableSides { kTopTablePlaced = 1, kBottomTablePlaced = 2 };
    int PlaceBandTables(int nStage, vx::ShownPos pos, int nAnchor);

    // ---- Popup menu parts the Graph and the Scientific Graph share
    // (graph2d/model/base_grph_menu.cpp, kind_reinitialize.cpp)
    // The start of a kind's Reinitialize: the Y data in use (with bWithXData
    // the X data too) sized to subsets x points, the previous popup menu
    // destroyed, the 2D reinitialize; FALSE when one of them fails.
    BOOL ReinitializeDataAndBase(bool bWithXData);
    // Whether the kind builds its popup menu now: the chart has a window,
    // allows the menu, and a host's reinitialize from inside the 2D one has
    // not built it already.  The host submenu table is cleared for it.
    bool StartsPopupMenu();
    // A plotting method item, offered by its own switch or by a rule of the
    // chart's settings.
    struct MethodItem {
        bool (*offered)(const BaseGrph&);
        vx::MenuItem item;
    };
    template <BOOL BaseGrph::*kSwitch>
    static bool Offers(const BaseGrph& g) {
        return g.*kSwitch;
    }
    // What a kind adds to the shared part of its popup menu.
    struct PopupMenuPlan {
        std::span<const MethodItem> methods;
        bool bExtendXTicksItem;  // Extend X Axis Tick Marks in Grid Options
        bool bLegendPlaces;      // Inside and Outside Axis in the legend submenu
    };
    // The popup menu from the host items of location 0 to Multiple Axis
    // Style; the kind's own items follow.
    void BeginPopupMenu(const PopupMenuPlan& plan);
    // The Grid Options submenu's items: the in-front item, the tick items
    // shown by m_nMenuExtendTicks1 (checked by the first axis's Y tick
    // extension) and m_nMenuExtendTicks2 (by the X tick extension; command
    // 0 for none), and the four grid line choices.
    struct GridMenuItems {
        vx::MenuItem inFront, yTicks, xTicks;
        std::span<const vx::MenuItem> lines;
    };
    HMENU CreateGridMenu(const GridMenuItems& items) const;
    // The Plotting Method submenu of the offered methods.
    HMENU CreateMethodMenu(std::span<const MethodItem> methods) const;
    // The legend submenu, with Inside Axis (and, with several axis areas,
    // Outside Axis) when bPlaces; without one the Show Legend item.
    void AppendLegendMenu(bool bPlaces);
    // From Comparison Subsets as Normal (with Mark Data Points when
    // bMarkPointsItem) to the host items of location 3.
    void EndPopupMenu(bool bMarkPointsItem = true);
    // The Plotting Method submenu is built for one axis only.
    bool OffersMethodMenu() const;
    // Before the menu is shown: a data cursor erased, then the check marks
    // and grey states of the host, legend, method (up to nLastMethodItem),
    // grid, comparison, mark points, axis style and undo zoom items.
    void UpdateSharedMenuItems(UINT nLastMethodItem);
    // A cursor that follows the mouse is erased before a menu covers it.
    void EraseFollowingCursor();
    void UpdateGridMenuItems(const GridMenuItems& items);
    void UpdateComparisonItem();
    // Undo Zoom can only be chosen while the chart is zoomed.
    void UpdateUndoZoomItem();
    // The legend styles the legend commands restore, taken from the style in
    // use while they are not set.
    void RememberLegendStyles();
    // What a menu command did: not one of the shared commands, a choice of
    // the value already in use, or a changed setting.
    enum class MenuChange { kNotShared, kNone, kChanged };
    // The grid, legend, multiple axis style and tick extension commands.
    MenuChange ApplySharedMenuCommand(UINT nID);
    // value := nID - nFirst; kNone when it already was.
    static MenuChange ChooseOneOf(int& value, UINT nID, UINT nFirst);
    static MenuChange Toggle(BOOL& value);
    // The value in use switched, or with the host set in use the host
    // value, which the rebuild then puts in use.
    MenuChange ToggleInSet(BOOL& inUse, BOOL& host) const;
    // The values in use a kind's commands store: with m_bNoCustomSet into
    // the host set, else into the user set, which then goes into use.
    struct MenuStore {
        // Stored into either set.
        std::span<const vx::SettingsTriple<BaseGrph, int>> inEitherSet;
        // Stored into the user set only: with the host set in use the
        // kind's commands change these host values themselves.
        std::span<const vx::SettingsTriple<BaseGrph, int>> inUserSetOnly;
        // The methods of every axis and the mark-points switch go into
        // either set, else into the user set only.
        bool bMethodsAndMarksInEitherSet;
        // A new user set starts from the host's point selection as well as
        // from its subset selection.
        bool bUserPointSelection;
    };
    // The end of a kind's menu command: nothing for kNone; else the values
    // stored, the chart rebuilt and repainted, and nCode sent.
    BOOL EndMenuCommand(MenuChange change, const MenuStore& store, UINT nCode = VXWN_MENUSETTING);
    // Undo Zoom: the chart unzoomed, rebuilt and repainted, VXWN_ZOOMOUT
    // sent; a user set is made only where the host lets the user keep one.
    BOOL UndoZoom();

private:
    void StoreMenuSettings(const MenuStore& store);

protected:
    // Scrolling, zooming, the data cursor and dragging of the 2D graphs
    // (graph2d/model/base_grph_input.cpp).
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    DECLARE_MESSAGE_MAP()

private:
    void ClearNumberFormats();
    void SetAxisTexts();
    void SetSampleData();
    void SetSubsetMarkers();

    // ---- Reinitialize and view preparation (graph2d/model/reinitialize.cpp,
    // view_preparation.cpp, view_paging.cpp, view_axes.cpp)
public:
    // Normalises the 2D settings, rebuilds the per-axis subset lists from the
    // multi-axis table and the counts, adds the statistical subsets, scans
    // the data ranges and ends with ReinitializeCustoms.  FALSE, with the
    // data marked invalid, when the ranges fail or memory runs out.
    BOOL Reinitialize() override;
    // Puts the active settings set in use, sets up subset and point paging
    // with the scroll bars, the axes and groups in view and their band
    // proportions, and reports VXWN_REINITIALIZED.  FALSE when memory runs
    // out or the host destroyed or re-created the chart in a notification.
    BOOL ReinitializeCustoms() override;
    // Adds the 2D graphs' triples and the first-change copy of the
    // selections.
    void StoreShownAsUserSet(bool bPageWritesSubsetSelection, bool bPageWritesPointSelection) override;
    // The subsets of the page at the subset bar's position (the chart's
    // first subset without a window) followed by the pinned ones, into the
    // subsets in view and the first shown axis; the number pinned.
    int ComputeVisibleSubsets();
    // The subset bar (vertical, horizontal while the axes are rotated) and
    // the point bar.
    int SubsetBar() const;
    int PointBar() const;

    // ---- Served to the Graph's image build and its append redraw
    // (graph2d/model/view_paging.cpp)
    // The points in view of a Graph whose points are scrolled, from the point
    // bar (the first point in view without a window), and in every call the
    // drawn X range of the points per page with the X margin in use.
    void ComputeVisiblePoints();
    // Repaint requests for the plot area (with the X label band when
    // bWithXLabels) and the data table of the image just built
    // (graph2d/interact/repaint_requests.cpp): VXWM_REPAINT to the host
    // window when one is set, else the chart window is invalidated.
    void InvalidatePlotArea(BOOL bWithXLabels);
    void InvalidateTableArea();
    // The repaint request of the whole chart: VXWM_REPAINT without a
    // rectangle to the host window when one is set, else the chart window
    // invalidated without erasing.
    void RequestChartRepaint();

    // ---- Hit testing and the graph location (graph2d/interact/graph_hit_test.cpp,
    // client_to_graph.cpp, pixel_conversion.cpp)
    // Titles, then axes, then the image's hot spots, each from the record
    // added last, then the chart base's legend and label search; a hit on an
    // axis or the plot area also sets the graph location.
    void HitTest(int x, int y) override;
    // The axis and the values under logical point (X, Y) of the last image
    // into m_glGraphLocation (the Polar Graph: angle and radius, or
    // resistance and reactance); FALSE, with the record left alone, where
    // no finite values lie.
    BOOL ClientToGraph(int X, int Y);
    // VXconvpixeltograph for a 2D graph: client pixels (*pnX, *pnY) to the
    // values and axis under them, or with bToPixels the values of axis
    // *pnAxis to pixels; the inputs are replaced by the logical point or by
    // the offsets from the axis minima.  FALSE for a point in no axis area
    // (axis -1), and where no finite answer exists: a logarithm of 0 or
    // less, the Smith chart's open end, a window without client area.
    BOOL ConvertPixelToGraph(int* pnAxis, int* pnX, int* pnY, double* pdX, double* pdY, BOOL bRightAxis,
                             BOOL bTopAxis, BOOL bToPixels);

    // ---- The keyboard data cursor (graph2d/interact/cursor_step.cpp,
    // cursor_report.cpp, cursor_overlay.cpp, thumb_scroll.cpp)
    // Steps the cursor indices by a VXCA_ action, clamped, wrapped and moved
    // off missing points; a step that finds no point with data leaves the
    // point index where it was.
    void MoveCursor(int nAction) override;
    // The cursor overlay (graph2d/interact/cursor_overlay.cpp): the cursor's
    // subset and point taken from the indices; on hDC, or a context of the
    // window showing the chart, the shape drawn last inverted again (move 1,
    // erase 2), then (redraw 0, move 1) the shape and the prompt at the
    // cursor's place when it shows; during a zoom drag a redraw puts the
    // zoom box back instead.  A move that changed the subset or point sends
    // VXWN_CURSORMOVE.
    void DrawCursor(HDC hDC, int nAction) override;
    // The prompt of client point *pt (graph2d/interact/prompt_text.cpp): the
    // values of the data point there, else those the axes give there, into
    // pszText, which holds kPromptTextSize characters; FALSE, with an empty
    // text, over an annotation and outside the plot.
    static constexpr int kPromptTextSize = 40;
    BOOL GetPromptText(POINT* pt, LPSTR pszText) override;
    // The point number at cursor index nIndex (the index itself for the
    // Graph, else the entry of m_pActivePoints) and the subset at subset
    // index nIndex of m_paActiveSubsets; 0 outside the lists.
    int CursorPointAt(int nIndex) const;
    int CursorSubsetAt(int nIndex) const;

protected:
    // What the chart types' cursor moves share: the step, the cursor's
    // subset and point published by cursor mode, VXWN_CURSORKEY with
    // m_bInCursorMove set, and the indices the host set in it read back.
    // False with the cursor off or when the host destroyed the chart or gave
    // it a new window; the caller holds a ChartBusy around it.
    bool StepAndReportCursor(int nAction);
    // OnHScroll(SB_THUMBPOSITION, nPos) run on the point bar whichever way
    // the axes lie.
    void ScrollCursorIntoView(int nPos);
    // A left press on a data point moves a point cursor there (graph2d/interact/cursor_click.cpp).
    void PlaceCursorByClick(POINT point);
    // The prompt of the client point painted on the window showing the chart
    // (graph2d/interact/hover_prompt.cpp), when the prompt follows the mouse.
    void PaintHoverPrompt(POINT point);
    // The zoom box's end moved to corner, the box drawn there (graph2d/interact/zoom_box.cpp);
    // the box erased and the capture freed.
    void MoveZoomBoxEnd(POINT corner);
    void EraseZoomBox();

private:
    // The image's hot spots of HitTest; true when the search ends there.
    bool FindImageHotSpot(POINT at);
    // The left-button drags (graph2d/interact/zoom_box.cpp,
    // separator_drag.cpp): each Begin is true when the press started that
    // drag and captured the mouse, Track follows a move, End takes the
    // release; the shapes are drawn with R2_NOT on the window showing the
    // chart, and erased before the capture is freed.
    bool BeginZoomBox(UINT nFlags, POINT point);
    void TrackZoomBox(POINT point);
    // The zoom box as the drag shows it, drawn again on hDC after a paint.
    void RedrawZoomBox(HDC hDC);
    // The cursor's shape, prompt and geometry at its place, when it shows.
    void PlaceCursor(HDC hDC);
    // A cursor that follows the mouse (modes 4 to 7) takes the client point
    // (as the host lets the mouse move it) and is drawn there again; false
    // when the host destroyed the chart meanwhile.
    bool FollowMouseWithCursor(POINT point);
    // The prompt of a double click as a one-item popup; false when there is none to show.
    bool ShowPromptMenu(POINT point);
    // The drag of a pointer annotation's text (graph2d/interact/annotation_drag.cpp):
    // a press where the last move found the text of a pointer starts it and
    // captures the mouse; each move writes the graph point under the mouse,
    // kept inside the annotation's axis area, into the text and repaints at
    // once; the release, or a lost capture, ends it with the text as it is.
    bool BeginAnnotationDrag();
    void TrackAnnotationDrag();
    void EndAnnotationDrag();
    void EndZoomBox(UINT nFlags, CPoint point);
    bool BeginSeparatorDrag(POINT point);
    void TrackSeparator(POINT point);
    void EraseSeparator();
    void EndSeparatorDrag();
    BOOL PixelsToGraph(int* pnAxis, int* pnX, int* pnY, double* pdX, double* pdY, BOOL bRightAxis, BOOL bTopAxis,
                       SIZE client);
    BOOL GraphToPixels(int nAxis, int* pnX, int* pnY, double* pdX, double* pdY, BOOL bRightAxis, BOOL bTopAxis,
                       SIZE client);
    bool IsCursorOnNullPoint();
    bool IsNullCell(int nSubset, int nPoint) const;
    // A step of the subset bar or the point bar (graph2d/interact/scrolling.cpp):
    // the guards, the host's VXWN_VSCROLL or VXWN_HSCROLL (which may rewrite
    // or cancel it through VXP_nSCROLLCODE and VXP_nSCROLLPOS), the focus,
    // the move and the scroll message passed on to the host; bWheel takes
    // the wheel's codes 100 and 101 as steps.
    void StepSubsetBar(UINT nSBCode, UINT nPos, bool bWheel);
    void StepPointBar(UINT nSBCode, UINT nPos, bool bWheel);
    void StepByWheel(short zDelta);
    void ApplyScrollTarget(int nBar, UINT nCode, int nKind, int nPos, const ChartBusy& busy,
                           void (BaseGrph::*scrollTo)(int));
    void ScrollSubsetsTo(int nPos);
    // The rebuild and repaint requests of a subset step (the legend and
    // data layers, the legend band, the plot and the table rows) and of a
    // point step (the overlay and data layers, the plot with its X labels
    // and the table); the whole image where the scroll position reaches
    // every layer (graph2d/interact/repaint_requests.cpp).
    void RebuildForSubsetStep();
    void RebuildForPointStep();
    int FirstPointOfStep(int s) const;

public:
    // Step s of grouped points made current, with its first point in view; s.
    int SettleAtStep(int s);

private:
    using ScrollHandler = void (BaseGrph::*)(UINT, UINT, CScrollBar*);
    // Runs the other bar's handler while the axes are rotated; false when
    // this handler does the work itself.
    bool HandScrollOver(ScrollHandler handler, UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void ScrollPointsTo(int nPos);
    void MoveXZoomWindows(int nPos);

private:
    // Set while VXWN_REINITIALIZED is out: a host that reinitializes the
    // chart in its handler gets no second report from inside it.
    bool reportingReinitialized_ = false;
};
