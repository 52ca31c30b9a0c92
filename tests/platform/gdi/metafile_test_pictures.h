// Drawings the metafile tests record, play and compare: each uses only
// objects it makes itself and leaves the DC with its stock objects.
#pragma once

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "platform/gdi/gdi_object.h"
#include "vxplatform.h"

namespace vxp::gdi::testing::pictures {

// Draws a set of small pictures through GDI calls, for recording into a metafile or painting onto
// a bitmap whose pixels can be read back. Each drawing function takes nothing but a DC, so Record
// and Canvas can both feed it. A table pairs the functions with names, and DrawTestPicture runs
// them in table order on one DC. Pens, brushes and fonts are put back after use, but modes and
// colours such as the text alignment carry over into the next drawing, so the order is part of the
// combined picture.
constexpr int kWidth = 160;
constexpr int kHeight = 120;

// A white 32-bit bitmap selected into a memory DC.
class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        // A negative height makes the rows run top down, so row 0 is the top of the picture.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        dc_ = CreateCompatibleDC(HDC());
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, HANDLE(), 0);
        old_ = SelectObject(dc_, bitmap_);
        PatBlt(dc_, 0, 0, width, height, WHITENESS);
    }
    ~Canvas() {
        // The bitmap has to leave the DC before it is deleted, which is why the constructor kept
        // the old one.
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC Dc() const { return dc_; }
    uint32_t Pixel(int x, int y) const { return FindBitmap(bitmap_)->surface->Pixel(x, y) & 0xFFFFFF; }
    std::vector<uint32_t> Pixels() const {
        // Row by row, so pixel (x, y) is at y * width_ + x: on a canvas 40 wide, (3, 2) is element
        // 83.
        std::vector<uint32_t> pixels;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) pixels.push_back(Pixel(x, y));
        return pixels;
    }
    // The smallest rectangle holding every pixel that is not white.
    RECT InkBox() const {
        // Starts inside out so that the first inked pixel sets all four sides. Right and bottom
        // are exclusive: a lone pixel at (3, 4) gives {3, 4, 4, 5}. An all-white canvas returns
        // the starting box, with left greater than right.
        RECT box{width_, height_, 0, 0};
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (Pixel(x, y) != 0xFFFFFF)
                    box = RECT{std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x + 1),
                               std::max<LONG>(box.bottom, y + 1)};
        return box;
    }

private:
    int width_, height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

inline HMETAFILE Record(const std::function<void(HDC)>& draw) {
    // No file name, so the metafile lives in memory. The caller owns the handle returned and frees
    // it with DeleteMetaFile.
    HDC dc = CreateMetaFileA(nullptr);
    draw(dc);
    return CloseMetaFile(dc);
}

// Draws with objects it makes itself, leaving the DC with its stock objects.
inline void WithObjects(HDC dc, HGDIOBJ pen, HGDIOBJ brush, const std::function<void()>& draw) {
    // A null handle leaves the DC's own pen or brush in use.
    HGDIOBJ oldPen = pen ? SelectObject(dc, pen) : HGDIOBJ();
    HGDIOBJ oldBrush = brush ? SelectObject(dc, brush) : HGDIOBJ();
    draw();
    // Takes ownership of what it is given: the old object goes back first, so the new one is no
    // longer selected when it is deleted. Stock objects may be passed too, since deleting them
    // does nothing.
    if (pen) SelectObject(dc, oldPen), DeleteObject(pen);
    if (brush) SelectObject(dc, oldBrush), DeleteObject(brush);
}

inline void DrawLines(HDC dc) {
    WithObjects(dc, CreatePen(PS_SOLID, 1, RGB(200, 0, 0)), HGDIOBJ(), [&] {
        MoveToEx(dc, 5, 5, nullptr);
        LineTo(dc, 150, 40);
        LineTo(dc, 20, 110);
    });
    WithObjects(dc, CreatePen(PS_DASH, 1, RGB(0, 0, 200)), HGDIOBJ(), [&] {
        const POINT points[] = {{10, 60}, {60, 20}, {110, 90}, {150, 10}};
        Polyline(dc, points, 4);
    });
    WithObjects(dc, CreatePen(PS_SOLID, 7, RGB(0, 150, 0)), HGDIOBJ(), [&] {
        MoveToEx(dc, 20, 100, nullptr);
        LineTo(dc, 140, 80);
    });
}

