// The Graph's data table: where rows and cells stand, what the cells show
// in the table's and the axes' number formats, percent stacks and
// histograms, bold rows, hot spots and host texts of any length.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "api/property_host.h"
#include "charts/graph/graph.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "render/golden_picture.h"
#include "render/metafile_trace.h"
#include "vxgraphs.h"
#include "vxgraphs_props.h"

namespace {

using vxtest::DrawnText;

constexpr int kWidth = 600, kHeight = 400;

// One row of the table as drawn: its header and its cells left to right.
struct Row {
    DrawnText header;
    std::vector<DrawnText> cells;
};

std::vector<std::string> CellTexts(const Row& row) {
    std::vector<std::string> texts;
    for (const DrawnText& t : row.cells) texts.push_back(t.text);
    return texts;
}

std::vector<UINT> Entries(const NCUIntArray& list) {
    std::vector<UINT> entries;
    for (int i = 0; i < list.GetSize(); ++i) entries.push_back(list.GetAt(i));
    return entries;
}

std::vector<VXHOTSPOT> SpotsOfType(const CHotSpotArray& spots, int type) {
    std::vector<VXHOTSPOT> found;
    for (int i = 0; i < spots.GetSize(); ++i) {
        VXHOTSPOT spot;
        spots.GetAt(i, &spot);
        if (spot.nType == type) found.push_back(spot);
    }
    return found;
}

class GraphDataTableTest : public vx::testing::PropertyHost {
protected:
    // A Graph of `y.size() / points` subsets over `points` points, graph
    // and table, in whole numbers.
    Graph& MakeGraph(int points, const std::vector<float>& y) {
        handle = AddChart(VXOT_GRAPH);
        const int subsets = int(y.size()) / points;
        EXPECT_TRUE(VXnset(handle, VXP_nSUBSETS, subsets));
        EXPECT_TRUE(VXnset(handle, VXP_nPOINTS, points));
        VXvset(handle, VXP_afYDATA, y.data(), int(y.size()));
        std::string labels;
        for (int s = 0; s < subsets; ++s) labels += (s ? "\t" : "") + std::string("Row ") + char('A' + s);
        VXvset(handle, VXP_aszSUBSETLABELS, labels.data(), subsets);
        EXPECT_TRUE(VXnset(handle, VXP_nGRAPHTABLEMODE, 2));
        EXPECT_TRUE(VXnset(handle, VXP_nPRECISION, 0));
        return static_cast<Graph&>(Chart(handle));
    }

    void Build(Graph& g) {
        ASSERT_TRUE(VXreinitialize(handle));
        ASSERT_TRUE(g.ResetImage(VXRI_TOTAL, kWidth, kHeight));
        ASSERT_NE(g.m_nDataTableTextHeight, 0) << "the layout made room for the table";
    }

    // The table's rows as the last image drew them into the data layer.
    static std::vector<Row> BuiltRows(const Graph& g) { return RowsOf(g, vxtest::MetafileTexts(g.m_hDataMeta)); }

    // The table drawn again, alone, into a metafile of its own: for
    // settings that a test gives the laid-out chart directly.
    static std::vector<Row> RedrawnRows(Graph& g, int nFull) {
        CMetaFileDC dc;
        EXPECT_TRUE(dc.Create());
        g.m_pDataDC = &dc;
        g.DrawDataTable(nFull);
        g.m_pDataDC = nullptr;
        const HMETAFILE meta = dc.Close();
        const std::vector<DrawnText> texts = vxtest::MetafileTexts(meta);
        DeleteMetaFile(meta);
        return RowsOf(g, texts);
    }

