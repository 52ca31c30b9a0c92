// High-low series of the shared plotting chart: which subsets each style
// and per-subset code takes, the elements read back from the data layer and
// the hot spots they leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "graph2d/plot_chart.h"
#include "render/metafile_colors.h"
#include "render/metafile_lines.h"
#include "render/metafile_shapes.h"
#include "vxgraphs.h"
#include "vxgraphs_props.h"

namespace {

constexpr int kPoints = 4;
constexpr int kRoleColors = 3062;  // rising and falling bodies in the Close and Open colours
// Role values per subset in turn: High, Low, Open, Close, and two more.
const std::vector<float> kRoleValues = {60, 20, 30, 50, 40, 45};

std::vector<float> Series(const std::vector<float>& perSubset, int points) {
    std::vector<float> y;
    for (float v : perSubset) y.insert(y.end(), size_t(points), v);
    return y;
}

class HighLowPlotTest : public vxtest::PlotChartTest {
protected:
    // With the point hot spots of a small image, after `geometry`: the
    // Graph through its dispatch, the Scientific Graph's first axis alone.
    void Plot() override {
        graph->m_bImagePointHotSpots = TRUE;
        if (geometry) geometry(*graph);
        if (graph->m_wObjectType == VXOT_GRAPH)
            PlotChartTest::Plot();
        else
            graph->PlotHighLow(0);
    }
    // On a Y range of 0..96, 4 logical units to a value; hot spots on.
    BaseGrph& MakeHighLow(const vxtest::PlotData& data, int style) {
        BaseGrph& g = MakeChart(data);
        VXnset(hChart, VXP_nDATASHADOWS, 0);
        VXnset(hChart, VXP_bDATAHOTSPOTS, TRUE);
        VXnset(hChart, VXP_nHIGHLOWSTYLE, style);
        VXnset(hChart, VXP_nYRANGEMODE, VXRM_MINMAX);
        g.m_adYManualMin[0] = 0.0;
        g.m_adYManualMax[0] = 96.0;
        return g;
    }
    // The subsets whose roles left hot spots, and the points they lie at.
    std::set<int> SpotSubsets() const {
        std::set<int> subsets;
        for (const VXHOTSPOT& s : HotSpots()) subsets.insert(s.nIndex1);
        return subsets;
    }
    std::set<int> SpotPoints() const {
        std::set<int> points;
        for (const VXHOTSPOT& s : HotSpots()) points.insert(s.nIndex2);
        return points;
    }
    // The chart's state set just before plotting.
    std::function<void(BaseGrph&)> geometry;
    int Y(double v) const { return PlottedAt(1.0, v).second; }
    std::vector<RECT> Lines() const { return vxtest::LineSegments(graph->m_hDataMeta); }
    bool HasLine(RECT want) const {
        const std::vector<RECT> lines = Lines();
        return std::any_of(lines.begin(), lines.end(), [&](const RECT& l) {
            return l.left == want.left && l.top == want.top && l.right == want.right && l.bottom == want.bottom;
        });
    }
};

// ---- Roles

struct StyleCase {
    int style;
    std::set<int> subsets;
};

// With the axis's style one series is drawn from the axis's first subset;
// any other style draws High and Low as a stem.
TEST_F(HighLowPlotTest, AxisStyleTakesTheFirstTwoToFourSubsets) {
    const StyleCase cases[] = {{0, {0, 1}}, {1, {0, 1}}, {2, {0, 1}}, {3, {0, 1, 2}}, {4, {0, 1, 2, 3}}, {5, {0, 1, 2, 3}}};
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.style);
        MakeHighLow({.subsets = 6, .y = Series(kRoleValues, kPoints), .method = VXPM_HIGHLOW}, c.style);
        Build();
        EXPECT_EQ(SpotSubsets(), c.subsets);
        EXPECT_EQ(HotSpots().size(), c.subsets.size() * kPoints);
    }
}

