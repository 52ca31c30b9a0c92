// PatBlt, BitBlt, StretchBlt and StretchDIBits with the ROP3 codes.
#include "platform/gdi/blit.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/gdi/canvas.h"
#include "platform/gdi/dib_section.h"
#include "platform/gdi/dib_format.h"
#include "platform/gdi/draw_context.h"
#include "platform/gdi/draw_lines.h"
#include "platform/gdi/font_coverage.h"
#include "platform/gdi/metafile_recorder.h"
#include "platform/gdi/raster_ops.h"
#include "platform/kernel/worker_pool.h"

namespace vxp::gdi {

// Negative extents mean mirroring. Each is turned into a positive one with its start moved: x =
// 10, width = -4 becomes x = 6, width = 4 with mirrorX_ flipped. The flag is toggled, not set, so
// a destination and a source that are both negative cancel out and copy straight.
BlitMapping::BlitMapping(const BlitRect& dest, const BlitRect& source)
    : dx_(dest.x), dy_(dest.y), dw_(dest.width), dh_(dest.height), sx_(source.x), sy_(source.y),
      sw_(source.width), sh_(source.height) {
    auto normalize = [](int& start, int& extent, bool& mirror) {
        if (extent >= 0) return;
        start += extent;
        extent = -extent;
        mirror = !mirror;
    };
    normalize(dx_, dw_, mirrorX_);
    normalize(dy_, dh_, mirrorY_);
    normalize(sx_, sw_, mirrorX_);
    normalize(sy_, sh_, mirrorY_);
}

// Takes the source pixel under the centre of the destination pixel, (offset + 1/2) * sourceExtent
// / destExtent, doubled to stay in integers. Stretching 2 pixels to 4 gives indices 0, 0, 1, 1;
// shrinking 4 to 2 gives 1 and 3. destExtent must not be zero, and the 64-bit products keep large
// extents from overflowing.
int BlitMapping::Sample(int offset, int destExtent, int sourceStart, int sourceExtent, bool mirror) {
    int index = int((int64_t(2) * offset + 1) * sourceExtent / (int64_t(2) * destExtent));
    return mirror ? sourceStart + sourceExtent - 1 - index : sourceStart + index;
}

// The half-open range of source pixels that a destination pixel touches even partly: the start is
// rounded down and the end up. Shrinking 10 pixels to 3, offset 0 covers [0, 4) and offset 1
// covers [3, 7), so neighbours may share a pixel. Mirrored, the range is counted from the far end:
// offset 0 covers [6, 10).
void BlitMapping::Span(int offset, int destExtent, int sourceStart, int sourceExtent, bool mirror, int& first,
                       int& end) {
    int a = int(int64_t(offset) * sourceExtent / destExtent);
    int b = int((int64_t(offset + 1) * sourceExtent + destExtent - 1) / destExtent);
    b = std::max(b, a + 1);
    first = mirror ? sourceStart + sourceExtent - b : sourceStart + a;
    end = mirror ? sourceStart + sourceExtent - a : sourceStart + b;
}

// A blit within one surface would otherwise read pixels that its own earlier rows had overwritten.
// The whole surface is copied, so source coordinates hold for the copy unchanged. Null where the
// surfaces differ, and the caller then reads the source directly.
std::shared_ptr<Surface> SnapshotIfShared(const Surface& source, const Surface* dest) {
    if (&source != dest) return nullptr;
    std::shared_ptr<Surface> copy = Surface::Create(source.Width(), source.Height());
    if (copy)
        for (int y = 0; y < source.Height(); ++y) std::copy_n(source.Row(y), source.Width(), copy->Row(y));
    return copy;
}

namespace {

// A thread's share of a plain copy is at least this much: below it, the
// pool's hand-over costs more than the copying it takes off the caller.
// A chart window's memory bitmap (800 x 600) goes in a share for every
// thread, as the bands that drew it: shares twice as large took longer.
constexpr size_t kCopyShareBytes = size_t(128) << 10;

// Box average of the source pixels a shrinking HALFTONE blit puts in one
// destination pixel.
uint32_t Average(const Surface& s, int x0, int x1, int y0, int y1) {
    // Cut to the surface first, so that n counts only pixels that exist and a box hanging over the
    // edge is not darkened by missing ones.
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    x1 = std::min(x1, s.Width()), y1 = std::min(y1, s.Height());
    uint64_t sum[3] = {0, 0, 0};
    uint64_t n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++n) {
            uint32_t p = s.Pixel(x, y);
            sum[0] += (p >> 16) & 0xFF, sum[1] += (p >> 8) & 0xFF, sum[2] += p & 0xFF;
        }
    if (n == 0) return 0;
    // Adding n / 2 rounds to nearest: channel values 10 and 11 average to (21 + 1) / 2 = 11. An
    // average cannot exceed 255, so no channel carries into the next.
    return uint32_t(((sum[0] + n / 2) / n) << 16 | ((sum[1] + n / 2) / n) << 8 | (sum[2] + n / 2) / n);
}

// How far from each destination pixel of an identity mapping its source
// pixel lies.
std::pair<int, int> SourceOffset(const BlitMapping& mapping) {
    // Under an identity mapping the distance is the same for all pixels, so one corner is enough:
    // box.left = 100 read from source x = 20 gives -80.
    const RECT box = mapping.DestBox();
    return {mapping.SourceX(box.left) - box.left, mapping.SourceY(box.top) - box.top};
}

// The part of destination rectangle `r` whose source pixels, dx, dy away,
// the source holds.
RECT WithinSource(const RECT& r, int dx, int dy, const Surface& from) {
    // A pixel x is held when 0 <= x + dx < Width, which gives the bounds -dx and Width - dx. With
    // dx = -80 and a source 50 wide, x runs from 80 to 130. The result may come out empty or
    // inverted, so callers compare its edges before using it.
    return RECT{std::max(int(r.left), -dx), std::max(int(r.top), -dy), std::min(int(r.right), from.Width() - dx),
                std::min(int(r.bottom), from.Height() - dy)};
}

// Draws one blit that has a source, either by copying rows or pixel by pixel through the ROP3
// code. It keeps references to the source, mapping and pattern, which must outlive Run.
class Blitter {
public:
    Blitter(DcRecord& dest, const BlitSource& source, const BlitMapping& mapping, uint8_t code,
            const std::optional<Paint>& pattern)
        : dest_(dest), source_(source), mapping_(mapping), code_(code), pattern_(pattern) {
        textPixel_ = DevicePixel(dest, dest.state.textColor);
        backPixel_ = DevicePixel(dest, dest.state.bkColor);
        // Averaging is used only where the stretch mode asks for it and the mapping shrinks;
        // otherwise each destination pixel takes a single sample.
        halftone_ = dest.state.stretchMode == HALFTONE && mapping.Shrinks();
    }

