/*
 * Draws point symbols by code on a small canvas and reads the pixels back, then records single
 * symbols in a metafile to see where their centres went. The canvas is wiped before each symbol,
 * so two pictures can be compared as text. The canvas tests use an unscaled chart, on which the
 * snap flag they pass moves nothing; the snap test starts from a scaled one.
 */
#include "render/point_symbols.h"

#include <gtest/gtest.h>

#include "drawing_test_support.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "render/metafile_records.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;
constexpr int kCentre = 12;

class PointSymbolTest : public ::testing::Test {
protected:
    PointSymbolTest() {
        vxtest::SetUnscaled(chart, 25, 25);
        canvas.dc()->SelectStockObject(BLACK_PEN);
        canvas.dc()->SelectStockObject(BLACK_BRUSH);
    }
    std::string Draw(int code, int half, COLORREF pixel = kBlack) {
        canvas.dc()->FillSolidRect(0, 0, 25, 25, kWhite);
        vx::DrawPointSymbol(chart, code, canvas.dc(), kCentre, kCentre, half, half, pixel, TRUE);
        return canvas.Ascii();
    }
    bool Inked(int x, int y) const { return canvas.At(x, y) != kWhite; }

    RBaseEntFields chart;
    vxtest::Canvas canvas{25, 25};
};

// What each of the twelve shapes must show, half size 6 around the centre.
struct ShapeCase {
    int code;
    // Sampled at half size 6: the centre (12, 12), the corner (6, 6), the top middle (12, 6) and
    // (15, 10), which is off the axes and diagonals. In row 10 an upward triangle filling the box
    // reaches only 2 pixels from the axis, so (15, 10) lies outside it; a downward one reaches 4
    // and covers it.
    bool centre, corner, topMiddle, insideOffAxis;
};

TEST_F(PointSymbolTest, EachShapeShowsItsOutlineOrFill) {
    const ShapeCase cases[] = {
        {0, true, false, true, false},    // plus
        {1, true, true, false, false},    // cross
        {2, false, false, true, false},   // circle
        {3, true, false, true, true},     // solid circle
        {4, false, true, true, false},    // square
        {5, true, true, true, true},      // solid square
        {6, false, false, true, false},   // diamond
        {7, true, false, true, true},     // solid diamond
        {8, false, false, true, false},   // upward triangle
        {9, true, false, true, false},    // solid upward triangle: narrow near its tip
        {10, false, true, true, false},   // downward triangle
        {11, true, true, true, true},    // solid downward triangle
    };
    const int c = 6;
    for (const ShapeCase& s : cases) {
        Draw(s.code, c);
        SCOPED_TRACE(s.code);
        EXPECT_EQ(Inked(kCentre, kCentre), s.centre);
        EXPECT_EQ(Inked(kCentre - c, kCentre - c), s.corner);
        EXPECT_EQ(Inked(kCentre, kCentre - c), s.topMiddle);
        EXPECT_EQ(Inked(kCentre + 3, kCentre - 2), s.insideOffAxis) << canvas.Ascii();
        EXPECT_EQ(canvas.CountNot(RECT{0, 0, 25, kCentre - c}, kWhite), 0) << "nothing above the box";
        EXPECT_EQ(canvas.CountNot(RECT{kCentre + c + 1, 0, 25, 25}, kWhite), 0) << "nothing right of the box";
    }
}

TEST_F(PointSymbolTest, LaterCodeGroupsRepeatTheTwelveShapesAtEverySize) {
    for (int half : {2, 6}) {
        for (int shape = 0; shape < 12; ++shape) {
            const std::string base = Draw(shape, half);
            // Without this, three blank canvases would pass as equal.
            EXPECT_NE(base.find('#'), std::string::npos) << shape;
            EXPECT_EQ(Draw(shape + 12, half), base) << shape;
            EXPECT_EQ(Draw(shape + 24, half), base) << shape;
        }
    }
}

TEST_F(PointSymbolTest, SmallAndLargeSizesScaleTheShape) {
    Draw(5, 2);
    // The solid square is 2 * half pixels a side, not 2 * half + 1.
    EXPECT_EQ(canvas.CountNot(RECT{0, 0, 25, 25}, kWhite), 4 * 4);
    Draw(5, 6);
    EXPECT_EQ(canvas.CountNot(RECT{0, 0, 25, 25}, kWhite), 12 * 12);
}

