// The partial redraw of appended points: which routine each method reaches
// with which points (the plotting routines as recording stand-ins), and, as
// a host drives it, what it draws onto the window's bitmap and when it
// refuses.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "charts/recording_graph.h"
#include "charts/window_pixel_changes.h"
#include "frame/window_host.h"
#include "render/metafile_records.h"
#include "vxgraphs.h"
#include "vxgraphs_props.h"

namespace {

using vxtest::Calls;
using vxtest::RecordingGraph;
using Points = std::vector<UINT>;

constexpr int kPoints = 10;

// Axis 0 is shown with subsets 0 and 1, and all ten points are in the active list, so whatever
// narrowing a test sees in pointsInView comes from PlotPartialPasses itself. The graph only holds
// a pointer to shown, which stays owned by the fixture.
class PartialPassesTest : public ::testing::Test {
protected:
    PartialPassesTest() {
        g.m_nPoints = kPoints;
        g.m_bCurComparisonAsNormal = TRUE;
        g.m_aShownAxes.Add(0);
        for (UINT s : {0u, 1u}) g.m_aShownAxisSubsets[vx::ShownPos(0)].Add(s);
        for (int p = 0; p < kPoints; ++p) shown.Add(UINT(p));
        g.m_pActivePoints = &shown;
    }

    // The three recordings are cleared first, so a test can redraw many times and judge each call
    // alone. The routine calls are returned, while the result of PlotPartialPasses stays in drawn
    // for tests that need it.
    Calls Redraw(int first, int count) {
        g.calls.clear();
        g.states.clear();
        g.pointsInView.clear();
        drawn = g.PlotPartialPasses(first, count);
        return g.calls;
    }
    // The defaults ask for points 5, 6 and 7. A method that joins its points is then expected to
    // see 4 as well.
    Calls AxisMethod(int method, int first = 5, int count = 3) {
        g.m_anCurPlottingMethod[0] = method;
        return Redraw(first, count);
    }

    RecordingGraph g;
    NCUIntArray shown;
    BOOL drawn = FALSE;
};

// A line, step or ribbon needs the segment from point 4 to point 5 to meet what is already on
// screen, so its list starts one point early. Bars, separate points and high-low marks stand alone
// and get exactly the requested points.
TEST_F(PartialPassesTest, EachMethodReachesItsRoutineWithThePointBeforeForJoinedOnes) {
    const Points joined = {4, 5, 6, 7}, alone = {5, 6, 7};
    const struct {
        int method;
        Calls calls;
        Points points;
    } cases[] = {
        {VXPM_LINE, {"Line(0, 0, 0)"}, joined},    {VXPM_BAR, {"Bars(0, 0)"}, alone},
        {VXPM_POINT, {"Points(0, 0)"}, alone},     {VXPM_BARSTACKED, {"Bars(0, 1)"}, alone},
        {VXPM_BARSTACKEDPERCENT, {"Bars(0, 2)"}, alone}, {VXPM_HIGHLOW, {"HighLow(0)"}, alone},
        {VXPM_POINTSLINE, {"Points(0, 7)"}, joined}, {VXPM_STEP, {"Line(0, 0, 1)"}, joined},
        {VXPM_RIBBON, {"Area(0, 1)"}, joined},     {VXPM_HIGHLOW1, {"HighLow(0)"}, alone},
        {VXPM_HIGHLOW2, {"HighLow(0)"}, alone},    {VXPM_HIGHLOWCLOSE, {"HighLow(0)"}, alone},
        {VXPM_OPENHIGHLOWCLOSE, {"HighLow(0)"}, alone}, {VXPM_CANDLESTICK, {"HighLow(0)"}, alone},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AxisMethod(c.method), c.calls) << "method " << c.method;
        ASSERT_EQ(g.pointsInView.size(), 1u) << "method " << c.method;
        EXPECT_EQ(g.pointsInView[0], c.points) << "method " << c.method;
        // The first number of a state is the position in the per-subset method codes. It is -1
        // here because no such codes are set and the axis method applies to the whole axis.
        EXPECT_EQ(g.states[0], std::make_pair(-1, c.method));
        EXPECT_TRUE(drawn);
    }
    // No partial form: areas, stacks, fits, splines, histograms, horizontal
    // bars, bubbles, contours and unknown codes.
    for (int method : {3, 4, 5, 8, 9, 10, 12, 13, 14, 15, 16, 18, 19, 20, 23, 24, 30, 31, 32, 999}) {
        EXPECT_EQ(AxisMethod(method), Calls{}) << "method " << method;
        EXPECT_FALSE(drawn) << "nothing drawn is no success";
    }
}

