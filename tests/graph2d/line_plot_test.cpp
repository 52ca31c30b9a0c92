// Lines, steps and sticks of one axis, read back from the data layer as
// the segments, symbols and markers they drew and the hot spots they left.
#include <gtest/gtest.h>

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
    Spot At(Value v) const {
        const vx::ShownPos first{0};
        const double x = double(graph->m_rcPlot.left) + (v.x - graph->m_dXDrawnMin) * graph->m_dXUnitsToLogical;
        const double y =
            double(graph->m_arcAxisArea[first].bottom) - (v.y - graph->m_adYMin[first]) * graph->m_adYScale[first];
        return {int(x), int(y)};
    }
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

}  // namespace