    // Texts inside the table band, grouped by line; the header is drawn
    // first.
    static std::vector<Row> RowsOf(const Graph& g, const std::vector<DrawnText>& texts) {
        std::map<int, Row> byY;
        for (const DrawnText& t : texts) {
            if (t.y < g.m_rcGraphTable.top || t.y >= g.m_rcGraphTable.bottom) continue;
            const bool first = !byY.contains(t.y);
            Row& row = byY[t.y];
            if (first) row.header = t;
            else row.cells.push_back(t);
        }
        std::vector<Row> rows;
        for (auto& [y, row] : byY) {
            std::sort(row.cells.begin(), row.cells.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
            rows.push_back(row);
        }
        return rows;
    }

    HWND handle{};
};

// X of point p (from 1).
int PointX(const Graph& g, int p) {
    return int(float(g.m_rcPlot.left) + float(g.m_dXUnitsToLogical) * float(p - g.m_dXDrawnMin));
}

// Each row: its header ending half a character left of the table, hot spot
// and all, and a cell centred under each point; a missing value (the null
// value 0) leaves its cell and hot spot out.
TEST_F(GraphDataTableTest, RowsStandUnderTheirHeadersAndCellsUnderTheirPoints) {
    Graph& g = MakeGraph(3, {10, 20, 30, 40, 0, 60});
    ASSERT_TRUE(VXnset(handle, VXP_bSUBSETHOTSPOTS, TRUE));
    ASSERT_TRUE(VXnset(handle, VXP_bTABLEHOTSPOTS, TRUE));
    Build(g);
    const std::vector<Row> rows = BuiltRows(g);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Entries(g.m_aTableRows), (std::vector<UINT>{0, 1}));
    EXPECT_EQ(rows[0].header.text, "Row A");
    EXPECT_EQ(rows[1].header.text, "Row B");
    EXPECT_EQ(CellTexts(rows[0]), (std::vector<std::string>{"10", "20", "30"}));
    EXPECT_EQ(CellTexts(rows[1]), (std::vector<std::string>{"40", "60"}));
    EXPECT_EQ(rows[1].header.y - rows[0].header.y, g.m_nDataTableTextHeight);
    EXPECT_EQ(rows[0].header.x, g.m_rcGraphTable.left - g.m_nDataTableTextWidth / 2);
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(rows[0].cells[size_t(p - 1)].x, PointX(g, p)) << p;
    EXPECT_EQ(rows[1].cells[1].x, PointX(g, 3));

    const std::vector<VXHOTSPOT> headers = SpotsOfType(g.m_aLegendHotSpots, VXHS_SUBSET);
    ASSERT_EQ(headers.size(), 4u) << "the legend's two and the table's two";
    const VXHOTSPOT& header = headers[3];
    EXPECT_EQ(header.nIndex1, 1);
    EXPECT_EQ(header.rcArea.right, rows[1].header.x);
    EXPECT_EQ(header.rcArea.top, rows[1].header.y);
    EXPECT_EQ(header.rcArea.bottom - header.rcArea.top, g.m_nDataTableTextHeight);
    EXPECT_LT(header.rcArea.left, header.rcArea.right);

    const std::vector<VXHOTSPOT> cells = SpotsOfType(g.m_aHotSpots, VXHS_TABLECELL);
    ASSERT_EQ(cells.size(), 5u);
    const VXHOTSPOT& last = cells.back();
    EXPECT_EQ(last.nIndex1, 1);
    EXPECT_EQ(last.nIndex2, 2);
    EXPECT_EQ((last.rcArea.left + last.rcArea.right) / 2, rows[1].cells[1].x);

