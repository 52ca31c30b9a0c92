#include "platform/gdi/canvas.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <cwchar>

#include "platform/gdi/raster_ops.h"

namespace vxp::gdi {
namespace {

// From this many pixels on the C library's fill of 32-bit words, which
// picks the machine's widest stores, beats a loop of our own about three
// times; below it the call costs more than it saves.
constexpr ptrdiff_t kLibraryFillPixels = 32;
static_assert(sizeof(wchar_t) == sizeof(uint32_t), "wmemset fills 32-bit words");

// Four pixels a store for short spans: at -O2 the compiler writes a plain
// fill one pixel at a time, and the desk and plot backgrounds fill whole
// bitmaps, row by row.
void FillPixels(uint32_t* first, uint32_t* last, uint32_t color) {
    if (last - first >= kLibraryFillPixels) {
        std::wmemset(reinterpret_cast<wchar_t*>(first), wchar_t(color), size_t(last - first));
        return;
    }
    using Quad = uint32_t __attribute__((vector_size(16)));
    const Quad quad = {color, color, color, color};
    for (; last - first >= 4; first += 4) std::memcpy(first, &quad, sizeof quad);
    std::fill(first, last, color);
}

// A solid paint's ROP2 on each destination word d, as ApplyRop2 gives it:
// with the pen fixed the truth table comes down to (~d & ifClear) |
// (d & ifSet), a loop the compiler keeps in vector registers.
class SolidRop2 {
public:
    SolidRop2(int rop2, uint32_t pen) {
        const unsigned table = unsigned(rop2 - 1) & 15u;
        const auto term = [table](unsigned bit, uint32_t value) { return table & bit ? value : 0u; };
        ifClear_ = term(1u, ~pen) | term(4u, pen);
        ifSet_ = term(2u, ~pen) | term(8u, pen);
    }
    // Whether every word comes out the same (R2_BLACK, R2_WHITE, R2_NOTCOPYPEN).
    bool Constant() const { return ifClear_ == ifSet_; }
    uint32_t operator()(uint32_t d) const { return ((~d & ifClear_) | (d & ifSet_)) & kColorMask; }

private:
    uint32_t ifClear_ = 0, ifSet_ = 0;
};

}  // namespace

Canvas::Canvas(DcRecord& dc) : section_(dc), surface_(dc.surface.get()) {
    static const auto kNoRects = std::make_shared<const std::vector<RECT>>();
    rects_ = kNoRects;
    if (!surface_) return;
    rects_ = dc.SurfaceClipRects();
    bounds_ = dc.SurfaceClip().Box();
}

Canvas::Canvas(const Canvas& whole, int top, int bottom) : Canvas(whole, whole.ClipRects(), top, bottom) {}

Canvas::Canvas(const Canvas& whole, const std::vector<RECT>& clip, int top, int bottom)
    : section_(static_cast<BitmapObject*>(nullptr)), surface_(whole.surface_) {
    auto rects = std::make_shared<std::vector<RECT>>();
    for (RECT r : clip) {
        r.top = std::max(r.top, LONG(top));
        r.bottom = std::min(r.bottom, LONG(bottom));
        if (r.top >= r.bottom) continue;
        bounds_ = rects->empty() ? r
                                 : RECT{std::min(bounds_.left, r.left), std::min(bounds_.top, r.top),
                                        std::max(bounds_.right, r.right), std::max(bounds_.bottom, r.bottom)};
        rects->push_back(r);
    }
    rects_ = std::move(rects);
}

void Canvas::Put(uint32_t* pixel, int x, int y, const Paint& paint) {
    uint32_t source;
    if (paint.Source(x, y, source)) *pixel = ApplyRop2(paint.rop2, source, *pixel & kColorMask);
}

void Canvas::FillClipped(int y, int x0, int x1, const Paint& paint) {
    uint32_t* row = surface_->Row(y);
    if (paint.IsPlainCopy()) {
        FillPixels(row + x0, row + x1, paint.color);
        return;
    }
    if (paint.kind == Paint::Kind::Solid) {
        const SolidRop2 rop(paint.rop2, paint.color);
        if (rop.Constant()) FillPixels(row + x0, row + x1, rop(0));
        else std::transform(row + x0, row + x1, row + x0, rop);
        return;
    }
    for (int x = x0; x < x1; ++x) Put(row + x, x, y, paint);
}

void Canvas::FillSpan(int y, int x0, int x1, const Paint& paint) {
    if (y < bounds_.top || y >= bounds_.bottom) return;
    for (const RECT& r : *rects_) {
        if (y < r.top || y >= r.bottom) continue;
        int a = std::max(x0, int(r.left)), b = std::min(x1, int(r.right));
        if (a < b) FillClipped(y, a, b, paint);
    }
}

void Canvas::FillRect(const RECT& rect, const Paint& paint) {
    for (const RECT& r : *rects_) {
        int left = std::max(rect.left, r.left), right = std::min(rect.right, r.right);
        int top = std::max(rect.top, r.top), bottom = std::min(rect.bottom, r.bottom);
        if (left >= right) continue;
        for (int y = top; y < bottom; ++y) FillClipped(y, left, right, paint);
    }
}

void Canvas::FillRegion(const Region& region, const Paint& paint) {
    for (const RECT& r : region.Rects()) FillRect(r, paint);
}

bool Canvas::Contains(int x, int y) const {
    if (x < bounds_.left || x >= bounds_.right || y < bounds_.top || y >= bounds_.bottom) return false;
    for (const RECT& r : *rects_)
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
    return false;
}

void Canvas::Plot(int x, int y, const Paint& paint) {
    if (Contains(x, y)) Put(surface_->Row(y) + x, x, y, paint);
}

}  // namespace vxp::gdi
