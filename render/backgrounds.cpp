/*
 * Paints what lies under the chart picture and keeps the table of areas to paint. During the build
 * AddBackArea appends records whose corners are already in target pixels. PaintBackground then
 * works from back to front: desk gradient, desk bitmap, the chart's shadow strips, the recorded
 * areas and last the tables' shadow strips. Record corners are inclusive, so one is added where a
 * call wants exclusive ones. The gradient and blend functions are pointers in the chart, and a
 * null one skips the steps that need it.
 */
#include "render/backgrounds.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "frame/library_state.h"
#include "frame/rbase_ent_fields.h"
#include "render/bmp_reader.h"
#include "resources/background_textures.h"

namespace {

constexpr int kScaledSpace = 5000;
constexpr int kStripDepth = 200;  // the work bitmaps' thickness
// Used as a constant alpha out of 255, so black darkens the target to about half its brightness.
constexpr BYTE kHalfTransparent = 128;

// Gradient vertices take 16-bit channels with the intensity in the high byte: 0xFF becomes 0xFF00.
COLOR16 Channel(BYTE component) { return COLOR16(component << 8); }

// A gradient from (left, top) to (right, bottom), exclusive corners;
// equal colours fill solid.
void PaintGradient(const RBaseEntFields& chart, HDC hdc, RECT rc, COLORREF start, COLORREF end, bool vertical) {
    if (start == end) {
        HBRUSH hBrush = CreateSolidBrush(start);
        FillRect(hdc, &rc, hBrush);
        DeleteObject(hBrush);
        return;
    }
    TRIVERTEX vertices[2] = {
        {rc.left, rc.top, Channel(GetRValue(start)), Channel(GetGValue(start)), Channel(GetBValue(start)), 0},
        {rc.right, rc.bottom, Channel(GetRValue(end)), Channel(GetGValue(end)), Channel(GetBValue(end)), 0},
    };
    // One rectangle spanned by vertices 0 and 1: the start colour lies at the top or left edge,
    // the end colour at the bottom or right.
    GRADIENT_RECT mesh{0, 1};
    chart.m_pfnGradientFill(hdc, vertices, 2, &mesh, 1, vertical ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H);
}

SIZE BitmapSize(HBITMAP hBitmap) {
    BITMAP info{};
    // A null handle or a failed query gives 0 by 0, which the callers take as nothing to paint.
    if (!hBitmap || !GetObject(hBitmap, sizeof info, &info)) return SIZE{0, 0};
    return SIZE{info.bmWidth, info.bmHeight};
}

// Where an unscaled bitmap of `size` goes along one side of `extent` from
// `origin`, of which `shown` pixels are copied: placement 0 start, 1 centre,
// 2 end.  A bitmap larger than the side is cropped instead: the source
// offset moves.  End alignment ends at the last pixel copied, so the
// bitmap's own last column and row stay in view, cropped or not.
struct Placement {
    int dest, source;
};

Placement Place(int placement, int origin, int extent, int shown, int size) {
    // With shown 100, a bitmap 40 wide starts at origin + 60; one 130 wide starts at origin with
    // source offset 30, so its last 100 columns are copied.
    if (placement == 2) return size > shown ? Placement{origin, size - shown} : Placement{origin + shown - size, 0};
    // Centred with extent 100 and size 140, the source offset is 70 - 50 = 20, which cuts 20
    // columns from each end; start placement keeps offset 0.
    if (size > extent) return {origin, placement == 1 ? size / 2 - extent / 2 : 0};
    return {placement == 1 ? origin + extent / 2 - size / 2 : origin, 0};
}

// Horizontal and vertical placement of styles 3 to 9.
int HorizontalPlacement(int style) { return style == 9 ? 1 : (style - 3) % 3; }
// Styles 3, 4 and 5 lie along the top at left, centre and right, 6, 7 and 8 along the bottom in
// the same order, and 9 is centred both ways.
int VerticalPlacement(int style) { return style == 9 ? 1 : (style <= 5 ? 0 : 2); }

// How much less than the area a bitmap covers each way: the desk's
// rectangle reaches one pixel beyond the image, recorded areas are covered
// whole.
constexpr int kDeskShrink = 1;
constexpr int kRecordShrink = 0;

// The corners of area are inclusive, hence the + 1 in w and h. The shrink is taken off for placed
// and stretched styles, not for tiles.
void LayBitmap(HDC hTarget, HBITMAP hBitmap, int style, const RECT& area, int shrink) {
    const SIZE size = BitmapSize(hBitmap);
    // An empty size would also keep the tile loops from advancing.
    if (size.cx <= 0 || size.cy <= 0) return;
    HDC hMem = CreateCompatibleDC(hTarget);
    HGDIOBJ hOld = SelectObject(hMem, hBitmap);
    const int w = area.right - area.left + 1, h = area.bottom - area.top + 1;
    if (style == vx::kBitmapTiled) {
        // The last tile each way is cut at the area's edge: from left 0 to right 99 with a bitmap
        // 40 wide, the tiles at 0 and 40 are whole and the one at 80 is min(40, 100 - 80) = 20
        // wide.
        for (int y = area.top; y < area.bottom; y += size.cy)
            for (int x = area.left; x < area.right; x += size.cx)
                BitBlt(hTarget, x, y, std::min<int>(size.cx, area.right + 1 - x),
                       std::min<int>(size.cy, area.bottom + 1 - y), hMem, 0, 0, SRCCOPY);
    } else if (style >= 3 && style <= 9) {
        // The full side w decides centring and cropping, while cw limits how much is copied.
        const int cw = w - shrink, ch = h - shrink;
        const Placement px = Place(HorizontalPlacement(style), area.left, w, cw, size.cx);
        const Placement py = Place(VerticalPlacement(style), area.top, h, ch, size.cy);
        // Each min keeps the copy within both the area and what is left of the bitmap after its
        // source offset.
        BitBlt(hTarget, px.dest, py.dest, std::min<int>(cw, size.cx - px.source),
               std::min<int>(ch, size.cy - py.source), hMem, px.source, py.source, SRCCOPY);
    } else {
        // The stretch mode belongs to the target DC, so the previous one is put back after the
        // copy.
        const int oldMode = SetStretchBltMode(hTarget, HALFTONE);
        StretchBlt(hTarget, area.left, area.top, w - shrink, h - shrink, hMem, 0, 0, size.cx, size.cy, SRCCOPY);
        SetStretchBltMode(hTarget, oldMode);
    }
    // The bitmap outlives this call and can be selected into only one DC at a time, so it is
    // released before the DC goes.
    SelectObject(hMem, hOld);
    DeleteDC(hMem);
}

HBITMAP DeskBitmap(RBaseEntFields& chart) {
    // A host bitmap wins and leaves m_hBackBitmap untouched. A named one is loaded once and kept
    // there; a load that gave null is tried again at the next paint.
    if (chart.m_hBackBitmapHost) return chart.m_hBackBitmapHost;
    if (!chart.m_hBackBitmap && !chart.m_strBackBitmap.IsEmpty())
        chart.m_hBackBitmap = vx::LoadNamedBitmap(chart, vx::kDeskBitmapName, chart.m_strBackBitmap);
    return chart.m_hBackBitmap;
}

// Two black work bitmaps, blended at half transparency over the target
// for the shadow strips of one group of codes.
class ShadowStrips {
public:
    ShadowStrips(HDC hReference, int w, int h) : w_(w), h_(h) {
        // The DC comes first because Blacken selects both new bitmaps into it; their contents are
        // undefined until they are blackened.
        hMem_ = CreateCompatibleDC(hReference);
        hRight_ = CreateCompatibleBitmap(hReference, kStripDepth, h);
        hBottom_ = CreateCompatibleBitmap(hReference, w, kStripDepth);
        Blacken(hRight_, kStripDepth, h);
        Blacken(hBottom_, w, kStripDepth);
    }
    ~ShadowStrips() {
        // Blacken and BlendFrom put the old bitmap back each time, so neither strip is still
        // selected when it is deleted.
        DeleteDC(hMem_);
        DeleteObject(hRight_);
        DeleteObject(hBottom_);
    }
    ShadowStrips(const ShadowStrips&) = delete;
    ShadowStrips& operator=(const ShadowStrips&) = delete;

