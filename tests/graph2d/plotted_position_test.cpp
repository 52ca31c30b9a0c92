// Where a data point lands on the data layer (Cartesian, rotated, polar,
// Smith, compressed dates, logarithmic axes, the clamp), the tolerance box
// of the vertices and the boxes along drawn segments.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "graph2d/plot/plotted_position.h"
#include "graph2d/plot_chart.h"
#include "vxgraphs_props.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// The cases spell this value out as -1e30, so it must stay equal to what they use: Chart stores it
// as the null value for both X and Y, and that is what makes those points missing.
constexpr double kNull = -1e30;
constexpr int kRadius = 500;  // of the Polar Graph's circle around (500, 500)

// One row of the table: a chart type, the change setUp makes to it, a data point, and the pixel
// expected within one unit.
struct PositionCase {
    std::string name;
    WORD type;
    void (*setUp)(BaseGrph&);
    double x, y;
    std::optional<POINT> expected;  // none: missing
};

void Linear(BaseGrph&) {}
// Works on the reflection coefficient (z - 1) / (z + 1). For r 1 q 1 that is i / (2 + i) = 0.2 +
// 0.4i, so with radius 500 the point lands at 500 + 100 = 600 across and 500 - 200 = 300 down.
void Impedance(BaseGrph& g) { g.m_nPolarMode = vx::kSmithImpedance; }
// The same coefficient with its sign turned: r 1 q 1 gives -0.2 - 0.4i, hence (400, 700), the
// impedance point mirrored through the centre.
void Admittance(BaseGrph& g) { g.m_nPolarMode = vx::kSmithAdmittance; }
void ZeroAt90(BaseGrph& g) { g.m_nAxisSeparatorStyle = 90; }
void Clockwise(BaseGrph& g) { g.m_bInvertX = TRUE; }
// X and Y trade directions: Y runs right from the plot's left and X down from its top, so (3, 50)
// lands at 100 + 50 * 2 = 200 across and 50 + 3 * 10 = 80 down.
void Rotated(BaseGrph& g) { g.m_bAxesRotated = g.m_bPlottingComparison = TRUE; }
// The scales then apply to the base 10 logarithms: X 100 gives 100 + 2 * 10 = 120 and Y 1000 gives
// 400 - 3 * 2 = 394.
void LogAxes(BaseGrph& g) { g.m_bXLog = g.m_abYLog[vx::ShownPos{0}] = TRUE; }
void Compressed(BaseGrph& g) {
    g.m_bCompressedDateAxis = TRUE;
    g.m_dXDataMin = 10.5;
    g.m_dDayGap = 0.5;
}
// 15.5 loses five day gaps (2.5) and two more for the weekend (1.0), leaving 12.0 and so 100 + 120
// = 220.
void CompressedWeekend(BaseGrph& g) {
    Compressed(g);
    g.m_nFirstWeekendDay = 14;
}

// Cartesian charts: the plot's left at 100, the axis area's bottom at 400,
// 10 logical units per X unit and 2 per Y unit from the minima 0.
const PositionCase kPositions[] = {
    {"Cartesian", VXOT_SGRAPH, Linear, 3.0, 50.0, POINT{130, 300}},
    {"rotated comparison", VXOT_SGRAPH, Rotated, 3.0, 50.0, POINT{200, 80}},
    {"null X", VXOT_SGRAPH, Linear, -1e30, 50.0, std::nullopt},
    {"null Y", VXOT_SGRAPH, Linear, 3.0, -1e30, std::nullopt},
    {"NaN Y", VXOT_SGRAPH, Linear, 3.0, kNaN, std::nullopt},
    {"infinite X", VXOT_SGRAPH, Linear, kInf, 50.0, std::nullopt},
    {"held at the clamp", VXOT_SGRAPH, Linear, 1e300, -1e300, POINT{5000, 6000}},
    {"log axes", VXOT_SGRAPH, LogAxes, 100.0, 1000.0, POINT{120, 394}},
    {"0 on a log Y axis", VXOT_SGRAPH, LogAxes, 100.0, 0.0, std::nullopt},
    {"below 0 on a log X axis", VXOT_SGRAPH, LogAxes, -5.0, 10.0, std::nullopt},
    {"a Graph's X is never missing", VXOT_GRAPH, Linear, -1e30, 50.0, POINT{-4000, 300}},
    // Day 12 is two days on from day 10: two day gaps of 0.5 close up.
    {"compressed date", VXOT_SGRAPH, Compressed, 12.25, 0.0, POINT{212, 400}},
    // From the weekend on the two weekend days close up as well.
    {"compressed date after the weekend", VXOT_SGRAPH, CompressedWeekend, 15.5, 0.0, POINT{220, 400}},
    // Smith charts with the reactance minimum 0: the reflection coefficient.
    {"Smith r 0 q 1 at the top", VXOT_PGRAPH, Impedance, 0.0, 1.0, POINT{500, 0}},
    {"Smith r 1 q 1", VXOT_PGRAPH, Impedance, 1.0, 1.0, POINT{600, 300}},
    {"Smith q 0 on the diameter", VXOT_PGRAPH, Impedance, 3.0, 0.0, POINT{750, 500}},
    {"admittance r 0 q 1", VXOT_PGRAPH, Admittance, 0.0, 1.0, POINT{500, 1000}},
    {"admittance r 1 q 1", VXOT_PGRAPH, Admittance, 1.0, 1.0, POINT{400, 700}},
    {"admittance q 0", VXOT_PGRAPH, Admittance, 3.0, 0.0, POINT{250, 500}},
    {"Smith negative resistance", VXOT_PGRAPH, Impedance, -0.5, 1.0, std::nullopt},
    // Polar charts: X the angle, Y the radius.
    {"zero angle 90 puts 0 on top", VXOT_PGRAPH, ZeroAt90, 0.0, 1.0, POINT{500, 0}},
    {"clockwise puts 90 below", VXOT_PGRAPH, Clockwise, 90.0, 1.0, POINT{500, 1000}},
    {"polar 0 to the right", VXOT_PGRAPH, Linear, 0.0, 1.0, POINT{1000, 500}},
};

