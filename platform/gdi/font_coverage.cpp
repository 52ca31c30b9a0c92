/*
 * Builds 8-bit coverage images from bitmap rows or polygon outlines, and crops or merges them.
 * Polygons go through FreeType's rasterizer, and its 1-bit or 8-bit output is then converted by
 * the same routine that takes plain bitmap rows, so a mask holds 0 to 255 per pixel either way.
 * Rectangles are half-open and in device coordinates, and merging relies on the parts sharing that
 * one space. A mask without width or height means nothing to draw, which is also how unusable or
 * fully clipped input comes back.
 */
#include "platform/gdi/font_coverage.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>

#include "platform/gdi/font_freetype.h"

namespace vxp::gdi::font {
namespace {

// Beyond this a coordinate cannot be inside any surface we allocate, and
// FreeType's 26.6 arithmetic would be at risk.
constexpr double kMaxCoordinate = double(1 << 22);

bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

}  // namespace

CoverageMask MaskFromBits(const unsigned char* bits, int pitch, int width, int height, bool oneBit, int left,
                          int top) {
    CoverageMask mask;
    if (width <= 0 || height <= 0 || !bits) return mask;
    mask.left = left;
    mask.top = top;
    mask.width = width;
    mask.height = height;
    mask.pixels.resize(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = bits + ptrdiff_t(y) * pitch;
        uint8_t* out = mask.pixels.data() + size_t(y) * size_t(width);
        // In a 1-bit row the leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right
        // by 5, and the bit becomes 0 or 255.
        for (int x = 0; x < width; ++x) out[x] = oneBit ? ((row[x >> 3] >> (7 - (x & 7))) & 1) * 255 : row[x];
    }
    return mask;
}

RECT IntersectRects(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    // Rectangles that do not meet would leave right below left; zeroing them keeps later width and
    // height subtractions from going negative.
    if (IsEmpty(r)) r = RECT{0, 0, 0, 0};
    return r;
}

void CoverageMask::Crop(const RECT& bounds) {
    RECT inside = IntersectRects(RECT{left, top, left + width, top + height}, bounds);
    if (IsEmpty(inside)) {
        *this = CoverageMask{};
        return;
    }
    CoverageMask cropped;
    cropped.left = inside.left;
    cropped.top = inside.top;
    cropped.width = inside.right - inside.left;
    cropped.height = inside.bottom - inside.top;
    cropped.pixels.resize(size_t(cropped.width) * size_t(cropped.height));
    for (int y = 0; y < cropped.height; ++y) {
        // Both offsets are relative to the old mask: one at (5, 3) cropped to start at (7, 4) is
        // read from row 1, column 2.
        const uint8_t* from = &pixels[size_t(y + cropped.top - top) * size_t(width) + size_t(cropped.left - left)];
        std::copy(from, from + cropped.width, cropped.pixels.begin() + ptrdiff_t(y) * cropped.width);
    }
    *this = std::move(cropped);
}

CoverageMask Compose(const std::vector<CoverageMask>& parts) {
    CoverageMask result;
    bool any = false;
    RECT bounds{0, 0, 0, 0};
    for (const CoverageMask& part : parts) {
        if (part.Empty()) continue;
        RECT r{part.left, part.top, part.left + part.width, part.top + part.height};
        // The first non-empty part sets the bounds outright; a union with the initial zero
        // rectangle would stretch them to the device origin.
        bounds = any ? RECT{std::min(bounds.left, r.left), std::min(bounds.top, r.top), std::max(bounds.right, r.right),
                            std::max(bounds.bottom, r.bottom)}
                     : r;
        any = true;
    }
    if (!any) return result;
    result.left = bounds.left;
    result.top = bounds.top;
    result.width = bounds.right - bounds.left;
    result.height = bounds.bottom - bounds.top;
    // Pixels that no part touches must read as uncovered, and the maximum below needs zero to
    // start from.
    result.pixels.assign(size_t(result.width) * size_t(result.height), 0);
    for (const CoverageMask& part : parts) {
        for (int y = 0; y < part.height; ++y) {
            const uint8_t* from = &part.pixels[size_t(y) * size_t(part.width)];
            uint8_t* to = &result.pixels[size_t(y + part.top - result.top) * size_t(result.width) +
                                         size_t(part.left - result.left)];
            for (int x = 0; x < part.width; ++x) to[x] = std::max(to[x], from[x]);
        }
    }
    return result;
}

CoverageMask RasterizePolygon(const std::vector<DevicePoint>& points, bool aliased, const RECT& limit) {
    CoverageMask mask;
    if (points.size() < 3) return mask;
    double minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (const DevicePoint& p : points) {
        if (std::fabs(p.x) > kMaxCoordinate || std::fabs(p.y) > kMaxCoordinate) return mask;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Rounding outward keeps partly covered edge pixels: x from 2.3 to 5.1 gives 2 to 6, four
    // pixels wide.
    RECT box{LONG(std::floor(minX)), LONG(std::floor(minY)), LONG(std::ceil(maxX)), LONG(std::ceil(maxY))};
    box = IntersectRects(box, limit);
    if (IsEmpty(box)) return mask;
    int width = box.right - box.left;
    int height = box.bottom - box.top;

    std::lock_guard<std::recursive_mutex> guard(FreeTypeLock());
    FT_Outline outline;
    if (FT_Outline_New(FreeTypeLibrary(), FT_UInt(points.size()), 1, &outline) != 0) return mask;
    for (size_t i = 0; i < points.size(); ++i) {
        // FreeType's y grows upward from the bitmap's bottom row.
        outline.points[i].x = FT_Pos(std::lround((points[i].x - box.left) * 64.0));
        // Positions are in 1/64 pixel: with the box bottom at 20, y = 17.5 becomes 160. Points
        // outside the clipped box keep their place, and FreeType clips the fill to the bitmap.
        outline.points[i].y = FT_Pos(std::lround((box.bottom - points[i].y) * 64.0));
        outline.tags[i] = FT_CURVE_TAG_ON;
    }
    outline.contours[0] = short(points.size() - 1);

    std::vector<unsigned char> buffer;
    FT_Bitmap bitmap;
    FT_Bitmap_Init(&bitmap);
    bitmap.rows = unsigned(height);
    bitmap.width = unsigned(width);
    // A positive pitch makes FreeType store the top row first, as the mask expects. Ten aliased
    // pixels take 2 bytes.
    bitmap.pitch = aliased ? (width + 7) / 8 : width;
    bitmap.pixel_mode = aliased ? FT_PIXEL_MODE_MONO : FT_PIXEL_MODE_GRAY;
    bitmap.num_grays = aliased ? 2 : 256;
    // The rasterizer writes only covered pixels, so the buffer has to start cleared.
    buffer.assign(size_t(bitmap.pitch) * bitmap.rows, 0);
    bitmap.buffer = buffer.data();
    FT_Error error = FT_Outline_Get_Bitmap(FreeTypeLibrary(), &outline, &bitmap);
    // The outline is released before the error check so that both exits free it.
    FT_Outline_Done(FreeTypeLibrary(), &outline);
    if (error != 0) return mask;
    return MaskFromBits(buffer.data(), bitmap.pitch, width, height, aliased, box.left, box.top);
}

}  // namespace vxp::gdi::font
