/*
 * Paints a chart's background into a 200 x 100 memory canvas and reads pixels back to see what
 * reached it. The fixture marks the desk as styled and turns the styles on; a test then sets a
 * gradient, a bitmap or recorded areas and calls Paint, which runs vx::PaintBackground. The canvas
 * keeps its pixels between paints, so several tests fill it white again before the next check. The
 * texture test at the end works without the fixture and creates the built-in bitmaps directly.
 */
#include "render/backgrounds.h"

#include <gtest/gtest.h>

#include <set>

#include "drawing_test_support.h"
#include "platform/kernel/handle_table.h"
#include "resources/background_textures.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kGreen = 0x00FF00;
constexpr COLORREF kBlue = 0xFF0000;

// A bitmap of w x h whose pixels come from `color(x, y)`.
template <class Color>
HBITMAP MakeBitmap(int w, int h, Color color) {
    // The canvas deletes its bitmap when this function ends, so the pixels are copied into one
    // that belongs to the caller, who has to delete it.
    vxtest::Canvas paint(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) paint.dc()->SetPixelV(x, y, color(x, y));
    HDC screen = GetDC(HWND());
    // Made to match the screen DC: a fresh memory DC holds a 1 x 1 monochrome bitmap, and matching
    // that would lose the colours.
    HBITMAP copy = CreateCompatibleBitmap(screen, w, h);
    ReleaseDC(HWND(), screen);
    HDC hMem = CreateCompatibleDC(HDC());
    HGDIOBJ old = SelectObject(hMem, copy);
    BitBlt(hMem, 0, 0, w, h, paint.dc()->GetSafeHdc(), 0, 0, SRCCOPY);
    SelectObject(hMem, old);
    DeleteDC(hMem);
    return copy;
}

bool Near(COLORREF a, COLORREF b, int tolerance = 8) {
    return std::abs(int(GetRValue(a)) - int(GetRValue(b))) <= tolerance &&
           std::abs(int(GetGValue(a)) - int(GetGValue(b))) <= tolerance &&
           std::abs(int(GetBValue(a)) - int(GetBValue(b))) <= tolerance;
}

class BackgroundTest : public ::testing::Test {
protected:
    BackgroundTest() {
        vxtest::SetUnscaled(chart, 200, 100);
        chart.m_bBitmapGradients = TRUE;
        chart.m_crDeskBack = vx::kStyledBackground;
        chart.m_pfnGradientFill = GradientFill;
        chart.m_pfnAlphaBlend = AlphaBlend;
    }
    // Frees the bitmap a test made and the one painting creates from a built-in name; deleting a
    // null handle does no harm. The fields are cleared so that no deleted handle is left when the
    // chart member is destroyed.
    ~BackgroundTest() override {
        DeleteObject(chart.m_hBackBitmap);
        chart.m_hBackBitmap = HBITMAP();
        DeleteObject(chart.m_hBackBitmapHost);
        chart.m_hBackBitmapHost = HBITMAP();
        EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::GdiObject), objects_);
    }
    void Paint() {
        const RECT all{0, 0, 200, 100};
        vx::PaintBackground(chart, canvas.dc()->GetSafeHdc(), canvas.dc()->GetSafeHdc(), &all);
    }
    int Painted() const { return canvas.CountNot(RECT{0, 0, 200, 100}, kWhite); }
    // The initializer is positional, with the start colour between the top and the right edge.
    // Edges are inclusive: right 49 means column 49 is painted. A bitmap passed in stays the
    // test's to delete, as in RecordedAreas.
    void Record(int kind, RECT rc, int style, COLORREF start = 0, COLORREF end = 0, HBITMAP hBitmap = HBITMAP(),
                int bitmapStyle = 0) {
        BACKAREA a{kind, int(rc.left), int(rc.top), start, int(rc.right), int(rc.bottom), end, style, hBitmap,
                   bitmapStyle, FALSE};
        vx::AddBackArea(chart, a);
    }

    vxtest::Canvas canvas{200, 100};
    // Declared after the canvas, so the canvas bitmap is in the starting count; it still exists
    // when the destructor body counts again.
    size_t objects_ = vxp::LiveHandleCount(vxp::HandleKind::GdiObject);
    RBaseEntFields chart;
};

