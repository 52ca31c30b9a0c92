// A picture with every primitive, compared with its golden copy (with a
// tolerance) and written to the build folder for review.  Regenerate the
// golden copy with VX_UPDATE_GOLDEN=1.
#include "gdi_test_support.h"
#include "platform/gdi/golden_png.h"
#include "platform/gdi/png_file.h"

namespace vxp::gdi::testing {
namespace {

// Draws one picture on a single memory DC with a fixed chain of helpers, then checks it twice:
// first by probing pixels and text areas, then by writing a PNG and comparing that with the golden
// copy. The helpers share the DC's state, so each puts back the raster operation, colours or
// mapping that would change what later ones draw. The pens, brushes, fonts and regions they create
// stay alive until the fixture's teardown, and each helper ends with none of them selected.
constexpr int kWidth = 480;
constexpr int kHeight = 360;

class PictureTest : public GdiTest {
protected:
    // Creates an object that is deleted at the end of the test.
    template <class H>
    H Keep(H object) {
        // Returns the same handle type it was given, so a creation call can be wrapped in place,
        // as in SelectObject(dc, Keep(CreatePen(...))).
        objects_.push_back(object);
        return object;
    }
    void TearDown() override {
        // GDI does not delete a pen, brush or font that is still selected into a DC, which is why
        // the helpers finish by selecting stock objects or the previous one.
        for (HGDIOBJ o : objects_) DeleteObject(o);
        GdiTest::TearDown();
    }

    void DrawLines(HDC dc) {
        int styles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT};
        for (int i = 0; i < 5; ++i) {
            // The pens are one pixel wide because the dashed and dotted styles of CreatePen apply
            // only at that width.
            SelectObject(dc, Keep(CreatePen(styles[i], 1, RGB(0, 0, 160))));
            MoveToEx(dc, 10, 10 + 6 * i, nullptr);
            LineTo(dc, 150, 10 + 6 * i);
        }
        SelectObject(dc, Keep(CreatePen(PS_SOLID, 5, RGB(200, 0, 0))));
        POINT zigzag[] = {{10, 50}, {40, 80}, {70, 50}, {100, 80}, {150, 50}};
        Polyline(dc, zigzag, 5);
        SelectObject(dc, GetStockObject(BLACK_PEN));
        SetROP2(dc, R2_XORPEN);
        SelectObject(dc, Keep(CreatePen(PS_SOLID, 1, RGB(255, 255, 0))));
        // Each line runs from (x, 45) to (160 - x, 90), so they all cross near (80, 67). Under XOR
        // yellow turns white into blue, and a second pass over a pixel undoes the first.
        for (int x = 10; x < 150; x += 7) {
            MoveToEx(dc, x, 45, nullptr);
            LineTo(dc, 160 - x, 90);
        }
        // Without this, every later outline and fill drawn with pen and brush would be XORed too.
        SetROP2(dc, R2_COPYPEN);
        SelectObject(dc, GetStockObject(BLACK_PEN));
    }

    void DrawShapes(HDC dc) {
        SelectObject(dc, Keep(CreateSolidBrush(RGB(120, 200, 120))));
        Rectangle(dc, 170, 10, 230, 50);
        RoundRect(dc, 240, 10, 310, 50, 20, 16);
        SelectObject(dc, Keep(CreateSolidBrush(RGB(240, 200, 80))));
        Ellipse(dc, 320, 10, 400, 50);
        // Arcs run counterclockwise from the first radial to the second: here from east of the
        // centre (440, 40) to north of it, the upper right quarter.
        Pie(dc, 410, 10, 470, 70, 470, 40, 440, 10);
        Chord(dc, 170, 60, 240, 110, 170, 60, 240, 110);
        Arc(dc, 250, 60, 320, 110, 320, 85, 250, 85);
        POINT star[] = {{360, 60}, {385, 115}, {330, 80}, {395, 80}, {340, 115}};
        // The same five-pointed star is drawn under both fill modes: ALTERNATE leaves the middle
        // pentagon empty, WINDING fills it.
        SetPolyFillMode(dc, ALTERNATE);
        Polygon(dc, star, 5);
        SetPolyFillMode(dc, WINDING);
        POINT star2[5];
        for (int i = 0; i < 5; ++i) star2[i] = POINT{star[i].x + 75, star[i].y};
        Polygon(dc, star2, 5);
        // PS_INSIDEFRAME keeps all four pixels of the pen's width inside the rectangle instead of
        // centring them on its edge.
        SelectObject(dc, Keep(CreatePen(PS_INSIDEFRAME, 4, RGB(0, 0, 0))));
        SelectObject(dc, GetStockObject(NULL_BRUSH));
        Rectangle(dc, 10, 112, 60, 148);
        SelectObject(dc, GetStockObject(BLACK_PEN));
    }

