/*
 * Draws through DCs laid over a surface, then reads the surface back to see which pixels changed.
 * An origin places the DC on the surface, a region given relative to that origin bounds it, and
 * the application's own clip narrows it further. Each test deletes its DC; the last one draws on
 * the screen instead of on a surface it made.
 */
#include "gdi_test_support.h"
#include "platform/gdi/dc.h"

namespace vxp::gdi::testing {
namespace {

using SurfaceDcTest = GdiTest;

TEST_F(SurfaceDcTest, DrawsIntoItsPartOfTheSurfaceOnly) {
    std::shared_ptr<Surface> surface = Surface::Create(50, 40);
    surface->Fill(0xFFFFFF);
    Region part(RECT{0, 0, 20, 10});
    HDC dc = CreateSurfaceDc(surface, POINT{10, 5}, &part);
    ASSERT_TRUE(dc);
    RECT everything{-100, -100, 100, 100};
    FillRect(dc, &everything, HBRUSH(GetStockObject(BLACK_BRUSH)));
    int black = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 50; ++x) {
            // The region is relative to the origin: 20 by 10 at (10, 5) covers x 10 to 29 and y 5
            // to 14, which gives the 200 black pixels counted below.
            bool inside = x >= 10 && x < 30 && y >= 5 && y < 15;
            black += surface->Pixel(x, y) == 0;
            ASSERT_EQ(surface->Pixel(x, y) == 0, inside) << x << "," << y;
        }
    EXPECT_EQ(black, 200);
    RECT box{};
    EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
    EXPECT_EQ(box.right, 20);
    EXPECT_EQ(box.bottom, 10);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0));
    // Column 20 is one past the clip, so there is no pixel to read.
    EXPECT_EQ(GetPixel(dc, 20, 0), CLR_INVALID);

    // Moved to another part; the application's clip still applies within it.
    Region other(RECT{0, 0, 10, 10});
    EXPECT_TRUE(SetSurfaceDcClip(dc, POINT{35, 25}, &other));
    // Logical 5 is surface column 35 + 5 = 40, so only columns 40 to 44 turn gray.
    IntersectClipRect(dc, 5, 0, 100, 100);
    FillRect(dc, &everything, HBRUSH(GetStockObject(GRAY_BRUSH)));
    EXPECT_EQ(surface->Pixel(39, 25), 0xFFFFFFu);
    EXPECT_EQ(surface->Pixel(40, 25), 0x808080u);
    EXPECT_EQ(surface->Pixel(44, 34), 0x808080u);
    EXPECT_EQ(surface->Pixel(45, 34), 0xFFFFFFu);
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_FALSE(SetSurfaceDcClip(dc, POINT{0, 0}, nullptr));
    EXPECT_EQ(CreateSurfaceDc(nullptr, POINT{0, 0}, nullptr), HDC());
}

TEST_F(SurfaceDcTest, RestoringAStateKeepsTheSurfaceAndBringsBackTheClip) {
    std::shared_ptr<Surface> surface = Surface::Create(10, 10);
    HDC dc = CreateSurfaceDc(surface, POINT{0, 0}, nullptr);
    SaveDC(dc);
    IntersectClipRect(dc, 0, 0, 2, 2);
    // The pixel lies outside the 2 by 2 clip until the saved state is restored.
    EXPECT_EQ(SetPixel(dc, 5, 5, RGB(255, 255, 255)), CLR_INVALID);
    RestoreDC(dc, -1);
    EXPECT_EQ(SetPixel(dc, 5, 5, RGB(255, 255, 255)), RGB(255, 255, 255));
    EXPECT_EQ(surface->Pixel(5, 5), 0xFFFFFFu);
    DeleteDC(dc);
}

TEST_F(SurfaceDcTest, ScreenDcDrawsOnTheVirtualScreen) {
    HDC screen = CreateScreenDc();
    ASSERT_TRUE(screen);
    EXPECT_EQ(GetDeviceCaps(screen, TECHNOLOGY), DT_RASDISPLAY);
    EXPECT_NE(SetPixel(screen, 1919, 1079, RGB(1, 2, 3)), CLR_INVALID);
    EXPECT_EQ(GetPixel(screen, 1919, 1079), RGB(1, 2, 3));
    EXPECT_EQ(GetPixel(screen, 1920, 0), CLR_INVALID);
    EXPECT_TRUE(DeleteDC(screen));
}

}  // namespace
}  // namespace vxp::gdi::testing
