// Lines, steps and sticks of one axis, read back from the data layer as
// the segments, symbols and markers they drew and the hot spots they left.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "graph2d/plot_chart.h"
#include "render/metafile_lines.h"
#include "vxgraphs_props.h"

namespace {

constexpr int kNullDataGaps = 3066;
constexpr int kLineShadows = 3177;
constexpr int kSquareSymbol = 5;  // solid square: symbols show as rectangles
constexpr WORD kMarkerRecord = META_ELLIPSE, kSymbolRecord = META_RECTANGLE;

// Lines as {x1, y1, x2, y2} and points as {x, y}, which print when they differ.
using Line = std::array<int, 4>;
using Spot = std::pair<int, int>;

// A value pair as data: X (the point number in the Graph) and Y.
struct Value {
    double x, y;
};
struct Segment {
    Value from, to;
};

class LinePlotTest : public vxtest::PlotChartTest {
protected:
    void Plot() override {
        graph->m_bImagePointHotSpots = TRUE;
        graph->m_nPlottedSubsetPos = plottedEntry;
        if (geometry) geometry(*graph);
        graph->PlotLine(0, sticks, step);
    }

    // Where the routine places a value pair against the bottom X and left Y axis.
    Spot At(Value v) const { return PlottedAt(v.x, v.y); }
    std::vector<Line> Expected(const std::vector<Segment>& segments) const {
        std::vector<Line> lines;
        for (const Segment& s : segments) {
            const Spot a = At(s.from), b = At(s.to);
            lines.push_back({a.first, a.second, b.first, b.second});
        }
        return lines;
    }
    std::vector<Spot> Expected(const std::vector<Value>& values) const {
        std::vector<Spot> points;
        for (const Value& v : values) points.push_back(At(v));
        return points;
    }

    std::vector<Line> Lines() const {
        std::vector<Line> lines;
        for (const RECT& r : vxtest::LineSegments(graph->m_hDataMeta)) lines.push_back({r.left, r.top, r.right, r.bottom});
        return lines;
    }
    // The centres of the rectangles or ellipses drawn.
    std::vector<Spot> Centres(WORD function) const {
        std::vector<Spot> centres;
        for (const vxtest::MetafileRecord& r : DataRecords())
            if (r.function == function) centres.push_back({(r.At(1) + r.At(3)) / 2, (r.At(0) + r.At(2)) / 2});
        return centres;
    }
    std::vector<VXHOTSPOT> HotSpots() const {
        std::vector<VXHOTSPOT> spots(size_t(graph->m_aHotSpots.GetSize()));
        for (int i = 0; i < graph->m_aHotSpots.GetSize(); ++i) graph->m_aHotSpots.GetAt(i, &spots[size_t(i)]);
        return spots;
    }

    BaseGrph& MakeLines(const vxtest::PlotData& data) {
        BaseGrph& g = MakeChart(data);
        std::vector<int> squares(size_t(data.subsets), kSquareSymbol);
        VXvset(hChart, VXP_anSUBSETPOINTTYPES, squares.data(), int(squares.size()));
        return g;
    }

