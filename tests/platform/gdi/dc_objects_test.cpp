/*
 * Pins how GDI objects and device contexts behave at their edges: what a fresh DC holds, when a
 * deleted object's handle goes dead, and how bad handles and arguments are reported. The tests
 * drive the API through handles and read the result back with GetObject, GetCurrentObject or
 * GetObjectType. A selection or a saved DC state holds an object, so deletion takes effect when
 * the last such hold ends. Stock objects stand outside that rule and outlive DeleteObject. The
 * screen settings are shared by the DCs, so the one test that changes them puts them back.
 */
#include <cstring>

#include "gdi_test_support.h"
#include "platform/gdi/dc.h"

namespace vxp::gdi::testing {
namespace {

using DcObjectsTest = GdiTest;

TEST_F(DcObjectsTest, SelectObjectReturnsThePreviousObjectOfEachKind) {
    HDC dc = CreateCompatibleDC(HDC());
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
    EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(dc, GetStockObject(ANSI_VAR_FONT)), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), HGDIOBJ(pen));
    // Selecting stock objects hands the created pen and brush back and leaves neither in the DC,
    // so the deletes below do not have to wait for a deselection.
    EXPECT_EQ(SelectObject(dc, GetStockObject(NULL_PEN)), HGDIOBJ(pen));
    EXPECT_EQ(SelectObject(dc, GetStockObject(NULL_BRUSH)), HGDIOBJ(brush));
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_TRUE(DeleteDC(dc));
}

TEST_F(DcObjectsTest, ObjectSelectedWhenDeletedLivesUntilDeselected) {
    HDC dc = CreateCompatibleDC(HDC());
    HPEN pen = CreatePen(PS_DASH, 1, RGB(9, 9, 9));
    SelectObject(dc, pen);
    // Counted after the pen is created and selected, so `before` includes it. The delete must
    // leave the count alone, and the later deselection must lower it by exactly one.
    size_t before = LiveHandleCount(HandleKind::GdiObject);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_EQ(LiveHandleCount(HandleKind::GdiObject), before);
    LOGPEN record{};
    EXPECT_EQ(GetObject(pen, sizeof record, &record), int(sizeof record));
    EXPECT_EQ(record.lopnColor, RGB(9, 9, 9));
    // Replacing the pen ends the last hold on it. From here the handle is dead and its type reads
    // 0, although GetObject still filled a record from it just above.
    SelectObject(dc, GetStockObject(BLACK_PEN));
    EXPECT_EQ(LiveHandleCount(HandleKind::GdiObject), before - 1);
    EXPECT_EQ(GetObjectType(pen), 0u);
    EXPECT_TRUE(DeleteDC(dc));
}

TEST_F(DcObjectsTest, SavedStatesKeepTheirObjectsAndRestore) {
    HDC dc = CreateCompatibleDC(HDC());
    HBRUSH brush = CreateSolidBrush(RGB(1, 1, 1));
    SelectObject(dc, brush);
    SetTextColor(dc, RGB(10, 20, 30));
    // SaveDC returns the depth of the stack after the push, so the first save gives 1 and the
    // second, below, gives 2.
    int level = SaveDC(dc);
    EXPECT_EQ(level, 1);
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    DeleteObject(brush);  // still held by the saved state
    SetTextColor(dc, RGB(0, 0, 0));
    SetMapMode(dc, MM_LOMETRIC);
    EXPECT_EQ(SaveDC(dc), 2);
    // A negative level counts back from the top, so -1 pops save 2. That one was taken after
    // SetMapMode, hence the mode stays MM_LOMETRIC.
    EXPECT_TRUE(RestoreDC(dc, -1));
    EXPECT_EQ(GetMapMode(dc), MM_LOMETRIC);
    // A positive level names a save outright. Going back to 1 also takes it off the stack, which
    // is why the same call fails a few lines down.
    EXPECT_TRUE(RestoreDC(dc, 1));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), HGDIOBJ(brush));
    EXPECT_EQ(GetTextColor(dc), RGB(10, 20, 30));
    EXPECT_EQ(GetMapMode(dc), MM_TEXT);
    EXPECT_FALSE(RestoreDC(dc, 1));
    EXPECT_TRUE(DeleteDC(dc));  // frees the deleted brush too
}