TEST_F(PartialPassesTest, TheRoutinesSeeThePointsToRedrawAndTheFullListAside) {
    g.m_anCurPlottingMethod[0] = VXPM_LINE;
    struct Seen {
        BOOL partial;
        const NCUIntArray* saved;
    };
    // The flags are gathered during the call because PlotPartialPasses resets them before it
    // returns; looking afterwards would show only the restored state.
    std::vector<Seen> seen;
    // A routine that looks at the state around it.
    class Watching : public RecordingGraph {
    public:
        std::vector<Seen>* seen = nullptr;
        // The state is noted before forwarding to RecordingGraph, so the usual recording still
        // takes place.
        void PlotLine(int i, int sticks, int step) override {
            seen->push_back({m_bPartialImage, m_pSavedActivePoints});
            RecordingGraph::PlotLine(i, sticks, step);
        }
    } w;
    w.seen = &seen;
    w.m_nPoints = kPoints;
    w.m_bCurComparisonAsNormal = TRUE;
    w.m_aShownAxes.Add(0);
    w.m_pActivePoints = &shown;
    w.PlotPartialPasses(2, 2);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].partial);
    // While a routine runs, the active list is the short one to redraw and the saved pointer leads
    // to the full list. The pointer is compared, not the contents, so a copy of the list would
    // fail here and in the check after the call.
    EXPECT_EQ(seen[0].saved, &shown);
    EXPECT_FALSE(w.m_bPartialImage);
    EXPECT_EQ(w.m_pActivePoints, &shown) << "the points in view are back";
    EXPECT_EQ(w.m_pSavedActivePoints, nullptr);
}

// The host's first point and count, held inside the ten points of the data.
TEST_F(PartialPassesTest, TheRangeIsHeldInsideTheData) {
    // The end is worked out from the first point as given, before it is held at 0: -5 with count 8
    // ends before point 3 and gives 0, 1, 2, not eight points. A negative count acts as zero, so 3
    // with -4 leaves only the joining point 2. A first point past the data is held at 10, leaving
    // 9. The INT_MAX and INT_MIN pairs would overflow a plain int sum.
    const struct {
        int first, count;
        Points line;
    } cases[] = {
        {0, 3, {0, 1, 2}},              // the first point starts a new line
        {6, 0, {5}},                    // only the point before
        {-5, 8, {0, 1, 2}},
        {8, 100, {7, 8, 9}},
        {3, -4, {2}},
        {INT_MAX, INT_MAX, {9}},
        {INT_MIN, INT_MAX, {}},
        {INT_MIN, INT_MIN, {}},
    };
    for (const auto& c : cases) {
        AxisMethod(VXPM_LINE, c.first, c.count);
        // The line routine is reached once even when the range is empty; it then gets an empty
        // list.
        ASSERT_EQ(g.pointsInView.size(), 1u);
        EXPECT_EQ(g.pointsInView[0], c.line) << c.first << ", " << c.count;
    }
    g.m_nPoints = 0;
    AxisMethod(VXPM_LINE, 0, 5);
    EXPECT_EQ(g.pointsInView.at(0), Points{}) << "a chart without points redraws none";
}

TEST_F(PartialPassesTest, PerSubsetCodesAndHighLowRunsConsumeTheirSubsets) {
    g.m_aShownAxisSubsets[vx::ShownPos(0)].RemoveAll();
    for (UINT s = 0; s < 4; ++s) g.m_aShownAxisSubsets[vx::ShownPos(0)].Add(s);
    // The three neighbouring 27 codes are consumed by a single HighLow call, so four subsets give
    // two calls. The states record where each run began: position 0 for the 27s and position 3 for
    // the code 2.
    for (UINT code : {27u, 27u, 27u, 2u}) g.m_aSubsetPlottingMethod.Add(code);
    EXPECT_EQ(Redraw(5, 2), (Calls{"HighLow(0)", "Points(0, 0)"}));
    EXPECT_EQ(g.states, (std::vector<std::pair<int, int>>{{0, 27}, {3, 2}}));

    g.m_aSubsetPlottingMethod.RemoveAll();
    // Code 3 has no partial form, so it adds no call, yet the subset after it is still reached:
    // four codes, three calls. For points 5 and 6, only the two joined methods get point 4 in
    // front.
    for (UINT code : {1001u, 3017u, 3u, 2021u}) g.m_aSubsetPlottingMethod.Add(code);
    EXPECT_EQ(Redraw(5, 2), (Calls{"Bars(0, 0)", "Points(0, 7)", "Line(0, 0, 1)"}));
    EXPECT_EQ(g.pointsInView, (std::vector<Points>{{5, 6}, {4, 5, 6}, {4, 5, 6}}));
}

