/*
 * Checks how a chart hands out pens, brushes and hatch brushes from its caches and how it draws
 * shaded bars. A SelectCached call looks for a matching entry, creates one while there is room and
 * otherwise settles for a substitute; it selects the result into the DC and returns it. The tests
 * fill a cache to one below its capacity, where it stops growing, and compare the returned handles
 * with its entries. The caches must be allocated before the first call, and their objects have to
 * be out of the DC before they are freed.
 */
#include "render/gdi_cache.h"

#include <gtest/gtest.h>

#include <memory>

#include "frame/rbase_ent.h"
#include "platform/kernel/handle_table.h"
#include "render/line_types.h"

namespace {

LOGPEN PenOf(HPEN hPen) {
    LOGPEN pen{};
    GetObject(hPen, sizeof(pen), &pen);
    return pen;
}

LOGBRUSH BrushOf(HBRUSH hBrush) {
    LOGBRUSH brush{};
    GetObject(hBrush, sizeof(brush), &brush);
    return brush;
}

class GdiCacheTest : public ::testing::Test {
protected:
    GdiCacheTest() {
        dc.CreateCompatibleDC(nullptr);
        chart->AllocGdiCaches();
    }
    ~GdiCacheTest() override {
        // Stock objects go in first because GDI does not delete a pen or brush that is still
        // selected. The chart is destroyed before the count so that its own objects are not taken
        // for leaks.
        dc.SelectStockObject(BLACK_PEN);
        dc.SelectStockObject(WHITE_BRUSH);
        chart->FreeGdiCaches();
        chart.reset();
        EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::GdiObject), objectsBefore_);
    }

    // Fills the pen cache with 1-wide solid pens of colours 0, 10, 20 ...,
    // by default to its working limit.
    void FillPenCache(int count = vx::kPenCacheCapacity - 1) {
        // Entry i gets colour 10 x i, so colour 500 is entry 50.
        for (int i = 0; i < count; ++i) chart->SelectCachedPen(&dc, PS_SOLID, 1, COLORREF(i * 10));
        ASSERT_EQ(chart->m_nPenCacheCount, count);
    }

    size_t objectsBefore_ = vxp::LiveHandleCount(vxp::HandleKind::GdiObject);
    CDC dc;
    std::unique_ptr<RBaseEnt> chart = std::make_unique<RBaseEnt>();
};

TEST_F(GdiCacheTest, SamePenTwiceIsOnePen) {
    HPEN first = chart->SelectCachedPen(&dc, PS_DASH, 1, RGB(1, 2, 3));
    HPEN second = chart->SelectCachedPen(&dc, PS_DASH, 1, RGB(1, 2, 3));
    EXPECT_EQ(first, second);
    EXPECT_EQ(chart->m_nPenCacheCount, 1);
    EXPECT_EQ(HPEN(GetCurrentObject(dc.m_hDC, OBJ_PEN)), first);
    EXPECT_NE(chart->SelectCachedPen(&dc, PS_DOT, 1, RGB(1, 2, 3)), first) << "another style is another pen";
    EXPECT_EQ(chart->m_nPenCacheCount, 2);
}

TEST_F(GdiCacheTest, FullPenCacheReusesTheNearestColourOfTheSameShape) {
    FillPenCache();
    const HPEN pen500 = chart->m_pPenCache[50].hPen;  // colour 500
    const HPEN pen510 = chart->m_pPenCache[51].hPen;  // colour 510
    EXPECT_EQ(chart->SelectCachedPen(&dc, PS_SOLID, 1, 503), pen500);
    // Nearness goes by the COLORREF as one number: 505 is 5 away from both 500 and 510. Channel by
    // channel, colour 250 would be nearer, with red 250 against 249 and green 0 against 1.
    EXPECT_EQ(chart->SelectCachedPen(&dc, PS_SOLID, 1, 505), pen510) << "equally near: the newer";
    EXPECT_EQ(chart->m_nPenCacheCount, vx::kPenCacheCapacity - 1);
}

