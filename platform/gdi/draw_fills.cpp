// Pixels, rectangles and regions filled or framed with a brush, and
// inverted.
#include <algorithm>

#include "platform/gdi/canvas.h"
#include "platform/gdi/draw_context.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/metafile_recorder.h"
#include "platform/gdi/raster_ops.h"
#include "platform/gdi/region_mapping.h"
#include "platform/gdi/shape_geometry.h"

using namespace vxp::gdi;

namespace {

// Rectangle calls take logical coordinates and leave out the right and
// bottom edges.
RECT SurfaceBox(const DcRecord& dc, const RECT& r) {
    // Normalizing follows the mapping, because an axis with a negative scale swaps the edges of a
    // rectangle that was in order before.
    return Normalized(SurfaceRect(dc, r.left, r.top, r.right, r.bottom));
}

std::optional<Paint> CopyPaint(const DcRecord& dc, HBRUSH brush) {
    std::optional<Paint> paint = BrushPaint(dc, brush);
    // Rectangle fills always copy the brush, whatever mix mode BrushPaint supplied; FillRgn and
    // FrameRgn use its paint unaltered.
    if (paint) paint->rop2 = R2_COPYPEN;
    return paint;
}

Paint InvertPaint() {
    Paint paint;
    paint.rop2 = R2_NOT;
    return paint;
}

// The border of a box, width thick at the sides and height at top and
// bottom, as up to four rectangles.
std::vector<RECT> Border(const RECT& b, int width = 1, int height = 1) {
    // When the strips would meet or overlap, the whole box is the border.
    if (b.right - b.left <= 2 * width || b.bottom - b.top <= 2 * height) return {b};
    // The side strips leave out the rows of the top and bottom ones, so no pixel is covered twice;
    // DrawFocusRect needs this, as a second inversion would undo the first. A 10 by 8 box with
    // thickness 1 gives rows 0 and 7 in full, and columns 0 and 9 for rows 1 to 6.
    return {RECT{b.left, b.top, b.right, b.top + height}, RECT{b.left, b.bottom - height, b.right, b.bottom},
            RECT{b.left, b.top + height, b.left + width, b.bottom - height},
            RECT{b.right - width, b.top + height, b.right, b.bottom - height}};
}

// A region's frame: what is left when the region shrunk by the frame size is
// taken away.
Region Frame(const Region& region, int width, int height) {
    Region inner = region;
    // A pixel stays in inner only if the pixels width to either side and height above and below
    // also belong to the region. A 10 by 10 square with width 2 and height 1 keeps x from 2 to 7
    // and y from 1 to 8. Each shift starts from the original region, so the offsets don't add up.
    for (auto [dx, dy] : {std::pair{width, 0}, {-width, 0}, {0, height}, {0, -height}}) {
        Region shifted = region;
        shifted.Offset(dx, dy);
        inner.Intersect(shifted);
    }
    Region frame = region;
    frame.Subtract(inner);
    return frame;
}

// Metafile DCs record brush fills of rectangles as the brush selected and
// a pattern blit.
BOOL RecordRectFill(DcRecord& dc, const RECT& r, HBRUSH brush, DWORD rop) {
    // The blit takes its brush from the recorder's selection, so the brush is selected just for
    // this call and the former one put back after it. If the selection returned null there is
    // nothing to put back.
    HGDIOBJ previous = dc.recorder->SelectObject(brush);
    BOOL done = dc.recorder->PatBlt(r.left, r.top, r.right - r.left, r.bottom - r.top, rop);
    if (previous) dc.recorder->SelectObject(previous);
    return done;
}

}  // namespace

COLORREF SetPixel(HDC handle, int x, int y, COLORREF color) {
    DcRecord* dc = FindDc(handle);
    if (!dc) return CLR_INVALID;
    if (dc->recorder) return dc->recorder->SetPixel(x, y, color);
    Canvas canvas(*dc);
    POINT p = SurfacePoint(*dc, x, y);
    // A pixel outside the clip counts as a failure, even though nothing is wrong with the call;
    // SetPixelV then returns FALSE.
    if (!canvas.Drawable() || !canvas.Contains(p.x, p.y)) return CLR_INVALID;
    uint32_t pixel = DevicePixel(*dc, color);
    canvas.Pixels().SetPixel(p.x, p.y, pixel);
    // Returns the colour as converted for the device, which may differ from the one asked for.
    return PixelToColor(pixel);
}

BOOL SetPixelV(HDC handle, int x, int y, COLORREF color) { return SetPixel(handle, x, y, color) != CLR_INVALID; }

COLORREF GetPixel(HDC handle, int x, int y) {
    DcRecord* dc = FindDc(handle);
    // A metafile DC has no surface to read from.
    if (!dc || dc->recorder) return CLR_INVALID;
    Canvas canvas(*dc);
    POINT p = SurfacePoint(*dc, x, y);
    if (!canvas.Drawable() || !canvas.Contains(p.x, p.y)) return CLR_INVALID;
    return PixelToColor(canvas.Pixels().Pixel(p.x, p.y) & kColorMask);
}

int FillRect(HDC handle, const RECT* rect, HBRUSH brush) {
    // The substitution comes first so that the check, the recorder and the paint all work with the
    // same brush handle.
    brush = FillBrush(brush);
    DcRecord* dc = FindDc(handle);
    if (!dc || !rect || !FindBrush(brush)) return 0;
    if (dc->recorder) return RecordRectFill(*dc, *rect, brush, PATCOPY);
    Canvas canvas(*dc);
    // A missing paint draws nothing and the call still returns 1, as it does when the box is
    // clipped away.
    if (std::optional<Paint> paint = CopyPaint(*dc, brush)) canvas.FillRect(SurfaceBox(*dc, *rect), *paint);
    return 1;
}

