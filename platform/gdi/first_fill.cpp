#include "platform/gdi/first_fill.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/gdi/draw_context.h"
#include "platform/gdi/draw_lines.h"
#include "platform/gdi/pen_stroke.h"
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

// Drawing records whose pixels lie within the clip and depend on no pixel
// but their own: each needs only its own pixels' blank before it.
bool DrawsWithinClipOnly(uint16_t function) {
    switch (function) {
    case META_LINETO:
    case META_POLYLINE:
    case META_POLYGON:
    case META_POLYPOLYGON:
    case META_RECTANGLE:
    case META_ROUNDRECT:
    case META_ELLIPSE:
    case META_ARC:
    case META_PIE:
    case META_CHORD:
    case META_TEXTOUT:
    case META_EXTTEXTOUT:
    case META_PATBLT:
    case META_SETPIXEL:
    case META_DIBBITBLT:
    case META_DIBSTRETCHBLT:
    case META_STRETCHDIB:
    case META_FILLREGION:
    case META_FRAMEREGION:
    case META_INVERTREGION:
    case META_PAINTREGION: return true;
    default: return false;
    }
}

RECT Inflated(RECT r, int by) { return RECT{r.left - by, r.top - by, r.right + by, r.bottom + by}; }

}  // namespace

PendingBlank::PendingBlank(DcRecord& dc, const Region& blank, COLORREF color)
    : pending_(blank), pixel_(DevicePixel(dc, color)) {}

void PendingBlank::Before(DcRecord& dc, const wmf::Record& record) {
    if (pending_.Empty() || DrawsNothing(record.function) || CoversBox(dc, record)) return;
    if (record.function == META_PATBLT && record.Has(6)) return Settle(dc, PatternBlitBox(dc, record));
    if (DrawsWithinClipOnly(record.function)) return SettleWithin(dc);
    Finish(dc);
}

// A lone LineTo draws within the box of its ends, its pen's width around.
void PendingBlank::BeforeLines(DcRecord& dc, size_t count, POINT first) {
    if (pending_.Empty()) return;
    if (count != 1) return SettleWithin(dc);
    const POINT from = dc.state.position;
    const RECT ends = Normalized(SurfaceRect(dc, from.x, from.y, first.x, first.y));
    Settle(dc, Inflated(ends, PenStroke(dc).Width() + 1));
}

// An upright box of a solid brush at a plain copy (a Polygon), or a
// pattern copy of a solid brush (a PatBlt), paints every pixel of it
// within the clip, whatever they held: those are owed nothing.  A pen's
// outline reaches beyond the box, where the pixels get their blank first.
bool PendingBlank::CoversBox(DcRecord& dc, const wmf::Record& record) {
    if (record.function == META_PATBLT && record.Has(6)) {
        const std::optional<BoxFill> fill = PatternBlitFill(dc, record);
        if (!fill || !fill->paint.IsPlainCopy()) return false;
        Cover(dc, fill->box);
        return true;
    }
    const std::optional<RECT> box = OpaqueBox(dc, record);
    if (!box) return false;
    Cover(dc, *box);
    const PenStroke pen(dc);
    if (pen.Visible()) Settle(dc, Inflated(*box, pen.Width() + 1));
    return true;
}

void PendingBlank::Finish(DcRecord& dc) { Settle(dc, pending_.Box()); }

void PendingBlank::SettleWithin(DcRecord& dc) { Settle(dc, dc.SurfaceClip().Box()); }

void PendingBlank::Cover(DcRecord& dc, const RECT& box) {
    Region painted(box);
    painted.Intersect(dc.SurfaceClip());
    pending_.Subtract(painted);
}

void PendingBlank::Settle(DcRecord& dc, const RECT& bounds) {
    if (!pending_.Overlaps(bounds)) return;
    Region owed(pending_);
    owed.IntersectRect(bounds);
    for (const RECT& r : owed.Rects())
        for (int y = r.top; y < r.bottom; ++y) {
            uint32_t* row = dc.surface->Row(y);
            std::fill(row + r.left, row + r.right, pixel_);
        }
    pending_.Subtract(owed);
}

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

namespace {

// The blank filled at once through the DC, as a paint would before playing.
void FillDevicePixels(HDC dc, const RECT& blank, COLORREF color) {
    const int saved = SaveDC(dc);
    SetMapMode(dc, MM_TEXT);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    const HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &blank, brush);
    DeleteObject(brush);
    RestoreDC(dc, saved);
}

BOOL PlayOverBlank(HDC dc, HMETAFILE metafile, const RECT& blank, COLORREF color, const PlainCopy* then,
                   bool* copied) {
    DcRecord* target = FindDc(dc);
    const MetafileBits* bits = FindMetafile(metafile);
    if (!target || !bits) return FALSE;
    if (target->recorder || !target->surface || DrawsCallByCall(*target)) {
        FillDevicePixels(dc, blank, color);
        return PlayMetaFile(dc, metafile);
    }
    const POINT from = target->ToSurface(POINT{blank.left, blank.top});
    const POINT to = target->ToSurface(POINT{blank.right, blank.bottom});
    Region owed(RECT{from.x, from.y, to.x, to.y});
    owed.Intersect(target->SurfaceClip());
    PendingBlank pending(*target, owed, color);
    return PlayMetafile(dc, *bits, FindMetafileRuns(metafile), &pending, then, copied) ? TRUE : FALSE;
}

}  // namespace

BOOL PlayMetaFileOverBlank(HDC dc, HMETAFILE metafile, const RECT& blank, COLORREF color) {
    return PlayOverBlank(dc, metafile, blank, color, nullptr, nullptr);
}

bool PlayMetaFileOverBlankCopying(HDC dc, HMETAFILE metafile, const RECT& blank, COLORREF color,
                                  const PlainCopy& copy) {
    bool copied = false;
    PlayOverBlank(dc, metafile, blank, color, &copy, &copied);
    return copied;
}

}  // namespace vxp::gdi