    // Blends the records of the two codes; the strip sizes are cut to the
    // work bitmaps, so no blend reads beyond them.
    void Blend(const RBaseEntFields& chart, HDC hTarget, const RECT& origin, int rightCode, int bottomCode,
               int bottomExtraHeight) {
        for (int i = 0; i < chart.m_nBackAreas; ++i) {
            const BACKAREA& a = chart.m_aBackAreas[size_t(i)];
            if (a.nKind != vx::kBackAreaShadow) continue;
            // Strips start one pixel right of nLeft, which for a right strip is the frame's own
            // edge: nLeft 90 and nRight 96 darken columns 91 to 96.
            const int x = origin.left + a.nLeft + 1, y = origin.top + a.nTop;
            const int width = a.nRight - a.nLeft, height = a.nBottom - a.nTop;
            // A right strip covers rows nTop to nBottom, hence height + 1. A bottom strip starts
            // one row lower, below the frame's edge, and ends at nBottom plus bottomExtraHeight.
            if (a.nStyle == rightCode)
                BlendFrom(chart, hTarget, hRight_, kStripDepth, h_, x, y, width, height + 1);
            else if (a.nStyle == bottomCode)
                BlendFrom(chart, hTarget, hBottom_, w_, kStripDepth, x, y + 1, width, height + bottomExtraHeight);
        }
    }

private:
    void Blacken(HBITMAP hBitmap, int w, int h) {
        HGDIOBJ old = SelectObject(hMem_, hBitmap);
        PatBlt(hMem_, 0, 0, w, h, BLACKNESS);
        SelectObject(hMem_, old);
    }