TEST_F(GdiCacheTest, FullPenCachePrefersTheShapeToANearerColour) {
    // Leaves one place for the dashed pen, which then has exactly the colour asked for; the solid
    // pen of colour 500 is still preferred.
    FillPenCache(vx::kPenCacheCapacity - 2);
    chart->SelectCachedPen(&dc, PS_DASH, 1, 503);
    EXPECT_EQ(chart->SelectCachedPen(&dc, PS_SOLID, 1, 503), chart->m_pPenCache[50].hPen);
}

TEST_F(GdiCacheTest, FullPenCacheWithoutTheShapeTakesTheNearestColourOfAnyShape) {
    FillPenCache();
    const HPEN pen500 = chart->m_pPenCache[50].hPen;  // colour 500
    const HPEN oldest = chart->m_pPenCache[0].hPen;
    // No entry is 7 wide, so the caller gets a pen of width 1 instead. Nothing is evicted to make
    // room, because an earlier caller may still be using the oldest pen.
    EXPECT_EQ(chart->SelectCachedPen(&dc, PS_SOLID, 7, 503), pen500);
    EXPECT_EQ(HPEN(GetCurrentObject(dc.m_hDC, OBJ_PEN)), pen500);
    EXPECT_EQ(chart->m_nPenCacheCount, vx::kPenCacheCapacity - 1);
    EXPECT_NE(GetObjectType(oldest), 0u) << "a pen handed out earlier stays valid until the free";
}

TEST_F(GdiCacheTest, CodedLineWidths) {
    struct Case {
        int code, thin, thick;
        bool pixelWidths;
        int logical;  // logical width; the image is 1000 x 1000 wide unless equal
        int style, width;
    };
    // Coded types take their width from the chart's thin and thick widths or from fixed pixel
    // counts: 27 is 3 x 9, and 5.4 is cut to 5. Dots and dashes stay at 1 because GDI's plain
    // dashed and dotted pens need that width. Code 8 comes back as the style itself, with width 1.
    const Case cases[] = {
        {VXLT_THINSOLID, 0, 8, false, 1000, PS_SOLID, 1},   // raised to one pixel
        {VXLT_THINSOLID, 4, 8, false, 1000, PS_SOLID, 4},
        {VXLT_DOT, 4, 8, false, 1000, PS_DOT, 1},
        {VXLT_DASHDOTDOT, 4, 8, false, 1000, PS_DASHDOTDOT, 1},
        {VXLT_MEDIUMSOLID, 4, 8, false, 1000, PS_SOLID, 8},
        {VXLT_THICKSOLID, 4, 2, false, 1000, PS_SOLID, 5},  // 4 raised to 5
        {VXLT_MEDIUMTHIN, 4, 9, false, 1000, PS_SOLID, 5},  // 0.6 x 9 = 5.4
        {VXLT_MEDIUMTHICK, 4, 9, false, 1000, PS_SOLID, 10},
        {VXLT_EXTRATHICK, 4, 9, false, 1000, PS_SOLID, 27},
        {VXLT_EXTRATHIN, 5, 9, false, 1000, PS_SOLID, 2},
        {VXLT_MEDIUMSOLID, 4, 20, true, 1000, PS_SOLID, 3},  // pixel widths
        {VXLT_EXTRATHICK, 4, 20, true, 1000, PS_SOLID, 6},
        {VXLT_MEDIUMSOLID, 4, 1, false, 5000, PS_SOLID, 1},  // logical space unlike the image: not raised
        {VXLT_MEDIUMSOLID, 4, 1, true, 5000, PS_SOLID, 15},  // 3 pixels of 5 units each
        {8, 4, 9, false, 1000, 8, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " thick " << c.thick);
        const vx::PenShape shape =
            vx::LineTypePen(c.code, {c.thin, c.thick, c.pixelWidths, c.logical, c.logical, 1000, 1000});
        EXPECT_EQ(shape.nStyle, c.style);
        EXPECT_EQ(shape.nWidth, c.width);
    }
}