    void Run(Canvas& canvas) {
        RECT box = mapping_.DestBox();
        const bool plainCopy = PlainCopy();
        for (const RECT& clip : canvas.ClipRects()) {
            RECT r{std::max(box.left, clip.left), std::max(box.top, clip.top), std::min(box.right, clip.right),
                   std::min(box.bottom, clip.bottom)};
            if (plainCopy) {
                CopyRows(canvas, r);
                continue;
            }
            for (int y = r.top; y < r.bottom; ++y) Row(canvas, y, r.left, r.right);
        }
    }

private:
    // Bytes may be copied only if no pixel needs scaling, mirroring, a raster operation or
    // conversion between monochrome and colour.
    bool PlainCopy() const {
        return code_ == Rop3Code(SRCCOPY) && mapping_.Identity() && source_.monochrome == dest_.monochrome;
    }

    // A plain copy takes each pixel of the box from the source pixel one
    // offset away, so the part of `r` the source holds goes row by row; a
    // large one in shares of rows on the pool, since a paint's memory bitmap
    // was mostly drawn by the pool's threads, and several cores then pull
    // its lines from their caches at once.
    void CopyRows(Canvas& canvas, const RECT& r) {
        const Surface& from = *source_.surface;
        Surface& to = canvas.Pixels();
        // Plain names, not a binding: clang 14 lets no lambda capture a binding.
        const std::pair<int, int> offset = SourceOffset(mapping_);
        const int dx = offset.first, dy = offset.second;
        const RECT held = WithinSource(r, dx, dy, from);
        const int left = held.left, right = held.right, top = held.top, bottom = held.bottom;
        if (left >= right || top >= bottom) return;
        const size_t rowBytes = size_t(right - left) * 4;
        // The smallest share in rows: at 800 pixels a row is 3200 bytes, so 131072 / 3200 = 40
        // rows. A row longer than the share size would give 0, hence the floor of 1. The division
        // needs a nonzero rowBytes, which the empty test above ensures.
        const vxp::Shares shares(size_t(bottom - top), std::max<size_t>(1, kCopyShareBytes / rowBytes));
        vxp::ForEachShare(shares, [&](size_t, size_t first, size_t end) {
            for (int y = top + int(first); y < top + int(end); ++y)
                std::memcpy(to.Row(y) + left, from.Row(y + dy) + left + dx, rowBytes);
        });
    }

