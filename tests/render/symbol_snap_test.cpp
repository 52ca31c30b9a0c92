/*
 * Runs the pixel snapping helpers on charts of chosen sizes and compares the results with values
 * worked out by hand. A scaled chart spreads 5000 logical units over its pixels, so a width of 625
 * gives 8 units a pixel. The helpers change their arguments in place and differ in which way they
 * move and in which fractions of a pixel they accept.
 */
#include "render/pixel_snap.h"

#include <gtest/gtest.h>

#include "drawing_test_support.h"

namespace {

TEST(PixelSnapTest, FractionalPositionKeepsTheSign) {
    EXPECT_NEAR(vx::FractionalPixel(12, 5.0f), 0.4f, 1e-5f);
    // -12 / 5 is -2.4, cut toward zero to leave -0.4; rounding down would leave 0.6.
    EXPECT_NEAR(vx::FractionalPixel(-12, 5.0f), -0.4f, 1e-5f);
    EXPECT_EQ(vx::FractionalPixel(10, 5.0f), 0.0f);
}

TEST(PixelSnapTest, UnscaledImagesAreNeverMoved) {
    RBaseEntFields chart;
    vxtest::SetUnscaled(chart, 640, 480);
    int x = 13, y = 17, hw = 7, hh = 9, sx = 13;
    RECT rc{3, 7, 601, 409};
    vx::SnapCentreToPixels(chart, &x, &y);
    vx::SnapSizeToPixels(chart, &hw, &hh);
    vx::SnapXToPixel(chart, &sx);
    vx::SnapRectToPixels(chart, &rc);
    EXPECT_EQ(x, 13);
    EXPECT_EQ(y, 17);
    EXPECT_EQ(hw, 7);
    EXPECT_EQ(hh, 9);
    EXPECT_EQ(sx, 13);
    EXPECT_EQ(rc.left, 3);
    EXPECT_EQ(rc.bottom, 409);
}

// Geometries whose units per pixel (8 and 4, 10 and 10) keep fractions
// clear of the 0.2 and 0.8 thresholds, or on them.
TEST(PixelSnapTest, CentreMovesRightUntilNearABoundary) {
    const struct {
        int width, height, x, y, wantX, wantY;
    } cases[] = {
        {625, 1250, 8, 4, 8, 4},        // on boundaries
        {625, 1250, 9, 4, 9, 4},        // 0.125 stays
        {625, 1250, 12, 5, 15, 8},      // 0.5 -> 0.875, 0.25 -> 0.0
        {625, 1250, 7, 3, 7, 4},        // 0.875 stays, 0.75 moves on
        {625, 1250, -12, -5, -12, -5},  // negative positions have negative fractions
        {500, 500, 1, 9, 1, 9},         // 0.1 and 0.9 stay
        {500, 500, 5, 2, 8, 2},         // 0.5 stops on reaching 0.8; 0.2 stays
    };
    for (const auto& c : cases) {
        RBaseEntFields chart;
        vxtest::SetScaled(chart, c.width, c.height);
        int x = c.x, y = c.y;
        // Each axis moves on its own: 7 can stay while 3 goes to 4.
        vx::SnapCentreToPixels(chart, &x, &y);
        EXPECT_EQ(x, c.wantX) << c.width << ": " << c.x;
        EXPECT_EQ(y, c.wantY) << c.height << ": " << c.y;
    }
}

// Unlike a centre, a size of 12 (1.5 pixels) passes 15 (1.875) and grows to 16. The two sizes also
// move together or not at all: with 9 already at 1.125 pixels, the height of 12 stays too.
TEST(PixelSnapTest, SizesGrowWithTheAspect) {
    const struct {
        int width, height, hw, hh, wantW, wantH;
    } cases[] = {
        {625, 625, 12, 12, 16, 16},
        {1250, 625, 5, 10, 8, 16},  // aspect 2: the height follows the width
        {625, 625, 9, 12, 9, 12},   // one size already near a boundary
    };
    for (const auto& c : cases) {
        RBaseEntFields chart;
        vxtest::SetScaled(chart, c.width, c.height);
        int hw = c.hw, hh = c.hh;
        vx::SnapSizeToPixels(chart, &hw, &hh);
        EXPECT_EQ(hw, c.wantW);
        EXPECT_EQ(hh, c.wantH);
    }
}

TEST(PixelSnapTest, XLooksLeftFirstAndNeedsAWideImage) {
    RBaseEntFields chart;
    vxtest::SetScaled(chart, 625, 625);
    const struct {
        int x, want;
    } cases[] = {{8, 8}, {9, 9}, {10, 9}, {11, 9}, {14, 16}};
    for (const auto& c : cases) {
        int x = c.x;
        vx::SnapXToPixel(chart, &x);
        EXPECT_EQ(x, c.want) << c.x;
    }
    // 549 and 550 bracket the least size at which x moves; 4 is about 0.44 of a pixel in both.
    vxtest::SetScaled(chart, 549, 549);
    int x = 4;
    vx::SnapXToPixel(chart, &x);
    EXPECT_EQ(x, 4);
    vxtest::SetScaled(chart, 550, 550);
    vx::SnapXToPixel(chart, &x);
    EXPECT_NE(x, 4);
}

TEST(PixelSnapTest, RectangleShrinksInwardByLessThanAPixel) {
    RBaseEntFields chart;
    vxtest::SetScaled(chart, 625, 625);
    // Left goes up from 10 to 16; right and bottom both come down to 4993 (624.125 pixels), the
    // bottom from 624.875. Top 9 is near enough at 1.125.
    RECT rc{10, 9, 4995, 4999};
    vx::SnapRectToPixels(chart, &rc);
    EXPECT_EQ(rc.left, 16);
    EXPECT_EQ(rc.top, 9);
    EXPECT_EQ(rc.right, 4993);
    EXPECT_EQ(rc.bottom, 4993);
}

TEST(PixelSnapTest, PointMovesRightAndDownLikeATopLeftCorner) {
    RBaseEntFields chart;
    vxtest::SetScaled(chart, 625, 1250);  // 8 units a pixel across, 4 down
    POINT pt{10, 5};
    vx::SnapPointToPixels(chart, &pt);
    EXPECT_EQ(pt.x, 16);
    EXPECT_EQ(pt.y, 8);
    vxtest::SetUnscaled(chart, 625, 1250);
    // Set afresh, since the first call moved the point.
    pt = POINT{10, 5};
    vx::SnapPointToPixels(chart, &pt);
    EXPECT_EQ(pt.x, 10);
    EXPECT_EQ(pt.y, 5);
}

}  // namespace