    void DrawBrushes(HDC dc) {
        // The background colour fills the gaps between hatch lines and also serves the pattern
        // brush below.
        SetBkColor(dc, RGB(255, 255, 220));
        for (int hatch = HS_HORIZONTAL; hatch <= HS_DIAGCROSS; ++hatch) {
            RECT r{70 + 30 * hatch, 118, 96 + 30 * hatch, 150};
            FillRect(dc, &r, Keep(CreateHatchBrush(hatch, RGB(0, 0, 128))));
        }
        // CreateBitmap wants rows aligned to 16 bits, so each 8-pixel row takes two bytes, the
        // second being padding.
        const BYTE checker[16] = {0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0};
        HBITMAP bits = Keep(CreateBitmap(8, 8, 1, 1, checker));
        // A monochrome pattern brush has no colours of its own: 0 bits take the text colour and 1
        // bits the background colour at the time of the fill.
        SetTextColor(dc, RGB(128, 0, 128));
        RECT r{260, 130, 320, 170};
        FillRect(dc, &r, Keep(CreatePatternBrush(bits)));
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkColor(dc, RGB(255, 255, 255));
    }

    void DrawRegionsAndPixels(HDC dc) {
        HRGN a = Keep(CreateEllipticRgn(330, 125, 400, 175)), b = Keep(CreateRectRgn(360, 140, 430, 190));
        // CombineRgn needs an existing destination region, so an empty one is made first.
        HRGN x = Keep(CreateRectRgn(0, 0, 0, 0));
        // XOR drops the overlap: (370, 150) lies in both the ellipse and the rectangle and stays
        // unpainted.
        CombineRgn(x, a, b, RGN_XOR);
        FillRgn(dc, x, Keep(CreateSolidBrush(RGB(100, 100, 255))));
        FrameRgn(dc, x, HBRUSH(GetStockObject(BLACK_BRUSH)), 1, 1);
        for (int i = 0; i < 40; ++i) SetPixel(dc, 440 + i % 20, 130 + i, RGB(255, 0, 0));
        RECT focus{10, 155, 60, 185};
        DrawFocusRect(dc, &focus);
        RECT inverted{20, 163, 50, 177};
        InvertRect(dc, &inverted);
    }

    void DrawBitmapsAndGradients(HDC dc) {
        // TRIVERTEX channels have 16 bits, so 0xFF00 is a full 255.
        TRIVERTEX v[2] = {{10, 200, 0xFF00, 0, 0, 0}, {150, 230, 0, 0, 0xFF00, 0}};
        GRADIENT_RECT gr{0, 1};
        GradientFill(dc, v, 2, &gr, 1, GRADIENT_FILL_RECT_H);
        TRIVERTEX t[3] = {{160, 240, 0xFF00, 0, 0, 0}, {240, 240, 0, 0xFF00, 0, 0}, {200, 195, 0, 0, 0xFF00, 0}};
        GRADIENT_TRIANGLE tri{0, 1, 2};
        GradientFill(dc, t, 3, &tri, 1, GRADIENT_FILL_TRIANGLE);
        // A small picture stretched with both modes and blended over stripes.
        HDC source = Canvas(8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) SetPixel(source, x, y, (x + y) % 2 ? RGB(0, 120, 0) : RGB(250, 250, 0));
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, 250, 195, 40, 40, source, 0, 0, 8, 8, SRCCOPY);
        SetStretchBltMode(dc, HALFTONE);
        StretchBlt(dc, 295, 195, 6, 6, source, 0, 0, 8, 8, SRCCOPY);
        BitBlt(dc, 305, 195, 8, 8, source, 0, 0, SRCINVERT);
        // The stripes must come before the blend, which shows them through at about half strength.
        for (int x = 320; x < 400; x += 8) {
            RECT stripe{x, 195, x + 4, 240};
            FillRect(dc, &stripe, HBRUSH(GetStockObject(BLACK_BRUSH)));
        }
        AlphaBlend(dc, 320, 200, 80, 35, source, 0, 0, 8, 8, BLENDFUNCTION{AC_SRC_OVER, 0, 128, 0});
        SelectObject(dc, Keep(CreateHatchBrush(HS_DIAGCROSS, RGB(200, 0, 0))));
        // XORs the hatch with the white canvas. The gaps, in the white background colour
        // DrawBrushes put back, come out black.
        PatBlt(dc, 410, 195, 60, 45, PATINVERT);
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
    }

