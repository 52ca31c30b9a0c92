/*
 * Draws filled shapes on small white canvases and compares the pixels with pictures, counts or
 * single probes. Most tests turn on which edges belong to a shape: fills leave out the right and
 * bottom edges, and a pen may draw them again. Others cover brush patterns, pens, mapping modes
 * and coordinates near the limits of 32 bits. The last test sets the shortcut for rectangles
 * against the general polygon scan, which serves as its reference.
 */
#include "gdi_test_support.h"

#include <cmath>
#include <optional>
#include <set>
#include <utility>

#include "platform/gdi/scan_convert.h"

namespace vxp::gdi::testing {
namespace {

// Owns the brushes that its tests create. A brush can't be deleted while a DC holds it, so the
// tests select a stock brush once they have drawn.
class ShapesTest : public GdiTest {
protected:
    // Selects a brush, deleted at the end of the test.
    void UseBrush(HDC dc, HBRUSH brush) {
        brushes_.push_back(brush);
        SelectObject(dc, brush);
    }
    void TearDown() override {
        // Before the base TearDown, so the brushes are gone by the time the shared fixture
        // finishes.
        for (HBRUSH b : brushes_) DeleteObject(b);
        GdiTest::TearDown();
    }

private:
    std::vector<HBRUSH> brushes_;
};

TEST_F(ShapesTest, RectangleFillLeavesOutRightAndBottomEdges) {
    HDC dc = Canvas(7, 6);
    UseBrush(dc, CreateSolidBrush(RGB(0, 0, 255)));
    // Covers columns 1 to 5 and rows 1 to 4. The default black pen draws the outermost ring, and
    // the brush fills the 3 x 2 pixels left inside.
    Rectangle(dc, 1, 1, 6, 5);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(Picture(dc, 7, 6), (std::vector<std::string>{".......", ".#####.", ".#???#.", ".#???#.", ".#####.",
                                                            "......."}));
    // The picture shows a pixel that is neither black nor white as '?', so the fill colour needs a
    // check of its own.
    EXPECT_EQ(GetPixel(dc, 2, 2), RGB(0, 0, 255));
}

TEST_F(ShapesTest, FillsWithoutAPenAndFillRectCoverLeftTopToRightBottomExclusive) {
    HDC dc = Canvas(8, 6);
    SelectObject(dc, GetStockObject(NULL_PEN));
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    // Columns 1 to 3 and rows 1 to 2 are filled, not 1 to 4 and 1 to 3.
    Rectangle(dc, 1, 1, 5, 4);  // one pixel narrower and shorter without a pen
    // FillRect uses no pen and loses nothing: this covers columns 5 to 7 and rows 4 to 5, right up
    // to the corner of the canvas.
    RECT r{5, 4, 8, 6};
    FillRect(dc, &r, HBRUSH(GetStockObject(BLACK_BRUSH)));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    EXPECT_EQ(Picture(dc, 8, 6),
              (std::vector<std::string>{"........", ".###....", ".###....", "........", ".....###", ".....###"}));
}

// Spans are written several pixels at a time: every start and length ends
// where it should.
TEST_F(ShapesTest, SolidFillsOfEveryStartAndLengthCoverExactlyTheirSpan) {
    constexpr int kWidth = 48;  // spans on both sides of the library fill
    HDC dc = Canvas(kWidth, 1);
    const RECT all{0, 0, kWidth, 1};
    // Five starts with every length from 0 to the right edge, so the empty span and the one ending
    // on the last pixel are both included.
    for (int left = 0; left < 5; ++left)
        for (int length = 0; length <= kWidth - left; ++length) {
            // Wipes the previous span; otherwise a fill that came out too short would be hidden by
            // what was drawn before.
            FillRect(dc, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
            const RECT span{left, 0, left + length, 1};
            FillRect(dc, &span, HBRUSH(GetStockObject(BLACK_BRUSH)));
            const std::string expected =
                std::string(size_t(left), '.') + std::string(size_t(length), '#') +
                std::string(size_t(kWidth - left - length), '.');
            EXPECT_EQ(Picture(dc, kWidth, 1)[0], expected) << left << ", " << length;
        }
}

TEST_F(ShapesTest, PolygonFillExcludesRightAndBottomEdgesThePenDrawsThem) {
    HDC dc = Canvas(7, 7);
    SelectObject(dc, GetStockObject(NULL_PEN));
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    POINT square[] = {{1, 1}, {5, 1}, {5, 5}, {1, 5}};
    Polygon(dc, square, 4);
    // The corners at 1 and 5 enclose 4 x 4 pixels, columns and rows 1 to 4. The second count over
    // just that square shows that none of the 16 lies elsewhere.
    EXPECT_EQ(CountColor(dc, RECT{0, 0, 7, 7}, RGB(0, 0, 0)), 16);
    EXPECT_EQ(CountColor(dc, RECT{1, 1, 5, 5}, RGB(0, 0, 0)), 16);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    Polygon(dc, square, 4);
    // The pen runs through column 5 and row 5 as well, so the square grows to 5 x 5.
    EXPECT_EQ(CountColor(dc, RECT{0, 0, 7, 7}, RGB(0, 0, 0)), 25);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
}

TEST_F(ShapesTest, AlternateLeavesTheOverlapOfAStarEmptyWindingFillsIt) {
    // A five-pointed star drawn in one stroke: its centre is wound twice.
    POINT star[] = {{20, 2}, {31, 36}, {2, 14}, {38, 14}, {9, 36}};
    for (auto [mode, centreFilled] : {std::pair{ALTERNATE, false}, {WINDING, true}}) {
        HDC dc = Canvas(40, 40);
        SelectObject(dc, GetStockObject(NULL_PEN));
        SelectObject(dc, GetStockObject(BLACK_BRUSH));
        SetPolyFillMode(dc, mode);
        Polygon(dc, star, 5);
        // A ray from the centre crosses two edges running the same way. Two is even, so ALTERNATE
        // leaves it empty; the winding count of 2 isn't zero, so WINDING fills it.
        EXPECT_EQ(GetPixel(dc, 20, 20) == RGB(0, 0, 0), centreFilled) << mode;
        EXPECT_EQ(GetPixel(dc, 20, 6), RGB(0, 0, 0)) << mode;  // a point of the star
        EXPECT_EQ(GetPixel(dc, 3, 30), RGB(255, 255, 255)) << mode;
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        SelectObject(dc, GetStockObject(BLACK_PEN));
    }
}

TEST_F(ShapesTest, EllipseStaysInsideItsBoxAndTouchesEachSide) {
    HDC dc = Canvas(30, 20);
    UseBrush(dc, CreateSolidBrush(RGB(255, 0, 0)));
    // The exclusive box leaves columns 3 to 26 and rows 2 to 17.
    Ellipse(dc, 3, 2, 27, 18);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetPixel(dc, 15, 10), RGB(255, 0, 0));
    // Every pixel outside the box must be untouched. The check is fatal, so one bad ellipse
    // doesn't report hundreds of pixels.
    for (int x = 0; x < 30; ++x)
        for (int y = 0; y < 20; ++y)
            if (x < 3 || x >= 27 || y < 2 || y >= 18) {
                ASSERT_EQ(GetPixel(dc, x, y), RGB(255, 255, 255)) << x << "," << y;
            }
    // Four strips, one pixel thick, along the inside of the box: the outline has to reach each of
    // them, or the ellipse would be too small.
    for (RECT side : {RECT{3, 2, 4, 18}, RECT{26, 2, 27, 18}, RECT{3, 2, 27, 3}, RECT{3, 17, 27, 18}})
        EXPECT_GT(CountColor(dc, side, RGB(0, 0, 0)), 0);
    // The corners of the box stay empty.
    EXPECT_EQ(GetPixel(dc, 3, 2), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 26, 17), RGB(255, 255, 255));
}

TEST_F(ShapesTest, PieFillsTheQuarterBetweenItsRadials) {
    HDC dc = Canvas(41, 41);
    UseBrush(dc, CreateSolidBrush(RGB(0, 255, 0)));
    // Counter-clockwise from the right (3 o'clock) to the top (12 o'clock).
    Pie(dc, 0, 0, 41, 41, 40, 20, 20, 0);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    // One probe in each quarter around the centre (20, 20); only the upper right one may be
    // filled.
    EXPECT_EQ(GetPixel(dc, 28, 12), RGB(0, 255, 0));
    EXPECT_EQ(GetPixel(dc, 12, 12), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 28, 28), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 12, 28), RGB(255, 255, 255));
    // The same radials taken the other way round select the rest of the ellipse. The first quarter
    // staying green shows that the two pies don't overlap there.
    SetArcDirection(dc, AD_CLOCKWISE);
    UseBrush(dc, CreateSolidBrush(RGB(0, 0, 255)));
    Pie(dc, 0, 0, 41, 41, 40, 20, 20, 0);  // the other three quarters
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetPixel(dc, 28, 12), RGB(0, 255, 0));
    EXPECT_EQ(GetPixel(dc, 12, 12), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(dc, 28, 28), RGB(0, 0, 255));
}

