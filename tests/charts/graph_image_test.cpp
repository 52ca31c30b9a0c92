// The Graph's image build as a host drives it through the exports: its
// guards, the pending work, the layout attempts and their redo rules, the
// layers each action rebuilds, failures, and the three image exports.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "charts/graph/graph.h"
#include "frame/chart_host.h"
#include "frame/window_host.h"
#include "render/metafile_records.h"
#include "render/metafile_trace.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

// A Graph whose layouts return a script of results (the real layout once
// the script ends) and run a host's reaction inside each layout.
class ScriptedGraph : public Graph {
public:
    // Indexed by the number of layouts logged in fontSizes, so clearing fontSizes rewinds the
    // script to its first entry, while clearing results as well hands every layout to the real
    // code.
    std::vector<int> results;
    std::function<void(ScriptedGraph&)> during;
    std::vector<int> fontSizes;  // the font-size class of each layout
    std::vector<int> actions;    // of every build asked for

    // Notes the action before forwarding, so a build that is refused or fails is still listed.
    // Builds the chart starts by itself, such as the redraw after an append, arrive here too.
    BOOL ResetImage(int nAction, int cx, int cy) override {
        actions.push_back(nAction);
        return Graph::ResetImage(nAction, cx, cy);
    }
    int Layouts() const { return int(fontSizes.size()); }

protected:
    // The attempt number is taken before the push, so the first layout reads results[0]. With
    // results = {2} the first layout returns 2 and the second, past the end, runs LayoutGraph. The
    // font class is logged before the layout and shows what that attempt started with. The
    // reaction runs after the result is known, so the values it writes into the chart are not
    // overwritten by the layout and are what the build examines next.
    int LayoutOnce() override {
        const size_t attempt = fontSizes.size();
        fontSizes.push_back(m_nFontSize);
        const int result = attempt < results.size() ? results[attempt] : LayoutGraph();
        if (during) during(*this);
        return result;
    }
};

size_t CountRecords(HMETAFILE hMeta, std::initializer_list<WORD> functions) {
    const std::vector<WORD> all = vxtest::RecordFunctions(vxtest::MetafileRecords(hMeta));
    return std::count_if(all.begin(), all.end(), [&](WORD f) {
        return std::find(functions.begin(), functions.end(), f) != functions.end();
    });
}

// Whether the picture holds frames or texts: the drawing sequence ran.
bool Drawn(HMETAFILE hMeta) {
    // A null handle counts as not drawn. A picture holding only its background has none of these
    // three record types, which is how the tests tell an abandoned build from a finished one.
    return hMeta && CountRecords(hMeta, {META_POLYGON, META_TEXTOUT, META_EXTTEXTOUT}) != 0;
}

// A missing metafile gives an empty trace, so two missing layers would compare equal. Tests that
// compare traces therefore first assert that a known text is in the trace they keep.
std::string Trace(HMETAFILE hMeta) { return hMeta ? vxtest::MetafileTrace(hMeta) : std::string(); }

class GraphImageTest : public vx::testing::ChartHost {
protected:
    void TearDown() override {
        // A test may already have destroyed its chart, so the handle is looked up first. It
        // remembers the latest chart only; a test that makes several destroys each one before
        // making the next.
        if (handle && vx::FindChart(handle)) VXdestroy(handle);
        ChartHost::TearDown();
    }

    // A windowless Graph with its sample data, reinitialized.
    ScriptedGraph& MakeGraph() {
        auto* g = new ScriptedGraph;
        EXPECT_TRUE(g->InitDefaults());
        handle = vx::FreeWindowlessHandle();
        // The exports find a chart by its handle, so registration has to come before
        // VXreinitialize. From here on the chart is disposed of through VXdestroy, never by a
        // delete in a test.
        vx::RegisterChart(handle, g);
        EXPECT_TRUE(VXreinitialize(handle));
        // Set-up leaves its own traces; both logs are emptied so that a test counts only what it
        // causes itself.
        g->actions.clear();
        debugLines.clear();
        return *g;
    }

