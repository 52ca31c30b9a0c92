// The Polar Graph's image build: the radius ranges and scales of each
// mode, the stacked radius range, the square's layout and zoom, the builds
// that stop with the background alone, the clip regions, the routine each
// method takes and the GDI objects an image leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "charts/drawing_calls_recorder.h"
#include "charts/pgraph/pgraph.h"
#include "charts/polar_chart.h"
#include "frame/chart_host.h"
#include "graph2d/plot/polar_position.h"
#include "platform/kernel/handle_table.h"
#include "render/metafile_records.h"
#include "vxgraphs.h"

namespace {

using vx::ShownPos;

// A Polar Graph whose plotting routines only say what they were asked.
class PlotLogPGraph : public vxtest::TracedChart<PGraph> {
public:
    // One entry per routine call, in call order; tests compare the whole vector, so an extra,
    // absent or reordered call fails them.
    std::vector<std::string> plotted;

    // The three overrides record and return without calling the base routine, so a build with this
    // chart draws no data, only what surrounds it.
    void PlotLine(int nPos, int nSticks, int nStep) override {
        plotted.push_back(Call("line", nPos, nSticks, nStep));
    }
    void PlotAreaFamily(int nPos, int nMode) override { plotted.push_back(Call("polyline", nPos, nMode, 0)); }
    void PlotPoints(int nPos, int nMode) override { plotted.push_back(Call("points", nPos, nMode, 0)); }

private:
    std::string Call(const char* name, int a, int b, int c) const {
        return std::string(name) + " " + std::to_string(a) + std::to_string(b) + std::to_string(c) + " subset pos " +
               std::to_string(m_nPlottedSubsetPos);
    }
};

// Holds at most one chart at a time, known by its handle; each test shapes the chart by writing
// its members and then builds an image.
class PGraphImageTest : public vx::testing::ChartHost {
protected:
    void TearDown() override {
        // A test may have destroyed its chart already, so the handle is looked up before it is
        // destroyed. This comes before the base TearDown, while the host is still in place.
        if (handle && vx::FindChart(handle)) VXdestroy(handle);
        ChartHost::TearDown();
    }

    // A windowless Polar Graph, subset s at point p at angle 30 p and
    // radius y(s, p), reinitialized.
    template <class Y>
    PlotLogPGraph& MakePGraph(int mode, int subsets, int points, Y y) {
        // A second call within a test destroys the chart of the first, so references returned
        // earlier must not be used after it.
        if (handle && vx::FindChart(handle)) VXdestroy(handle);
        auto* g = new PlotLogPGraph;
        // Nothing here deletes g: from this point the chart is reached and ended through its
        // handle.
        handle = vxtest::AddPolarChart(g, mode, subsets, points, 30.0f, y);
        // Lines logged while setting up are dropped, so a later TakeLogged can only find what the
        // test itself caused.
        debugLines.clear();
        return *g;
    }

    // One subset of six points with radii 2 to 7, for tests to which the data hardly matters.
    PlotLogPGraph& MakePGraph(int mode = vx::kPolarChart) {
        return MakePGraph(mode, 1, 6, [](int, int p) { return 2.0 + p; });
    }

    // Counts the records of the current display metafile whose function is any of those listed.
    // The metafile is fetched anew on each call, so the number belongs to the latest build.
    size_t Count(std::initializer_list<WORD> functions) const {
        const std::vector<WORD> all = vxtest::RecordFunctions(vxtest::MetafileRecords(Chart().m_hDisplayMeta));
        return size_t(std::count_if(all.begin(), all.end(), [&](WORD f) {
            return std::find(functions.begin(), functions.end(), f) != functions.end();
        }));
    }

    // The lookup result is dereferenced unchecked, so this needs a living chart from MakePGraph;
    // the cast holds because the fixture puts nothing but Polar Graphs behind the handle.
    PGraph& Chart() const { return *static_cast<PGraph*>(vx::FindChart(handle)); }

