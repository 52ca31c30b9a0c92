/*
 * Checks the rules for a chart's table annotations: what location and placement codes mean, and
 * how a chart turns its per-table arrays into visibility, cell indexes and colours. The first
 * three tests pass plain codes to free functions. The others share a fixture whose chart has a new
 * chart's defaults plus five distinct base colours; they mostly write its arrays directly and then
 * ask a method for the result. Table numbers run from 0 to 19, and a stored colour of 1 leaves the
 * choice to the table's location.
 */
#include "frame/table_annotation.h"

#include <gtest/gtest.h>

#include <memory>

#include "frame/rbase_ent_fields.h"

namespace {

TEST(TableAnnotationCodes, LocationsAndTheirPasses) {
    struct Case {
        int location;
        bool valid;
        vx::TablePass pass;
        bool deskColors;
    };
    using vx::TablePass;
    // The pass alone does not settle the colours: VXTA_AXIS and VXTA_AXISOUTSIDE codes are both
    // drawn in the OneTable pass, but only the latter take the desk colours. That is why each row
    // states both.
    const Case cases[] = {
        {VXTA_TOPCENTER, true, TablePass::Outside, true},
        {VXTA_BOTTOMLEFT, true, TablePass::Outside, true},
        {VXTA_TOPRIGHT, true, TablePass::Outside, true},
        {VXTA_INSIDETOPCENTER, true, TablePass::Inside, false},
        {VXTA_INSIDETOPLEFT, true, TablePass::Inside, false},
        {VXTA_INSIDETOPRIGHT, true, TablePass::Inside, false},
        {VXTA_FLOATING, true, TablePass::Floating, false},
        {VXTA_AXIS, true, TablePass::OneTable, false},
        {VXTA_AXIS + 5, true, TablePass::OneTable, false},
        {VXTA_AXISOUTSIDE + 2, true, TablePass::OneTable, true},
        {VXTA_DATATABLE, true, TablePass::OneTable, true},
        {VXTA_AXISEDGE + 5, true, TablePass::OneTable, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vx::IsValidTableLocation(c.location), c.valid) << c.location;
        EXPECT_EQ(vx::TableDrawPass(c.location), c.pass) << c.location;
        EXPECT_EQ(vx::TableTakesDeskColors(c.location), c.deskColors) << c.location;
    }
    // Codes that have no place: between the families, beyond the sixth axis,
    // negative.
    for (int location : {17, 50, 99, 106, 199, 206, 301, 399, 406, 500, -1, -100})
        EXPECT_FALSE(vx::IsValidTableLocation(location)) << location;
}

TEST(TableAnnotationCodes, PlacementDigits) {
    struct Case {
        int placement, digits;
        bool pointAligned, top;
    };
    // The hundreds are dropped and the rest is kept whole: 104 gives 4 and 309 gives 9, but 189
    // gives 89. As 89 is neither 8 nor 9, it is not point-aligned although its last digit is 9. Of
    // the two point-aligned codes, 8 is at the top and 9 is not.
    const Case cases[] = {{0, 0, false, true},    {3, 3, false, true},    {4, 4, false, false},
                          {7, 7, false, false},   {8, 8, true, true},     {9, 9, true, false},
                          {104, 4, false, false}, {208, 8, true, true},   {189, 89, false, false},
                          {309, 9, true, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(vx::TablePlacementDigits(c.placement), c.digits) << c.placement;
        EXPECT_EQ(vx::IsPointAlignedPlacement(c.placement), c.pointAligned) << c.placement;
        EXPECT_EQ(vx::IsTopPlacement(c.placement), c.top) << c.placement;
    }
}

TEST(TableAnnotationCodes, HotSpotKindsFollowTheTableNumber) {
    EXPECT_EQ(vx::TableHotSpotType(0), VXHS_TABLEANNOTATION);
    // A literal here, so that the number itself is held and not just the sum: the last table, 19,
    // has to give 42.
    EXPECT_EQ(vx::TableHotSpotType(19), 42);
}

class TableAnnotationModel : public ::testing::Test {
protected:
    TableAnnotationModel() {
        // The defaults go in first, so that the five colours below are what the tests see. Each
        // has its own value, which tells from an expected colour which of the five was chosen.
        chart->SetNewChartDefaults();
        chart->m_crDeskFore = 0x000001;
        chart->m_crDeskBack = 0x000002;
        chart->m_crGraphFore = 0x000003;
        chart->m_crGraphBack = 0x000004;
        chart->m_crTableBack = 0x000005;
    }
    // Sets the three per-table values that TableTakesPart looks at. The chart-wide switch is a
    // fourth condition, which a new chart already has on.
    void ShowTable(int table, int rows, int columns) {
        chart->m_abTableShow[table] = TRUE;
        chart->m_anTableRows[table] = rows;
        chart->m_anTableColumns[table] = columns;
    }
    // Created by its initializer, so it exists before the constructor's body fills it, although it
    // is declared last.
    std::unique_ptr<RBaseEntFields> chart = std::make_unique<RBaseEntFields>();
};

TEST_F(TableAnnotationModel, NewChartTablesAreHiddenAndEmpty) {
    for (int t = 0; t < vx::kTableAnnotationCount; ++t) {
        EXPECT_FALSE(chart->m_abTableShow[t]) << t;
        EXPECT_EQ(chart->m_anTableRows[t], 0) << t;
        EXPECT_EQ(chart->m_anTableColumns[t], 0) << t;
        EXPECT_EQ(chart->m_anTableTextSize[t], 100) << t;
        EXPECT_EQ(chart->m_acrTableBack[t], 1u) << t;
        EXPECT_EQ(chart->m_acrTableFore[t], 1u) << t;
        EXPECT_EQ(chart->m_anTableX[t], 1) << t;
        EXPECT_EQ(chart->m_anTableY[t], 1) << t;
        EXPECT_STREQ(chart->m_astrTableFont[t], "Arial") << t;
        EXPECT_FALSE(chart->TableTakesPart(t)) << t;
    }
    EXPECT_TRUE(chart->m_bShowTableAnnotations);
    EXPECT_EQ(chart->m_nCurrentTable, 0);
}

TEST_F(TableAnnotationModel, WorkingTableOutsideTheTwentyIsKept) {
    // Starting from 19 rather than the default 0 shows that a refused number keeps the old choice
    // and does not reset it.
    EXPECT_TRUE(chart->SetCurrentTable(19));
    for (int table : {20, -1, 1000}) {
        EXPECT_FALSE(chart->SetCurrentTable(table)) << table;
        EXPECT_EQ(chart->m_nCurrentTable, 19) << table;
    }
}

TEST_F(TableAnnotationModel, LocationsWithoutAPlaceAreRefused) {
    // SetTableLocation takes no table number: it acts on the working table, so table 4 must be
    // chosen first.
    chart->SetCurrentTable(4);
    EXPECT_TRUE(chart->SetTableLocation(VXTA_AXIS + 2));
    for (int location : {17, 99, -1})
        EXPECT_FALSE(chart->SetTableLocation(location)) << location;
    EXPECT_EQ(chart->m_anTableLocation[4], VXTA_AXIS + 2);
    EXPECT_EQ(chart->m_anTableLocation[0], 0) << "other tables untouched";
}

TEST_F(TableAnnotationModel, TakesPartOnlyWhenShownWithRowsAndColumns) {
    ShowTable(2, 3, 4);
    EXPECT_TRUE(chart->TableTakesPart(2));
    chart->m_bShowTableAnnotations = FALSE;
    EXPECT_FALSE(chart->TableTakesPart(2));
    chart->m_bShowTableAnnotations = TRUE;
    chart->m_anTableColumns[2] = 0;
    EXPECT_FALSE(chart->TableTakesPart(2));
    ShowTable(3, 0, 4);
    EXPECT_FALSE(chart->TableTakesPart(3));
    // Numbers outside the range are answered with false, so a caller may ask before it checks the
    // number.
    EXPECT_FALSE(chart->TableTakesPart(-1));
    EXPECT_FALSE(chart->TableTakesPart(20));
}

TEST_F(TableAnnotationModel, CellsAndHeaders) {
    ShowTable(1, 3, 4);
    // The last cell of a table of 3 rows and 4 columns: 12 cells counted from 0 end at 11.
    EXPECT_EQ(chart->TableCellIndex(1, 2, 3), 11);
    // Header rows are a count from the top, while the header column is a flag for column 0 alone.
    // A cell is a header if either applies, so (1, 0) becomes one only once the flag is set.
    chart->m_anTableHeaderRows[1] = 1;
    EXPECT_TRUE(chart->IsTableHeaderCell(1, 0, 2));
    EXPECT_FALSE(chart->IsTableHeaderCell(1, 1, 0));
    chart->m_abTableHeaderColumn[1] = TRUE;
    EXPECT_TRUE(chart->IsTableHeaderCell(1, 1, 0));
    EXPECT_FALSE(chart->IsTableHeaderCell(1, 1, 1));
}

TEST_F(TableAnnotationModel, ColoursByLocation) {
    struct Case {
        int location;
        COLORREF fore, back;
    };
    const Case cases[] = {{VXTA_BOTTOMLEFT, 0x000001, 0x000002},       // desk
                          {VXTA_INSIDETOPLEFT, 0x000003, 0x000004},    // graph
                          {VXTA_FLOATING, 0x000003, 0x000004},
                          {VXTA_AXIS + 1, 0x000003, 0x000004},
                          {VXTA_AXISOUTSIDE, 0x000001, 0x000002},
                          {VXTA_DATATABLE, 0x000001, 0x000005},        // data-table background
                          {VXTA_AXISEDGE, 0x000001, 0x000002}};
    for (const Case& c : cases) {
        chart->m_anTableLocation[6] = c.location;
        // Both stored colours of table 6 are still 1 from the defaults, so each answer comes from
        // the location just written.
        EXPECT_EQ(chart->TableForeColor(6), c.fore) << c.location;
        EXPECT_EQ(chart->TableBackColor(6), c.back) << c.location;
    }
    // Any other stored colour wins over the location.
    chart->m_acrTableFore[6] = 0x123456;
    chart->m_acrTableBack[6] = 0x654321;
    EXPECT_EQ(chart->TableForeColor(6), 0x123456u);
    EXPECT_EQ(chart->TableBackColor(6), 0x654321u);
}

TEST_F(TableAnnotationModel, CellTextColours) {
    ShowTable(0, 1, 3);
    chart->m_anTableLocation[0] = VXTA_BOTTOMLEFT;
    chart->m_acrTableFore[0] = 0x00AA00;
    EXPECT_EQ(chart->TableCellTextColor(0, 2), 0x00AA00u) << "no cell colours: the table's foreground";
    // One entry is enough to end the fallback to the table's foreground: from here on cell 2,
    // which has no entry, is black. An entry of 1 is again resolved by location.
    chart->m_acrTableText[0].Add(0x0000FF);
    chart->m_acrTableText[0].Add(1);
    EXPECT_EQ(chart->TableCellTextColor(0, 0), 0x0000FFu);
    EXPECT_EQ(chart->TableCellTextColor(0, 1), 0x000001u) << "1: the desk foreground of location 3";
    EXPECT_EQ(chart->TableCellTextColor(0, 2), 0u) << "beyond a short array: black";
}

}  // namespace