TEST_F(ShapesTest, HatchesAlignToTheBrushOriginInDeviceSpace) {
    struct Case {
        int hatch;
        std::vector<std::string> cell;  // the 8 x 8 cell from the brush origin
    } cases[] = {
        {HS_HORIZONTAL, {"########", "........", "........", "........", "........", "........", "........", "........"}},
        {HS_VERTICAL, {"#.......", "#.......", "#.......", "#.......", "#.......", "#.......", "#.......", "#......."}},
        {HS_FDIAGONAL, {"#.......", ".#......", "..#.....", "...#....", "....#...", ".....#..", "......#.", ".......#"}},
        {HS_BDIAGONAL, {".......#", "......#.", ".....#..", "....#...", "...#....", "..#.....", ".#......", "#......."}},
    };
    for (const Case& c : cases) {
        HDC dc = Canvas(19, 19);
        HBRUSH brush = CreateHatchBrush(c.hatch, RGB(0, 0, 0));
        // The brush origin is in device pixels, so the cell has to start at (3, 3) whatever the
        // viewport origin is.
        SetBrushOrgEx(dc, 3, 3, nullptr);
        SetViewportOrgEx(dc, 5, 7, nullptr);  // moves the drawing, not the pattern
        // With the origin at (5, 7) these corners come out as device (0, 0) and (19, 19), the
        // whole canvas.
        RECT all{-5, -7, 14, 12};
        FillRect(dc, &all, brush);
        SetViewportOrgEx(dc, 0, 0, nullptr);
        std::vector<std::string> picture = Picture(dc, 19, 19);
        // Row 3 and column 3 of the picture are the brush origin, so the 8 characters from there
        // are one full cell.
        for (int y = 0; y < 8; ++y) EXPECT_EQ(picture[size_t(3 + y)].substr(3, 8), c.cell[size_t(y)]) << c.hatch;
        EXPECT_EQ(picture[11].substr(11, 8), c.cell[0]) << c.hatch;  // repeats every 8 pixels
        DeleteObject(brush);
    }
}

