/*
 * Draws gradients and alpha blends pixel by pixel in software. GradientFill checks each mesh
 * element's indexes and passes its vertices to the rectangle or triangle filler, which computes a
 * colour per pixel and plots it through a SolidPaint, so the DC's ROP2 and monochrome conversion
 * apply. AlphaBlend writes into the surface rows itself, so it walks the clip rectangles on its
 * own and ROP2 plays no part. Both refuse a DC that has a recorder.
 */
#include "platform/gdi/msimg32.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/blit.h"
#include "platform/gdi/canvas.h"
#include "platform/gdi/dib_section.h"
#include "platform/gdi/draw_context.h"
#include "platform/gdi/raster_ops.h"
#include "platform/gdi/scan_convert.h"
#include "platform/kernel/modules.h"

using namespace vxp::gdi;

namespace {

struct Rgb {
    double r, g, b;
};

// A vertex channel has 16 bits with the 8-bit level in its high byte. Dividing by 256 keeps the
// low byte as a fraction: 0xFF00 gives 255.0 and 0x8080 gives 128.5. The vertex alpha is not used.
Rgb VertexColor(const TRIVERTEX& v) { return Rgb{v.Red / 256.0, v.Green / 256.0, v.Blue / 256.0}; }

uint32_t ToPixel(const Rgb& c) {
    auto channel = [](double v) { return uint32_t(std::clamp(v, 0.0, 255.0)); };
    return channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

Rgb Mix(const Rgb& a, const Rgb& b, double t) {
    return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void PutColor(DcRecord& dc, Canvas& canvas, int x, int y, const Rgb& c) {
    uint32_t pixel = ToPixel(c);
    canvas.Plot(x, y, SolidPaint(dc, PixelToColor(pixel)));
}

// One rectangle: the colour runs from the upper-left vertex's to the
// lower-right one's across (or down) its pixels.
void FillGradientRect(DcRecord& dc, Canvas& canvas, const TRIVERTEX& a, const TRIVERTEX& b, bool vertical) {
    POINT p = SurfacePoint(dc, a.x, a.y), q = SurfacePoint(dc, b.x, b.y);
    // The two vertices may name any pair of opposite corners. The loops below leave out the right
    // and bottom edges, so boxes that share an edge do not paint it twice.
    RECT box{std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
    const RECT& clip = canvas.Bounds();
    // Only the visible part is looped over, but the position of a colour is still measured from
    // the unclipped box, so clipping never shifts the gradient.
    RECT r{std::max(box.left, clip.left), std::max(box.top, clip.top), std::min(box.right, clip.right),
           std::min(box.bottom, clip.bottom)};
    // Sorting the corners may have swapped the ends, so the colours are swapped to match, judged
    // along the gradient's axis alone. With a at x = 100 and b at x = 0, a horizontal fill starts
    // at x = 0 with b's colour.
    bool flipped = vertical ? p.y > q.y : p.x > q.x;
    Rgb from = VertexColor(flipped ? b : a), to = VertexColor(flipped ? a : b);
    // In double: the vertices may lie far outside the surface.
    double start = vertical ? box.top : box.left;
    double extent = (vertical ? double(box.bottom) : double(box.right)) - start;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            // Sampled at the pixel's near edge: a box four pixels wide gives 0, 0.25, 0.5 and
            // 0.75, so the end colour itself is not reached. The extent cannot be zero here, as an
            // empty box runs no iteration.
            double t = ((vertical ? y : x) - start) / extent;
            PutColor(dc, canvas, x, y, Mix(from, to, t));
        }
}

// One triangle: colours interpolated by barycentric weights at pixel centres.
void FillGradientTriangle(DcRecord& dc, Canvas& canvas, const TRIVERTEX* v[3]) {
    PointF p[3];
    for (int i = 0; i < 3; ++i) {
        POINT s = SurfacePoint(dc, v[i]->x, v[i]->y);
        p[i] = PointF{double(s.x), double(s.y)};
    }
    // Twice the signed area. It is zero when the corners lie on one line, where the weights would
    // divide by zero. Its sign follows the winding and cancels out in the weights, so the corners
    // may come in either order.
    double area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
    if (area == 0) return;
    Rgb c[3] = {VertexColor(*v[0]), VertexColor(*v[1]), VertexColor(*v[2])};
    ScanPolygons({{p[0], p[1], p[2]}}, ALTERNATE, canvas.Bounds(), [&](int y, int x0, int x1) {
        for (int x = x0; x < x1; ++x) {
            double px = x + 0.5, py = y + 0.5;
            // Each weight is the share of the area opposite its corner. For corners (0,0), (10,0),
            // (0,10) the area is 100; pixel (2,3) has its centre at (2.5,3.5), which gives w1 =
            // 0.25, w2 = 0.35 and w0 = 0.4.
            double w1 = ((px - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (py - p[0].y)) / area;
            double w2 = ((p[1].x - p[0].x) * (py - p[0].y) - (px - p[0].x) * (p[1].y - p[0].y)) / area;
            double w0 = 1 - w1 - w2;
            PutColor(dc, canvas, x, y,
                     Rgb{c[0].r * w0 + c[1].r * w1 + c[2].r * w2, c[0].g * w0 + c[1].g * w1 + c[2].g * w2,
                         c[0].b * w0 + c[1].b * w1 + c[2].b * w2});
        }
    });
}

// Source over destination; with AC_SRC_ALPHA the source is premultiplied
// and its own alpha counts too.
uint32_t BlendPixel(uint32_t source, uint32_t dest, unsigned constant, bool perPixel) {
    // The constant scales the pixel's own alpha, and adding 127 rounds the division: 128 with
    // constant 128 gives 16511 / 255 = 64.
    unsigned alpha = perPixel ? ((source >> 24) * constant + 127) / 255 : constant;
    uint32_t out = 0;
    // Covers the three colour bytes only, so the top byte of the result stays zero.
    for (int shift = 0; shift <= 16; shift += 8) {
        unsigned s = (source >> shift) & 0xFF, d = (dest >> shift) & 0xFF;
        // A premultiplied source is scaled by the constant alone, as its alpha is already in it.
        // Without per-pixel alpha, s = 200 over d = 100 at alpha 128 gives (25600 + 12700 + 127) /
        // 255 = 150.
        unsigned value = perPixel ? (s * constant + 127) / 255 + (d * (255 - alpha) + 127) / 255
                                  : (s * alpha + d * (255 - alpha) + 127) / 255;
        // A source channel greater than its alpha can push the sum past 255 (255 at alpha 0 over
        // 255 gives 510), which would spill into the next channel without the limit.
        out |= std::min(value, 255u) << shift;
    }
    return out;
}

}  // namespace

BOOL GradientFill(HDC handle, PTRIVERTEX vertices, ULONG vertexCount, LPVOID mesh, ULONG meshCount, ULONG mode) {
    DcRecord* dc = FindDc(handle);
    if (!dc || dc->recorder || !vertices || !mesh || mode > GRADIENT_FILL_TRIANGLE) return FALSE;
    Canvas canvas(*dc);
    for (ULONG i = 0; i < meshCount; ++i) {
        if (mode == GRADIENT_FILL_TRIANGLE) {
            const GRADIENT_TRIANGLE& t = static_cast<const GRADIENT_TRIANGLE*>(mesh)[i];
            // Checked even when nothing can be drawn, so the result does not depend on clipping. A
            // bad index ends the call, but the elements before it are already drawn.
            if (t.Vertex1 >= vertexCount || t.Vertex2 >= vertexCount || t.Vertex3 >= vertexCount) return FALSE;
            const TRIVERTEX* v[3] = {&vertices[t.Vertex1], &vertices[t.Vertex2], &vertices[t.Vertex3]};
            if (canvas.Drawable()) FillGradientTriangle(*dc, canvas, v);
            continue;
        }
        const GRADIENT_RECT& r = static_cast<const GRADIENT_RECT*>(mesh)[i];
        if (r.UpperLeft >= vertexCount || r.LowerRight >= vertexCount) return FALSE;
        if (canvas.Drawable())
            FillGradientRect(*dc, canvas, vertices[r.UpperLeft], vertices[r.LowerRight], mode == GRADIENT_FILL_RECT_V);
    }
    return TRUE;
}

// The source rectangle must lie within the source bitmap and no extent may
// be negative, as on the system.
BOOL AlphaBlend(HDC destHandle, int x, int y, int width, int height, HDC sourceHandle, int xSrc, int ySrc,
                int srcWidth, int srcHeight, BLENDFUNCTION blend) {
    DcRecord* dest = FindDc(destHandle);
    DcRecord* source = FindDc(sourceHandle);
    if (!dest || !source || dest->recorder || source->recorder || blend.BlendOp != AC_SRC_OVER) return FALSE;
    if (width < 0 || height < 0 || srcWidth < 0 || srcHeight < 0 || !source->surface) return FALSE;
    const SectionUse sourceSection(*source);
    RECT s = SurfaceRect(*source, xSrc, ySrc, ClampedSum(xSrc, srcWidth), ClampedSum(ySrc, srcHeight));
    const Surface& pixels = *source->surface;
    if (s.left < 0 || s.top < 0 || s.right > pixels.Width() || s.bottom > pixels.Height()) return FALSE;
    RECT d = SurfaceRect(*dest, x, y, ClampedSum(x, width), ClampedSum(y, height));
    Canvas canvas(*dest);
    // Nothing to draw is a success, though only once the arguments have passed the checks above.
    // This also keeps zero extents out of the mapping.
    if (!canvas.Drawable() || d.right <= d.left || d.bottom <= d.top || s.right <= s.left || s.bottom <= s.top)
        return TRUE;
    // When source and destination share pixels, the loop would read pixels it has already blended,
    // so it reads from a copy taken beforehand. A null snapshot means the source can be read
    // directly.
    std::shared_ptr<Surface> snapshot = SnapshotIfShared(pixels, dest->surface.get());
    const Surface& from = snapshot ? *snapshot : pixels;
    BlitMapping mapping(BlitRect{d.left, d.top, d.right - d.left, d.bottom - d.top},
                        BlitRect{s.left, s.top, s.right - s.left, s.bottom - s.top});
    bool perPixel = (blend.AlphaFormat & AC_SRC_ALPHA) != 0;
    // Each write reads the old destination pixel, so a pixel must belong to one clip rectangle
    // only or it would be blended twice.
    for (const RECT& clip : canvas.ClipRects()) {
        for (int py = std::max(d.top, clip.top); py < std::min(d.bottom, clip.bottom); ++py) {
            uint32_t* row = canvas.Pixels().Row(py);
            const uint32_t* sourceRow = from.Row(mapping.SourceY(py));
            for (int px = std::max(d.left, clip.left); px < std::min(d.right, clip.right); ++px)
                row[px] = BlendPixel(sourceRow[mapping.SourceX(px)], row[px], blend.SourceConstantAlpha, perPixel);
        }
    }
    return TRUE;
}

namespace vxp::gdi {

void RegisterMsimg32Entries() {
    // Through void(*)() as any function pointer is stored: callers cast back.
    using Untyped = void (*)();
    // The initialiser of a function-local static runs once, even when several threads make the
    // first call together.
    static const bool registered = [] {
        vxp::RegisterBuiltinEntry("msimg32.dll", "GradientFill",
                                  reinterpret_cast<FARPROC>(reinterpret_cast<Untyped>(&::GradientFill)));
        vxp::RegisterBuiltinEntry("msimg32.dll", "AlphaBlend",
                                  reinterpret_cast<FARPROC>(reinterpret_cast<Untyped>(&::AlphaBlend)));
        return true;
    }();
    (void)registered;
}

}  // namespace vxp::gdi
