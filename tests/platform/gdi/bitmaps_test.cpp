/*
 * Drives the bitmap side of GDI through its public calls: a test puts known pixels into a canvas,
 * a DIB section, a file or a resource, runs the call in question, then compares what it reads back
 * with colours worked out beforehand or by separate arithmetic in the test. Two colour orders meet
 * throughout: raw 32-bit DIB words read 0x00RRGGBB, while GetPixel and RGB use COLORREF,
 * 0x00BBGGRR. Rows matter just as much, since a positive header height stores the bottom row first
 * and a negative one the top row first. Tests that select their own bitmap or brush put another
 * object back before deleting it, because GDI does not delete an object properly while a DC holds
 * it.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <unistd.h>

#include "gdi_test_support.h"
#include "platform/gdi/png_file.h"
#include "platform/kernel/modules.h"
#include "platform/kernel/resources.h"

namespace vxp::gdi::testing {
namespace {

using BitmapsTest = GdiTest;

// The sign of height picks the row order: positive is bottom-up, negative top-down. The zero
// biSizeImage is allowed for BI_RGB, and the zero biClrUsed stands for a full colour table at 8
// bits and below, so a caller with a shorter table must set it.
BITMAPINFOHEADER Header(int width, int height, int bits) {
    return BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), width, height, 1, WORD(bits), BI_RGB, 0, 0, 0, 0, 0};
}

TEST_F(BitmapsTest, DibBitsRoundTripThroughABitmap) {
    // 3 x 2, 24 bits, bottom-up: the first row in memory is the bottom one.
    const uint8_t bits[] = {0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0,  // bottom: red, green, blue
                            255, 255, 255, 0, 0, 0, 10, 20, 30, 0, 0, 0};
    // Each row has 3 x 3 = 9 bytes of colour, padded to 12 because DIB rows end on a 4-byte
    // boundary. Bytes run blue, green, red, so 0, 0, 255 is red and 10, 20, 30 comes back as
    // RGB(30, 20, 10).
    BITMAPINFO info{};
    info.bmiHeader = Header(3, 2, 24);
    HDC dc = Canvas(3, 2);
    HBITMAP bitmap = HBITMAP(GetCurrentObject(dc, OBJ_BITMAP));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    ASSERT_EQ(SetDIBits(dc, bitmap, 0, 2, bits, &info, DIB_RGB_COLORS), 2);
    EXPECT_EQ(GetPixel(dc, 0, 1), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 2, 1), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(dc, 2, 0), RGB(30, 20, 10));
    uint8_t back[sizeof bits] = {};
    EXPECT_EQ(GetDIBits(dc, bitmap, 0, 2, back, &info, DIB_RGB_COLORS), 2);
    // The comparison takes in the three padding bytes of each row as well, so they must come back
    // as zero, whether written so or left as back was initialised.
    EXPECT_EQ(std::memcmp(back, bits, sizeof bits), 0);
    // Asking with a top-down 32-bit header gives the rows the other way.
    info.bmiHeader = Header(3, -2, 32);
    uint32_t words[6] = {};
    EXPECT_EQ(GetDIBits(dc, bitmap, 0, 2, words, &info, DIB_RGB_COLORS), 2);
    // Three words make a row here, so words[0] is the top left pixel, white, and words[3] starts
    // the bottom row, red. The mask drops the top byte, which holds no colour in a BI_RGB DIB.
    EXPECT_EQ(words[0] & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(words[3] & 0xFFFFFF, 0xFF0000u);
    // Without bits the header is filled in.
    BITMAPINFO query{};
    // biBitCount stays 0, which together with the null bits asks for the bitmap's description
    // instead of its pixels. biSize must be set first, as it tells the call which header it has
    // been given.
    query.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    EXPECT_NE(GetDIBits(dc, bitmap, 0, 2, nullptr, &query, DIB_RGB_COLORS), 0);
    EXPECT_EQ(query.bmiHeader.biWidth, 3);
    EXPECT_EQ(query.bmiHeader.biBitCount, 32);
}

TEST_F(BitmapsTest, PaletteDibsDecodeThroughTheirColourTable) {
    // Lays out a BITMAPINFO with two table entries, as the real type declares just one; the cast
    // below relies on the table following the header directly. RGBQUAD starts with blue, so index
    // 0 is blue and index 1 red.
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[2];
    } info{Header(9, 1, 1), {{255, 0, 0, 0}, {0, 0, 255, 0}}};
    // The highest bit is the leftmost pixel: 0xAA gives indexes 1, 0, 1, 0 and so on, hence red
    // first. Pixel 8 comes from the top bit of the second byte, and two zero bytes pad the row to
    // four.
    const uint8_t bits[4] = {0xAA, 0x80, 0, 0};  // 1010 1010 1
    HDC dc = Canvas(9, 1);
    EXPECT_EQ(StretchDIBits(dc, 0, 0, 9, 1, 0, 0, 9, 1, bits, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS,
                            SRCCOPY),
              1);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(dc, 8, 0), RGB(255, 0, 0));
    // Three bits is no DIB depth, so the call must report that it copied no scan lines.
    info.header.biBitCount = 3;
    EXPECT_EQ(StretchDIBits(dc, 0, 0, 9, 1, 0, 0, 9, 1, bits, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS,
                            SRCCOPY),
              0);
}

TEST_F(BitmapsTest, DibSectionBitsAreTheBitmapsPixels) {
    BITMAPINFO info{};
    info.bmiHeader = Header(4, 3, 32);
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(HDC(), &info, DIB_RGB_COLORS, &bits, HANDLE(), 0);
    ASSERT_TRUE(dib && bits);
    // Word 0 is the pixel at (0, 2), the start of the bottom row. In the other direction, the top
    // right pixel (3, 0) lies in the last stored row, at word 2 x 4 + 3 = 11.
    static_cast<uint32_t*>(bits)[0] = 0x00123456;  // bottom-left
    HDC dc = CreateCompatibleDC(HDC());
    HGDIOBJ old = SelectObject(dc, dib);
    EXPECT_EQ(GetPixel(dc, 0, 2), RGB(0x12, 0x34, 0x56));
    SetPixel(dc, 3, 0, RGB(1, 2, 3));
    EXPECT_EQ(static_cast<uint32_t*>(bits)[11] & 0xFFFFFF, 0x010203u);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(dib);
}

// Shallower sections keep the caller's format: what the caller writes in
// the bits is drawn from, and what is drawn shows in the bits.  A header
// sized as a whole BITMAPINFO is taken too, its table after it.
TEST_F(BitmapsTest, DibSectionsOfEveryDepthShareTheirBitsWithDrawing) {
    constexpr COLORREF kRed = RGB(255, 0, 0), kWhite = RGB(255, 255, 255);
    const struct {
        // Up to 8 bits the raw value is an index into the colour table; above that it is the
        // colour itself. 0x7C00 sets the top five of the 15 colour bits, which is red in the 5-5-5
        // layout that BI_RGB means at 16 bits.
        WORD depth;
        uint32_t red;  // the raw value of the colour drawn (white at 1 bit)
    } depths[] = {{1, 1}, {4, 5}, {8, 200}, {16, 0x7C00}, {24, 0xFF0000}};
    for (const auto& d : depths)
        for (DWORD headerSize : {DWORD(sizeof(BITMAPINFOHEADER)), DWORD(sizeof(BITMAPINFO))}) {
            SCOPED_TRACE(::testing::Message() << d.depth << " bits, header of " << headerSize);
            const COLORREF drawn = d.depth == 1 ? kWhite : kRed;
            // Room for the largest table, 256 entries, whatever the depth. The zero fill makes all
            // entries black but those set below, so untouched pixels, raw value 0, read as black.
            std::vector<uint8_t> info(headerSize + 256 * sizeof(RGBQUAD), 0);
            BITMAPINFOHEADER header = Header(8, 2, d.depth);
            header.biSize = headerSize;
            // Copies the 40 bytes of the plain header even when biSize claims 44. The table must
            // follow the claimed size, so a reader that assumed 40 would see every entry shifted
            // by one.
            std::memcpy(info.data(), &header, sizeof header);
            RGBQUAD* table = reinterpret_cast<RGBQUAD*>(info.data() + headerSize);
            table[1] = RGBQUAD{255, 255, 255, 0};
            // Entry 5 serves the 4-bit case and 200 the 8-bit one. At 1 bit, entry 200 lies beyond
            // the two colours in use, and at 16 and 24 bits pixels do not go through the table.
            table[d.depth == 4 ? 5 : 200] = RGBQUAD{0, 0, 255, 0};
            void* bits = nullptr;
            HBITMAP section =
                CreateDIBSection(HDC(), reinterpret_cast<BITMAPINFO*>(info.data()), DIB_RGB_COLORS, &bits, HANDLE(), 0);
            ASSERT_TRUE(section && bits);
            // Rounds the row up to whole 32-bit units. Eight pixels take 8 bits at depth 1, giving
            // 39 / 32 x 4 = 4 bytes; at depth 24 they take 192 bits, giving 223 / 32 x 4 = 24
            // bytes.
            const size_t rowBytes = (8 * size_t(d.depth) + 31) / 32 * 4;
            auto* rows = static_cast<uint8_t*>(bits);
            // Reads a raw pixel straight from memory, without GDI. The row counts as stored,
            // bottom first, so in this section of height 2 row 1 is y = 0, and the pixel drawn at
            // (7, 0) is rawAt(1, 7).
            auto rawAt = [&](int row, int x) -> uint32_t {
                const uint8_t* r = rows + rowBytes * size_t(row);
                switch (d.depth) {
                case 1: return (r[x / 8] >> (7 - x % 8)) & 1;
                case 4: return (r[x / 2] >> (x % 2 ? 0 : 4)) & 0xF;
                case 8: return r[x];
                case 16: return uint32_t(r[2 * x]) | (uint32_t(r[2 * x + 1]) << 8);
                default: return uint32_t(r[3 * x]) | (uint32_t(r[3 * x + 1]) << 8) | (uint32_t(r[3 * x + 2]) << 16);
                }
            };
            // The caller's first pixel (bottom-left: rows run bottom-up) in
            // that colour, little-endian whatever the depth.
            const uint32_t raw = d.red;
            // Below 8 bits the leftmost pixel sits in the high bits: 1 becomes 0x80 at depth 1,
            // and 5 becomes 0x50 at depth 4. The neighbour's bits stay 0, which the check for
            // black at (1, 1) depends on.
            if (d.depth < 8) rows[0] = uint8_t(raw << (8 - d.depth));
            else std::memcpy(rows, &raw, d.depth / 8);
            HDC dc = CreateCompatibleDC(HDC());
            HGDIOBJ old = SelectObject(dc, section);
            EXPECT_EQ(GetPixel(dc, 0, 1), drawn);
            EXPECT_EQ(GetPixel(dc, 1, 1), RGB(0, 0, 0));
            SetPixel(dc, 7, 0, drawn);
            EXPECT_EQ(rawAt(1, 7), raw) << "drawing shows in the caller's bits";
            EXPECT_EQ(rawAt(1, 6), 0u);
            DIBSECTION ds{};
            // Asking with the full DIBSECTION size tells a section from a plain bitmap, for which
            // only the BITMAP part would be filled. Depth and pointer must be the caller's own,
            // with no hidden conversion to 32 bits.
            EXPECT_EQ(GetObject(section, sizeof ds, &ds), int(sizeof ds));
            EXPECT_EQ(ds.dsBm.bmBitsPixel, d.depth);
            EXPECT_EQ(ds.dsBm.bmBits, bits);
            SelectObject(dc, old);
            DeleteDC(dc);
            DeleteObject(section);
        }
}

TEST_F(BitmapsTest, BlitRopCodesCombinePatternSourceAndDestination) {
    // The top bytes 0xF0, 0xAA and 0x3C alone hold all eight combinations of a pattern, source and
    // destination bit, so one pixel is enough to tell any two raster operations apart. SRCAND, for
    // example, yields 0xAA55F0 & 0x3C3CC3 = 0x2814C0.
    const uint32_t P = 0xF0CC33, S = 0xAA55F0, D = 0x3C3CC3;
    struct Case {
        DWORD rop;
        std::function<uint32_t(uint32_t, uint32_t, uint32_t)> expected;
    } cases[] = {
        {SRCCOPY, [](auto, auto s, auto) { return s; }},
        {SRCPAINT, [](auto, auto s, auto d) { return s | d; }},
        {SRCAND, [](auto, auto s, auto d) { return s & d; }},
        {SRCINVERT, [](auto, auto s, auto d) { return s ^ d; }},
        {SRCERASE, [](auto, auto s, auto d) { return s & ~d; }},
        {NOTSRCCOPY, [](auto, auto s, auto) { return ~s; }},
        {NOTSRCERASE, [](auto, auto s, auto d) { return ~(s | d); }},
        {MERGECOPY, [](auto p, auto s, auto) { return p & s; }},
        {MERGEPAINT, [](auto, auto s, auto d) { return ~s | d; }},
        {PATCOPY, [](auto p, auto, auto) { return p; }},
        {PATPAINT, [](auto p, auto s, auto d) { return p | ~s | d; }},
        {PATINVERT, [](auto p, auto, auto d) { return p ^ d; }},
        {DSTINVERT, [](auto, auto, auto d) { return ~d; }},
        {BLACKNESS, [](auto, auto, auto) { return 0u; }},
        {WHITENESS, [](auto, auto, auto) { return 0xFFFFFFu; }},
    };
    // Turns 0xRRGGBB into a COLORREF, so that the expected values can be computed on plain numbers
    // in one byte order.
    auto colour = [](uint32_t rgb) { return RGB(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF); };
    HDC source = Canvas(2, 2);
    RECT all{0, 0, 2, 2};
    HBRUSH s = CreateSolidBrush(colour(S)), d = CreateSolidBrush(colour(D)), p = CreateSolidBrush(colour(P));
    FillRect(source, &all, s);
    for (const Case& c : cases) {
        // Each case needs a fresh destination, because the blit before it has replaced the D
        // colour.
        HDC dest = Canvas(2, 2);
        FillRect(dest, &all, d);
        SelectObject(dest, p);
        EXPECT_TRUE(BitBlt(dest, 0, 0, 2, 2, source, 0, 0, c.rop));
        // The complements in the table also set the top eight bits, which are no part of a colour,
        // so they are masked off before the comparison.
        EXPECT_EQ(GetPixel(dest, 1, 1), colour(c.expected(P, S, D) & 0xFFFFFF)) << std::hex << c.rop;
        // The brush must leave the canvas before the loop below deletes it; the same swap ends
        // each round of the PatBlt test.
        SelectObject(dest, GetStockObject(WHITE_BRUSH));
    }
    for (HBRUSH b : {s, d, p}) DeleteObject(b);
}

// The sixteen codes of pattern and destination alone, each bit of the
// result looked up in the code's truth table.
TEST_F(BitmapsTest, PatBltAppliesEveryCodeOfPatternAndDestination) {
    const uint32_t P = 0xF0CC33, D = 0x3C3CC3;
    auto colour = [](uint32_t rgb) { return RGB(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF); };
    HBRUSH d = CreateSolidBrush(colour(D)), p = CreateSolidBrush(colour(P));
    const RECT all{0, 0, 40, 3};
    // A code's bit number is pattern x 4 + source x 2 + destination. The source has no say when
    // bits 0 and 1 of each nibble equal bits 2 and 3, which holds for the nibbles 0, 5, A and F,
    // and two such nibbles make sixteen codes.
    for (const uint8_t code : {0x00, 0x05, 0x0A, 0x0F, 0x50, 0x55, 0x5A, 0x5F, 0xA0, 0xA5, 0xAA, 0xAF, 0xF0, 0xF5,
                               0xFA, 0xFF}) {
        uint32_t expected = 0;
        for (int bit = 0; bit < 24; ++bit) {
            // For 0x5A, which is P ^ D, pattern 1 and destination 0 give index 4, a set bit;
            // pattern 1 and destination 1 give index 5, a clear one. Taking the source as 0 loses
            // nothing, as these codes answer alike for 1.
            const unsigned index = ((P >> bit) & 1u) << 2 | ((D >> bit) & 1u);  // the source bit 0
            expected |= uint32_t((code >> index) & 1u) << bit;
        }
        HDC dest = Canvas(40, 3);
        FillRect(dest, &all, d);
        SelectObject(dest, p);
        // The truth table sits in bits 16 to 23 of a raster code. The low word is left zero, so
        // the call has to work from the table alone and not match whole constants such as PATCOPY.
        EXPECT_TRUE(PatBlt(dest, 1, 1, 38, 1, DWORD(code) << 16));
        EXPECT_EQ(GetPixel(dest, 37, 1), colour(expected)) << std::hex << int(code);
        EXPECT_EQ(GetPixel(dest, 37, 2), colour(D)) << "below the blit";
        SelectObject(dest, GetStockObject(WHITE_BRUSH));
    }
    for (HBRUSH b : {d, p}) DeleteObject(b);
}

// The colours come from a different DC in each direction. Going to monochrome, the source DC's
// background decides which pixels turn white; coming back, the destination DC's text and
// background colours replace black and white.
TEST_F(BitmapsTest, MonochromeAndColourConvertThroughTheDcColours) {
    HDC colour = Canvas(4, 1);
    SetPixel(colour, 0, 0, RGB(10, 20, 30));
    SetPixel(colour, 1, 0, RGB(200, 0, 0));
    HBITMAP mask = CreateBitmap(4, 1, 1, 1, nullptr);
    HDC mono = CreateCompatibleDC(HDC());
    HGDIOBJ old = SelectObject(mono, mask);
    // The match is on the exact colour: pixel 0 equals the background and becomes 1, while pixel 1
    // differs and becomes 0.
    SetBkColor(colour, RGB(10, 20, 30));  // the source's background becomes white
    BitBlt(mono, 0, 0, 4, 1, colour, 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(mono, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(mono, 1, 0), RGB(0, 0, 0));
    HDC back = Canvas(4, 1);
    SetTextColor(back, RGB(0, 0, 255));  // black bits
    SetBkColor(back, RGB(0, 255, 0));    // white bits
    BitBlt(back, 0, 0, 4, 1, mono, 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(back, 0, 0), RGB(0, 255, 0));
    EXPECT_EQ(GetPixel(back, 1, 0), RGB(0, 0, 255));
    SelectObject(mono, old);
    DeleteDC(mono);
    DeleteObject(mask);
}

TEST_F(BitmapsTest, StretchBltModes) {
    HDC source = Canvas(4, 4);
    RECT all{0, 0, 4, 4};
    HBRUSH brush = CreateSolidBrush(RGB(90, 120, 150));
    FillRect(source, &all, brush);
    HDC dest = Canvas(10, 10);
    SetStretchBltMode(dest, HALFTONE);
    EXPECT_TRUE(StretchBlt(dest, 0, 0, 3, 3, source, 0, 0, 4, 4, SRCCOPY));  // shrinking a solid stays solid
    EXPECT_EQ(CountColor(dest, RECT{0, 0, 3, 3}, RGB(90, 120, 150)), 9);
    SetPixel(source, 0, 0, RGB(0, 0, 0));
    SetPixel(source, 1, 0, RGB(255, 255, 255));
    SetStretchBltMode(dest, COLORONCOLOR);
    // Both directions double, so source column 0 fills destination columns 0 and 1 in rows 5 and
    // 6, four pixels in all, and column 1 fills the next four.
    EXPECT_TRUE(StretchBlt(dest, 0, 5, 8, 2, source, 0, 0, 4, 1, SRCCOPY));  // doubled
    EXPECT_EQ(CountColor(dest, RECT{0, 5, 2, 7}, RGB(0, 0, 0)), 4);
    EXPECT_EQ(CountColor(dest, RECT{2, 5, 4, 7}, RGB(255, 255, 255)), 4);
    // A negative width runs the box leftwards from x = 9, covering columns 8 down to 5. Source
    // column 0 therefore lands at 8 and column 1 at 7.
    EXPECT_TRUE(StretchBlt(dest, 9, 0, -4, 1, source, 0, 0, 4, 1, SRCCOPY));  // mirrored
    EXPECT_EQ(GetPixel(dest, 8, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dest, 7, 0), RGB(255, 255, 255));
    DeleteObject(brush);
}

// A copy of like formats at one scale takes each pixel from the source
// pixel one offset away: only where the destination's clip, the blit's
// box and the source all hold it, whichever way the source's rows run.
TEST_F(BitmapsTest, PlainCopiesTakeEachPixelFromTheSourceOneOffsetAway) {
    constexpr int kWidth = 16, kHeight = 12, kDestWidth = 24, kDestHeight = 18;
    // Cannot be mistaken for a copied pixel: its blue is 3, while each source colour has blue 7.
    constexpr COLORREF kUntouched = RGB(1, 2, 3);
    auto sourceColour = [](int x, int y) { return RGB(x * 10, y * 10, 7); };
    BITMAPINFO info{};
    info.bmiHeader = Header(kWidth, kHeight, 32);  // rows stored bottom-up
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(HDC(), &info, DIB_RGB_COLORS, &bits, HANDLE(), 0);
    ASSERT_TRUE(section && bits);
    HDC bottomUp = CreateCompatibleDC(HDC());
    HGDIOBJ old = SelectObject(bottomUp, section);
    HDC topDown = Canvas(kWidth, kHeight);
    for (HDC source : {bottomUp, topDown})
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) SetPixel(source, x, y, sourceColour(x, y));
    // In the first blit column 3 maps to source column -4, so copying starts at column 7 and,
    // likewise, row 5. In the second, column 0 maps to source column 11 and row 0 to row 7,
    // leaving only columns 0 to 4 and rows 0 to 4 to copy.
    const struct {
        int x, y, sourceX, sourceY, width, height;
    } blits[] = {
        {3, 2, -4, -3, 20, 14},   // the source rectangle juts out at its top left
        {-5, -2, 6, 5, 30, 20},   // the box juts out of the destination, the source rectangle at its bottom right
        {0, 0, 0, 0, kWidth, kHeight},
    };
    // The clip becomes two separate rectangles with rows 7 and 8 in neither, so a copy that used
    // only the clip's bounding box would paint the gap and the sides of the lower part.
    HRGN clip = CreateRectRgn(0, 0, kDestWidth, 7);
    HRGN lower = CreateRectRgn(5, 9, 20, kDestHeight);
    CombineRgn(clip, clip, lower, RGN_OR);
    const RECT all{0, 0, kDestWidth, kDestHeight};
    HBRUSH untouched = CreateSolidBrush(kUntouched);
    for (HDC source : {bottomUp, topDown})
        for (const auto& b : blits) {
            SCOPED_TRACE(::testing::Message() << (source == bottomUp ? "bottom-up" : "top-down") << " source, box at "
                                              << b.x << "," << b.y << " from " << b.sourceX << "," << b.sourceY);
            HDC dest = Canvas(kDestWidth, kDestHeight);
            FillRect(dest, &all, untouched);
            SelectClipRgn(dest, clip);
            EXPECT_TRUE(BitBlt(dest, b.x, b.y, b.width, b.height, source, b.sourceX, b.sourceY, SRCCOPY));
            // The clip has to go before the pixels are read, since GetPixel returns CLR_INVALID
            // outside it. The DC works on a copy of the region, which lets the same clip serve the
            // next round.
            SelectClipRgn(dest, HRGN());
            int wrong = 0;
            for (int y = 0; y < kDestHeight; ++y)
                for (int x = 0; x < kDestWidth; ++x) {
                    const int sx = x - b.x + b.sourceX, sy = y - b.y + b.sourceY;
                    const bool copied = PtInRegion(clip, x, y) && x >= b.x && x < b.x + b.width && y >= b.y &&
                                        y < b.y + b.height && sx >= 0 && sx < kWidth && sy >= 0 && sy < kHeight;
                    const COLORREF expected = copied ? sourceColour(sx, sy) : kUntouched;
                    // Counts all wrong pixels but describes only the first, so one misplaced copy
                    // does not flood the log with hundreds of failures.
                    if (GetPixel(dest, x, y) != expected && wrong++ == 0)
                        ADD_FAILURE() << "first wrong pixel " << x << "," << y;
                }
            EXPECT_EQ(wrong, 0);
        }
    DeleteObject(untouched);
    DeleteObject(lower);
    DeleteObject(clip);
    SelectObject(bottomUp, old);
    DeleteDC(bottomUp);
    DeleteObject(section);
}

// A copy large enough to go in shares of rows over the worker pool still
// takes each pixel from the source pixel one offset away, and none beyond
// the clip, the box or the source, where shares and clip rectangles meet
// at rows of their own.
TEST_F(BitmapsTest, ALargePlainCopyPutsEveryRowInPlace) {
    constexpr int kWidth = 1000, kHeight = 700, kDestWidth = 1040, kDestHeight = 720;
    constexpr uint32_t kUntouched = 0x010203;
    // Gives every source pixel a value of its own: x stays below 1000 and fits in 11 bits, with y
    // above it. Any shift by a row or a column therefore shows.
    auto sourcePixel = [](int x, int y) { return uint32_t(y) << 11 | uint32_t(x); };
    // Keeps what release needs to undo the selection. The bits belong to the bitmap and are gone
    // once it is deleted, so they must be checked before then.
    struct Section {
        HDC dc;
        HBITMAP bitmap;
        HGDIOBJ old;
        uint32_t* bits;
    };
    auto makeSection = [](int width, int height) {
        BITMAPINFO info{};
        info.bmiHeader = Header(width, -height, 32);  // rows stored top-down
        void* bits = nullptr;
        const HDC dc = CreateCompatibleDC(HDC());
        const HBITMAP bitmap = CreateDIBSection(HDC(), &info, DIB_RGB_COLORS, &bits, HANDLE(), 0);
        return Section{dc, bitmap, SelectObject(dc, bitmap), static_cast<uint32_t*>(bits)};
    };
    auto release = [](const Section& s) {
        SelectObject(s.dc, s.old);
        DeleteDC(s.dc);
        DeleteObject(s.bitmap);
    };
    const Section source = makeSection(kWidth, kHeight), dest = makeSection(kDestWidth, kDestHeight);
    ASSERT_TRUE(source.bits && dest.bits);
    // Plain y x width + x indexing works because the rows are stored top-down and 32-bit rows
    // carry no padding.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) source.bits[size_t(y) * kWidth + x] = sourcePixel(x, y);
    // Right and bottom edges are left out, so rows 333 to 340 lie outside the clip and must keep
    // the fill colour across the full width.
    const RECT upper{0, 0, kDestWidth, 333}, lower{100, 341, 900, kDestHeight};
    HRGN clip = CreateRectRgnIndirect(&upper);
    HRGN lowerRegion = CreateRectRgnIndirect(&lower);
    CombineRgn(clip, clip, lowerRegion, RGN_OR);
    // The second blit maps x to x - 22 and y to y + 12. Row 0 thus reads source row 12, the
    // source's 1000 columns land at 22 to 1021, and rows from 688 on stay untouched because the
    // source has ended, although the box reaches row 710.
    const struct {
        int x, y, sourceX, sourceY, width, height;
    } blits[] = {
        {0, 0, 0, 0, kWidth, kHeight},
        {17, -9, -5, 3, kWidth + 30, kHeight + 20},  // the box juts out at the top, the source rectangle on both sides
    };
    for (const auto& b : blits) {
        SCOPED_TRACE(::testing::Message() << "box at " << b.x << "," << b.y << " from " << b.sourceX << ","
                                          << b.sourceY);
        std::fill_n(dest.bits, size_t(kDestWidth) * kDestHeight, kUntouched);
        SelectClipRgn(dest.dc, clip);
        EXPECT_TRUE(BitBlt(dest.dc, b.x, b.y, b.width, b.height, source.dc, b.sourceX, b.sourceY, SRCCOPY));
        SelectClipRgn(dest.dc, HRGN());
        int wrong = 0;
        for (int y = 0; y < kDestHeight; ++y)
            for (int x = 0; x < kDestWidth; ++x) {
                const POINT p{x, y};
                const int sx = x - b.x + b.sourceX, sy = y - b.y + b.sourceY;
                const bool copied = (PtInRect(&upper, p) || PtInRect(&lower, p)) && x >= b.x &&
                                    x < b.x + b.width && y >= b.y && y < b.y + b.height && sx >= 0 && sx < kWidth &&
                                    sy >= 0 && sy < kHeight;
                const uint32_t expected = copied ? sourcePixel(sx, sy) : kUntouched;
                // Compares whole words in memory, top byte included, so the copy must carry over
                // all 32 bits and not just the colour.
                if (dest.bits[size_t(y) * kDestWidth + x] != expected && wrong++ == 0)
                    ADD_FAILURE() << "first wrong pixel " << x << "," << y;
            }
        EXPECT_EQ(wrong, 0);
    }
    DeleteObject(lowerRegion);
    DeleteObject(clip);
    release(source);
    release(dest);
}

TEST_F(BitmapsTest, OverlappingBlitWithinOneDcReadsTheOldPixels) {
    HDC dc = Canvas(6, 1);
    for (int x = 0; x < 4; ++x) SetPixel(dc, x, 0, RGB(x * 10, 0, 0));
    // Source columns 0 to 3 and destination columns 2 to 5 share 2 and 3. A naive left-to-right
    // copy would overwrite column 2 with 0 before reading it, and column 4 would get 0 instead of
    // 20.
    BitBlt(dc, 2, 0, 4, 1, dc, 0, 0, SRCCOPY);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(GetPixel(dc, x + 2, 0), RGB(x * 10, 0, 0));
}

TEST_F(BitmapsTest, AlphaBlendWithConstantAndPerPixelAlpha) {
    BITMAPINFO info{};
    info.bmiHeader = Header(2, -1, 32);
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(HDC(), &info, DIB_RGB_COLORS, &bits, HANDLE(), 0);
    uint32_t* px = static_cast<uint32_t*>(bits);
    px[0] = 0xFF0000FFu;  // opaque blue
    // Premultiplied means the blue is already scaled by the alpha, so blending adds it as it is to
    // the destination times (255 - 128) / 255. Over white that makes blue 128 + 127 = 255 and red
    // and green 127.
    px[1] = 0x80000080u;  // half-transparent blue, premultiplied
    HDC source = CreateCompatibleDC(HDC());
    HGDIOBJ old = SelectObject(source, dib);
    HDC dest = Canvas(2, 2);  // white
    EXPECT_TRUE(AlphaBlend(dest, 0, 0, 2, 1, source, 0, 0, 2, 1, BLENDFUNCTION{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA}));
    EXPECT_EQ(GetPixel(dest, 0, 0), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(dest, 1, 0), RGB(127, 127, 255));
    // With no AC_SRC_ALPHA flag the alpha in the pixels is ignored and the constant 128 weighs the
    // whole source: red is 255 x 127 / 255 = 127. The blit goes to row 1, which is still white.
    EXPECT_TRUE(AlphaBlend(dest, 0, 1, 2, 1, source, 0, 0, 2, 1, BLENDFUNCTION{AC_SRC_OVER, 0, 128, 0}));
    EXPECT_EQ(GetPixel(dest, 0, 1), RGB(127, 127, 255));
    // Two refusals: a source box from column 1 with width 2 runs past the 2-pixel bitmap, and,
    // unlike StretchBlt, AlphaBlend does not mirror for a negative width.
    EXPECT_FALSE(AlphaBlend(dest, 0, 0, 2, 1, source, 1, 0, 2, 1, BLENDFUNCTION{AC_SRC_OVER, 0, 255, 0}));
    EXPECT_FALSE(AlphaBlend(dest, 0, 0, -2, 1, source, 0, 0, 2, 1, BLENDFUNCTION{AC_SRC_OVER, 0, 255, 0}));
    SelectObject(source, old);
    DeleteDC(source);
    DeleteObject(dib);
}

TEST_F(BitmapsTest, GradientFillRunsBetweenTheVertexColours) {
    HDC dc = Canvas(11, 11);
    // Vertex channels have 16 bits with the colour in the high byte, so 0xFF00 is 255. Halfway
    // along, 255 x 5 / 10 = 127.5 is cut to 127.
    TRIVERTEX v[2] = {{0, 0, 0, 0, 0, 0}, {10, 10, 0xFF00, 0, 0xFF00, 0}};
    GRADIENT_RECT r{0, 1};
    ASSERT_TRUE(GradientFill(dc, v, 2, &r, 1, GRADIENT_FILL_RECT_H));
    EXPECT_EQ(GetPixel(dc, 0, 5), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 5, 0), RGB(127, 0, 127));
    EXPECT_EQ(GetPixel(dc, 5, 9), GetPixel(dc, 5, 0));
    EXPECT_EQ(GetPixel(dc, 10, 5), RGB(255, 255, 255));  // right edge left out
    ASSERT_TRUE(GradientFill(dc, v, 2, &r, 1, GRADIENT_FILL_RECT_V));
    EXPECT_EQ(GetPixel(dc, 3, 5), RGB(127, 0, 127));
    EXPECT_EQ(GetPixel(dc, 9, 5), GetPixel(dc, 0, 5));
    // The pixel (9, 0) lies 9/11 of the way from the red corner to the green one, so its green
    // should be near 208. The limits are loose to allow for rounding and for where in a pixel the
    // colour is sampled.
    TRIVERTEX t[3] = {{0, 0, 0xFF00, 0, 0, 0}, {11, 0, 0, 0xFF00, 0, 0}, {0, 11, 0, 0, 0xFF00, 0}};
    GRADIENT_TRIANGLE tri{0, 1, 2};
    ASSERT_TRUE(GradientFill(dc, t, 3, &tri, 1, GRADIENT_FILL_TRIANGLE));
    EXPECT_GT(GetRValue(GetPixel(dc, 0, 0)), 200);
    EXPECT_GT(GetGValue(GetPixel(dc, 9, 0)), 180);
    EXPECT_GT(GetBValue(GetPixel(dc, 0, 9)), 180);
    // Index 5 points past the two vertices passed in, so the call must fail instead of reading
    // beyond the array.
    GRADIENT_RECT bad{0, 5};
    EXPECT_FALSE(GradientFill(dc, v, 2, &bad, 1, GRADIENT_FILL_RECT_H));
}

TEST_F(BitmapsTest, Msimg32ServesGradientFillAndAlphaBlend) {
    HMODULE module = LoadLibraryA("msimg32.dll");
    ASSERT_TRUE(module);
    using GradientFillFn = BOOL (*)(HDC, PTRIVERTEX, ULONG, LPVOID, ULONG, ULONG);
    // Calls through the address the module hands out, which checks the export itself as well as
    // its signature. Both vertices are black, so a black pixel on the white canvas proves that the
    // fill ran.
    auto gradient = reinterpret_cast<GradientFillFn>(reinterpret_cast<void (*)()>(GetProcAddress(module, "GradientFill")));
    EXPECT_TRUE(GetProcAddress(module, "AlphaBlend"));
    ASSERT_TRUE(gradient);
    HDC dc = Canvas(4, 4);
    TRIVERTEX v[2] = {{0, 0, 0, 0, 0, 0}, {4, 4, 0, 0, 0, 0}};
    GRADIENT_RECT r{0, 1};
    EXPECT_TRUE(gradient(dc, v, 2, &r, 1, GRADIENT_FILL_RECT_H));
    EXPECT_EQ(GetPixel(dc, 3, 3), RGB(0, 0, 0));
    FreeLibrary(module);
}

// Adds a scratch .bmp file to the fixture. The path is fixed when the test object is built, Write
// replaces the file's whole content, and TearDown deletes it.
class BitmapFileTest : public BitmapsTest {
protected:
    // One file per test and process: ctest runs the tests of this fixture in parallel.
    std::string path_ = (std::filesystem::temp_directory_path() /
                         ("vx_gdi_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                          "_" + std::to_string(getpid()) + ".bmp"))
                            .string();
    // Runs even after a failed assertion, so no file is left behind. A test that never wrote one
    // is fine too, as the result of remove is ignored.
    void TearDown() override {
        std::remove(path_.c_str());
        BitmapsTest::TearDown();
    }
    // The assertion returns from this helper only; the calling test goes on and fails at its own
    // load checks. An empty vector still creates a file, of zero length, which the damaged-file
    // test uses.
    void Write(const std::vector<uint8_t>& bytes) {
        FILE* f = std::fopen(path_.c_str(), "wb");
        ASSERT_TRUE(f);
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    // A 2 x 2 24-bit file: bottom row red, green; top row blue, white.
    static std::vector<uint8_t> SmallBmp() {
        const uint8_t pixels[] = {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0};
        // 0x4D42 is "BM" in little-endian order, and 54 = 14 + 40 is where the pixels start. Two
        // rows of 6 colour bytes and 2 padding bytes make 16, so the file has 70 bytes.
        BITMAPFILEHEADER file{0x4D42, DWORD(14 + 40 + sizeof pixels), 0, 0, 54};
        BITMAPINFOHEADER info = Header(2, 2, 24);
        std::vector<uint8_t> bytes(14 + 40);
        // Fourteen bytes is the header's size in the file and matches the structure only because
        // that is packed to 2 bytes; with ordinary alignment the size field would move.
        std::memcpy(bytes.data(), &file, 14);
        std::memcpy(bytes.data() + 14, &info, 40);
        bytes.insert(bytes.end(), pixels, pixels + sizeof pixels);
        return bytes;
    }
};

TEST_F(BitmapFileTest, LoadsBmpFilesAsBitmapsOrDibSections) {
    Write(SmallBmp());
    for (UINT flags : {UINT(LR_LOADFROMFILE), UINT(LR_LOADFROMFILE | LR_CREATEDIBSECTION)}) {
        // Zero width and height without LR_DEFAULTSIZE mean the size stored in the file.
        HBITMAP bitmap = HBITMAP(LoadImageA(HINSTANCE(), path_.c_str(), IMAGE_BITMAP, 0, 0, flags));
        ASSERT_TRUE(bitmap);
        DIBSECTION ds{};
        int size = GetObject(bitmap, sizeof ds, &ds);
        // The size returned reveals the kind of bitmap. dsBm comes first in DIBSECTION, so the
        // width can be read from ds in both cases.
        EXPECT_EQ(size, (flags & LR_CREATEDIBSECTION) ? int(sizeof(DIBSECTION)) : int(sizeof(BITMAP)));
        EXPECT_EQ(ds.dsBm.bmWidth, 2);
        HDC dc = CreateCompatibleDC(HDC());
        HGDIOBJ old = SelectObject(dc, bitmap);
        EXPECT_EQ(GetPixel(dc, 0, 1), RGB(255, 0, 0));
        EXPECT_EQ(GetPixel(dc, 1, 1), RGB(0, 255, 0));
        EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 255));
        EXPECT_EQ(GetPixel(dc, 1, 0), RGB(255, 255, 255));
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
}

TEST_F(BitmapFileTest, DamagedFilesAreRefused) {
    // Starts from 70 good bytes. Keeping 20 leaves the file header and 6 bytes of the next one;
    // dropping 3 loses the last row's padding and one byte of its white pixel.
    std::vector<uint8_t> good = SmallBmp();
    std::vector<std::vector<uint8_t>> damaged = {
        {},
        std::vector<uint8_t>(good.begin(), good.begin() + 20),  // header cut
        std::vector<uint8_t>(good.begin(), good.end() - 3),     // pixels cut
    };
    std::vector<uint8_t> badOffset = good;
    // Byte 10 is the low byte of the pixel offset, which goes from 54 to 255, well past the end of
    // the file.
    badOffset[10] = 0xFF;
    damaged.push_back(badOffset);
    std::vector<uint8_t> badSignature = good;
    badSignature[0] = 'X';
    damaged.push_back(badSignature);
    std::vector<uint8_t> hugeWidth = good;
    // Bytes 18 to 21 hold the width, now 0x7FFFFFFF. At 24 bits a pixel the row size no longer
    // fits in 32 bits, so the loader must notice this before it allocates or reads.
    hugeWidth[18] = hugeWidth[19] = hugeWidth[20] = 0xFF;
    hugeWidth[21] = 0x7F;
    damaged.push_back(hugeWidth);
    for (size_t i = 0; i < damaged.size(); ++i) {
        Write(damaged[i]);
        EXPECT_FALSE(LoadImageA(HINSTANCE(), path_.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)) << i;
    }
    EXPECT_FALSE(LoadImageA(HINSTANCE(), "/no/such/file.bmp", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
}

TEST_F(BitmapsTest, LoadBitmapReadsPackedDibResources) {
    // 3 x 1, 8 bits with a two-colour table: red, blue, red.
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[2];
        uint8_t bits[4];
    } dib{Header(3, 1, 8), {{0, 0, 255, 0}, {255, 0, 0, 0}}, {0, 1, 0, 0}};
    // Without this, 8 bits would mean a table of 256 entries, and the pixels would be sought 1024
    // bytes after the header, beyond the 52 bytes of the resource.
    dib.header.biClrUsed = 2;
    HINSTANCE module = RegisterModule("gdi_bitmap_resources.dll");
    ASSERT_TRUE(RegisterResource(module, RT_BITMAP, MAKEINTRESOURCE(1700), &dib, sizeof dib));
    ASSERT_TRUE(RegisterResource(module, RT_BITMAP, MAKEINTRESOURCE(1701), &dib, sizeof dib - 2));  // bits cut
    HBITMAP bitmap = LoadBitmapA(module, MAKEINTRESOURCE(1700));
    ASSERT_TRUE(bitmap);
    HDC dc = CreateCompatibleDC(HDC());
    HGDIOBJ old = SelectObject(dc, bitmap);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(dc, 2, 0), RGB(255, 0, 0));
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    HANDLE section = LoadImageA(module, MAKEINTRESOURCE(1700), IMAGE_BITMAP, 6, 2, LR_CREATEDIBSECTION);
    BITMAP bm{};
    // Also catches a failed load, as GetObject returns 0 for a null handle. Asking with only the
    // BITMAP size is enough to see the bits pointer that marks a section.
    ASSERT_EQ(GetObject(HGDIOBJ(section), sizeof bm, &bm), int(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 6);  // stretched to the size asked for
    EXPECT_NE(bm.bmBits, nullptr);
    DeleteObject(HGDIOBJ(section));
    EXPECT_FALSE(LoadBitmapA(module, MAKEINTRESOURCE(1701)));
    // Nothing was registered under 1702, so this covers the missing resource, next to the
    // truncated one above.
    EXPECT_FALSE(LoadBitmapA(module, MAKEINTRESOURCE(1702)));
}

TEST_F(BitmapsTest, PngOfADcReadsBackAndPassesPngcheck) {
    HDC dc = Canvas(5, 3);
    SetPixel(dc, 4, 2, RGB(12, 34, 56));
    std::string path =
        (std::filesystem::temp_directory_path() / ("vx_gdi_png_test_" + std::to_string(getpid()) + ".png")).string();
    ASSERT_TRUE(WriteDcPng(dc, path));
    std::shared_ptr<Surface> back = ReadSurfacePng(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width(), 5);
    // Pixel gives 0xRRGGBB, so 12, 34, 56 reads as 0x0C2238, the reverse of the COLORREF order
    // used to set it.
    EXPECT_EQ(back->Pixel(4, 2), 0x0C2238u);
    EXPECT_EQ(back->Pixel(0, 0), 0xFFFFFFu);
    // Has a separate program judge the file, so a mistake shared by this writer and reader cannot
    // hide. pngcheck must be installed: the shell returns a nonzero status when it is not found,
    // and the test fails.
    EXPECT_EQ(std::system(("pngcheck -q " + path + " > /dev/null").c_str()), 0);
    std::remove(path.c_str());
    EXPECT_FALSE(WriteDcPng(dc, "/no/such/dir/x.png"));
}

}  // namespace
}  // namespace vxp::gdi::testing
