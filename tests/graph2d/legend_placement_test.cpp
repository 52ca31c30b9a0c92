// Where the layout puts a legend above or below the plot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/graph/graph.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "render/legend_base.h"
#include "render/metafile_trace.h"

namespace {

// A plot from y 400 to 2400 with text height 60 and legend height 50.
struct PlacedGraph {
    PlacedGraph() {
        chart.m_rcPlot = CRect(600, 400, 3600, 2400);
        chart.m_nTextHeight = 60;
        chart.m_nLegendTextHeight = 50;
        // The 150 and 120 at indices 3 and 4, and the 90 and 110 of the X label margins, reappear
        // in the expected sums, so a case can be traced back to the margins it uses.
        chart.m_anLayoutMargins = {100, 200, 30, 150, 120, 40, 0, 100, 200, 30};
        chart.m_anXLabelMargins = {90, 110, 40};
        chart.m_anLegendRows[0] = 1;
    }
    Graph chart;
};

// Expected values are sums going up from the plot top at 400. Without a margin for top-X labels
// the 110 drops out and the + 12 becomes - 10, so 192 turns into 280. The extra axes take 2 x 163
// from 192 and give -134: the edge is not held at zero.
TEST(LegendPlacement, TopEdge) {
    struct Case {
        const char* what;
        void (*settings)(BaseGrph&);
        int top;
    } cases[] = {
        {"top-X labels", [](BaseGrph&) {}, 400 - 20 - 110 - 90 + 12},
        {"no top-X labels", [](BaseGrph& c) { c.m_anXLabelMargins[1] = 0; }, 400 - 20 - 90 - 10},
        {"X axis on top", [](BaseGrph& c) { c.m_bXAxisOnTop = TRUE; }, 400 - 20 - 120 - 150 + 12},
        {"two extra top X axes",
         [](BaseGrph& c) {
             c.m_wObjectType = 304;
             // Styling the whole array and then clearing two leaves the two axes that count; an
             // extra axis of style 0 takes no room.
             for (auto& extra : c.m_aExtraTopXAxis) extra.nStyle = 5;
             c.m_aExtraTopXAxis[0].nStyle = c.m_aExtraTopXAxis[3].nStyle = 0;
         },
         400 - 20 - 110 - 90 + 12 - 2 * (40 + 120 + 3)},
    };
    for (const Case& k : cases) {
        PlacedGraph g;
        k.settings(g.chart);
        EXPECT_EQ(g.chart.LegendTopEdge(), k.top) << k.what;
    }
}

TEST(LegendPlacement, BottomEdge) {
    // Plot bottom, a gap of 20 and the margins 120 and 150 make 2690. The cases with the data
    // table or the X axis on top do not build on it.
    const int xTitleLine = 2400 + 20 + 120 + 150;
    struct Case {
        const char* what;
        void (*settings)(BaseGrph&);
        BOOL rowLegend;
        int bottom;
    } cases[] = {
        {"style 0: two legend heights a row", [](BaseGrph&) {}, FALSE, xTitleLine + 100},
        {"style 1: one legend height and 0.13 of one", [](BaseGrph&) {}, TRUE, xTitleLine + 6 + 50},
        {"style 1, legend height 100: 0.13 of it in double is 12",
         [](BaseGrph& c) { c.m_nLegendTextHeight = 100; }, TRUE, xTitleLine + 12 + 100},
        {"two rows", [](BaseGrph& c) { c.m_anLegendRows[0] = 2; }, FALSE, xTitleLine + 200},
        {"two extra bottom X axes",
         [](BaseGrph& c) {
             c.m_wObjectType = 304;
             for (auto& extra : c.m_aExtraXAxis) extra.nStyle = 5;
             c.m_aExtraXAxis[1].nStyle = c.m_aExtraXAxis[2].nStyle = 0;
         },
         FALSE, xTitleLine + 2 * (40 + 120 + 3) + 100},
        {"below the data table",
         [](BaseGrph& c) {
             c.m_nActiveGraphTableMode = 2;
             // With the table in this mode the edge is measured from the table's bottom at 3000
             // plus the shadow depth of 8; the plot's 2400 and the X margins drop out.
             c.m_rcGraphTable = RECT{600, 2600, 3600, 3000};
             c.m_nShadowDepthY = 8;
         },
         FALSE, 10 + 3000 + 8 + 100},
        {"below the data table, row legend",
         [](BaseGrph& c) {
             c.m_nActiveGraphTableMode = 2;
             c.m_rcGraphTable = RECT{600, 2600, 3600, 3000};
             c.m_nShadowDepthY = 8;
         },
         TRUE, 15 + 3000 + 8 + 6 + 50},
        {"X axis on top: below the top X axis", [](BaseGrph& c) { c.m_bXAxisOnTop = TRUE; }, FALSE,
         2400 + 20 + 6 + 90 + 110 + 100},
    };
    for (const Case& k : cases) {
        PlacedGraph g;
        k.settings(g.chart);
        EXPECT_EQ(g.chart.LegendBottomEdge(k.rowLegend), k.bottom) << k.what;
    }
}

struct ItemCall {
    int x, y, entry;
    BOOL leftAlign;
    // Needed to compare whole vectors of calls with EXPECT_EQ; the operator<< below lets gtest
    // print a mismatch in words.
    bool operator==(const ItemCall&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ItemCall& c) {
    return out << "entry " << c.entry << " at (" << c.x << ", " << c.y << ")" << (c.leftAlign ? " shifted" : "");
}

// Records where the legend puts each entry.
class RecordingGraph : public Graph {
public:
    std::vector<ItemCall> calls;
    // Stands in for the drawing of an entry: DrawLegendRows reaches it as a virtual call. It adds
    // no hot spot, so a test can see that the list was cleared.
    void DrawLegendItem(CDC*, int x, int y, int, int, int, int nEntry, BOOL bLeftAlign, LPCSTR, int) override {
        calls.push_back({x, y, nEntry, bLeftAlign});
    }
};

// The legend text width of 25 and the chart's 40 differ, so a position shows which was used: the
// indent is half of 40, the gap between entries three times 25.
constexpr int kLH = 100, kLW = 25, kTW = 40;
constexpr int kStep = 100 + 200 + 3 * kLW;  // symbol, text and three legend widths
constexpr int kShift = 11;                  // (int)(100 x 0.12f) taken in double

// Three stacked bands of axes 0, 1 and 2 from y 400, 800 and 1400, whose
// legends end 100 lower, over a plot from x 600; a legend layer to draw in.
class PerAxisLegendTest : public ::testing::Test {
protected:
    PerAxisLegendTest() {
        RecordingGraph& c = chart;
        c.m_rcPlot = CRect(600, 400, 3600, 2400);
        c.m_nTextWidth = kTW;
        c.m_nLegendTextHeight = kLH;
        c.m_nLegendTextWidth = kLW;
        c.m_nSubsets = 4;
        c.m_nLegendStyle = 2;
        c.m_aShownAxes.RemoveAll();
        const int tops[] = {400, 800, 1400};
        for (int k = 0; k < 3; ++k) {
            c.m_aShownAxes.Add(UINT(k));
            c.m_arcAxisArea[vx::ShownPos(k)] = CRect(600, tops[k], 3600, tops[k] + 350);
            c.m_anBandLegendBottom[vx::ShownPos(k)] = tops[k] + kLH;
            c.m_anLegendRows[size_t(k)] = 1;
        }
        // Sized once, because the chart keeps the raw pointer and a later resize could move the
        // records.
        entries_.resize(300);
        c.m_pLegendEntries = entries_.data();
        layer_.Create();
        c.m_pLegendDC = &layer_;
    }
    // chart is declared before entries_ and layer_ and so is destroyed after them; without these
    // resets its destructor would run with pointers to dead objects. Close hands over the metafile
    // handle, which has to be deleted here.
    ~PerAxisLegendTest() override {
        chart.m_pLegendEntries = nullptr;
        chart.m_pLegendDC = nullptr;
        DeleteMetaFile(layer_.Close());
    }
    // Entries for subsets 0.. on these axes, in table order.
    void Entries(std::vector<int> axes) {
        // Overwrites records in place and leaves those past the new count as they were. The 100
        // and 200 are the symbol and text widths that go into kStep.
        for (size_t k = 0; k < axes.size(); ++k)
            entries_[k] = {int(k), 5, 0xFF, 0, 0, 0, 0, 0, 0, 0, 100, 200, axes[k]};
        chart.m_nLegendEntries = int(axes.size());
    }
    void RowItems(int block, std::vector<int> counts) {
        for (size_t r = 0; r < counts.size(); ++r) chart.m_anLegendRowItems[size_t(30 * block) + r] = counts[r];
        chart.m_anLegendRows[size_t(block)] = int(counts.size());
    }
    LEGENDENTRY& Entry(int k) { return entries_[size_t(k)]; }
    // Closing the layer is what yields a metafile to read, so it is opened again for further
    // drawing. The chart's pointer to it stays good, and the next trace starts empty.
    std::string Trace() {
        const HMETAFILE hMeta = layer_.Close();
        const std::string trace = vxtest::MetafileTrace(hMeta);
        DeleteMetaFile(hMeta);
        layer_.Create();
        return trace;
    }