// Runs of LineTo records, which playback draws a run at a time: a dashed
// pen's pattern starts afresh at every line, a wide pen caps every line and
// an exclusive-or pen takes back a pixel drawn twice, as separate calls do.
inline void DrawLineRuns(HDC dc) {
    const struct {
        int style, width, rop;
        COLORREF color;
    } pens[] = {{PS_DASHDOT, 1, R2_COPYPEN, RGB(0, 0, 200)},
                {PS_SOLID, 4, R2_COPYPEN, RGB(0, 150, 0)},
                {PS_SOLID, 1, R2_XORPEN, RGB(200, 0, 0)},
                {PS_DOT, 0, R2_NOTXORPEN, RGB(0, 0, 0)}};
    int row = 0;
    for (const auto& pen : pens) {
        SetROP2(dc, pen.rop);
        WithObjects(dc, CreatePen(pen.style, pen.width, pen.color), HGDIOBJ(), [&] {
            MoveToEx(dc, 5, 10 + 28 * row, nullptr);
            // A zigzag with y offsets 0, 12, 20 for i = 1, 2, 3, ending at x = 150. The line after
            // it runs back across the zigzag to x = 5, so the exclusive-or pens meet pixels they
            // have already drawn.
            for (int i = 1; i < 30; ++i) LineTo(dc, 5 + 5 * i, 10 + 28 * row + (i % 3 == 0 ? 20 : i % 3 == 1 ? 0 : 12));
            LineTo(dc, 5, 20 + 28 * row);
        });
        ++row;
    }
    // The raster operation belongs to the DC, not the pen, so WithObjects does not put it back.
    SetROP2(dc, R2_COPYPEN);
}

inline void DrawShapes(HDC dc) {
    WithObjects(dc, CreatePen(PS_SOLID, 2, RGB(0, 0, 0)), CreateSolidBrush(RGB(250, 200, 0)), [&] {
        Rectangle(dc, 5, 5, 50, 40);
        RoundRect(dc, 55, 5, 100, 40, 12, 12);
        Ellipse(dc, 105, 5, 155, 40);
        // The last two points give the start and end directions, counterclockwise: right to top
        // here, a quarter. The chord and arc below go from right to left over the top, a half.
        Pie(dc, 5, 45, 50, 90, 50, 67, 27, 45);
        Chord(dc, 55, 45, 100, 90, 100, 67, 55, 67);
        Arc(dc, 105, 45, 155, 90, 155, 67, 105, 67);
        // The star's outline crosses itself, so its centre is wound twice: WINDING fills it, where
        // the default ALTERNATE would leave a hole.
        SetPolyFillMode(dc, WINDING);
        const POINT star[] = {{20, 115}, {35, 92}, {50, 115}, {12, 100}, {58, 100}};
        Polygon(dc, star, 5);
        const POINT two[] = {{70, 95}, {100, 95}, {85, 118}, {110, 95}, {150, 95}, {130, 118}};
        const INT counts[] = {3, 3};
        PolyPolygon(dc, two, counts, 2);
    });
}

