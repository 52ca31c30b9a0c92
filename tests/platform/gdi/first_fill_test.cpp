/*
 * Checks two functions that work on recorded metafiles: FirstOpaqueFill, which reports the
 * rectangle a picture fills solidly before anything else touches it, and PlayMetaFileOverBlank,
 * which must match filling a blank and then playing. Pictures are written as callbacks, turned
 * into metafiles by Record and played onto small canvases. Both are judged by pixels as well as by
 * return value: canvases begin with differing or striped contents, so a result that depends on
 * what was there before shows up as a mismatch.
 */
#include "gdi_test_support.h"

#include <functional>

#include "platform/gdi/first_fill.h"

namespace vxp::gdi::testing {
namespace {

constexpr int kWidth = 64, kHeight = 48;
constexpr COLORREF kBlue = RGB(0, 0, 255);

using Recording = std::function<void(HDC meta)>;

// Closing ends the recording and uses up the DC. The caller owns the metafile returned and has to
// delete it.
HMETAFILE Record(const Recording& draw) {
    const HDC meta = CreateMetaFile(nullptr);
    draw(meta);
    return CloseMetaFile(meta);
}

// A rectangle through four corners, as the charts draw their backgrounds.
void Box(HDC dc, int left, int top, int right, int bottom) {
    // The corners run round the outline in order, and Polygon joins the last to the first itself.
    const POINT corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    Polygon(dc, corners, 4);
}

// Selects a new solid brush, deleted while still selected as the charts do.
void SolidBrush(HDC meta, COLORREF color) {
    const HBRUSH brush = CreateSolidBrush(color);
    SelectObject(meta, brush);
    DeleteObject(brush);
}

// The blue box (10, 8)-(40, 30) after `before`.
Recording BoxAfter(const Recording& before) {
    // `before` is captured by value because the returned callback outlives the argument, which is
    // often a temporary made from a lambda.
    return [before](HDC meta) {
        before(meta);
        SolidBrush(meta, kBlue);
        Box(meta, 10, 8, 40, 30);
        // What follows the box must not change the answer. The inverting line runs corner to
        // corner, but within the box it meets blue on any canvas, so the result there is still the
        // same everywhere.
        SelectObject(meta, GetStockObject(NULL_BRUSH));
        MoveToEx(meta, 0, 0, nullptr);
        SetROP2(meta, R2_NOT);
        LineTo(meta, kWidth, kHeight);  // reads the pixels the box left
    };
}

class FirstOpaqueFillTest : public GdiTest {
protected:
    // Every pixel of `within` comes out the same whether the picture is
    // played over white or over stripes of other colours.
    void ExpectAlikeOverAnyPixels(HMETAFILE picture, const RECT& within) {
        const HDC white = Canvas(kWidth, kHeight), striped = Canvas(kWidth, kHeight);
        // Each channel stays within a byte: at most 63 * 4 = 252, 47 * 5 = 235 and 6 * 30 = 180.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) SetPixel(striped, x, y, RGB(x * 4, y * 5, (x + y) % 7 * 30));
        PlayMetaFile(white, picture);
        PlayMetaFile(striped, picture);
        // The right and bottom edges are exclusive, and an empty rectangle compares no pixels, so
        // cases that expect `none` rest on the EqualRect check alone.
        for (int y = within.top; y < within.bottom; ++y)
            for (int x = within.left; x < within.right; ++x)
                ASSERT_EQ(GetPixel(white, x, y), GetPixel(striped, x, y)) << x << ", " << y;
    }
};

// The box found is exactly the one the fill covers, and none is found
// where something else draws first, reads the pixels, or does not cover
// them whole.
TEST_F(FirstOpaqueFillTest, FindsTheLeadingSolidBoxOnlyWhereNothingElseTouchesItFirst) {
    // `box` is what BoxAfter fills when nothing cuts or moves it. A clip narrows the answer to the
    // overlap: (12, 4)-(30, 20) leaves (12, 8)-(30, 20).
    const RECT box{10, 8, 40, 30}, none{0, 0, 0, 0};
    const auto nothing = [](HDC) {};
    struct Case {
        const char* name;
        Recording picture;
        RECT expected;
    } cases[] = {
        {"box first", BoxAfter(nothing), box},
        {"after state records and blits beside it", BoxAfter([](HDC meta) {
             SetBkColor(meta, RGB(1, 2, 3));
             SetTextColor(meta, RGB(4, 5, 6));
             SetPolyFillMode(meta, WINDING);
             const HPEN pen = CreatePen(PS_SOLID, 3, RGB(9, 9, 9));
             SelectObject(meta, pen);
             DeleteObject(pen);
             SolidBrush(meta, RGB(200, 0, 0));
             // These three blits touch the box's sides without entering it: the first starts at
             // column 40, the second at row 30, and the negative width covers columns 5 to 9.
             // Compare the refused blit at (39, 29) further down, which shares a single pixel with
             // the box.
             PatBlt(meta, 40, 8, 5, 22, PATCOPY);
             PatBlt(meta, 10, 30, 30, 4, DSTINVERT);
             PatBlt(meta, 10, 8, -5, 22, PATCOPY);
         }), box},
        {"within a one-rectangle clip", BoxAfter([](HDC meta) { IntersectClipRect(meta, 12, 4, 30, 20); }),
         RECT{12, 8, 30, 20}},
        {"box mapped by the picture", BoxAfter([](HDC meta) {
             // The window origin is subtracted from each point: 10 - 2 = 8 and 8 + 1 = 9 for the
             // top left, 38 and 31 for the bottom right.
             SetWindowOrgEx(meta, 2, -1, nullptr);
         }), RECT{8, 9, 38, 31}},
        {"a blit over an edge first", BoxAfter([](HDC meta) { PatBlt(meta, 39, 29, 5, 5, PATCOPY); }), none},
        {"a mirrored blit over it first",
         BoxAfter([](HDC meta) { PatBlt(meta, 41, 20, -2, 2, PATCOPY); }), none},
        {"a line first", BoxAfter([](HDC meta) {
             // Row 20 enters the box at column 10 and stops before column 20, so some of its
             // pixels are drawn before the fill.
             MoveToEx(meta, 0, 20, nullptr);
             LineTo(meta, 20, 20);
         }), none},
        {"a raster operation that reads the pixels",
         BoxAfter([](HDC meta) { SetROP2(meta, R2_MERGEPEN); }), none},
        {"a clip of two rectangles", BoxAfter([](HDC meta) { ExcludeClipRect(meta, 20, 0, 25, kHeight); }), none},
        {"a hatched brush", [](HDC meta) {
             const HBRUSH hatch = CreateHatchBrush(HS_CROSS, kBlue);
             SelectObject(meta, hatch);
             DeleteObject(hatch);
             Box(meta, 10, 8, 40, 30);
         }, none},
        {"a hollow brush", [](HDC meta) {
             SelectObject(meta, GetStockObject(NULL_BRUSH));
             Box(meta, 10, 8, 40, 30);
         }, none},
        {"a polygon that is no upright rectangle", [](HDC meta) {
             SolidBrush(meta, kBlue);
             // The third corner is at 36 instead of 40, so the right side slants and the bounding
             // box has pixels the fill never reaches.
             const POINT corners[] = {{10, 8}, {40, 8}, {36, 30}, {10, 30}};
             Polygon(meta, corners, 4);
         }, none},
        {"a box beyond the pixels", [](HDC meta) {
             SolidBrush(meta, kBlue);
             // Starts at column 70 of a canvas 64 wide. The answer must be all zeros, not merely
             // some empty rectangle, since EqualRect compares the four edges.
             Box(meta, 70, 8, 90, 30);
         }, none},
        {"no drawing at all", nothing, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HMETAFILE picture = Record(c.picture);
        const RECT found = FirstOpaqueFill(Canvas(kWidth, kHeight), picture);
        EXPECT_TRUE(EqualRect(&found, &c.expected))
            << found.left << ", " << found.top << ", " << found.right << ", " << found.bottom;
        // An ASSERT that fails in the helper returns from the helper only, so the metafile is
        // still deleted and the next case still runs.
        ExpectAlikeOverAnyPixels(picture, found);
        DeleteMetaFile(picture);
    }
}

// The box is where the DC's own mapping puts it, and the search leaves the
// DC as it found it.
TEST_F(FirstOpaqueFillTest, TakesTheDcMappingAndLeavesItsState) {
    const HMETAFILE picture = Record(BoxAfter([](HDC) {}));
    const HDC dc = Canvas(kWidth, kHeight);
    // The mode has to be set before the extents, which the fixed-scale modes ignore. The scale is
    // then 150/100 across and 50/100 down, taking (10, 8)-(40, 30) to (15, 4)-(60, 15).
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 100, 100, nullptr);
    SetViewportExtEx(dc, 150, 50, nullptr);
    const HGDIOBJ brush = GetCurrentObject(dc, OBJ_BRUSH);
    const RECT found = FirstOpaqueFill(dc, picture);
    const RECT expected{15, 4, 60, 15};
    EXPECT_TRUE(EqualRect(&found, &expected)) << found.left << ", " << found.top << ", " << found.right << ", "
                                              << found.bottom;
    // The picture itself selects a null brush and sets R2_NOT, so a search that leaked its state
    // would show in the brush or the raster operation.
    SIZE extent{};
    GetWindowExtEx(dc, &extent);
    EXPECT_EQ(extent.cx, 100);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brush);
    EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
    // A recording DC has no pixels to fill, so the search finds nothing there.
    const HDC meta = CreateMetaFile(nullptr);
    const RECT empty{0, 0, 0, 0};
    const RECT onRecording = FirstOpaqueFill(meta, picture);
    EXPECT_TRUE(EqualRect(&onRecording, &empty));
    DeleteMetaFile(CloseMetaFile(meta));
    DeleteMetaFile(picture);
}

// Played over a blank left owed, every pixel comes out as after the blank
// filled first: opaque boxes and pattern copies take their pixels off what
// is owed, and whatever else draws, reads or is clipped gets its blank
// before it.  Over stripes, so that a pixel left unfilled shows.
TEST_F(FirstOpaqueFillTest, AnOwedBlankGivesThePixelsOfTheBlankFilledFirst) {
    // Smaller than the canvas on all sides, so stripes stay visible around it and a blank filled
    // too far is caught as well as one left short.
    const RECT blank{4, 2, 60, 44};
    const auto solidBox = [](HDC meta) {
        SolidBrush(meta, kBlue);
        Box(meta, 10, 8, 40, 30);
    };
    // XOR depends on what is already there, so the blank must be in place under the line before it
    // is drawn. The raster operation is put back so that later records copy again.
    const auto xorAcross = [](HDC meta) {
        SetROP2(meta, R2_XORPEN);
        MoveToEx(meta, 0, 20, nullptr);
        LineTo(meta, kWidth, 24);
        SetROP2(meta, R2_COPYPEN);
    };
    struct Case {
        const char* name;
        Recording picture;
    };
    const Case cases[] = {
        {"a box, then a line that reads the pixels across it", [&](HDC meta) { solidBox(meta); xorAcross(meta); }},
        {"a box without an outline, then text over its edge",
         [&](HDC meta) {
             SelectObject(meta, GetStockObject(NULL_PEN));
             solidBox(meta);
             TextOutA(meta, 30, 25, "Wg", 2);
         }},
        {"a pattern copy beside a hatched box",
         [](HDC meta) {
             SolidBrush(meta, RGB(128, 128, 128));
             PatBlt(meta, 6, 30, 40, 6, PATCOPY);
             const HBRUSH hatch = CreateHatchBrush(HS_CROSS, RGB(255, 0, 0));
             SelectObject(meta, hatch);
             DeleteObject(hatch);
             Box(meta, 20, 4, 50, 40);
         }},
        {"a box and a pattern copy half clipped away, then a wide line into the blank",
         [&](HDC meta) {
             // Cuts the box to columns 10 to 24 and the pattern copy to columns 6 to 24. The blank
             // to their right is still owed, although the unclipped shapes would have covered part
             // of it.
             IntersectClipRect(meta, 0, 0, 25, kHeight);
             solidBox(meta);
             PatBlt(meta, 6, 32, 40, 6, PATCOPY);
             const HPEN wide = CreatePen(PS_SOLID, 5, RGB(0, 128, 0));
             SelectObject(meta, wide);
             DeleteObject(wide);
             MoveToEx(meta, 12, 40, nullptr);
             LineTo(meta, 12, 46);
         }},
        {"two boxes that cover the blank between them, then lines over both",
         [&](HDC meta) {
             SelectObject(meta, GetStockObject(NULL_PEN));
             SolidBrush(meta, RGB(0, 200, 0));
             // Neither box covers the blank alone, but rows 0 to 19 and 20 to 47 together leave
             // none of it to fill.
             Box(meta, 0, 0, kWidth, 20);
             Box(meta, 0, 20, kWidth, kHeight);
             // A real pen has to return here, because xorAcross would draw nothing with the null
             // pen.
             SelectObject(meta, GetStockObject(BLACK_PEN));
             xorAcross(meta);
         }},
        {"a pattern copy, then an outlined box, text and a line under a smaller clip, drawn together later",
         [&](HDC meta) {
             SolidBrush(meta, RGB(128, 128, 128));
             PatBlt(meta, 6, 38, 40, 4, PATCOPY);
             solidBox(meta);
             TextOutA(meta, 30, 25, "Wg", 2);
             // The clip applies only to what comes after it. The box and text were recorded under
             // the wider one and must come out uncut by this, even if their drawing is put off.
             IntersectClipRect(meta, 0, 0, 50, 40);
             xorAcross(meta);
         }},
        {"nothing drawn", [](HDC) {}},
    };
    // The last case draws nothing, so the blank must still be filled when no record asks for it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HMETAFILE picture = Record(c.picture);
        HDC dcs[2];
        // dcs[0] is the reference, with the blank filled first, and dcs[1] takes the owed blank.
        // Both start from the same stripes, so any difference comes from the way of playing.
        for (HDC& dc : dcs) {
            dc = Canvas(kWidth, kHeight);
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) SetPixel(dc, x, y, RGB(x * 4, y * 5, (x + y) % 7 * 30));
        }
        // The white brush has to match the RGB(255, 255, 255) passed below, or the two canvases
        // would differ by colour alone.
        FillRect(dcs[0], &blank, HBRUSH(GetStockObject(WHITE_BRUSH)));
        ASSERT_TRUE(PlayMetaFile(dcs[0], picture));
        ASSERT_TRUE(PlayMetaFileOverBlank(dcs[1], picture, blank, RGB(255, 255, 255)));
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) ASSERT_EQ(GetPixel(dcs[1], x, y), GetPixel(dcs[0], x, y)) << x << ", " << y;
        DeleteMetaFile(picture);
    }
}

}  // namespace
}  // namespace vxp::gdi::testing
