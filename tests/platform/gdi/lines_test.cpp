/*
 * Checks pixel by pixel how GDI lines are drawn: end points, rounding, clipping, extreme
 * coordinates, dash patterns, pen widths and raster operations. A test takes DCs from Canvas,
 * selects a pen, draws, and reads the result back with Picture, CountColor or GetPixel. Small
 * drawings are compared with rows written out by hand, where # marks a pixel of the chosen colour;
 * several larger ones are drawn by two routes that must agree. Pens are deselected before they are
 * deleted, since a DC must not still hold them.
 */
#include <algorithm>
#include <random>

#include "gdi_test_support.h"

namespace vxp::gdi::testing {
namespace {

using LinesTest = GdiTest;

// Lines are half open: the start pixel is drawn and the end pixel is not. The first line covers x
// 1 to 5, pixel (6,1) comes from the second line, and (6,4) stays white because nothing continues
// from it.
TEST_F(LinesTest, LineToLeavesOutItsLastPixel) {
    HDC dc = Canvas(8, 5);
    MoveToEx(dc, 1, 1, nullptr);
    LineTo(dc, 6, 1);
    LineTo(dc, 6, 4);
    MoveToEx(dc, 0, 4, nullptr);
    LineTo(dc, 3, 1);  // diagonal up-right
    std::vector<std::string> expected = {
        "........",
        ".######.",
        "..#...#.",
        ".#....#.",
        "#.......",
    };
    EXPECT_EQ(Picture(dc, 8, 5), expected);
    POINT at{};
    GetCurrentPositionEx(dc, &at);
    EXPECT_EQ(at.x, 3);
    EXPECT_EQ(at.y, 1);
}

TEST_F(LinesTest, ShallowLinesStepTheMinorAxisAtTheRoundedPosition) {
    HDC dc = Canvas(9, 3);
    POINT line[] = {{0, 0}, {8, 2}};
    // The line falls one row in four columns, so y = x / 4. At x = 2 that is 0.5 and at x = 6 it
    // is 1.5; both halves go to the larger y, which starts the new rows at those columns. Column 8
    // is the end pixel and stays white.
    Polyline(dc, line, 2);
    EXPECT_EQ(Picture(dc, 9, 3), (std::vector<std::string>{"##.......", "..####...", "......##."}));
}

TEST_F(LinesTest, ClippedLinesKeepThePixelsOfTheWholeLine) {
    // The same lines with and without a clip rectangle agree inside it.
    HDC whole = Canvas(40, 30), clipped = Canvas(40, 30);
    IntersectClipRect(clipped, 7, 5, 31, 23);
    // In the last line x is 20.5 + y / 2000000, so its visible rows lie within 0.000015 of the
    // point where rounding switches from column 20 to 21. Clipping that moved the start to the
    // clip's edge and began rounding afresh there could pick other pixels than the whole line
    // does.
    POINT lines[][2] = {{{-100, -37}, {95, 61}}, {{39, 0}, {0, 29}}, {{3, 28}, {36, 1}}, {{20, -1000000}, {21, 1000000}}};
    for (auto& l : lines) {
        Polyline(whole, l, 2);
        Polyline(clipped, l, 2);
    }
    // A null region removes the clip. GetPixel gives CLR_INVALID outside the clip region, so the
    // white pixels there could not be read with the clip still set.
    SelectClipRgn(clipped, HRGN());
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            bool inside = x >= 7 && x < 31 && y >= 5 && y < 23;
            COLORREF expected = inside ? GetPixel(whole, x, y) : RGB(255, 255, 255);
            ASSERT_EQ(GetPixel(clipped, x, y), expected) << x << "," << y;
        }
}

// Each line takes the clip of its own moment, however often it changes
// between the lines of one DC.
TEST_F(LinesTest, EveryLineTakesTheClipItIsDrawnWith) {
    HDC dc = Canvas(8, 4);
    const auto row = [dc](int y) {
        MoveToEx(dc, 0, y, nullptr);
        LineTo(dc, 8, y);
    };
    row(0);
    IntersectClipRect(dc, 2, 0, 6, 4);
    row(1);
    // IntersectClipRect narrows the clip it finds: columns 2 to 5 cut with 3 to 7 leave 3 to 5,
    // the three pixels of row 2.
    IntersectClipRect(dc, 3, 0, 8, 4);
    row(2);
    SelectClipRgn(dc, HRGN());
    row(3);
    EXPECT_EQ(Picture(dc, 8, 4), (std::vector<std::string>{"########", "..####..", "...###..", "########"}));
}

TEST_F(LinesTest, HugeCoordinatesDrawOnlyWhatIsVisible) {
    HDC dc = Canvas(10, 10);
    // The first and last of these three lines are 4000000000 long, more than a signed 32-bit
    // difference can hold. The one joining them passes far above and to the right of the canvas,
    // so just row 5 and column 5 show.
    POINT far[] = {{-2000000000, 5}, {2000000000, 5}, {5, -2000000000}, {5, 2000000000}};
    EXPECT_TRUE(Polyline(dc, far, 4));
    EXPECT_EQ(CountColor(dc, RECT{0, 5, 10, 6}, RGB(0, 0, 0)), 10);
    EXPECT_EQ(CountColor(dc, RECT{5, 0, 6, 10}, RGB(0, 0, 0)), 10);

    HPEN wide = CreatePen(PS_SOLID, 3, RGB(255, 0, 0));
    HGDIOBJ old = SelectObject(dc, wide);
    POINT across[] = {{-2000000000, 2}, {2000000000, 2}};
    EXPECT_TRUE(Polyline(dc, across, 2));
    EXPECT_EQ(CountColor(dc, RECT{0, 1, 10, 4}, RGB(255, 0, 0)), 30);
    SelectObject(dc, GetStockObject(NULL_PEN));
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    // With the null pen selected, only the fill can paint. On row 0 the triangle reaches from x =
    // -1000000000 to 1000000000, so the canvas lies wholly inside it and its 100 pixels turn
    // black.
    POINT everything[] = {{-2000000000, -2000000000}, {2000000000, -2000000000}, {0, 2000000000}};
    EXPECT_TRUE(Polygon(dc, everything, 3));
    EXPECT_EQ(CountColor(dc, RECT{0, 0, 10, 10}, RGB(0, 0, 0)), 100);
    EXPECT_TRUE(Ellipse(dc, -2000000000, -2000000000, 2000000000, 2000000000));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    SelectObject(dc, old);
    DeleteObject(wide);
}

// Lengths are in pixels, on and off in turn: 18, 6 for PS_DASH; 3, 3 for PS_DOT; 9, 6, 3, 6 for
// PS_DASHDOT; 9, 3, 3, 3, 3, 3 for PS_DASHDOTDOT. The 50 columns show 48 pixels of whole rounds
// and the first two of the next.
TEST_F(LinesTest, CosmeticDashPatterns) {
    struct Case {
        int style;
        const char* row;
    } cases[] = {
        {PS_DASH, "##################......##################......##"},
        {PS_DOT, "###...###...###...###...###...###...###...###...##"},
        {PS_DASHDOT, "#########......###......#########......###......##"},
        {PS_DASHDOTDOT, "#########...###...###...#########...###...###...##"},
    };
    for (const Case& c : cases) {
        HDC dc = Canvas(50, 1);
        HPEN pen = CreatePen(c.style, 1, RGB(0, 0, 0));
        HGDIOBJ old = SelectObject(dc, pen);
        SetBkMode(dc, TRANSPARENT);
        MoveToEx(dc, 0, 0, nullptr);
        LineTo(dc, 50, 0);
        EXPECT_EQ(Picture(dc, 50, 1)[0], c.row) << c.style;
        SelectObject(dc, old);
        DeleteObject(pen);
    }
}

TEST_F(LinesTest, DashesRunOnAcrossTheVerticesOfALongPolyline) {
    // This makes 9000 segments of one pixel. If the pattern began again at the vertices, each
    // segment would show the first pixel of a dash and the polyline would come out solid.
    const int length = 9000;
    std::vector<POINT> points;
    for (int x = 0; x <= length; ++x) points.push_back(POINT{x, 0});
    HDC polyline = Canvas(length + 1, 1), line = Canvas(length + 1, 1);
    HPEN pen = CreatePen(PS_DASHDOT, 1, RGB(0, 0, 0));
    for (HDC dc : {polyline, line}) {
        SelectObject(dc, pen);
        SetBkMode(dc, TRANSPARENT);
    }
    Polyline(polyline, points.data(), int(points.size()));
    MoveToEx(line, 0, 0, nullptr);
    LineTo(line, length, 0);
    EXPECT_EQ(Picture(polyline, length + 1, 1), Picture(line, length + 1, 1));
    for (HDC dc : {polyline, line}) SelectObject(dc, GetStockObject(BLACK_PEN));
    DeleteObject(pen);
}

// PolylineTo is the Polyline from the current position: a dash pattern runs
// on from the first line into the rest and a wide pen joins them, over
// more points than the one-pixel path draws in one piece.
TEST_F(LinesTest, PolylineToDrawsThePolylineFromTheCurrentPosition) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> near(-3, 3);
    std::vector<POINT> path{{60, 40}};
    for (int i = 0; i < 9000; ++i) {
        const POINT last = path.back();
        path.push_back(POINT{std::clamp(last.x + near(random), LONG(0), LONG(119)),
                             std::clamp(last.y + near(random), LONG(0), LONG(79))});
    }
    // Style and width of the pens: a dashed and a solid one-pixel pen, then a wide one whose joins
    // could differ if the first segment were drawn apart from the rest.
    for (const auto& [style, width] : {std::pair{PS_DASHDOT, 0}, std::pair{PS_SOLID, 0}, std::pair{PS_SOLID, 5}}) {
        HDC polyline = Canvas(120, 80), polylineTo = Canvas(120, 80);
        HPEN pen = CreatePen(style, width, RGB(0, 0, 0));
        for (HDC dc : {polyline, polylineTo}) SelectObject(dc, pen);
        Polyline(polyline, path.data(), int(path.size()));
        MoveToEx(polylineTo, path[0].x, path[0].y, nullptr);
        PolylineTo(polylineTo, path.data() + 1, DWORD(path.size() - 1));
        EXPECT_EQ(Picture(polylineTo, 120, 80), Picture(polyline, 120, 80)) << "style " << style << " width " << width;
        for (HDC dc : {polyline, polylineTo}) SelectObject(dc, GetStockObject(BLACK_PEN));
        DeleteObject(pen);
    }
}