// Each code takes its series' subsets; a series whose roles run past the
// axis's subsets draws nothing (and reads no colour past its list).
TEST_F(HighLowPlotTest, PerSubsetCodesTakeTheirSeries) {
    struct CodeCase {
        std::vector<int> methods;
        std::set<int> subsets;
    };
    const CodeCase cases[] = {
        {{VXPM_HIGHLOWCLOSE, VXPM_HIGHLOWCLOSE, VXPM_HIGHLOWCLOSE, VXPM_HIGHLOW1, VXPM_HIGHLOW1, VXPM_HIGHLOW2},
         {0, 1, 2, 3, 4}},
        {{VXPM_HIGHLOW2, VXPM_HIGHLOW2, VXPM_LINE, VXPM_CANDLESTICK, VXPM_CANDLESTICK, VXPM_CANDLESTICK}, {0, 1}},
        {{VXPM_OPENHIGHLOWCLOSE, VXPM_OPENHIGHLOWCLOSE, VXPM_OPENHIGHLOWCLOSE, VXPM_OPENHIGHLOWCLOSE,
          VXPM_CANDLESTICK, VXPM_CANDLESTICK},
         {0, 1, 2, 3}},
    };
    for (const CodeCase& c : cases) {
        MakeHighLow({.subsets = 6, .y = Series(kRoleValues, kPoints), .subsetMethods = c.methods}, 0);
        Build();
        EXPECT_EQ(SpotSubsets(), c.subsets);
    }
}

// ---- Elements

// A zero is the null value: the Open of the second point is missing.
TEST_F(HighLowPlotTest, AMissingRoleValueLeavesThePointOut) {
    std::vector<float> y = Series({60, 20, 30, 50}, kPoints);
    y[2 * kPoints + 1] = 0.0f;
    MakeHighLow({.subsets = 4, .y = y, .method = VXPM_HIGHLOW}, 4);
    Build();
    EXPECT_EQ(SpotPoints(), (std::set<int>{0, 2, 3}));
}

// Lines in pixel widths: equal High and Low still draw a stem one unit
// long, an Open equal to the Close draws a flat candle body.
TEST_F(HighLowPlotTest, FlatElementsStillDraw) {
    MakeHighLow({.subsets = 4, .y = Series({40, 40, 30, 30}, 1), .method = VXPM_HIGHLOW}, 5);
    VXnset(hChart, VXP_bPIXELLINEWIDTHS, TRUE);
    Build();
    const RECT& plot = graph->m_rcPlot;
    const int mid = (plot.left + plot.right) / 2;
    const std::vector<RECT> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].top, Y(40));
    EXPECT_EQ(lines[0].bottom, Y(40) + 1);
    EXPECT_NEAR(lines[0].left, mid, 1);
    EXPECT_EQ(lines[1].top, Y(30));
    EXPECT_EQ(lines[1].bottom, Y(30));
    EXPECT_LT(lines[1].left, mid);
    EXPECT_GT(lines[1].right, mid);
}

// Ticks to the left at Open and to the right at Close, the stem between.
TEST_F(HighLowPlotTest, OpenAndCloseTicksFlankTheStem) {
    MakeHighLow({.subsets = 4, .y = Series({60, 20, 30, 50}, 1), .method = VXPM_HIGHLOW}, 4);
    VXnset(hChart, VXP_bPIXELLINEWIDTHS, TRUE);
    Build();
    const std::vector<RECT> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    const RECT open = lines[0], close = lines[1], stem = lines[2];
    EXPECT_EQ(stem.left, stem.right);
    EXPECT_EQ(stem.top, Y(60));
    EXPECT_EQ(stem.bottom, Y(20));
    EXPECT_EQ(open.top, Y(30));
    EXPECT_EQ(open.right, stem.left);
    EXPECT_LT(open.left, stem.left);
    EXPECT_EQ(close.top, Y(50));
    EXPECT_GT(close.left, stem.left);
}

// Role colours: a rising candle in the Close subset's colour, a falling
// one in the Open subset's; solid parts drawn as rectangles.
TEST_F(HighLowPlotTest, RoleColoursFillRisingAndFallingBodies) {
    std::vector<float> y = Series({60, 20, 30, 50}, 2);
    y[2 * 2 + 1] = 50, y[3 * 2 + 1] = 30;  // the second point falls
    MakeHighLow({.subsets = 4, .y = y, .method = VXPM_HIGHLOW}, 5);
    VXnset(hChart, kRoleColors, TRUE);
    Build();
    const std::vector<vxtest::Box> boxes = vxtest::Rectangles(graph->m_hDataMeta);
    ASSERT_EQ(boxes.size(), 4u);  // stem, body per point
    EXPECT_EQ(boxes[1].top, Y(50));
    EXPECT_EQ(boxes[1].bottom, Y(30));
    ExpectDataLayerMatchesGolden("high_low_candles");
}

