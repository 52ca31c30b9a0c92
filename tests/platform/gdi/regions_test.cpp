/*
 * Checks region handles on their own and as the clip of a DC. The first tests combine, move and
 * compare regions and probe the results by box, by point and by rectangle. The later ones draw
 * through a clip region or into a region and then read back pixels. Right and bottom edges are
 * exclusive throughout, which the probe points and pixel counts depend on. Regions are deleted by
 * the test that made them.
 */
#include "gdi_test_support.h"

namespace vxp::gdi::testing {
namespace {

using RegionsTest = GdiTest;

TEST_F(RegionsTest, CombineModes) {
    // The first operand covers 0 to 10 and the second 5 to 15 in both directions. For RGN_OR the
    // corner (14, 0) lies in the bounding box but in neither square, which is why the result is
    // complex. For RGN_XOR the point (7, 7) lies in both and drops out.
    struct Case {
        int mode;
        int complexity;
        RECT box;
        std::vector<std::pair<int, int>> inside, outside;
    } cases[] = {
        {RGN_AND, SIMPLEREGION, {5, 5, 10, 10}, {{5, 5}, {9, 9}}, {{4, 5}, {10, 10}}},
        {RGN_OR, COMPLEXREGION, {0, 0, 15, 15}, {{0, 0}, {14, 14}}, {{14, 0}, {0, 14}}},
        {RGN_XOR, COMPLEXREGION, {0, 0, 15, 15}, {{0, 0}, {14, 14}}, {{7, 7}}},
        {RGN_DIFF, COMPLEXREGION, {0, 0, 10, 10}, {{0, 0}, {4, 9}}, {{5, 5}, {12, 12}}},
        {RGN_COPY, SIMPLEREGION, {0, 0, 10, 10}, {{5, 5}}, {{12, 12}}},
    };
    // The destination must be an existing region; CombineRgn replaces its contents, so one handle
    // serves all modes.
    HRGN a = CreateRectRgn(0, 0, 10, 10), b = CreateRectRgn(5, 5, 15, 15), out = CreateRectRgn(0, 0, 0, 0);
    for (const Case& c : cases) {
        EXPECT_EQ(CombineRgn(out, a, b, c.mode), c.complexity) << c.mode;
        RECT box{};
        GetRgnBox(out, &box);
        EXPECT_EQ(box.left, c.box.left);
        EXPECT_EQ(box.right, c.box.right);
        EXPECT_EQ(box.bottom, c.box.bottom);
        for (auto [x, y] : c.inside) EXPECT_TRUE(PtInRegion(out, x, y)) << c.mode << " " << x << "," << y;
        for (auto [x, y] : c.outside) EXPECT_FALSE(PtInRegion(out, x, y)) << c.mode << " " << x << "," << y;
    }
    // An unknown mode and a missing second operand both return ERROR, which differs from
    // NULLREGION, the answer for a valid but empty result.
    EXPECT_EQ(CombineRgn(out, a, b, 77), ERROR);
    EXPECT_EQ(CombineRgn(out, a, HRGN(), RGN_AND), ERROR);
    DeleteObject(a);
    DeleteObject(b);
    DeleteObject(out);
}

TEST_F(RegionsTest, AlgebraIdentitiesHold) {
    // A curved and a straight outline that partly overlap, so the union, the intersection and the
    // difference all have something in them.
    HRGN a = CreateEllipticRgn(0, 0, 40, 30), b = CreateRectRgn(10, 5, 60, 25);
    HRGN orRgn = CreateRectRgn(0, 0, 0, 0), andRgn = CreateRectRgn(0, 0, 0, 0), xorRgn = CreateRectRgn(0, 0, 0, 0);
    HRGN check = CreateRectRgn(0, 0, 0, 0);
    CombineRgn(orRgn, a, b, RGN_OR);
    CombineRgn(andRgn, a, b, RGN_AND);
    CombineRgn(xorRgn, a, b, RGN_XOR);
    CombineRgn(check, orRgn, andRgn, RGN_DIFF);  // (A|B) - (A&B) == A^B
    // The same area is reached by two routes and must compare equal, so equality has to depend on
    // the area, not on how it was built.
    EXPECT_TRUE(EqualRgn(check, xorRgn));
    CombineRgn(check, xorRgn, andRgn, RGN_OR);  // (A^B) | (A&B) == A|B
    EXPECT_TRUE(EqualRgn(check, orRgn));
    EXPECT_FALSE(EqualRgn(a, b));
    // check now holds the union. After the move by 100 the old point (20, 15) is empty and (120,
    // 15) is inside; the rectangle's part reaches from 110 to 160, where the probe touches it.
    EXPECT_EQ(OffsetRgn(check, 100, 0), COMPLEXREGION);
    EXPECT_FALSE(PtInRegion(check, 20, 15));
    EXPECT_TRUE(PtInRegion(check, 120, 15));
    RECT probe{150, 10, 160, 15};
    EXPECT_TRUE(RectInRegion(check, &probe));
    probe = RECT{0, 0, 5, 5};
    EXPECT_FALSE(RectInRegion(check, &probe));
    for (HRGN r : {a, b, orRgn, andRgn, xorRgn, check}) DeleteObject(r);
}

TEST_F(RegionsTest, EllipticAndPolygonRegionsFollowTheFillRules) {
    HRGN ellipse = CreateEllipticRgn(0, 0, 20, 10);
    RECT box{};
    EXPECT_EQ(GetRgnBox(ellipse, &box), COMPLEXREGION);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.right, 20);
    EXPECT_EQ(box.bottom, 10);
    EXPECT_TRUE(PtInRegion(ellipse, 10, 5));
    EXPECT_FALSE(PtInRegion(ellipse, 0, 0));
    // A right triangle whose long side runs along x + y = 10. The point (4, 4) has a sum of 8 and
    // is inside, (6, 6) with 12 is not. The corner (10, 0) lies on the excluded right edge.
    POINT triangle[] = {{0, 0}, {10, 0}, {0, 10}};
    HRGN polygon = CreatePolygonRgn(triangle, 3, ALTERNATE);
    EXPECT_TRUE(PtInRegion(polygon, 0, 0));
    EXPECT_TRUE(PtInRegion(polygon, 4, 4));
    EXPECT_FALSE(PtInRegion(polygon, 10, 0));
    EXPECT_FALSE(PtInRegion(polygon, 6, 6));
    // A single point encloses nothing but still gives a valid, empty region, whereas an unknown
    // fill mode gives no handle at all.
    HRGN none = CreatePolygonRgn(triangle, 1, ALTERNATE);
    EXPECT_EQ(GetRgnBox(none, &box), NULLREGION);
    EXPECT_EQ(CreatePolygonRgn(triangle, 3, 9), HRGN());
    // Moved by 2000000000, the right edge would be 4000000000, more than a 32-bit coordinate
    // holds. Were it to wrap round, the region would turn inside out; instead it stays simple, and
    // its left edge lands on 0, so (0, 0) is still inside.
    HRGN huge = CreateRectRgn(-2000000000, -2000000000, 2000000000, 2000000000);
    EXPECT_EQ(OffsetRgn(huge, 2000000000, 0), SIMPLEREGION);
    EXPECT_TRUE(PtInRegion(huge, 0, 0));
    for (HRGN r : {ellipse, polygon, none, huge}) DeleteObject(r);
}

TEST_F(RegionsTest, DrawingStaysInsideTheClipRegion) {
    HDC dc = Canvas(20, 20);
    HRGN clip = CreateEllipticRgn(2, 2, 18, 18);
    EXPECT_EQ(SelectClipRgn(dc, clip), COMPLEXREGION);
    DeleteObject(clip);  // the DC keeps its own copy
    // Cuts columns 8 to 11 out of the ellipse, leaving two halves. The clip box still spans both,
    // from 2 to 18.
    ExcludeClipRect(dc, 8, 0, 12, 20);
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    PatBlt(dc, 0, 0, 20, 20, PATCOPY);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    RECT box{};
    EXPECT_EQ(GetClipBox(dc, &box), COMPLEXREGION);
    EXPECT_EQ(box.left, 2);
    EXPECT_EQ(box.right, 18);
    // A null region removes the clip. This has to come before the reads, since GetPixel returns
    // CLR_INVALID for a pixel outside the clip.
    SelectClipRgn(dc, HRGN());
    EXPECT_EQ(GetPixel(dc, 5, 10), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 10, 10), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 2, 2), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 1, 10), RGB(255, 255, 255));
    EXPECT_EQ(CountColor(dc, RECT{8, 0, 12, 20}, RGB(0, 0, 0)), 0);
    EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
    EXPECT_EQ(box.right, 20);
}