    // A redraw that is no total rebuild adds no header hot spots.
    RedrawnRows(g, 0);
    EXPECT_EQ(SpotsOfType(g.m_aLegendHotSpots, VXHS_SUBSET).size(), 4u);
}

// The axis's thousands separator (only the first character of the
// setting), decimal point, prefix and suffix, values of every length.
TEST_F(GraphDataTableTest, AxisFormatsGroupTheWholeDigitsInThousands) {
    Graph& g = MakeGraph(2, {1, 2, 3, 5});
    Build(g);
    g.m_bYDouble = TRUE;
    g.m_bTableAxisFormats = TRUE;
    g.m_abYThousands[0] = TRUE;
    g.m_szThousand = {'\'', '#', '#', '\0'};
    g.m_astrYFormat[0] = "$|#,##0|k";
    g.m_anYPrefixLength[0] = 1;
    g.m_anYSuffixLength[0] = 1;
    g.m_anYExponent[0] = 0;
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {123, "$123k"},
        {1234, "$1'234k"},
        {1234567, "$1'234'567k"},
        {-1234567, "$-1'234'567k"},
        {-123, "$-123k"},
        {1234567890, "$1'234'567'890k"},
        {1234567890123, "$1234'567'890'123k"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        g.m_adYData.SetSize(4);
        for (int i = 0; i < 4; ++i) g.m_adYData.SetAt(i, i == 0 ? c.value : i);
        const std::vector<Row> rows = RedrawnRows(g, 1);
        ASSERT_EQ(rows.size(), 2u);
        ASSERT_FALSE(rows[0].cells.empty());
        EXPECT_EQ(rows[0].cells[0].text, c.text);
    }
    g.m_abYThousands[0] = FALSE;
    EXPECT_EQ(RedrawnRows(g, 1)[0].cells[0].text, "$1234567890123k") << "the axis groups no thousands";
    g.m_bTableAxisFormats = FALSE;
    EXPECT_EQ(RedrawnRows(g, 1)[0].cells[0].text, "1234567890123") << "the table's own format";
}

// With several axes each row takes the format of its own axis, and of its
// right side when its plotting code puts it there.
TEST_F(GraphDataTableTest, EachRowTakesTheFormatOfItsOwnAxisAndSide) {
    Graph& g = MakeGraph(2, {1, 2, 3, 4, 5, 6});
    const int perAxis[] = {1, 2};
    VXvset(handle, VXP_anSUBSETSPERAXIS, perAxis, 2);
    Build(g);
    ASSERT_TRUE(g.m_aAxisSubsets[1].Contains(2));
    g.m_bTableAxisFormats = TRUE;
    g.m_astrYFormat[1] = "$|#|";
    g.m_anYPrefixLength[1] = 1;
    g.m_astrRightYFormat[1] = "|#|%";
    g.m_anRightYSuffixLength[1] = 1;
    g.m_aSubsetPlottingMethod.RemoveAll();
    for (UINT code : {0u, 0u, 1000u}) g.m_aSubsetPlottingMethod.Add(code);
    const std::vector<Row> rows = RedrawnRows(g, 1);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(CellTexts(rows[0]), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(CellTexts(rows[1]), (std::vector<std::string>{"$3", "$4"}));
    EXPECT_EQ(CellTexts(rows[2]), (std::vector<std::string>{"5%", "6%"}));
}

// All subsets in the table while some are graphed: those graphed are the
// bold rows, header and cells.
TEST_F(GraphDataTableTest, GraphedSubsetsAreTheBoldRowsOfATableOfAllSubsets) {
    Graph& g = MakeGraph(2, {1, 2, 3, 4, 5, 6});
    const int graphed[] = {0, 2};
    VXvset(handle, VXP_anRANDOMSUBSETSTOGRAPH, graphed, 2);
    ASSERT_TRUE(VXnset(handle, VXP_nTABLESUBSETS, 1));
    Build(g);
    const std::vector<Row> rows = BuiltRows(g);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Entries(g.m_aTableRows), (std::vector<UINT>{0, 1, 2}));
    const int weights[] = {800, 400, 800};
    for (size_t r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(rows[r].header.weight, weights[r]);
        for (const DrawnText& cell : rows[r].cells) EXPECT_EQ(cell.weight, weights[r]);
    }
}

// A percent stack: the stacked subsets show their share of the point's
// total with "%", the comparison subset its plain value.
TEST_F(GraphDataTableTest, PercentStacksShowSharesAndComparisonSubsetsTheirValues) {
    Graph& g = MakeGraph(2, {10, 30, 30, 10, 5, 7});
    // Stacked methods are taken only once stacking is allowed.
    ASSERT_TRUE(VXnset(handle, VXP_bNOSTACKING, FALSE));
    ASSERT_TRUE(VXnset(handle, VXP_nPLOTTINGMETHOD, VXPM_BARSTACKEDPERCENT));
    ASSERT_TRUE(VXnset(handle, VXP_nCOMPARISONSUBSETCOUNT, 1));
    Build(g);
    const std::vector<Row> rows = BuiltRows(g);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(CellTexts(rows[0]), (std::vector<std::string>{"25%", "75%"}));
    EXPECT_EQ(CellTexts(rows[1]), (std::vector<std::string>{"75%", "25%"}));
    EXPECT_EQ(CellTexts(rows[2]), (std::vector<std::string>{"5", "7"}));
}

// A histogram: a column per bin holding the whole count of the subset's
// values in it, and no cell hot spots.
TEST_F(GraphDataTableTest, HistogramsCountTheValuesOfEachBin) {
    Graph& g = MakeGraph(8, {0, 1, 2, 3, 4, 5, 6, 70, 0, 1, 20, 30, 40, 50, 60, 70});
    ASSERT_TRUE(VXnset(handle, VXP_nPLOTTINGMETHOD, VXPM_HISTOGRAM));
    ASSERT_TRUE(VXnset(handle, VXP_bTABLEHOTSPOTS, TRUE));
    Build(g);
    ASSERT_EQ(g.m_nHistogramBins, 7);
    const std::vector<Row> rows = BuiltRows(g);
    ASSERT_EQ(rows.size(), 2u);
    for (const Row& row : rows) {
        ASSERT_EQ(row.cells.size(), 7u);
        int total = 0;
        for (const DrawnText& cell : row.cells) {
            EXPECT_EQ(cell.text.find('.'), std::string::npos) << cell.text;
            total += std::stoi(cell.text);
        }
        EXPECT_EQ(total, 7) << "each value in one bin, the null 0 left out";
    }
    EXPECT_EQ(CellTexts(rows[0]).front(), "6") << "1 to 6 in the first bin";
    EXPECT_TRUE(SpotsOfType(g.m_aHotSpots, VXHS_TABLECELL).empty());
}

TEST_F(GraphDataTableTest, LongHostLabelsAreCutAndNoDrawingDCDrawsNothing) {
    Graph& g = MakeGraph(2, {1, 2, 3, 4});
    const std::string label(1000, 'x');
    const std::string labels = label + "\tRow B";
    VXvset(handle, VXP_aszSUBSETLABELS, labels.c_str(), 2);
    Build(g);
    const std::vector<Row> rows = BuiltRows(g);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].header.text, std::string(255, 'x'));

    g.m_aTableRows.RemoveAll();
    g.m_aTableRows.Add(7);
    g.DrawDataTable(1);
    EXPECT_EQ(Entries(g.m_aTableRows), (std::vector<UINT>{7})) << "no DC: the rows of the last image stay";
}

