#include "platform/gdi/first_fill.h"

#include <optional>
#include <vector>

#include "platform/gdi/draw_context.h"
#include "platform/gdi/metafile_objects.h"
#include "platform/gdi/metafile_player.h"
#include "platform/gdi/paint.h"
#include "platform/gdi/shape_geometry.h"

namespace vxp::gdi {
namespace {

// Records that change the DC's state and draw nothing.  The search plays
// them as the playback would, so the fill is judged by the DC's own state
// at that point: its brush, ROP2, clip and mapping.
bool DrawsNothing(uint16_t function) {
    if (wmf::IsCreateRecord(function)) return true;
    switch (function) {
    case META_SELECTOBJECT:
    case META_DELETEOBJECT:
    case META_SETMAPMODE:
    case META_SETWINDOWORG:
    case META_SETWINDOWEXT:
    case META_SETVIEWPORTORG:
    case META_SETVIEWPORTEXT:
    case META_OFFSETWINDOWORG:
    case META_OFFSETVIEWPORTORG:
    case META_SCALEWINDOWEXT:
    case META_SCALEVIEWPORTEXT:
    case META_SETBKCOLOR:
    case META_SETBKMODE:
    case META_SETTEXTCOLOR:
    case META_SETTEXTALIGN:
    case META_SETROP2:
    case META_SETPOLYFILLMODE:
    case META_SETSTRETCHBLTMODE:
    case META_MOVETO:
    case META_SAVEDC:
    case META_RESTOREDC:
    case META_SELECTCLIPREGION:
    case META_INTERSECTCLIPRECT:
    case META_EXCLUDECLIPRECT:
    case META_OFFSETCLIPRGN: return true;
    default: return false;
    }
}

bool Overlap(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The surface pixels a PatBlt record paints, as PatBlt places them.
RECT PatternBlitBox(const DcRecord& dc, const wmf::Record& r) {
    const int x = r.Short(5), y = r.Short(4);
    return Normalized(SurfaceRect(dc, x, y, ClampedSum(x, r.Short(3)), ClampedSum(y, r.Short(2))));
}

// The surface pixels a Polygon record fills with a plain copy of a solid
// brush, by the same steps as Polygon: none for any other shape or paint,
// or a clip of several rectangles.
std::optional<RECT> OpaqueBox(DcRecord& dc, const wmf::Record& r) {
    const std::optional<LineRun> polygon = OnePolygon(r);
    if (!polygon || !dc.surface) return std::nullopt;
    const std::optional<Paint> brush = BrushPaint(dc, dc.state.brush);
    if (!brush || !brush->IsPlainCopy()) return std::nullopt;
    const auto clip = dc.SurfaceClipRects();
    if (clip->size() != 1) return std::nullopt;
    return UprightRectangleFill(dc, *polygon, clip->front());
}

}  // namespace

RECT FirstOpaqueFill(HDC dc, HMETAFILE metafile) {
    const MetafileBits* bits = FindMetafile(metafile);
    const DcRecord* target = FindDc(dc);
    if (!bits || !target || target->recorder || !target->surface) return RECT{};
    // The walk saves the DC's state and restores it after, as the playback does.
    MetafileWalk walk(dc, *bits, MetafileWalk::Bytes::Borrowed);
    std::vector<RECT> blitted;
    wmf::Record record;
    while (walk.Next(record)) {
        DcRecord* at = FindDc(dc);
        if (!at) return RECT{};
        if (record.function == META_PATBLT && record.Has(6)) {
            blitted.push_back(PatternBlitBox(*at, record));
            continue;
        }
        if (record.function == META_POLYGON) {
            const std::optional<RECT> box = OpaqueBox(*at, record);
            if (!box || box->left >= box->right || box->top >= box->bottom) return RECT{};
            for (const RECT& other : blitted)
                if (Overlap(other, *box)) return RECT{};
            return RECT{box->left - at->deviceOrigin.x, box->top - at->deviceOrigin.y,
                        box->right - at->deviceOrigin.x, box->bottom - at->deviceOrigin.y};
        }
        if (!DrawsNothing(record.function) ||
            !PlayRecord(dc, walk.Table()->objectHandle, walk.Objects(), record))
            return RECT{};
    }
    return RECT{};
}

}  // namespace vxp::gdi