// Gives the tests a chart with fixed geometry, so that expected positions can be worked out by
// hand instead of depending on a layout pass.
class PlottedPositionTest : public vxtest::PlotChartTest {
protected:
    BaseGrph& Chart(WORD type) {
        BaseGrph& g = MakeChart({.type = type, .y = {1, 2}, .x = {1, 2}});
        const vx::ShownPos first{0};
        g.m_rcPlot = CRect(100, 50, 900, 400);
        g.m_arcAxisArea[first] = CRect(100, 50, 900, 400);
        g.m_dXDrawnMin = 0.0;
        g.m_dXUnitsToLogical = 10.0;
        g.m_adYMin[first] = 0.0;
        g.m_adYScale[first] = 2.0;
        // In the order lowest X, highest X, lowest Y, highest Y. A hugely negative Y lies far down
        // the page, so it is held at 6000, not at -5000.
        g.m_afPixelClamp = {-4000.0f, 5000.0f, -5000.0f, 6000.0f};
        g.m_dNullValue = g.m_dNullXValue = kNull;
        g.m_nPolarMode = vx::kPolarChart;
        g.m_rcPolarPlot = CRect(0, 0, 2 * kRadius, 2 * kRadius);
        // Replaces the Cartesian scales above, so that a radius of 1 falls exactly on the circle.
        if (type == VXOT_PGRAPH) g.m_dXUnitsToLogical = g.m_adYScale[first] = kRadius;
        return g;
    }
};

TEST_F(PlottedPositionTest, PlacesEachKindOfPoint) {
    for (const PositionCase& c : kPositions) {
        SCOPED_TRACE(c.name);
        BaseGrph& g = Chart(c.type);
        // Must follow Chart, which resets the polar mode and the X and Y scales and would undo a
        // case's own settings.
        c.setUp(g);
        const vx::PointPlacer placer(g, 0);
        const std::optional<POINT> at = placer.Place(vx::SubsetAxesOf(g, 0, 0), c.x, c.y);
        // Fatal on purpose: past this line a placed point implies an expected one, which the
        // checks below dereference.
        ASSERT_EQ(at.has_value(), c.expected.has_value());
        if (!at) continue;
        // The angles in single precision may land a unit short.
        EXPECT_NEAR(at->x, c.expected->x, 1);
        EXPECT_NEAR(at->y, c.expected->y, 1);
    }
}

