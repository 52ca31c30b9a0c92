/*
 * Maps a region from logical to surface coordinates: at identity scale it shifts a copy by the
 * surface position of logical (0, 0), otherwise it maps the boxes one by one and unites them.
 */
#include "platform/gdi/region_mapping.h"

#include "platform/gdi/draw_context.h"
#include "platform/gdi/shape_geometry.h"

namespace vxp::gdi {

Region SurfaceRegion(const DcRecord& dc, const Region& logical) {
    const Mapping& m = dc.state.mapping;
    if (m.IsIdentityScale()) {
        Region moved = logical;
        POINT origin = SurfacePoint(dc, 0, 0);
        moved.Offset(origin.x, origin.y);
        return moved;
    }
    std::vector<RECT> rects;
    // A mapping that flips an axis swaps corners, so they are put back in order.
    for (const RECT& r : logical.Rects()) rects.push_back(Normalized(SurfaceRect(dc, r.left, r.top, r.right, r.bottom)));
    Region result;
    for (const RECT& r : rects) result.Unite(Region(r));
    return result;
}

}  // namespace vxp::gdi