// The clip queries answer as the system's: no clip region is 0 even for no
// region to copy into, and a fresh memory DC clips to its 1 x 1 bitmap.
TEST_F(RegionsTest, ClipQueriesWithoutAClipRegion) {
    HDC memory = CreateCompatibleDC(HDC());
    EXPECT_EQ(GetClipRgn(memory, HRGN()), 0);
    RECT box{};
    EXPECT_EQ(GetClipBox(memory, &box), SIMPLEREGION);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, 0);
    EXPECT_EQ(box.right, 1);
    EXPECT_EQ(box.bottom, 1);
    // Creates an explicit clip region, which the next query then reports. The 5 x 5 rectangle is
    // cut down to the 1 x 1 bitmap.
    EXPECT_EQ(IntersectClipRect(memory, 0, 0, 5, 5), SIMPLEREGION);
    EXPECT_EQ(GetClipRgn(memory, HRGN()), -1) << "a clip region and nothing to copy it into";
    HRGN copy = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetClipRgn(memory, copy), 1);
    RECT copied{};
    GetRgnBox(copy, &copied);
    EXPECT_EQ(copied.right, 1) << "what was left of the one pixel";
    DeleteObject(copy);
    DeleteDC(memory);
}

TEST_F(RegionsTest, ClipRegionIsSavedWithTheDcAndIntersectClipRectNarrowsIt) {
    HDC dc = Canvas(10, 10);
    SaveDC(dc);
    EXPECT_EQ(IntersectClipRect(dc, 2, 2, 6, 6), SIMPLEREGION);
    // Narrows what the previous call left: 2 to 6 and 4 to 9 share only 4 to 6. So (3, 3) is
    // refused and (5, 5) is drawn.
    EXPECT_EQ(IntersectClipRect(dc, 4, 4, 9, 9), SIMPLEREGION);
    EXPECT_EQ(SetPixel(dc, 3, 3, RGB(0, 0, 0)), CLR_INVALID);
    EXPECT_EQ(SetPixel(dc, 5, 5, RGB(0, 0, 0)), RGB(0, 0, 0));
    // -1 goes back to the latest SaveDC, made before any clipping, so (3, 3) can be drawn again.
    RestoreDC(dc, -1);
    EXPECT_EQ(SetPixel(dc, 3, 3, RGB(0, 0, 0)), RGB(0, 0, 0));
}

