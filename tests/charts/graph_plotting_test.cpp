// The Graph's plotting dispatch: which routine each subset of each shown
// axis reaches, in what order, with what state, and inside which clip.  The
// routines are recording stand-ins; the clips are read from the data layer
// of the shared plotting chart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/recording_graph.h"
#include "graph2d/plot_chart.h"
#include "vxgraphs.h"
#include "vxgraphs_props.h"

namespace {

using vxtest::Calls;
using vxtest::RecordingGraph;

class GraphDispatchTest : public vxtest::DispatchTest<RecordingGraph> {
protected:
    // Stacking has to be allowed here, because with m_bNoStacking set the codes 4 to 7, 19, 20, 30
    // and 31 draw nothing and their rows in the method table would fail.
    GraphDispatchTest() { g.m_bNoStacking = FALSE; }
};

// One method for the whole axis goes through the dispatch unchanged. Codes without a routine, such
// as 12, 23 or 999, draw nothing, and so does 1001: a thousands digit is dropped only from
// per-subset codes, never from an axis method.
TEST_F(GraphDispatchTest, EachAxisMethodReachesItsRoutineAndMode) {
    const struct {
        int method;
        Calls calls;
    } cases[] = {
        {0, {"Area(0, 2)"}},     {1, {"Bars(0, 0)"}},     {2, {"Points(0, 0)"}},   {3, {"Area(0, 0)"}},
        {4, {"Stacked(0)"}},     {5, {"Stacked(1)"}},     {6, {"Bars(0, 1)"}},     {7, {"Bars(0, 2)"}},
        {8, {"Points(0, 1)"}},   {9, {"Points(0, 2)"}},   {10, {"Line(0, 0, 0)"}}, {11, {"HighLow(0)"}},
        {12, {}},                {13, {"Points(0, 3)"}},  {14, {"Points(0, 4)"}},  {15, {"Points(0, 5)"}},
        {16, {"Points(0, 6)"}},  {17, {"Points(0, 7)"}},  {18, {"Bars(0, 3)"}},    {19, {"Bars(0, 4)"}},
        {20, {"Bars(0, 5)"}},    {21, {"Line(0, 0, 1)"}}, {22, {"Area(0, 1)"}},    {23, {}},
        {24, {}},                {25, {"HighLow(0)"}},    {26, {"HighLow(0)"}},    {27, {"HighLow(0)"}},
        {28, {"HighLow(0)"}},    {29, {"HighLow(0)"}},    {30, {"Stacked(2)"}},    {31, {"Stacked(3)"}},
        {32, {}},                {999, {}},               {1001, {}},              {-1, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AxisMethod(c.method), c.calls) << "method " << c.method;
        // A case that draws nothing has no state of its own to compare, and back() on an empty
        // vector is undefined.
        if (!c.calls.empty()) {
            // A state pairs a position in the axis's subset list with the method code. The
            // position is -1 when one call draws the whole axis.
            EXPECT_EQ(g.states.back(), std::make_pair(-1, c.method));
        }
    }
}

TEST_F(GraphDispatchTest, SelectionHistogramAndNoStackingChangeTheCall) {
    // A point selection moves method 8 from mode 1 to 2 and method 13 from mode 3 to 4. Method 9
    // already uses mode 2 and stays there.
    g.m_bCurPointSelection = TRUE;
    EXPECT_EQ(AxisMethod(8), Calls{"Points(0, 2)"});
    EXPECT_EQ(AxisMethod(13), Calls{"Points(0, 4)"});
    EXPECT_EQ(AxisMethod(9), Calls{"Points(0, 2)"});
    // Two subsets in view draw a histogram as Line(0, 0, 0), as in the method table. Removing one
    // leaves the single subset that switches it to bars.
    active.RemoveAt(1);
    EXPECT_EQ(AxisMethod(VXPM_HISTOGRAM), Calls{"Bars(0, 0)"}) << "one subset in view draws bins as bars";
    g.m_bNoStacking = TRUE;
    for (int stacked : {4, 5, 6, 7, 19, 20, 30, 31}) EXPECT_EQ(AxisMethod(stacked), Calls{}) << stacked;
    EXPECT_EQ(AxisMethod(1), Calls{"Bars(0, 0)"});
}

// The first argument of each call is the shown position, not the axis number. Axis 2 stands at
// position 0, so its bars come first as Bars(0, 0), and axis 0 follows at position 1.
TEST_F(GraphDispatchTest, EveryShownPositionUsesTheMethodOfItsAxis) {
    ShowAxes({2, 0});
    SetSubsets(vx::ShownPos(1), {2});
    g.m_anCurPlottingMethod[2] = VXPM_BAR;
    g.m_anCurPlottingMethod[0] = VXPM_POINT;
    EXPECT_EQ(Dispatch(), (Calls{"Bars(0, 0)", "Points(1, 0)"}));
}

// The code modulo 1000 picks the routine: 3017 becomes 17 and draws Points(0, 7). Codes that draw
// nothing still use up their position, so 2002, after five of them, is recorded at position 7 as
// method 2.
TEST_F(GraphDispatchTest, SubsetCodesLoseTheirAxisModifier) {
    g.m_nImageBuildSetting = 1;  // keep the list order
    SetSubsetMethods({1001, 3017, 12, 23, 24, 32, 999, 2002, 0});
    EXPECT_EQ(Dispatch(), (Calls{"Bars(0, 0)", "Points(0, 7)", "Points(0, 0)", "Area(0, 2)"}));
    EXPECT_EQ(g.states, (std::vector<std::pair<int, int>>{{0, 1}, {1, 17}, {7, 2}, {8, 0}}));
}

TEST_F(GraphDispatchTest, ShortCodeListsPlotTheMissingSubsetsAsLines) {
    g.m_nImageBuildSetting = 1;
    SetSubsetMethods({VXPM_BAR});
    // The axis now lists a second subset while the code list still has one entry. The missing code
    // counts as 0, a line, which takes the fast route Area(0, 2).
    g.m_aShownAxisSubsets[vx::ShownPos(0)].Add(5);
    EXPECT_EQ(Dispatch(), (Calls{"Bars(0, 0)", "Area(0, 2)"}));
}

// One high-low call takes several neighbouring subsets: two for codes 25 and 26, three for 27,
// four for 28 and 29, and one for 11. The calls therefore start at positions 0, 2, 4, 7, 11 and
// 15, and the point subset follows at 16.
TEST_F(GraphDispatchTest, HighLowCodesAndBarRunsConsumeTheirSubsets) {
    g.m_nImageBuildSetting = 1;
    SetSubsetMethods({25, 25, 26, 26, 27, 27, 27, 28, 28, 28, 28, 29, 29, 29, 29, 11, 2});
    EXPECT_EQ(Dispatch(), (Calls{"HighLow(0)", "HighLow(0)", "HighLow(0)", "HighLow(0)", "HighLow(0)", "HighLow(0)",
                                 "Points(0, 0)"}));
    std::vector<int> positions;
    for (const auto& s : g.states) positions.push_back(s.first);
    EXPECT_EQ(positions, (std::vector<int>{0, 2, 4, 7, 11, 15, 16}));

    SetSubsetMethods({1, 1, 1, 2});
    // The bar routine reports how many subsets it drew, and the dispatch skips that many. With 3,
    // one call covers all three bar codes and the points come at position 3. With 0, the dispatch
    // must still advance by one, or it would stay on the same subset forever.
    g.barRun = 3;
    EXPECT_EQ(Dispatch(), (Calls{"Bars(0, 0)", "Points(0, 0)"}));
    EXPECT_EQ(g.states.back().first, 3);
    g.barRun = 0;  // a run of nothing still moves on
    EXPECT_EQ(Dispatch(), (Calls{"Bars(0, 0)", "Bars(0, 0)", "Bars(0, 0)", "Points(0, 0)"}));
}

TEST_F(GraphDispatchTest, SubsetsAreDrawnByDrawOrderUnlessTheOrderIsKept) {
    // Weights 1, 20, 10, 1, 19, 10.
    SetSubsetMethods({VXPM_LINE, VXPM_AREA, VXPM_BAR, VXPM_STEP, 1022, VXPM_HISTOGRAM});
    // The kept order is checked first because sorting rewrites the subset list itself, and a later
    // dispatch would start from the sorted order.
    g.m_nImageBuildSetting = 1;
    Dispatch();
    std::vector<int> methods;
    for (const auto& s : g.states) methods.push_back(s.second);
    EXPECT_EQ(methods, (std::vector<int>{0, 3, 1, 21, 22, 10}));

    g.m_nImageBuildSetting = 0;
    Dispatch();
    methods.clear();
    for (const auto& s : g.states) methods.push_back(s.second);
    // Heavier methods are drawn first, so lines and steps end up on top. Equal weights keep their
    // list order: bar (10) before histogram (10), and line (1) before step (1).
    EXPECT_EQ(methods, (std::vector<int>{3, 22, 1, 10, 0, 21}));
    const NCUIntArray& sorted = g.m_aShownAxisSubsets[vx::ShownPos(0)];
    std::vector<UINT> order(sorted.GetData(), sorted.GetData() + sorted.GetSize());
    EXPECT_EQ(order, (std::vector<UINT>{1, 4, 2, 5, 0, 3})) << "the sorted order stays in the list";
}

TEST_F(GraphDispatchTest, ComparisonSubsetsFollowWithTheirOwnTable) {
    const std::vector<std::pair<int, const char*>> drawn = {
        {0, "comparison Area(0, 2)"},    {2, "comparison Points(0, 0)"},  {8, "comparison Points(0, 1)"},
        {9, "comparison Points(0, 2)"},  {13, "comparison Points(0, 3)"}, {14, "comparison Points(0, 4)"},
        {15, "comparison Points(0, 5)"}, {16, "comparison Points(0, 6)"}, {17, "comparison Points(0, 7)"},
        {21, "comparison Line(0, 0, 1)"}, {22, "comparison Area(0, 1)"},
    };
    ExpectComparisonTable(drawn);
    // Points would give a comparison call by the table above, so its absence below is due to the
    // flag and not to the method.
    g.m_anCurComparisonMethod[0] = VXPM_POINT;
    g.m_bCurComparisonAsNormal = TRUE;
    EXPECT_EQ(Dispatch(), Calls{"Bars(0, 0)"}) << "comparison subsets drawn as normal ones";
    // The flag is cleared again so that only the per-subset codes can be what suppresses the
    // comparison call.
    g.m_bCurComparisonAsNormal = FALSE;
    g.m_nImageBuildSetting = 1;
    SetSubsetMethods({VXPM_BAR, VXPM_LINE});
    EXPECT_EQ(Dispatch(), (Calls{"Bars(0, 0)", "Area(0, 2)"})) << "per-subset methods";
}

// The fast route shows as Area(0, 2), the ordinary one as Line(0, 0, 0). A line of type 6 is
// accepted at 1000 points but not at 1500, while types 12 and 13 stay fast up to 32000. The gap
// limit is the float 1e30, which as a double is slightly above 1e30, so a gap of exactly 1e30
// counts as below the limit.
TEST_F(GraphDispatchTest, LineFastPathConditions) {
    SetLineTypes({VXLT_THIN, VXLT_THIN});
    const struct {
        const char* name;
        int points;
        UINT secondLineType;
        void (*change)(Graph&);
        bool fast;
    } cases[] = {
        {"1500 points of type 12", 1500, VXLT_THIN, [](Graph&) {}, true},
        {"1500 points, one of type 6", 1500, VXLT_THICKSOLID, [](Graph&) {}, false},
        {"1000 points, one of type 6", 1000, VXLT_THICKSOLID, [](Graph&) {}, true},
        {"1500 points of type 13", 1500, VXLT_EXTRATHIN, [](Graph&) {}, true},
        {"32000 points", 32000, VXLT_THIN, [](Graph&) {}, true},
        {"32001 points", 32001, VXLT_THIN, [](Graph&) {}, false},
        {"non-NT platform", 10, VXLT_THIN, [](Graph& g) { g.m_bWin9xPlatform = 1; }, false},
        {"target area", 10, VXLT_THIN, [](Graph& g) { g.m_nTargetWidth = 300; }, false},
        {"per-point colours", 10, VXLT_THIN, [](Graph& g) { g.m_acrPointColors.Add(0xFF); }, false},
        {"null gaps", 10, VXLT_THIN, [](Graph& g) { g.m_nAnnotationImageSetting = 1; }, false},
        {"X gap below 1e30", 10, VXLT_THIN, [](Graph& g) { g.m_dMaxXGap = 1e29; }, false},
        {"X gap of 1e30 exactly", 10, VXLT_THIN, [](Graph& g) { g.m_dMaxXGap = 1e30; }, false},
        {"X gap of the float 1e30", 10, VXLT_THIN, [](Graph& g) { g.m_dMaxXGap = double(1e30f); }, true},
        {"compressed date axis", 10, VXLT_THIN, [](Graph& g) { g.m_bCompressedDateAxis = TRUE; }, false},
        {"histogram mode", 10, VXLT_THIN, [](Graph& g) { g.m_bHistogram = TRUE; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new graph for each case keeps one case's change out of the next. It borrows the
        // fixture's active subsets and points by pointer, so those must outlive it.
        RecordingGraph fresh;
        fresh.m_aShownAxes.Copy(g.m_aShownAxes);
        fresh.m_aShownAxisSubsets[vx::ShownPos(0)].Copy(g.m_aShownAxisSubsets[vx::ShownPos(0)]);
        fresh.m_anSubsetLineTypes.Copy(g.m_anSubsetLineTypes);
        fresh.m_anSubsetLineTypes.SetAt(1, c.secondLineType);
        fresh.m_paActiveSubsets = &active;
        // Without this a comparison call could join the list, and each case expects exactly one
        // call.
        fresh.m_bCurComparisonAsNormal = TRUE;
        ViewPoints(c.points);
        fresh.m_pActivePoints = &points;
        // The change comes last so that it overrides the setup above.
        c.change(fresh);
        fresh.PlotData();
        EXPECT_EQ(fresh.calls, Calls{c.fast ? "Area(0, 2)" : "Line(0, 0, 0)"});
    }
}

TEST_F(GraphDispatchTest, ComparisonFastPathIgnoresPlatformTargetAndPointCount) {
    g.m_bCurComparisonAsNormal = FALSE;
    g.m_anCurComparisonMethod[0] = VXPM_LINE;
    // The target width and the 40000 points each rule out the fast route for the normal line, yet
    // the comparison line still takes it. Histogram mode, set below, does stop it.
    g.m_nTargetWidth = 300;
    ViewPoints(40000);
    EXPECT_EQ(AxisMethod(VXPM_LINE), (Calls{"Line(0, 0, 0)", "comparison Area(0, 2)"}));
    g.m_bHistogram = TRUE;
    EXPECT_EQ(AxisMethod(VXPM_BAR), (Calls{"Bars(0, 0)", "comparison Line(0, 0, 0)"}));
}

}  // namespace

// Googletest finds this by argument-dependent lookup, so it must stand outside the unnamed
// namespace. It makes failed rectangle comparisons readable.
void PrintTo(const CRect& rc, std::ostream* out) {
    *out << "(" << rc.left << ", " << rc.top << ")-(" << rc.right << ", " << rc.bottom << ")";
}

namespace {

// ---- Clips, read from the data layer of the shared plotting chart

// The bounding boxes of the clip regions, in order: a recording selects
// each region it creates as the clip.
std::vector<CRect> ClipBoxes(const std::vector<vxtest::MetafileRecord>& records) {
    std::vector<CRect> boxes;
    // In a metafile region record the bounding rectangle fills parameter words 7 to 10, as left,
    // top, right and bottom.
    for (const vxtest::MetafileRecord& r : records)
        if (r.function == META_CREATEREGION) boxes.emplace_back(r.At(7), r.At(8), r.At(9), r.At(10));
    return boxes;
}

class GraphClipTest : public vxtest::PlotChartTest {
protected:
    // Settings of the build that the test sets just before the dispatch.
    void Plot() override {
        BaseGrph& g = *graph;
        // These resets give every build the same start, so nothing set by an earlier one carries
        // over. setUp runs after them, or its changes would be lost.
        g.m_nBorderStyle = 0;
        g.m_nTargetX = g.m_nTargetY = g.m_nTargetWidth = g.m_nTargetHeight = 0;
        g.m_bMetaExport = g.m_bNoDataClip = FALSE;
        setUp(g);
        g.PlotData();
    }
    // The change is a plain function pointer, so only lambdas without captures fit. It stays in
    // setUp until the next call replaces it.
    std::vector<CRect> ClipsOfBuild(void (*change)(BaseGrph&)) {
        setUp = change;
        Build();
        return ClipBoxes(DataRecords());
    }
    void (*setUp)(BaseGrph&) = [](BaseGrph&) {};
};

// Region edges exclude right and bottom, so the plot's 576 and 432 become 577 and 433. Border
// style 3 pulls each side in by one pixel. The target area halves the coordinates and shifts them:
// 64 / 2 + 10 = 42 on the left, 432 / 2 + 20 + 1 = 237 at the bottom. Metafile export and
// m_bNoDataClip leave out the whole-picture clip as well.
TEST_F(GraphClipTest, EachAxisIsClippedToItsAreaThenTheWholePicture) {
    MakeChart({.subsets = 2, .y = {1, 4, 2, 8, 3, 5, 7, 6}});
    const CRect whole(0, 0, kWidth, kHeight);
    // The fixture's plot is 64, 48 - 576, 432.
    EXPECT_EQ(ClipsOfBuild([](BaseGrph&) {}), (std::vector<CRect>{CRect(64, 48, 577, 433), whole}));
    EXPECT_EQ(ClipsOfBuild([](BaseGrph& g) { g.m_nBorderStyle = 3; }),
              (std::vector<CRect>{CRect(65, 49, 576, 432), whole}));
    EXPECT_EQ(ClipsOfBuild([](BaseGrph& g) {
                  g.m_nTargetX = 10, g.m_nTargetY = 20, g.m_nTargetWidth = 320, g.m_nTargetHeight = 240;
              }),
              (std::vector<CRect>{CRect(42, 44, 299, 237), CRect(10, 20, 330, 260)}));
    EXPECT_EQ(ClipsOfBuild([](BaseGrph& g) { g.m_bMetaExport = TRUE; }), std::vector<CRect>{});
    EXPECT_EQ(ClipsOfBuild([](BaseGrph& g) { g.m_bNoDataClip = TRUE; }), std::vector<CRect>{});
}

TEST_F(GraphClipTest, TwoAxesGetTheirOwnBands) {
    MakeChart({.subsets = 2, .y = {1, 4, 2, 8, 3, 5, 7, 6}});
    const int table[] = {1, 1};
    ASSERT_TRUE(VXvset(hChart, VXP_anSUBSETSPERAXIS, table, 2));
    const std::vector<CRect> clips = ClipsOfBuild([](BaseGrph&) {});
    // Two axis clips and a single whole-picture clip at the end, not one after each axis.
    ASSERT_EQ(clips.size(), 3u);
    // The areas are read only after the build, which lays out the two bands.
    const CRect first = graph->m_arcAxisArea[vx::ShownPos(0)], second = graph->m_arcAxisArea[vx::ShownPos(1)];
    EXPECT_LT(first.bottom, second.bottom);
    EXPECT_EQ(clips[0], CRect(first.left, first.top, first.right + 1, first.bottom + 1));
    EXPECT_EQ(clips[1], CRect(second.left, second.top, second.right + 1, second.bottom + 1));
}

// The Scientific Graph's clip reaches a twelfth of the text height below
// each axis area.
TEST_F(GraphClipTest, AScientificGraphsClipReachesBelowTheAxisArea) {
    MakeChart({.type = VXOT_SGRAPH, .subsets = 1, .y = {1, 4, 2, 8}, .x = {1, 2, 3, 4}});
    // Building directly uses the empty default setUp, so only the baseline settings apply.
    Build();
    const CRect area = graph->m_arcAxisArea[vx::ShownPos(0)];
    const int drop = graph->m_nTextHeight / 12;
    // A text height under 12 would round the drop to 0, and the clip would look like an ordinary
    // graph's.
    ASSERT_GT(drop, 0);
    const std::vector<CRect> clips = ClipBoxes(DataRecords());
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0], CRect(area.left, area.top, area.right + 1, area.bottom + drop + 1));
}

}  // namespace