TEST_F(ShapesTest, TransparentHatchLeavesTheBackgroundOpaqueFillsIt) {
    HDC dc = Canvas(8, 8);
    HBRUSH brush = CreateHatchBrush(HS_CROSS, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 0, 0));
    RECT all{0, 0, 8, 8};
    SetBkMode(dc, TRANSPARENT);
    FillRect(dc, &all, brush);
    // The cross takes one row and one column of the cell: 8 + 8 - 1 = 15 pixels. The other 64 - 15
    // = 49 keep the white canvas.
    EXPECT_EQ(CountColor(dc, all, RGB(255, 255, 255)), 49);
    SetBkMode(dc, OPAQUE);
    // In opaque mode the gaps are painted too, so the same 49 pixels now take the background
    // colour and the 15 of the lines stay black.
    FillRect(dc, &all, brush);
    EXPECT_EQ(CountColor(dc, all, RGB(255, 0, 0)), 49);
    EXPECT_EQ(CountColor(dc, all, RGB(0, 0, 0)), 15);
    DeleteObject(brush);
}

TEST_F(ShapesTest, MonochromePatternTakesTextAndBackgroundColours) {
    // Rows of 16 bits: the left four pixels 0, the right four 1.
    const BYTE rows[16] = {0x0F, 0, 0x0F, 0, 0x0F, 0, 0x0F, 0, 0x0F, 0, 0x0F, 0, 0x0F, 0, 0x0F, 0};
    // Each row is two bytes long, as rows are padded to 16 bits; the second byte isn't part of the
    // picture. The highest bit is the leftmost pixel, so 0x0F is four zeros and then four ones.
    HBITMAP pattern = CreateBitmap(8, 8, 1, 1, rows);
    HBRUSH brush = CreatePatternBrush(pattern);
    DeleteObject(pattern);  // the brush has its own copy
    HDC dc = Canvas(16, 2);
    // A monochrome pattern has no colours of its own: bits of 0 take the text colour and bits of 1
    // the background colour, both from the DC at the time of the fill.
    SetTextColor(dc, RGB(0, 0, 255));
    SetBkColor(dc, RGB(0, 255, 0));
    RECT all{0, 0, 16, 2};
    FillRect(dc, &all, brush);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(dc, 3, 1), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(dc, 4, 1), RGB(0, 255, 0));
    // Column 8 starts the second copy of the cell and so matches column 0.
    EXPECT_EQ(GetPixel(dc, 8, 0), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(dc, 15, 0), RGB(0, 255, 0));
    LOGBRUSH lb{};
    GetObject(brush, sizeof lb, &lb);
    EXPECT_EQ(lb.lbStyle, UINT(BS_PATTERN));
    DeleteObject(brush);
}

