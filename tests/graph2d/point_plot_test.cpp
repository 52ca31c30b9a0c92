// Points of one axis, read back from the data layer as the symbols,
// bubbles, marks and labels they drew and the hot spots they left.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "graph2d/plot_chart.h"
#include "render/metafile_lines.h"
#include "vxgraphs_props.h"

namespace {

// These tests draw the points of a small chart into the data layer and check the metafile records
// and hot spots that result. A test makes the chart with MakePoints or MakeChart, sets properties
// and, where needed, the mode and geometry members, and then calls Build, which reaches the Plot
// override. Afterwards the helpers turn records back into rectangles, centres, vertices or texts,
// and At gives the place where a data value should appear. The mode and geometry members stay set
// between builds, so a test that loops over cases must leave them right for each one.
constexpr int kSquareSymbol = 5;  // solid square: symbols show as rectangles
constexpr int kLineShadows = 3177, kDataHotSpots = 3210, kMinPointPixels = 3102, kBubbleSize = 3641, kAnchorSymbolTips = 3126;

using Spot = std::pair<int, int>;

struct Value {
    double x, y;
};

class PointPlotTest : public vxtest::PlotChartTest {
protected:
    // The geometry hook runs after the host properties are set and directly before PlotPoints, so
    // the members it writes are the ones the plotting sees. Axis 0 is the one drawn.
    void Plot() override {
        graph->m_bImagePointHotSpots = TRUE;
        if (geometry) geometry(*graph);
        graph->PlotPoints(0, mode);
    }

    // Gives each subset the same symbol. With the solid square the symbols come out as rectangle
    // records, which keeps them apart from marks and bubbles, which are ellipses.
    BaseGrph& MakePoints(const vxtest::PlotData& data, int symbol = kSquareSymbol) {
        BaseGrph& g = MakeChart(data);
        std::vector<int> symbols(size_t(data.subsets), symbol);
        VXvset(hChart, VXP_anSUBSETPOINTTYPES, symbols.data(), int(symbols.size()));
        return g;
    }