TEST_F(RegionsTest, RegionFillsFramesAndInversions) {
    HDC dc = Canvas(12, 12);
    HRGN r = CreateRectRgn(2, 2, 10, 10);
    HBRUSH black = HBRUSH(GetStockObject(BLACK_BRUSH));
    EXPECT_TRUE(FrameRgn(dc, r, black, 2, 1));
    // The region has 8 x 8 = 64 pixels. A frame 2 wide at the sides and 1 high at top and bottom
    // leaves a hole of 4 x 6 = 24, so 40 are black. Inverting swaps the two, which gives the 24
    // below.
    EXPECT_EQ(CountColor(dc, RECT{0, 0, 12, 12}, RGB(0, 0, 0)), 64 - 4 * 6);
    EXPECT_EQ(GetPixel(dc, 3, 5), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 4, 5), RGB(255, 255, 255));
    EXPECT_TRUE(InvertRgn(dc, r));
    EXPECT_EQ(CountColor(dc, RECT{0, 0, 12, 12}, RGB(0, 0, 0)), 24);
    EXPECT_TRUE(FillRgn(dc, r, black));
    EXPECT_EQ(CountColor(dc, RECT{0, 0, 12, 12}, RGB(0, 0, 0)), 64);
    SetViewportOrgEx(dc, 1, 1, nullptr);  // regions drawn are logical
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    EXPECT_TRUE(PaintRgn(dc, r));
    // Still black from the fill before: with the origin moved by 1, the painted region starts at
    // device (3, 3), which is logical (2, 2).
    EXPECT_EQ(GetPixel(dc, 1, 1), RGB(0, 0, 0));  // device (2, 2)
    EXPECT_EQ(GetPixel(dc, 2, 2), RGB(255, 255, 255));
    DeleteObject(r);
}

}  // namespace
}  // namespace vxp::gdi::testing
