// Reinitialize of the 2D graphs: the multi-axis table and the subset lists
// built from it, the switches of several axes, the constant comparison
// subsets, and the settings put in use, as a host sees them.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "range_scan_host.h"
#include "vxgraphs.h"

namespace {

using vx::testing::kNull;
using Values = std::vector<float>;
using List = std::vector<UINT>;

// The copy lets EXPECT_EQ compare a whole list at once and print its elements when it fails.
List Items(const NCUIntArray& list) {
    List items;
    for (int i = 0; i < list.GetSize(); ++i) items.push_back(list.GetAt(i));
    return items;
}

// No case passes an empty list, so the buffer pointer always leads to real elements.
void SetList(NCUIntArray& list, const List& items) { list.SetFromBuffer(items.data(), int(items.size())); }

class ReinitializeTest : public vx::testing::RangeScanHost {
protected:
    // A Graph of `subsets` subsets of 4 points each, values 1, 2, 3, 4.
    BaseGrph& MakeGraph(int subsets) {
        Values y;
        // The values go in subset after subset, so the four points of subset s start at index 4 *
        // s.
        for (int s = 0; s < subsets; ++s) y.insert(y.end(), {1, 2, 3, 4});
        return MakeChart(VXOT_GRAPH, subsets, y);
    }
};

// The test applies `table` first, then `setup`, then reinitializes, so a setup can add counts or
// groups that refer to the table's axes. `expectedTable` is compared in every case, while `setup`
// and `check` may be null.
struct TableCase {
    const char* what;
    int subsets;
    List table;
    std::function<void(BaseGrph&)> setup;
    List expectedTable;
    std::function<void(const BaseGrph&)> check;
};

// A valid table has no empty axis and its entries add up to the subset count: {2, 2} covers four
// of five subsets, so the result is {5}. Groups are measured against the axes in the same way: {2,
// 1} asks for three axes where the table {2, 2} gives two.
const TableCase kTableCases[] = {
    {"a table that misses a subset becomes one axis", 5, {2, 2}, nullptr, {5},
     [](const BaseGrph& g) {
         EXPECT_EQ(g.m_aAxisProportions.GetSize(), 1) << "emptied, then one equal share";
         EXPECT_EQ(Items(g.m_aAxisSubsets[0]), (List{0, 1, 2, 3, 4}));
     }},
    {"an axis without subsets makes the table invalid", 5, {3, 0, 2}, nullptr, {5}, nullptr},
    {"seven entries are cut to six before they are checked", 6, {1, 1, 1, 1, 1, 1, 1}, nullptr, {1, 1, 1, 1, 1, 1},
     [](const BaseGrph& g) { EXPECT_EQ(Items(g.m_aAxisSubsets[5]), (List{5})); }},
    {"comparison subsets end the axis, right-Y subsets last", 4, {4},
     [](BaseGrph& g) { g.m_anComparisonSubsetCount[0] = 1, g.m_anRightYSubsetCount[0] = 1; }, {4},
     [](const BaseGrph& g) {
         // The comparison list holds the right-Y subsets too. With four subsets, one comparison
         // and one right-Y subset, it starts at 4 - 1 - 1 = 2, and the right-Y list keeps just the
         // last subset, 3.
         EXPECT_EQ(Items(g.m_aComparisonSubsets[0]), (List{2, 3}));
         EXPECT_EQ(Items(g.m_aRightYSubsets[0]), (List{3}));
     }},
    {"counts that do not fit the axis are both cleared", 4, {4},
     [](BaseGrph& g) { g.m_anComparisonSubsetCount[0] = 3, g.m_anRightYSubsetCount[0] = 2; }, {4},
     [](const BaseGrph& g) {
         // 3 + 2 = 5 subsets do not fit an axis of four. Neither count is cut down to fit; both
         // become 0 and both lists stay empty.
         EXPECT_EQ(g.m_anComparisonSubsetCount[0], 0);
         EXPECT_EQ(g.m_anRightYSubsetCount[0], 0);
         EXPECT_TRUE(Items(g.m_aComparisonSubsets[0]).empty());
         EXPECT_TRUE(Items(g.m_aRightYSubsets[0]).empty());
     }},
    {"a negative count is cleared before the counts are compared with the axis", 4, {4},
     [](BaseGrph& g) { g.m_anComparisonSubsetCount[0] = 10, g.m_anRightYSubsetCount[0] = -8; }, {4},
     [](const BaseGrph& g) {
         // The order matters here: 10 + -8 = 2 would fit the axis of four. With the -8 cleared
         // first, the sum is 10, which does not fit, so the comparison count is cleared as well.
         EXPECT_EQ(g.m_anComparisonSubsetCount[0], 0);
         EXPECT_TRUE(Items(g.m_aComparisonSubsets[0]).empty());
     }},
    {"the second axis's comparison subsets count from its first subset", 5, {2, 3},
     [](BaseGrph& g) { g.m_anComparisonSubsetCount[1] = 2; }, {2, 3},
     [](const BaseGrph& g) { EXPECT_EQ(Items(g.m_aComparisonSubsets[1]), (List{3, 4})); }},
    {"a top-X count of every subset is cleared", 5, {5}, [](BaseGrph& g) { g.m_nTopXSubsetCount = 5; }, {5},
     [](const BaseGrph& g) {
         EXPECT_EQ(g.m_nTopXSubsetCount, 0);
         EXPECT_TRUE(Items(g.m_aTopXSubsets).empty());
     }},
    {"the top-X subsets are the last ones", 5, {5}, [](BaseGrph& g) { g.m_nTopXSubsetCount = 2; }, {5},
     [](const BaseGrph& g) { EXPECT_EQ(Items(g.m_aTopXSubsets), (List{3, 4})); }},
    {"groups take consecutive axes", 4, {1, 1, 2}, [](BaseGrph& g) { SetList(g.m_aAxisGroups, {1, 2}); }, {1, 1, 2},
     [](const BaseGrph& g) {
         // The groups {1, 2} are sizes and the lists hold axis indices: group 0 takes axis 0,
         // group 1 takes axes 1 and 2.
         EXPECT_EQ(Items(g.m_aGroupAxes[0]), (List{0}));
         EXPECT_EQ(Items(g.m_aGroupAxes[1]), (List{1, 2}));
     }},
    {"more than six groups are no grouping", 6, {1, 1, 1, 1, 1, 1},
     [](BaseGrph& g) { SetList(g.m_aAxisGroups, {1, 1, 1, 1, 1, 1, 1}); }, {1, 1, 1, 1, 1, 1},
     [](const BaseGrph& g) { EXPECT_TRUE(Items(g.m_aAxisGroups).empty()); }},
    {"groups that run past the axes are no grouping", 4, {2, 2}, [](BaseGrph& g) { SetList(g.m_aAxisGroups, {2, 1}); },
     {2, 2}, [](const BaseGrph& g) { EXPECT_TRUE(Items(g.m_aAxisGroups).empty()); }},
};

TEST_F(ReinitializeTest, TheMultiAxisTableGivesTheSubsetLists) {
    for (const TableCase& c : kTableCases) {
        SCOPED_TRACE(c.what);
        BaseGrph& g = MakeGraph(c.subsets);
        SetList(g.m_aSubsetsPerAxis, c.table);
        // This stale share gives the proportions an entry from before the call, which the first
        // case expects to be replaced.
        g.m_aAxisProportions.Add(0.3f);
        // A case without a setup holds an empty std::function, which tests false; calling it would
        // throw std::bad_function_call.
        if (c.setup) c.setup(g);
        EXPECT_TRUE(g.Reinitialize());
        EXPECT_EQ(Items(g.m_aSubsetsPerAxis), c.expectedTable);
        if (c.check) c.check(g);
    }
}

TEST_F(ReinitializeTest, SeveralAxesSwitchOffWhatOnlyOneAxisShows) {
    BaseGrph& g = MakeGraph(4);
    SetList(g.m_aSubsetsPerAxis, {2, 2});
    // The switches are turned on beforehand, so the checks below see them change and not merely
    // keep a default.
    g.m_bAllowHistogram = g.m_bAllowHorizontalBar = g.m_bAllowBubble = TRUE;
    g.m_nBoundZoneMode = 1;
    // Two of four subsets is a real page, so the zeros expected below do not come from the rule
    // that a page of all subsets is no paging.
    g.m_nSubsetsPerPageOrig = g.m_nSubsetsPerPageCustom = 2;
    g.m_bZoomScrollY = TRUE;
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_FALSE(g.m_bAllowHistogram || g.m_bAllowHorizontalBar || g.m_bAllowBubble);
    EXPECT_EQ(g.m_nBoundZoneMode, 0);
    EXPECT_EQ(g.m_nSubsetsPerPageOrig, 0);
    EXPECT_EQ(g.m_nSubsetsPerPageCustom, 0);
    EXPECT_TRUE(g.m_bNoScrollingSubsets);
    EXPECT_FALSE(g.m_bZoomScrollY);
}

// The second subset is the comparison subset, so its index 1 is what the constant list should
// hold. Nulls do not count as a second value, a single 6 among the fives does, and
// m_bNoConstantSubsetTest keeps the list empty for data that would otherwise qualify.
TEST_F(ReinitializeTest, AComparisonSubsetOfOneValueAndNullsIsConstant) {
    const struct {
        Values comparison;
        BOOL noTest;
        List constant;
    } cases[] = {
        {{5, 5, kNull, 5}, FALSE, {1}},
        {{5, 5, 6, 5}, FALSE, {}},
        {{5, 5, kNull, 5}, TRUE, {}},
    };
    for (const auto& c : cases) {
        Values y = {1, 2, 3, 4};
        // Appended behind the four points of subset 0, these values become subset 1.
        y.insert(y.end(), c.comparison.begin(), c.comparison.end());
        BaseGrph& g = MakeChart(VXOT_GRAPH, 2, y);
        g.m_anComparisonSubsetCount[0] = 1;
        g.m_bNoConstantSubsetTest = c.noTest;
        ASSERT_TRUE(g.Reinitialize());
        EXPECT_EQ(Items(g.m_aConstantSubsets), c.constant);
    }
}

// The lists that follow see the statistical subsets: an average over all
// points is a constant comparison subset.
TEST_F(ReinitializeTest, StatisticalSubsetsJoinTheFirstAxisBeforeItsListsAreBuilt) {
    // Both data orders are tried, because an added subset is expected only when the values lie
    // subset after subset.
    for (const BOOL subsetMajor : {TRUE, FALSE}) {
        BaseGrph& g = MakeGraph(2);
        g.m_bSubsetMajor = subsetMajor;
        g.m_aStatSubsetCodes.Add(VXST_AVGALL);
        ASSERT_TRUE(g.Reinitialize());
        // The codes are used up in both orders, so a second reinitialize would not add the average
        // again.
        EXPECT_EQ(g.m_aStatSubsetCodes.GetSize(), 0);
        if (!subsetMajor) {
            EXPECT_EQ(g.m_nSubsets, 2) << "point after point the codes are dropped";
            continue;
        }
        EXPECT_EQ(g.m_nSubsets, 3);
        EXPECT_EQ(Items(g.m_aAxisSubsets[0]), (List{0, 1, 2}));
        // The test sets no comparison count itself; the added subset, index 2 after the two data
        // subsets, brings its own entry in the list.
        EXPECT_EQ(Items(g.m_aComparisonSubsets[0]), (List{2}));
        EXPECT_EQ(Items(g.m_aConstantSubsets), (List{2}));
    }
}

// The 2D reinitialize alone: the Scientific Graph's own sizes its X data
// to subsets x points before it.
TEST_F(ReinitializeTest, XByPointNumberIsSetWithoutXValuesAndKept) {
    BaseGrph& g = MakeChart(VXOT_SGRAPH, 1, {1, 2, 3, 4}, {1, 2, 3, 4});
    g.m_bXByPointNumber = FALSE;
    // The qualified name bypasses virtual dispatch, so the base version runs even though the chart
    // is a derived one.
    ASSERT_TRUE(g.BaseGrph::Reinitialize());
    EXPECT_FALSE(g.m_bXByPointNumber) << "a chart with X values keeps its value";
    g.m_afXData.RemoveAll();
    // The result is deliberately unchecked, since this step is about the flag alone.
    g.BaseGrph::Reinitialize();
    EXPECT_TRUE(g.m_bXByPointNumber);
    // The temporary vector lives until the end of this statement, so its pointer is valid during
    // the call.
    g.m_afXData.SetFromBuffer(Values{1, 2, 3, 4}.data(), 4);
    ASSERT_TRUE(g.BaseGrph::Reinitialize());
    EXPECT_TRUE(g.m_bXByPointNumber) << "never cleared here";
}

TEST_F(ReinitializeTest, SettingsAreNormalisedAndTheHostsHotSpotLimitKept) {
    BaseGrph& g = MakeGraph(3);
    EXPECT_EQ(g.m_nHotSpotPointLimit, 32000);
    // Four settings start outside their range. The gap 301 becomes 100, the decades 0 become 7,
    // the axis text size -5 becomes 20 and the line text size 900 becomes 500.
    g.m_nAxisGapPercent = 301;
    g.m_nLogMinorLabelDecades = 0;
    g.m_nAxisAnnotationTextSize = -5;
    g.m_nLineAnnotationTextSize = 900;
    g.m_nSubsetsPerPageOrig = 3;
    g.m_nLegendStyle = 3;
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_EQ(g.m_nHotSpotPointLimit, 900000);
    EXPECT_EQ(g.m_nAxisGapPercent, 100);
    EXPECT_EQ(g.m_nLogMinorLabelDecades, 7);
    EXPECT_EQ(g.m_nMax3DBarPoints, 100);
    EXPECT_EQ(g.m_nAxisAnnotationTextSize, 20);
    EXPECT_EQ(g.m_nLineAnnotationTextSize, 500);
    EXPECT_EQ(g.m_nSubsetsPerPageOrig, 0) << "a page of every subset is no paging";
    EXPECT_EQ(g.m_nLegendStyleBase, 3);
    EXPECT_EQ(g.m_nSavedLegendStyle, -1) << "left to the popup menu's legend commands";
    // The style in use differs from the requested one: 3 is kept in m_nLegendStyleBase while the
    // chart works with 2.
    EXPECT_EQ(g.m_nLegendStyle, 2);
    // The first reinitialize replaced the initial 32000 by 900000. A value the host sets
    // afterwards has to survive the next one.
    g.m_nHotSpotPointLimit = 5000;
    ASSERT_TRUE(g.Reinitialize());
    EXPECT_EQ(g.m_nHotSpotPointLimit, 5000);
}

TEST_F(ReinitializeTest, FailedRangesLeaveTheDataInvalid) {
    BaseGrph& g = MakeGraph(1);
    g.m_adYManualMin[0] = g.m_adYManualMax[0] = 0;
    g.m_anYRangeMode[0] = VXRM_MINMAX;
    // A manual range from 0 to infinity has no finite maximum, which makes the range step fail.
    g.m_adYManualMax[0] = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(g.Reinitialize());
    EXPECT_FALSE(g.m_bDataValid);
    // The manual range is still infinite; this flag alone turns the failure into success.
    g.m_bScaleToPointsInView = TRUE;
    EXPECT_TRUE(g.Reinitialize()) << "each image scans instead";
}

TEST_F(ReinitializeTest, TheSettingsInUseAnswerThroughTheExports) {
    const HWND graph = AddChart(VXOT_GRAPH);
    ASSERT_TRUE(VXreinitialize(graph));
    EXPECT_EQ(VXnget(graph, VXP_dwCURDESKBACK), VXnget(graph, VXP_dwDESKBACK));
    EXPECT_EQ(VXnget(graph, VXP_dwCURDESKBACK), int(0xFFFFFF));
    VXnset(graph, VXP_dwDESKBACK, 0x123456);
    // The lighter call is enough to bring a changed desk colour into use, with no full
    // VXreinitialize in between.
    ASSERT_TRUE(VXreinitializecustoms(graph));
    EXPECT_EQ(VXnget(graph, VXP_dwCURDESKBACK), 0x123456);
    // A handle that belongs to no chart makes the call return false and log error 50009.
    EXPECT_FALSE(VXreinitializecustoms(kUnregistered));
    EXPECT_TRUE(TakeLogged(50009));
}

}  // namespace