TEST_F(DcObjectsTest, BadHandlesAndArgumentsFail) {
    HDC stale = CreateCompatibleDC(HDC());
    DeleteDC(stale);
    EXPECT_FALSE(DeleteDC(stale));
    // Each function reports failure in its own way: FALSE, a null handle, 0, or CLR_INVALID for
    // GetPixel, where 0 would be a valid black.
    EXPECT_EQ(SelectObject(stale, GetStockObject(BLACK_PEN)), HGDIOBJ());
    EXPECT_FALSE(LineTo(stale, 1, 1));
    EXPECT_EQ(GetPixel(stale, 0, 0), CLR_INVALID);
    EXPECT_FALSE(DeleteObject(HGDIOBJ()));
    EXPECT_EQ(GetObject(HGDIOBJ(0x12345u), 0, nullptr), 0);
    EXPECT_EQ(CreatePen(PS_SOLID + 40, 1, 0), HPEN());
    EXPECT_EQ(CreateHatchBrush(17, 0), HBRUSH());
    EXPECT_EQ(CreateBitmap(0, 0, 1, 32, nullptr), HBITMAP());
    EXPECT_EQ(CreateBitmap(-4, 4, 1, 32, nullptr), HBITMAP());
    // 2^20 by 2^20 pixels at 4 bytes each is 2^42 bytes. In 32-bit arithmetic that product wraps
    // to 0, so the size has to be refused before it can pass for a small one.
    EXPECT_EQ(CreateBitmap(1 << 20, 1 << 20, 1, 32, nullptr), HBITMAP());
    EXPECT_EQ(CreateDCA("NOSUCH", nullptr, nullptr, nullptr), HDC());
    HDC dc = CreateCompatibleDC(HDC());
    POINT one{0, 0};
    // One point makes neither a polygon nor a line, so both calls need at least two.
    EXPECT_FALSE(Polygon(dc, &one, 1));
    EXPECT_FALSE(Polygon(dc, nullptr, 0));
    EXPECT_FALSE(Polyline(dc, &one, 1));
    EXPECT_EQ(SetROP2(dc, 99), 0);
    EXPECT_EQ(SetMapMode(dc, 42), 0);
    EXPECT_TRUE(Rectangle(dc, 0, 0, 10, 10));  // nothing selected to draw on: draws nothing
    EXPECT_TRUE(DeleteDC(dc));
}

TEST_F(DcObjectsTest, ObjectTypesOfObjectsAndDcs) {
    HRGN region = CreateRectRgn(0, 0, 1, 1);
    HDC memory = CreateCompatibleDC(HDC());
    HDC screen = CreateScreenDc();
    EXPECT_EQ(GetObjectType(region), DWORD(OBJ_REGION));
    EXPECT_EQ(GetObjectType(GetStockObject(DEFAULT_PALETTE)), DWORD(OBJ_PAL));
    EXPECT_EQ(GetObjectType(GetStockObject(SYSTEM_FONT)), DWORD(OBJ_FONT));
    EXPECT_EQ(GetObjectType(HGDIOBJ(memory)), DWORD(OBJ_MEMDC));
    EXPECT_EQ(GetObjectType(HGDIOBJ(screen)), DWORD(OBJ_DC));
    HMETAFILE metafile = CloseMetaFile(CreateMetaFileA(nullptr));
    // A metafile handle is a type of its own here, so its raw value is wrapped in an HGDIOBJ to
    // ask for the type.
    EXPECT_EQ(GetObjectType(HGDIOBJ(metafile.value)), DWORD(OBJ_METAFILE));
    DeleteMetaFile(metafile);
    DeleteDC(memory);
    EXPECT_EQ(GetObjectType(HGDIOBJ(memory)), 0u);
    DeleteDC(screen);
    DeleteObject(region);
}