    // Compares whole lines with the resource text, so a message counts only when it was logged
    // exactly as stored.
    int Logged(UINT id) const { return int(std::count(debugLines.begin(), debugLines.end(), vx::LoadResourceText(id))); }

    HWND handle{};
};

TEST_F(GraphImageTest, FourRedoRequestsEndTheBuildWithOnlyTheBackground) {
    ScriptedGraph& g = MakeGraph();
    // Both 0 and 2 ask for another layout here. After the fourth the build gives up, yet still
    // reports success and leaves a metafile behind.
    g.results = {0, 2, 0, 2};
    EXPECT_TRUE(VXresetimage(handle, 400, 300)) << "an image was ended";
    EXPECT_EQ(g.Layouts(), 4);
    ASSERT_TRUE(g.m_hDisplayMeta);
    EXPECT_FALSE(Drawn(g.m_hDisplayMeta));
    EXPECT_EQ(Logged(50021), 1) << "the layout never settled";

    g.results = {0, 0, 2, 1};
    // Rewinds the script, so the new results are read from their first entry. The result 1 comes
    // on the last attempt allowed and is still accepted.
    g.fontSizes.clear();
    EXPECT_TRUE(VXresetimage(handle, 400, 300));
    EXPECT_EQ(g.Layouts(), 4);
    EXPECT_TRUE(Drawn(g.m_hDisplayMeta)) << "the fourth layout fits";
}

TEST_F(GraphImageTest, TheFixedFontFlagAcceptsALayoutThatRanOutOrFailed) {
    // With the fixed font, 0 and -1 are taken as they are after one layout and the chart is drawn.
    // Without it, -1 ends the build at once, undrawn but still returning TRUE. A 2 is redone even
    // with the fixed font: the one-entry script is then used up, so the second layout is the real
    // one.
    struct Case {
        BOOL fixedFont;
        int result;
        int layouts;
        bool drawn;
    } cases[] = {{TRUE, 0, 1, true}, {TRUE, -1, 1, true}, {FALSE, -1, 1, false}, {TRUE, 2, 2, true}};
    for (const Case& c : cases) {
        ScriptedGraph& g = MakeGraph();
        g.m_bFixedFontSize = c.fixedFont;
        g.results = {c.result};
        EXPECT_TRUE(VXresetimage(handle, 400, 300));
        EXPECT_EQ(g.Layouts(), c.layouts) << c.fixedFont << " " << c.result;
        EXPECT_EQ(Drawn(g.m_hDisplayMeta), c.drawn) << c.fixedFont << " " << c.result;
        VXdestroy(handle);
    }
}

