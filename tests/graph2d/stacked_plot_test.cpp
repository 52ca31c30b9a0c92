// The Graph's stacked areas and lines, read back from the data layer as the
// polygons and polylines they drew.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "charts/graph/graph.h"
#include "graph2d/plot_chart.h"
#include "platform/kernel/handle_table.h"
#include "render/metafile_lines.h"
#include "vxgraphs.h"
#include "vxgraphs_props.h"

namespace {

using vxtest::MetafileRecord;
using vxtest::RecordPaths;
using Spot = vxtest::RecordPoint;
using Path = std::vector<Spot>;

constexpr COLORREF kBlack = 0x000000;


class StackedPlotTest : public vxtest::PlotChartTest {
protected:
    void Plot() override {
        if (before) before(static_cast<Graph&>(*graph));
        if (routine)
            routine(static_cast<Graph&>(*graph));
        else
            PlotChartTest::Plot();
    }

    Graph& MakeStacked(const vxtest::PlotData& data) {
        BaseGrph& g = MakeChart(data);
        VXnset(hChart, VXP_nDATASHADOWS, 0);
        // Stacked methods are taken only once stacking is allowed.
        VXnset(hChart, VXP_bNOSTACKING, FALSE);
        EXPECT_TRUE(VXnset(hChart, VXP_nPLOTTINGMETHOD, data.method));
        return static_cast<Graph&>(g);
    }

    // Where a pile reaching up to `height` at point i (1-based) has its top.
    Spot Top(int i, double height) const {
        const vx::ShownPos first{0};
        const double x = double(graph->m_rcPlot.left) + (i - graph->m_dXDrawnMin) * graph->m_dXUnitsToLogical;
        const double scale = graph->m_adYScale[first];
        return {int(x), int(double(Base()) - height * scale + graph->m_adYMin[first] * scale)};
    }
    int Base() const { return graph->m_arcAxisArea[vx::ShownPos{0}].bottom; }
    // The band of a pile: its tops between the feet on the base line.
    Path Band(const std::vector<double>& heights) const {
        Path path;
        for (size_t i = 0; i < heights.size(); ++i) path.push_back(Top(int(i) + 1, heights[i]));
        path.insert(path.begin(), {path.front().first, Base()});
        path.push_back({path.back().first, Base()});
        return path;
    }
    // Tops may differ from the double-precision place by the float sums.
    static void ExpectNear(const Path& got, const Path& want) {
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].first, want[i].first) << "vertex " << i;
            EXPECT_NEAR(got[i].second, want[i].second, 1) << "vertex " << i;
        }
    }

    std::vector<Path> Polygons() const { return RecordPaths(DataRecords(), META_POLYGON); }
    std::vector<Path> Polylines() const { return RecordPaths(DataRecords(), META_POLYLINE); }
    bool PilesReleased() const {
        const Graph::StackedPiles& p = static_cast<Graph&>(*graph).m_stackedPiles;
        return p.points.empty() && p.counts.empty() && p.shadow.empty() && p.heights.empty();
    }

    std::function<void(Graph&)> before;
    std::function<void(Graph&)> routine;  // in place of the dispatch
};

// The top pile is drawn first, each lower one over it; a negative value
// lowers the running height, so the next pile starts below the last top.
TEST_F(StackedPlotTest, AreasPileUpFromTheTopDown) {
    MakeStacked({.subsets = 2, .y = {10, 20, 30, 5, -5, 5}, .method = VXPM_AREASTACKED});
    Build();
    const std::vector<Path> polygons = Polygons();
    ASSERT_EQ(polygons.size(), 2u);
    ExpectNear(polygons[0], Band({15, 15, 35}));
    ExpectNear(polygons[1], Band({10, 20, 30}));
    EXPECT_TRUE(Polylines().empty());
    EXPECT_TRUE(PilesReleased());
}

TEST_F(StackedPlotTest, LinesFollowTheTopsOfThePiles) {
    MakeStacked({.subsets = 2, .y = {10, 20, 5, 5}, .method = VXPM_LINESTACKED});
    Build();
    const std::vector<Path> lines = Polylines();
    ASSERT_EQ(lines.size(), 2u);
    ExpectNear(lines[0], {Top(1, 15), Top(2, 25)});
    ExpectNear(lines[1], {Top(1, 10), Top(2, 20)});
    EXPECT_TRUE(Polygons().empty());
}