inline void DrawBrushes(HDC dc) {
    // Fills the gaps between hatch lines while the background mode is opaque. The ellipse, drawn
    // after the switch to TRANSPARENT, leaves its gaps unpainted.
    SetBkColor(dc, RGB(220, 220, 255));
    WithObjects(dc, GetStockObject(NULL_PEN), CreateHatchBrush(HS_DIAGCROSS, RGB(128, 0, 0)), [&] {
        Rectangle(dc, 5, 5, 75, 55);
        SetBkMode(dc, TRANSPARENT);
        Ellipse(dc, 80, 5, 155, 55);
    });
    // CreateBitmap takes scan lines padded to 16 bits, so each WORD is one row of eight pixels.
    const WORD stripes[8] = {0x0F, 0x0F, 0x0F, 0x0F, 0xF0, 0xF0, 0xF0, 0xF0};
    HBITMAP mono = CreateBitmap(8, 8, 1, 1, stripes);
    // A monochrome pattern has no colours of its own: 0 bits take the DC's text colour and 1 bits
    // its background colour at the time of drawing.
    SetTextColor(dc, RGB(0, 100, 0));
    WithObjects(dc, HGDIOBJ(), CreatePatternBrush(mono), [&] { Rectangle(dc, 5, 60, 75, 115); });
    DeleteObject(mono);
    BITMAPINFO info{};
    info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 4, 4, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP color = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, HANDLE(), 0);
    auto* pixels = static_cast<uint32_t*>(bits);
    // Rows are four pixels wide but the colours repeat every three, so successive rows start red,
    // green, blue, red and the pattern runs diagonally.
    for (int i = 0; i < 16; ++i) pixels[i] = (i % 3 == 0) ? 0xFF0000 : (i % 3 == 1 ? 0x00FF00 : 0x0000FF);
    WithObjects(dc, HGDIOBJ(), CreatePatternBrush(color), [&] { Rectangle(dc, 80, 60, 155, 115); });
    DeleteObject(color);
}

inline void DrawTexts(HDC dc) {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 160));
    for (int escapement : {0, 900, 2700}) {
        LOGFONTA font{};
        font.lfHeight = -16;
        // Both are in tenths of a degree, so 900 reads upwards and 2700 downwards. They are kept
        // equal because the default graphics mode does not support differing angles.
        font.lfEscapement = font.lfOrientation = escapement;
        std::snprintf(font.lfFaceName, sizeof font.lfFaceName, "Arial");
        HFONT handle = CreateFontIndirectA(&font);
        HGDIOBJ old = SelectObject(dc, handle);
        const POINT at = escapement == 0 ? POINT{10, 110} : escapement == 900 ? POINT{60, 95} : POINT{75, 20};
        TextOutA(dc, at.x, at.y, "Chart 42", 8);
        SelectObject(dc, old);
        DeleteObject(handle);
    }
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(255, 255, 0));
    RECT opaque{90, 5, 155, 25};
    ExtTextOutA(dc, 92, 7, ETO_OPAQUE, &opaque, "Opaque", 6, nullptr);
    RECT box{90, 30, 155, 70};
    DrawTextA(dc, "Two lines of text", -1, &box, DT_CENTER | DT_WORDBREAK);
    SetTextAlign(dc, TA_RIGHT | TA_BOTTOM);
    TextOutA(dc, 150, 90, "Right", 5);
}

inline void DrawClipped(HDC dc) {
    HBRUSH brush = CreateSolidBrush(RGB(0, 120, 200));
    RECT all{0, 0, kWidth, kHeight};
    SaveDC(dc);
    // Leaves a 90 by 70 box with a 20 by 20 hole, so the fill of the whole picture reaches only
    // 5900 pixels.
    IntersectClipRect(dc, 10, 10, 100, 80);
    ExcludeClipRect(dc, 30, 30, 50, 50);
    FillRect(dc, &all, brush);
    RestoreDC(dc, -1);
    HRGN region = CreateEllipticRgn(90, 40, 150, 110);
    SelectClipRgn(dc, region);
    // The DC clips with its own copy of the region, so this moves the clip alone. The fill and
    // frame below still use the ellipse where it was made, 5 pixels up and left of the black one.
    OffsetClipRgn(dc, 5, 5);
    FillRect(dc, &all, HBRUSH(GetStockObject(BLACK_BRUSH)));
    SelectClipRgn(dc, HRGN());
    FillRgn(dc, region, brush);
    FrameRgn(dc, region, HBRUSH(GetStockObject(GRAY_BRUSH)), 2, 2);
    DeleteObject(region);
    DeleteObject(brush);
}