    void DrawMappedAndClipped(HDC dc) {
        SaveDC(dc);
        // The extents count only in a scalable mode, so the mode is set first. Logical (0, 0)
        // lands on device (10, 350) and (100, 100) on (70, 290), with y pointing up.
        SetMapMode(dc, MM_ANISOTROPIC);
        SetWindowExtEx(dc, 100, 100, nullptr);
        SetViewportExtEx(dc, 60, -60, nullptr);
        SetViewportOrgEx(dc, 10, 350, nullptr);
        // The clip is in logical units, so it has to follow the mapping.
        IntersectClipRect(dc, 0, 0, 100, 100);
        SelectObject(dc, Keep(CreateSolidBrush(RGB(255, 160, 160))));
        Ellipse(dc, -40, -40, 80, 80);
        MoveToEx(dc, 0, 0, nullptr);
        LineTo(dc, 100, 100);
        // Drops mapping, clip and brush together; otherwise the text would be placed in the
        // flipped coordinates.
        RestoreDC(dc, -1);
    }

    // Text in three directions, through the text calls.
    void DrawText(HDC dc) {
        // Tenths of a degree, counterclockwise: 900 reads upwards, 2700 downwards.
        int angles[] = {0, 900, 2700};
        POINT at[] = {{90, 260}, {110, 355}, {175, 265}};
        SetBkMode(dc, TRANSPARENT);
        for (int i = 0; i < 3; ++i) {
            HFONT font = Keep(CreateFontA(-16, 0, angles[i], angles[i], FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0,
                                          DEFAULT_QUALITY, 0, "Arial"));
            HGDIOBJ old = SelectObject(dc, font);
            TextOutA(dc, at[i].x, at[i].y, "Chart 42", 8);
            SelectObject(dc, old);
        }
        SetBkMode(dc, OPAQUE);
    }

    std::vector<HGDIOBJ> objects_;
};

TEST_F(PictureTest, EveryPrimitiveMatchesTheGoldenPicture) {
    HDC dc = Canvas(kWidth, kHeight);
    DrawLines(dc);
    DrawShapes(dc);
    DrawBrushes(dc);
    DrawRegionsAndPixels(dc);
    DrawBitmapsAndGradients(dc);
    DrawMappedAndClipped(dc);
    DrawText(dc);

    // What the picture must show, whatever the golden copy says.
    EXPECT_EQ(GetPixel(dc, 200, 30), RGB(120, 200, 120));  // inside the rectangle
    // Two of 140 pixels along, red is 255 * 138 / 140 = 251.4 and blue 3.6, both cut to whole
    // numbers.
    EXPECT_EQ(GetPixel(dc, 12, 215), RGB(251, 0, 3));      // gradient start, near red
    // The text of each direction lies on its side of the reference point.
    auto ink = [&](RECT r) { return (r.right - r.left) * (r.bottom - r.top) - CountColor(dc, r, RGB(255, 255, 255)); };
    // At least 101 of these 1400 pixels must be other than white; the strip beyond the reference
    // point must have none.
    EXPECT_GT(ink(RECT{90, 260, 160, 280}), 100);   // along the baseline
    EXPECT_EQ(ink(RECT{90, 240, 160, 259}), 0);
    EXPECT_GT(ink(RECT{110, 285, 130, 355}), 100);  // going up
    EXPECT_EQ(ink(RECT{95, 285, 109, 355}), 0);
    EXPECT_GT(ink(RECT{156, 265, 176, 335}), 100);  // going down
    EXPECT_EQ(ink(RECT{177, 265, 195, 335}), 0);

    const std::string written = "gdi_test_picture.png";
    ASSERT_TRUE(WriteDcPng(dc, written));
    vxtest::ExpectMatchesGolden(written, kWidth, kHeight);
}

}  // namespace
}  // namespace vxp::gdi::testing
