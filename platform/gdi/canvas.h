// The pixels one drawing call may touch: the DC's surface within its clip,
// in surface coordinates.
#pragma once

#include <memory>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/dib_section.h"
#include "platform/gdi/paint.h"

namespace vxp::gdi {

class Canvas {
public:
    explicit Canvas(DcRecord& dc);
    // The rows [top, bottom) of `whole`: for one of several threads drawing
    // into one surface, each in rows of its own.  It holds no DIB section
    // use of its own: `whole` does, and outlives it.
    Canvas(const Canvas& whole, int top, int bottom);
    // The rows [top, bottom) of the rectangles of `clip` on whole's surface:
    // for one drawn under a clip the DC held before.
    Canvas(const Canvas& whole, const std::vector<RECT>& clip, int top, int bottom);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    bool Drawable() const { return surface_ != nullptr && !rects_->empty(); }
    Surface& Pixels() const { return *surface_; }
    // The bounding box of the clip and each of its rectangles.
    const RECT& Bounds() const { return bounds_; }
    const std::vector<RECT>& ClipRects() const { return *rects_; }
    bool SingleRect() const { return rects_->size() == 1; }

    void FillSpan(int y, int x0, int x1, const Paint& paint);
    void FillRect(const RECT& rect, const Paint& paint);
    void FillRegion(const Region& region, const Paint& paint);
    void Plot(int x, int y, const Paint& paint);
    bool Contains(int x, int y) const;

    // Writes one pixel already known to be inside the clip.
    static void Put(uint32_t* pixel, int x, int y, const Paint& paint);

private:
    void FillClipped(int y, int x0, int x1, const Paint& paint);

    SectionUse section_;  // a DIB section's bits come in first and go out last
    Surface* surface_;
    std::shared_ptr<const std::vector<RECT>> rects_;
    RECT bounds_{0, 0, 0, 0};
};

}  // namespace vxp::gdi