// The 5000-unit space shown at 1000 pixels, five units to a pixel.
constexpr int kScaledSpace = 5000, kScaledPixels = 1000;

void ShowScaled(BaseGrph& g) { g.m_nImageWidth = g.m_nImageHeight = kScaledPixels; }

// Dense bars are never narrower than the fixed 16 pixels' worth of the
// 5000 space on each side of the point.  (Shown at fewer pixels the half
// width snaps onto a pixel edge, and may lose part of a pixel.)
TEST_F(HighLowPlotTest, FixedBarPixelsKeepDenseElementsWide) {
    constexpr int kDense = 400;  // 10 units apart
    MakeHighLow({.subsets = 2, .y = Series({60, 20}, kDense), .method = VXPM_HIGHLOW}, 1);
    Build(kScaledSpace, kScaledSpace);
    const std::vector<vxtest::Box> bars = vxtest::Rectangles(graph->m_hDataMeta);
    ASSERT_EQ(bars.size(), size_t(kDense));
    for (const vxtest::Box& b : bars) EXPECT_GE(b.right - b.left, 32) << b;
}

// A candle body thinner than 1.15 device pixels grows downward on the page
// to that height, rising or falling.
TEST_F(HighLowPlotTest, AThinBodyGrowsToOnePointFifteenPixels) {
    MakeHighLow({.subsets = 4, .y = {60, 60, 20, 20, 30, 30.05f, 30.05f, 30}, .method = VXPM_HIGHLOW}, 5);
    VXnset(hChart, kRoleColors, TRUE);
    geometry = ShowScaled;
    Build(kScaledSpace, kScaledSpace);
    const std::vector<vxtest::Box> boxes = vxtest::Rectangles(graph->m_hDataMeta);
    ASSERT_EQ(boxes.size(), 4u);  // stem, body per point
    const int pixels = int(1.15 * kScaledSpace / kScaledPixels);
    for (const vxtest::Box& body : {boxes[1], boxes[3]}) {
        EXPECT_EQ(body.top, Y(30.05)) << body;
        EXPECT_EQ(body.bottom - body.top, pixels) << body;
    }
}

// Labels keep clear of the stem and of each tick or body; under data
// shadows of nothing.
TEST_F(HighLowPlotTest, OccupiedBoxesPerVariantNoneUnderShadows) {
    const struct {
        int style, boxes;
    } cases[] = {{1, 1}, {2, 3}, {3, 2}, {4, 3}, {5, 2}};
    const int avoid[] = {1};
    for (const auto& c : cases) {
        for (const int shadows : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "style " << c.style << " shadows " << shadows);
            MakeHighLow({.subsets = 4, .y = Series({60, 20, 30, 50}, kPoints), .method = VXPM_HIGHLOW}, c.style);
            VXnset(hChart, VXP_nDATASHADOWS, shadows);
            VXvset(hChart, VXP_anAVOIDSUBSETLINES, avoid, 1);
            Build();
            EXPECT_EQ(graph->m_aOccupiedRects.GetSize(), shadows ? 0 : c.boxes * kPoints);
        }
    }
}

// The shadow is the element again in black, offset right and down.
TEST_F(HighLowPlotTest, ShadowsRepeatTheLinesOffsetInBlack) {
    MakeHighLow({.subsets = 4, .y = Series({60, 20, 30, 50}, 1), .method = VXPM_HIGHLOW}, 4);
    VXnset(hChart, VXP_bPIXELLINEWIDTHS, TRUE);
    VXnset(hChart, VXP_nDATASHADOWS, 1);
    Build();
    const std::vector<RECT> lines = Lines();
    ASSERT_EQ(lines.size(), 6u);  // stem and two ticks, shadow first
    const int dx = lines[0].left - lines[5].left, dy = lines[0].top - lines[5].top;
    EXPECT_GT(dx, 0);
    EXPECT_GT(dy, 0);
    for (size_t k = 0; k < 3; ++k) {
        const RECT& l = lines[k];
        EXPECT_TRUE(HasLine({l.left - dx, l.top - dy, l.right - dx, l.bottom - dy})) << k;
    }
    const std::vector<COLORREF> pens = vxtest::SegmentColors(DataRecords());
    EXPECT_EQ(std::vector<COLORREF>(pens.begin(), pens.begin() + 3), std::vector<COLORREF>(3, 0x000000));
}

