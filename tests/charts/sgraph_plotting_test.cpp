// The Scientific Graph's plotting dispatch: which routine each method and
// comparison method reaches, the high-low groups and the draw order.  The
// routines are recording stand-ins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/recording_graph.h"
#include "vxgraphs.h"
#include "vxgraphs_props.h"

namespace {

using vxtest::Calls;
using SGraphDispatchTest = vxtest::DispatchTest<vxtest::RecordingSGraph>;

// An empty list means that the method reaches no routine. The codes 999 and -1 belong to no method
// and must draw nothing rather than fall back to a default. Method 0 shows up as Area(0, 2), the
// fast path for lines, because the fixture's few points stay below its limit.
TEST_F(SGraphDispatchTest, EachAxisMethodReachesItsRoutineAndTheGraphsOwnDrawNothing) {
    const struct {
        int method;
        Calls calls;
    } cases[] = {
        {0, {"Area(0, 2)"}},     {1, {"Bars(0, 0)"}},     {2, {"Points(0, 0)"}},   {3, {"Area(0, 0)"}},
        {4, {"Line(0, 1, 0)"}},  {5, {}},                 {6, {}},                 {7, {}},
        {8, {"Points(0, 1)"}},   {9, {}},                 {10, {}},                {11, {"HighLow(0)"}},
        {12, {"Points(0, 0)"}},  {13, {"Points(0, 3)"}},  {14, {}},                {15, {"Points(0, 5)"}},
        {16, {"Points(0, 6)"}},  {17, {"Points(0, 7)"}},  {18, {}},                {19, {}},
        {20, {}},                {21, {"Line(0, 0, 1)"}}, {22, {"Area(0, 1)"}},    {25, {"HighLow(0)"}},
        {26, {"HighLow(0)"}},    {27, {"HighLow(0)"}},    {28, {"HighLow(0)"}},    {29, {"HighLow(0)"}},
        {30, {}},                {31, {}},                {999, {}},               {-1, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(AxisMethod(c.method), c.calls) << "method " << c.method;
}

TEST_F(SGraphDispatchTest, ComparisonSubsetsFollowTheirOwnTableNeverOnTheFastPath) {
    // Method 0 gives Line(0, 0, 0) here, where the axis table has Area(0, 2): a comparison subset
    // takes the general line routine however few points it has.
    const std::vector<std::pair<int, const char*>> drawn = {
        {0, "comparison Line(0, 0, 0)"},  {2, "comparison Points(0, 0)"},  {8, "comparison Points(0, 1)"},
        {13, "comparison Points(0, 3)"},  {15, "comparison Points(0, 5)"}, {16, "comparison Points(0, 6)"},
        {17, "comparison Points(0, 7)"},  {21, "comparison Line(0, 0, 1)"}, {22, "comparison Area(0, 1)"},
    };
    ExpectComparisonTable(drawn);
    SetSubsetMethods({VXPM_BAR, VXPM_LINE});
    EXPECT_EQ(Dispatch(), (Calls{"Bars(0, 0)", "Area(0, 2)"})) << "no comparison pass in per-subset mode";
}

// 3001 is a bar against the top X axis; 27 on subsets 0 to 2 draws one
// high-low group, then 1 on subset 3 its bar.
TEST_F(SGraphDispatchTest, PerSubsetCodesLoseTheirAxisModifierAndHighLowGroupsSkipTheirSubsets) {
    SetSubsetMethods({3001});
    // Without its 3000 the code is method 1, so the call is the same as for a plain bar.
    EXPECT_EQ(Dispatch(), Calls{"Bars(0, 0)"});
    g.m_nImageBuildSetting = 1;  // list order
    SetSubsetMethods({27, 27, 27, 1});
    EXPECT_EQ(Dispatch(), (Calls{"HighLow(0)", "Bars(0, 0)"}));
    // Each pair is a subset and its method. Subsets 1 and 2 have no entry because the group that
    // starts at subset 0 has already drawn them.
    EXPECT_EQ(g.states, (std::vector<std::pair<int, int>>{{0, 27}, {3, 1}}));
}

TEST_F(SGraphDispatchTest, AreaBarAndLineAreDrawnByWeightUnlessTheOrderIsKept) {
    SetSubsetMethods({VXPM_BAR, VXPM_AREA, VXPM_LINE});
    // Later calls paint over earlier ones, so areas come first and lines last, whatever the order
    // of the list.
    EXPECT_EQ(Dispatch(), (Calls{"Area(0, 0)", "Bars(0, 0)", "Area(0, 2)"}));
    g.m_nImageBuildSetting = 1;
    SetSubsetMethods({VXPM_BAR, VXPM_AREA, VXPM_LINE});
    EXPECT_EQ(Dispatch(), (Calls{"Bars(0, 0)", "Area(0, 0)", "Area(0, 2)"}));
}

// Both limits are inclusive: 32000 points when the line types are thin, and 1000 once a thicker
// one is in use. The rows test each limit and the first count beyond it.
TEST_F(SGraphDispatchTest, TheLineFastPathFollowsThePointsInViewAndTheLineTypes) {
    g.m_anSubsetLineTypes.RemoveAll();
    g.m_anSubsetLineTypes.Add(VXLT_THIN);
    g.m_anSubsetLineTypes.Add(VXLT_THIN);
    const struct {
        int points;
        UINT lineType;
        bool fast;
    } cases[] = {{32000, VXLT_THIN, true}, {32001, VXLT_THIN, false}, {1000, VXLT_MEDIUMSOLID, true},
                 {1001, VXLT_MEDIUMSOLID, false}};
    for (const auto& c : cases) {
        ViewPoints(c.points);
        // Changing the second subset alone is enough to lower the limit, because one call draws
        // the lines of the whole axis and so has to suit each of its subsets.
        g.m_anSubsetLineTypes.SetAt(1, c.lineType);
        EXPECT_EQ(AxisMethod(VXPM_LINE), Calls{c.fast ? "Area(0, 2)" : "Line(0, 0, 0)"})
            << c.points << " points, line type " << c.lineType;
    }
}

}  // namespace
