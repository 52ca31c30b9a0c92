// Moving pixels between surfaces: the mapping of a destination rectangle
// onto a source rectangle (stretching, mirroring), shared by the blits and
// AlphaBlend.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/paint.h"

namespace vxp::gdi {

// A rectangle with signed extents, in surface pixels; a negative extent
// mirrors.
struct BlitRect {
    int x, y, width, height;
};

// For each destination pixel, the source pixels it takes.
class BlitMapping {
public:
    BlitMapping(const BlitRect& dest, const BlitRect& source);
    // The destination pixels, normalized.
    RECT DestBox() const { return RECT{dx_, dy_, dx_ + dw_, dy_ + dh_}; }
    // The source column and row of destination pixel (x, y) (nearest).
    int SourceX(int x) const { return Sample(x - dx_, dw_, sx_, sw_, mirrorX_); }
    int SourceY(int y) const { return Sample(y - dy_, dh_, sy_, sh_, mirrorY_); }
    // The source span [first, end) destination pixel x (or y) covers.
    void SpanX(int x, int& first, int& end) const { Span(x - dx_, dw_, sx_, sw_, mirrorX_, first, end); }
    void SpanY(int y, int& first, int& end) const { Span(y - dy_, dh_, sy_, sh_, mirrorY_, first, end); }
    bool Shrinks() const { return sw_ > dw_ || sh_ > dh_; }
    bool Identity() const { return sw_ == dw_ && sh_ == dh_ && !mirrorX_ && !mirrorY_; }

private:
    static int Sample(int offset, int destExtent, int sourceStart, int sourceExtent, bool mirror);
    static void Span(int offset, int destExtent, int sourceStart, int sourceExtent, bool mirror, int& first,
                     int& end);

    int dx_, dy_, dw_, dh_, sx_, sy_, sw_, sh_;
    bool mirrorX_ = false, mirrorY_ = false;
};

// The source of a blit as the destination sees it.
struct BlitSource {
    const Surface* surface = nullptr;
    bool monochrome = false;
    uint32_t background = 0;  // the source DC's background colour, for colour to monochrome
};

// A copy of the source surface when it is also the destination, so
// overlapping blits read the pixels as they were.
std::shared_ptr<Surface> SnapshotIfShared(const Surface& source, const Surface* dest);

// A copy of pixels as they are from one surface to another: the
// destination's rectangles (surface pixels, within its clip and the
// source), whose pixels come from the source pixels dx, dy away.
struct PlainCopy {
    Surface* to = nullptr;
    const Surface* from = nullptr;
    std::vector<RECT> rects;
    int dx = 0, dy = 0;
    // The rows of `r` whose source rows lie in [top, bottom).
    void CopyRows(const RECT& r, int top, int bottom) const;
};
// StretchBlt(dest, x, y, width, height, source, xSrc, ySrc, srcWidth,
// srcHeight, rop) where it is a plain copy of the source's pixels that
// could as well be done later (nothing is recorded, no DIB section's bits
// are brought level, the surfaces differ); nothing otherwise.
VXPLATFORM_API std::optional<PlainCopy> PlainCopyOf(HDC dest, int x, int y, int width, int height, HDC source, int xSrc,
                                                    int ySrc, int srcWidth, int srcHeight, DWORD rop);

// What PatBlt(dc, x, y, width, height, rop) fills: the box (surface pixels,
// drawn within the clip) and its paint; nothing where it draws nothing (a
// ROP that takes a source, a null brush).
struct BoxFill {
    RECT box;
    Paint paint;
};
std::optional<BoxFill> PatternBlitFill(const DcRecord& dc, int x, int y, int width, int height, DWORD rop);

}  // namespace vxp::gdi