// Each LineTo starts a dashed pen's pattern afresh, as a Polyline of two
// points does, whether its line is shorter than the first dash or not; a
// played metafile's run of LineTo records draws the same.
TEST_F(LinesTest, EveryLineToStartsTheDashPatternAfresh) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> anywhere(0, 99), near(-4, 4);
    std::vector<POINT> points{{50, 50}};
    for (int i = 0; i < 60; ++i) {
        const POINT last = points.back();
        // One point in three is a jump to anywhere on the canvas; the others move at most 4 pixels
        // per axis, which is shorter than the first dash of 9 or 18 pixels in three of the styles.
        points.push_back(i % 3 ? POINT{std::clamp(last.x + near(random), LONG(0), LONG(99)),
                                       std::clamp(last.y + near(random), LONG(0), LONG(99))}
                               : POINT{anywhere(random), anywhere(random)});
    }
    HDC recording = CreateMetaFileA(nullptr);
    MoveToEx(recording, points[0].x, points[0].y, nullptr);
    for (size_t i = 1; i < points.size(); ++i) LineTo(recording, points[i].x, points[i].y);
    HMETAFILE lineTos = CloseMetaFile(recording);
    for (int style : {PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT}) {
        HDC pairs = Canvas(100, 100), direct = Canvas(100, 100), played = Canvas(100, 100);
        HPEN pen = CreatePen(style, 0, RGB(0, 0, 0));
        for (HDC dc : {pairs, direct, played}) {
            SelectObject(dc, pen);
            // The background mode stays at its default, opaque, so gaps are painted red over black
            // left by earlier lines. A pattern out of step then shows both where it draws and
            // where it wipes out.
            SetBkColor(dc, RGB(255, 0, 0));
        }
        for (size_t i = 1; i < points.size(); ++i) Polyline(pairs, &points[i - 1], 2);
        MoveToEx(direct, points[0].x, points[0].y, nullptr);
        for (size_t i = 1; i < points.size(); ++i) LineTo(direct, points[i].x, points[i].y);
        PlayMetaFile(played, lineTos);
        EXPECT_EQ(Picture(direct, 100, 100), Picture(pairs, 100, 100)) << "style " << style;
        EXPECT_EQ(Picture(played, 100, 100), Picture(pairs, 100, 100)) << "style " << style;
        for (HDC dc : {pairs, direct, played}) SelectObject(dc, GetStockObject(BLACK_PEN));
        DeleteObject(pen);
    }
    DeleteMetaFile(lineTos);
}