TEST_F(PartialPassesTest, ComparisonSubsetsFollowWithTheirOwnMethod) {
    g.m_bCurComparisonAsNormal = FALSE;
    g.m_anCurComparisonMethod[0] = VXPM_LINE;
    // Turning comparison on is not enough. Until a comparison subset is listed for the axis, only
    // the main pass runs.
    EXPECT_EQ(AxisMethod(VXPM_BAR), Calls{"Bars(0, 0)"}) << "an axis without comparison subsets";
    g.m_aComparisonSubsets[0].Add(1);
    const struct {
        int method;
        Calls calls;
    } cases[] = {
        {VXPM_LINE, {"Bars(0, 0)", "comparison Line(0, 0, 0)"}},
        {VXPM_POINT, {"Bars(0, 0)", "comparison Points(0, 0)"}},
        {VXPM_POINTSLINE, {"Bars(0, 0)", "comparison Points(0, 7)"}},
        {VXPM_STEP, {"Bars(0, 0)", "comparison Line(0, 0, 1)"}},
        {VXPM_RIBBON, {"Bars(0, 0)", "comparison Area(0, 1)"}},
        {VXPM_BAR, {"Bars(0, 0)"}},
        {VXPM_POINTSSPLINE, {"Bars(0, 0)"}},
    };
    // The comparison pass comes after the main one, and a bar or points-with-spline comparison
    // method adds no pass. The flag must be off again each time, or the next main pass would count
    // as a comparison.
    for (const auto& c : cases) {
        g.m_anCurComparisonMethod[0] = c.method;
        EXPECT_EQ(AxisMethod(VXPM_BAR), c.calls) << "comparison method " << c.method;
        EXPECT_FALSE(g.m_bPlottingComparison);
    }
    g.m_anCurComparisonMethod[0] = VXPM_LINE;
    AxisMethod(VXPM_BAR);
    // Each pass chooses its own points: the bars start at 5, while the comparison line adds point
    // 4 to join up.
    EXPECT_EQ(g.pointsInView, (std::vector<Points>{{5, 6, 7}, {4, 5, 6, 7}}));
}

// ---- As a host drives it.

using vx::testing::WindowHost;
using vxp::testing::ReadPixels;

// kAppended is both the number of points present at first and the index of the first one added
// later, so points 15 to 19 are the appended ones.
constexpr int kSubsets = 2, kDataPoints = 20, kAppended = 15;
constexpr double kMissing = -1.0;

// Subset 0 stays within 30 to 45 and subset 1 within 50 to 65, so the two lines never cross and no
// value equals kMissing. For example, Value(0, 1) has remainder 7 % 5 = 2 and gives 30 + 7.5 =
// 37.5. Neighbouring points always differ, so every segment slopes.
float Value(int s, int p) { return 30.0f + 20.0f * float(s) + 15.0f * float((p * 7 + s * 3) % 5) / 4.0f; }

using vxtest::DifferingPixels;
using vxtest::Repaint;