// Per-point colours: the stem in the High subset's colour of the point, a
// rising body in the Close subset's, a falling one in the background or,
// with role colours, in the Open subset's.
TEST_F(HighLowPlotTest, PointColoursColourEachElement) {
    constexpr COLORREF kHigh0 = 0x0000FF, kHigh1 = 0x00FF00, kOpen1 = 0x00FFFF, kClose0 = 0xFF0000;
    for (const BOOL roleColors : {FALSE, TRUE}) {
        SCOPED_TRACE(roleColors);
        MakeHighLow({.subsets = 4, .y = {60, 60, 20, 20, 30, 50, 50, 30}, .method = VXPM_HIGHLOW}, 5);
        const DWORD colors[] = {kHigh0, kHigh1, 0x808000, 0x808000, 0x800080, kOpen1, kClose0, 0x008080};
        VXvset(hChart, VXP_adwPOINTCOLORS, colors, 8);
        VXnset(hChart, kRoleColors, roleColors);
        Build();
        const std::vector<vxtest::MetafileRecord> records = DataRecords();
        EXPECT_EQ(vxtest::SegmentColors(records), (std::vector<COLORREF>{kHigh0, kHigh1}));
        std::vector<COLORREF> bodies;
        for (const vxtest::ColoredRecord& r : vxtest::ColoredRecords(records))
            if (r.function == META_RECTANGLE) bodies.push_back(r.brush);
        EXPECT_EQ(bodies, (std::vector<COLORREF>{kClose0, roleColors ? kOpen1 : graph->m_crGraphBack}));
    }
}

// ---- Where elements stand

// The Scientific Graph places each element at the X of its High subset and
// leaves out the null X.
TEST_F(HighLowPlotTest, ScientificGraphPlacesByXAndSkipsTheNullX) {
    const float kNullX = -1.0f;
    MakeHighLow({.type = VXOT_SGRAPH, .subsets = 2, .y = Series({60, 20}, kPoints), .x = {1, 2.5f, kNullX, 4, 9, 9, 9, 9}},
                2);
    const double nullX = kNullX;
    VXvset(hChart, VXP_dNULLDATAVALUEX, &nullX, 1);
    VXnset(hChart, VXP_bPIXELLINEWIDTHS, TRUE);
    Build();
    EXPECT_EQ(SpotPoints(), (std::set<int>{0, 1, 3}));
    const std::vector<RECT> stems = Lines();
    ASSERT_EQ(stems.size(), 3u);
    const double xs[] = {1, 2.5, 4};
    for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(stems[k].left, PlottedAt(xs[k], 60).first, 1) << k;
}

// On a logarithmic X axis an X at or below zero has no place.
TEST_F(HighLowPlotTest, LogarithmicXLeavesOutXWithoutAPlace) {
    MakeHighLow({.type = VXOT_SGRAPH, .subsets = 2, .y = Series({60, 20}, kPoints), .x = {1, 0, 10, -3, 1, 1, 1, 1}},
                2);
    geometry = [](BaseGrph& g) {
        g.m_bXLog = TRUE;
        g.m_dXDrawnMin = 0.0;  // decades
        g.m_dXUnitsToLogical = 200.0;
    };
    VXnset(hChart, VXP_bPIXELLINEWIDTHS, TRUE);
    Build();
    const std::vector<RECT> stems = Lines();
    ASSERT_EQ(stems.size(), 2u);
    EXPECT_NEAR(stems[0].left, graph->m_rcPlot.left, 1);
    EXPECT_NEAR(stems[1].left, graph->m_rcPlot.left + 200, 1);
}