    void BlendFrom(const RBaseEntFields& chart, HDC hTarget, HBITMAP hStrip, int stripW, int stripH, int x, int y,
                   int width, int height) {
        width = std::min(width, stripW);
        height = std::min(height, stripH);
        // A shadow whose depth scaled down to no pixels ends here.
        if (width <= 0 || height <= 0) return;
        HGDIOBJ old = SelectObject(hMem_, hStrip);
        // The last field is 0, so any alpha in the work bitmap is ignored and the constant alpha
        // applies to the whole strip.
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, kHalfTransparent, 0};
        chart.m_pfnAlphaBlend(hTarget, x, y, width, height, hMem_, 0, 0, width, height, blend);
        SelectObject(hMem_, old);
    }

    HDC hMem_;
    HBITMAP hRight_, hBottom_;
    int w_, h_;
};

void OutlineArea(const RBaseEntFields& chart, HDC hTarget, const RECT& rc) {
    HPEN hPen = CreatePen(PS_SOLID, 1, chart.m_crGraphFore);
    HGDIOBJ oldPen = SelectObject(hTarget, hPen);
    // The hollow brush keeps Rectangle from filling over the gradient or bitmap just painted.
    HGDIOBJ oldBrush = SelectObject(hTarget, GetStockObject(HOLLOW_BRUSH));
    Rectangle(hTarget, rc.left, rc.top, rc.right, rc.bottom);
    SelectObject(hTarget, oldBrush);
    SelectObject(hTarget, oldPen);
    DeleteObject(hPen);
}

void PaintAreas(const RBaseEntFields& chart, HDC hTarget, const RECT& origin) {
    for (int i = 0; i < chart.m_nBackAreas; ++i) {
        const BACKAREA& a = chart.m_aBackAreas[size_t(i)];
        // Made exclusive for the gradient and the outline; LayBitmap wants inclusive corners, so
        // its call takes the one off again.
        const RECT rc{origin.left + a.nLeft, origin.top + a.nTop, origin.left + a.nRight + 1,
                      origin.top + a.nBottom + 1};
        if (a.nKind == vx::kBackAreaGradient) {
            // Skipping the record also skips its outline, as it does below for a bitmap without a
            // size.
            if (!chart.m_pfnGradientFill) continue;
            PaintGradient(chart, hTarget, rc, a.crGradientStart, a.crGradientEnd, a.nStyle == 1);
        } else if (a.nKind == vx::kBackAreaBitmap) {
            const SIZE size = BitmapSize(a.hBitmap);
            if (size.cx <= 0 || size.cy <= 0) continue;
            LayBitmap(hTarget, a.hBitmap, a.nBitmapStyle, RECT{rc.left, rc.top, rc.right - 1, rc.bottom - 1},
                      kRecordShrink);
        } else {
            continue;
        }
        if (chart.m_nLogicalWidth == kScaledSpace && chart.m_nBorderStyle != VXBS_NONE && a.bOutline)
            OutlineArea(chart, hTarget, rc);
    }
}

}  // namespace

