// The Scientific Graph's image build: the X axes its subsets use, the X
// axis rule with its date and logarithmic hooks, the extra X axes stacked
// outward, the legend rule of Contour Colors, the whole drawing sequence
// against a golden trace, and the build's guards.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "charts/drawing_calls_recorder.h"
#include "charts/sgraph/sgraph.h"
#include "frame/chart_host.h"
#include "frame/golden_text.h"
#include "graph2d/layout/image_state.h"
#include "graph2d/layout/layout_margins.h"
#include "render/golden_picture.h"
#include "vxgraphs.h"

namespace {

using vx::ShownPos;

using TracedSGraph = vxtest::TracedChart<SGraph>;

// Builds a small chart with no window, lets a test change its fields, and compares what the image
// build does with it. MakeSGraph registers the chart under `handle` and reinitializes it. A test
// then sets fields directly, or through the chart's `before` hook, which runs inside the build.
// Trace gives the drawing calls as text, one per line; Lines picks out the calls of interest and
// Call spells an expected one the same way.
class SGraphImageTest : public vx::testing::ChartHost {
protected:
    // A test may end without a chart or with one already destroyed, so the handle is looked up
    // before it is used. The chart goes before the host's own teardown.
    void TearDown() override {
        if (handle && vx::FindChart(handle)) VXdestroy(handle);
        ChartHost::TearDown();
    }

    // A windowless Scientific Graph of four subsets of six points on
    // `axes` axes, reinitialized; `codes` are per-subset methods.
    TracedSGraph& MakeSGraph(int axes = 1, std::initializer_list<UINT> codes = {}) {
        // One test may build many charts in a loop; each call destroys the chart before it, so a
        // reference kept from an earlier call must not be used again.
        if (handle && vx::FindChart(handle)) VXdestroy(handle);
        auto* g = new TracedSGraph;
        EXPECT_TRUE(g->InitDefaults());
        g->m_nSubsets = 4;
        g->m_nPoints = 6;
        // Add appends, so values already in the arrays would come before the 24 test values and
        // shift every subset.
        g->m_afXData.RemoveAll();
        g->m_afYData.RemoveAll();
        for (int s = 0; s < 4; ++s) {
            for (int p = 0; p < 6; ++p) {
                // The values are stored subset by subset. Point 2 of subset 1 gets x = 5*2+1 = 11
                // and y = 10+(14+13)%30 = 37; y stays within 10 to 39.
                g->m_afXData.Add(float(5 * p + s));
                g->m_afYData.Add(float(10 + (p * 7 + s * 13) % 30));
            }
        }
        // The division is whole: one axis takes all 4 subsets and two axes take 2 each. Only an
        // axis count that divides 4 assigns every subset.
        for (int a = 0; a < axes; ++a) g->m_aSubsetsPerAxis.Add(UINT(4 / axes));
        for (UINT code : codes) g->m_aSubsetPlottingMethod.Add(code);
        // The exports find the chart by its handle, so it has to be registered before
        // VXreinitialize is called.
        handle = vx::FreeWindowlessHandle();
        vx::RegisterChart(handle, g);
        EXPECT_TRUE(VXreinitialize(handle));
        // Lines gathered while the chart was set up are dropped, so a test starts with an empty
        // log.
        debugLines.clear();
        return *g;
    }


    // The lines of a trace that start with one of the names.
    static std::vector<std::string> Lines(const std::string& trace, std::initializer_list<const char*> names) {
        std::vector<std::string> lines;
        size_t start = 0;
        while (start < trace.size()) {
            const size_t end = trace.find('\n', start);
            const std::string line = trace.substr(start, end - start);
            // The opening bracket is part of the match, so "DrawLegend" does not also pick up
            // DrawLegendRows, nor "DrawXAxis" a longer name. A line counts only when the name
            // stands at its very start.
            for (const char* name : names)
                if (line.rfind(std::string(name) + "(", 0) == 0) lines.push_back(line);
            start = end + 1;
        }
        return lines;
    }

    static std::string Call(const char* name, std::initializer_list<int> args) {
        std::string call = std::string(name) + "(";
        const char* separator = "";
        // The separator is empty for the first argument alone, giving "DrawXAxis(0, 0, 0, 340, 0)"
        // with the same spacing as the trace.
        for (int a : args) call += separator + std::to_string(a), separator = ", ";
        return call + ")";
    }

