// The legend entry table: which subsets and extra items get an entry, in
// which order, with which symbol codes and colours.
#include <gtest/gtest.h>

#include <vector>

#include "graph2d/legend_host.h"
#include "render/legend_base.h"
#include "vxgraphs.h"

namespace {

using vx::ShownPos;
using Ids = std::vector<int>;

// Builds a chart's legend table and reads the records back. A test takes a chart from LegendGraph,
// gives it axes and subsets, sets the lists or flags it is about and calls BuildLegendEntries,
// which fills m_pLegendEntries and m_nLegendEntries. Several tests change a setting and build
// again on the same chart, so a build must not depend on what the one before left. Two tests skip
// the table and ask GetLegendSymbol for one output, passing nullptr for the others.
constexpr COLORREF kWhite = RGB(255, 255, 255);

class LegendEntriesTest : public vx::testing::LegendHost {};

// Subset 0 gets no entry, yet subsets 1 and 2 keep greys 1 and 2. The grey follows the subset's
// position on its axis, not the entry's position in the table: entry 0 has grey 1.
TEST_F(LegendEntriesTest, SubsetsLeftOutByTheirMethodStillTakeTheirGrey) {
    for (int code : {999, 1999, 2999, 3999}) {
        SCOPED_TRACE(code);
        BaseGrph& g = LegendGraph();
        OneAxisOf(g, 3);
        g.m_nViewingStyle = VXVS_MONO;
        SetList(g.m_aSubsetPlottingMethod, {code, 1, 1});
        g.BuildLegendEntries();
        EXPECT_EQ(EntryIds(g), (Ids{1, 2}));
        EXPECT_EQ(g.m_pLegendEntries[0].crColor, g.m_acrSubsetGrays.GetAt(1));
        EXPECT_EQ(g.m_pLegendEntries[1].crColor, g.m_acrSubsetGrays.GetAt(2));
    }
}

// Of six subsets a group of 4 covers 0 to 3, which leaves entries for 4 and 5. With a normal count
// of zero the same chart lists six again.
TEST_F(LegendEntriesTest, AHighLowGroupTakesItsSubsetsFromTheLegend) {
    BaseGrph& g = LegendGraph();
    OneAxisOf(g, 6);
    g.m_anCurPlottingMethod[0] = VXPM_HIGHLOW;
    g.m_anHighLowStyle[0] = 4;
    g.BuildLegendEntries();
    EXPECT_EQ(EntryIds(g), (Ids{4, 5}));
    g.m_anShownNormalCount[ShownPos(0)] = 0;  // only comparison subsets: no group
    g.BuildLegendEntries();
    EXPECT_EQ(EntryIds(g).size(), 6u);
}

TEST_F(LegendEntriesTest, TheLegendSubsetListChoosesAndOrdersTheEntries) {
    struct Case {
        std::initializer_list<int> list;
        Ids ids;
    } cases[] = {
        {{3, 1}, {3, 1}},
        // A repeated number keeps the place of its first occurrence.
        {{2, 0, 2, 1}, {2, 0, 1}},
        {{1, 1, 1}, {1}},
        // Numbers outside the subsets are passed over.
        {{-1, 7, 2}, {2}},
    };
    for (const Case& c : cases) {
        BaseGrph& g = LegendGraph();
        OneAxisOf(g, 4);
        SetList(g.m_anLegendSubsets, c.list);
        g.BuildLegendEntries();
        EXPECT_EQ(EntryIds(g), c.ids);
        // {1, 1, 1} yields one entry but must stay three numbers long: duplicates are dropped
        // while building, not in the list.
        EXPECT_EQ(g.m_anLegendSubsets.GetSize(), int(c.list.size())) << "the host's list stays";
    }
}

TEST_F(LegendEntriesTest, ExtraItemsFollowTheSubsetsOfTheirAxisAndSide) {
    BaseGrph& g = LegendGraph();
    OneAxisOf(g, 2);
    g.m_bShowAnnotations = TRUE;
    // An extra item's id is 10000 plus its index here, and the index is kept when another item is
    // left out: 10002 follows 10000. The 1005 at index 1 goes with a right Y axis, which this
    // chart does not show yet.
    SetList(g.m_anExtraLegendTypes, {5, 1005, 900});
    g.m_aszExtraLegendText.Add("Limit");
    g.BuildLegendEntries();
    EXPECT_EQ(EntryIds(g), (Ids{0, 1, 10000, 10002}));
    EXPECT_EQ(g.m_pLegendEntries[2].nSymbol, 5);
    EXPECT_EQ(g.m_pLegendEntries[3].nSymbol, vx::kNoLegendSymbol);

    // With a right Y axis item 1 gets its entry, and its symbol is 1005 - 1000 = 5.
    g.m_abHasRightY[ShownPos(0)] = TRUE;
    SetList(g.m_aLegendItemAxis, {0, 0, 3});  // item 2 belongs to an axis not shown
    g.BuildLegendEntries();
    EXPECT_EQ(EntryIds(g), (Ids{0, 1, 10000, 10001}));
    EXPECT_EQ(g.m_pLegendEntries[3].nSymbol, 5);

    g.m_bShowAnnotations = FALSE;
    g.BuildLegendEntries();
    EXPECT_EQ(EntryIds(g), (Ids{0, 1}));
}

TEST_F(LegendEntriesTest, SymbolKindFollowsTheMethodInUse) {
    struct Case {
        const char* what;
        int method, subsets;
        int symbol;
    } cases[] = {
        {"histogram of one subset", VXPM_HISTOGRAM, 1, 0},
        {"histogram of two subsets", VXPM_HISTOGRAM, 2, 38 + 3},
        {"line", 0, 2, 38 + 3},
        {"point", 2, 2, 4 + 1},
        {"bar", 1, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BaseGrph& g = LegendGraph();
        OneAxisOf(g, c.subsets);
        g.m_anCurPlottingMethod[0] = c.method;
        for (int s = 0; s < c.subsets; ++s) {
            g.m_anSubsetLineTypes.SetAtGrow(s, VXLT_DASHDOT);
            g.m_anSubsetPointTypes.SetAtGrow(s, VXPT_SQUARE);
        }
        g.BuildLegendEntries();
        ASSERT_EQ(g.m_nLegendEntries, c.subsets);
        EXPECT_EQ(g.m_pLegendEntries[0].nSymbol, c.symbol);
        EXPECT_EQ(g.m_pLegendEntries[0].nMethod, c.method);
    }
}

// A square point is 1 plus a base chosen by width class: 28 + 1, 16 + 1 and 4 + 1 for classes 2, 0
// and 1. Types 72 and 95 give the type plus 1. Line types 3 and 6 add 38, while 7 and 10 add 78,
// as in 7 + 78 = 85.
TEST_F(LegendEntriesTest, SymbolCodesByThicknessClassAndLineType) {
    BaseGrph& g = LegendGraph();
    OneAxisOf(g, 1);
    struct Case {
        int method, widthClass, pointType, lineType, code;
    } cases[] = {
        {2, 2, VXPT_SQUARE, 0, 29}, {2, 0, VXPT_SQUARE, 0, 17}, {2, 1, VXPT_SQUARE, 0, 5},
        {2, 2, 72, 0, 73},          {2, 0, 95, 0, 96},          {0, 1, 0, 10, 88},
        {0, 1, 0, 3, 41},           {0, 1, 0, 6, 44},           {0, 1, 0, 7, 85},
    };
    for (const Case& c : cases) {
        g.m_anCurPlottingMethod[0] = c.method;
        g.m_nLineWidthClass = c.widthClass;
        g.m_anSubsetPointTypes.SetAtGrow(0, UINT(c.pointType));
        g.m_anSubsetLineTypes.SetAtGrow(0, UINT(c.lineType));
        int code = -1;
        g.GetLegendSymbol(0, 0, &code, nullptr, nullptr, nullptr, nullptr, nullptr, FALSE, nullptr);
        EXPECT_EQ(code, c.code) << "class " << c.widthClass << " point " << c.pointType << " line " << c.lineType;
    }
}

TEST_F(LegendEntriesTest, MonochromeOnBlackDrawsMarkersAndLinesWhite) {
    BaseGrph& g = LegendGraph();
    OneAxisOf(g, 3);
    g.m_nViewingStyle = VXVS_MONOSYMBOL;
    g.m_crGraphBack = 0;
    g.m_crGraphFore = RGB(0, 0, 255);
    // On black the marker's fill and the line turn white, the marker's outline takes the graph
    // foreground, and the bar keeps grey 2 as the third subset.
    SetList(g.m_aSubsetPlottingMethod, {2, 0, 1});  // point, line, bar
    g.BuildLegendEntries();
    ASSERT_EQ(g.m_nLegendEntries, 3);
    const LEGENDENTRY* e = g.m_pLegendEntries;
    EXPECT_EQ(e[0].crColor, kWhite);
    EXPECT_EQ(e[0].crOutline, RGB(0, 0, 255));
    EXPECT_EQ(e[1].crColor, kWhite);
    EXPECT_EQ(e[1].crOutline, kWhite);
    EXPECT_EQ(e[2].crColor, g.m_acrSubsetGrays.GetAt(2));
    EXPECT_TRUE(e[0].bMonoSymbols);

    g.m_crGraphBack = RGB(255, 255, 255);
    g.BuildLegendEntries();
    EXPECT_EQ(g.m_pLegendEntries[0].crColor, RGB(0, 0, 0));
}

TEST_F(LegendEntriesTest, HatchingFollowsTheAxisMethodAndNeedsHatchStyles) {
    BaseGrph& g = LegendGraph(VXOT_SGRAPH);
    OneAxisOf(g, 1);
    g.m_anCurPlottingMethod[0] = 1;
    // Starts TRUE so that the first check needs the call to write FALSE.
    BOOL hatched = TRUE;
    g.GetLegendSymbol(0, 0, nullptr, nullptr, nullptr, &hatched, nullptr, nullptr, FALSE, nullptr);
    EXPECT_FALSE(hatched) << "no hatch styles";
    SetList(g.m_anHatchStyles, {HS_CROSS});
    g.GetLegendSymbol(0, 0, nullptr, nullptr, nullptr, &hatched, nullptr, nullptr, FALSE, nullptr);
    EXPECT_TRUE(hatched);
    SetList(g.m_aSubsetPlottingMethod, {1004});  // the Scientific Graph's method 4 is not hatched
    g.GetLegendSymbol(0, 0, nullptr, nullptr, nullptr, &hatched, nullptr, nullptr, FALSE, nullptr);
    EXPECT_FALSE(hatched);
}

TEST_F(LegendEntriesTest, TheTableHoldsAtMost299EntriesAndNoneWithTheLegendHidden) {
    BaseGrph& g = LegendGraph();
    // Ids 0 to 298 are stored and the other 21 subsets are dropped.
    OneAxisOf(g, 320);
    g.BuildLegendEntries();
    EXPECT_EQ(g.m_nLegendEntries, 299);
    EXPECT_EQ(g.m_pLegendEntries[298].nId, 298);
    EXPECT_EQ(g.m_pLegendEntries[299].nId, 0) << "the last record is never written";
    // Hiding the legend must reset the count, or the 299 of the build before would still stand.
    g.m_bShowLegend = FALSE;
    g.BuildLegendEntries();
    EXPECT_EQ(g.m_nLegendEntries, 0);
}

TEST_F(LegendEntriesTest, ColoursRestartOnEveryAxis) {
    BaseGrph& g = LegendGraph();
    ShowAxes(g, {0, 1});
    g.m_aShownAxisSubsets[ShownPos(0)].Add(0);
    g.m_aShownAxisSubsets[ShownPos(1)].Add(1);
    g.m_nViewingStyle = VXVS_MONO;
    g.BuildLegendEntries();
    ASSERT_EQ(g.m_nLegendEntries, 2);
    // Subset 1 is the first on axis 1, so it takes grey 0: the index is not the subset number.
    EXPECT_EQ(g.m_pLegendEntries[1].crColor, g.m_acrSubsetGrays.GetAt(0));
    EXPECT_EQ(g.m_pLegendEntries[1].nAxis, 1);
}

}  // namespace