// The totals come from the range pass; the test sets them to make the
// percentages add up to something other than 100.
TEST_F(StackedPlotTest, PercentTopsNearOneHundredEndOnTheHundredLine) {
    struct Case {
        const char* what;
        float upper;
        double total;
        bool snaps;
    };
    for (const Case& c : {Case{"99.5", 49.5f, 100, true}, Case{"102", 52, 100, true}, Case{"104", 54, 100, false},
                          Case{"total 0", 30, 0, false}}) {
        SCOPED_TRACE(c.what);
        MakeStacked({.subsets = 2, .y = {50, 50, c.upper, 50}, .method = VXPM_AREASTACKEDPERCENT});
        before = [&c](Graph& g) { g.m_pdPointBuffer[0] = c.total; };
        Build();
        const std::vector<Path> polygons = Polygons();
        ASSERT_EQ(polygons.size(), 2u);
        const double lower = c.total == 0 ? 0 : 50, upper = c.total == 0 ? 0 : lower + c.upper;
        ExpectNear(polygons[1], Band({lower, 50}));
        EXPECT_EQ(polygons[0][2], Top(2, 100)) << "a pile of 100 percent ends on the line";
        if (c.snaps)
            EXPECT_EQ(polygons[0][1].second, Top(1, 100).second);
        else
            EXPECT_NEAR(polygons[0][1].second, Top(1, upper).second, 1);
    }
}

// One point with values (0 is the null value): each pile is a vertical
// stroke of three vertices, and no segment carries a monochrome symbol.
TEST_F(StackedPlotTest, SinglePointGivesPilesOfThreeVertices) {
    MakeStacked({.subsets = 2, .y = {10, 0, 20, 0}, .method = VXPM_AREASTACKED});
    VXnset(hChart, VXP_nVIEWINGSTYLE, VXVS_MONOSYMBOL);
    Build();
    const std::vector<Path> polygons = Polygons();
    ASSERT_EQ(polygons.size(), 2u);
    for (const Path& p : polygons) EXPECT_EQ(p.size(), 3u);
    EXPECT_TRUE(Polylines().empty());
}

TEST_F(StackedPlotTest, SubsetWithoutValuesAddsNothing) {
    MakeStacked({.subsets = 3, .y = {10, 20, 0, 0, 5, 5}, .method = VXPM_AREASTACKED});
    Build();
    const std::vector<Path> polygons = Polygons();
    ASSERT_EQ(polygons.size(), 2u);
    ExpectNear(polygons[0], Band({15, 25}));
}

// The 3-D look: the top pile shows a face per edge from foot to foot, a
// lower one its right end only; too many points give the flat shadow.
TEST_F(StackedPlotTest, DepthFacesOrTheFlatShadowAboveTheLimit) {
    for (const int limit : {100, 2}) {
        SCOPED_TRACE(limit);
        MakeStacked({.subsets = 2, .y = {10, 20, 30, 5, 5, 5}, .method = VXPM_AREASTACKED});
        VXnset(hChart, VXP_nDATASHADOWS, 2);
        graph->m_nMax3DBarPoints = limit;
        Build();
        const std::vector<Path> polygons = Polygons();
        if (limit == 100) {
            ASSERT_EQ(polygons.size(), 4u + 1 + 1 + 1);  // top faces, top pile, right end, lower pile
            EXPECT_EQ(polygons[0].size(), 4u);
            EXPECT_GT(polygons[0][1].first, polygons[0][0].first);
            EXPECT_LT(polygons[0][1].second, polygons[0][0].second);
        } else {
            ASSERT_EQ(polygons.size(), 3u);  // the shadow, then both piles
            EXPECT_GT(polygons[0][1].first, polygons[1][1].first);
            EXPECT_GT(polygons[0][1].second, polygons[1][1].second);
        }
    }
}