TEST_F(GdiCacheTest, PixelWidthsHoldForScreenImagesOnly) {
    chart->m_bPixelLineWidths = TRUE;
    chart->m_nThickLineWidth = 20;
    chart->m_nLogicalWidth = chart->m_nImageWidth = chart->m_nLogicalHeight = chart->m_nImageHeight = 400;
    EXPECT_EQ(PenOf(chart->SelectCachedPen(&dc, VXLT_MEDIUMSOLID, 0, 0)).lopnWidth.x, 3) << "small logical space";
    chart->m_bExporting = TRUE;
    // Same arguments as before, another width: the code is turned into a real width before the
    // cache is searched, so the pen made above is not returned.
    EXPECT_EQ(PenOf(chart->SelectCachedPen(&dc, VXLT_MEDIUMSOLID, 0, 0)).lopnWidth.x, 20);
    chart->m_bExporting = FALSE;
    chart->m_nLogicalWidth = chart->m_nImageWidth = 3000;
    // Without a window of its own, the chart has pixel widths in a small logical space, 400 here,
    // but not at 3000.
    EXPECT_EQ(PenOf(chart->SelectCachedPen(&dc, VXLT_MEDIUMSOLID, 0, 0)).lopnWidth.x, 20) << "windowless, large";
    EXPECT_EQ(PenOf(chart->SelectCachedPen(&dc, PS_DASH, 9, 0)).lopnWidth.x, 9) << "a given width stays";
}

TEST_F(GdiCacheTest, PixelWidthsHoldForAChartWindowOfAnySize) {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "GdiCacheTestClass";
    RegisterClass(&wc);
    ASSERT_TRUE(chart->CreateEx(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 300, 200, HWND(), HMENU()));
    chart->m_bPixelLineWidths = TRUE;
    chart->m_nThickLineWidth = 20;
    chart->m_nLogicalWidth = chart->m_nImageWidth = chart->m_nLogicalHeight = chart->m_nImageHeight = 3000;
    // The 3000 units that give 20 without a window give 3 with one.
    EXPECT_EQ(PenOf(chart->SelectCachedPen(&dc, VXLT_MEDIUMSOLID, 0, 0)).lopnWidth.x, 3);
    chart->m_bExporting = TRUE;
    EXPECT_EQ(PenOf(chart->SelectCachedPen(&dc, VXLT_MEDIUMSOLID, 0, 0)).lopnWidth.x, 20) << "export build";
    chart->DestroyWindow();
}

TEST_F(GdiCacheTest, SolidBrushes) {
    HBRUSH hollow = chart->SelectCachedBrush(&dc, vx::kHollowBrushColor);
    EXPECT_EQ(BrushOf(hollow).lbStyle, UINT(BS_NULL));
    EXPECT_EQ(chart->SelectCachedBrush(&dc, vx::kHollowBrushColor), hollow);
    HBRUSH green = chart->SelectCachedBrush(&dc, RGB(0, 255, 0));
    EXPECT_EQ(BrushOf(green).lbStyle, UINT(BS_SOLID));
    EXPECT_EQ(chart->m_nBrushCacheCount, 2);

    // Starts at 2 because the hollow and the green brush are entries 0 and 1. Entry i then holds
    // colour 100 x i, so 1040 is nearest to the 1000 in entry 10.
    for (int i = 2; i < vx::kBrushCacheCapacity - 1; ++i) chart->SelectCachedBrush(&dc, COLORREF(i * 100));
    ASSERT_EQ(chart->m_nBrushCacheCount, vx::kBrushCacheCapacity - 1);
    EXPECT_EQ(chart->SelectCachedBrush(&dc, 1040), chart->m_pBrushCache[10].hBrush) << "nearest colour";
    HBRUSH black = chart->SelectCachedBrush(&dc, RGB(0, 0, 0));
    EXPECT_NE(black, hollow) << "a near colour never turns hollow";
    EXPECT_EQ(BrushOf(black).lbStyle, UINT(BS_SOLID));
}