    HWND handle{};
};

// The thousands of a method code choose the axes: 0 gives bottom X and left Y, 2000 top X and
// right Y, 3000 top X and left Y. So four subsets of 3001 leave the bottom axis unused, while a
// single 3001 among others turns on both X axes.
TEST_F(SGraphImageTest, TheXAxesInUseComeFromTheSubsets) {
    struct Case {
        const char* name;
        std::initializer_list<UINT> codes;
        std::initializer_list<UINT> topXSubsets;  // axis-method mode
        BOOL showTopX;
        BOOL bottom, top, left, right;
    } cases[] = {
        {"bars alone on the top X axis", {3001, 3001, 3001, 3001}, {}, FALSE, FALSE, TRUE, TRUE, FALSE},
        {"top X and right Y", {2000, 2000, 2000, 2000}, {}, FALSE, FALSE, TRUE, FALSE, TRUE},
        {"one subset on the top X axis", {0, 1000, 3001, 2}, {}, FALSE, TRUE, TRUE, TRUE, TRUE},
        {"the top X axis forced on", {0, 0, 0, 0}, {}, TRUE, TRUE, TRUE, TRUE, FALSE},
        {"listed top-X subsets", {}, {0, 1}, FALSE, TRUE, TRUE, TRUE, FALSE},
        {"every subset listed on top", {}, {0, 1, 2, 3}, FALSE, FALSE, TRUE, TRUE, FALSE},
    };
    for (const Case& c : cases) {
        SGraph& g = MakeSGraph(1, c.codes);
        // These cases give no method codes. Listing subsets 0 and 1 leaves 2 and 3 on the bottom
        // axis, so both sides are in use; listing all four empties the bottom.
        for (UINT s : c.topXSubsets) g.m_aTopXSubsets.Add(s);
        g.m_bShowTopXAxis = c.showTopX;
        // The rule is called directly, so the flags are checked without building an image.
        vx::SetAxisSides(g, vx::AxisUse::kScientific);
        EXPECT_EQ(g.m_bHasBottomX, c.bottom) << c.name;
        EXPECT_EQ(g.m_bHasTopX, c.top) << c.name;
        EXPECT_EQ(g.m_abHasLeftY[ShownPos(0)], c.left) << c.name;
        EXPECT_EQ(g.m_abHasRightY[ShownPos(0)], c.right) << c.name;
    }
}

// The X axes of pass 1: the date axis in date mode whatever the subsets
// use, else each side in use, logarithmic through the chart's hook.
TEST_F(SGraphImageTest, TheXAxisRule) {
    // In the expected calls the first argument is the pass and the second the side, 0 for bottom
    // and 1 for top. In the date mode case all subsets are on top, yet the date axis is drawn as
    // well; X style 4 drops the date axis but leaves the top one.
    struct Case {
        const char* name;
        std::initializer_list<UINT> codes;
        int dateMode, xAxisStyle;
        BOOL xLog, topXLog;
        std::vector<std::string> calls;
    } cases[] = {
        {"linear bottom", {}, 0, 0, FALSE, FALSE, {"DrawXAxis(1, 0, 0, 0, 0)"}},
        {"logarithmic bottom", {}, 0, 0, TRUE, FALSE, {"DrawLogXAxis(1, 0, 0, 0, 0)"}},
        {"only the top axis in use", {3001, 3001, 3001, 3001}, 0, 0, FALSE, FALSE, {"DrawXAxis(1, 1, 0, 0, 0)"}},
        {"both, the top one logarithmic", {0, 3000, 0, 0}, 0, 0, FALSE, TRUE,
         {"DrawXAxis(1, 0, 0, 0, 0)", "DrawLogXAxis(1, 1, 0, 0, 0)"}},
        {"date mode", {3000, 3000, 3000, 3000}, 1, 3, FALSE, FALSE,
         {"DrawDateXAxis(1, 0)", "DrawXAxis(1, 1, 0, 0, 0)"}},
        {"date mode, X style 4", {0, 3000, 0, 0}, 1, 4, FALSE, FALSE, {"DrawXAxis(1, 1, 0, 0, 0)"}},
    };
    for (const Case& c : cases) {
        TracedSGraph& g = MakeSGraph(1, c.codes);
        // The hook holds its own copy of the case, because the chart keeps the hook after this
        // loop step has ended.
        g.before = [c](TracedSGraph& chart) {
            chart.m_nDateMode = c.dateMode;
            chart.m_nXAxisStyle = c.xAxisStyle;
            chart.m_bXLog = c.xLog;
            chart.m_bTopXLog = c.topXLog;
        };
        // A total build draws the axes in more than one pass. Keeping the lines with "(1," leaves
        // one call for each axis, in drawing order.
        const std::vector<std::string> pass1 = [&] {
            std::vector<std::string> all = Lines(g.Trace(VXRI_TOTAL), {"DrawXAxis", "DrawLogXAxis", "DrawDateXAxis"});
            std::vector<std::string> first;
            for (const std::string& line : all)
                if (line.find("(1,") != std::string::npos) first.push_back(line);
            return first;
        }();
        EXPECT_EQ(pass1, c.calls) << c.name;
    }
}

// Extra axes 0 and 2 on and 1 off: 2 sits directly below 0; a top one
// above the plot, logarithmic through the hook.
TEST_F(SGraphImageTest, ExtraXAxesStackOutwardLeavingOutThoseSwitchedOff) {
    TracedSGraph& g = MakeSGraph();
    g.m_aExtraXAxis[0].nStyle = 0;
    g.m_aExtraXAxis[2].nStyle = 1;
    g.m_aExtraTopXAxis[3].nStyle = 0;
    g.m_aExtraTopXAxis[3].bLog = TRUE;
    const std::string trace = g.Trace(VXRI_TOTAL);
    // The steps and the plot edges are read after the trace, since they have to be those of the
    // build that drew the axes.
    const int bottomStep = g.ExtraXAxisStep(g.m_anLayoutMargins[vx::margins::kXTicks]);
    const int topStep = g.ExtraXAxisStep(g.m_anXLabelMargins[vx::margins::kTopTicks]);
    const int bottom = g.m_rcPlot.bottom, top = g.m_rcPlot.top;
    // With a step of zero the expected heights would all fall on the plot edge and show nothing
    // about stacking.
    ASSERT_GT(bottomStep, 0);
    // The height counts the axes shown, while the last argument keeps the axis's own index. With
    // the bottom at 300 and a step of 40, axis 0 lies at 340 and axis 2 at 380, not 420. On top
    // the step is subtracted.
    const std::vector<std::string> extras = {
        Call("DrawXAxis", {0, 0, 0, bottom + bottomStep, 0}),
        Call("DrawXAxis", {0, 0, 0, bottom + 2 * bottomStep, 2}),
        Call("DrawLogXAxis", {0, 1, 0, top - topStep, 3}),
    };
    // Extra axes are drawn with pass 0, which tells them from the main X axes of passes 1 and 2.
    std::vector<std::string> drawn;
    for (const std::string& line : Lines(trace, {"DrawXAxis", "DrawLogXAxis"}))
        if (line.rfind("DrawXAxis(0,", 0) == 0 || line.rfind("DrawLogXAxis(0,", 0) == 0) drawn.push_back(line);
    EXPECT_EQ(drawn, extras);
    EXPECT_EQ(Lines(trace, {"DrawXAxis"}).back(), extras[1]) << "after the X axes of pass 2";
}

// The contour legend needs both the method and its flag; for a line chart the flag changes
// nothing. Style 3 gives rows for lines but the plain legend for Contour Colors, and style 1 gives
// rows at location 1 but not at location 2.
TEST_F(SGraphImageTest, TheLegendRuleOfContourColors) {
    struct Case {
        int method;
        BOOL contourLegend;
        int style, location;
        const char* legend;
    } cases[] = {
        {VXPM_CONTOURCOLORS, TRUE, 3, 0, "DrawContourLegend()"},
        {VXPM_CONTOURCOLORS, FALSE, 3, 0, "DrawLegend(0, 0)"},
        {VXPM_CONTOURCOLORS, FALSE, 2, 3, "DrawLegendRows(0)"},
        {VXPM_CONTOURCOLORS, FALSE, 1, 1, "DrawLegendRows(0)"},
        {VXPM_CONTOURCOLORS, FALSE, 1, 2, "DrawLegend(0, 0)"},
        {VXPM_LINE, TRUE, 3, 0, "DrawLegendRows(0)"},
        {VXPM_LINE, FALSE, 1, 3, "DrawLegend(0, 0)"},
        {VXPM_LINE, FALSE, 0, 0, "DrawLegend(0, 0)"},
    };
    for (const Case& c : cases) {
        TracedSGraph& g = MakeSGraph();
        g.before = [c](TracedSGraph& chart) {
            chart.m_anCurPlottingMethod[0] = c.method;
            chart.m_bContourColorLegend = c.contourLegend;
            chart.m_nLegendStyle = c.style;
            chart.m_nLegendLocation = c.location;
        };
        // The cache calls are traced too, so the comparison also proves that exactly one legend is
        // drawn and that it lies between allocating and freeing.
        const std::vector<std::string> legend = Lines(
            g.Trace(VXRI_TOTAL), {"AllocGdiCaches", "DrawContourLegend", "DrawLegend", "DrawLegendRows", "FreeGdiCaches"});
        EXPECT_EQ(legend, (std::vector<std::string>{"AllocGdiCaches()", c.legend, "FreeGdiCaches()"}))
            << c.method << " " << c.contourLegend << " " << c.style << " " << c.location;
    }
}

TEST_F(SGraphImageTest, EveryActionGridPlacementAndAxisStyle) {
    std::string all;
    for (int separated : {0, 1}) {
        for (int gridInFront : {0, 1}) {
            for (int action : {VXRI_TOTAL, VXRI_LEGEND, VXRI_OVERLAY}) {
                TracedSGraph& g = MakeSGraph(2, {0, 3001, 1000, 2});
                g.m_nMultiAxisStyle = separated;
                g.m_bGridInFront = g.m_bCurGridInFront = gridInFront;
                g.m_nBoundZoneMode = 1;
                g.m_aExtraXAxis[1].nStyle = 0;
                g.m_bShowHorzLineAnnotations = TRUE;
                g.m_abTableShow[0] = TRUE;
                g.m_anTableLocation[0] = VXTA_AXISOUTSIDE + 1;
                // Twelve traces go into one golden text, each under a heading that names its
                // combination. The loop order is part of that text, so changing it or adding a
                // value changes the golden file.
                all += "== action " + std::to_string(action) + ", grid " + (gridInFront ? "in front" : "behind") +
                       ", " + (separated ? "separated" : "grouped") + " axes\n" + g.Trace(action);
            }
        }
    }
    vx::testing::ExpectMatchesGoldenText(all, "drawing_sequence/sgraph_calls.txt");
}

// The build's guards: a nested build from inside the build, the actions it
// knows, the forced reinitialize, and the legend's GDI caches freed.
TEST_F(SGraphImageTest, ANestedBuildOrAnUnknownActionBuildsNothing) {
    TracedSGraph& g = MakeSGraph();
    std::vector<BOOL> nested;
    // Both ways into a build are tried, the export and the method. Two entries in `nested` also
    // prove that the hook ran, and ran once.
    g.before = [&](TracedSGraph&) {
        nested.push_back(VXresetimage(handle, 0, 0));
        nested.push_back(g.ResetImage(VXRI_LEGEND, 0, 0));
    };
    EXPECT_TRUE(VXresetimage(handle, 400, 300));
    EXPECT_EQ(nested, (std::vector<BOOL>{FALSE, FALSE}));
    EXPECT_FALSE(g.m_bBuildingImage);
    EXPECT_EQ(g.m_pPenCache, nullptr) << "the legend's caches are freed by the end of the build";
    EXPECT_EQ(g.m_pBrushCache, nullptr);
    EXPECT_EQ(g.m_pHatchCache, nullptr);
    // The hook is removed so that the refusals below come from the action alone and nothing more
    // is added to `nested`.
    g.before = nullptr;
    const HMETAFILE image = g.m_hDisplayMeta;
    ASSERT_TRUE(image);
    for (int action : {3, 4, 8, 10, -1}) {
        EXPECT_FALSE(g.ResetImage(action, 400, 300)) << action;
        EXPECT_EQ(g.m_hDisplayMeta, image) << "the image stays";
    }
}

TEST_F(SGraphImageTest, APendingForcedReinitializeIsLoggedForTheScientificGraph) {
    SGraph& g = MakeSGraph();
    // Both flags are set by hand after MakeSGraph has reinitialized, so the image call itself has
    // to notice them, log the message and clear the pending one.
    g.m_bForceUpdate = TRUE;
    g.m_bReinitPending = TRUE;
    EXPECT_TRUE(VXresetimage(handle, 400, 300));
    EXPECT_TRUE(TakeLogged(50024));
    EXPECT_FALSE(g.m_bReinitPending);
}

// Lines and points against the bottom X axis, a line on the right Y axis,
// bars against the top X axis and one extra X axis below the plot.
TEST_F(SGraphImageTest, APictureWithBothXAxesBothYAxesAndAnExtraAxis) {
    SGraph& g = MakeSGraph(1, {VXPM_LINE, VXPM_POINT, VXPM_LINE + VXPM_RIGHTAXIS, VXPM_BAR + VXPM_TOPAXIS});
    g.m_aExtraXAxis[0].nStyle = 0;
    // The extra axis has a range of its own, unrelated to the data, whose x runs from 0 to 28.
    g.m_aExtraXAxis[0].fMin = 400.0f;
    g.m_aExtraXAxis[0].fMax = 700.0f;
    g.m_bShowLegend = TRUE;
    // The legend and the extra axis were set after MakeSGraph's reinitialize, so the chart is
    // reinitialized again before the image is built.
    ASSERT_TRUE(VXreinitialize(handle));
    ASSERT_TRUE(VXresetimage(handle, 600, 400));
    // Checked before the picture, so that a missing axis is reported by name and not just as a
    // difference in the image.
    EXPECT_TRUE(g.m_bHasBottomX && g.m_bHasTopX && g.m_bAnyLeftY && g.m_bAnyRightY);
    vxtest::CompareWithGolden(g.m_hDisplayMeta, 600, 400, "sgraph_image");
}

}  // namespace