    RecordingGraph chart;

private:
    std::vector<LEGENDENTRY> entries_;
    CMetaFileDC layer_;
};

TEST_F(PerAxisLegendTest, StyleTwoDrawsABlockFromEachBandsLegendBottom) {
    // Entries go to blocks by axis, so block 0 gets entries 0 and 3. Its last row lies at 500 + 11
    // + 100 = 611 and the row above at 511. Entry 5 shares a row with entry 2 and starts 375
    // further right.
    Entries({0, 1, 2, 0, 7, 2});  // axis 7 is not shown: in no block
    RowItems(0, {1, 1});          // axis 0's entries on two rows
    RowItems(1, {1});
    RowItems(2, {2});
    chart.m_aLegendHotSpots.Add(0, 0, 1, 1, VXHS_SUBSET, 0, 0);
    chart.DrawLegendRows(0);
    const int x = 600 + kTW / 2;
    const std::vector<ItemCall> expected{
        {x, 500 + kShift - kLH + kLH, 0, TRUE},  // the upper of block 0's rows
        {x, 500 + kShift + kLH, 3, TRUE},
        {x, 900 + kShift + kLH, 1, TRUE},
        {x, 1500 + kShift + kLH, 2, TRUE},
        {x + kStep, 1500 + kShift + kLH, 5, TRUE},
    };
    EXPECT_EQ(chart.calls, expected);
    EXPECT_EQ(chart.m_aLegendHotSpots.GetSize(), 0) << "cleared; the items refill them";
}

TEST_F(PerAxisLegendTest, EachStyleStartsItsBlockWhereItLies) {
    struct Case {
        int style;
        ItemCall first;
    } cases[] = {
        {3, {600, 500 - kShift - 1 + kLH, 0, TRUE}},  // (int)(500 - 11.99...) on the desk, no indent
        {4, {600 + kTW / 2, 400 + kLH + kShift + kLH, 0, TRUE}},
        {5, {int(5.5 * kTW) + int(float(kTW) / 0.425532f * 10.0f / 100.0f), 400 + kLH + kShift + 2 * kLH, 0, FALSE}},
    };
    // Shows in the style 5 position: int(5.5 x 40) = 220 plus int(94 x 10 / 100) = 9 gives x 229,
    // without the plot's left edge of 600. Styles 3 and 4 start at 600 and 620 whatever it is.
    chart.m_nLeftLegendOffset = 10;
    Entries({0});
    RowItems(0, {1});
    for (const Case& k : cases) {
        chart.calls.clear();
        chart.m_nLegendStyle = k.style;
        chart.DrawLegendRows(0);
        ASSERT_EQ(chart.calls.size(), 1u) << "style " << k.style;
        EXPECT_EQ(chart.calls[0], k.first) << "style " << k.style;
    }
}

TEST_F(PerAxisLegendTest, StyleFiveGivesAnEntryALineAndAnItemWithoutSymbolAnEmptyOne) {
    chart.m_nLegendStyle = 5;
    Entries({0, 0, 0});
    // The skipped item still uses up its line, so entry 2 lands 200 below entry 0 and not 100.
    Entry(1).nSymbol = vx::kNoLegendSymbol;
    RowItems(0, {3});
    chart.DrawLegendRows(0);
    ASSERT_EQ(chart.calls.size(), 2u);
    EXPECT_EQ(chart.calls[1].y - chart.calls[0].y, 2 * kLH);
    EXPECT_EQ(chart.calls[1].entry, 2);
}

TEST_F(PerAxisLegendTest, AGroupsBlockLiesInItsOwnBand) {
    // Axes 0 and 1 share the upper band, axis 2 has the lower one.
    chart.m_aAxisGroups.RemoveAll();
    chart.m_aAxisGroups.Add(2);
    chart.m_aAxisGroups.Add(1);
    chart.m_aShownGroups.RemoveAll();
    chart.m_aShownGroups.Add(0);
    chart.m_aShownGroups.Add(1);
    chart.m_aShownGroupAxes[vx::ShownPos(0)].Add(0);
    chart.m_aShownGroupAxes[vx::ShownPos(0)].Add(1);
    chart.m_aShownGroupAxes[vx::ShownPos(1)].Add(2);
    // Shown positions 0 and 1 now start at 400 and position 2 at 1400. Blocks are numbered by
    // group here, so block 1 has to find its band through axis 2; its block number taken as a
    // position would give y 611 instead of 1611.
    chart.m_arcAxisArea[vx::ShownPos(1)] = chart.m_arcAxisArea[vx::ShownPos(0)];
    chart.m_nLegendStyle = 4;
    Entries({1, 2});
    RowItems(0, {1});
    RowItems(1, {1});
    chart.DrawLegendRows(0);
    ASSERT_EQ(chart.calls.size(), 2u);
    EXPECT_EQ(chart.calls[0].y, 400 + kLH + kShift + kLH);
    EXPECT_EQ(chart.calls[1].y, 1400 + kLH + kShift + kLH) << "the band of axis 2, not of shown position 1";
}

TEST_F(PerAxisLegendTest, DrawsNothingForASingleUnlistedSubsetABlockWithoutRowsOrWithoutALayer) {
    Entries({0, 1});
    RowItems(0, {1});
    RowItems(1, {1});
    // The row still holds one item, so the row count alone leaves the block out.
    chart.m_anLegendRows[1] = 0;
    chart.DrawLegendRows(0);
    EXPECT_EQ(chart.calls.size(), 1u) << "block 1 has no rows";

    chart.calls.clear();
    chart.m_nSubsets = 1;
    chart.DrawLegendRows(0);
    EXPECT_TRUE(chart.calls.empty()) << "one subset, empty legend subset list";

    // Back to four subsets, so that the missing layer is what stops the drawing.
    chart.m_nSubsets = 4;
    chart.m_pLegendDC = nullptr;
    chart.DrawLegendRows(0);
    EXPECT_TRUE(chart.calls.empty()) << "no legend layer";
}

TEST_F(PerAxisLegendTest, BlocksInTheBandsUseTheGraphColoursAndAboveThemTheDesks) {
    chart.m_crGraphFore = 0x102030;
    chart.m_crDeskFore = 0x405060;
    Entries({0});
    RowItems(0, {1});
    // Style 2, set by the fixture, draws inside the band. Trace starts a new metafile, so the
    // second search sees the style 3 drawing alone.
    chart.DrawLegendRows(0);
    EXPECT_NE(Trace().find("text color 102030"), std::string::npos);
    chart.m_nLegendStyle = 3;
    chart.DrawLegendRows(0);
    EXPECT_NE(Trace().find("text color 405060"), std::string::npos);
}

}  // namespace