int FrameRect(HDC handle, const RECT* rect, HBRUSH brush) {
    brush = FillBrush(brush);
    DcRecord* dc = FindDc(handle);
    if (!dc || !rect || !FindBrush(brush)) return 0;
    RECT box = SurfaceBox(*dc, *rect);
    // Tested on the mapped box before the recorder branch, so an empty rectangle fails on a
    // metafile DC as well.
    if (box.right <= box.left || box.bottom <= box.top) return 0;
    if (dc->recorder) {
        // Recorded strips stay in logical units, one unit thick. The border is built at the origin
        // and then moved to the rectangle's corner.
        RECT r = Normalized(*rect);
        for (const RECT& side : Border(RECT{0, 0, r.right - r.left, r.bottom - r.top}))
            RecordRectFill(*dc, RECT{side.left + r.left, side.top + r.top, side.right + r.left, side.bottom + r.top},
                           brush, PATCOPY);
        return 1;
    }
    // The frame is one logical unit thick.
    Canvas canvas(*dc);
    // Where the mapping shrinks, one unit can come out as 0 pixels; the minimum of 1 keeps the
    // frame visible.
    const Mapping& m = dc->state.mapping;
    if (std::optional<Paint> paint = CopyPaint(*dc, brush))
        for (const RECT& side : Border(box, std::max(1, m.WidthToDevice(1)), std::max(1, m.HeightToDevice(1))))
            canvas.FillRect(side, *paint);
    return 1;
}

BOOL InvertRect(HDC handle, const RECT* rect) {
    DcRecord* dc = FindDc(handle);
    if (!dc || !rect) return FALSE;
    if (dc->recorder)
        return dc->recorder->PatBlt(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top,
                                    DSTINVERT);
    Canvas canvas(*dc);
    canvas.FillRect(SurfaceBox(*dc, *rect), InvertPaint());
    return TRUE;
}

// A dotted frame drawn by inverting every other pixel, so drawing it again
// takes it away.
BOOL DrawFocusRect(HDC handle, const RECT* rect) {
    DcRecord* dc = FindDc(handle);
    if (!dc || !rect) return FALSE;
    // Reports success without recording anything.
    if (dc->recorder) return TRUE;
    Canvas canvas(*dc);
    if (!canvas.Drawable()) return TRUE;
    Paint invert = InvertPaint();
    // The loops are limited to the visible bounds up front, since a mapped side can be as long as
    // 2^30 pixels and would otherwise be walked one by one.
    const RECT& visible = canvas.Bounds();
    // The dots follow the parity of surface coordinates, not the distance from the corner. Under
    // the same mapping and origin a second call therefore meets the same pixels and inverts them
    // back.
    for (const RECT& side : Border(SurfaceBox(*dc, *rect)))
        for (int y = std::max(side.top, visible.top); y < std::min(side.bottom, visible.bottom); ++y)
            for (int x = std::max(side.left, visible.left); x < std::min(side.right, visible.right); ++x)
                if (((x + y) & 1) == 0) canvas.Plot(x, y, invert);
    return TRUE;
}

BOOL FillRgn(HDC handle, HRGN region, HBRUSH brush) {
    brush = FillBrush(brush);
    DcRecord* dc = FindDc(handle);
    Region* source = FindRegion(region);
    if (!dc || !source || !FindBrush(brush)) return FALSE;
    // The recorder gets the region by handle in its logical coordinates; only the drawing path
    // maps it to the surface.
    if (dc->recorder) return dc->recorder->FillRgn(region, brush);
    Canvas canvas(*dc);
    if (std::optional<Paint> paint = BrushPaint(*dc, brush)) canvas.FillRegion(SurfaceRegion(*dc, *source), *paint);
    return TRUE;
}

BOOL PaintRgn(HDC handle, HRGN region) {
    DcRecord* dc = FindDc(handle);
    if (!dc || !FindRegion(region)) return FALSE;
    if (dc->recorder) return dc->recorder->PaintRgn(region);
    // Only DCs without a recorder get here, so FillRgn draws directly. A selected brush that
    // cannot be found makes it return FALSE.
    return FillRgn(handle, region, dc->state.brush);
}

BOOL FrameRgn(HDC handle, HRGN region, HBRUSH brush, int width, int height) {
    brush = FillBrush(brush);
    DcRecord* dc = FindDc(handle);
    Region* source = FindRegion(region);
    // A size of 0 would shift by nothing, leave the inner region equal to the whole and make the
    // frame empty, so sizes below 1 are refused.
    if (!dc || !source || !FindBrush(brush) || width <= 0 || height <= 0) return FALSE;
    if (dc->recorder) return dc->recorder->FrameRgn(region, brush, width, height);
    Canvas canvas(*dc);
    const Mapping& m = dc->state.mapping;
    // The region is mapped first and shrunk afterwards in surface pixels, so the thickness has to
    // be converted too, again with at least 1 pixel.
    Region frame = Frame(SurfaceRegion(*dc, *source), std::max(1, m.WidthToDevice(width)),
                         std::max(1, m.HeightToDevice(height)));
    if (std::optional<Paint> paint = BrushPaint(*dc, brush)) canvas.FillRegion(frame, *paint);
    return TRUE;
}

BOOL InvertRgn(HDC handle, HRGN region) {
    DcRecord* dc = FindDc(handle);
    Region* source = FindRegion(region);
    if (!dc || !source) return FALSE;
    if (dc->recorder) return dc->recorder->InvertRgn(region);
    Canvas canvas(*dc);
    // Uses no brush and ignores the DC's mix mode, since the paint carries its own.
    canvas.FillRegion(SurfaceRegion(*dc, *source), InvertPaint());
    return TRUE;
}