    int sticks = 0, step = 0, plottedEntry = -1;
    // What a test sets on the built geometry before the routine runs.
    std::function<void(BaseGrph&)> geometry;
};

// Null value 0: a Y of 0 is a missing point.
TEST_F(LinePlotTest, GapRules) {
    struct Case {
        const char* what;
        vxtest::PlotData data;
        bool nullGaps = false, markPoints = false;
        double maxXGap = 1e37;
        bool lookBack = false;
        int sticks = 0, step = 0;
        std::vector<Segment> lines;
        std::vector<Value> symbols = {};
        std::vector<Value> markers = {};
    };
    const Case cases[] = {
        {"null gaps off bridge a missing point", {.y = {2, 0, 4, 6}}, false, false, 1e37, false, 0, 0,
         {{{1, 2}, {3, 4}}, {{3, 4}, {4, 6}}}},
        {"null gaps on: the points alone between breaks become symbols", {.y = {2, 0, 4, 0, 6, 8}}, true, false,
         1e37, false, 0, 0, {{{5, 6}, {6, 8}}}, {{1, 2}, {3, 4}}},
        {"Mark Points keeps them markers", {.y = {2, 0, 4, 0, 6, 8}}, true, true, 1e37, false, 0, 0,
         {{{5, 6}, {6, 8}}}, {}, {{1, 2}, {3, 4}, {5, 6}, {6, 8}}},
        {"a missing last point still marks the last drawn one", {.y = {2, 4, 0}}, false, true, 1e37, false, 0, 0,
         {{{1, 2}, {2, 4}}}, {}, {{1, 2}, {2, 4}}},
        {"a missing last point ends a lone run with its symbol", {.y = {2, 0, 4, 0}}, true, false, 1e37, false, 0,
         0, {}, {{1, 2}, {3, 4}}},
        {"a point broken off last stands alone", {.y = {2, 3, 0, 4}}, true, false, 1e37, false, 0, 0,
         {{{1, 2}, {2, 3}}}, {{4, 4}}},
        {"a point within the tolerance clears the gap",
         {.type = VXOT_SGRAPH, .y = {2, 0, 2, 4}, .x = {1, 2, 1, 3}}, true, false, 1e37, false, 0, 0,
         {{{1, 2}, {3, 4}}}},
        {"an X gap breaks the line", {.type = VXOT_SGRAPH, .y = {1, 2, 3, 4}, .x = {1, 2, 5, 6}}, false, false, 1.5,
         false, 0, 0, {{{1, 1}, {2, 2}}, {{5, 3}, {6, 4}}}},
        {"the look-back finds the reference subset inside the gap",
         {.type = VXOT_SGRAPH, .subsets = 2, .y = {1, 2, 3, 4, 1, 1, 1, 1}, .x = {1, 2, 5, 6, 2.5, 3.5, 9, 10}},
         false, false, 1.5, true, 0, 0, {{{1, 1}, {2, 2}}, {{2, 2}, {5, 3}}, {{5, 3}, {6, 4}}}},
        {"the look-back confirms a gap the reference subset has too",
         {.type = VXOT_SGRAPH, .subsets = 2, .y = {1, 2, 3, 4, 1, 1, 1, 1}, .x = {1, 2, 5, 6, 1.5, 2, 9, 10}},
         false, false, 1.5, true, 0, 0, {{{1, 1}, {2, 2}}, {{5, 3}, {6, 4}}}},
        {"steps take no X gap", {.type = VXOT_SGRAPH, .y = {1, 2, 3}, .x = {1, 2, 5}}, false, false, 1.5, false, 0, 1,
         {{{1, 1}, {2, 1}}, {{2, 1}, {2, 2}}, {{2, 2}, {5, 2}}, {{5, 2}, {5, 3}}}},
        {"a step crosses a null gap that is off", {.y = {5, 0, 8}}, false, false, 1e37, false, 0, 1,
         {{{1, 5}, {3, 5}}, {{3, 5}, {3, 8}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeLines(c.data);
        VXnset(hChart, kNullDataGaps, c.nullGaps);
        VXnset(hChart, VXP_bMARKPOINTS, c.markPoints);
        VXvset(hChart, VXP_dMAXXGAP, &c.maxXGap, 1);
        if (c.lookBack) VXnset(hChart, VXP_bXLABELZEROPAD, TRUE);
        sticks = c.sticks, step = c.step;
        plottedEntry = c.data.subsets > 1 ? 0 : -1;
        Build();
        EXPECT_EQ(Lines(), Expected(c.lines));
        EXPECT_EQ(Centres(kSymbolRecord), Expected(c.symbols));
        EXPECT_EQ(Centres(kMarkerRecord), Expected(c.markers));
    }
}

TEST_F(LinePlotTest, StepGoesAcrossThenUp) {
    MakeLines({.y = {5, 8}});
    step = 1;
    Build();
    EXPECT_EQ(Lines(), Expected({{{1, 5}, {2, 5}}, {{2, 5}, {2, 8}}}));
}

// The Scientific Graph's sticks stand on the zero line, or on the edge of
// the axis area the range keeps to.
TEST_F(LinePlotTest, SticksStandOnTheirBase) {
    struct Case {
        double min, max;
        int base;  // 0 the zero line, 1 the area's bottom, -1 its top
    };
    for (const Case& c : {Case{-5, 10, 0}, Case{2, 10, 1}, Case{-10, -2, -1}}) {
        SCOPED_TRACE(c.min);
        MakeLines({.type = VXOT_SGRAPH, .y = {3, 4}, .x = {1, 2}});
        sticks = 1;
        const vx::ShownPos first{0};
        geometry = [&](BaseGrph& g) {
            g.m_adYMin[first] = c.min;
            g.m_adYMax[first] = c.max;
            g.m_abBarsFromZero[0] = TRUE;
        };
        Build();
        const CRect area = graph->m_arcAxisArea[first];
        const int base = c.base == 1    ? area.bottom
                         : c.base == -1 ? area.top
                                        : int(double(area.bottom) + c.min * graph->m_adYScale[first]);
        const std::vector<Line> lines = Lines();
        ASSERT_EQ(lines.size(), 2u);
        for (const Line& line : lines) {
            EXPECT_EQ(line[0], line[2]);
            EXPECT_EQ(line[3], base);
        }
    }
}


// The Polar Graph's fields as its build leaves them: a square of 400 units
// about (300, 240), 20 units per radius unit in the polar modes (radius
// 0..10) and 200 in the Smith modes.
struct PolarCase {
    const char* what;
    int mode;
    bool clockwise;
    int zeroAngle;
    std::vector<float> x, y;  // angle or resistance, radius or reactance
    Spot first;               // where the first point drawn lands
};

TEST_F(LinePlotTest, PolarAndSmithPositions) {
    const PolarCase cases[] = {
        {"Smith: r 1, x 0 at the centre", 1, false, 0, {1, 2}, {0, 0}, {300, 240}},
        {"Smith: r 0, x 1 at the top", 1, false, 0, {0, 2}, {1, 0}, {300, 40}},
        {"admittance: r 0, x 1 at the bottom", 3, false, 0, {0, 2}, {1, 0}, {300, 440}},
        {"polar: 90 degrees straight above", 0, false, 0, {90, 0}, {5, 5}, {300, 140}},
        {"polar clockwise: 90 degrees straight below", 0, true, 0, {90, 0}, {5, 5}, {300, 340}},
        {"polar: a zero angle of 90 turns 0 degrees upward", 0, false, 90, {0, 45}, {5, 5}, {300, 140}},
        {"Smith: a negative resistance is missing", 1, false, 0, {-1, 1}, {0, 0}, {300, 240}},
    };
    for (const PolarCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<float> x = c.x, y = c.y;
        MakeLines({.type = VXOT_PGRAPH, .y = y, .x = x});
        // 0 is a resistance and a reactance here, not a missing value.
        const double missing = -999.0;
        VXvset(hChart, VXP_dNULLDATAVALUE, &missing, 1);
        VXvset(hChart, VXP_dNULLDATAVALUEX, &missing, 1);
        geometry = [&](BaseGrph& g) {
            const bool smith = c.mode == 1 || c.mode == 3;
            g.m_nPolarMode = c.mode;
            g.m_bInvertX = c.clockwise;
            g.m_nAxisSeparatorStyle = c.zeroAngle;
            g.m_rcPolarPlot = CRect(100, 40, 500, 440);
            g.m_adYMin[vx::ShownPos(0)] = 0.0;
            g.m_adYMax[vx::ShownPos(0)] = 10.0;
            const double perUnit = smith ? 200.0 : 20.0;
            g.m_dXUnitsToLogical = g.m_adYScale[vx::ShownPos(0)] = perUnit;
        };
        Build();
        const std::vector<vxtest::MetafileRecord> records = DataRecords();
        const auto move = std::find_if(records.begin(), records.end(),
                                       [](const vxtest::MetafileRecord& r) { return r.function == META_MOVETO; });
        ASSERT_NE(move, records.end());
        EXPECT_NEAR(move->At(1), c.first.first, 1);
        EXPECT_NEAR(move->At(0), c.first.second, 1);
        // The missing first point leaves the other alone: nothing to join.
        if (c.x[0] < 0) {
            EXPECT_TRUE(Lines().empty());
        }
    }
}

// Hot spots of type 5 by subset and point, inside the axis area only and
// never over the last one recorded.
TEST_F(LinePlotTest, HotSpotsStayInTheAxisAreaAndApart) {
    std::vector<float> y(300, 5.0f);
    y[100] = 50.0f;  // far above the axis area
    MakeLines({.y = y});
    VXnset(hChart, VXP_bDATAHOTSPOTS, TRUE);
    geometry = [](BaseGrph& g) {
        g.m_adYMin[vx::ShownPos(0)] = 0.0;
        g.m_adYScale[vx::ShownPos(0)] = 20.0;
    };
    Build();
    const std::vector<VXHOTSPOT> spots = HotSpots();
    ASSERT_GT(spots.size(), 10u);
    EXPECT_LT(spots.size(), 300u);
    const CRect area = graph->m_arcAxisArea[vx::ShownPos(0)];
    for (size_t k = 0; k < spots.size(); ++k) {
        const VXHOTSPOT& h = spots[k];
        EXPECT_EQ(h.nType, VXHS_DATAPOINT);
        EXPECT_EQ(h.nIndex1, 0);
        EXPECT_NE(h.nIndex2, 100);
        EXPECT_TRUE(area.PtInRect(CPoint(h.rcArea.left, h.rcArea.top)));
        if (k > 0) {
            EXPECT_LE(spots[k - 1].rcArea.right, h.rcArea.left);
        }
    }
}

TEST_F(LinePlotTest, ShadowsLieRightAndBelowInBlack) {
    MakeLines({.y = {2, 6, 3}});
    VXnset(hChart, kLineShadows, TRUE);
    Build();
    const std::vector<Line> lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    const int s = std::max(1, graph->m_nThinLineWidth / 2);
    for (size_t k = 0; k < 2; ++k)
        EXPECT_EQ(lines[k], (Line{lines[k + 2][0] + s, lines[k + 2][1] + s, lines[k + 2][2] + s, lines[k + 2][3] + s}));
    // The shadow's pen is the first one made, in black.
    const std::vector<vxtest::MetafileRecord> records = DataRecords();
    const auto pen = std::find_if(records.begin(), records.end(),
                                  [](const vxtest::MetafileRecord& r) { return r.function == META_CREATEPENINDIRECT; });
    ASSERT_NE(pen, records.end());
    EXPECT_EQ(pen->params[3] | pen->params[4] << 16, 0u);
}

TEST_F(LinePlotTest, PerPointColorsColourTheSegmentsTheyEnd) {
    for (const BOOL fromStart : {FALSE, TRUE}) {
        SCOPED_TRACE(fromStart);
        MakeLines({.y = {2, 6, 3}});
        const DWORD colors[] = {0x0000FF, 0x00FF00, 0xFF0000};
        VXvset(hChart, VXP_adwPOINTCOLORS, colors, 3);
        graph->m_bLineColorFromStart = fromStart;
        Build();
        const std::vector<COLORREF> expected =
            fromStart ? std::vector<COLORREF>{0x0000FF, 0x00FF00} : std::vector<COLORREF>{0x00FF00, 0xFF0000};
        EXPECT_EQ(vxtest::SegmentColors(DataRecords()), expected);
    }
}


// Not finite values, and values at or below 0 on a logarithmic axis, are
// missing points: the line bridges them.
TEST_F(LinePlotTest, ValuesWithoutAPlaceAreMissing) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    MakeLines({.type = VXOT_SGRAPH, .y = {10, nan, 100, -5, 0, 1000, 10}, .x = {1, 2, 3, 4, 5, inf, 7}});
    const double missing = -999.0;
    VXvset(hChart, VXP_dNULLDATAVALUE, &missing, 1);
    const vx::ShownPos first{0};
    geometry = [&](BaseGrph& g) {
        g.m_abYLog[first] = TRUE;
        g.m_adYMin[first] = 0.0;  // decades
        g.m_adYScale[first] = 100.0;
    };
    Build();
    auto at = [&](double x, double decades) {
        return At({x, decades + graph->m_adYMin[first]});
    };
    const Spot p1 = at(1, 1), p3 = at(3, 2), p7 = at(7, 1);
    EXPECT_EQ(Lines(), (std::vector<Line>{{p1.first, p1.second, p3.first, p3.second},
                                          {p3.first, p3.second, p7.first, p7.second}}));
}

// A subset whose only point is its last still gets that point's marker and
// hot spot.
TEST_F(LinePlotTest, TheOnlyPointIsMarked) {
    for (const std::vector<float>& y : {std::vector<float>{5}, std::vector<float>{0, 0, 5}}) {
        SCOPED_TRACE(y.size());
        MakeLines({.y = y});
        VXnset(hChart, VXP_bMARKPOINTS, TRUE);
        VXnset(hChart, VXP_bDATAHOTSPOTS, TRUE);
        Build();
        EXPECT_EQ(Centres(kMarkerRecord), Expected(std::vector<Value>{{double(y.size()), 5}}));
        ASSERT_EQ(HotSpots().size(), 1u);
        EXPECT_EQ(HotSpots()[0].nIndex2, int(y.size()) - 1);
    }
}

// A last point dropped as lying on the last drawn one still lets that one
// have its marker.
TEST_F(LinePlotTest, ALastPointOnTheLastDrawnStillMarksIt) {
    MakeLines({.type = VXOT_SGRAPH, .y = {2, 3, 3}, .x = {1, 2, 2}});
    VXnset(hChart, VXP_bMARKPOINTS, TRUE);
    Build();
    EXPECT_EQ(Centres(kMarkerRecord), Expected(std::vector<Value>{{1, 2}, {2, 3}}));
}

// The comparison call draws the comparison subsets of the axis, the other
// call the rest.
TEST_F(LinePlotTest, ComparisonSubsetsHaveACallOfTheirOwn) {
    for (const BOOL comparison : {FALSE, TRUE}) {
        SCOPED_TRACE(comparison);
        MakeLines({.subsets = 2, .y = {1, 2, 5, 6}});
        geometry = [&](BaseGrph& g) {
            g.m_aComparisonSubsets[0].RemoveAll();
            g.m_aComparisonSubsets[0].Add(1);
            g.m_bPlottingComparison = comparison;
        };
        Build();
        graph->m_bPlottingComparison = FALSE;
        const std::vector<Segment> drawn =
            comparison ? std::vector<Segment>{{{1, 5}, {2, 6}}} : std::vector<Segment>{{{1, 1}, {2, 2}}};
        EXPECT_EQ(Lines(), Expected(drawn));
    }
}

TEST_F(LinePlotTest, AStopRequestDrawsNothing) {
    MakeLines({.subsets = 2, .y = {1, 2, 3, 4, 5, 6}});
    geometry = [](BaseGrph& g) { g.m_bStopDrawing = TRUE; };
    Build();
    EXPECT_TRUE(Lines().empty());
}

// The texts the data layer drew, in order.
std::vector<std::string> Texts(const std::vector<vxtest::MetafileRecord>& records) {
    std::vector<std::string> texts;
    for (const vxtest::MetafileRecord& r : records) {
        if (r.function != META_TEXTOUT) continue;
        const auto* chars = reinterpret_cast<const char*>(r.params.data() + 1);
        texts.emplace_back(chars, size_t(r.At(0)));
    }
    return texts;
}

// The Scientific Graph labels its points by the label source; a host's
// label of any length is cut when drawn.
TEST_F(LinePlotTest, DataLabelsByTheirSource) {
    const std::string longLabel(200, 'L');
    struct Case {
        int source;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {1, {"1.000, 2.000", "3.000, 4.500"}},
        {2, {"first", longLabel.substr(0, 63)}},
        {3, {"one", "two"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        MakeLines({.type = VXOT_SGRAPH, .y = {2, 4.5f}, .x = {1, 3}});
        VXnset(hChart, VXP_bSHOWDATALABELS, TRUE);
        VXnset(hChart, VXP_nDATALABELSOURCE, c.source);
        const std::string points = "first\t" + longLabel;
        VXvset(hChart, VXP_aszPOINTLABELS, points.c_str(), 2);
        VXvset(hChart, VXP_aszDATALABELS, "one\ttwo", 2);
        Build();
        EXPECT_EQ(Texts(DataRecords()), c.texts);
    }
}



// A partial redraw places the Graph's points by the points shown: the one
// before the first shown lands at 0, clamped to the plot's left edge, and
// one beyond them is passed over.
TEST_F(LinePlotTest, PartialRedrawPlacesPointsByThePointsShown) {
    MakeLines({.y = {1, 2, 3, 4, 5, 6}});
    BuildPartial({2, 3, 4}, {1, 2, 5});
    const Spot second = At({1, 3});
    EXPECT_EQ(Lines(), (std::vector<Line>{{int(graph->m_rcPlot.left), At({0, 2}).second, second.first, second.second}}));
}

// A histogram of two subsets draws each one's bin counts as a line; a
// constant subset stands as one vertical line at its value.
TEST_F(LinePlotTest, HistogramLinesAndAConstantSubset) {
    MakeLines({.subsets = 3, .y = {1, 2, 2, 3, 3, 3, 4, 4, 1, 9, 9, 9, 9, 9, 9, 9, 2, 2, 2, 2, 2, 2, 2, 2},
               .method = VXPM_HISTOGRAM});
    geometry = [](BaseGrph& g) { g.m_aConstantSubsets.Add(2); };
    Build();
    ASSERT_TRUE(graph->m_bHistogram);
    const int bins = graph->m_nHistogramBins;
    ASSERT_GT(bins, 1);
    const std::vector<Line> lines = Lines();
    ASSERT_EQ(lines.size(), size_t(2 * (bins - 1) + 1));
    const Spot firstBin = At({1, graph->m_afHistogramCounts.GetAt(0)});
    EXPECT_EQ(lines[0][0], firstBin.first);
    EXPECT_EQ(lines[0][1], firstBin.second);
    const CRect plot(graph->m_rcPlot);
    const double binMin = graph->m_adYRawMin[0], binMax = graph->m_adYRawMax[0];
    const int x = int(double(plot.left) + (2.0 - binMin) * (double(plot.Width()) / (binMax - binMin)));
    EXPECT_EQ(lines.back(), (Line{x, int(plot.bottom), x, int(plot.top)}));
}

// Monochrome with symbols: the subset's symbol at segment midpoints, the
// symbol spacing apart.
TEST_F(LinePlotTest, MonochromeSymbolsAtSegmentMidpoints) {
    std::vector<float> y;
    for (int p = 0; p < 60; ++p) y.push_back(float(10 + p % 7));
    for (int p = 0; p < 60; ++p) y.push_back(float(30 + p % 5));
    MakeLines({.subsets = 2, .y = y});
    VXnset(hChart, VXP_nVIEWINGSTYLE, 2);
    plottedEntry = 0;
    Build();
    const int spacing = int(double(0.21f - 0.02f * float(graph->m_nShadowDepth)) * graph->m_nLogicalWidth);
    const std::vector<Line> lines = Lines();
    const std::vector<Spot> symbols = Centres(kSymbolRecord);
    ASSERT_GT(symbols.size(), 1u);
    for (size_t k = 0; k < symbols.size(); ++k) {
        const Spot s = symbols[k];
        const bool onAMidpoint = std::any_of(lines.begin(), lines.end(), [&](const Line& l) {
            return std::abs(s.first - (l[0] + l[2]) / 2) <= 1 && std::abs(s.second - (l[1] + l[3]) / 2) <= 1;
        });
        EXPECT_TRUE(onAMidpoint) << k;
        if (k > 0) {
            EXPECT_GT(std::max(std::abs(s.first - symbols[k - 1].first), std::abs(s.second - symbols[k - 1].second)),
                      spacing);
        }
    }
}

// A subset that asks for it leaves its segments to the rectangles labels
// avoid: two bands for each step, inside the axis area.
TEST_F(LinePlotTest, StepsLeaveTheirBandsToLabelPlacement) {
    MakeLines({.y = {2, 6, 3}});
    const int avoid[] = {1};
    VXvset(hChart, VXP_anAVOIDSUBSETLINES, avoid, 1);
    step = 1;
    int before = 0;
    geometry = [&](BaseGrph& g) { before = g.m_aOccupiedRects.GetSize(); };
    Build();
    ASSERT_EQ(graph->m_aOccupiedRects.GetSize(), before + 4);
    const Spot a = At({1, 2}), b = At({2, 6});
    RECT band{};
    graph->m_aOccupiedRects.GetAt(before, &band);
    EXPECT_EQ((Line{band.left, band.top, band.right, band.bottom}),
              (Line{a.first, a.second - 2, b.first, a.second + 2}));
}

// The compressed date axis leaves out the hours between days.
TEST_F(LinePlotTest, CompressedDatesCloseUpTheNights) {
    MakeLines({.type = VXOT_SGRAPH, .y = {2, 3}, .x = {12.5, 13.25}});
    geometry = [](BaseGrph& g) {
        g.m_bCompressedDateAxis = TRUE;
        g.m_dXDataMin = 10.25;
        g.m_dDayGap = 0.5;
        g.m_nFirstWeekendDay = 0;
    };
    Build();
    const Spot a = At({12.5 - 2 * 0.5, 2}), b = At({13.25 - 3 * 0.5, 3});
    EXPECT_EQ(Lines(), (std::vector<Line>{{a.first, a.second, b.first, b.second}}));
}

// Three line subsets and a step subset through the Graph's dispatch, with
// data shadows, Mark Points and a null gap that leaves a point alone.
using LinePicture = vxtest::PlotChartTest;

TEST_F(LinePicture, ShadowsMarkersANullGapAndSteps) {
    MakeChart({.subsets = 4,
               .y = {12, 18, 15, 24, 20, 28, 26, 32,  //
                     8, 11, 0, 14, 0, 16, 19, 17,     //
                     4, 6, 5, 9, 7, 8, 11, 10,        //
                     22, 25, 25, 30, 27, 33, 31, 36},
               .subsetMethods = {VXPM_LINE, VXPM_LINE, VXPM_LINE, VXPM_STEP}});
    VXnset(hChart, kLineShadows, TRUE);
    VXnset(hChart, VXP_bMARKPOINTS, TRUE);
    VXnset(hChart, kNullDataGaps, TRUE);
    Build();
    ExpectDataLayerMatchesGolden("line_plot_lines");
}

}  // namespace