TEST_F(GraphImageTest, ALowAxisBandRaisesTheFontClassOncePerAttempt) {
    ScriptedGraph& g = MakeGraph();
    g.m_nFontSizeOrig = 0;
    // A result of 1 would normally end the build after one layout. Here the short band written by
    // the reaction overrides it each time, so the classes run 0, 1, 2, 3 and the build stops
    // undrawn after the fourth attempt.
    g.results = {1, 1, 1, 1};
    g.during = [](ScriptedGraph& chart) { chart.m_anYAxisLength[vx::ShownPos(0)] = 9; };
    EXPECT_TRUE(VXresetimage(handle, 400, 300));
    EXPECT_EQ(g.fontSizes, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(Drawn(g.m_hDisplayMeta));

    // A short entry of a position not shown asks for nothing.
    g.fontSizes.clear();
    g.results.clear();
    // The length 0 is even shorter than the 9 above, so only the position can explain why a single
    // layout is enough.
    g.during = [](ScriptedGraph& chart) { chart.m_anYAxisLength[vx::ShownPos(5)] = 0; };
    EXPECT_TRUE(VXresetimage(handle, 400, 300));
    EXPECT_EQ(g.Layouts(), 1);
    EXPECT_TRUE(Drawn(g.m_hDisplayMeta));
}

// A host calling back from a notification sent during the build meets the
// guard, and the outer build finishes unharmed.
TEST_F(GraphImageTest, ABuildStartedInsideTheBuildReturnsZero) {
    ScriptedGraph& g = MakeGraph();
    std::vector<int> nested;
    // Runs once per layout. If one of these calls got past the guard to a layout of its own, the
    // reaction would run again inside it and nested would hold more than three entries.
    g.during = [&](ScriptedGraph&) {
        nested.push_back(VXresetimage(handle, 0, 0));
        nested.push_back(VXresetimageEx(handle, 0, 0, 0, 0));
        nested.push_back(VXgetmeta(handle) ? 1 : 0);
    };
    g.m_bResetPending = TRUE;  // VXgetmeta then asks for a build too
    EXPECT_TRUE(VXresetimage(handle, 400, 300));
    EXPECT_EQ(nested, (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(Drawn(g.m_hDisplayMeta));
    EXPECT_FALSE(g.m_bBuildingImage);
    // Without the reaction this build makes no nested calls, so its success depends only on the
    // guard having been released.
    g.during = nullptr;
    EXPECT_TRUE(VXresetimage(handle, 400, 300)) << "the guard was cleared";
}

// A host that destroys the chart from inside the build: the build ends on
// the chart still there, which goes when the build returns.
TEST_F(GraphImageTest, AChartDestroyedDuringItsBuildGoesAfterIt) {
    // Both exports are tried because VXresetimageEx also has target fields that must be back at
    // zero after a build. Once the call returns, g refers to a chart that is gone, so only the
    // handle may be used.
    for (bool withTarget : {false, true}) {
        ScriptedGraph& g = MakeGraph();
        g.during = [&](ScriptedGraph&) { EXPECT_TRUE(VXdestroy(handle)); };
        EXPECT_TRUE(withTarget ? VXresetimageEx(handle, 400, 300, 1, 1) : VXresetimage(handle, 400, 300));
        EXPECT_EQ(vx::FindChart(handle), nullptr);
    }
}

TEST_F(GraphImageTest, APendingReinitializeRunsOnlyWithForceUpdate) {
    ScriptedGraph& g = MakeGraph();
    g.m_bForceUpdate = FALSE;
    // Without forced updates the build leaves the reinitialize waiting but still clears the reset
    // flag, since the image itself has been built.
    g.m_bReinitPending = TRUE;
    EXPECT_TRUE(VXresetimage(handle, 400, 300));
    EXPECT_EQ(Logged(50023), 0);
    EXPECT_TRUE(g.m_bReinitPending);
    EXPECT_FALSE(g.m_bResetPending);

    g.m_bForceUpdate = TRUE;
    EXPECT_TRUE(VXresetimage(handle, 400, 300));
    // The log is not cleared between the two builds, so the count of 1 belongs to the second one
    // alone.
    EXPECT_EQ(Logged(50023), 1);
    EXPECT_FALSE(g.m_bReinitPending);
    EXPECT_FALSE(g.m_bResetPending) << "the reinitialize asked for a reset; the build is it";
}

TEST_F(GraphImageTest, InvalidDataBuildNothing) {
    ScriptedGraph& g = MakeGraph();
    // Builds a good picture first, so that the null handle below shows the refused build dropped
    // an existing image.
    ASSERT_TRUE(VXresetimage(handle, 400, 300));
    g.m_bDataValid = FALSE;
    // Set to FALSE beforehand, so finding it TRUE afterwards proves that the refused build marked
    // the cache itself.
    g.m_bCacheDirty = FALSE;
    EXPECT_FALSE(VXresetimage(handle, 400, 300));
    EXPECT_EQ(g.m_hDisplayMeta, HMETAFILE());
    EXPECT_TRUE(g.m_bCacheDirty);
}

TEST_F(GraphImageTest, AFailureInsideTheBuildDiscardsThePartialImage) {
    // MFC throws its memory exception as a pointer and the standard library throws an object, so a
    // handler for one does not catch the other. Both must end in a FALSE return instead of leaving
    // the export.
    const std::function<void(ScriptedGraph&)> failures[] = {
        [](ScriptedGraph&) { AfxThrowMemoryException(); },
        [](ScriptedGraph&) { throw std::bad_alloc(); },
    };
    for (const auto& failure : failures) {
        ScriptedGraph& g = MakeGraph();
        g.during = failure;
        EXPECT_FALSE(VXresetimage(handle, 400, 300));
        EXPECT_EQ(g.m_hDisplayMeta, HMETAFILE());
        // A guard left set would make every later build of this chart return zero.
        EXPECT_FALSE(g.m_bBuildingImage);
        VXdestroy(handle);
    }
}

TEST_F(GraphImageTest, TheTargetAreaHoldsForTheBuildOnly) {
    ScriptedGraph& g = MakeGraph();
    std::vector<int> during;
    // Reads the fields from inside the layout, the one moment they hold the caller's values; after
    // the export returns all four are zero again. A size of 0 by 0 reaches the layout unchanged,
    // next to its offsets of 15 and 25.
    g.during = [&](ScriptedGraph& chart) {
        during = {chart.m_nTargetWidth, chart.m_nTargetHeight, chart.m_nTargetX, chart.m_nTargetY};
    };
    EXPECT_TRUE(VXresetimageEx(handle, 0, 0, 15, 25));
    EXPECT_EQ(during, (std::vector<int>{0, 0, 15, 25}));
    EXPECT_TRUE(VXresetimageEx(handle, 640, 480, 5, 7));
    EXPECT_EQ(during, (std::vector<int>{640, 480, 5, 7}));
    EXPECT_EQ(g.m_nImageWidth, 640);
    for (int field : {g.m_nTargetWidth, g.m_nTargetHeight, g.m_nTargetX, g.m_nTargetY}) EXPECT_EQ(field, 0);
}

TEST_F(GraphImageTest, GetMetaRunsThePendingWorkOnlyWithForceUpdate) {
    ScriptedGraph& g = MakeGraph();
    ASSERT_TRUE(VXresetimage(handle, 400, 300));
    const HMETAFILE built = g.m_hDisplayMeta;
    g.m_bForceUpdate = FALSE;
    // Changing the title leaves a reinitialize pending. With forced updates off, VXgetmeta must
    // neither run it nor lay out again, so the old handle comes back and the layout count stays at
    // 1.
    ASSERT_EQ(VXszset(handle, VXP_szMAINTITLE, "Changed"), 1);
    EXPECT_EQ(VXgetmeta(handle), built) << "the current picture, settings changed or not";
    EXPECT_EQ(g.Layouts(), 1);

    g.m_bForceUpdate = TRUE;
    debugLines.clear();
    const HMETAFILE rebuilt = VXgetmeta(handle);
    EXPECT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt, g.m_hDisplayMeta);
    EXPECT_NE(Trace(rebuilt).find("Changed"), std::string::npos);
    EXPECT_EQ(Logged(50026), 1);
    // The reinitialize and the image it calls for cost one layout together, taking the count from
    // 1 to 2.
    EXPECT_EQ(g.Layouts(), 2);
    debugLines.clear();
    EXPECT_EQ(VXgetmeta(handle), rebuilt);
    EXPECT_TRUE(debugLines.empty()) << "nothing left pending";

    g.m_bResetPending = TRUE;  // an image reset alone is forced with its own message
    EXPECT_TRUE(VXgetmeta(handle));
    EXPECT_EQ(Logged(50026), 0);
    EXPECT_EQ(Logged(50027), 1);
    EXPECT_EQ(g.Layouts(), 3);
    EXPECT_FALSE(g.m_bResetPending);
}

TEST_F(GraphImageTest, UnknownHandlesAreRefused) {
    const HWND unknown = HWND(uint32_t(31999));
    EXPECT_FALSE(VXresetimage(unknown, 0, 0));
    EXPECT_FALSE(VXresetimageEx(unknown, 0, 0, 0, 0));
    EXPECT_EQ(VXgetmeta(unknown), HMETAFILE());
    // One message for each of the three refused calls.
    EXPECT_EQ(Logged(50009), 3);
}

// Action 1 rebuilds the legend and data layers, action 2 the overlay and
// data layers; the frame layer with the titles waits for a total rebuild.
TEST_F(GraphImageTest, EachActionRebuildsItsLayers) {
    ScriptedGraph& g = MakeGraph();
    ASSERT_EQ(VXnset(handle, VXP_nSUBSETS, 3), 1);
    ASSERT_EQ(VXvset(handle, VXP_aszSUBSETLABELS, "First\tSecond\tThird", 3), 1);
    // The subset count and labels must be taken in before the total build, or the legend would not
    // hold the names checked below.
    ASSERT_TRUE(VXreinitialize(handle));
    ASSERT_TRUE(g.ResetImage(VXRI_TOTAL, 400, 300));
    // Kept as text, not as handles, because a rebuild may replace the metafiles.
    const std::string frame = Trace(g.m_hFrameMeta), legend = Trace(g.m_hLegendMeta);
    ASSERT_NE(frame.find(g.m_strMainTitle), std::string::npos);
    ASSERT_NE(legend.find("First"), std::string::npos);
    // Written straight into the members, so no property export marks work as pending. Each new
    // text can then appear only in a layer that the requested action really draws again.
    g.m_strMainTitle = "Another title";
    g.m_aszSubsetLabels.SetAt(0, "Renamed");

    ASSERT_TRUE(g.ResetImage(VXRI_OVERLAY, 400, 300));
    EXPECT_EQ(Trace(g.m_hFrameMeta), frame);
    EXPECT_EQ(Trace(g.m_hLegendMeta), legend);
    EXPECT_TRUE(g.m_hOverlayMeta && g.m_hDataMeta);

    ASSERT_TRUE(g.ResetImage(VXRI_LEGEND, 400, 300));
    EXPECT_EQ(Trace(g.m_hFrameMeta), frame);
    EXPECT_NE(Trace(g.m_hLegendMeta).find("Renamed"), std::string::npos);
    EXPECT_EQ(g.Layouts(), 1) << "actions 1 and 2 keep the layout";

    ASSERT_TRUE(g.ResetImage(VXRI_TOTAL, 400, 300));
    EXPECT_NE(Trace(g.m_hFrameMeta).find("Another title"), std::string::npos);
}

// Overlay rebuilds in between leave nothing behind that a later legend
// rebuild would draw differently.
TEST_F(GraphImageTest, ALegendRebuiltAfterOverlayRebuildsIsTheSame) {
    ScriptedGraph& g = MakeGraph();
    ASSERT_EQ(VXnset(handle, VXP_nSUBSETS, 3), 1);
    ASSERT_EQ(VXvset(handle, VXP_aszSUBSETLABELS, "First\tSecond\tThird", 3), 1);
    ASSERT_TRUE(VXreinitialize(handle));
    ASSERT_TRUE(g.ResetImage(VXRI_TOTAL, 400, 300));
    // The reference comes from a legend rebuild, not from the total build, so the final comparison
    // sets two results of the same action against each other.
    ASSERT_TRUE(g.ResetImage(VXRI_LEGEND, 400, 300));
    const std::string legend = Trace(g.m_hLegendMeta), display = Trace(g.m_hDisplayMeta);
    ASSERT_NE(legend.find("Third"), std::string::npos);
    for (int k = 0; k < 2; ++k) ASSERT_TRUE(g.ResetImage(VXRI_OVERLAY, 400, 300));
    ASSERT_TRUE(g.ResetImage(VXRI_LEGEND, 400, 300));
    EXPECT_EQ(Trace(g.m_hLegendMeta), legend);
    EXPECT_EQ(Trace(g.m_hDisplayMeta), display);
}

TEST_F(GraphImageTest, AnExportBuildTakesTheTotalPathAndKeepsTheDisplayImage) {
    ScriptedGraph& g = MakeGraph();
    ASSERT_TRUE(VXresetimage(handle, 400, 300));
    // The handle shows that the display image was not replaced, and the trace that its contents
    // were not altered in place.
    const HMETAFILE display = g.m_hDisplayMeta;
    const std::string picture = Trace(display);
    ASSERT_TRUE(g.ResetImage(VXRI_EXPORT, 800, 600));
    EXPECT_EQ(g.Layouts(), 2);
    EXPECT_EQ(g.m_hDisplayMeta, display);
    EXPECT_EQ(Trace(g.m_hDisplayMeta), picture);
    EXPECT_TRUE(Drawn(g.m_hExportMeta));
    EXPECT_NE(Trace(g.m_hExportMeta).find(g.m_strMainTitle), std::string::npos);
}

// The plot area's gradient and bitmap are left to the background painter,
// in pixels; the named bitmap is loaded once and kept.
TEST_F(GraphImageTest, PlotAreaGradientAndBitmapAreRecordedForThePainter) {
    ScriptedGraph& g = MakeGraph();
    g.m_anGraphGradientStyle[0] = 2;
    g.m_acrGraphGradientStart[0] = RGB(10, 20, 30);
    g.m_acrGraphGradientEnd[0] = RGB(200, 210, 220);
    g.m_anGraphBitmapStyle[0] = 1;
    g.m_astrAreaBitmap[0] = "1701";
    ASSERT_TRUE(g.ResetImage(VXRI_EXPORT, 800, 600));
    // The gradient is recorded before the bitmap, and the checks below rely on that order.
    ASSERT_EQ(g.m_nBackAreas, 2);
    const BACKAREA& gradient = g.m_aBackAreas[0];
    const BACKAREA& bitmap = g.m_aBackAreas[1];
    const RECT& plot = g.m_arcPlotArea[vx::ShownPos(0)];
    EXPECT_EQ(gradient.nKind, 0);
    EXPECT_EQ((std::vector<LONG>{gradient.nLeft, gradient.nTop, gradient.nRight, gradient.nBottom}),
              (std::vector<LONG>{plot.left, plot.top, plot.right, plot.bottom}));
    EXPECT_EQ(gradient.crGradientStart, RGB(10, 20, 30));
    EXPECT_EQ(gradient.nStyle, 2);
    EXPECT_TRUE(gradient.bOutline) << "one axis in view";
    EXPECT_EQ(bitmap.nKind, 1);
    EXPECT_EQ(bitmap.nBitmapStyle, 1);
    ASSERT_TRUE(bitmap.hBitmap);
    // Getting the same handle from the second build shows that the bitmap was taken from the chart
    // and not loaded again.
    const HBITMAP loaded = bitmap.hBitmap;
    ASSERT_TRUE(g.ResetImage(VXRI_EXPORT, 800, 600));
    EXPECT_EQ(g.m_aBackAreas[1].hBitmap, loaded);
}

TEST_F(GraphImageTest, AGraphYAppendRedrawsAtOnce) {
    ScriptedGraph& g = MakeGraph();
    ASSERT_TRUE(VXresetimage(handle, 400, 300));
    // Drops the entry of the build above, so the list shows only what the appends ask for.
    g.actions.clear();
    const float values[] = {1.0f, 2.0f, 3.0f, 4.0f};
    ASSERT_EQ(VXvset(handle, VXP_afAPPENDYDATA, values, 1), 1);
    EXPECT_EQ(g.actions, std::vector<int>{VXRI_OVERLAY});
    EXPECT_FALSE(g.m_bReinitPending);
    ASSERT_EQ(VXvset(handle, VXP_afAPPENDXDATA, values, 1), 1);
    ASSERT_EQ(VXnset(handle, VXP_bNOAPPENDREDRAW, 1), 1);
    ASSERT_EQ(VXvset(handle, VXP_afAPPENDYDATA, values, 1), 1);
    // The list was not cleared after the first append, so the single entry means that neither
    // later call added a build.
    EXPECT_EQ(g.actions, std::vector<int>{VXRI_OVERLAY}) << "no redraw for X values or when switched off";
}

// The repaint the append asks of a host window: the plot with its X label
// band across the image.
std::vector<RECT> repaintRequests;

LRESULT CALLBACK RepaintRecorder(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == VXWM_REPAINT) {
        // Copies the rectangle, because the pointer belongs to the sender and need not outlive the
        // message.
        repaintRequests.push_back(*reinterpret_cast<const RECT*>(lParam));
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(GraphImageTest, AGraphYAppendAsksTheHostToRepaintThePlot) {
    WNDCLASS wc{};
    wc.lpfnWndProc = RepaintRecorder;
    wc.lpszClassName = "RepaintRecorder";
    RegisterClass(&wc);
    const HWND host = CreateWindowEx(0, "RepaintRecorder", "", WS_POPUP, 0, 0, 400, 300, HWND(), HMENU(),
                                     HINSTANCE(), nullptr);
    ScriptedGraph& g = MakeGraph();
    g.m_hWndHost = host;
    ASSERT_TRUE(VXresetimage(handle, 400, 300));
    // The build may have asked for repaints of its own; only the append's request is to be
    // counted.
    repaintRequests.clear();
    const double value = 7.0;
    ASSERT_EQ(VXvset(handle, VXP_adAPPENDYDATA, &value, 1), 1);
    ASSERT_EQ(repaintRequests.size(), 1u) << "no data table shown";
    const RECT& rc = repaintRequests[0];
    EXPECT_EQ(rc.left, 0);
    EXPECT_EQ(rc.right, 400);
    // The area starts exactly at the plot's top but ends below its bottom, so the X labels, which
    // can change with the appended point, are repainted too.
    EXPECT_EQ(rc.top, g.m_rcPlot.top);
    EXPECT_GT(rc.bottom, g.m_rcPlot.bottom);
    // The chart outlives this window until TearDown, so it lets go of the handle before the window
    // is destroyed.
    g.m_hWndHost = HWND();
    DestroyWindow(host);
}

// A Graph in a window, as the paint and the host meet it.
class GraphWindowTest : public vx::testing::WindowHost {};

TEST_F(GraphWindowTest, RepaintsAfterABuildDoNotRebuild) {
    MakeChart();
    ASSERT_TRUE(VXreinitialize(chartHandle));
    debugLines.clear();
    for (int i = 0; i < 3; ++i) {
        // UpdateWindow paints at once, and only if something is invalid, hence the pair. The first
        // paint does the pending build and logs it; the other two must reuse the picture, which
        // leaves one message after three paints.
        InvalidateRect(chartHandle, nullptr, FALSE);
        UpdateWindow(chartHandle);
    }
    EXPECT_EQ(std::count(debugLines.begin(), debugLines.end(), vx::LoadResourceText(50027)), 1);
}

TEST_F(GraphWindowTest, PlotAndAxisAreasReadInClientPixels) {
    RBaseEnt& chart = MakeChart();
    ASSERT_TRUE(VXreinitialize(chartHandle));
    // A size of 0 by 0 takes the client area's size, so image units and client pixels are the same
    // and the values can be compared directly.
    ASSERT_TRUE(VXresetimage(chartHandle, 0, 0));
    const auto& g = static_cast<const Graph&>(chart);
    RECT plot{}, axis{};
    ASSERT_EQ(VXvget(chartHandle, VXP_rcPLOTAREA, &plot), 0);
    ASSERT_EQ(VXvget(chartHandle, VXP_rcAXISAREA, &axis), 0);
    EXPECT_GT(plot.right, plot.left);
    EXPECT_EQ(RECT(plot).left, g.m_rcPlot.left) << "the image has the client's size";
    EXPECT_EQ(plot.bottom, g.m_rcPlot.bottom);
    EXPECT_EQ(axis.top, g.m_arcAxisArea[vx::ShownPos(0)].top);

    ASSERT_TRUE(VXresetimage(chartHandle, 5000, 5000));  // the 5000-unit space
    ASSERT_EQ(VXvget(chartHandle, VXP_rcPLOTAREA, &plot), 0);
    RECT client{};
    GetClientRect(chartHandle, &client);
    // The read scales image units to client pixels and cuts off the fraction. With a client 400
    // wide the factor is 0.08, so a plot edge at 4511 reads as 360, from 360.88. The expected
    // value is computed in the same order to avoid a difference of one pixel.
    EXPECT_EQ(plot.right, LONG(g.m_rcPlot.right * (double(client.right) / 5000.0)));
    EXPECT_LE(plot.right, client.right);
}

}  // namespace