TEST_F(LinesTest, OpaqueDashGapsTakeTheBackgroundColour) {
    HDC dc = Canvas(6, 1);
    HPEN pen = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(dc, pen);
    SetBkColor(dc, RGB(255, 0, 0));
    MoveToEx(dc, 0, 0, nullptr);
    LineTo(dc, 6, 0);
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 4, 0), RGB(255, 0, 0));
    SelectObject(dc, old);
    DeleteObject(pen);
}

// At width 3 the dash style is dropped and the line is solid over rows 3 to 5. The counted
// rectangle, 30 columns by 3 rows, is longer than the 24 pixels of a PS_DASH round and stays clear
// of the line's ends.
TEST_F(LinesTest, WiderDashedPensDrawSolid) {
    HDC dc = Canvas(40, 9);
    HPEN pen = CreatePen(PS_DASH, 3, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, 2, 4, nullptr);
    LineTo(dc, 37, 4);
    EXPECT_EQ(CountColor(dc, RECT{5, 3, 35, 6}, RGB(0, 0, 0)), 90);
    EXPECT_EQ(CountColor(dc, RECT{0, 0, 40, 2}, RGB(0, 0, 0)), 0);
    SelectObject(dc, old);
    DeleteObject(pen);
}

TEST_F(LinesTest, Rop2ModesCombinePenAndDestination) {
    // One row for each of the 16 binary raster operations, which work bit by bit on the colour
    // channels. R2_MASKPENNOT is pen & ~dest: in blue, 0xFF & ~0x0F = 0xF0. R2_MASKNOTPEN is the
    // other way round, ~pen & dest: in green, 0xF0 & 0xFF = 0xF0.
    struct Case {
        int rop2;
        COLORREF pen, dest, expected;
    } cases[] = {
        {R2_BLACK, RGB(10, 20, 30), RGB(200, 100, 50), RGB(0, 0, 0)},
        {R2_WHITE, RGB(10, 20, 30), RGB(200, 100, 50), RGB(255, 255, 255)},
        {R2_NOP, RGB(10, 20, 30), RGB(200, 100, 50), RGB(200, 100, 50)},
        {R2_NOT, RGB(10, 20, 30), RGB(200, 100, 50), RGB(55, 155, 205)},
        {R2_COPYPEN, RGB(10, 20, 30), RGB(200, 100, 50), RGB(10, 20, 30)},
        {R2_NOTCOPYPEN, RGB(10, 20, 30), RGB(200, 100, 50), RGB(245, 235, 225)},
        {R2_XORPEN, RGB(0xF0, 0x0F, 0xFF), RGB(0xFF, 0xFF, 0x00), RGB(0x0F, 0xF0, 0xFF)},
        {R2_NOTXORPEN, RGB(0xF0, 0x0F, 0xFF), RGB(0xFF, 0xFF, 0x00), RGB(0xF0, 0x0F, 0x00)},
        {R2_MASKPEN, RGB(0xF0, 0x0F, 0xFF), RGB(0xFF, 0xFF, 0x00), RGB(0xF0, 0x0F, 0x00)},
        {R2_MERGEPEN, RGB(0xF0, 0x0F, 0x0F), RGB(0x0F, 0x00, 0xF0), RGB(0xFF, 0x0F, 0xFF)},
        {R2_NOTMASKPEN, RGB(0xF0, 0x0F, 0xFF), RGB(0xFF, 0xFF, 0x00), RGB(0x0F, 0xF0, 0xFF)},
        {R2_NOTMERGEPEN, RGB(0xF0, 0x0F, 0x0F), RGB(0x0F, 0x00, 0xF0), RGB(0x00, 0xF0, 0x00)},
        {R2_MASKNOTPEN, RGB(0xF0, 0x0F, 0xFF), RGB(0xFF, 0xFF, 0x0F), RGB(0x0F, 0xF0, 0x00)},
        {R2_MASKPENNOT, RGB(0xF0, 0x0F, 0xFF), RGB(0xFF, 0xFF, 0x0F), RGB(0x00, 0x00, 0xF0)},
        {R2_MERGENOTPEN, RGB(0xF0, 0x0F, 0xFF), RGB(0x00, 0x00, 0x0F), RGB(0x0F, 0xF0, 0x0F)},
        {R2_MERGEPENNOT, RGB(0xF0, 0x0F, 0x00), RGB(0xFF, 0x00, 0xF0), RGB(0xF0, 0xFF, 0x0F)},
    };
    for (const Case& c : cases) {
        HDC dc = Canvas(4, 1);
        SetPixel(dc, 0, 0, c.dest);
        HPEN pen = CreatePen(PS_SOLID, 1, c.pen);
        HGDIOBJ old = SelectObject(dc, pen);
        SetROP2(dc, c.rop2);
        MoveToEx(dc, 0, 0, nullptr);
        LineTo(dc, 1, 0);
        EXPECT_EQ(GetPixel(dc, 0, 0), c.expected) << "R2 " << c.rop2;
        SelectObject(dc, old);
        DeleteObject(pen);
    }
}