TEST_F(ShapesTest, InsideFramePenKeepsWithinTheBox) {
    HDC dc = Canvas(30, 30);
    // Centred on the edge, a pen 6 wide would stick out of the box by about 3 pixels. This style
    // moves the line inward instead.
    HPEN pen = CreatePen(PS_INSIDEFRAME, 6, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(dc, pen);
    Rectangle(dc, 5, 5, 25, 25);
    for (int i = 0; i < 30; ++i) {
        // Column 4 and row 25 are the first pixels outside the box, on its left and below it.
        EXPECT_EQ(GetPixel(dc, 4, i), RGB(255, 255, 255));
        EXPECT_EQ(GetPixel(dc, i, 25), RGB(255, 255, 255));
    }
    EXPECT_EQ(GetPixel(dc, 6, 15), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 15, 15), RGB(255, 255, 255));
    // The pen has to leave the DC before it can be deleted.
    SelectObject(dc, old);
    DeleteObject(pen);
}

TEST_F(ShapesTest, FrameRectIsOneLogicalUnitThick) {
    HDC dc = Canvas(20, 20);
    RECT r{1, 1, 9, 9};
    FrameRect(dc, &r, HBRUSH(GetStockObject(BLACK_BRUSH)));
    // The edge of an 8 x 8 square is 4 x 8 - 4 = 28 pixels; the corners count once.
    EXPECT_EQ(CountColor(dc, RECT{0, 0, 20, 20}, RGB(0, 0, 0)), 28);
    EXPECT_EQ(GetPixel(dc, 8, 8), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 9, 9), RGB(255, 255, 255));
    // Each logical unit now covers 2 x 2 pixels. The rectangle becomes 16 x 16 pixels and its
    // frame 2 thick, which leaves 12 x 12 inside: 256 - 144 = 112 grey pixels. The mode goes back
    // to MM_TEXT before they are counted.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetViewportExtEx(dc, 2, 2, nullptr);
    FrameRect(dc, &r, HBRUSH(GetStockObject(GRAY_BRUSH)));
    SetMapMode(dc, MM_TEXT);
    EXPECT_EQ(CountColor(dc, RECT{0, 0, 20, 20}, RGB(128, 128, 128)), 16 * 16 - 12 * 12);
}

