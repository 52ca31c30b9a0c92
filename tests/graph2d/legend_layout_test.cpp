// The legend layout: grid rows and columns, packed row blocks, the limits
// that leave no legend room, and the contour band legend, whose texts
// leave the host's subset labels and legend subset list alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "graph2d/legend_host.h"
#include "render/legend_base.h"
#include "render/text_sizes.h"
#include "vxgraphs.h"

namespace {

using vx::ShownPos;

// Runs LayoutLegend on charts from LegendGraph and checks the counts and sizes it leaves. The call
// fills the entry table and then sets the entries out: a grid above the plot gives rows, a grid at
// the side gives columns, and the row styles pack entries into blocks of 30 row slots, one block
// to an axis. Several tests lay out twice, first to learn a measured width and then with a width
// made from it, so they do not depend on the font's real size. ContourGraph supplies charts whose
// entries can be value bands instead of subsets.
class LegendLayoutTest : public vx::testing::LegendHost {
protected:
    // Reads from the start of the flat row array, so it shows block 0 for counts up to 30. Callers
    // ask for one slot more than they expect to be filled, and the trailing 0 shows that no
    // further row was opened.
    static std::vector<int> Rows(const BaseGrph& g, int count) {
        return {g.m_anLegendRowItems.begin(), g.m_anLegendRowItems.begin() + count};
    }
    static std::vector<int> Columns(const BaseGrph& g, int count) {
        return {g.m_anLegendColumnItems.begin(), g.m_anLegendColumnItems.begin() + count};
    }
    // Looks at whole arrays, so a value that an earlier layout left in a later row or block is
    // caught too.
    static bool NoRoom(const BaseGrph& g) {
        const auto zero = [](const auto& a) { return std::all_of(a.begin(), a.end(), [](int v) { return v == 0; }); };
        return zero(g.m_anLegendRowItems) && zero(g.m_anLegendRows) && zero(g.m_anLegendHeight) &&
               zero(g.m_anLegendColumnItems) && g.m_nLegendColumns == 0 && g.m_nLegendWidth == 0;
    }
    // A Scientific Graph on Contour Colors with subsets 0..7 on axis 0 and
    // the contour values over zMin..zMax at a manual step.
    BaseGrph& ContourGraph(double zMin, double zMax, double step) {
        BaseGrph& g = LegendGraph(VXOT_SGRAPH);
        OneAxisOf(g, 8);
        g.m_bAllowContourColors = TRUE;
        g.m_anCurPlottingMethod[0] = VXPM_CONTOURCOLORS;
        g.m_dZMin = zMin;
        g.m_dZMax = zMax;
        // Sets the step alone; m_bManualContourInterval, which decides where the first band
        // starts, is left to the test.
        g.m_dZManualInterval = step;
        return g;
    }
    static void Label(BaseGrph& g, int count, const std::string& text) {
        g.m_aszSubsetLabels.RemoveAll();
        for (int s = 0; s < count; ++s) g.m_aszSubsetLabels.Add(text.c_str());
    }
};

TEST_F(LegendLayoutTest, ATopGridSplitsIntoRowsOfEqualSizeAndTheRest) {
    BaseGrph& g = LegendGraph();
    OneAxisOf(g, 10);
    g.LayoutLegend(0);
    EXPECT_EQ(g.m_anLegendRows[0], 1);
    EXPECT_EQ(Rows(g, 2), (std::vector<int>{10, 0}));
    EXPECT_EQ(g.m_anLegendHeight[0], 2 * 60);
    // Room for 2.5 columns: three rows of 4, 4 and 2, the font fitted to
    // a quarter of the width.
    const int column = g.m_nLegendColumnWidth;
    ASSERT_GT(column, 0);
    // 10 entries at four a row are 2.5 rows, rounded up to three, and the last row takes the
    // remaining 2.
    g.LayoutLegend(4 * column);
    EXPECT_EQ(g.m_anLegendRows[0], 3);
    EXPECT_EQ(Rows(g, 4), (std::vector<int>{4, 4, 2, 0}));
    EXPECT_LE(g.m_nLegendTextHeight, 60);
    EXPECT_EQ(g.m_anLegendHeight[0], 3 * 2 * g.m_nLegendTextHeight);
    EXPECT_EQ(g.m_nLegendWidth, 0);
}

TEST_F(LegendLayoutTest, ARightGridSplitsIntoColumnsThatFitTheHeight) {
    BaseGrph& g = LegendGraph();
    OneAxisOf(g, 12);
    // An entry takes two text heights. The layout starts from this height and not from the legend
    // height of 60 that LegendGraph set, which is why the legend text ends at 100.
    g.m_nTextHeight = 100;
    g.m_rcPlot = {500, 400, 3500, 1400};  // H = 1000, entries 200 high
    g.m_nLegendLocation = vx::kLegendRight;
    g.LayoutLegend(0);
    EXPECT_EQ(g.m_nLegendColumns, 3);
    EXPECT_EQ(Columns(g, 4), (std::vector<int>{4, 4, 4, 0}));
    EXPECT_EQ(g.m_nLegendTextHeight, 100) << "800 fits in 1000";
    EXPECT_EQ(g.m_nLegendWidth, 3 * g.m_nLegendColumnWidth);

    // 40 entries need 10 columns of 4: 800 still fits.  60 need columns of
    // 6 = 1200, so the font shrinks by single-precision 0.9 steps: 100, 89
    // (6 x 178 = 1068), 80 (960).
    OneAxisOf(g, 60);
    g.LayoutLegend(0);
    EXPECT_EQ(g.m_nLegendColumns, 10);
    EXPECT_EQ(g.m_anLegendColumnItems[0], 6);
    EXPECT_EQ(g.m_nLegendTextHeight, 80);
    EXPECT_GE(g.m_nLegendColumnWidth, 12 * g.m_nLegendTextWidth);
}

TEST_F(LegendLayoutTest, LimitsLeaveNoLegendRoom) {
    struct Case {
        const char* what;
        void (*spoil)(BaseGrph&);
        int width;
    } cases[] = {
        {"61 entries", [](BaseGrph& g) { OneAxisOf(g, 61); }, 0},
        {"61 entries in rows", [](BaseGrph& g) { OneAxisOf(g, 61), g.m_nLegendStyle = 2; }, 0},
        {"61 entries at the side", [](BaseGrph& g) { OneAxisOf(g, 61), g.m_nLegendLocation = vx::kLegendLeft; }, 0},
        {"no entries", [](BaseGrph& g) { OneAxisOf(g, 0); }, 0},
        {"legend hidden", [](BaseGrph& g) { g.m_bShowLegend = FALSE; }, 0},
        {"no width", [](BaseGrph& g) { g.m_anLayoutMargins[0] = 3990; }, 0},
        {"table only",
         [](BaseGrph& g) { g.m_nActiveGraphTableMode = 1, g.m_nLegendLocation = vx::kLegendRight; }, 3000},
        {"no height",
         [](BaseGrph& g) { g.m_rcPlot.bottom = g.m_rcPlot.top + 20, g.m_nLegendLocation = vx::kLegendRight; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BaseGrph& g = LegendGraph();
        OneAxisOf(g, 5);
        // This first layout has room and leaves counts behind, which the second one must clear; on
        // a fresh chart zeros would prove little.
        g.LayoutLegend(1000);
        c.spoil(g);
        g.LayoutLegend(c.width);
        EXPECT_TRUE(NoRoom(g));
    }
}

TEST_F(LegendLayoutTest, TheGridColumnTakesTheWidestLabelOrListedExtraText) {
    BaseGrph& g = LegendGraph();
    OneAxisOf(g, 2);
    Label(g, 2, "Short");
    g.LayoutLegend(0);
    const int labelColumn = g.m_nLegendColumnWidth;
    g.m_bShowAnnotations = TRUE;
    SetList(g.m_anExtraLegendTypes, {1005, 5});
    // The longest text belongs to item 0, which gets no entry. Were it measured, the column would
    // come out wider than the left text; the row count of 2 + 1 = 3 leaves it out as well.
    g.m_aszExtraLegendText.Add("A right-side text far longer than any label");
    g.m_aszExtraLegendText.Add("A left text, longer");
    g.LayoutLegend(0);
    const TEXTMEASURE listed{60, 25, FALSE, FALSE, FALSE, "Arial", "A left text, longer", 1};
    EXPECT_EQ(g.m_nLegendColumnWidth, vx::MeasureTextWidth(g, &listed)) << "item 0 has no right Y axis to go with";
    EXPECT_GT(g.m_nLegendColumnWidth, labelColumn);
    EXPECT_EQ(g.m_anLegendRowItems[0], 3);
}

TEST_F(LegendLayoutTest, APagedChartKeepsOnePlaceForAnEmptyPage) {
    BaseGrph& g = LegendGraph();
    OneAxisOf(g, 0);
    // OneAxisOf set the subset count to 0. With 4 subsets at 2 a page the empty axis still gets
    // one place in row 0, whereas an unpaged chart without entries gets no room.
    g.m_nSubsets = 4;
    g.m_nSubsetsPerPage = 2;
    g.LayoutLegend(0);
    EXPECT_EQ(Rows(g, 2), (std::vector<int>{1, 0}));
}

TEST_F(LegendLayoutTest, WideBottomRowEntriesTakeARowEach) {
    BaseGrph& g = LegendGraph();
    OneAxisOf(g, 3);
    Label(g, 3, std::string(40, 'W'));
    g.m_nLegendStyle = 1;
    g.m_nLegendLocation = vx::kLegendBottom;
    g.LayoutLegend(0);
    const LEGENDENTRY& e = g.m_pLegendEntries[0];
    // One and a half entries wide, so a second entry cannot join the first and 3 entries open 3
    // rows. A row is one text height here, against two in the grid.
    const int width = (e.nSymbolWidth + e.nTextWidth + 25) * 3 / 2;
    g.LayoutLegend(width);
    EXPECT_EQ(g.m_anLegendRows[0], 3);
    EXPECT_EQ(Rows(g, 4), (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(g.m_anLegendHeight[0], 3 * 60);
    // An entry wider than the whole width still opens row 0.
    g.LayoutLegend(e.nTextWidth / 2);
    EXPECT_EQ(Rows(g, 4), (std::vector<int>{1, 1, 1, 0}));
}

TEST_F(LegendLayoutTest, RowBlocksStayInsideTheirThirtyRows) {
    BaseGrph& g = LegendGraph();
    OneAxisOf(g, 40);
    // Has to follow OneAxisOf, which shows axis 0 alone and would drop axis 1 again.
    ShowAxes(g, {0, 1});
    g.m_aShownAxisSubsets[ShownPos(1)].RemoveAll();
    g.m_aShownAxisSubsets[ShownPos(1)].Add(40);
    g.m_aSubsetsInView.Add(40);
    g.m_nSubsets = 41;
    Label(g, 41, std::string(30, 'W'));
    g.m_nLegendStyle = 2;
    g.LayoutLegend(0);
    const LEGENDENTRY& e = g.m_pLegendEntries[0];
    g.LayoutLegend(e.nSymbolWidth + e.nTextWidth + 2 * 25);  // one entry a row
    EXPECT_EQ(g.m_anLegendRows[0], 30);
    const int* block0 = g.m_anLegendRowItems.data();
    // Rows 0 to 28 hold one entry each and row 29 takes the other 11 of the 40. Running on into
    // slot 30 would overwrite the first row of block 1.
    EXPECT_EQ(std::accumulate(block0, block0 + 30, 0), 29 + 11) << "the last row takes the rest";
    EXPECT_EQ(g.m_anLegendRowItems[30], 1) << "block 1 keeps its own first row";
    EXPECT_EQ(g.m_anLegendRows[1], 1);
    EXPECT_EQ(g.m_anLegendHeight[1], 60);
    EXPECT_EQ(g.m_anLegendRows[2], 0);
}

// With the flag off the first band starts on a multiple of the step: a minimum of 5 goes down to
// 0, and four bands are needed to cover 32. With it on the bands start at the minimum itself, and
// three of them reach 35.
TEST_F(LegendLayoutTest, ContourBandsAreLabelledWithTheirBounds) {
    struct Case {
        const char* what;
        double zMin;
        BOOL manual;
        std::vector<std::string> labels;
    } cases[] = {
        {"on the step grid", 5.0, FALSE, {"0 to 10", "10 to 20", "20 to 30", "30 to 40"}},
        {"negative minimum", -30.0, FALSE, {}},
        {"manual interval", 5.0, TRUE, {"5 to 15", "15 to 25", "25 to 35"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BaseGrph& g = ContourGraph(c.zMin, 32.0, 10.0);
        g.m_aszSubsetLabels.Add("Host label");
        SetList(g.m_anLegendSubsets, {1, 2});
        g.m_bManualContourInterval = c.manual;
        g.LayoutLegend(0);
        // An empty label list marks the negative case. There -30 lies on a multiple of the step,
        // yet the first band begins one step lower, and steps of 10 from -40 to 40 make 8 bands.
        if (c.labels.empty()) {
            EXPECT_EQ(std::string(g.m_aszLegendBandLabels.GetAt(0)), "-40 to -30");
            EXPECT_EQ(g.m_aszLegendBandLabels.GetSize(), 8);
        } else {
            ASSERT_EQ(g.m_aszLegendBandLabels.GetSize(), int(c.labels.size()));
            for (size_t k = 0; k < c.labels.size(); ++k)
                EXPECT_EQ(std::string(g.m_aszLegendBandLabels.GetAt(int(k))), c.labels[k]);
            // The band legend lists every band, each with its own text.
            ASSERT_EQ(g.m_nLegendEntries, int(c.labels.size()));
            EXPECT_EQ(g.m_anLegendRowItems[0], int(c.labels.size()));
        }
        EXPECT_EQ(g.m_anLegendBands.GetAt(1), 1u);
        // The host's labels and list are as it set them.
        EXPECT_EQ(g.m_aszSubsetLabels.GetSize(), 1);
        EXPECT_EQ(std::string(g.m_aszSubsetLabels.GetAt(0)), "Host label");
        EXPECT_EQ(g.m_anLegendSubsets.GetSize(), 2);
        EXPECT_EQ(g.m_anLegendSubsets.GetAt(0), 1u);
    }
}

TEST_F(LegendLayoutTest, ASideBandLegendListsTheBandsFromTheTop) {
    // 0.5 goes down to 0 and 3.2 up to 4, which makes bands 0 to 3. At the side the highest comes
    // first, and an entry's id is its band number.
    BaseGrph& g = ContourGraph(0.5, 3.2, 1.0);
    g.m_nLegendStyle = 2;
    g.m_nLegendLocation = vx::kLegendRight;
    g.LayoutLegend(0);
    std::vector<int> bands;
    for (int k = 0; k < g.m_anLegendBands.GetSize(); ++k) bands.push_back(int(g.m_anLegendBands.GetAt(k)));
    EXPECT_EQ(bands, (std::vector<int>{3, 2, 1, 0}));
    ASSERT_EQ(g.m_nLegendEntries, 4);
    EXPECT_EQ(g.m_pLegendEntries[0].nId, 3);
}

TEST_F(LegendLayoutTest, AListStartingWithMinusOneKeepsTheSubsetLegend) {
    BaseGrph& g = ContourGraph(0.0, 3.0, 1.0);
    // A leading -1 turns the band legend off on a chart that would otherwise have one. The list
    // holds UINT, so the -1 is kept as the largest unsigned value.
    SetList(g.m_anLegendSubsets, {-1});
    g.LayoutLegend(0);
    EXPECT_EQ(g.m_aszLegendBandLabels.GetSize(), 0);
    EXPECT_EQ(g.m_anLegendBands.GetSize(), 0);
    EXPECT_EQ(g.m_anLegendSubsets.GetSize(), 1);
}

TEST_F(LegendLayoutTest, ABandLegendIsDrawnWithTheBandTexts) {
    BaseGrph& g = ContourGraph(0.0, 1.5, 1.0);
    // Longer than the band texts, so an entry measured from the wrong text shows in nTextWidth.
    g.m_aszSubsetLabels.Add("A much longer host label");
    g.m_aszSubsetLabels.Add("A much longer host label");
    g.LayoutLegend(0);
    ASSERT_EQ(g.m_nLegendEntries, 2);
    // Each entry is as wide as its band text, not as the host's label.
    const CString text = g.m_aszLegendBandLabels.GetAt(1);
    EXPECT_EQ(std::string(text), "1 to 2");
    const TEXTMEASURE band{60, 25, FALSE, FALSE, FALSE, "Arial", text, 0};
    EXPECT_EQ(g.m_pLegendEntries[1].nTextWidth, vx::MeasureTextWidth(g, &band));
}

// The shown axes, their subsets and the subsets in view as Reinitialize
// leaves them: a block of rows for each axis.
TEST_F(LegendLayoutTest, AfterReinitializeEachShownAxisHasItsBlock) {
    BaseGrph& g = LegendGraph();
    const std::vector<float> y(16, 1.0f);
    g.m_nSubsets = 4;
    g.m_nPoints = 4;
    g.m_afYData.SetFromBuffer(y.data(), int(y.size()));
    // Subsets per axis in turn: the first subset goes to axis 0 and the next three to axis 1,
    // which covers the 4 subsets.
    const std::vector<UINT> table = {1, 3};
    g.m_aSubsetsPerAxis.SetFromBuffer(table.data(), int(table.size()));
    g.m_nLegendStyle = 2;
    ASSERT_TRUE(g.Reinitialize());
    g.LayoutLegend(0);
    std::vector<int> axes;
    for (int k = 0; k < g.m_nLegendEntries; ++k) axes.push_back(g.m_pLegendEntries[k].nAxis);
    EXPECT_EQ(axes, (std::vector<int>{0, 1, 1, 1}));
    EXPECT_EQ(g.m_anLegendRowItems[0], 1);
    // Slot 30 is row 0 of the second block.
    EXPECT_EQ(g.m_anLegendRowItems[30], 3);
    EXPECT_EQ((std::vector<int>{g.m_anLegendRows[0], g.m_anLegendRows[1], g.m_anLegendRows[2]}),
              (std::vector<int>{1, 1, 0}));
}

}  // namespace