// Monochrome: lines in black told apart by their types, areas in greys.
TEST_F(StackedPlotTest, MonochromeLinesAreBlackAndAreasGrey) {
    MakeStacked({.subsets = 2, .y = {10, 20, 5, 5}, .method = VXPM_LINESTACKED});
    VXnset(hChart, VXP_nVIEWINGSTYLE, VXVS_MONO);
    const int types[] = {PS_SOLID, PS_DASH};
    VXvset(hChart, VXP_anSUBSETLINETYPES, types, 2);
    Build();
    std::set<WORD> styles;
    for (const MetafileRecord& r : DataRecords()) {
        if (r.function != META_CREATEPENINDIRECT) continue;
        styles.insert(r.params[0]);
        EXPECT_EQ(COLORREF(r.params[3] | (DWORD(r.params[4]) << 16)), kBlack);
    }
    EXPECT_EQ(styles.size(), 2u);

    MakeStacked({.subsets = 2, .y = {10, 20, 5, 5}, .method = VXPM_AREASTACKED});
    VXnset(hChart, VXP_nVIEWINGSTYLE, VXVS_MONO);
    Build();
    std::set<COLORREF> fills;
    for (const MetafileRecord& r : DataRecords())
        if (r.function == META_CREATEBRUSHINDIRECT) fills.insert(COLORREF(r.params[1] | (DWORD(r.params[2]) << 16)));
    EXPECT_GE(fills.size(), 2u);
    for (COLORREF c : fills) EXPECT_TRUE(GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c));
}

// Per-subset methods: only the stacked subsets pile up, drawn once the
// last of them is collected, and the piles are released after.
TEST_F(StackedPlotTest, PerSubsetSequenceDrawsWithItsLastStackedSubset) {
    MakeStacked({.subsets = 3,
                 .y = {10, 20, 40, 40, 5, 5},
                 .subsetMethods = {VXPM_AREASTACKED, VXPM_BAR, VXPM_AREASTACKED}});
    Build();
    const std::vector<Path> polygons = Polygons();
    ASSERT_EQ(polygons.size(), 2u);
    ExpectNear(polygons[0], Band({15, 25}));
    ExpectNear(polygons[1], Band({10, 20}));
    EXPECT_TRUE(PilesReleased());
}

// Piles left by a sequence cut short, of another image's sizes, are not
// used: the call starts afresh and draws within its own image's sizes.
TEST_F(StackedPlotTest, PilesOfAnInterruptedSequenceAreDiscarded) {
    MakeStacked({.subsets = 2, .y = {10, 20, 30, 5, 5, 5}, .subsetMethods = {VXPM_AREASTACKED, VXPM_AREASTACKED}});
    routine = [](Graph& g) {
        g.m_stackedPiles.points.assign(3, POINT{});
        g.m_stackedPiles.counts.assign(1, 1);
        g.m_stackedPiles.shadow.assign(3, POINT{});
        g.m_stackedPiles.heights.assign(1, 99.0f);
        g.m_nPlottedSubsetPos = 1;
        g.PlotStacked(0);
        g.m_nPlottedSubsetPos = -1;
    };
    const size_t before = vxp::LiveHandleCount(vxp::HandleKind::GdiObject);
    Build();
    const std::vector<Path> polygons = Polygons();
    ASSERT_EQ(polygons.size(), 1u);
    ExpectNear(polygons[0], Band({5, 5, 5}));
    EXPECT_TRUE(PilesReleased());
    EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::GdiObject), before);
}

// A stop request half way through a per-subset sequence: the later calls
// draw nothing and the last one still releases the piles.
TEST_F(StackedPlotTest, StopRequestDrawsNothingAndReleasesThePiles) {
    MakeStacked({.subsets = 2, .y = {10, 20, 5, 5}, .subsetMethods = {VXPM_AREASTACKED, VXPM_AREASTACKED}});
    routine = [](Graph& g) {
        g.m_nPlottedSubsetPos = 0;
        g.PlotStacked(0);
        g.m_bStopDrawing = TRUE;
        g.m_nPlottedSubsetPos = 1;
        g.PlotStacked(0);
        g.m_bStopDrawing = FALSE;
        g.m_nPlottedSubsetPos = -1;
    };
    Build();
    EXPECT_TRUE(Polygons().empty());
    EXPECT_TRUE(PilesReleased());
}

TEST_F(StackedPlotTest, StackedAreasPicture) {
    MakeStacked({.subsets = 3,
                 .y = {10, 25, 20, 35, 30, 8, 12, 18, 10, 14, 15, 10, 20, 25, 12},
                 .method = VXPM_AREASTACKED});
    VXnset(hChart, VXP_nDATASHADOWS, 1);
    Build();
    ExpectDataLayerMatchesGolden("graph_stacked_areas");
}

}  // namespace
