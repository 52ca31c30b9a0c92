// High-low series of the shared plotting chart: which subsets each style
// and per-subset code takes, the elements read back from the data layer and
// the hot spots they leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "graph2d/plot_chart.h"
#include "render/metafile_lines.h"
#include "render/metafile_shapes.h"
#include "vxgraphs.h"
#include "vxgraphs_props.h"

namespace {

constexpr int kPoints = 4;
// Role values per subset in turn: High, Low, Open, Close, and two more.
const std::vector<float> kRoleValues = {60, 20, 30, 50, 40, 45};

std::vector<float> Series(const std::vector<float>& perSubset, int points) {
    std::vector<float> y;
    for (float v : perSubset) y.insert(y.end(), size_t(points), v);
    return y;
}

class HighLowPlotTest : public vxtest::PlotChartTest {
protected:
    // Through the dispatch, with the point hot spots of a small image.
    void Plot() override {
        graph->m_bImagePointHotSpots = TRUE;
        PlotChartTest::Plot();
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
    VXnset(hChart, 3062, TRUE);
    Build();
    const std::vector<vxtest::Box> boxes = vxtest::Rectangles(graph->m_hDataMeta);
    ASSERT_EQ(boxes.size(), 4u);  // stem, body per point
    EXPECT_EQ(boxes[1].top, Y(50));
    EXPECT_EQ(boxes[1].bottom, Y(30));
    ExpectDataLayerMatchesGolden("high_low_candles");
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

}  // namespace