TEST_F(GdiCacheTest, FullBrushCacheWithoutAHollowBrushGivesTheStockOne) {
    for (int i = 0; i < vx::kBrushCacheCapacity - 1; ++i) chart->SelectCachedBrush(&dc, COLORREF(i * 100));
    // The stock brush is not stored in the cache, so the count stays as it was.
    HBRUSH hollow = chart->SelectCachedBrush(&dc, vx::kHollowBrushColor);
    EXPECT_EQ(hollow, HBRUSH(GetStockObject(NULL_BRUSH)));
    EXPECT_EQ(HBRUSH(GetCurrentObject(dc.m_hDC, OBJ_BRUSH)), hollow);
    EXPECT_EQ(chart->m_nBrushCacheCount, vx::kBrushCacheCapacity - 1);
}

TEST_F(GdiCacheTest, HatchBrushesMatchTheirHatch) {
    HBRUSH cross = chart->SelectCachedHatchBrush(&dc, RGB(9, 9, 9), HS_CROSS);
    EXPECT_EQ(chart->SelectCachedHatchBrush(&dc, RGB(9, 9, 9), HS_CROSS), cross);
    for (int i = 1; i < vx::kHatchCacheCapacity - 1; ++i) chart->SelectCachedHatchBrush(&dc, COLORREF(i * 100), HS_CROSS);
    ASSERT_EQ(chart->m_nHatchCacheCount, vx::kHatchCacheCapacity - 1);
    EXPECT_EQ(chart->SelectCachedHatchBrush(&dc, 1010, HS_CROSS), chart->m_pHatchCache[10].hBrush);

    // Unlike a pen, a missing hatch does not fall back to the nearest colour: it gets entry 0,
    // although entry 10 is just 10 away.
    EXPECT_EQ(chart->SelectCachedHatchBrush(&dc, 1010, HS_VERTICAL), cross) << "no such hatch: the oldest";
    EXPECT_EQ(chart->m_nHatchCacheCount, vx::kHatchCacheCapacity - 1);
}

TEST_F(GdiCacheTest, WithoutCachesNothingIsSelected) {
    chart->FreeGdiCaches();
    EXPECT_EQ(chart->SelectCachedPen(&dc, PS_SOLID, 1, 0), HPEN());
    EXPECT_EQ(chart->SelectCachedBrush(&dc, 0), HBRUSH());
    // Allocated again so that the null DC alone explains the next empty handle.
    chart->AllocGdiCaches();
    EXPECT_EQ(chart->SelectCachedPen(nullptr, PS_SOLID, 1, 0), HPEN());
}

// A shaded bar drawn into a white bitmap, read back by pixel.
class ShadedBarTest : public ::testing::Test {
protected:
    ShadedBarTest() {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateBitmap(kSide, kSide, 1, 32, nullptr);
        oldBitmap = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, kSide, kSide, RGB(255, 255, 255));
        chart->AllocGdiCaches();
        chart->m_nImageWidth = 1000;
        chart->m_nShadingMinWidth = 1;
    }
    // Members are destroyed in reverse order: chart, bitmap, then DC. The DC outlives the other
    // two, so their objects are taken out of it here.
    ~ShadedBarTest() override {
        dc.SelectStockObject(BLACK_PEN);
        dc.SelectStockObject(WHITE_BRUSH);
        dc.SelectObject(oldBitmap);
    }
    COLORREF At(int x, int y) const { return dc.GetPixel(x, y); }

    static constexpr int kSide = 400;
    CDC dc;
    CBitmap bitmap;
    CBitmap* oldBitmap = nullptr;
    std::unique_ptr<RBaseEnt> chart = std::make_unique<RBaseEnt>();
};

TEST_F(ShadedBarTest, OddBarBrightensTowardsItsCentre) {
    RECT bar = {10, 10, 21, 40};  // 11 wide: 5 bands a side and a centre line
    EXPECT_TRUE(chart->DrawShadedBar(&dc, &bar, RGB(200, 100, 0)));
    // dark (110, 55, 0), steps (23, 34, 45)
    struct Column {
        int x;
        COLORREF color;
    };
    // The edge is 55 percent of the given colour, and each band goes a fifth of the way to 225:
    // red (225 - 110) / 5 = 23, green 34, blue 45. Column 11 is one step in, the centre at 15 has
    // taken all five, and 19 and 20 mirror 11 and 10.
    for (const Column c : {Column{10, RGB(110, 55, 0)}, Column{11, RGB(133, 89, 45)}, Column{15, RGB(225, 225, 225)},
                           Column{19, RGB(133, 89, 45)}, Column{20, RGB(110, 55, 0)}}) {
        EXPECT_EQ(At(c.x, 20), c.color) << c.x;
    }
    EXPECT_EQ(At(21, 20), RGB(255, 255, 255)) << "nothing beyond the bar";
}

