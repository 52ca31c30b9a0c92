// The data table's steps of a layout pass: its rows, its room with the
// tables that join it, the places of those tables, and the header columns
// that widen the left label margin.
#include <gtest/gtest.h>

#include <vector>

#include "graph2d/data_table_chart.h"

namespace {

using vxtest::DataTableChart;
using vxtest::kHeight;
using vxtest::kWidth;

// Table i shown with `rows` rows at `location` with placement code `code`.
void ShowTable(BaseGrph& c, int i, int location, int code, int rows = 1) {
    // Only the choice of table, its rows and its place are set. Heights, widths and borders stay
    // at the chart's defaults, so a test that places the table must set those it needs.
    c.m_abTableShow[i] = TRUE;
    c.m_anTableRows[i] = rows;
    c.m_anTableColumns[i] = 3;
    // In these tests 100 plus an axis number is a place on that axis's band, 200 plus it one
    // outside the band, 400 plus it one inside the band, and 300 the data table.
    c.m_anTableLocation[i] = location;
    // The last digit of the code gives the alignment, with 8 and 9 for tables on the point
    // columns; hundreds open a further row.
    c.m_anTableAxisPlacement[i] = code;
}

// Covers the row count together with the mode, because CountDataTableRows can change both: a table
// left without rows falls back to the graph alone, mode 0.
TEST(CountDataTableRows, ConstantAndHistogramRightYSubsetsHaveNoRow) {
    struct Case {
        const char* what;
        int mode;
        void (*settings)(BaseGrph&);
        int wantRows, wantMode;
    } cases[] = {
        {"both subsets", 2, [](BaseGrph&) {}, 2, 2},
        {"a constant subset", 1, [](BaseGrph& c) { c.m_aConstantSubsets.Add(1); }, 1, 1},
        {"a right-Y subset of a histogram", 2,
         [](BaseGrph& c) {
             // The histogram flag is what removes the row; the same right-Y subset without it
             // keeps its row in the next case.
             c.m_bHistogram = TRUE;
             c.m_aRightYSubsets[0].Add(0);
         },
         1, 2},
        {"a right-Y subset outside histogram mode", 2, [](BaseGrph& c) { c.m_aRightYSubsets[0].Add(0); }, 2, 2},
        {"no row left", 2,
         [](BaseGrph& c) {
             // With both subsets constant the count reaches 0, and the mode must drop from 2 to 0
             // so that no empty table is laid out.
             c.m_aConstantSubsets.Add(0);
             c.m_aConstantSubsets.Add(1);
         },
         0, 0},
        {"the graph alone counts every subset", 0, [](BaseGrph& c) { c.m_aConstantSubsets.Add(1); }, 2, 0},
        {"rotated axes show the graph alone", 2, [](BaseGrph& c) { c.m_bAxesRotated = TRUE; }, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataTableChart f;
        // CountDataTableRows overwrites the mode, so each case needs a fresh chart and its own
        // starting mode.
        f.chart.m_nActiveGraphTableMode = c.mode;
        c.settings(f.chart);
        f.chart.CountDataTableRows();
        EXPECT_EQ(f.chart.m_nTableSubsetCount, c.wantRows);
        EXPECT_EQ(f.chart.m_nActiveGraphTableMode, c.wantMode);
    }
}

TEST(SizeDataTable, TheTopPastTheGraphShareEndsTheLayout) {
    DataTableChart f;
    BaseGrph& c = f.chart;
    c.m_nActiveGraphTableMode = 2;
    c.m_nLogicalHeight = c.m_nImageHeight = 300;
    c.m_rcPlot = RECT{0, 50, 4000, 300};
    // The sum lands exactly on the limit, which is still accepted; only a top beyond it ends the
    // layout.
    c.m_anLayoutMargins[4] = 180;  // 50 + 60 + 180 = 290 = (int)(0.9666667 x 300)
    int labelColumn = -1;
    EXPECT_TRUE(c.SizeDataTable(&labelColumn));
    // The shadow depth counts twice, so one unit moves the top from 290 to 292.
    c.m_nShadowDepthY = 1;
    EXPECT_FALSE(c.SizeDataTable(&labelColumn)) << "292 is past 290";
    // The margins are still past the limit, so this shows that the check is skipped without a data
    // table.
    c.m_nActiveGraphTableMode = 0;
    EXPECT_TRUE(c.SizeDataTable(&labelColumn)) << "no table in the graph-only mode";
}

// Sizing and placing are tested as a pair: SizeDataTable stores the text height, the rows above
// and the total height, and PlaceDataTable turns them into rectangles, so it must run second.
TEST(SizeDataTable, TablesAtTheDataTableJoinItsRowsAndPlaceAroundThem) {
    DataTableChart f;
    BaseGrph& c = f.chart;
    c.m_nActiveGraphTableMode = 2;
    c.m_rcPlot = RECT{300, 100, 3800, 1500};
    c.m_anLayoutMargins[4] = 40;
    c.m_anLayoutMargins[5] = 10;
    ShowTable(c, 0, 300, 8, 2);  // above the data rows
    ShowTable(c, 3, 300, 0, 3);  // below them
    // Deliberately not 3 x 60 = 180, so the placement below shows that the rectangle's bottom
    // comes from this height and not from the row count.
    c.m_anTableHeight[3] = 200;
    ShowTable(c, 5, 102, 8, 4);  // on an axis band: not the data table's
    int labelColumn = 0;
    ASSERT_TRUE(c.SizeDataTable(&labelColumn));
    const int th = c.m_nDataTableTextHeight;
    // The later sums assume the unshrunk text height, so the test stops if the seven rows did not
    // fit at 60.
    ASSERT_EQ(th, kHeight);
    EXPECT_EQ(labelColumn, f.Width("The south", 0));
    EXPECT_EQ(c.m_nTablesAboveDataTable, 2 * th);
    // Two rows of table 0, two data rows and three rows of table 3 make 7 x 60 = 420. Table 5, on
    // an axis band, adds nothing.
    EXPECT_EQ(c.m_anLayoutMargins[6], (2 + 2 + 3) * th);
    EXPECT_EQ(c.m_anTableInset[0], kWidth);
    EXPECT_EQ(c.m_anTableRowHeight[3], th);
    EXPECT_EQ(c.m_anTableRowHeight[5], 0);

    c.PlaceDataTable(c.m_rcPlot);
    const RECT& table = c.m_rcGraphTable;
    EXPECT_EQ(table.top, 1500 + 40 + 10);
    // 1550 + 420 + 24 = 1994.
    EXPECT_EQ(table.bottom, table.top + 7 * th + 24) << "60 / 2.5 added";
    EXPECT_EQ(table.left, 300);
    EXPECT_EQ(table.right, 3800);
    // 60 / 3.5 = 17.14 truncates to 17, so the first table starts at 1567 and ends at 1687.
    const int margin = int(th / 3.5);
    EXPECT_EQ(c.m_rcTables[0].top, table.top + margin);
    EXPECT_EQ(c.m_rcTables[0].bottom, table.top + margin + 2 * th);
    // The table joined from below starts after the rows above and the data rows: 1567 + 120 + 120
    // = 1807.
    EXPECT_EQ(c.m_rcTables[3].top, table.top + margin + 2 * th + 2 * th) << "below the two data rows";
    EXPECT_EQ(c.m_rcTables[3].bottom, c.m_rcTables[3].top + 200);
    // The span of 300 to 3800 is drawn in by one character width on each side, giving 325 to 3775.
    EXPECT_EQ(c.m_rcTables[3].left, 300 + kWidth);
    EXPECT_EQ(c.m_rcTables[3].right, 3800 - kWidth);
}

// Without data rows the point-aligned tables alone make up the reserved room. Tables 0 and 1
// qualify by their codes 108 and 9, although they are located at axis 1 and not at the data table.
TEST(SizeDataTable, PointColumnTablesOfTheGraphAloneJoinTheDataTable) {
    DataTableChart f;
    BaseGrph& c = f.chart;
    c.m_bPointAlignedTables = TRUE;
    ShowTable(c, 0, 101, 108, 2);
    ShowTable(c, 1, 201, 9, 1);
    ShowTable(c, 2, 101, 0, 5);  // not on the point columns
    int labelColumn = -1;
    ASSERT_TRUE(c.SizeDataTable(&labelColumn));
    // The value started at -1, so 0 shows that it was written: with no data rows there is no label
    // column.
    EXPECT_EQ(labelColumn, 0);
    // Code 108 counts as above the data rows and code 9 does not, so only the two rows of table 0
    // are in this sum.
    EXPECT_EQ(c.m_nTablesAboveDataTable, 2 * kHeight);
    EXPECT_EQ(c.m_anLayoutMargins[6], 3 * kHeight);
    EXPECT_EQ(c.m_anTableRowHeight[2], 0);
}

// The table is 400 wide in a span of 100 to 1000 with an inset of 10. Left gives 110 to 500,
// centre 550 - 200 to 550 + 200, and right 600 to 990: the inset is taken out of the width, not
// added to it. Only hundreds are dropped from the code, so 101 acts as 1, while 55 and -3 match no
// alignment and take the whole span.
TEST(SpanTableAnnotation, PlacementDigitsAlignTheTable) {
    struct Case {
        int code;
        int wantLeft, wantRight;
    } cases[] = {
        {0, 110, 990},   {1, 110, 500},  {2, 350, 750},  {3, 600, 990},   {4, 110, 990},
        {5, 110, 500},   {6, 350, 750},  {7, 600, 990},  {8, 110, 990},   {9, 110, 990},
        {101, 110, 500}, {207, 600, 990}, {55, 110, 990}, {-3, 110, 990},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        DataTableChart f;
        f.chart.m_anTableAxisPlacement[4] = k.code;
        f.chart.m_anTableWidth[4] = 400;
        f.chart.SpanTableAnnotation(4, 100, 1000, 10);
        EXPECT_EQ(f.chart.m_rcTables[4].left, k.wantLeft);
        EXPECT_EQ(f.chart.m_rcTables[4].right, k.wantRight);
    }
}

TEST(WidenLabelMarginForHeaderColumns, AWideHeaderColumnWidensTheLeftMargin) {
    // Column 0 is 500 wide: 500 - 25 - 12 beyond the labels.
    constexpr int kBeyondLabels = 500 - kWidth - kWidth / 2;
    // The expected margin is the larger of the old one and the column's need. That need is 463
    // when the graph is shown, so a margin of 480 stays, and the full 500 when the table stands
    // alone.
    struct Case {
        const char* what;
        int mode, location, code;
        int margin, want;
    } cases[] = {
        {"at an axis band", 0, 102, 8, 100, kBeyondLabels},
        {"outside an axis band, graph and table", 2, 202, 109, 100, kBeyondLabels},
        {"narrower than the labels", 0, 102, 8, 480, 480},
        {"not on the point columns", 0, 102, 0, 100, 100},
        {"an axis not shown", 0, 104, 8, 100, 100},
        {"band tables in the table-only mode", 1, 102, 8, 100, 100},
        {"at the data table, table only: the whole column", 1, 300, 8, 100, 500},
        {"at the data table, graph and table", 2, 300, 9, 100, kBeyondLabels},
        {"at the data table, graph only", 0, 300, 9, 100, 100},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        DataTableChart f;
        BaseGrph& c = f.chart;
        // Axis 2 is left as the only shown axis, so a table at 102 or 202 takes part and one at
        // 104 does not.
        c.m_aShownAxes.RemoveAll();
        c.m_aShownAxes.Add(2);
        c.m_nActiveGraphTableMode = k.mode;
        ShowTable(c, 7, k.location, k.code);
        // The flag and the width of column 0 belong together here: the column's 500 units are what
        // the label margin is compared with.
        c.m_abTableHeaderColumn[7] = TRUE;
        c.m_aTableColumnWidths[7].Add(500);
        c.m_anLayoutMargins[1] = k.margin;
        c.WidenLabelMarginForHeaderColumns();
        EXPECT_EQ(c.m_anLayoutMargins[1], k.want);
    }
}

}  // namespace

namespace {

// One table of a case with the rectangle it should get; an all-zero rectangle stands for a table
// that this call must not place.
struct BandTable {
    int location, code;
    RECT want;
};

// Stage 1 places the tables outside the band and stage 2 those on the axis or inside the band. The
// expected axis edges show how much of the band the tables took, and the sides are the flags that
// PlaceBandTables returns.
struct BandCase {
    const char* what;
    int stage, mode;
    std::vector<BandTable> tables;
    int wantAxisTop, wantAxisBottom;
    int wantSides;
};

// Tables 120 high with rows of 60 in thin-line borders, on the band of
// axis 2 from 1000 to 2000; gaps G = 60 / 6 = 10, R / 3 = 20.
TEST(PlaceBandTables, RowsKeysAndStages) {
    // At the top a table starts at 1000 + 10 and ends at 1130, where the axis then begins; a
    // second row follows without another gap. At the bottom it is 2000 - 10 - 120 = 1870. The
    // first stage starts at the band's edge and leaves 20 to the axis instead: 1120 + 20 = 1140,
    // or 1880 - 20 = 1860.
    const BandCase cases[] = {
        {"codes 0 and 1 share a row at the top", 2, 0,
         {{102, 0, {100, 1010, 3900, 1130}}, {102, 1, {100, 1010, 100 + 400, 1130}}}, 1130, 2000,
         BaseGrph::kTopTablePlaced},
        {"codes 0 and 100 open two rows", 2, 0,
         {{102, 0, {100, 1010, 3900, 1130}}, {102, 100, {100, 1130, 3900, 1250}}}, 1250, 2000,
         BaseGrph::kTopTablePlaced},
        {"at the bottom", 2, 0, {{102, 4, {100, 1870, 3900, 1990}}}, 1000, 1870, BaseGrph::kBottomTablePlaced},
        {"inside the band the axis area keeps its size", 2, 0, {{402, 0, {100, 1010, 3900, 1130}}}, 1000, 2000, 0},
        {"inside the band is not placed with the data table", 2, 2, {{402, 0, {0, 0, 0, 0}}}, 1000, 2000, 0},
        {"another band's table", 2, 0, {{103, 0, {0, 0, 0, 0}}}, 1000, 2000, 0},
        {"outside the band, first stage, bottom", 1, 0, {{202, 4, {100, 1880, 3900, 2000}}}, 1000, 1860, 0},
        {"outside the band, first stage, top", 1, 0, {{202, 0, {100, 1000, 3900, 1120}}}, 1140, 2000, 0},
        {"the first stage leaves the axis tables alone", 1, 0, {{102, 0, {0, 0, 0, 0}}}, 1000, 2000, 0},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.what);
        DataTableChart f;
        BaseGrph& g = f.chart;
        g.m_nActiveGraphTableMode = c.mode;
        g.m_rcPlot = RECT{100, 1000, 3900, 2000};
        // The axis area, the plot area and the axis length all start out describing the same 1000
        // units, so any later difference was made by PlaceBandTables.
        g.m_arcAxisArea[vx::ShownPos{0}] = CRect(100, 1000, 3900, 2000);
        g.m_arcPlotArea[vx::ShownPos{0}] = CRect(100, 1000, 3900, 2000);
        g.m_anYAxisLength[vx::ShownPos{0}] = 1000;
        for (size_t i = 0; i < c.tables.size(); ++i) {
            const int t = int(i);
            // The table index is the position in the case's list, which lets the loop below match
            // each rectangle with its expected one.
            ShowTable(g, t, c.tables[i].location, c.tables[i].code, 2);
            g.m_anTableBorder[t] = VXBS_THINLINE;
            g.m_anTableHeight[t] = 120;
            g.m_anTableWidth[t] = 400;
            g.m_anTableRowHeight[t] = 60;
        }
        EXPECT_EQ(g.PlaceBandTables(c.stage, vx::ShownPos{0}, 2), c.wantSides);
        const CRect& axis = g.m_arcAxisArea[vx::ShownPos{0}];
        EXPECT_EQ(axis.top, c.wantAxisTop);
        EXPECT_EQ(axis.bottom, c.wantAxisBottom);
        // The stored length must follow the axis area, or the axis would be scaled for a band it
        // no longer fills.
        EXPECT_EQ(g.m_anYAxisLength[vx::ShownPos{0}], c.wantAxisBottom - c.wantAxisTop);
        for (size_t i = 0; i < c.tables.size(); ++i) {
            SCOPED_TRACE(i);
            const RECT& rc = g.m_rcTables[i];
            const RECT& want = c.tables[i].want;
            EXPECT_EQ(rc.left, want.left);
            EXPECT_EQ(rc.top, want.top);
            EXPECT_EQ(rc.right, want.right);
            EXPECT_EQ(rc.bottom, want.bottom);
        }
    }
}

// The plot of the graph/table modes between the Y label room or the label
// column on the left and the data table below.  Margins: left title 50,
// labels 300, X title 60, labels 70, ticks 60, table 240, right labels
// 100; top X title 30, labels 40, ticks 90; spacing 18 on each side.
TEST(PlaceTableModeMargins, TheLabelColumnOrTheYLabelsTakeTheLeft) {
    // The left edge is the larger of title plus labels, 50 + 300, and the label column, plus the
    // spacing of 18: 368 against 518 for a column of 500. A left legend is taken off the column
    // first, so 500 - 200 = 300 loses to 350. With the Y sides exchanged the 350 moves to the
    // right: 4000 - 350 - 18 = 3632.
    struct Case {
        const char* what;
        int mode, labelColumn;
        void (*settings)(BaseGrph&);
        RECT want;
        bool columnWins;
    } cases[] = {
        {"graph and table: the Y labels are wider", 2, 200, [](BaseGrph&) {}, {368, 300, 3882, 2600}, false},
        {"table alone: the label column is wider", 1, 500, [](BaseGrph&) {}, {518, 200, 3882, 2600}, true},
        {"a left legend holds part of the column", 2, 500,
         [](BaseGrph& c) {
             c.m_nLegendLocation = 2;
             c.m_nLegendWidth = 100;
         },
         {418, 300, 3882, 2600}, true},
        {"a left legend too wide for the column", 2, 500,
         [](BaseGrph& c) {
             c.m_nLegendLocation = 2;
             c.m_nLegendWidth = 200;
         },
         {368, 300, 3882, 2600}, false},
        {"Y sides exchanged", 2, 200, [](BaseGrph& c) { c.m_bYAxisOnRight = TRUE; }, {218, 300, 3632, 2600}, true},
        {"an X title of its own line", 2, 200, [](BaseGrph& c) { c.m_bXTitleOwnLine = TRUE; },
         {368, 300, 3882, 2540}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataTableChart f;
        BaseGrph& g = f.chart;
        g.m_nActiveGraphTableMode = c.mode;
        g.m_anLayoutMargins = {50, 300, 0, 60, 70, 60, 240, 0, 100, 0};
        g.m_anXLabelMargins = {30, 40, 90};
        g.m_nDataTableTextHeight = 60;
        g.m_rcPlot = {0, 200, 4000, 3000};
        // The settings follow the common margins, so a case states only what differs from them.
        c.settings(g);
        BaseGrph::LayoutMeasures m;
        ASSERT_TRUE(g.PlaceTableModeMargins(m, c.labelColumn));
        const RECT& rc = g.m_rcPlot;
        EXPECT_EQ(rc.left, c.want.left);
        EXPECT_EQ(rc.top, c.want.top);
        EXPECT_EQ(rc.right, c.want.right);
        EXPECT_EQ(rc.bottom, c.want.bottom);
        EXPECT_EQ(m.labelColumnWon, c.columnWins);
    }
}

TEST(PlaceTableModeMargins, AnInvertedPlotGivesUpTheFixedFont) {
    DataTableChart f;
    BaseGrph& g = f.chart;
    g.m_nActiveGraphTableMode = 2;
    // A table 2000 high under a plot of only 800 pushes the bottom edge above the top one.
    g.m_anLayoutMargins[6] = 2000;
    g.m_rcPlot = {0, 200, 4000, 1000};
    BaseGrph::LayoutMeasures m;
    EXPECT_TRUE(g.PlaceTableModeMargins(m, 0)) << "without the fixed font the plot stays inverted";
    // The first call has already moved the edges, so the plot is set back before the second.
    g.m_rcPlot = {0, 200, 4000, 1000};
    g.m_bFixedFontSizeWork = TRUE;
    EXPECT_FALSE(g.PlaceTableModeMargins(m, 0));
    // The refusal also clears the flag. As the first call shows, the same plot is accepted without
    // it, so a repeated attempt is not refused for this reason again.
    EXPECT_FALSE(g.m_bFixedFontSizeWork);
}

TEST(FinishPlotWidth, TheTableModesKeepHalfALabelStepOffEachEnd) {
    DataTableChart f;
    BaseGrph& g = f.chart;
    g.m_fPointMargin = 0.0f;
    g.m_dXSpan = 10.0;
    // The interval is in hundredths of a point: 200 is two points, so half a label step is one
    // point, or 300 units at 3000 / 10 units a point.
    g.m_dXMajorInterval = 200.0;  // a label every second point
    for (int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        g.m_nActiveGraphTableMode = mode;
        // FinishPlotWidth moves these edges, so they are set again for each mode.
        g.m_rcPlot = {500, 0, 3500, 100};
        BaseGrph::LayoutMeasures m;
        g.FinishPlotWidth(m);
        EXPECT_EQ(g.m_dXUnitsToLogical, 300.0);
        // The edges as they were before the half step was taken off are kept in the measures, the
        // same in both modes.
        EXPECT_EQ(m.lastPlaced.left, 500);
        EXPECT_EQ(m.lastPlaced.right, 3500);
        const int halfStep = mode == 0 ? 0 : 300;
        EXPECT_EQ(g.m_rcPlot.left, 500 + halfStep);
        // In the table mode both ends lose 300, so the axis is 3000 - 600 = 2400 long.
        EXPECT_EQ(g.m_nXAxisLength, 3000 - 2 * halfStep);
    }
}

}  // namespace