TEST_F(DcObjectsTest, StockObjectsAreNeverFreedNorCounted) {
    HGDIOBJ pen = GetStockObject(BLACK_PEN);
    // Deleting a stock object reports success yet changes nothing: the handle still answers as a
    // pen.
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_EQ(GetObjectType(pen), DWORD(OBJ_PEN));
    for (int index : {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH, WHITE_PEN,
                      BLACK_PEN, NULL_PEN, SYSTEM_FONT, ANSI_VAR_FONT, DEFAULT_GUI_FONT, DEFAULT_PALETTE, DC_BRUSH,
                      DC_PEN})
        EXPECT_TRUE(GetStockObject(index)) << index;
    // The stock numbers have a gap at 9, between NULL_PEN (8) and OEM_FIXED_FONT (10).
    EXPECT_FALSE(GetStockObject(9));
    LOGBRUSH brush{};
    GetObject(GetStockObject(GRAY_BRUSH), sizeof brush, &brush);
    EXPECT_EQ(brush.lbColor, RGB(128, 128, 128));
    LOGFONTA font{};
    EXPECT_EQ(GetObject(GetStockObject(ANSI_VAR_FONT), sizeof font, &font), int(sizeof font));
    EXPECT_STREQ(font.lfFaceName, "MS Sans Serif");
}

// Pens read back as the system keeps them: the magnitude of a negative
// width, the stock pen and brush for the null styles, never a part of the
// record.
TEST_F(DcObjectsTest, PensAndBrushesReadBackAsTheSystemKeepsThem) {
    const struct {
        HGDIOBJ object;
        LOGPEN expected;
    } pens[] = {
        {CreatePen(PS_DASH, -3, RGB(1, 2, 3)), {PS_DASH, {3, 0}, RGB(1, 2, 3)}},
        {CreatePen(PS_NULL, 5, RGB(1, 2, 3)), {PS_NULL, {1, 0}, 0}},
        {GetStockObject(DC_PEN), {PS_SOLID, {0, 0}, RGB(0, 0, 0)}},
    };
    for (const auto& p : pens) {
        LOGPEN pen{};
        EXPECT_EQ(GetObject(p.object, sizeof pen, &pen), int(sizeof pen));
        EXPECT_EQ(pen.lopnStyle, p.expected.lopnStyle);
        EXPECT_EQ(pen.lopnWidth.x, p.expected.lopnWidth.x);
        EXPECT_EQ(pen.lopnColor, p.expected.lopnColor);
        EXPECT_EQ(GetObject(p.object, sizeof pen - 1, &pen), 0) << "too small for a LOGPEN";
        // This also reaches stock handles, DC_PEN among them. They survive it, and the NULL_PEN
        // comparison after the loop relies on that.
        DeleteObject(p.object);
    }
    // The stock handle itself comes back, not a copy, so the colour asked for is dropped.
    EXPECT_EQ(CreatePen(PS_NULL, 1, RGB(9, 9, 9)), HPEN(GetStockObject(NULL_PEN)));
    const LOGBRUSH null{BS_NULL, RGB(9, 9, 9), 0};
    EXPECT_EQ(CreateBrushIndirect(&null), HBRUSH(GetStockObject(NULL_BRUSH)));
    LOGBRUSH brush{};
    GetObject(GetStockObject(DC_BRUSH), sizeof brush, &brush);
    EXPECT_EQ(brush.lbStyle, UINT(BS_SOLID));
    EXPECT_EQ(brush.lbColor, RGB(255, 255, 255));
}