class PartialRedrawTest : public WindowHost {
protected:
    // A windowed Graph (or Scientific Graph, with X values 1 to 20) of two
    // subsets over 20 points with a fixed Y range, its last five points
    // missing, painted through its kept memory bitmap; force-update is off,
    // so a paint shows the bitmap as it is.
    RBaseEnt& MakePaintedChart(int method, int objectType = VXOT_GRAPH) {
        RBaseEnt& chart = MakeChart(objectType);
        VXnset(chartHandle, VXP_nSUBSETS, kSubsets);
        VXnset(chartHandle, VXP_nPOINTS, kDataPoints);
        VXvset(chartHandle, VXP_dNULLDATAVALUE, &kMissing, 1);
        std::vector<float> y;
        // Values lie subset after subset, so point p of subset s is at s * 20 + p; AppendPoints
        // relies on the same layout.
        for (int s = 0; s < kSubsets; ++s)
            for (int p = 0; p < kDataPoints; ++p) y.push_back(p < kAppended ? Value(s, p) : float(kMissing));
        VXvset(chartHandle, VXP_afYDATA, y.data(), int(y.size()));
        if (objectType == VXOT_SGRAPH) {
            std::vector<float> x;
            for (int s = 0; s < kSubsets; ++s)
                for (int p = 0; p < kDataPoints; ++p) x.push_back(float(p + 1));
            VXvset(chartHandle, VXP_afXDATA, x.data(), int(x.size()));
        }
        VXnset(chartHandle, VXP_nPLOTTINGMETHOD, method);
        // With the Y range fixed at 0 to 100, appended points cannot change the scale. A new scale
        // would move the old lines in a total rebuild, and the pixel comparison would no longer
        // hold.
        VXnset(chartHandle, VXP_nYRANGEMODE, VXRM_MINMAX);
        const double low = 0.0, high = 100.0;
        VXvset(chartHandle, VXP_dYMANUALMIN, &low, 1);
        VXvset(chartHandle, VXP_dYMANUALMAX, &high, 1);
        VXnset(chartHandle, VXP_nDATASHADOWS, 0);
        // Solid lines: a dash pattern starts afresh where a new segment joins.
        const int solid[kSubsets] = {VXLT_THINSOLID, VXLT_THINSOLID};
        VXvset(chartHandle, VXP_anSUBSETLINETYPES, solid, kSubsets);
        VXnset(chartHandle, VXP_bUSEMEMORYBITMAP, TRUE);
        VXnset(chartHandle, VXP_bFORCEUPDATE, FALSE);
        EXPECT_TRUE(VXreinitialize(chartHandle));
        EXPECT_TRUE(VXresetimage(chartHandle, 0, 0));
        // The paint has to come last: a partial redraw is refused when the image was built after
        // the last paint.
        Repaint(chartHandle);
        return chart;
    }

    // The host fills in the missing points.
    void AppendPoints() {
        for (int s = 0; s < kSubsets; ++s)
            for (int p = kAppended; p < kDataPoints; ++p) {
                const float v = Value(s, p);
                // Only single cells are changed, with no reinitialize, so the chart still holds
                // the layout of the painted image. Subset 1, point 15 goes to cell 35.
                VXvsetcell(chartHandle, VXP_afYDATA, s * kDataPoints + p, &v);
            }
    }

    // This gives the reference picture. It repaints the same window, so the pixels of a partial
    // redraw must be read before calling it.
    vxp::testing::Pixels PaintedAfterTotalRebuild() {
        EXPECT_TRUE(VXreinitialize(chartHandle));
        EXPECT_TRUE(VXresetimage(chartHandle, 0, 0));
        Repaint(chartHandle);
        return ReadPixels(chartHandle);
    }
};

// The appended segments land where the full image puts them, joined to the
// lines already shown, and nothing else on screen changes.
TEST_F(PartialRedrawTest, TheRedrawnLinesMatchATotalRebuild) {
    for (int type : {VXOT_GRAPH, VXOT_SGRAPH}) {
        SCOPED_TRACE(type);
        RBaseEnt& chart = MakePaintedChart(VXPM_LINE, type);
        const auto before = ReadPixels(chartHandle);
        AppendPoints();
        const HMETAFILE dataLayer = chart.m_hDataMeta;
        // The handle alone would not reveal records added to the same metafile, so the record
        // count is kept as well.
        const size_t dataRecords = vxtest::MetafileRecords(dataLayer).size();
        ASSERT_TRUE(chart.m_bReinitPending) << "the host's changes wait for a reinitialize";
        EXPECT_EQ(VXpartialresetimage(chartHandle, kAppended, kDataPoints - kAppended), 1);
        EXPECT_TRUE(chart.m_bReinitPending) << "still pending";
        EXPECT_EQ(chart.m_hDataMeta, dataLayer) << "the data layer keeps the whole data";
        EXPECT_EQ(vxtest::MetafileRecords(chart.m_hDataMeta).size(), dataRecords);
        EXPECT_EQ(chart.m_pDataDC, nullptr);
        Repaint(chartHandle);
        const auto partial = ReadPixels(chartHandle);
        const auto total = PaintedAfterTotalRebuild();
        // This guards the next check: if the appended points did not show at all, partial and
        // total would match without proving anything.
        EXPECT_GT(DifferingPixels(before, total), 20) << "the appended points show";
        EXPECT_EQ(DifferingPixels(partial, total), 0);
        VXdestroy(chartHandle);
    }
    // The loop has destroyed its last chart, so the stale handle is cleared.
    chartHandle = HWND();
}