    // The source pixel as the destination's format sees it.
    uint32_t Convert(uint32_t s) const {
        // The top byte is dropped before the comparisons, as it is no part of the colour. From
        // monochrome to colour, a set pixel takes the destination's background colour and a clear
        // one its text colour; the other way, pixels equal to the source's background become white
        // and the rest black.
        s &= kColorMask;
        if (source_.monochrome && !dest_.monochrome) return s ? backPixel_ : textPixel_;
        if (!source_.monochrome && dest_.monochrome) return s == source_.background ? kColorMask : 0;
        return s;
    }

    // False where the source has no pixel for this place; Row then leaves the destination as it
    // was.
    bool SourcePixel(int x, int y, uint32_t& out) const {
        const Surface& s = *source_.surface;
        if (halftone_) {
            int x0, x1, y0, y1;
            mapping_.SpanX(x, x0, x1);
            mapping_.SpanY(y, y0, y1);
            // Only a span wholly outside the source is refused. One that hangs over the edge is
            // averaged over its inside part, so Average always has at least one pixel here.
            if (x1 <= 0 || y1 <= 0 || x0 >= s.Width() || y0 >= s.Height()) return false;
            out = Convert(Average(s, x0, x1, y0, y1));
            return true;
        }
        int sx = mapping_.SourceX(x), sy = mapping_.SourceY(y);
        if (!s.Contains(sx, sy)) return false;
        out = Convert(s.Pixel(sx, sy));
        return true;
    }

    void Row(Canvas& canvas, int y, int left, int right) {
        uint32_t* row = canvas.Pixels().Row(y);
        for (int x = left; x < right; ++x) {
            uint32_t s;
            if (!SourcePixel(x, y, s)) continue;
            uint32_t p = 0;
            // Where the pattern gives no pixel, 0 stands in and the raster operation still runs,
            // unlike a missing source pixel, which skips the whole step.
            if (pattern_ && !pattern_->Source(x, y, p)) p = 0;
            row[x] = ApplyRop3(code_, p, s, row[x] & kColorMask);
        }
    }