TEST_F(ShapesTest, ExtremeCoordinatesDrawWithoutOverflow) {
    HDC dc = Canvas(10, 10);
    // Each coordinate fits in 32 bits, but the distance from -big to big is 4000000000 and
    // doesn't. Widths, centres and sums have to be worked out in a wider type. The checks are on
    // the return values, not on pixels.
    const int big = 2000000000;
    HPEN wide = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
    HBRUSH hatch = CreateHatchBrush(HS_CROSS, RGB(0, 0, 0));
    RECT huge{-big, -big, big, big};
    HRGN clipRegion = CreateRectRgn(0, 0, 5, 5);
    HDC source = Canvas(4, 4);
    // Runs once with a pen one pixel wide and once with one of width 3, so both thin and wide
    // outlines meet these coordinates.
    for (HGDIOBJ pen : {GetStockObject(BLACK_PEN), HGDIOBJ(wide)}) {
        SelectObject(dc, pen);
        SelectObject(dc, hatch);
        EXPECT_TRUE(Rectangle(dc, -big, -big, big, big));
        EXPECT_TRUE(RoundRect(dc, -big, -big, big, big, big, big));
        // The corners are given in reverse order, which must be accepted as the same box.
        EXPECT_TRUE(Ellipse(dc, big, big, -big, -big));
        EXPECT_TRUE(Pie(dc, -big, -big, big, big, big, 0, 0, -big));
        EXPECT_TRUE(Arc(dc, -big, -big, big, big, -big, 0, big, 0));
        EXPECT_TRUE(PatBlt(dc, big, big, big, big, PATCOPY));
        EXPECT_TRUE(PatBlt(dc, -big, -big, big, big, DSTINVERT));
        EXPECT_TRUE(FrameRect(dc, &huge, hatch));
        EXPECT_TRUE(FillRect(dc, &huge, hatch));
        EXPECT_TRUE(InvertRect(dc, &huge));
        EXPECT_TRUE(DrawFocusRect(dc, &huge));
        EXPECT_TRUE(StretchBlt(dc, -big, -big, big, big, source, 0, 0, 4, 4, SRCCOPY));
        EXPECT_TRUE(BitBlt(dc, 0, 0, big, big, source, -big, -big, SRCCOPY));
    }
    // The first two vertices are opposite corners for the rectangle gradient; all three together
    // make the triangle.
    TRIVERTEX v[3] = {{-big, -big, 0, 0, 0, 0}, {big, big, 0xFF00, 0xFF00, 0xFF00, 0}, {-big, big, 0, 0, 0, 0}};
    GRADIENT_RECT r{0, 1};
    GRADIENT_TRIANGLE t{0, 1, 2};
    EXPECT_TRUE(GradientFill(dc, v, 3, &r, 1, GRADIENT_FILL_RECT_H));
    EXPECT_TRUE(GradientFill(dc, v, 3, &t, 1, GRADIENT_FILL_TRIANGLE));
    // The source rectangle lies far outside the 4 x 4 source, which AlphaBlend refuses. With a
    // source rectangle that fits, the same huge destination is accepted on the next line.
    EXPECT_FALSE(AlphaBlend(dc, -big, -big, big, big, source, big, big, big, big, BLENDFUNCTION{AC_SRC_OVER, 0, 9, 0}));
    EXPECT_TRUE(AlphaBlend(dc, -big, -big, big, big, source, 0, 0, 4, 4, BLENDFUNCTION{AC_SRC_OVER, 0, 9, 0}));
    // The smallest bitmap in memory: a header and one 32-bit pixel.
    struct {
        BITMAPINFOHEADER header;
        uint32_t pixel;
    } dib{{sizeof(BITMAPINFOHEADER), 1, 1, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, 0};
    StretchDIBits(dc, 0, 0, 10, 10, -big, -big, -big, -big, &dib.pixel, reinterpret_cast<BITMAPINFO*>(&dib),
                  DIB_RGB_COLORS, SRCCOPY);
    SelectClipRgn(dc, clipRegion);
    OffsetClipRgn(dc, big, big);
    OffsetClipRgn(dc, -big, -big);
    SelectClipRgn(dc, HRGN());
    SetMapMode(dc, MM_ANISOTROPIC);
    // The mapping multiplies coordinate by extent: 2000000000 x 2000000000 is 4 x 10^18, which
    // needs 64 bits before it is brought back into range.
    SetViewportExtEx(dc, big, big, nullptr);
    EXPECT_TRUE(Rectangle(dc, -big, -big, big, big));
    // The stock objects push the wide pen and the hatch brush out of the DC, so that they can be
    // deleted below.
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(wide);
    DeleteObject(hatch);
    DeleteObject(clipRegion);
}

TEST_F(ShapesTest, FocusRectDrawnTwiceVanishes) {
    HDC dc = Canvas(12, 10);
    RECT r{1, 1, 11, 9};
    DrawFocusRect(dc, &r);
    EXPECT_GT(CountColor(dc, r, RGB(0, 0, 0)), 10);
    // The rectangle is drawn by inverting pixels, so a second pass over the same pixels restores
    // them. Callers rely on this to erase it.
    DrawFocusRect(dc, &r);
    EXPECT_EQ(CountColor(dc, r, RGB(0, 0, 0)), 0);
    InvertRect(dc, &r);
    // All of the 10 x 8 rectangle was white again, so inverting it gives exactly 80 black pixels;
    // a remnant of the focus rectangle would lower the count.
    EXPECT_EQ(CountColor(dc, RECT{0, 0, 12, 10}, RGB(0, 0, 0)), 80);
}

// The pixels the row-by-row scan fills within limit.
std::set<std::pair<int, int>> ScannedPixels(const std::vector<PointF>& polygon, int fillMode, const RECT& limit) {
    std::set<std::pair<int, int>> pixels;
    ScanPolygons({polygon}, fillMode, limit, [&](int y, int x0, int x1) {
        for (int x = x0; x < x1; ++x) pixels.emplace(x, y);
    });
    return pixels;
}

// A rectangle's fill as one box is exactly the scan's pixels, whatever the
// corner order, fractions, size or clipping; any other outline is left to
// the scan.
TEST(RectangleFill, GivesTheScannedPixelsOfARectangleAndNothingForOtherShapes) {
    const double inf = INFINITY;
    // The flag tells whether the outline must be recognised at all, not whether it fills a pixel:
    // outlines of no width or height and those outside the limits are still rectangles, with an
    // empty fill. Crossed corners, a slanted side, three or five points, and infinite or NaN
    // coordinates must be turned down.
    struct Case {
        std::vector<PointF> polygon;
        bool rectangle;
    };
    const Case cases[] = {
        {{{2, 3}, {9, 3}, {9, 7}, {2, 7}}, true},
        {{{9, 7}, {9, 3}, {2, 3}, {2, 7}}, true},
        {{{2, 7}, {2, 3}, {9, 3}, {9, 7}}, true},
        {{{1.5, 2.5}, {8.49, 2.5}, {8.49, 6.51}, {1.5, 6.51}}, true},
        {{{-5, -4}, {30, -4}, {30, 25}, {-5, 25}}, true},
        {{{-3e9, 1}, {3e9, 1}, {3e9, 2e9}, {-3e9, 2e9}}, true},
        {{{4, 4}, {4, 4}, {4, 9}, {4, 9}}, true},
        {{{3, 5}, {8, 5}, {8, 5}, {3, 5}}, true},
        {{{30, 30}, {40, 30}, {40, 40}, {30, 40}}, true},
        {{{0, 0}, {4, 4}, {4, 0}, {0, 4}}, false},
        {{{2, 3}, {9, 3}, {8, 7}, {2, 7}}, false},
        {{{2, 3}, {9, 3}, {9, 7}}, false},
        {{{2, 3}, {9, 3}, {9, 7}, {2, 7}, {2, 3}}, false},
        {{{-inf, 3}, {9, 3}, {9, 7}, {-inf, 7}}, false},
        {{{2, NAN}, {9, NAN}, {9, 7}, {2, 7}}, false},
    };
    // The first limit takes in most of the outlines whole; the second is a single row of three
    // pixels, which cuts the box on every side.
    const RECT limits[] = {{0, 0, 20, 16}, {4, 5, 7, 6}};
    for (const Case& c : cases)
        for (const RECT& limit : limits)
            for (int mode : {ALTERNATE, WINDING}) {
                const std::optional<RECT> box = RectangleFill({c.polygon}, limit);
                // No box means "not a rectangle", which is different from a box without pixels.
                // The pointer difference in the message is the index of the case.
                ASSERT_EQ(box.has_value(), c.rectangle) << "case " << &c - cases;
                if (!box) continue;
                std::set<std::pair<int, int>> filled;
                for (int y = box->top; y < box->bottom; ++y)
                    for (int x = box->left; x < box->right; ++x) filled.emplace(x, y);
                // The box is computed without a fill mode, yet it has to match the scan in both: a
                // rectangle is wound just once, so the two modes agree.
                EXPECT_EQ(filled, ScannedPixels(c.polygon, mode, limit)) << "case " << &c - cases;
            }
}

}  // namespace
}  // namespace vxp::gdi::testing