inline void DrawRasterOps(HDC dc) {
    WithObjects(dc, GetStockObject(NULL_PEN), CreateSolidBrush(RGB(200, 50, 50)), [&] { Rectangle(dc, 20, 20, 140, 100); });
    WithObjects(dc, CreatePen(PS_SOLID, 5, RGB(0, 255, 0)), HGDIOBJ(), [&] {
        for (int rop : {R2_XORPEN, R2_NOT, R2_MASKPEN, R2_MERGENOTPEN}) {
            SetROP2(dc, rop);
            // The operation's number also spaces the lines: R2_XORPEN is 7, so its line runs from
            // y = 45 to y = 65.
            MoveToEx(dc, 10, 10 + rop * 5, nullptr);
            LineTo(dc, 150, 30 + rop * 5);
        }
    });
    SetROP2(dc, R2_COPYPEN);
    SetPixel(dc, 3, 3, RGB(1, 2, 3));
    SetPixel(dc, 155, 115, RGB(250, 0, 250));
    WithObjects(dc, HGDIOBJ(), CreateHatchBrush(HS_CROSS, RGB(0, 0, 255)), [&] {
        PatBlt(dc, 30, 60, 50, 30, PATINVERT);
        PatBlt(dc, 90, 60, 40, 30, DSTINVERT);
    });
}

inline void DrawBlits(HDC dc) {
    // Gone when this function returns, so a recording has to carry the source pixels itself.
    Canvas source(40, 30);
    WithObjects(source.Dc(), CreatePen(PS_SOLID, 3, RGB(255, 0, 0)), CreateSolidBrush(RGB(0, 200, 0)),
                [&] { Ellipse(source.Dc(), 2, 2, 38, 28); });
    BitBlt(dc, 5, 5, 40, 30, source.Dc(), 0, 0, SRCCOPY);
    StretchBlt(dc, 50, 5, 80, 60, source.Dc(), 0, 0, 40, 30, SRCCOPY);
    SetStretchBltMode(dc, COLORONCOLOR);
    BITMAPINFO info{};
    info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 3, 2, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    // The positive height above makes the rows run bottom up, so the first three pixels are the
    // lower row.
    const uint32_t pixels[6] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF, 0xFF00FF};
    StretchDIBits(dc, 10, 70, 60, 40, 0, 0, 3, 2, pixels, &info, DIB_RGB_COLORS, SRCCOPY);
    BitBlt(dc, 100, 80, 30, 30, source.Dc(), 5, 5, SRCINVERT);
}

inline void DrawMapped(HDC dc) {
    SaveDC(dc);
    // Must come before the extents, which a fixed mode such as MM_TEXT ignores. With these
    // settings x maps to (x + 100) * 160 / 1000, so the rectangle from 0 to 500 covers pixels 16
    // to 96 across and 12 to 72 down.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowOrgEx(dc, -100, -100, nullptr);
    SetWindowExtEx(dc, 1000, 1000, nullptr);
    SetViewportExtEx(dc, kWidth, kHeight, nullptr);
    WithObjects(dc, CreatePen(PS_SOLID, 0, RGB(0, 0, 0)), CreateSolidBrush(RGB(90, 90, 250)),
                [&] { Rectangle(dc, 0, 0, 500, 500); });
    RestoreDC(dc, -1);
    // Back in the mapping the caller had, with the DC's own pen and brush.
    Rectangle(dc, 100, 60, 150, 110);
}

inline void DrawWithDeletedSelection(HDC dc) {
    HPEN pen = CreatePen(PS_SOLID, 3, RGB(0, 100, 100));
    HGDIOBJ old = SelectObject(dc, pen);
    DeleteObject(pen);  // stays usable while selected
    MoveToEx(dc, 10, 10, nullptr);
    LineTo(dc, 150, 110);
    // Deselecting ends the pen's use, so the handle must not be used after this.
    SelectObject(dc, old);
}

struct Drawing {
    const char* name;
    void (*draw)(HDC);
};

inline const Drawing kDrawings[] = {
    {"lines", DrawLines},       {"line runs", DrawLineRuns}, {"shapes", DrawShapes},     {"brushes", DrawBrushes},
    {"texts", DrawTexts},       {"clipping", DrawClipped},  {"raster operations", DrawRasterOps},
    {"blits", DrawBlits},       {"mapping", DrawMapped},    {"deleted selection", DrawWithDeletedSelection},
};

// Every drawing above, one after the other.
inline void DrawTestPicture(HDC dc) {
    // Nothing is reset between drawings: DrawTexts, for one, leaves its right and bottom alignment
    // set.
    for (const Drawing& drawing : kDrawings) drawing.draw(dc);
}

}  // namespace vxp::gdi::testing::pictures