TEST_F(PartialRedrawTest, AMethodWithoutAPartialFormLeavesTheScreenAlone) {
    MakePaintedChart(VXPM_AREA);
    const auto before = ReadPixels(chartHandle);
    AppendPoints();
    EXPECT_EQ(VXpartialresetimage(chartHandle, kAppended, kDataPoints - kAppended), 0);
    Repaint(chartHandle);
    EXPECT_EQ(DifferingPixels(before, ReadPixels(chartHandle)), 0);
}

TEST_F(PartialRedrawTest, AHostRangeOutsideThePointsDrawsInsideThePlot) {
    auto& chart = static_cast<BaseGrph&>(MakePaintedChart(VXPM_POINT));
    const auto before = ReadPixels(chartHandle);
    const RECT plot = chart.m_rcPlotAreaOut;
    // The return value is left unchecked, since some of these ranges may still draw: 5 with count
    // -3 can leave the joining point. The picture from before the loop is the reference
    // throughout, so a stray pixel from one range would also show in the later ones.
    for (const auto& [first, count] : {std::pair{-100, 3}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}, {5, -3}}) {
        VXpartialresetimage(chartHandle, first, count);
        Repaint(chartHandle);
        const auto after = ReadPixels(chartHandle);
        int outside = 0;
        for (int y = 0; y < after.height; ++y)
            for (int x = 0; x < after.width; ++x) {
                // The right and bottom edges count as inside, so a mark touching the border of the
                // plot is accepted.
                const bool inPlot = x >= plot.left && x <= plot.right && y >= plot.top && y <= plot.bottom;
                outside += !inPlot && after.At(x, y) != before.At(x, y);
            }
        EXPECT_EQ(outside, 0) << first << ", " << count;
    }
}

TEST_F(PartialRedrawTest, NothingIsDrawnWithoutAPaintedCurrentBitmap) {
    // The changes are plain function pointers, so the lambdas capture nothing and get the chart
    // and its handle as arguments.
    const struct {
        const char* what;
        void (*change)(RBaseEnt& chart, HWND handle);
    } cases[] = {
        {"no memory bitmap", [](RBaseEnt& c, HWND h) {
             VXnset(h, VXP_bUSEMEMORYBITMAP, FALSE);
             c.m_bCacheDirty = TRUE;
             Repaint(h);
         }},
        {"a bitmap made for each paint only", [](RBaseEnt& c, HWND h) {
             VXnset(h, VXP_bKEEPMEMORYBITMAP, FALSE);
             c.m_bCacheDirty = TRUE;
             Repaint(h);
         }},
        {"an image built since the last paint", [](RBaseEnt&, HWND h) { VXresetimage(h, 0, 0); }},
        {"no image", [](RBaseEnt& c, HWND) {
             DeleteMetaFile(c.m_hDisplayMeta);
             // The handle is cleared after the delete so that the chart sees no image instead of a
             // freed one.
             c.m_hDisplayMeta = HMETAFILE();
         }},
        {"invalid data", [](RBaseEnt& c, HWND) { c.m_bDataValid = FALSE; }},
    };
    for (const auto& c : cases) {
        RBaseEnt& chart = MakePaintedChart(VXPM_LINE);
        c.change(chart, chartHandle);
        // Read after the change, because the cases may leave the flag in different states. A
        // refused redraw must keep it exactly as found.
        const BOOL dirty = chart.m_bCacheDirty;
        EXPECT_EQ(VXpartialresetimage(chartHandle, 3, 4), 0) << c.what;
        EXPECT_EQ(chart.m_bCacheDirty, dirty) << c.what;
        EXPECT_FALSE(chart.m_bPartialImage) << c.what;
        VXdestroy(chartHandle);
    }
    chartHandle = HWND();
}

TEST_F(PartialRedrawTest, AWindowlessChartAndAnUnknownHandleDrawNothing) {
    const HWND windowless = VXcreate(VXOT_GRAPH, 0, &vx::testing::kChartRect, HWND(), vx::testing::kChartId);
    ASSERT_TRUE(VXreinitialize(windowless));
    // The image is built with an explicit size, so a missing image cannot be the reason for the 0
    // below.
    ASSERT_TRUE(VXresetimage(windowless, 300, 200));
    EXPECT_EQ(VXpartialresetimage(windowless, 0, 4), 0);
    VXdestroy(windowless);
    // Earlier log lines are dropped, so the entry looked for can only come from the call with the
    // unknown handle.
    debugLines.clear();
    EXPECT_EQ(VXpartialresetimage(HWND(uint32_t(31999)), 0, 4), 0);
    EXPECT_TRUE(TakeLogged(50009));
}

}  // namespace