namespace vx {

BOOL AddBackArea(RBaseEntFields& chart, const BACKAREA& area) {
    const int capacity = int(chart.m_aBackAreas.size());
    // A negative count is refused like a full table, so the index below stays within the array.
    if (chart.m_nBackAreas < 0 || chart.m_nBackAreas >= capacity) return FALSE;
    chart.m_aBackAreas[size_t(chart.m_nBackAreas++)] = area;
    return TRUE;
}

RECT LogicalToTarget(const RBaseEntFields& chart, RECT rc) {
    // Until the target's size is known its width is 0, and the image's size is used in its place.
    const bool known = chart.m_nTargetWidth != 0;
    const int tw = known ? chart.m_nTargetWidth : chart.m_nImageWidth;
    const int th = known ? chart.m_nTargetHeight : chart.m_nImageHeight;
    const int lw = chart.m_nLogicalWidth, lh = chart.m_nLogicalHeight;
    // Equal widths are taken to mean that logical units are pixels already. Logical sizes of zero
    // or less also return the rectangle unchanged, as they cannot be divided by.
    if (tw == lw || lw <= 0 || lh <= 0) return rc;
    // The cast drops the fraction: with lw 5000 and tw 800, 2503 gives 400.48 and so 400.
    auto sx = [&](LONG v) { return LONG(float(v) / float(lw) * float(tw)); };
    auto sy = [&](LONG v) { return LONG(float(v) / float(lh) * float(th)); };
    return RECT{sx(rc.left), sy(rc.top), sx(rc.right), sy(rc.bottom)};
}

HBITMAP LoadNamedBitmap(const RBaseEntFields& chart, UINT nNameBit, LPCSTR pszName) {
    if (!pszName || !*pszName) return HBITMAP();
    char* end = nullptr;
    const long number = std::strtol(pszName, &end, 10);
    // The whole name must be a number in range: "1705" is built in, while "1705.bmp" stops at the
    // dot and "1711" lies past the end, so both count as file names.
    const bool builtIn = *end == '\0' && number >= kFirstBackgroundBitmap && number <= kLastBackgroundBitmap;
    if (!builtIn) return (chart.m_nStoredBitmapNames & nNameBit) ? HBITMAP() : ReadBmpFile(pszName);
    // The resource library is asked first; the built-in texture serves when there is no library or
    // it lacks the image.
    if (dllResourceInstance) {
        HANDLE hImage = LoadImage(dllResourceInstance, MAKEINTRESOURCE(number), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
        if (hImage) return HBITMAP(hImage);
    }
    return CreateBackgroundTexture(int(number));
}

bool WantsBackground(const RBaseEntFields& chart) {
    // One area marked with kStyledBackground is enough, but the table's mark counts only in a
    // non-zero table mode.
    return chart.m_bBitmapGradients &&
           (chart.m_crDeskBack == vx::kStyledBackground || chart.m_crGraphBack == vx::kStyledBackground ||
            (chart.m_nActiveGraphTableMode && chart.m_crTableBack == vx::kStyledBackground));
}

void PaintBackground(RBaseEntFields& chart, HDC hReference, HDC hTarget, const RECT* prcTarget) {
    if (!hTarget || !prcTarget || !WantsBackground(chart)) return;
    const RECT& r = *prcTarget;
    // Both edges count, so 0 to 799 gives 800.
    const int w = r.right - r.left + 1, h = r.bottom - r.top + 1;
    if (chart.m_pfnGradientFill && chart.m_nGradientStyle)
        PaintGradient(chart, hTarget, RECT{r.left, r.top, r.right + 1, r.bottom + 1}, chart.m_crGradientStart,
                      chart.m_crGradientEnd, chart.m_nGradientStyle == 1);
    if (chart.m_nBackBitmapStyle)
        if (HBITMAP hBitmap = DeskBitmap(chart)) LayBitmap(hTarget, hBitmap, chart.m_nBackBitmapStyle, r, kDeskShrink);

    // Without a blend function, shadow records stay unpainted and no work bitmaps are made.
    const bool strips = chart.m_pfnAlphaBlend && chart.m_nBackAreas > 0;
    std::unique_ptr<ShadowStrips> work;
    if (strips) {
        work = std::make_unique<ShadowStrips>(hReference ? hReference : hTarget, w, h);
        // The chart's strips go under the recorded areas. The tables' strips wait until after
        // PaintAreas, or the graph-area backgrounds would cover them.
        work->Blend(chart, hTarget, r, kChartRightStrip, kChartBottomStrip, 0);
    }
    PaintAreas(chart, hTarget, r);
    if (work) work->Blend(chart, hTarget, r, kTableRightStrip, kTableBottomStrip, 1);
}

}  // namespace vx
