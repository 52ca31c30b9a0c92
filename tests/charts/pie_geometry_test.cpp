// The pie's geometry: the box a fixed size, the aspect and the centring
// give, the label-margin clamp, the too-small test, slice angles with their
// minimum sweep and the closing slice, and explode offsets; then hostile
// settings through a whole build.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "charts/pie/pie_geometry.h"
#include "charts/pie_test_support.h"

namespace {

using PieHostileSettingsTest = vxtest::PieTest;

using namespace vx::pie;

// One pie size and the box it has to give. The size is a percentage of logicalWidth used as the
// radius, held between 1 and 100, and ds is the height of the box in relation to its width.
struct BoxCase {
    const char* name;
    RECT plot;
    int logicalWidth;
    int pieSize;
    double ds;
    RECT box;
};

class FixedSizeBoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(FixedSizeBoxTest, IsASquareAroundThePlotCentreThenKeepsItsAspect) {
    const BoxCase& c = GetParam();
    // The square comes first and is then flattened about its own middle. Size 30 of 1000 is a
    // radius of 300 around (500, 400), so 200 to 800 across and 100 to 700 down. With ds 0.5 the
    // height of 600 becomes 300, from 250 to 550.
    const RECT box = KeepAspect(FixedSizeBox(c.plot, c.logicalWidth, c.pieSize), c.ds);
    EXPECT_EQ(box.left, c.box.left);
    EXPECT_EQ(box.top, c.box.top);
    EXPECT_EQ(box.right, c.box.right);
    EXPECT_EQ(box.bottom, c.box.bottom);
}

// A size of -50 counts as 1, a radius of 10. A size of 100000 counts as 100, a radius of the whole
// width, so that box reaches well outside the plot.
INSTANTIATE_TEST_SUITE_P(
    Sizes, FixedSizeBoxTest,
    ::testing::Values(BoxCase{"Flat", {0, 0, 1000, 800}, 1000, 30, 1.0, {200, 100, 800, 700}},
                      BoxCase{"ThreeD", {0, 0, 1000, 800}, 1000, 30, 0.5, {200, 250, 800, 550}},
                      BoxCase{"NegativeIsTheSmallest", {0, 0, 1000, 800}, 1000, -50, 1.0, {490, 390, 510, 410}},
                      BoxCase{"HugeIsTheWholeWidth", {0, 0, 1000, 800}, 1000, 100000, 1.0, {-500, -600, 1500, 1400}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PieGeometry, TheLabelMarginStaysWithinItsLimit) {
    const PieMargins margins = ComputeMargins(1000, 800, false);
    EXPECT_EQ(margins.labelMarginLimit, 16);
    // A set margin is held between 0 and the limit: 50 is cut to 16, 7 stays, and negative
    // settings down to INT_MIN give 0.
    for (const auto& [set, used] : std::vector<std::pair<int, int>>{{50, 16}, {-5, 0}, {7, 7}, {INT_MIN, 0}})
        EXPECT_EQ(ClampLabelMargin(set, margins), used) << set;
}

TEST(PieGeometry, TooSmallNeedsBothFewUnitsAndASmallShare) {
    // A side is small below 45 units if it is also a small share of the image: 44 of 1000 is too
    // small, 44 of 200 is not, and 45 of 1000 is not. One such side is enough, as 300 by 30 shows.
    // An inverted box is too small, and an image without size never makes a box too small.
    struct Case {
        RECT box;
        int imageWidth, imageHeight;
        bool small;
    } cases[] = {{{0, 0, 44, 500}, 1000, 1000, true},   {{0, 0, 44, 500}, 200, 1000, false},
                 {{0, 0, 45, 45}, 1000, 1000, false},   {{0, 0, 300, 30}, 1000, 1000, true},
                 {{10, 10, 0, 0}, 1000, 1000, true},    {{0, 0, 10, 10}, 0, 0, false}};
    for (const Case& c : cases) EXPECT_EQ(TooSmall(c.box, c.imageWidth, c.imageHeight), c.small) << c.box.right;
}

TEST(PieGeometry, ABoxIsCentredOnTheImageWhenTheLabelsLeaveRoom) {
    const RECT plot{300, 0, 800, 600};
    const RECT box{400, 100, 700, 400};
    LabelExtremes inside(800, 600);
    inside.edge[kLeftSide] = 350;
    inside.edge[kRightSide] = 750;
    // The box is 300 wide, so on an image of 800 it starts at (800 - 300) / 2 = 250. That moves it
    // 150 to the left of where the plot had put it.
    const RECT centred = CentreOnImage(box, plot, 10, inside, 800);
    EXPECT_EQ(centred.left, 250);
    EXPECT_EQ(centred.right, 550);
    LabelExtremes reaching = inside;
    // The edge at 795 lies within 10 units of the image's right side at 800, and this alone keeps
    // the box at 400.
    reaching.edge[kRightSide] = 795;
    EXPECT_EQ(CentreOnImage(box, plot, 10, reaching, 800).left, 400) << "a label near the edge keeps the box";
}

TEST(PieGeometry, SlicesFallFromZeroAndTheLastClosesTheTurn) {
    // The walk carries its position from one call to the next, so the slices have to be passed in
    // drawing order. The arguments are the value, the total, whether the slice is the group, and
    // whether it closes the turn.
    SliceAngleWalk walk;
    const SliceAngles first = walk.Next(1.0, 4.0, false, false);
    EXPECT_EQ(first.start, 0.0);
    EXPECT_NEAR(first.end, -kTurn / 4, 1e-6);
    // A zero value has no sweep of its own but is raised to the minimum, and the raised sweep
    // moves the walk on. The unclamped sweep still tells the true share.
    const SliceAngles zero = walk.Next(0.0, 4.0, false, false);
    EXPECT_EQ(zero.unclampedSweep, 0.0f);
    EXPECT_EQ(zero.sweep, kMinimumSweep);
    EXPECT_NEAR(zero.end, first.end - kMinimumSweep, 1e-6);
    // The closing slice ends on the full turn and not at its own share. Three quarters added here
    // would overshoot by the minimum sweep that the zero slice took.
    const SliceAngles last = walk.Next(3.0, 4.0, false, true);
    EXPECT_EQ(last.end, kFullTurnEnd);

    // Raised sweeps that used up the turn leave the closing slice its
    // minimum, beyond the full turn.
    SliceAngleWalk crowded;
    // Enough zero slices, each raised to the minimum, to carry the walk past the full turn. Ending
    // on the full turn would then make the closing slice run backwards.
    for (int i = 0; i < 800; ++i) crowded.Next(0.0, 1.0, false, false);
    const SliceAngles beyond = crowded.Next(1.0, 1.0, false, true);
    EXPECT_LT(beyond.end, kFullTurnEnd);
    EXPECT_NEAR(beyond.start - beyond.end, kMinimumSweep, 1e-6);
}

TEST(PieGeometry, OtherSweepsTheRemainderAndShowsItsShare) {
    SliceAngleWalk walk;
    walk.Next(3.0, 4.0, false, false);
    // The value passed for the group is 0, so its sweep comes from what the walk has left: 3 of 4
    // are taken and a quarter turn remains.
    const SliceAngles other = walk.Next(0.0, 4.0, true, true);
    EXPECT_NEAR(other.unclampedSweep, -kTurn / 4, 1e-5) << "the negated remainder";
    EXPECT_EQ(other.end, kFullTurnEnd);
}

TEST(PieGeometry, TheDefaultRotationStartsJustLeftOfTheTopAndRunsCounterClockwise) {
    // The circle has its centre at (100, 100) and a radius of 100. At 95 degrees the start lies 5
    // degrees past the top, at about x 91 and y 0.4, which the bounds below enclose.
    const PieFrame frame = FrameOf({0, 0, 200, 200}, RotationOffset(95), 1.0);
    const POINT start = RimPoint(frame, 0.0, {});
    EXPECT_LT(start.x, 100);
    EXPECT_GT(start.x, 90);
    EXPECT_LT(start.y, 2);
    EXPECT_LT(RimPoint(frame, -0.5, {}).x, start.x) << "on to the left";
    // Angles of any size are reduced to one turn.
    EXPECT_DOUBLE_EQ(RotationOffset(95 + 360 * 1000), RotationOffset(95));
    EXPECT_GT(RotationOffset(INT_MIN), -kTurn);
}

TEST(PieGeometry, AnExplodedSliceMovesAlongItsMiddle) {
    const double half = std::numbers::pi / 2;
    PieFrame frame = FrameOf({0, 0, 200, 100}, 0.0, 0.5);
    // The middle of the slice points straight up, where y is smaller. The 20 units are multiplied
    // by the depth scale of 0.5, so the slice rises by 10 and does not move sideways.
    const Offset up = ExplodeOffset(frame, -half, 20.0);
    EXPECT_NEAR(up.dx, 0.0, 1e-9);
    EXPECT_NEAR(up.dy, -10.0, 1e-9) << "shortened by the depth scale";
    frame.ds = 1.0;
    const Offset left = ExplodeOffset(frame, -std::numbers::pi, 20.0);
    EXPECT_NEAR(left.dx, -20.0, 1e-9);
}

// Settings of any value and a slice list with repeated, missing and far
// points draw a pie whose every vertex stays near the image.
TEST_F(PieHostileSettingsTest, HostileSettingsDrawWithinTheImage) {
    // Each row takes settings past their useful range: sizes below and above it, then rotation,
    // group percentage and label margin at the ends of int, and last an overlong slice list.
    struct Case {
        int pieSize, rotation, groupPercent, labelMargin;
        bool longList;
    } cases[] = {{-50, 95, 0, 0, false},    {100000, 95, 0, 0, false}, {0, INT_MIN, INT_MAX, INT_MAX, false},
                 {0, INT_MAX, -7, INT_MIN, false}, {0, 95, 0, 0, true}};
    for (const Case& c : cases) {
        vxtest::ScriptedPie& pie = MakePie();
        VXnset(handle, VXP_nPIESIZE, c.pieSize);
        VXnset(handle, VXP_nPIEROTATION, c.rotation);
        VXnset(handle, VXP_nGROUPPERCENT, c.groupPercent);
        VXnset(handle, VXP_nPIELABELMARGIN, c.labelMargin);
        if (c.longList) {
            pie.m_bUseCustomSet = TRUE;
            pie.m_nCustomSliceMode = VXSM_CHART;
            // Of the 1000 entries every seventh names no point. The others run through 0 to 8, so
            // they repeat and also name points that a pie of four does not have.
            for (int i = 0; i < 1000; ++i) pie.m_aChartSlices.Add(UINT(i % 7 == 0 ? 0xFFFFFFFFu : i % 9));
        }
        ASSERT_TRUE(VXreinitialize(handle));
        ASSERT_TRUE(VXresetimage(handle, 640, 480));
        // The limits are applied where a setting is used, not where it is stored, so the host
        // reads back exactly what it wrote.
        EXPECT_EQ(pie.m_nPieSize, c.pieSize) << "kept as the host set it";
        EXPECT_EQ(pie.m_nLabelMargin, c.labelMargin);
        const int lw = pie.m_nLogicalWidth, lh = pie.m_nLogicalHeight;
        size_t vertices = 0;
        for (const auto& path : vxtest::RecordPaths(vxtest::MetafileRecords(pie.m_hDisplayMeta), META_POLYGON))
            for (const auto& [x, y] : path) {
                ++vertices;
                // The bounds are wider than the image because the largest pie has a radius of the
                // whole width. They still catch a coordinate that has overflowed or run away.
                EXPECT_TRUE(x >= -lw && x <= 2 * lw && y >= -2 * lh && y <= 3 * lh) << x << ", " << y;
            }
        // Without this the loop above would pass on a picture that has no polygons at all.
        EXPECT_GT(vertices, 0u) << c.pieSize;
    }
}

}  // namespace
