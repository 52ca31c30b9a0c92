// The Graph's stacked areas and lines, read back from the data layer as the
// polygons and polylines they drew.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "api/allocation_failure.h"
#include "charts/graph/graph.h"
#include "frame/chart_registry.h"
#include "graph2d/plot_chart.h"
#include "platform/kernel/handle_table.h"
#include "render/metafile_lines.h"
#include "render/metafile_shapes.h"
#include "render/pixel_snap.h"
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

    // The centres of the Mark Points circles, in drawing order.
    Path MarkCentres() const {
        Path centres;
        for (const MetafileRecord& r : DataRecords())
            if (r.function == META_ELLIPSE) centres.push_back({(r.At(3) + r.At(1)) / 2, (r.At(2) + r.At(0)) / 2});
        return centres;
    }
    // Marks snap their centres to device pixels, up to two pixels away.
    void ExpectNearPixels(const Spot& got, const Spot& want) const {
        EXPECT_NEAR(got.first, want.first, 2 * vx::UnitsPerPixelX(*graph));
        EXPECT_NEAR(got.second, want.second, 2 * vx::UnitsPerPixelY(*graph) + 1);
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

// Mark Points and the data-point hot spots sit on the tops of the piles,
// not at the values themselves; marks go from the top pile down, hot spots
// in the order the piles were collected.
TEST_F(StackedPlotTest, MarksAndHotSpotsSitOnThePileTops) {
    MakeStacked({.subsets = 2, .y = {10, 20, 30, 5, 5, 5}, .method = VXPM_AREASTACKED});
    VXnset(hChart, VXP_bMARKPOINTS, TRUE);
    VXnset(hChart, VXP_bDATAHOTSPOTS, TRUE);
    before = [](Graph& g) { g.m_bImagePointHotSpots = TRUE; };
    Build();
    const Path lower = {Top(1, 10), Top(2, 20), Top(3, 30)}, upper = {Top(1, 15), Top(2, 25), Top(3, 35)};
    const Path marks = MarkCentres();
    ASSERT_EQ(marks.size(), 6u);
    for (size_t i = 0; i < 3; ++i) {
        ExpectNearPixels(marks[i], upper[i]);
        ExpectNearPixels(marks[3 + i], lower[i]);
    }
    const std::vector<VXHOTSPOT> spots = HotSpots();
    ASSERT_EQ(spots.size(), 6u);
    for (size_t k = 0; k < spots.size(); ++k) {
        const VXHOTSPOT& h = spots[k];
        EXPECT_EQ(h.nType, VXHS_DATAPOINT);
        EXPECT_EQ(h.nIndex1, int(k / 3));
        EXPECT_EQ(h.nIndex2, int(k % 3));
        const Spot centre{(h.rcArea.left + h.rcArea.right) / 2, (h.rcArea.top + h.rcArea.bottom) / 2};
        ExpectNearPixels(centre, (k < 3 ? lower : upper)[k % 3]);
    }
}

// In colour every stacked line follows its black copy moved right and down
// (the 3-D look gives lines flat shadows); monochrome lines cast none.
TEST_F(StackedPlotTest, LineShadowsFallRightAndDownInColourOnly) {
    struct Case {
        int style, shadows;
        bool shadowed;
    };
    for (const Case& c : {Case{VXVS_COLOR, 1, true}, Case{VXVS_COLOR, 2, true}, Case{VXVS_MONO, 1, false}}) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << ", shadows " << c.shadows);
        MakeStacked({.subsets = 2, .y = {10, 20, 5, 5}, .method = VXPM_LINESTACKED});
        VXnset(hChart, VXP_nDATASHADOWS, c.shadows);
        VXnset(hChart, VXP_nVIEWINGSTYLE, c.style);
        Build();
        const std::vector<Path> lines = Polylines();
        ASSERT_EQ(lines.size(), c.shadowed ? 4u : 2u);
        EXPECT_TRUE(Polygons().empty());
        if (!c.shadowed) continue;
        for (size_t pile : {0u, 2u}) {
            const Path &shadow = lines[pile], &line = lines[pile + 1];
            ASSERT_EQ(shadow.size(), line.size());
            const Spot offset{shadow[0].first - line[0].first, shadow[0].second - line[0].second};
            EXPECT_GT(offset.first, 0);
            EXPECT_GT(offset.second, 0);
            for (size_t j = 0; j < line.size(); ++j)
                EXPECT_EQ(shadow[j], Spot(line[j].first + offset.first, line[j].second + offset.second));
        }
    }
}

// Per-subset methods that interleave stacked bars and stacked areas on one
// axis: each routine piles its own subsets on heights of its own.
TEST_F(StackedPlotTest, StackedBarsAndAreasOnOneAxisPileApart) {
    MakeStacked({.subsets = 4,
                 .y = {10, 20, 40, 40, 5, 5, 7, 7},
                 .subsetMethods = {VXPM_BARSTACKED, VXPM_AREASTACKED, VXPM_BARSTACKED, VXPM_AREASTACKED}});
    Build();
    const std::vector<Path> polygons = Polygons();
    ASSERT_EQ(polygons.size(), 2u);
    ExpectNear(polygons[0], Band({47, 47}));
    ExpectNear(polygons[1], Band({40, 40}));
    const std::vector<vxtest::Box> bars = vxtest::Rectangles(graph->m_hDataMeta);
    ASSERT_EQ(bars.size(), 4u);
    int highest = Base();
    for (const vxtest::Box& b : bars) highest = std::min({highest, b.top, b.bottom});
    EXPECT_NEAR(highest, Top(2, 25).second, 1) << "the bars' own pile of 20 and 5";
    EXPECT_TRUE(PilesReleased());
}

