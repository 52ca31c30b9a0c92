/*
 * Wraps one pixman region32 as a value type for GDI-style sets of pixels. Rectangles enter through
 * NormalizedBox, which orders their corners and clamps them, and those without area are dropped
 * before pixman sees them. The set operations then work in place on region_, while Box, Rects and
 * Complexity read the result back in GDI's terms. Constructors must initialize region_ before
 * anything copies into it, because pixman releases or reuses the storage a region already holds.
 */
#include "platform/gdi/region.h"

#include <algorithm>
#include <climits>

namespace vxp::gdi {
namespace {

// pixman keeps 32-bit coordinates; keeping boxes inside this range lets an
// offset never overflow.
constexpr int kCoordinateLimit = 1 << 29;

// With the limit at 536870912, the distance between two clamped coordinates is at most 1073741824
// and still fits an int.
int ClampCoordinate(int64_t v) { return int(std::clamp<int64_t>(v, -kCoordinateLimit, kCoordinateLimit)); }

pixman_box32_t NormalizedBox(const RECT& r) {
    return pixman_box32_t{ClampCoordinate(std::min(r.left, r.right)), ClampCoordinate(std::min(r.top, r.bottom)),
                          ClampCoordinate(std::max(r.left, r.right)), ClampCoordinate(std::max(r.top, r.bottom))};
}

}  // namespace

Region::Region() { pixman_region32_init(&region_); }

Region::Region(const RECT& rect) {
    pixman_box32_t box = NormalizedBox(rect);
    if (box.x1 < box.x2 && box.y1 < box.y2)
        pixman_region32_init_rect(&region_, box.x1, box.y1, unsigned(box.x2 - box.x1), unsigned(box.y2 - box.y1));
    else
        pixman_region32_init(&region_);
}

Region::Region(const Region& other) {
    // pixman_region32_copy needs a valid target, so the empty region is set up first.
    pixman_region32_init(&region_);
    pixman_region32_copy(&region_, &other.region_);
}

// The pixels are copied, not taken over: other stays valid and unchanged.
Region::Region(Region&& other) noexcept : Region() { pixman_region32_copy(&region_, &other.region_); }

Region& Region::operator=(const Region& other) {
    if (this != &other) pixman_region32_copy(&region_, &other.region_);
    return *this;
}

Region& Region::operator=(Region&& other) noexcept { return *this = static_cast<const Region&>(other); }

Region::~Region() { pixman_region32_fini(&region_); }

Region Region::FromRects(const std::vector<RECT>& rects) {
    std::vector<pixman_box32_t> boxes;
    boxes.reserve(rects.size());
    for (const RECT& r : rects) {
        pixman_box32_t box = NormalizedBox(r);
        // Rectangles without width or height cover no pixels and are left out.
        if (box.x1 < box.x2 && box.y1 < box.y2) boxes.push_back(box);
    }
    Region result;
    if (!boxes.empty()) {
        // init_rects overwrites the structure without releasing it, so the default region is
        // finished first. The input boxes may overlap and come in any order, since pixman sorts
        // and merges them.
        pixman_region32_fini(&result.region_);
        pixman_region32_init_rects(&result.region_, boxes.data(), int(boxes.size()));
    }
    return result;
}

bool Region::Combine(const Region& other, int mode) {
    switch (mode) {
    case RGN_AND: Intersect(other); return true;
    case RGN_OR: Unite(other); return true;
    case RGN_DIFF: Subtract(other); return true;
    case RGN_COPY: *this = other; return true;
    case RGN_XOR: {
        // The common part has to be taken before Unite changes this region. For x ranges 0 to 10
        // and 5 to 15, the union 0 to 15 less the common 5 to 10 leaves 0 to 5 and 10 to 15.
        Region both(*this);
        both.Intersect(other);
        Unite(other);
        Subtract(both);
        return true;
    }
    default: return false;
    }
}

// pixman allows the destination to be one of the sources, so no temporary is needed here or in
// Unite and Subtract.
void Region::Intersect(const Region& other) { pixman_region32_intersect(&region_, &region_, &other.region_); }

void Region::IntersectRect(const RECT& rect) { Intersect(Region(rect)); }

void Region::Unite(const Region& other) { pixman_region32_union(&region_, &region_, &other.region_); }

void Region::Subtract(const Region& other) { pixman_region32_subtract(&region_, &region_, &other.region_); }

void Region::Offset(int dx, int dy) {
    if (Empty()) return;
    // Keep every box inside the coordinate range, cutting off what would leave it.
    RECT box = Box();
    int64_t limit = kCoordinateLimit;
    // The move is shortened for the region as a whole, so its shape survives: with a right edge at
    // 100, dx is at most 536870812. The bounds of the clamp stay in order because the box already
    // lies within the limit.
    dx = int(std::clamp<int64_t>(dx, -limit - box.left, limit - box.right));
    dy = int(std::clamp<int64_t>(dy, -limit - box.top, limit - box.bottom));
    pixman_region32_translate(&region_, dx, dy);
}

bool Region::Contains(int x, int y) const { return pixman_region32_contains_point(&region_, x, y, nullptr); }

bool Region::Overlaps(const RECT& rect) const {
    pixman_box32_t box = NormalizedBox(rect);
    if (box.x1 >= box.x2 || box.y1 >= box.y2) return false;
    // A partial overlap counts as well as full containment.
    return pixman_region32_contains_rectangle(&region_, &box) != PIXMAN_REGION_OUT;
}

bool Region::Empty() const { return !pixman_region32_not_empty(&region_); }

RECT Region::Box() const {
    // An empty pixman region can keep a position in its extents, so a zero rectangle is returned
    // instead.
    if (Empty()) return RECT{0, 0, 0, 0};
    const pixman_box32_t* e = pixman_region32_extents(&region_);
    return RECT{e->x1, e->y1, e->x2, e->y2};
}

int Region::Complexity() const {
    int n = pixman_region32_n_rects(&region_);
    return n == 0 ? NULLREGION : n == 1 ? SIMPLEREGION : COMPLEXREGION;
}

std::vector<RECT> Region::Rects() const {
    int n = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(&region_, &n);
    std::vector<RECT> rects;
    rects.reserve(size_t(n));
    for (int i = 0; i < n; ++i) rects.push_back(RECT{boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2});
    return rects;
}

bool Region::operator==(const Region& other) const {
    // Empty regions are equal wherever their leftover extents lie, which pixman's comparison would
    // tell apart.
    if (Empty() || other.Empty()) return Empty() == other.Empty();
    return pixman_region32_equal(&region_, &other.region_);
}

}  // namespace vxp::gdi