    Spot At(Value v) const { return PlottedAt(v.x, v.y); }
    std::vector<Spot> Expected(const std::vector<Value>& values) const {
        std::vector<Spot> spots;
        for (const Value& v : values) spots.push_back(At(v));
        return spots;
    }
    // The rectangles or ellipses drawn, as {left, top, right, bottom}.
    std::vector<RECT> Shapes(WORD function) const {
        // A metafile stores the arguments of these calls in reverse order, bottom first and left
        // last, so the parameters are read from 3 down to 0.
        std::vector<RECT> shapes;
        for (const vxtest::MetafileRecord& r : DataRecords())
            if (r.function == function) shapes.push_back({r.At(3), r.At(2), r.At(1), r.At(0)});
        return shapes;
    }
    std::vector<Spot> Centres(WORD function) const {
        std::vector<Spot> centres;
        // The halves are whole numbers, so a box with an odd width has its centre rounded: 10 to
        // 15 gives 12.
        for (const RECT& r : Shapes(function)) centres.push_back({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        return centres;
    }
    // Every polygon vertex and line end drawn.
    std::vector<Spot> Vertices() const {
        // A polygon record holds its point count and then x and y in turn, so vertex 2 is read
        // from parameters 5 and 6.
        std::vector<Spot> vertices;
        for (const vxtest::MetafileRecord& r : DataRecords())
            if (r.function == META_POLYGON)
                for (int k = 0; k < r.At(0); ++k) vertices.push_back({r.At(1 + 2 * size_t(k)), r.At(2 + 2 * size_t(k))});
        for (const RECT& line : vxtest::LineSegments(graph->m_hDataMeta)) {
            vertices.push_back({line.left, line.top});
            vertices.push_back({line.right, line.bottom});
        }
        return vertices;
    }
    std::vector<std::string> Texts() const {
        // A text record starts with a word for its length and the characters follow, hence the two
        // bytes skipped. The length has to be passed on, since the characters need not end in a
        // null.
        std::vector<std::string> texts;
        for (const vxtest::MetafileRecord& r : DataRecords())
            if (r.function == META_TEXTOUT) texts.emplace_back(reinterpret_cast<const char*>(r.Bytes() + 2), size_t(r.At(0)));
        return texts;
    }

    int mode = 0;
    std::function<void(BaseGrph&)> geometry;
};

// Null value 0: a Y of 0 is missing; the repeated point lies within the
// tolerance of the one before and is passed over with its hot spot.
TEST_F(PointPlotTest, SymbolsAndHotSpotsAtThePoints) {
    MakePoints({.type = VXOT_SGRAPH, .y = {10, 0, 20, 20, 30}, .x = {1, 2, 3, 3, 4}});
    VXnset(hChart, kDataHotSpots, TRUE);
    Build();
    EXPECT_EQ(Centres(META_RECTANGLE), Expected({{1, 10}, {3, 20}, {4, 30}}));
    const std::vector<VXHOTSPOT> spots = HotSpots();
    ASSERT_EQ(spots.size(), 3u);
    for (size_t k = 0; k < spots.size(); ++k) {
        EXPECT_EQ(spots[k].nType, VXHS_DATAPOINT);
        EXPECT_EQ(spots[k].nIndex1, 0);
    }
    // The second index is the number of the data point, not of the spot: points 1 and 3 were
    // passed over, so the third spot belongs to point 4.
    EXPECT_EQ(spots[2].nIndex2, 4);
}

// The symbol basis of line width class 2 is 0.007 of the width; the
// minimum point setting 2 brings 3 to 8 pixels down to 3 on screen.
TEST_F(PointPlotTest, PixelFloorsOfTheMinimumPointSetting) {
    struct Case {
        int width, minPointPixels, halfWidth;
    };
    // The basis is 6 at a width of 858 and 9 at 1286. Setting 2 brings the 6 down to 3 but leaves
    // the 9, which lies above the range it acts on, and setting 0 leaves the 6 alone. At a width
    // of 200 the basis is only 1.4, and setting 3 lifts it to 5.
    for (const Case& c : {Case{858, 2, 3}, Case{1286, 2, 9}, Case{858, 0, 6}, Case{200, 3, 5}}) {
        SCOPED_TRACE(c.width);
        MakePoints({.type = VXOT_SGRAPH, .y = {10}, .x = {1}});
        VXnset(hChart, VXP_nLINEWIDTHCLASS, 2);
        VXnset(hChart, kMinPointPixels, c.minPointPixels);
        Build(c.width, 600);
        const std::vector<RECT> squares = Shapes(META_RECTANGLE);
        ASSERT_EQ(squares.size(), 1u);
        EXPECT_NEAR(squares[0].right - squares[0].left, 2 * c.halfWidth, 1);
    }
}

TEST_F(PointPlotTest, BubblesFromTheZRange) {
    struct Case {
        const char* what;
        int bubbleSize;
        float factor;
        std::vector<float> z;
        // The smallest Z gets a tenth of the factor and the largest all of it, with a straight
        // line between: Z 3 in 1 to 5 gives 0.1 + 0.9 * 2 / 4 = 0.55. Equal Z values all get 0.1,
        // because their distance from the minimum is 0.
        std::vector<float> fractions;  // of the factor, point by point
    };
    const Case cases[] = {
        {"a size out of range is the medium size", 5, 0.05f, {1, 3, 5}, {0.1f, 0.55f, 1.0f}},
        {"small", 0, 0.034f, {1, 5}, {0.1f, 1.0f}},
        {"a Z span of 0 counts as 1", 2, 0.075f, {4, 4}, {0.1f, 0.1f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int n = int(c.z.size());
        std::vector<float> xs, ys;
        for (int k = 0; k < n; ++k) xs.push_back(float(k + 1)), ys.push_back(float(10 * (k + 1)));
        MakePoints({.type = VXOT_SGRAPH, .y = ys, .x = xs, .method = VXPM_BUBBLE});
        VXvset(hChart, VXP_afZDATA, c.z.data(), n);
        VXnset(hChart, kBubbleSize, c.bubbleSize);
        // The hook refers to the current case, which is gone after the loop, so it must be set
        // anew for each case before Build.
        geometry = [&](BaseGrph& g) {
            g.m_bAllowBubble = TRUE;
            g.m_dZMin = *std::min_element(c.z.begin(), c.z.end());
            g.m_dZMax = *std::max_element(c.z.begin(), c.z.end());
        };
        Build();
        EXPECT_EQ(graph->m_nPointPlotScale, c.bubbleSize == 5 ? 1 : c.bubbleSize);
        const std::vector<RECT> bubbles = Shapes(META_ELLIPSE);
        ASSERT_EQ(bubbles.size(), size_t(n));
        for (int k = 0; k < n; ++k) {
            // This is half the bubble's width: factor 0.05 and fraction 0.55 on a logical width of
            // 1000 give 27.5, so a bubble 55 wide. The tolerance allows for rounding at both
            // edges.
            const double half = double(c.factor) * double(c.fractions[size_t(k)]) * graph->m_nLogicalWidth;
            EXPECT_NEAR(bubbles[size_t(k)].right - bubbles[size_t(k)].left, 2 * half, 2.5) << k;
        }
    }
}

// With the tips anchored, the tip of each triangle and arrow touches the
// point.
TEST_F(PointPlotTest, AnchoredTipsTouchThePoint) {
    for (int code : {8, 9, 10, 11, 92, 93, 94, 95, 96, 97, 98, 99}) {
        SCOPED_TRACE(code);
        MakePoints({.type = VXOT_SGRAPH, .y = {10}, .x = {1}}, code);
        VXnset(hChart, kAnchorSymbolTips, TRUE);
        Build();
        const std::vector<Spot> vertices = Vertices();
        // The match is exact, so a tip that is one unit off the point fails.
        EXPECT_NE(std::find(vertices.begin(), vertices.end(), At({1, 10})), vertices.end());
    }
}

TEST_F(PointPlotTest, SplineAloneDrawsOnlyTheMarks) {
    for (bool marks : {true, false}) {
        SCOPED_TRACE(marks);
        MakePoints({.type = VXOT_SGRAPH, .y = {10, 20}, .x = {1, 2}});
        VXnset(hChart, VXP_bMARKPOINTS, marks);
        mode = 6;
        Build();
        EXPECT_TRUE(Shapes(META_RECTANGLE).empty());
        // In this mode the square symbols are left out, and the marks appear as ellipses only
        // while the property is on.
        EXPECT_EQ(Centres(META_ELLIPSE), marks ? Expected({{1, 10}, {2, 20}}) : std::vector<Spot>{});
    }
}

// A blank and the point label, cut to the label limit; the Graph draws no
// data labels here.
TEST_F(PointPlotTest, DataLabelsOfTheScientificGraphOnly) {
    const std::string longLabel(200, 'x');
    for (WORD type : {WORD(VXOT_SGRAPH), WORD(VXOT_GRAPH)}) {
        SCOPED_TRACE(type);
        MakePoints({.type = type, .y = {10, 10.2f}, .x = {1, 1.02f}});
        VXvsetcell(hChart, VXP_aszPOINTLABELS, 0, "first");
        VXvsetcell(hChart, VXP_aszPOINTLABELS, 1, longLabel.c_str());
        geometry = [](BaseGrph& g) {
            g.m_nDataLabelSource = 2;
            g.m_bCurShowDataLabels = TRUE;
        };
        Build();
        const std::vector<std::string> texts = Texts();
        if (type == VXOT_GRAPH) {
            EXPECT_TRUE(texts.empty());
            continue;
        }
        // Of the 200 characters 62 remain after the blank, so the text drawn has 63 in all.
        EXPECT_EQ(texts, (std::vector<std::string>{" first", " " + std::string(62, 'x')}));
    }
}

TEST_F(PointPlotTest, NearbyLabelsStayClearOfEachOther) {
    MakePoints({.type = VXOT_SGRAPH, .y = {10, 10.5f}, .x = {1, 1.05f}});
    VXvsetcell(hChart, VXP_aszPOINTLABELS, 0, "first");
    VXvsetcell(hChart, VXP_aszPOINTLABELS, 1, "second");
    VXnset(hChart, VXP_nDATALABELSOURCE, 2);
    VXnset(hChart, VXP_bSHOWDATALABELS, TRUE);
    Build();
    std::vector<Spot> at;
    for (const vxtest::MetafileRecord& r : DataRecords())
        if (r.function == META_TEXTOUT) {
            // The text fills whole words and is followed by y and then x. A text of 7 characters
            // takes 4 words, so y is parameter 5 and x is parameter 6.
            const size_t words = (size_t(r.At(0)) + 1) / 2;
            at.push_back({r.At(2 + words), r.At(1 + words)});
        }
    ASSERT_EQ(at.size(), 2u);
    const int height = graph->m_nTextHeight;
    // One direction is enough: labels half a text height apart vertically may share columns, and
    // labels four heights apart horizontally may share a line.
    EXPECT_TRUE(std::abs(at[0].second - at[1].second) >= height / 2 || std::abs(at[0].first - at[1].first) >= 4 * height);
}

TEST_F(PointPlotTest, SymbolsMatchTheirGoldenPicture) {
    std::vector<float> ys, xs;
    std::vector<int> types;
    // Steps of 37 modulo 80 scatter the heights over 10 to 89 without a repeat (10, 47, 84, 41 and
    // so on), so neighbouring symbols don't run into a line. Point k gets symbol type k.
    for (int k = 0; k < 16; ++k) ys.push_back(float(10 + (k * 37) % 80)), xs.push_back(float(k + 1)), types.push_back(k);
    MakeChart({.type = VXOT_SGRAPH, .y = ys, .x = xs});
    VXvset(hChart, VXP_anPOINTTYPES, types.data(), int(types.size()));
    Build();
    ExpectDataLayerMatchesGolden("points-symbols");
}

TEST_F(PointPlotTest, ShadowSymbolsComeFirstOffsetByTheirExtents) {
    MakePoints({.type = VXOT_SGRAPH, .y = {10, 40}, .x = {1, 3}});
    VXnset(hChart, kLineShadows, TRUE);
    Build();
    int dx = 0, dy = 0;
    // The offset comes from the chart's own width conversion, fed with 0.002 of the logical width,
    // which is 2 on a width of 1000.
    graph->LineWidthToExtents(&dx, &dy, int(0.002f * float(graph->m_nLogicalWidth)));
    const std::vector<Spot> drawn = Centres(META_RECTANGLE);
    const std::vector<Spot> at = Expected({{1, 10}, {3, 40}});
    ASSERT_EQ(drawn.size(), 4u);
    for (size_t k = 0; k < 2; ++k) {
        // Both shadows are drawn before either symbol, so entries 0 and 1 are the shadows and 2
        // and 3 the symbols. Drawing in pairs would let a later shadow cover an earlier symbol.
        EXPECT_EQ(drawn[k], Spot(at[k].first + dx, at[k].second + dy));
        EXPECT_EQ(drawn[k + 2], at[k]);
    }
}

// A subset that labels avoid enters each symbol's marker box.
TEST_F(PointPlotTest, AvoidedSubsetsEnterTheirSymbols) {
    MakePoints({.type = VXOT_SGRAPH, .y = {10, 40}, .x = {1, 3}});
    const int avoid[] = {1};
    VXvset(hChart, VXP_anAVOIDSUBSETLINES, avoid, 1);
    Build();
    ASSERT_EQ(graph->m_aOccupiedRects.GetSize(), 2);
    RECT box{};
    graph->m_aOccupiedRects.GetAt(1, &box);
    const Spot at = At({3, 40});
    // Comparing the sum of the edges with twice the centre avoids a halving that would hide a box
    // one unit off.
    EXPECT_EQ(box.left + box.right, 2 * at.first);
    EXPECT_EQ(box.top + box.bottom, 2 * at.second);
}

}  // namespace