// A per-subset code from 1000 to 2999 measures its pile on the right Y
// axis; from 3000 on (the top X axis alone) and below 1000 on the left one.
// The heights pile up in logical units whatever the scale.
TEST_F(StackedPlotTest, RightYCodesMeasureTheirPilesOnTheRightAxis) {
    constexpr double kRightScale = 2.5, kRightMin = 4;
    for (const int offset : {0, 1000, 2000, 3000}) {
        SCOPED_TRACE(offset);
        MakeStacked({.subsets = 2, .y = {10, 20, 8, 8}, .subsetMethods = {VXPM_AREASTACKED, offset + VXPM_AREASTACKED}});
        before = [](Graph& g) {
            g.m_adRightYScale[vx::ShownPos(0)] = kRightScale * g.m_adYScale[vx::ShownPos(0)];
            g.m_adRightYMin[vx::ShownPos(0)] = kRightMin;
            g.m_abRightYLog[vx::ShownPos(0)] = FALSE;
        };
        Build();
        const std::vector<Path> polygons = Polygons();
        ASSERT_EQ(polygons.size(), 2u);
        ExpectNear(polygons[1], Band({10, 20}));
        const bool right = offset == 1000 || offset == 2000;
        // The pile's own height in left-axis units, and the shift of its own minimum.
        const double own = right ? 8 * kRightScale : 8;
        const double shift = right ? kRightMin * kRightScale - graph->m_adYMin[vx::ShownPos(0)] : 0;
        ExpectNear(polygons[0], Band({10 + own - shift, 20 + own - shift}));
    }
}

// A Graph whose stacked call at one subset position runs out of memory
// from a size on: the failure ends the image build with its failure result.
class StarvedGraph : public Graph {
public:
    int failingPos = -2;
    size_t fromBytes = 0;

    void PlotStacked(int nMode) override {
        if (m_nPlottedSubsetPos != failingPos) return Graph::PlotStacked(nMode);
        const vx::testing::ScopedAllocationFailure failing(fromBytes, vx::testing::FailingForms::All);
        Graph::PlotStacked(nMode);
    }
};

// The piles' own allocation in the first call, and any allocation in the
// call for the last stacked subset after the first pile was collected: the
// build fails, the piles go, nothing is leaked, and the next build draws.
TEST_F(StackedPlotTest, AMemoryFailureIsTheBuildsFailureAndReleasesThePiles) {
    // Enough points that the piles are the largest allocation of the call.
    constexpr int kPoints = 2000, kSubsets = 2;
    const size_t pileBytes = size_t(kPoints + 2) * kSubsets * sizeof(POINT);
    struct Case {
        const char* what;
        int failingPos;
        size_t fromBytes;
    };
    for (const Case& c : {Case{"the piles", 0, pileBytes}, Case{"the last call", 1, 1}}) {
        SCOPED_TRACE(c.what);
        auto* g = new StarvedGraph;
        ASSERT_TRUE(g->InitDefaults());
        const HWND handle = vx::FreeWindowlessHandle();
        vx::RegisterChart(handle, g);
        VXnset(handle, VXP_nSUBSETS, kSubsets);
        VXnset(handle, VXP_nPOINTS, kPoints);
        const std::vector<float> y(size_t(kPoints * kSubsets), 10.0f);
        VXvset(handle, VXP_afYDATA, y.data(), int(y.size()));
        VXnset(handle, VXP_bNOSTACKING, FALSE);
        const int methods[kSubsets] = {VXPM_AREASTACKED, VXPM_AREASTACKED};
        VXvset(handle, VXP_anSUBSETPLOTTINGMETHOD, methods, kSubsets);
        ASSERT_TRUE(VXreinitialize(handle));
        const size_t objects = vxp::LiveHandleCount(vxp::HandleKind::GdiObject);
        const size_t dcs = vxp::LiveHandleCount(vxp::HandleKind::Dc);
        g->failingPos = c.failingPos;
        g->fromBytes = c.fromBytes;
        EXPECT_FALSE(VXresetimage(handle, 640, 480));
        EXPECT_EQ(g->m_hDisplayMeta, HMETAFILE());
        EXPECT_TRUE(g->m_stackedPiles.points.empty() && g->m_stackedPiles.heights.empty());
        EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::GdiObject), objects);
        EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::Dc), dcs);

        g->failingPos = -2;
        ASSERT_TRUE(VXreinitialize(handle));
        EXPECT_TRUE(VXresetimage(handle, 640, 480));
        EXPECT_NE(g->m_hDisplayMeta, HMETAFILE());
        VXdestroy(handle);
    }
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