// The recorded area stays in the table for both paints and so meets both conditions: first the
// styles are off despite the marker, then they are on but neither the desk nor the graph colour is
// the marker.
TEST_F(BackgroundTest, NothingWithoutTheStylesOrAMarkedArea) {
    chart.m_nGradientStyle = 1;
    chart.m_crGradientStart = kRed;
    chart.m_crGradientEnd = kBlue;
    Record(vx::kBackAreaGradient, RECT{0, 0, 50, 50}, 1, kRed, kBlue);
    chart.m_bBitmapGradients = FALSE;
    Paint();
    EXPECT_EQ(Painted(), 0);
    chart.m_bBitmapGradients = TRUE;
    chart.m_crDeskBack = kWhite;
    chart.m_crGraphBack = kWhite;
    Paint();
    EXPECT_EQ(Painted(), 0);
}

// Style 1 runs from top to bottom and style 2 from left to right. Midway, at row 50 or column 100,
// half red and half blue give about (128, 0, 128).
TEST_F(BackgroundTest, DeskGradientRunsFromStartToEnd) {
    chart.m_crGradientStart = kRed;
    chart.m_crGradientEnd = kBlue;
    for (int style : {1, 2}) {
        chart.m_nGradientStyle = style;
        Paint();
        const bool vertical = style == 1;
        EXPECT_TRUE(Near(canvas.At(vertical ? 100 : 0, vertical ? 0 : 50), kRed, 12)) << style;
        EXPECT_TRUE(Near(canvas.At(vertical ? 100 : 199, vertical ? 99 : 50), kBlue, 12)) << style;
        EXPECT_TRUE(Near(canvas.At(vertical ? 0 : 100, vertical ? 50 : 0), RGB(128, 0, 128), 12)) << style;
    }
    chart.m_crGradientEnd = kRed;
    canvas.dc()->FillSolidRect(0, 0, 200, 100, kWhite);
    Paint();
    EXPECT_EQ(canvas.Count(RECT{0, 0, 200, 100}, kRed), 200 * 100) << "equal colours fill flat";

    canvas.dc()->FillSolidRect(0, 0, 200, 100, kWhite);
    // Start and end are still both red, so this also shows that the flat fill of equal colours
    // depends on the gradient entry.
    chart.m_pfnGradientFill = nullptr;
    Record(vx::kBackAreaGradient, RECT{0, 0, 50, 50}, 1, kRed, kBlue);
    Paint();
    EXPECT_EQ(Painted(), 0) << "no gradient of any kind without the entry";
}

TEST_F(BackgroundTest, BitmapTilesStretchesAndPlaces) {
    // Tiled: a 64 x 64 bitmap repeats every 64 pixels.
    chart.m_hBackBitmapHost = MakeBitmap(64, 64, [](int x, int y) { return RGB(x * 4, y * 4, 0); });
    // A pixel's colour tells its place in the tile: column 10, row 20 is (40, 80, 0). Canvas
    // column 74 is 64 + 10 and row 84 is 64 + 20, so they match; (199, 99) is column 199 - 192 =
    // 7, row 99 - 64 = 35.
    chart.m_nBackBitmapStyle = vx::kBitmapTiled;
    Paint();
    EXPECT_EQ(canvas.At(10, 20), RGB(40, 80, 0));
    EXPECT_EQ(canvas.At(74, 84), RGB(40, 80, 0));
    EXPECT_EQ(canvas.At(138, 20), RGB(40, 80, 0));
    EXPECT_EQ(canvas.At(199, 99), RGB(7 * 4, 35 * 4, 0)) << "the last tile is cut at the edge";

    // Stretched: a two-colour bitmap covers the area in halves.
    DeleteObject(chart.m_hBackBitmapHost);
    chart.m_hBackBitmapHost = MakeBitmap(2, 1, [](int x, int) { return x ? kBlue : kRed; });
    chart.m_nBackBitmapStyle = 1;
    Paint();
    EXPECT_EQ(canvas.At(20, 50), kRed);
    EXPECT_EQ(canvas.At(180, 50), kBlue);
}