TEST_F(ShadedBarTest, WideHorizontalBarFillsItsThickness) {
    chart->m_bAxesRotated = TRUE;
    chart->m_nShadingMinWidth = 20;
    RECT bar = {0, 50, 100, 350};  // 300 thick: 75 bands of 2 lines, one more centre pair
    EXPECT_TRUE(chart->DrawShadedBar(&dc, &bar, RGB(0, 0, 200)));
    for (int y = 50; y < 350; ++y) ASSERT_NE(At(50, y), RGB(255, 255, 255)) << y;
    EXPECT_EQ(At(50, 50), RGB(0, 0, 110));
    EXPECT_EQ(At(50, 51), RGB(0, 0, 110)) << "two lines a band";
    // Over 75 bands blue rises by (225 - 110) / 75, cut to 1, and the other channels by 225 / 75 =
    // 3.
    EXPECT_EQ(At(50, 52), RGB(3, 3, 111));
    EXPECT_EQ(At(50, 350), RGB(255, 255, 255));
}

TEST_F(ShadedBarTest, ThinOrHugeBarsAreNotShaded) {
    CBrush red;
    red.CreateSolidBrush(RGB(255, 0, 0));
    dc.SelectObject(&red);
    chart->m_nShadingMinWidth = 20;
    RECT thin = {10, 10, 20, 40};
    // FALSE does not mean that nothing was drawn: the bar is there as a plain rectangle without
    // shading.
    EXPECT_FALSE(chart->DrawShadedBar(&dc, &thin, RGB(0, 200, 0)));
    EXPECT_EQ(At(15, 20), RGB(255, 0, 0)) << "plain, with the DC's brush";

    RECT huge = {0, 0, 1001, 10};
    EXPECT_FALSE(chart->DrawShadedBar(&dc, &huge, RGB(0, 200, 0)));
    chart->m_nShadingMinWidth = 0;
    RECT off = {100, 10, 200, 40};
    EXPECT_FALSE(chart->DrawShadedBar(&dc, &off, RGB(0, 200, 0)));
    EXPECT_EQ(At(150, 20), RGB(255, 0, 0)) << "a threshold of 0 switches shading off";
    // The red brush is destroyed when this test ends, before the fixture's destructor runs, so it
    // must leave the DC here.
    dc.SelectStockObject(WHITE_BRUSH);
}

TEST_F(ShadedBarTest, LargeImagesOfAKnownTargetUseTheirOwnThreshold) {
    chart->m_nImageWidth = 3000;
    chart->m_nShadingMinWidth = 5;
    chart->m_nShadingMinWidthLarge = 50;
    // 20 units wide: above the ordinary threshold of 5 and below the large one of 50, so the
    // result tells which was used.
    RECT bar = {10, 10, 30, 40};
    EXPECT_TRUE(chart->DrawShadedBar(&dc, &bar, RGB(0, 200, 0))) << "no target size";
    chart->m_nTargetWidth = 3000;
    EXPECT_FALSE(chart->DrawShadedBar(&dc, &bar, RGB(0, 200, 0)));
}

TEST_F(ShadedBarTest, OneUnitBarIsItsDarkCentre) {
    // Half of one unit leaves no bands at the sides, so the centre line has no steps to climb and
    // keeps the dark colour, 55 percent of 200 = 110.
    RECT bar = {10, 10, 11, 40};
    EXPECT_TRUE(chart->DrawShadedBar(&dc, &bar, RGB(200, 200, 200)));
    EXPECT_EQ(At(10, 20), RGB(110, 110, 110));
}

}  // namespace