// A partial redraw places the points by the points shown, passing over
// one beyond them.
TEST_F(HighLowPlotTest, PartialRedrawPlacesPointsByThePointsShown) {
    MakeHighLow({.subsets = 2, .y = Series({60, 20}, 6), .method = VXPM_HIGHLOW}, 2);
    VXnset(hChart, VXP_bPIXELLINEWIDTHS, TRUE);
    BuildPartial({2, 3, 4}, {3, 5});
    EXPECT_EQ(SpotPoints(), (std::set<int>{3}));
    const std::vector<RECT> stems = Lines();
    ASSERT_EQ(stems.size(), 1u);
    EXPECT_NEAR(stems[0].left, PlottedAt(2, 60).first, 1);
}

// A code's axis modifier puts the series on the right Y axis (1000s), on
// the top X and right Y axes (2000s) or on the top X axis (3000s).
TEST_F(HighLowPlotTest, AxisModifiersChooseTheRightYAndTopXAxes) {
    const struct {
        int modifier;
        bool rightY, topX;
    } cases[] = {{1000, true, false}, {2000, true, true}, {3000, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modifier);
        const int code = VXPM_HIGHLOW2 + c.modifier;
        MakeHighLow({.subsets = 2, .y = Series({60, 20}, 1), .subsetMethods = {code, code}}, 0);
        VXnset(hChart, VXP_bPIXELLINEWIDTHS, TRUE);
        const vx::ShownPos first{0};
        geometry = [&](BaseGrph& g) {
            g.m_adRightYMin[first] = 10.0;
            g.m_adRightYScale[first] = 2.0;
            g.m_dTopXMin = 0.0;
            g.m_dTopXScale = 100.0;
        };
        Build();
        const std::vector<RECT> stems = Lines();
        ASSERT_EQ(stems.size(), 1u);
        const BaseGrph& g = *graph;
        const int bottom = g.m_arcAxisArea[first].bottom;
        EXPECT_EQ(stems[0].top, c.rightY ? int(bottom - 50 * 2.0) : Y(60));
        EXPECT_EQ(stems[0].bottom, c.rightY ? int(bottom - 10 * 2.0) : Y(20));
        EXPECT_NEAR(stems[0].left, c.topX ? g.m_rcPlot.left + 100 : PlottedAt(1, 60).first, 1);
    }
}

// ---- Hot spots

// Dense points: of neighbours whose High boxes overlap only the first is
// reported.
TEST_F(HighLowPlotTest, OverlappingHighBoxesReportOnlyTheFirst) {
    constexpr int kDense = 200;
    MakeHighLow({.subsets = 2, .y = Series({60, 20}, kDense), .method = VXPM_HIGHLOW}, 2);
    graph->m_dBarWidth = 1.5;
    Build();
    std::vector<RECT> highs;
    for (const VXHOTSPOT& s : HotSpots())
        if (s.nIndex1 == 0) highs.push_back(s.rcArea);
    ASSERT_FALSE(highs.empty());
    EXPECT_LT(highs.size(), size_t(kDense));
    EXPECT_EQ(HotSpots().front().nIndex2, 0);
    for (size_t k = 1; k < highs.size(); ++k) {
        RECT common;
        EXPECT_FALSE(::IntersectRect(&common, &highs[k - 1], &highs[k])) << k;
    }
}

// A High outside the axis area leaves no High box behind, so the next
// point is measured against none: every in-range point of a dense run
// that alternates with such Highs keeps its hot spots.
TEST_F(HighLowPlotTest, AHighOutsideTheAreaClearsTheLastHighBox) {
    constexpr int kDense = 400;  // so close that every second box overlaps
    std::vector<float> y = Series({60, 20}, kDense);
    for (int p = 1; p < kDense; p += 2) y[size_t(p)] = 1000;
    MakeHighLow({.subsets = 2, .y = y, .method = VXPM_HIGHLOW}, 2);
    Build();
    std::set<int> highs;
    for (const VXHOTSPOT& s : HotSpots())
        if (s.nIndex1 == 0) highs.insert(s.nIndex2);
    ASSERT_EQ(highs.size(), size_t(kDense / 2));
    EXPECT_EQ(*highs.rbegin(), kDense - 2);
}

}  // namespace