TEST_F(BackgroundTest, LargerBitmapIsCroppedAroundItsCentre) {
    // 128 x 128, with row 14 green: centred in a 100-high area, row 14 of
    // the bitmap is the area's first row.
    chart.m_hBackBitmapHost = MakeBitmap(128, 128, [](int, int y) { return y == 14 ? kGreen : kRed; });
    chart.m_nBackBitmapStyle = 9;
    Paint();
    EXPECT_EQ(canvas.At(100, 0), kGreen);
    EXPECT_EQ(canvas.At(100, 1), kRed);
    const int left = 100 - 64;  // centred in the area of 201: right - left + 1
    EXPECT_EQ(canvas.At(left - 1, 50), kWhite);
    EXPECT_EQ(canvas.At(left, 50), kRed);
}

TEST_F(BackgroundTest, UnscaledPlacements) {
    chart.m_hBackBitmapHost = MakeBitmap(20, 10, [](int, int) { return kBlue; });
    // Styles 3 to 5 sit at the top left, centre and right, 6 to 8 likewise at the bottom, and 9 in
    // the middle. The outside points touch an edge of the bitmap: style 4 starts at (200 - 20) / 2
    // = 90, so column 89 is white.
    const struct {
        int style;
        POINT inside, outside;
    } cases[] = {
        {3, {0, 0}, {20, 0}},     {4, {90, 0}, {89, 0}},    {5, {180, 0}, {179, 0}},   {6, {0, 99}, {0, 89}},
        {7, {109, 99}, {110, 99}}, {8, {199, 90}, {179, 99}}, {9, {100, 45}, {100, 44}},
    };
    for (const auto& c : cases) {
        canvas.dc()->FillSolidRect(0, 0, 200, 100, kWhite);
        chart.m_nBackBitmapStyle = c.style;
        Paint();
        EXPECT_EQ(canvas.At(c.inside.x, c.inside.y), kBlue) << c.style;
        EXPECT_EQ(canvas.At(c.outside.x, c.outside.y), kWhite) << c.style;
        EXPECT_EQ(canvas.Count(RECT{0, 0, 200, 100}, kBlue), 20 * 10) << c.style << ": whole and inside";
    }
}

TEST_F(BackgroundTest, EndAlignedBitmapsKeepTheirLastColumnAndRow) {
    // The desk's 200 x 100 pixels; the bitmap's last column and row are green.
    const struct {
        int style, width, height;
        POINT green, red;
    } cases[] = {
        {5, 210, 10, {199, 0}, {198, 0}},  // cropped at the left
        {5, 201, 10, {199, 0}, {198, 0}},  // as wide as the rectangle given
        {6, 10, 110, {0, 99}, {0, 98}},    // cropped at the top
        {8, 20, 10, {199, 99}, {198, 98}},
    };
    // Starting the 201-wide bitmap at column 0 would show its column 199, red, at the right edge.
    // Aligned to the end, it loses column 0 and its green column 200 lands on 199.
    for (const auto& c : cases) {
        canvas.dc()->FillSolidRect(0, 0, 200, 100, kWhite);
        const int w = c.width, h = c.height;
        chart.m_hBackBitmapHost =
            MakeBitmap(w, h, [w, h](int x, int y) { return x == w - 1 || y == h - 1 ? kGreen : kRed; });
        chart.m_nBackBitmapStyle = c.style;
        Paint();
        EXPECT_EQ(canvas.At(c.green.x, c.green.y), kGreen) << c.style << " " << w << "x" << h;
        EXPECT_EQ(canvas.At(c.red.x, c.red.y), kRed) << c.style << " " << w << "x" << h;
        DeleteObject(chart.m_hBackBitmapHost);
        // Cleared because the fixture's destructor deletes this field again.
        chart.m_hBackBitmapHost = HBITMAP();
    }
}

TEST_F(BackgroundTest, BuiltInNameAndHostHandle) {
    chart.m_strBackBitmap = "1705";
    chart.m_nBackBitmapStyle = vx::kBitmapTiled;
    Paint();
    ASSERT_TRUE(chart.m_hBackBitmap);
    EXPECT_GT(Painted(), 200 * 100 / 2);
    // The host's handle wins.
    chart.m_hBackBitmapHost = MakeBitmap(4, 4, [](int, int) { return kGreen; });
    Paint();
    EXPECT_EQ(canvas.Count(RECT{0, 0, 200, 100}, kGreen), 200 * 100);
}