    HWND handle{};
};

TEST_F(PGraphImageTest, RadiusRangesAndScalesFollowTheMode) {
    struct Case {
        const char* what;
        int mode;
        // A negative ySpan means no fixed span: the test then takes it from the chart's own
        // maximum and minimum.
        double yMin, ySpan;
    } cases[] = {
        {"polar: from 0 to the data maximum", vx::kPolarChart, 0.0, -1.0},
        {"Smith: one unit of reflection from 0", vx::kSmithImpedance, 0.0, 1.0},
        {"admittance likewise", vx::kSmithAdmittance, 0.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Radii run from 3 to 28, well away from 0 and 1, so a minimum or span taken from the data
        // could not pass for the fixed values.
        PGraph& g = MakePGraph(c.mode, 1, 6, [](int, int p) { return 3.0 + 5.0 * p; });
        ASSERT_TRUE(VXresetimage(handle, 400, 400));
        const ShownPos first{0};
        const double span = c.ySpan > 0 ? c.ySpan : g.m_adYMax[first] - g.m_adYMin[first];
        EXPECT_EQ(g.m_adYMin[first], c.yMin);
        EXPECT_DOUBLE_EQ(g.m_adYSpan[0], span);
        EXPECT_DOUBLE_EQ(g.m_dXSpan, span) << "the X span is the radius span";
        // The radius reaches from the centre to the edge, so half the square's width carries the
        // whole span: a square 2000 wide with a span of 30 gives 1000 / 30 units.
        EXPECT_DOUBLE_EQ(g.m_adYScale[first], g.m_rcPolarPlot.Width() / 2.0 / span);
        EXPECT_DOUBLE_EQ(g.m_dXUnitsToLogical, g.m_rcPolarPlot.Height() / 2.0 / span);
        // The interval is kept as a hundredth of the major one: a major interval of 5 gives 0.05.
        EXPECT_DOUBLE_EQ(g.m_adYManualMajorInterval[0], g.m_adYMajorInterval[first] / 100.0);
    }
    PGraph& g = MakePGraph(vx::kPolarChart, 1, 6, [](int, int p) { return 3.0 + 5.0 * p; });
    // Set after the chart was reinitialized; the image build alone has to pick up the manual
    // minimum.
    g.m_anYRangeMode[0] = VXRM_MIN;
    g.m_adYManualMin[0] = 2.0;
    ASSERT_TRUE(VXresetimage(handle, 400, 400));
    EXPECT_EQ(g.m_adYMin[ShownPos(0)], 2.0) << "a manual minimum is the centre's radius";
}

// Missing values and comparison subsets are left out of the sums, which
// the plotting leaves out too.
TEST_F(PGraphImageTest, TheStackedRangeSumsWhatIsStacked) {
    constexpr double kNull = -99999.0;
    struct Case {
        const char* what;
        std::vector<std::vector<double>> values;  // per subset, per point
        int comparisonSubsets;
        // The largest sum at one point plus 5 percent: (3 + 4) * 1.05 = 7.35. In the second case
        // point 1 wins with 1 + 6 + 1 = 8, giving 8.4, as point 0 without its missing value sums
        // to 4.
        double max;
    } cases[] = {
        {"3 and 4 with the margin 5", {{3.0, 1.0}, {4.0, 1.0}}, 0, 7.35},
        {"a missing value", {{3.0, 1.0}, {kNull, 6.0}, {1.0, 1.0}}, 0, 8.4},
        {"a comparison subset", {{3.0, 1.0}, {4.0, 1.0}, {50.0, 50.0}}, 1, 7.35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PGraph& g = MakePGraph(vx::kStackedPolar, int(c.values.size()), 2,
                               [&](int s, int p) { return c.values[size_t(s)][size_t(p)]; });
        g.m_dNullValue = kNull;
        g.m_aComparisonSubsets[0].RemoveAll();
        // Takes subsets from the end of the list: with three subsets and one comparison subset,
        // index 2 is added, the one holding the 50s.
        for (int k = 0; k < c.comparisonSubsets; ++k) g.m_aComparisonSubsets[0].Add(UINT(c.values.size()) - 1 - k);
        // Called directly rather than through a build, so it works on the null value and
        // comparison list just set.
        g.ComputeStackedRadiusRange();
        EXPECT_NEAR(g.m_dStackedRadiusMax, c.max, 1e-6);
        // The minimum lies a tenth of the maximum below zero: -0.735 for 7.35.
        EXPECT_NEAR(g.m_adYMin[ShownPos(0)], -0.1 * c.max, 1e-6);
    }
    PGraph& g = MakePGraph(vx::kStackedPolar, 2, 2, [](int s, int) { return s == 0 ? 3.0 : 4.0; });
    ASSERT_TRUE(VXresetimage(handle, 400, 400));
    // 7.35 - (-0.735) = 8.085, which is 7.35 * 1.1.
    EXPECT_NEAR(g.m_adYSpan[0], 7.35 * 1.1, 1e-6) << "the span reaches from the minimum below the centre";
}

TEST_F(PGraphImageTest, TheSquareIsSquareOnTheDeviceAndTheZoomGrowsIt) {
    PGraph& g = MakePGraph();
    ASSERT_TRUE(VXresetimage(handle, 400, 400));
    // With any other aspect, equal logical width and height would not be a square on the device,
    // and the comparisons below would not hold.
    ASSERT_EQ(g.m_fAspect, 1.0f);
    const int w = g.m_nLogicalWidth;
    struct Case {
        const char* what;
        RECT plot;
        bool fits;
    } cases[] = {
        {"wide", {0, 0, w, w * 3 / 5}, true},
        {"tall", {0, 0, w * 3 / 5, w}, true},
        {"too small for a fifth of the width", {0, 0, w / 6, w}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The layout reads the plot rectangle from the member, so each case can replace it without
        // building an image.
        g.m_rcPlot = c.plot;
        EXPECT_EQ(g.LayoutPolarPlot(), c.fits);
        const CRect& square = g.m_rcPolarPlot;
        // When the layout reports no room, the square has no promised value and is not examined.
        if (!c.fits) continue;
        EXPECT_LE(std::abs(square.Width() - square.Height()), 1);
        EXPECT_NEAR((square.left + square.right) / 2.0, (c.plot.left + c.plot.right) / 2.0, 1.0) << "centred";
        EXPECT_GE(square.left, c.plot.left + g.m_nPolarLabelMargin);
        EXPECT_GE(square.top, c.plot.top + g.m_nLabelFontHeight);
    }
    // The plot starts at 100, not 0, so an offset forgotten in the zoom would show.
    g.m_rcPlot = {100, 100, 100 + w * 3 / 5, 100 + w * 3 / 5};
    ASSERT_TRUE(g.LayoutPolarPlot());
    // A copy, since the next layout overwrites the member.
    const CRect unzoomed = g.m_rcPolarPlot;
    g.m_bZoomed = TRUE;
    g.m_fZoomFactor = 0.5f;
    g.m_fZoomOriginX = g.m_fZoomOriginY = 0.25f;
    ASSERT_TRUE(g.LayoutPolarPlot());
    const CRect& zoomed = g.m_rcPolarPlot;
    // The zoom divides by the factor, 1 / 0.5 = 2. With an unzoomed width of 400 the square
    // becomes 800 wide, and its left edge moves to 100 - 0.25 * 800 = -100.
    EXPECT_EQ(zoomed.Width(), unzoomed.Width() * 2);
    EXPECT_EQ(zoomed.left + zoomed.Width() / 4, 100) << "the zoom origin lies on the plot's corner";
    EXPECT_EQ(zoomed.top + zoomed.Height() / 4, 100);
}

TEST_F(PGraphImageTest, ANoDrawableSpanOrNoRoomLeavesTheBackgroundWith50021) {
    PGraph& g = MakePGraph();
    ASSERT_TRUE(VXresetimage(handle, 400, 400));
    // Shows that an ordinary build does draw ellipses, which gives the zero counts below their
    // meaning.
    EXPECT_NE(Count({META_ELLIPSE}), 0u);
    // Equal data limits leave an X span of zero; no Reinitialize follows that could compute them
    // again.
    g.m_dXDataMax = g.m_dXDataMin;
    EXPECT_TRUE(VXresetimage(handle, 400, 400)) << "an image exists";
    EXPECT_TRUE(TakeLogged(50021));
    EXPECT_EQ(Count({META_ELLIPSE}), 0u) << "no grid";

    // Labels that leave no room whatever the font steps.
    PGraph& crowded = MakePGraph();
    crowded.m_fLabelTextScale = 50.0f;
    // Starts from font size 0, so the three steps between four passes end at 3.
    crowded.m_nFontSizeOrig = 0;
    EXPECT_TRUE(VXresetimage(handle, 400, 400));
    EXPECT_TRUE(TakeLogged(50021)) << "no room for the circle";
    EXPECT_EQ(Count({META_ELLIPSE}), 0u);
    EXPECT_EQ(crowded.m_nFontSize, 3) << "four passes, each but the last a font class smaller";
}

TEST_F(PGraphImageTest, TinyImagesKeepAZoomBox) {
    PGraph& g = MakePGraph();
    for (int width : {400, 10}) {
        g.m_nLogicalWidth = width;
        ASSERT_TRUE(VXresetimage(handle, width, width));
        // When the build has put 5000 in place of the small width set above, the case no longer
        // concerns a tiny image.
        if (g.m_nLogicalWidth == 5000) continue;
        EXPECT_GE(g.m_szMinZoomBox.cx, 1) << width;
        EXPECT_EQ(g.m_szMinZoomBox.cx, g.m_szMinZoomBox.cy);
    }
}

// Which of the three clips (the plot rectangle before the grid, the circle
// after it, the whole picture after the data) a build selects.
TEST_F(PGraphImageTest, ClipRegionsByTheChartsSettings) {
    struct Case {
        const char* what;
        BOOL noClipRegions, bitmapGradients, zoomed;
        int mode;
        size_t regions;
    } cases[] = {
        {"no clip regions", TRUE, FALSE, FALSE, vx::kPolarChart, 0},
        {"clips: the circle and the whole picture", FALSE, FALSE, FALSE, vx::kPolarChart, 2},
        {"zoomed: the plot and the whole picture", FALSE, FALSE, TRUE, vx::kPolarChart, 2},
        {"bitmap gradients clip whatever the setting", TRUE, TRUE, FALSE, vx::kPolarChart, 2},
        {"stacked draws as an export", FALSE, FALSE, FALSE, vx::kStackedPolar, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PGraph& g = MakePGraph(c.mode);
        // The settings are written after MakePGraph has reinitialized the chart, and the build
        // that follows reads them.
        g.m_bNoDataClip = c.noClipRegions;
        g.m_bBitmapGradients = c.bitmapGradients;
        g.m_bZoomed = c.zoomed;
        ASSERT_TRUE(VXresetimage(handle, 400, 400));
        EXPECT_EQ(Count({META_CREATEREGION}), c.regions);
    }
}

TEST_F(PGraphImageTest, EachMethodTakesItsPolarRoutine) {
    struct Case {
        const char* what;
        int method;
        int points;
        // Null leaves the chart as made; otherwise it runs before the method is set and the image
        // built.
        void (*set)(PGraph&);
        std::vector<std::string> plotted;
    } cases[] = {
        {"Line by the fast polyline", VXPM_LINE, 6, nullptr, {"polyline 020 subset pos -1"}},
        {"Line point by point with the line symbol option", VXPM_LINE, 6,
         [](PGraph& g) { g.m_nAnnotationImageSetting = 1; }, {"line 000 subset pos -1"}},
        {"Line point by point with per-point colours", VXPM_LINE, 6,
         [](PGraph& g) { g.m_acrPointColors.Add(0); }, {"line 000 subset pos -1"}},
        {"Line point by point above 1000 points of a wide line", VXPM_LINE, 1001,
         [](PGraph& g) { g.m_anSubsetLineTypes.SetAtGrow(0, VXLT_MEDIUMSOLID); }, {"line 000 subset pos -1"}},
        {"Stick", VXPM_POLARSTICK, 6, nullptr, {"line 010 subset pos -1"}},
        {"Point", VXPM_POINT, 6, nullptr, {"points 000 subset pos -1"}},
        {"Points + Line", VXPM_POINTSLINE, 6, nullptr, {"points 070 subset pos -1"}},
        {"Area has no polar form", VXPM_AREA, 6, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The radii repeat from 1 to 7, so 1001 points span no wider a range than a few do.
        PlotLogPGraph& g = MakePGraph(vx::kPolarChart, 1, c.points, [](int, int p) { return 1.0 + p % 7; });
        if (c.set) c.set(g);
        // Writes the method in use, not the host's value, because no Reinitialize comes before the
        // build to carry the host's value over.
        g.m_anCurPlottingMethod[0] = c.method;
        g.m_bCurComparisonAsNormal = TRUE;
        // Drops whatever was recorded earlier, so the comparison sees this one build.
        g.plotted.clear();
        ASSERT_TRUE(VXresetimage(handle, 400, 400));
        EXPECT_EQ(g.plotted, c.plotted);
    }
    // Per-subset methods: Points + Line, Point, Line by their weights.
    PlotLogPGraph& g = MakePGraph(vx::kPolarChart, 3, 6, [](int s, int p) { return 1.0 + s + p; });
    // Subsets 0, 1 and 2 get Line, Point and Points + Line, the reverse of the order in which they
    // are expected to be plotted.
    for (UINT method : {VXPM_LINE, VXPM_POINT, VXPM_POINTSLINE}) g.m_aSubsetPlottingMethod.Add(method);
    g.plotted.clear();
    ASSERT_TRUE(VXresetimage(handle, 400, 400));
    // The number is the place in the sorted list, not the subset: position 0 is subset 2 with
    // Points + Line, and position 2 is subset 0 with Line.
    EXPECT_EQ(g.plotted, (std::vector<std::string>{"points 070 subset pos 0", "points 000 subset pos 1",
                                                   "polyline 020 subset pos 2"}));
    EXPECT_EQ(g.m_aShownAxisSubsets[ShownPos(0)].GetAt(0), 2u) << "the list stays sorted";
}

TEST_F(PGraphImageTest, TheSequenceDrawsTheGridOfItsModeBeforeTheData) {
    struct Case {
        int mode;
        const char* grid;
    } cases[] = {{vx::kPolarChart, "DrawPolarGrid()"},
                 {vx::kSmithImpedance, "DrawSmithGrid()"},
                 {vx::kStackedPolar, "DrawPolarGrid()"},
                 {vx::kSmithAdmittance, "DrawSmithGrid()"}};
    for (const Case& c : cases) {
        PlotLogPGraph& g = MakePGraph(c.mode);
        const std::string trace = g.Trace(VXRI_TOTAL);
        const size_t grid = trace.find(c.grid), data = trace.find("PlotData()");
        // find returns npos, the largest size_t, for an absent name, so the grid's presence is
        // checked apart from its order.
        EXPECT_NE(grid, std::string::npos) << trace;
        EXPECT_LT(grid, data) << trace;
        EXPECT_EQ(g.Trace(VXRI_OVERLAY).find("DrawLegend"), std::string::npos) << "an overlay keeps the legend";
    }
}

TEST_F(PGraphImageTest, ImagesLeaveNoGdiObjects) {
    for (int mode : {vx::kPolarChart, vx::kSmithImpedance, vx::kStackedPolar, vx::kSmithAdmittance}) {
        PGraph& g = MakePGraph(mode, 3, 8, [](int s, int p) { return 1.0 + s + p % 3; });
        g.m_strTableWidestValue = "Total|load";
        // The first build may create objects that the chart keeps, so the count is taken after it
        // and only growth from then on matters.
        ASSERT_TRUE(VXresetimage(handle, 400, 400));
        const size_t objects = vxp::LiveHandleCount(vxp::HandleKind::GdiObject);
        // Three further builds, so a single object left by each would raise the count by 3.
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(VXresetimage(handle, 400, 400));
        EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::GdiObject), objects) << "mode " << mode;
    }
}

}  // namespace