TEST_F(DcObjectsTest, GetObjectDescribesBitmapsAndDibSections) {
    HBITMAP mono = CreateBitmap(20, 3, 1, 1, nullptr);
    BITMAP bm{};
    ASSERT_EQ(GetObject(mono, sizeof bm, &bm), int(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 20);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    // 20 pixels at 1 bit need 3 bytes, and rows of such a bitmap are padded to 16 bits, giving 4.
    EXPECT_EQ(bm.bmWidthBytes, 4);
    BITMAPINFO info{};
    info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 5, 7, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(HDC(), &info, DIB_RGB_COLORS, &bits, HANDLE(), 0);
    ASSERT_TRUE(dib);
    DIBSECTION ds{};
    ASSERT_EQ(GetObject(dib, sizeof ds, &ds), int(sizeof ds));
    EXPECT_EQ(ds.dsBm.bmBits, bits);
    EXPECT_EQ(ds.dsBmih.biHeight, 7);
    // A null buffer asks for the size needed. For a DIB section the answer is still that of a
    // BITMAP, so a caller who wants the larger DIBSECTION has to pass its size, as above.
    EXPECT_EQ(GetObject(dib, 0, nullptr), int(sizeof(BITMAP)));
    DeleteObject(mono);
    DeleteObject(dib);
}

TEST_F(DcObjectsTest, DeviceCapsDescribeTheVirtualScreen) {
    HDC dc = CreateCompatibleDC(HDC());
    EXPECT_EQ(GetDeviceCaps(dc, TECHNOLOGY), DT_RASDISPLAY);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 1920);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 1080);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 32);
    EXPECT_EQ(GetDeviceCaps(dc, PLANES), 1);
    // Millimetres derived from the resolution: 1920 pixels / 96 per inch = 20 inches, times 25.4 =
    // 508.
    EXPECT_EQ(GetDeviceCaps(dc, HORZSIZE), 508);
    EXPECT_EQ(GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE, 0);
    EXPECT_EQ(GetDeviceCaps(dc, NUMCOLORS), -1);
    DeleteDC(dc);

    // The checks in between are EXPECTs, which do not leave the test on failure, so the restore at
    // the end is still reached. An ASSERT here could leave the 8-bit screen to later tests.
    ScreenSettings saved = Screen();
    SetScreen(ScreenSettings{800, 600, 8, 120});
    HDC palettized = CreateCompatibleDC(HDC());
    EXPECT_EQ(GetDeviceCaps(palettized, BITSPIXEL), 8);
    EXPECT_EQ(GetDeviceCaps(palettized, HORZRES), 800);
    EXPECT_EQ(GetDeviceCaps(palettized, LOGPIXELSY), 120);
    EXPECT_NE(GetDeviceCaps(palettized, RASTERCAPS) & RC_PALETTE, 0);
    EXPECT_EQ(GetDeviceCaps(palettized, NUMCOLORS), 20);
    EXPECT_EQ(GetNearestColor(palettized, RGB(250, 5, 5)), RGB(255, 0, 0));
    DeleteDC(palettized);
    SetScreen(saved);
}

TEST_F(DcObjectsTest, PalettesAnswerNearestColours) {
    // LOGPALETTE declares room for one entry. `more` follows it directly in memory, so the count
    // of 3 covers black, (200, 0, 0) and (0, 0, 200).
    struct {
        LOGPALETTE head;
        PALETTEENTRY more[2];
    } log{{0x300, 3, {{0, 0, 0, 0}}}, {{200, 0, 0, 0}, {0, 0, 200, 0}}};
    HPALETTE palette = CreatePalette(&log.head);
    ASSERT_TRUE(palette);
    // Squared distance from (190, 10, 10) is 300 to entry 1 but 36300 to black.
    EXPECT_EQ(GetNearestPaletteIndex(palette, RGB(190, 10, 10)), 1u);
    EXPECT_EQ(GetNearestPaletteIndex(palette, RGB(0, 0, 255)), 2u);
    HDC dc = CreateCompatibleDC(HDC());
    EXPECT_EQ(SelectPalette(dc, palette, FALSE), GetStockObject(DEFAULT_PALETTE));
    EXPECT_EQ(GetNearestColor(dc, PALETTEINDEX(2)), RGB(0, 0, 200));
    EXPECT_EQ(GetNearestColor(dc, RGB(1, 2, 3)), RGB(1, 2, 3));  // a true-colour device
    EXPECT_EQ(SelectObject(dc, palette), HGDIOBJ());            // palettes go through SelectPalette
    // Puts the default palette back first, so that the DC no longer holds `palette` when it is
    // deleted.
    SelectPalette(dc, HPALETTE(GetStockObject(DEFAULT_PALETTE)), FALSE);
    DeleteDC(dc);
    DeleteObject(palette);
}

}  // namespace
}  // namespace vxp::gdi::testing