// X on a Graph is the point's place in the full list, counted from 1: with 5, 6, 7, 8 saved, point
// 7 is third and gets 3.0. The point just before the list gets 0, while points further outside it
// have no X.
TEST_F(PlottedPositionTest, PartialRedrawKeepsTheXOfTheFullList) {
    BaseGrph& g = Chart(VXOT_GRAPH);
    NCUIntArray shown;
    for (UINT p : {5u, 6u, 7u, 8u}) shown.Add(p);
    // The graph now points at a local array, so the pointer has to be cleared again before the
    // test returns.
    g.m_pSavedActivePoints = &shown;
    g.m_bPartialImage = TRUE;
    const vx::PointPlacer placer(g, 0);
    EXPECT_EQ(placer.GraphX(1, 7), 3.0);
    EXPECT_EQ(placer.GraphX(1, 4), 0.0);
    EXPECT_EQ(placer.GraphX(1, 3), std::nullopt);
    EXPECT_EQ(placer.GraphX(1, 10), std::nullopt);
    // With the flag off the saved list is ignored and the first argument comes back as X. The same
    // placer is asked again, so it has to follow the flag as it changes.
    g.m_bPartialImage = FALSE;
    EXPECT_EQ(placer.GraphX(4, 7), 4.0);
    g.m_pSavedActivePoints = nullptr;
}

TEST_F(PlottedPositionTest, MethodCode2017UsesTheTopXAndTheRightYAxes) {
    BaseGrph& g = Chart(VXOT_SGRAPH);
    g.m_aSubsetPlottingMethod.Add(2017);
    // Both values differ from the minima of 0 that Chart sets, so picking the ordinary axes would
    // show up.
    g.m_dTopXMin = 7.0;
    g.m_adRightYMin[vx::ShownPos{0}] = 9.0;
    const vx::SubsetAxes a = vx::SubsetAxesOf(g, 0, 0);
    EXPECT_EQ(a.xMin, 7.0);
    EXPECT_EQ(a.yMin, 9.0);
}

TEST(VertexTolerance, DropsOnlyWhatLiesInsideTheBox) {
    const POINT last{100, 100};
    // The edge belongs to the box: 3 off in both directions still counts as within 3, though the
    // straight distance is more than 4. One unit further in a single direction is enough to fall
    // outside.
    EXPECT_TRUE(vx::WithinTolerance(last, {103, 97}, 3));
    EXPECT_FALSE(vx::WithinTolerance(last, {104, 100}, 3));
    EXPECT_FALSE(vx::WithinTolerance(last, {100, 96}, 3));
    // Tolerance 0 still drops a vertex that repeats the last one.
    EXPECT_TRUE(vx::WithinTolerance(last, last, 0));
    EXPECT_FALSE(vx::WithinTolerance(last, {101, 100}, 0));
}

class OccupiedSegmentTest : public PlottedPositionTest {
protected:
    // Returns the boxes entered for one segment. Each is centred on a step along it and reaches 2
    // units out, so a left of 8 means a centre at 10.
    std::vector<RECT> Boxes(POINT from, POINT to) {
        BaseGrph& g = Chart(VXOT_SGRAPH);
        g.m_nTextWidth = 10;
        g.m_nTextHeight = 20;
        // Leaves just this segment's boxes to be counted.
        g.m_aOccupiedRects.RemoveAll();
        vx::OccupiedBoxes boxes(g, RECT{0, 0, 100000, 100000});
        boxes.SetHalfSize(2, 2);
        boxes.AddSegment(from, to);
        std::vector<RECT> rects;
        for (int k = 0; k < g.m_aOccupiedRects.GetSize(); ++k) g.m_aOccupiedRects.GetAt(k, &rects.emplace_back());
        return rects;
    }
};

TEST_F(OccupiedSegmentTest, BoxesStepAlongTheLongerDirection) {
    // Drawn right to left, yet the boxes start from the left end: centres at 10, 20 and 30, with
    // none at the far end, 40.
    const std::vector<RECT> along = Boxes({40, 100}, {10, 100});
    ASSERT_EQ(along.size(), 3u);
    EXPECT_EQ(along[0].left, 8);
    EXPECT_EQ(along[2].left, 28);
    // Steep: every half text height down, x on the line.
    const std::vector<RECT> steep = Boxes({100, 0}, {110, 30});
    ASSERT_EQ(steep.size(), 3u);
    // The second centre is 10 down, a third of the way, so x is 100 + 10 / 3, cut to 103, and the
    // box starts at (101, 8).
    EXPECT_EQ(steep[1].top, 8);
    EXPECT_EQ(steep[1].left, 101);
}

// The two lengths pin the limit down only to somewhere between 4000 and 6000 units.
TEST_F(OccupiedSegmentTest, VerticalAndOverlongSegmentsEnterNothing) {
    EXPECT_TRUE(Boxes({50, 0}, {50, 300}).empty());
    EXPECT_TRUE(Boxes({0, 0}, {6000, 10}).empty());
    EXPECT_FALSE(Boxes({0, 0}, {4000, 10}).empty());
}

}  // namespace