// Inverting a pixel twice gives it back, so two equal passes must end where they began. That holds
// even where the figures cross, provided a call touches the same pixels the same number of times
// in both passes.
TEST_F(LinesTest, NotTwiceRestoresThePixels) {
    HDC dc = Canvas(30, 20);
    HBRUSH red = CreateSolidBrush(RGB(200, 30, 40));
    RECT part{3, 3, 17, 12};
    FillRect(dc, &part, red);
    std::vector<std::string> before = Picture(dc, 30, 20, RGB(200, 30, 40));
    SetROP2(dc, R2_NOT);
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    POINT zigzag[] = {{0, 0}, {29, 19}, {0, 19}, {29, 0}, {5, 7}};
    HPEN wide = CreatePen(PS_SOLID, 2, RGB(0, 0, 0));  // the zoom box's pen
    for (int pass = 0; pass < 2; ++pass) {
        Polyline(dc, zigzag, 5);
        Rectangle(dc, 2, 2, 25, 15);
        Ellipse(dc, 4, 1, 28, 18);
        HGDIOBJ old = SelectObject(dc, wide);
        Rectangle(dc, 6, 4, 22, 17);
        Polyline(dc, zigzag, 5);
        SelectObject(dc, old);
    }
    DeleteObject(wide);
    EXPECT_EQ(Picture(dc, 30, 20, RGB(200, 30, 40)), before);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(red);
}

}  // namespace
}  // namespace vxp::gdi::testing