TEST_F(PointSymbolTest, CodesWithoutAShapeDrawNothing) {
    // -1 and 36 lie just outside the shape codes 0 to 35, 91 and 100 just outside the arrows 92 to
    // 99.
    for (int code : {-1, 36, 50, 71, 74, 91, 100, 1000}) {
        Draw(code, 6);
        EXPECT_EQ(canvas.CountNot(RECT{0, 0, 25, 25}, kWhite), 0) << code;
    }
}

TEST_F(PointSymbolTest, DashDotAndArrows) {
    Draw(vx::kSymbolDash, 6);
    EXPECT_EQ(canvas.CountNot(RECT{0, kCentre, 25, kCentre + 1}, kWhite), 12);
    EXPECT_EQ(canvas.CountNot(RECT{0, 0, 25, 25}, kWhite), 12);

    // The dot takes its colour from the argument, not from the black pen, and stays one pixel
    // whatever the half size of 6 says.
    Draw(vx::kSymbolDot, 6, 0x0000FF);
    EXPECT_EQ(canvas.At(kCentre, kCentre), 0x0000FFu);
    EXPECT_EQ(canvas.CountNot(RECT{0, 0, 25, 25}, kWhite), 1);

    // Each arrow's tip and the far end of its shaft.
    const struct {
        // Directions in half sizes from the centre, y growing downward: 92 points up, from (12,
        // 18) to its tip at (12, 6), and each next code turns 45 degrees clockwise.
        int code, tipX, tipY, tailX, tailY;
    } arrows[] = {{92, 0, -1, 0, 1},  {93, 1, -1, -1, 1}, {94, 1, 0, -1, 0}, {95, 1, 1, -1, -1},
                  {96, 0, 1, 0, -1},  {97, -1, 1, 1, -1}, {98, -1, 0, 1, 0}, {99, -1, -1, 1, 1}};
    const int c = 6;
    for (const auto& a : arrows) {
        Draw(a.code, c);
        SCOPED_TRACE(a.code);
        EXPECT_TRUE(Inked(kCentre + a.tipX * c, kCentre + a.tipY * c));
        EXPECT_TRUE(Inked(kCentre, kCentre)) << "the shaft passes the centre";
        // A GDI line leaves out its end point, so the last pixel of the tail may be blank; the
        // sample is one step nearer the centre.
        const int nearTailX = kCentre + a.tailX * (c - 1), nearTailY = kCentre + a.tailY * (c - 1);
        EXPECT_TRUE(Inked(nearTailX, nearTailY));
    }
}

// The first MoveTo a metafile records, in logical units.
POINT FirstMoveTo(HMETAFILE hMeta) {
    for (const vxtest::MetafileRecord& r : vxtest::MetafileRecords(hMeta))
        if (r.function == META_MOVETO) return POINT{r.At(1), r.At(0)};
    return POINT{-1, -1};
}

// Half sizes of 0 put the first MoveTo on the centre itself instead of half a symbol away. The
// metafile must be read before it is deleted.
POINT RecordedCentre(const RBaseEntFields& chart, int code, BOOL snap) {
    CMetaFileDC meta;
    meta.Create();
    vx::DrawPointSymbol(chart, code, &meta, 12, 5, 0, 0, 0, snap);
    HMETAFILE hMeta = meta.Close();
    const POINT at = FirstMoveTo(hMeta);
    DeleteMetaFile(hMeta);
    return at;
}

TEST(PointSymbolSnapTest, MarkerCentresMoveOnlyWhenAllowed) {
    RBaseEntFields chart;
    vxtest::SetScaled(chart, 625, 1250);  // 8 units a pixel across, 4 down
    // x 12 is 1.5 pixels and moves to 15 (1.875); y 5 is 1.25 pixels and moves to 8 (2.0).
    const POINT snapped = RecordedCentre(chart, 0, TRUE);
    EXPECT_EQ(snapped.x, 15);
    EXPECT_EQ(snapped.y, 8);
    EXPECT_EQ(RecordedCentre(chart, 0, FALSE).x, 12);
    EXPECT_EQ(RecordedCentre(chart, vx::kSymbolDash, TRUE).x, 12);
    EXPECT_EQ(RecordedCentre(chart, 92, TRUE).x, 12) << "arrows keep their tip";
    chart.m_bNoSymbolSnap = TRUE;
    EXPECT_EQ(RecordedCentre(chart, 0, TRUE).x, 12);
    // Cleared so that only the unscaled chart can be what keeps the centre at 12.
    chart.m_bNoSymbolSnap = FALSE;
    vxtest::SetUnscaled(chart, 625, 1250);
    EXPECT_EQ(RecordedCentre(chart, 0, TRUE).x, 12);
}

}  // namespace
