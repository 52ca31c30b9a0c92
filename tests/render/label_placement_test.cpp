#include "render/label_placement.h"

#include <gtest/gtest.h>

#include <cstring>

#include "frame/rbase_ent_fields.h"

namespace {

bool Same(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

RECT Last(const RBaseEntFields& chart) {
    RECT rc;
    chart.m_aOccupiedRects.GetAt(chart.m_aOccupiedRects.GetSize() - 1, &rc);
    return rc;
}

class LabelPlacementTest : public ::testing::Test {
protected:
    LabelPlacementTest() {
        chart.m_nImageWidth = 1000;
        chart.m_nImageHeight = 800;
        chart.m_rcPlot = RECT{100, 100, 900, 700};
        vx::ResetOccupiedRects(chart);
        for (UINT a : {315u, 270u, 275u, 355u, 0u, 180u, 175u, 225u, 185u, 265u, 45u, 85u, 5u, 135u, 95u})
            chart.m_anLabelAngles.Add(a);
    }
    void Take(const RECT& rc) { chart.m_aOccupiedRects.Add(rc.left, rc.top, rc.right, rc.bottom); }
    int Count() const { return chart.m_aOccupiedRects.GetSize(); }

    RBaseEntFields chart;
};

// Anchor (500, 400), offset (5, 5), label 40 x 10.
constexpr RECT kRightAbove{505, 385, 545, 395};
constexpr RECT kLeftAbove{455, 385, 495, 395};
constexpr RECT kLeftBelow{455, 405, 495, 415};
constexpr RECT kRightBelow{505, 405, 545, 415};

TEST_F(LabelPlacementTest, ResetLeavesTheBandsAroundThePlot) {
    ASSERT_EQ(Count(), 4);
    RECT rc;
    EXPECT_TRUE(Same(*chart.m_aOccupiedRects.GetAt(0, &rc), RECT{-5000, -5000, 100, 5800}));
    EXPECT_TRUE(Same(*chart.m_aOccupiedRects.GetAt(3, &rc), RECT{-5000, 700, 6000, 5800}));
    // A label poking out at the top right of the plot collides with a band.
    RECT out{};
    EXPECT_FALSE(vx::PlaceLabelRect(chart, 10, 0, &out, 880, 105, 5, 5, 40, 4));
    EXPECT_EQ(Count(), 4);
}

TEST_F(LabelPlacementTest, CornerModes) {
    const struct {
        int mode;
        int takenCorners;  // how many of the four corners are occupied, in trial order
        bool placed;
        RECT where;
    } cases[] = {
        {0, 0, true, kRightAbove},  {0, 1, true, kLeftAbove},   {0, 2, true, kLeftBelow},
        {0, 3, true, kRightBelow},  {0, 4, true, kRightBelow},  {-3, 2, true, kLeftBelow},
        {3, 3, true, kRightBelow},  {3, 4, false, {}},          {4, 1, false, {}},
        {4, 0, true, kRightAbove},  {5, 0, true, kLeftAbove},   {6, 0, true, kLeftBelow},
        {7, 0, true, kRightBelow},  {8, 1, false, {}},          {7, 4, false, {}},
    };
    const RECT corners[] = {kRightAbove, kLeftAbove, kLeftBelow, kRightBelow};
    for (const auto& c : cases) {
        vx::ResetOccupiedRects(chart);
        for (int i = 0; i < c.takenCorners; ++i) Take(corners[i]);
        const int before = Count();
        RECT rc{};
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " taken " << c.takenCorners);
        EXPECT_EQ(vx::PlaceLabelRect(chart, 10, 0, &rc, 500, 400, 5, 5, 40, c.mode), BOOL(c.placed));
        EXPECT_EQ(Count(), before + (c.placed ? 1 : 0));
        if (c.placed) {
            EXPECT_TRUE(Same(rc, c.where));
            EXPECT_TRUE(Same(Last(chart), c.where));
        }
    }
}

TEST_F(LabelPlacementTest, GivenRectangleModes) {
    RECT rc{200, 200, 240, 210};
    EXPECT_TRUE(vx::PlaceLabelRect(chart, 10, 0, &rc, 0, 0, 0, 0, 0, 2));
    RECT again{210, 205, 250, 215};
    EXPECT_FALSE(vx::PlaceLabelRect(chart, 10, 0, &again, 0, 0, 0, 0, 0, 2));
    EXPECT_TRUE(vx::PlaceLabelRect(chart, 10, 0, &again, 0, 0, 0, 0, 0, 1)) << "mode 1 never tests";
    EXPECT_TRUE(Same(Last(chart), again));
}

TEST_F(LabelPlacementTest, AngleTriesTheListInOrder) {
    // 315 degrees at distance (20, 20): offset (14, -14), so the label starts
    // 14 right of the anchor and ends 14 above it.
    RECT rc{};
    ASSERT_TRUE(vx::PlaceLabelAtAngle(chart, 10, 0, &rc, 500, 400, 20, 20, 10, 0, 0, 800));
    EXPECT_TRUE(Same(rc, RECT{514, 376, 524, 386}));
    // That place is now taken: the next label goes to 270 degrees, centred
    // horizontally and ending 20 above the anchor.
    ASSERT_TRUE(vx::PlaceLabelAtAngle(chart, 10, 0, &rc, 500, 400, 20, 20, 10, 0, 0, 800));
    EXPECT_TRUE(Same(rc, RECT{495, 370, 505, 380}));
    // The vertical limits count as collisions: the first angle below the
    // limit is 0 degrees, centred vertically.
    ASSERT_TRUE(vx::PlaceLabelAtAngle(chart, 10, 0, &rc, 500, 400, 20, 20, 10, 0, 395, 800));
    EXPECT_TRUE(Same(rc, RECT{520, 395, 530, 405}));
}

TEST_F(LabelPlacementTest, CentredLabelIsPushedOutWhenCrowded) {
    const RECT point{490, 395, 510, 405};
    Take(point);  // the point itself is taken
    chart.m_nTextWidth = 60;
    chart.m_nTextHeight = 60;
    RECT rc{};
    ASSERT_TRUE(vx::PlaceLabelAtAngle(chart, 10, 0, &rc, 500, 400, 0, 0, 40, 0, 0, 800));
    // The centred label moved off the point, by the grown distance of 11.
    RECT common;
    EXPECT_FALSE(IntersectRect(&common, &rc, &point));
    EXPECT_LE(std::abs((rc.left + rc.right) / 2 - 500), 11);
    EXPECT_LE(std::abs((rc.top + rc.bottom) / 2 - 400), 11);
}

TEST_F(LabelPlacementTest, AngleModes) {
    Take(RECT{0, 0, 1000, 800});  // everything is taken
    RECT rc{};
    const int before = Count();
    for (int mode : {2, 4, 5, 7, 9}) EXPECT_FALSE(vx::PlaceLabelAtAngle(chart, 10, 0, &rc, 500, 400, 5, 5, 40, mode, 0, 800)) << mode;
    EXPECT_FALSE(vx::PlaceLabelAtAngle(chart, 10, 0, &rc, 500, 400, 5, 5, 40, 3, 0, 800));
    EXPECT_EQ(Count(), before);
    // Mode 0 tries every angle at every distance, then places it anyway.
    EXPECT_TRUE(vx::PlaceLabelAtAngle(chart, 10, 0, &rc, 500, 400, 5, 5, 40, 0, 0, 800));
    EXPECT_EQ(Count(), before + 1);
    EXPECT_TRUE(vx::PlaceLabelAtAngle(chart, 10, 0, &rc, 500, 400, 5, 5, 40, 8, 0, 800));
    EXPECT_EQ(Count(), before + 2) << "mode 8 adds without testing";
    EXPECT_TRUE(vx::PlaceLabelAtAngle(chart, 10, 0, &rc, 500, 400, 5, 5, 40, 99, 0, 800));
    EXPECT_EQ(Count(), before + 2) << "mode 99 leaves the list alone";
}

// With every place taken, mode 0 tries all fifteen angles at the start
// distance and at each grown one, then keeps the last angle (95 degrees) at
// the last distance.  The distance 5 grows by 10 percent, by at least 1:
// 6, 7, ..., 20, 22, 24, ... and reaches 103 after 34 steps.  The step
// limit is held to 0..100.  At 95 degrees a distance d gives the offset
// (trunc(-0.087 d), trunc(0.996 d)): (0, 4) for 5, (-8, 102) for 103.
TEST_F(LabelPlacementTest, CrowdedLabelGrowsItsDistanceUpToTheLimit) {
    Take(RECT{0, 0, 1000, 800});
    const struct {
        int growSteps;
        RECT where;
    } cases[] = {
        {-3, {480, 404, 520, 414}}, {0, {480, 404, 520, 414}},  {1, {480, 404, 520, 414}},
        {2, {480, 405, 520, 415}},  {3, {480, 406, 520, 416}},  {35, {452, 502, 492, 512}},
    };
    for (const auto& c : cases) {
        chart.m_nLabelGrowSteps = c.growSteps;
        RECT rc{};
        ASSERT_TRUE(vx::PlaceLabelAtAngle(chart, 10, 0, &rc, 500, 400, 5, 5, 40, 0, 0, 800));
        EXPECT_TRUE(Same(rc, c.where)) << c.growSteps << ": " << rc.left << "," << rc.top;
    }
}

TEST_F(LabelPlacementTest, EmptyListTestsNothing) {
    chart.m_aOccupiedRects.RemoveAll();
    RECT rc{};
    EXPECT_TRUE(vx::PlaceLabelAtAngle(chart, 10, 0, &rc, 500, 400, 20, 20, 40, 4, 1000, 0));
    EXPECT_TRUE(Same(rc, RECT{514, 376, 554, 386}));
}

TEST(DecimalSeparatorTest, ReplacesTheFirstPoint) {
    const struct {
        char separator;
        const char* text;
        const char* want;
    } cases[] = {{',', "3.5", "3,5"}, {',', "1.2.3", "1,2.3"}, {',', "12", "12"},
                 {'.', "3.5", "3.5"}, {'\0', "3.5", "3.5"}};
    for (const auto& c : cases) {
        RBaseEntFields chart;
        chart.m_szDecimal[0] = c.separator;
        char text[16];
        std::strcpy(text, c.text);
        vx::ApplyDecimalSeparator(chart, text);
        EXPECT_STREQ(text, c.want);
    }
}

}  // namespace