TEST_F(BackgroundTest, RecordedAreas) {
    HBITMAP hTile = MakeBitmap(10, 10, [](int x, int) { return x < 5 ? kRed : kBlue; });
    // In a recorded gradient, style 0 runs from left to right; for the desk that is style 2.
    Record(vx::kBackAreaGradient, RECT{0, 0, 49, 49}, 0, kRed, kGreen);
    Record(vx::kBackAreaBitmap, RECT{100, 0, 149, 49}, 0, 0, 0, hTile, vx::kBitmapTiled);
    Record(vx::kBackAreaBitmap, RECT{100, 60, 149, 99}, 0, 0, 0, HBITMAP(), vx::kBitmapTiled);
    Paint();
    EXPECT_TRUE(Near(canvas.At(0, 20), kRed, 12));
    EXPECT_TRUE(Near(canvas.At(49, 20), kGreen, 12));
    EXPECT_EQ(canvas.At(50, 20), kWhite) << "the right edge is inclusive, one beyond is not";
    EXPECT_EQ(canvas.At(102, 10), kRed);
    EXPECT_EQ(canvas.At(117, 10), kBlue);
    EXPECT_EQ(canvas.At(149, 49), kBlue);
    EXPECT_EQ(canvas.At(150, 10), kWhite);
    EXPECT_EQ(canvas.CountNot(RECT{100, 60, 150, 100}, kWhite), 0) << "an area without a bitmap is skipped";
    DeleteObject(hTile);
}

TEST_F(BackgroundTest, ShadowStripsAreHalfTransparent) {
    Record(vx::kBackAreaShadow, RECT{150, 10, 160, 80}, vx::kChartRightStrip);
    Record(vx::kBackAreaShadow, RECT{10, 80, 160, 90}, vx::kChartBottomStrip);
    Paint();
    EXPECT_TRUE(Near(canvas.At(155, 40), RGB(127, 127, 127), 3));
    EXPECT_TRUE(Near(canvas.At(80, 85), RGB(127, 127, 127), 3));
    EXPECT_EQ(canvas.At(80, 40), kWhite);

    canvas.dc()->FillSolidRect(0, 0, 200, 100, kWhite);
    // The strips are still in the table; without the blend entry they are skipped, not drawn
    // solid.
    chart.m_pfnAlphaBlend = nullptr;
    Paint();
    EXPECT_EQ(Painted(), 0);
}

TEST_F(BackgroundTest, AreaTableDropsWhatItCannotHold) {
    // The first 30 are kept and the later ones dropped: entry 29 still has left edge 29.
    for (int i = 0; i < 40; ++i) Record(vx::kBackAreaShadow, RECT{i, i, i + 1, i + 1}, vx::kTableRightStrip);
    EXPECT_EQ(chart.m_nBackAreas, 30);
    EXPECT_EQ(chart.m_aBackAreas[29].nLeft, 29);
    Paint();  // all thirty are painted, none beyond
}

TEST(BackgroundTextureTest, ElevenTexturesOfTheirOwn) {
    const size_t objects = vxp::LiveHandleCount(vxp::HandleKind::GdiObject);
    EXPECT_FALSE(vx::CreateBackgroundTexture(1699));
    EXPECT_FALSE(vx::CreateBackgroundTexture(1711));
    for (int id = vx::kFirstBackgroundBitmap; id <= vx::kLastBackgroundBitmap; ++id) {
        HBITMAP hBitmap = vx::CreateBackgroundTexture(id);
        ASSERT_TRUE(hBitmap) << id;
        BITMAP info{};
        GetObject(hBitmap, sizeof info, &info);
        EXPECT_GE(info.bmWidth, 128);
        EXPECT_LE(info.bmWidth, 256);
        EXPECT_EQ(info.bmWidth, info.bmHeight);
        HDC hMem = CreateCompatibleDC(HDC());
        HGDIOBJ old = SelectObject(hMem, hBitmap);
        std::set<COLORREF> colors;
        // Takes every third column, with a row that moves 7 per column and wraps round: in a
        // 128-high texture, column 21 reads row 147 % 128 = 19.
        for (int i = 0; i < info.bmWidth; i += 3) colors.insert(GetPixel(hMem, i, (i * 7) % info.bmHeight));
        // DeleteObject fails on a bitmap that is still selected, so it is taken out first.
        SelectObject(hMem, old);
        DeleteDC(hMem);
        DeleteObject(hBitmap);
        EXPECT_GT(colors.size(), 3u) << id << " is a texture, not a flat colour";
    }
    EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::GdiObject), objects);
}

}  // namespace