    DcRecord& dest_;
    const BlitSource& source_;
    const BlitMapping& mapping_;
    uint8_t code_;
    const std::optional<Paint>& pattern_;
    uint32_t textPixel_ = 0, backPixel_ = 0;
    bool halftone_ = false;
};

// Both corners are mapped and the extent taken from their difference, since the DC's mapping may
// scale. ClampedSum keeps x + width from overflowing. BlitFromDc and PlainCopyOf use this for
// source rectangles as well, with the source's own DC.
BlitRect DestRect(const DcRecord& dc, int x, int y, int width, int height) {
    RECT r = SurfaceRect(dc, x, y, ClampedSum(x, width), ClampedSum(y, height));
    return BlitRect{r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// The paint of a blit without a source; nothing for a null brush.
std::optional<Paint> PatternPaint(const DcRecord& dest, uint8_t code) {
    // Codes that ignore the pattern, such as BLACKNESS, get a plain Paint instead of the brush's,
    // so they draw even with a null brush selected.
    std::optional<Paint> paint = Rop3UsesPattern(code) ? BrushPaint(dest, dest.state.brush) : Paint{};
    // Without a source, a ROP3 code combines only pattern and destination, which a ROP2 mode can
    // express; the blit thus becomes an ordinary rectangle fill.
    if (paint) paint->rop2 = Rop3ToRop2(code);
    return paint;
}

// The blit without a source: PatBlt and the source-free ROP3 codes.
void FillPattern(DcRecord& dest, Canvas& canvas, const BlitRect& rect, uint8_t code) {
    const std::optional<Paint> paint = PatternPaint(dest, code);
    // Mapping the rectangle onto itself serves only to turn negative extents into a proper box.
    if (paint) canvas.FillRect(BlitMapping(rect, rect).DestBox(), *paint);
}

BOOL Blit(DcRecord& dest, const BlitRect& destRect, const BlitSource* source, const BlitRect& sourceRect,
          DWORD rop) {
    uint8_t code = Rop3Code(rop);
    bool usesSource = Rop3UsesSource(code);
    // A source DC that has no surface succeeds without drawing, while no source at all fails.
    if (usesSource && (!source || !source->surface)) return source ? TRUE : FALSE;
    // An empty destination counts as success. Leaving here also keeps a zero extent out of the
    // divisions in BlitMapping.
    if (destRect.width == 0 || destRect.height == 0) return TRUE;
    Canvas canvas(dest);
    if (!canvas.Drawable()) return TRUE;
    if (!usesSource) {
        FillPattern(dest, canvas, destRect, code);
        return TRUE;
    }
    if (sourceRect.width == 0 || sourceRect.height == 0) return FALSE;
    std::optional<Paint> pattern;
    if (Rop3UsesPattern(code)) {
        pattern = BrushPaint(dest, dest.state.brush);
        // A null brush under a code that needs the pattern draws nothing, yet succeeds.
        if (!pattern) return TRUE;
    }
    // The snapshot must live until Run returns, because `from` holds only a raw pointer to it. The
    // caller's BlitSource is copied, not changed.
    std::shared_ptr<Surface> snapshot = SnapshotIfShared(*source->surface, dest.surface.get());
    BlitSource from = *source;
    if (snapshot) from.surface = snapshot.get();
    BlitMapping mapping(destRect, sourceRect);
    Blitter(dest, from, mapping, code, pattern).Run(canvas);
    return TRUE;
}

BOOL BlitFromDc(HDC destHandle, const BlitRect& destRect, HDC sourceHandle, int xSrc, int ySrc, int srcWidth,
                int srcHeight, DWORD rop) {
    DcRecord* dest = FindDc(destHandle);
    if (!dest) return FALSE;
    // Decided before the source handle is looked up, so a code such as PATCOPY works with a null
    // source. The second rectangle only fills the parameter.
    if (!Rop3UsesSource(Rop3Code(rop))) return Blit(*dest, destRect, nullptr, destRect, rop);
    DcRecord* source = FindDc(sourceHandle);
    if (!source || source->recorder) return FALSE;
    const SectionUse sourceSection(*source);
    // The source DC's background colour goes along as a pixel, for Convert to tell background from
    // foreground when the destination is monochrome.
    BlitSource from{source->surface.get(), source->monochrome, DevicePixel(*source, source->state.bkColor)};
    BlitRect sourceRect = DestRect(*source, xSrc, ySrc, srcWidth, srcHeight);
    return Blit(*dest, destRect, &from, sourceRect, rop);
}

}  // namespace

// `top` and `bottom` are rows of the source surface, while `r` lies in the destination, so the
// limits are shifted by dy: with dy = 5, source rows 100 to 200 fill destination rows 95 to 195.
// Bands that do not overlap therefore write separate destination rows.
void PlainCopy::CopyRows(const RECT& r, int top, int bottom) const {
    const size_t rowBytes = size_t(r.right - r.left) * 4;
    for (int y = std::max(int(r.top), top - dy); y < std::min(int(r.bottom), bottom - dy); ++y)
        std::memcpy(to->Row(y) + r.left, from->Row(y + dy) + r.left + dx, rowBytes);
}

std::optional<PlainCopy> PlainCopyOf(HDC destHandle, int x, int y, int width, int height, HDC sourceHandle, int xSrc,
                                     int ySrc, int srcWidth, int srcHeight, DWORD rop) {
    DcRecord* dest = FindDc(destHandle);
    DcRecord* source = FindDc(sourceHandle);
    // Both ends must be real, distinct surfaces of the same kind. A surface copied onto itself is
    // refused, as no snapshot is made on this path.
    if (!dest || !source || dest->recorder || source->recorder || !dest->surface || !source->surface ||
        dest->surface == source->surface || DrawsCallByCall(*dest) || DrawsCallByCall(*source) ||
        Rop3Code(rop) != Rop3Code(SRCCOPY) || dest->monochrome != source->monochrome)
        return std::nullopt;
    const BlitRect destRect = DestRect(*dest, x, y, width, height);
    const BlitRect sourceRect = DestRect(*source, xSrc, ySrc, srcWidth, srcHeight);
    const BlitMapping mapping(destRect, sourceRect);
    if (destRect.width == 0 || destRect.height == 0 || !mapping.Identity()) return std::nullopt;
    const auto [dx, dy] = SourceOffset(mapping);
    // The surfaces are held as raw pointers, so they must stay alive until the copy is done.
    PlainCopy copy{dest->surface.get(), source->surface.get(), {}, dx, dy};
    const RECT box = mapping.DestBox();
    // The clip is applied now, and later changes to it do not affect the copy. If nothing remains,
    // the result is a copy without rectangles, not nullopt.
    for (const RECT& clip : *dest->SurfaceClipRects()) {
        const RECT r = WithinSource(font::IntersectRects(box, clip), dx, dy, *copy.from);
        if (r.left < r.right && r.top < r.bottom) copy.rects.push_back(r);
    }
    return copy;
}

// Nothing is returned both for a code that needs a source and for a null brush under a code that
// needs the pattern. The box is in surface pixels with its extents made positive, but it is not
// yet clipped.
std::optional<BoxFill> PatternBlitFill(const DcRecord& dc, int x, int y, int width, int height, DWORD rop) {
    const uint8_t code = Rop3Code(rop);
    if (Rop3UsesSource(code)) return std::nullopt;
    const std::optional<Paint> paint = PatternPaint(dc, code);
    if (!paint) return std::nullopt;
    const BlitRect rect = DestRect(dc, x, y, width, height);
    return BoxFill{BlitMapping(rect, rect).DestBox(), *paint};
}

}  // namespace vxp::gdi

using namespace vxp::gdi;

BOOL PatBlt(HDC handle, int x, int y, int width, int height, DWORD rop) {
    DcRecord* dc = FindDc(handle);
    if (!dc || Rop3UsesSource(Rop3Code(rop))) return FALSE;
    // A recorder gets the logical coordinates as given; mapping to surface pixels happens only
    // when drawing at once.
    if (dc->recorder) return dc->recorder->PatBlt(x, y, width, height, rop);
    BlitRect rect = DestRect(*dc, x, y, width, height);
    return Blit(*dc, rect, nullptr, rect, rop);
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSrc, int ySrc, DWORD rop) {
    DcRecord* dc = FindDc(dest);
    if (!dc) return FALSE;
    if (dc->recorder) return dc->recorder->BitBlt(x, y, width, height, source, xSrc, ySrc, rop);
    // The source takes the same logical width and height, but each DC maps them its own way, so
    // differing mappings make even BitBlt scale.
    return BlitFromDc(dest, DestRect(*dc, x, y, width, height), source, xSrc, ySrc, width, height, rop);
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int xSrc, int ySrc, int srcWidth,
                int srcHeight, DWORD rop) {
    DcRecord* dc = FindDc(dest);
    if (!dc) return FALSE;
    if (dc->recorder)
        return dc->recorder->StretchBlt(x, y, width, height, source, xSrc, ySrc, srcWidth, srcHeight, rop);
    return BlitFromDc(dest, DestRect(*dc, x, y, width, height), source, xSrc, ySrc, srcWidth, srcHeight, rop);
}

// The source rectangle of a bottom-up DIB counts rows from its bottom line.
int StretchDIBits(HDC handle, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
                  int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop) {
    DcRecord* dc = FindDc(handle);
    if (!dc || !bits || !info) return 0;
    if (dc->recorder)
        return dc->recorder->StretchDIBits(xDest, yDest, destWidth, destHeight, xSrc, ySrc, srcWidth, srcHeight, bits,
                                           info, usage, rop);
    std::optional<DibLayout> layout = DibLayout::From(info, usage, dc);
    if (!layout) return 0;
    std::shared_ptr<Surface> picture = DecodeDib(*layout, static_cast<const uint8_t*>(bits));
    if (!picture) return 0;
    // Turns a row counted from the bottom into one counted from the top: in a bottom-up DIB 100
    // high, ySrc = 10 with 20 rows starts at 100 - 10 - 20 = 70. The 64-bit arithmetic holds
    // extreme arguments until they are clamped below.
    int64_t top = layout->topDown ? ySrc : int64_t(layout->height) - ySrc - srcHeight;
    BlitSource from{picture.get(), false, 0};
    BlitRect source{ClampToRectRange(xSrc), ClampToRectRange(LONG(std::clamp<int64_t>(top, INT32_MIN, INT32_MAX))),
                    ClampToRectRange(srcWidth), ClampToRectRange(srcHeight)};
    BOOL done = Blit(*dc, DestRect(*dc, xDest, yDest, destWidth, destHeight), &from, source, rop);
    // Success reports the DIB's full height, however few rows were asked for or survived clipping.
    return done ? layout->height : 0;
}
