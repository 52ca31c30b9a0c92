// The data table's character size: which cell text sizes the columns, the
// shrink steps of the width and the height fit, and the fixed-font floor.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "graph2d/data_table_chart.h"

namespace {

using vxtest::DataTableChart;
using vxtest::kHeight;
using vxtest::kPoints;
using vxtest::kWidth;

// snprintf cuts at the buffer's size and ends the text itself. The longest use, 1e40 with two
// decimals, has 41 digits, a point and 2 decimals, 44 characters, so it fits whole.
std::string Printed(const char* format, double value) {
    char text[400];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// One way of choosing the cell text. The expected text, padding and column count go into
// JustFittingWidth, while the settings act on the chart; a case without settings leaves the
// function null.
struct CellCase {
    const char* what;
    std::string cell;  // the text the cells are sized for
    int padX;
    int columns;
    void (*settings)(BaseGrph&) = nullptr;
};

// Shared by the left case and the right one, which calls it first and then changes the stacking
// side.
void PercentLeftWithComparison(BaseGrph& c) {
    c.m_nStackedPercent = 1;
    c.m_nPercentAxis = 1;
    c.m_aComparisonSubsets[1].Add(1);
}

// The chosen text is not read directly. The test computes the width at which that text just fits
// and expects the start size there and a smaller one a single unit below, so a cell text of
// another width fails one of the two.
TEST(LayoutDataTable, CellsAreSizedForTheWidestValueText) {
    const CellCase cases[] = {
        {"the data's widest value", "1234.50", 0, kPoints},
        {"labelled columns in place of the points in view", "1234.50", 0, 3,
         [](BaseGrph& c) { c.m_nLabelColumns = 3; }},
        {"a host widest value whatever the data", "99999.00", 0, kPoints,
         [](BaseGrph& c) { c.m_strTableWidestValue = "99999"; }},
        {"a widest value that is no number reads 0", "0.00", 0, kPoints,
         [](BaseGrph& c) { c.m_strTableWidestValue = "many"; }},
        {"a long cell text is cut at 30 characters", Printed("%.2f", 1e40).substr(0, 30), 0, kPoints,
         [](BaseGrph& c) { c.m_strTableWidestValue = "1e40"; }},
        {"histogram counts by \"%.0f\", one column a bin", "250", 0, 12,
         [](BaseGrph& c) {
             c.m_bHistogram = TRUE;
             // Both numbers matter: the count gives the three-character cell "250", and the bins
             // replace the five points as the number of columns.
             c.m_nHistogramMaxCount = 250;
             c.m_nHistogramBins = 12;
         }},
        {"percent stacking on the left with a comparison subset", "100.00", 2, kPoints, PercentLeftWithComparison},
        {"percent stacking on the right", "100.00", 4, kPoints,
         [](BaseGrph& c) {
             // Only the stacking side differs from the left case, and the padding rises from 2 to
             // 4.
             PercentLeftWithComparison(c);
             c.m_nStackedPercent = 2;
         }},
        {"percent stacking of small values prints up to 100", "100.00", 2, kPoints,
         [](BaseGrph& c) {
             // The data's own text would be "5.00", narrower than the "100.00" a percentage can
             // reach, so the cell is sized for the latter.
             c.m_nStackedPercent = 1;
             c.m_dWidestValue = 5.0;
         }},
        {"percent stacking keeps a value wider than 100", "1234.50", 2, kPoints,
         [](BaseGrph& c) { c.m_nStackedPercent = 1; }},
        {"axis formats add their longest prefix, suffix and separator, plus two", "1234.50", 5, kPoints,
         [](BaseGrph& c) {
             // The prefix and suffix lengths count only with this flag; the next case sets a
             // suffix length without it and gets no padding.
             c.m_bTableAxisFormats = TRUE;
             c.m_abYThousands[2] = TRUE;
             c.m_anYPrefixLength[2] = 1;
             c.m_anYSuffixLength[2] = 1;
             c.m_anRightYSuffixLength[4] = 2;
         }},
        {"axis formats unused", "1234.50", 0, kPoints,
         [](BaseGrph& c) { c.m_anRightYSuffixLength[4] = 2; }},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.what);
        DataTableChart f;
        if (c.settings) c.settings(f.chart);
        const int width = f.JustFittingWidth(c.cell, c.padX, c.columns);
        f.chart.m_nLogicalWidth = width;
        f.chart.LayoutDataTable(0);
        EXPECT_EQ(f.chart.m_nDataTableTextHeight, kHeight) << "fits at " << width;
        EXPECT_EQ(f.chart.m_nDataTableTextWidth, kWidth);
        // The layout starts again from the text size on each call, so the same chart can be used
        // for the narrower width.
        f.chart.m_nLogicalWidth = width - 1;
        f.chart.LayoutDataTable(0);
        // Only the fact of shrinking is checked, as the size reached depends on the font's
        // measured widths.
        EXPECT_LT(f.chart.m_nDataTableTextHeight, kHeight) << "shrinks at " << width - 1;
    }
}

// The results agree with a need of one row more than the subsets: 3 x 19 = 57 fits a room of 57
// but not 56, while 3 x 18 = 54 does. A table that fits at no height gets size 0 by 0.
TEST(LayoutDataTable, TheRowsMustFitBelowTheTop) {
    struct Case {
        const char* what;
        int textHeight, textWidth;
        int rows;
        int room;  // below the table's top
        int wantHeight, wantWidth;
    } cases[] = {
        {"20 shrinks to 18", 20, 9, 2, 56, 18, 8},
        {"19 shrinks to 18", 19, 9, 2, 56, 18, 8},
        {"exactly the room", 19, 9, 2, 57, 19, 9},
        {"1 shrinks to 0 and the table is dropped", 1, 1, 2, 2, 0, 0},
        {"too many rows at height 1", 60, 25, 5000, 3000, 0, 0},
        {"a top below the image", 60, 25, 2, -10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataTableChart f;
        f.chart.m_nTextHeight = c.textHeight;
        f.chart.m_nTextWidth = c.textWidth;
        f.chart.m_nTableSubsetCount = c.rows;
        // The room is turned into a top edge measured from the image's bottom, so a room of -10
        // puts the top 10 units below the image.
        f.chart.LayoutDataTable(f.chart.m_nLogicalHeight - c.room);
        EXPECT_EQ(f.chart.m_nDataTableTextHeight, c.wantHeight);
        EXPECT_EQ(f.chart.m_nDataTableTextWidth, c.wantWidth);
    }
}

TEST(LayoutDataTable, TheTableTextScaleSetsTheStartSize) {
    DataTableChart f;
    // 0.7f lies just below 0.7, so the exact product is about 41.9999993 and truncates to 41.
    // Rounding the product to float first would give 42.
    f.chart.m_fDataTableTextScale = 0.7f;
    f.chart.LayoutDataTable(0);
    EXPECT_EQ(f.chart.m_nDataTableTextHeight, 41) << "0.7f x 60 truncated";
    EXPECT_EQ(f.chart.m_nDataTableTextWidth, 17);
}

// Far too many columns: without the fixed-font floor the width fit runs
// down to the 1-unit font, at which no text measures anything.
TEST(LayoutDataTable, TheFixedFontSizeHoldsATooWideTableAtItsFloor) {
    struct Case {
        const char* what;
        void (*settings)(BaseGrph&);
        int wantHeight, wantWidth;
    } cases[] = {
        {"class 3 at 800: (int)(800 / 800 x 5) by (int)(5 / 0.425532)", [](BaseGrph&) {}, 11, 5},
        {"no fixed font size", [](BaseGrph& c) { c.m_bFixedFontSizeWork = FALSE; }, 1, 0},
        {"no table size class", [](BaseGrph& c) { c.m_nTableFontSize = 0; }, 1, 0},
        {"a large export without a window",
         [](BaseGrph& c) { c.m_nLogicalWidth = c.m_nImageWidth = 4000; }, 1, 0},
        {"a class outside 1..7 reads the last column: 0.1 a character", [](BaseGrph& c) { c.m_nTableFontSize = 9; },
         1, 0},
        {"a target width at 96 dpi: (int)(800 / 800 x 96 / 30) by (int)(3 / 0.425532)",
         [](BaseGrph& c) {
             // Both values are needed for this floor: 96 / 30 = 3.2 truncates to 3, and 3 /
             // 0.425532 = 7.05 to 7.
             c.m_nTargetWidth = 800;
             c.m_nLogPixelsX = c.m_nLogPixelsY = 96;
         },
         7, 3},
        {"a target width of unknown resolution follows the main class",
         [](BaseGrph& c) {
             c.m_nTargetWidth = 800;
             c.m_nFontSize = 1;
         },
         22, 25},
        {"an image of zero size has no floor", [](BaseGrph& c) { c.m_nImageWidth = c.m_nImageHeight = 0; }, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataTableChart f;
        f.chart.m_nLogicalWidth = f.chart.m_nImageWidth = 800;
        // Even cells one unit wide would need more than 100000 units against 800, so no text size
        // with a measurable width can fit and only a floor stops the shrinking.
        f.chart.m_nLabelColumns = 100000;
        f.chart.m_bFixedFontSizeWork = TRUE;
        f.chart.m_nTableFontSize = 3;
        // The case's settings come last, so they can take back the flag, the class or the image
        // size set above.
        c.settings(f.chart);
        f.chart.LayoutDataTable(0);
        EXPECT_EQ(f.chart.m_nDataTableTextHeight, c.wantHeight);
        EXPECT_EQ(f.chart.m_nDataTableTextWidth, c.wantWidth);
    }
}

}  // namespace