// The table under the plot with the months slanted above it and the X
// title in the corner beside them.
TEST_F(GraphDataTableTest, TheTableUnderSlantedLabelsAndTheXTitleMatchItsPicture) {
    Graph& g = MakeGraph(6, {12, 15, 19, 17, 22, 26, 30, 28, 25, 27, 31, 35, 8, 9, 7, 10, 12, 11});
    VXvset(handle, VXP_aszSUBSETLABELS, "Northern\tSouthern\tEastern", 3);
    VXvset(handle, VXP_aszPOINTLABELS, "January\tFebruary\tMarch\tApril\tMay\tJune", 6);
    ASSERT_TRUE(VXszset(handle, VXP_szMAINTITLE, "Sales"));
    ASSERT_TRUE(VXszset(handle, VXP_szSUBTITLE, "By region"));
    ASSERT_TRUE(VXszset(handle, VXP_szXAXISLABEL, "Month"));
    ASSERT_TRUE(VXnset(handle, VXP_nPOINTLABELORIENTATION, 3));
    Build(g);
    ASSERT_FALSE(g.m_bXTitleOwnLine);
    ASSERT_EQ(BuiltRows(g).size(), 3u);
    vxtest::CompareWithGolden(g.m_hDisplayMeta, kWidth, kHeight, "graph_table_slanted_labels");
}

}  // namespace
