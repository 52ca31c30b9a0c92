#include "platform/gdi/metafile_player.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "platform/gdi/banded_lines.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/draw_context.h"
#include "platform/gdi/draw_lines.h"
#include "platform/gdi/draw_shapes.h"
#include "platform/gdi/first_fill.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/metafile_dib.h"
#include "platform/gdi/metafile_objects.h"
#include "platform/gdi/scan_convert.h"

namespace vxp::gdi {
namespace {

using wmf::Record;

// The object in a slot, or null for a slot out of range or empty.
HGDIOBJ SlotObject(HGDIOBJ* objects, size_t count, size_t slot) { return slot < count ? objects[slot] : HGDIOBJ(); }

std::vector<POINT> Points(const Record& r, size_t first, size_t count) {
    std::vector<POINT> points(count);
    for (size_t i = 0; i < count; ++i) points[i] = POINT{r.Short(first + 2 * i), r.Short(first + 2 * i + 1)};
    return points;
}

bool PlayPoints(HDC dc, const Record& r) {
    if (!r.Has(1)) return false;
    const size_t count = r.Word(0);
    if (!r.Has(1 + 2 * count)) return false;
    const std::vector<POINT> points = Points(r, 1, count);
    if (r.function == META_POLYGON) Polygon(dc, points.data(), int(count));
    else Polyline(dc, points.data(), int(count));
    return true;
}

bool PlayPolyPolygon(HDC dc, const Record& r) {
    if (!r.Has(1)) return false;
    const size_t polygons = r.Word(0);
    if (!r.Has(1 + polygons)) return false;
    std::vector<INT> counts(polygons);
    size_t total = 0;
    for (size_t i = 0; i < polygons; ++i) total += counts[i] = r.Word(1 + i);
    if (!r.Has(1 + polygons + 2 * total)) return false;
    const std::vector<POINT> points = Points(r, 1 + polygons, total);
    PolyPolygon(dc, points.data(), counts.data(), int(polygons));
    return true;
}

bool PlayTextOut(HDC dc, const Record& r) {
    if (!r.Has(1)) return false;
    const size_t count = r.Word(0);
    const size_t textWords = (count + 1) / 2;
    if (!r.Has(1 + textWords + 2)) return false;
    TextOutA(dc, r.Short(2 + textWords), r.Short(1 + textWords), reinterpret_cast<LPCSTR>(r.ParamBytes(1)), int(count));
    return true;
}

bool PlayExtTextOut(HDC dc, const Record& r) {
    if (!r.Has(4)) return false;
    const size_t count = r.Word(2);
    const UINT options = r.Word(3);
    size_t at = 4;
    RECT rect{};
    const bool hasRect = (options & (ETO_OPAQUE | ETO_CLIPPED)) != 0;
    if (hasRect) {
        if (!r.Has(8)) return false;
        rect = RECT{r.Short(4), r.Short(5), r.Short(6), r.Short(7)};
        at = 8;
    }
    const size_t textWords = (count + 1) / 2;
    if (!r.Has(at + textWords)) return false;
    // The advances are optional: writers leave them out.
    std::vector<INT> dx;
    if (r.Has(at + textWords + count)) {
        dx.resize(count);
        for (size_t i = 0; i < count; ++i) dx[i] = r.Short(at + textWords + i);
    }
    ExtTextOutA(dc, r.Short(1), r.Short(0), options, hasRect ? &rect : nullptr,
                reinterpret_cast<LPCSTR>(r.ParamBytes(at)), UINT(count), dx.empty() ? nullptr : dx.data());
    return true;
}

// A DIB inside a record, copied where BITMAPINFO is properly aligned.
struct AlignedDib {
    std::vector<uint32_t> storage;
    const BITMAPINFO* info = nullptr;
    const void* bits = nullptr;
    int height = 0;
};

bool CopyDib(const Record& r, size_t firstWord, UINT usage, AlignedDib& out) {
    if (!r.Has(firstWord)) return false;
    const uint8_t* data = r.ParamBytes(firstWord);
    const size_t size = r.ParamByteCount(firstWord);
    wmf::DibLayout layout;
    if (!wmf::MeasureDib(data, size, usage, layout)) return false;
    const size_t bytes = layout.headerAndColors + layout.pixels;
    out.storage.resize((bytes + 3) / 4);
    std::memcpy(out.storage.data(), data, bytes);
    out.info = reinterpret_cast<const BITMAPINFO*>(out.storage.data());
    out.bits = reinterpret_cast<const uint8_t*>(out.storage.data()) + layout.headerAndColors;
    out.height = layout.height < 0 ? -layout.height : layout.height;
    return true;
}

// A blit of a DIB held in the record, source rectangle counted from the top
// as on a DC; StretchDIBits counts rows of a bottom-up DIB from the bottom.
bool PlayDibBlit(HDC dc, const Record& r, size_t dibWord, int x, int y, int width, int height, int xSrc, int ySrc,
                 int srcWidth, int srcHeight) {
    AlignedDib dib;
    if (!CopyDib(r, dibWord, DIB_RGB_COLORS, dib)) return false;
    const bool bottomUp = dib.info->bmiHeader.biHeight > 0;
    const int ySrcDib = bottomUp ? dib.height - ySrc - srcHeight : ySrc;
    StretchDIBits(dc, x, y, width, height, xSrc, ySrcDib, srcWidth, srcHeight, dib.bits, dib.info, DIB_RGB_COLORS,
                  r.Dword(0));
    return true;
}

bool PlayDibBitBlt(HDC dc, const Record& r) {
    // Without a bitmap the record holds a reserved word and means PatBlt.
    if (r.paramWords == 9) return PatBlt(dc, r.Short(8), r.Short(7), r.Short(6), r.Short(5), r.Dword(0)), true;
    if (!r.Has(8)) return false;
    const int width = r.Short(5), height = r.Short(4);
    return PlayDibBlit(dc, r, 8, r.Short(7), r.Short(6), width, height, r.Short(3), r.Short(2), width, height);
}

bool PlayDibStretchBlt(HDC dc, const Record& r) {
    if (r.paramWords == 11) return PatBlt(dc, r.Short(10), r.Short(9), r.Short(8), r.Short(7), r.Dword(0)), true;
    if (!r.Has(10)) return false;
    return PlayDibBlit(dc, r, 10, r.Short(9), r.Short(8), r.Short(7), r.Short(6), r.Short(5), r.Short(4),
                       r.Short(3), r.Short(2));
}

bool PlayStretchDib(HDC dc, const Record& r) {
    if (!r.Has(11)) return false;
    const UINT usage = r.Word(2);
    AlignedDib dib;
    if (!CopyDib(r, 11, usage, dib)) return false;
    StretchDIBits(dc, r.Short(10), r.Short(9), r.Short(8), r.Short(7), r.Short(6), r.Short(5), r.Short(4),
                  r.Short(3), dib.bits, dib.info, usage, r.Dword(0));
    return true;
}

// The object a creation record plays as.  Palettes and old-style pattern
// brushes are not played; a hollow brush holds their slot so later indices
// stay right.
HGDIOBJ PlayedObject(const Record& r) {
    const HGDIOBJ object = wmf::CreateObjectFromRecord(r);
    if (!object && (r.function == META_CREATEPALETTE || r.function == META_CREATEPATTERNBRUSH))
        return GetStockObject(NULL_BRUSH);
    return object;
}

// Creation records fill the lowest empty slot.
bool PlayCreate(HGDIOBJ* objects, size_t count, const Record& r) {
    size_t slot = 0;
    while (slot < count && objects[slot]) ++slot;
    if (slot == count) return false;
    const HGDIOBJ object = PlayedObject(r);
    if (!object) return false;
    objects[slot] = object;
    return true;
}

bool PlayObjectRecord(HDC dc, HGDIOBJ* objects, size_t count, const Record& r) {
    if (!r.Has(1)) return false;
    const size_t slot = r.Word(0);
    const HGDIOBJ object = SlotObject(objects, count, slot);
    if (!object) return false;
    switch (r.function) {
    case META_SELECTOBJECT: SelectObject(dc, object); return true;
    case META_SELECTCLIPREGION: SelectClipRgn(dc, HRGN(object)); return true;
    case META_PAINTREGION: PaintRgn(dc, HRGN(object)); return true;
    case META_INVERTREGION: InvertRgn(dc, HRGN(object)); return true;
    case META_DELETEOBJECT:
        DeleteObject(object);
        objects[slot] = HGDIOBJ();
        return true;
    case META_FILLREGION:
    case META_FRAMEREGION: {
        const HGDIOBJ brush = r.Has(2) ? SlotObject(objects, count, r.Word(1)) : HGDIOBJ();
        if (!brush) return false;
        if (r.function == META_FILLREGION) return FillRgn(dc, HRGN(object), HBRUSH(brush)), true;
        if (!r.Has(4)) return false;
        FrameRgn(dc, HRGN(object), HBRUSH(brush), r.Short(3), r.Short(2));
        return true;
    }
    default: return true;
    }
}

// The level each playback under way saved on its DC, innermost last.  A
// record may not restore past it, or the playback could not hand the DC
// back as it was given.
std::vector<std::pair<HDC, int>>& PlaybackFloors() {
    thread_local std::vector<std::pair<HDC, int>> floors;
    return floors;
}

int PlaybackFloor(HDC dc) {
    const auto& floors = PlaybackFloors();
    for (auto it = floors.rbegin(); it != floors.rend(); ++it)
        if (it->first.value == dc.value) return it->second;
    return 0;
}

// How many states a DC holds saved, or nothing for a recording DC: the
// playback of that recording guards its own levels.
std::optional<int> SavedDepth(HDC dc) {
    const DcRecord* record = FindDc(dc);
    if (record == nullptr || record->recorder) return std::nullopt;
    return int(record->saved.size());
}

bool PlayRestoreDc(HDC dc, const Record& r) {
    if (!r.Has(1)) return false;
    const int wanted = r.Short(0);
    const std::optional<int> depth = SavedDepth(dc);
    const int level = depth && wanted < 0 ? *depth + 1 + wanted : wanted;
    if (!depth || level > PlaybackFloor(dc)) RestoreDC(dc, wanted);
    return true;
}

// Saved states a playback may stack above its own: each copies the DC's
// state, clip region included, so a run of save records alone could
// otherwise exhaust memory.
constexpr int kMaxPlaybackSaves = 1024;

bool PlaySaveDc(HDC dc) {
    const std::optional<int> depth = SavedDepth(dc);
    const int floor = PlaybackFloor(dc);
    if (!depth || floor == 0 || *depth - floor < kMaxPlaybackSaves) SaveDC(dc);
    return true;
}

// Records of one or two coordinates or values, stored last first.
bool PlaySimple(HDC dc, const Record& r) {
    switch (r.function) {
    case META_SETBKCOLOR: return r.Has(2) && (SetBkColor(dc, r.Dword(0)), true);
    case META_SETTEXTCOLOR: return r.Has(2) && (SetTextColor(dc, r.Dword(0)), true);
    case META_SETBKMODE: return r.Has(1) && (SetBkMode(dc, r.Word(0)), true);
    case META_SETMAPMODE: return r.Has(1) && (SetMapMode(dc, r.Word(0)), true);
    case META_SETROP2: return r.Has(1) && (SetROP2(dc, r.Word(0)), true);
    case META_SETPOLYFILLMODE: return r.Has(1) && (SetPolyFillMode(dc, r.Word(0)), true);
    case META_SETSTRETCHBLTMODE: return r.Has(1) && (SetStretchBltMode(dc, r.Word(0)), true);
    case META_SETTEXTALIGN: return r.Has(1) && (SetTextAlign(dc, r.Word(0)), true);
    case META_SETWINDOWORG: return r.Has(2) && (SetWindowOrgEx(dc, r.Short(1), r.Short(0), nullptr), true);
    case META_SETWINDOWEXT: return r.Has(2) && (SetWindowExtEx(dc, r.Short(1), r.Short(0), nullptr), true);
    case META_SETVIEWPORTORG: return r.Has(2) && (SetViewportOrgEx(dc, r.Short(1), r.Short(0), nullptr), true);
    case META_SETVIEWPORTEXT: return r.Has(2) && (SetViewportExtEx(dc, r.Short(1), r.Short(0), nullptr), true);
    case META_OFFSETWINDOWORG: return r.Has(2) && (OffsetWindowOrgEx(dc, r.Short(1), r.Short(0), nullptr), true);
    case META_OFFSETVIEWPORTORG:
        return r.Has(2) && (OffsetViewportOrgEx(dc, r.Short(1), r.Short(0), nullptr), true);
    case META_SCALEWINDOWEXT:
        return r.Has(4) && (ScaleWindowExtEx(dc, r.Short(3), r.Short(2), r.Short(1), r.Short(0), nullptr), true);
    case META_SCALEVIEWPORTEXT:
        return r.Has(4) && (ScaleViewportExtEx(dc, r.Short(3), r.Short(2), r.Short(1), r.Short(0), nullptr), true);
    case META_MOVETO: return r.Has(2) && (MoveToEx(dc, r.Short(1), r.Short(0), nullptr), true);
    case META_LINETO: return r.Has(2) && (LineTo(dc, r.Short(1), r.Short(0)), true);
    case META_OFFSETCLIPRGN: return r.Has(2) && (OffsetClipRgn(dc, r.Short(1), r.Short(0)), true);
    case META_SAVEDC: return PlaySaveDc(dc);
    case META_RESTOREDC: return PlayRestoreDc(dc, r);
    case META_SETPIXEL: return r.Has(4) && (SetPixel(dc, r.Short(3), r.Short(2), r.Dword(0)), true);
    case META_PATBLT: return r.Has(6) && (PatBlt(dc, r.Short(5), r.Short(4), r.Short(3), r.Short(2), r.Dword(0)), true);
    default: return true;
    }
}

// Records of a box (left, top, right, bottom stored bottom first), some
// with more values before it.
bool PlayBoxed(HDC dc, const Record& r) {
    const size_t extra = r.function == META_ROUNDRECT ? 2 : (r.function == META_ARC || r.function == META_PIE ||
                                                            r.function == META_CHORD) ? 4 : 0;
    if (!r.Has(extra + 4)) return false;
    const int left = r.Short(extra + 3), top = r.Short(extra + 2), right = r.Short(extra + 1), bottom = r.Short(extra);
    switch (r.function) {
    case META_RECTANGLE: Rectangle(dc, left, top, right, bottom); break;
    case META_ELLIPSE: Ellipse(dc, left, top, right, bottom); break;
    case META_INTERSECTCLIPRECT: IntersectClipRect(dc, left, top, right, bottom); break;
    case META_EXCLUDECLIPRECT: ExcludeClipRect(dc, left, top, right, bottom); break;
    case META_ROUNDRECT: RoundRect(dc, left, top, right, bottom, r.Short(1), r.Short(0)); break;
    case META_ARC: Arc(dc, left, top, right, bottom, r.Short(3), r.Short(2), r.Short(1), r.Short(0)); break;
    case META_PIE: Pie(dc, left, top, right, bottom, r.Short(3), r.Short(2), r.Short(1), r.Short(0)); break;
    case META_CHORD: Chord(dc, left, top, right, bottom, r.Short(3), r.Short(2), r.Short(1), r.Short(0)); break;
    default: break;
    }
    return true;
}

}  // namespace

bool PlaysAsStockObject(const wmf::ObjectRecord& made) {
    const std::span<const uint8_t> params = made.params.Data();
    std::vector<uint8_t> bytes(wmf::kRecordHeaderBytes + params.size());
    wmf::StoreDword(bytes.data(), uint32_t(bytes.size() / 2));
    wmf::StoreWord(bytes.data() + 4, made.function);
    std::copy(params.begin(), params.end(), bytes.begin() + wmf::kRecordHeaderBytes);
    const Record record{made.function, uint32_t(bytes.size() / 2), bytes.data(), params.size() / 2};
    const HGDIOBJ object = PlayedObject(record);
    const GdiObject* found = FindObject(object);
    const bool stock = found && found->stock;
    if (found && !stock) DeleteObject(object);
    return stock;
}

bool PlayRecord(HDC dc, HGDIOBJ* objects, size_t count, const Record& r) {
    if (wmf::IsCreateRecord(r.function)) return PlayCreate(objects, count, r);
    switch (r.function) {
    case META_SELECTOBJECT:
    case META_SELECTCLIPREGION:
    case META_DELETEOBJECT:
    case META_FILLREGION:
    case META_FRAMEREGION:
    case META_PAINTREGION:
    case META_INVERTREGION: return PlayObjectRecord(dc, objects, count, r);
    case META_RECTANGLE:
    case META_ELLIPSE:
    case META_ROUNDRECT:
    case META_ARC:
    case META_PIE:
    case META_CHORD:
    case META_INTERSECTCLIPRECT:
    case META_EXCLUDECLIPRECT: return PlayBoxed(dc, r);
    case META_POLYGON:
    case META_POLYLINE: return PlayPoints(dc, r);
    case META_POLYPOLYGON: return PlayPolyPolygon(dc, r);
    case META_TEXTOUT: return PlayTextOut(dc, r);
    case META_EXTTEXTOUT: return PlayExtTextOut(dc, r);
    case META_DIBBITBLT: return PlayDibBitBlt(dc, r);
    case META_DIBSTRETCHBLT: return PlayDibStretchBlt(dc, r);
    case META_STRETCHDIB: return PlayStretchDib(dc, r);
    default: return PlaySimple(dc, r);
    }
}

namespace {

// Points of a Polygon record, stored x first.
void ReadPolygonPoints(const LineRun& run, size_t first, size_t count, POINT* out) {
    const uint8_t* point = run.data + first * run.stride;
    for (size_t i = 0; i < count; ++i, point += run.stride)
        out[i] = POINT{int16_t(wmf::ReadWord(point)), int16_t(wmf::ReadWord(point + 2))};
}

}  // namespace

std::optional<LineRun> OnePolygon(const Record& r) {
    // A PolyPolygon record holds the count of polygons, then each one's count.
    const size_t first = r.function == META_POLYGON ? 1 : 2;
    if ((r.function != META_POLYGON && r.function != META_POLYPOLYGON) || !r.Has(first)) return std::nullopt;
    if (r.function == META_POLYPOLYGON && r.Word(0) != 1) return std::nullopt;
    const size_t count = r.Word(first - 1);
    if (!r.Has(first + 2 * count)) return std::nullopt;
    return LineRun{count, r.ParamBytes(first), 4, &ReadPolygonPoints};
}

std::optional<RECT> UprightRectangleFill(const DcRecord& dc, const LineRun& polygon, const RECT& limit) {
    constexpr size_t kCorners = 4;
    if (polygon.count != kCorners) return std::nullopt;
    POINT corners[kCorners];
    polygon.read(polygon, 0, kCorners, corners);
    std::vector<PointF> fill;
    for (const POINT q : SurfacePoints(dc, corners, kCorners)) fill.push_back(PointF{double(q.x), double(q.y)});
    return RectangleFill({fill}, limit);
}

std::optional<BoxFill> PatternBlitFill(const DcRecord& dc, const Record& r) {
    if (r.function != META_PATBLT || !r.Has(6)) return std::nullopt;
    return PatternBlitFill(dc, r.Short(5), r.Short(4), r.Short(3), r.Short(2), r.Dword(0));
}

namespace {

// A LineTo record's point, stored y first.
POINT LineToPoint(const uint8_t* record) {
    const uint8_t* params = record + wmf::kRecordHeaderBytes;
    return POINT{int16_t(wmf::ReadWord(params + 2)), int16_t(wmf::ReadWord(params))};
}

// The points of LineTo records lying one after another in a metafile's bytes.
void ReadLineToPoints(const LineRun& run, size_t first, size_t count, POINT* out) {
    const uint8_t* record = run.data + first * run.stride;
    for (size_t i = 0; i < count; ++i, record += run.stride) out[i] = LineToPoint(record);
}

// Whether a record leaves what lines and fills waiting to be drawn depend
// on as it is (the surface, the mapping) and draws nothing itself: each
// keeps the clip it was taken with.
bool LeavesLinesWaiting(HGDIOBJ* objects, size_t count, const Record& r) {
    if (wmf::IsCreateRecord(r.function)) return true;
    switch (r.function) {
    case META_MOVETO:
    case META_SETTEXTCOLOR:
    case META_SETBKCOLOR:
    case META_SETBKMODE:
    case META_SETROP2:
    case META_SETTEXTALIGN:
    case META_SETPOLYFILLMODE:
    case META_SETSTRETCHBLTMODE:
    case META_SELECTCLIPREGION:
    case META_INTERSECTCLIPRECT:
    case META_EXCLUDECLIPRECT:
    case META_OFFSETCLIPRGN: return true;
    case META_SELECTOBJECT:
    case META_DELETEOBJECT: {
        // Selecting a region selects a copy of it as the clip.
        const GdiObject* object = r.Has(1) ? FindObject(SlotObject(objects, count, r.Word(0))) : nullptr;
        return object && (object->kind == ObjectKind::Pen || object->kind == ObjectKind::Brush ||
                          object->kind == ObjectKind::Font || object->kind == ObjectKind::Region);
    }
    default: return false;
    }
}

// Plays the walk's records as PlayRecord does, but draws a run of LineTo
// records in one call: long runs and large fills of upright boxes, and the
// runs and such fills after them while nothing but a change of pen, brush,
// position or clip comes between, together on the worker pool where the DC
// allows; any other run held back in turns.  Finish draws what waits.
class RecordPlayer {
public:
    RecordPlayer(HDC dc, MetafileWalk& walk, PendingBlank* blank, const PlainCopy* then)
        : dc_(dc), walk_(walk), objects_(walk.Table()->objectHandle), count_(walk.Objects()), run_(kHeldRun),
          blank_(blank), then_(then) {}

    bool Play(const Record& r) {
        if (r.function == META_LINETO && r.Has(2)) {
            // The LineTo records right behind it are read where they lie.
            const LineRun run{walk_.SkipLike(r, SIZE_MAX) + 1, r.start, size_t(r.sizeWords) * 2, &ReadLineToPoints};
            if (blank_) BlankBeforeLines(run);
            if (!Band(run)) Hold(run);
            return true;
        }
        FinishHeld();
        if (blank_)
            if (DcRecord* dc = FindDc(dc_)) blank_->Before(*dc, r);
        if (GatherFill(r)) return true;
        if (const std::optional<bool> played = PlayHeld(r)) return *played;
        if (!banded_.Empty() && !LeavesLinesWaiting(objects_, count_, r)) FinishBanded();
        return PlayRecord(dc_, objects_, count_, r);
    }

    // Whether the copy after the playback was done: by the threads that
    // draw what waits, each its rows, when something does.  What the blank
    // still owes no record draws on, so it may be filled before them.
    bool Finish() {
        FinishHeld();
        if (then_ && !banded_.Empty())
            if (DcRecord* dc = FindDc(dc_)) {
                if (blank_) blank_->Finish(*dc);
                banded_.CopyAfter(*then_);
                banded_.Draw(*dc);
                return true;
            }
        FinishBanded();
        if (blank_)
            if (DcRecord* dc = FindDc(dc_)) blank_->Finish(*dc);
        return false;
    }

private:
    // Longest run held back: the points of a longer one are drawn in turns.
    static constexpr size_t kHeldRun = 4096;
    // The shortest run that starts lines waiting for the pool.
    static constexpr size_t kLeastBanded = 4096;
    // The fewest pixels of a fill that start fills and lines waiting: a
    // plot area's background, whose rows the lines after it cross.
    static constexpr int64_t kLeastBandedFill = 65536;

    // A fill of an upright rectangle, as a plot area's background comes,
    // joins what waits for the pool, or starts it when large; the lines
    // after it are drawn into its rows by the threads that fill them.
    bool GatherFill(const Record& r) {
        const std::optional<LineRun> polygon = OnePolygon(r);
        DcRecord* dc = polygon ? FindDc(dc_) : nullptr;
        if (!dc || !dc->surface) return false;
        const std::optional<RECT> box = UprightRectangleFill(*dc, *polygon, dc->SurfaceClip().Box());
        if (!box || (banded_.Empty() && Pixels(*box) < kLeastBandedFill)) return false;
        return banded_.AddFill(*dc, *box, *polygon);
    }

    // Text and rectangles (a legend's) after what waits for the pool join
    // it, and pattern blits join it or start it (the shadows a chart blits
    // before its plot area): the threads that draw the rows under them draw
    // them there.  Whether the record played, or nothing where it cannot
    // wait.
    std::optional<bool> PlayHeld(const Record& r) {
        const bool blit = r.function == META_PATBLT && r.Has(6);
        const bool rectangle = r.function == META_RECTANGLE && r.Has(4);
        const bool text = r.function == META_TEXTOUT || r.function == META_EXTTEXTOUT;
        if (!blit && (banded_.Empty() || (!rectangle && !text))) return std::nullopt;
        DcRecord* dc = FindDc(dc_);
        if (!dc || !BandedLines::HoldsDrawing(*dc)) return std::nullopt;
        if (blit) {
            const std::optional<BoxFill> fill = PatternBlitFill(*dc, r);
            if (fill && !banded_.AddBox(*dc, fill->box, fill->paint)) return std::nullopt;
            return true;
        }
        if (rectangle) {
            const std::optional<RectangleParts> parts =
                RectangleOf(*dc, PenStroke(*dc), r.Short(3), r.Short(2), r.Short(1), r.Short(0));
            if (parts && !banded_.AddRectangle(*dc, *parts)) return std::nullopt;
            return true;
        }
        const HeldBlends held(*dc, banded_);
        return PlayRecord(dc_, objects_, count_, r);
    }

    // The DC's blends go to what waits for the pool while it lives.
    class HeldBlends {
    public:
        HeldBlends(DcRecord& dc, BandedLines& banded) : dc_(dc) { dc_.heldBlends = &banded; }
        ~HeldBlends() { dc_.heldBlends = nullptr; }
        HeldBlends(const HeldBlends&) = delete;
        HeldBlends& operator=(const HeldBlends&) = delete;

    private:
        DcRecord& dc_;
    };

    static int64_t Pixels(const RECT& box) {
        return std::max<int64_t>(0, int64_t(box.right) - box.left) * std::max<int64_t>(0, int64_t(box.bottom) - box.top);
    }

    // Lines held back start from the position the last of them leaves.
    void BlankBeforeLines(const LineRun& run) {
        DcRecord* dc = FindDc(dc_);
        if (!dc) return;
        POINT first;
        run.read(run, 0, 1, &first);
        const POINT position = dc->state.position;
        if (held_ > 0) dc->state.position = run_[held_ - 1];
        blank_->BeforeLines(*dc, run.count, first);
        dc->state.position = position;
    }

    bool Band(const LineRun& run) {
        if (banded_.Empty() && run.count < kLeastBanded) return false;
        FinishHeld();
        DcRecord* dc = FindDc(dc_);
        if (dc && banded_.Add(*dc, run)) return true;
        FinishBanded();
        return false;
    }

    void Hold(const LineRun& run) {
        for (size_t done = 0; done < run.count;) {
            const size_t taken = std::min(run.count - done, kHeldRun - held_);
            ReadLineToPoints(run, done, taken, run_.data() + held_);
            held_ += taken;
            done += taken;
            if (held_ == kHeldRun) FinishHeld();
        }
    }

    void FinishHeld() {
        if (held_ == 0) return;
        if (DcRecord* dc = FindDc(dc_)) LinesTo(*dc, run_.data(), held_);
        held_ = 0;
    }

    void FinishBanded() {
        if (banded_.Empty()) return;
        if (DcRecord* dc = FindDc(dc_)) banded_.Draw(*dc);
    }

    HDC dc_;
    MetafileWalk& walk_;
    HGDIOBJ* objects_;
    size_t count_;
    std::vector<POINT> run_;
    size_t held_ = 0;
    BandedLines banded_;
    PendingBlank* blank_;
    const PlainCopy* then_;
};

}  // namespace

bool PlayMetafile(HDC dc, const MetafileBits& bits, std::span<const wmf::LikeRun> runs, PendingBlank* blank,
                  const PlainCopy* then, bool* copied) {
    // No callback runs while the records play, so they are read in place.
    MetafileWalk walk(dc, bits, MetafileWalk::Bytes::Borrowed, runs);
    RecordPlayer player(dc, walk, blank, then);
    Record record;
    while (walk.Next(record))
        if (!player.Play(record)) break;
    const bool done = player.Finish();
    if (copied) *copied = done;
    return walk.Complete();
}

MetafileWalk::MetafileWalk(HDC dc, const MetafileBits& bits, Bytes bytes, std::span<const wmf::LikeRun> runs)
    : dc_(dc) {
    const auto header = wmf::ParseHeader(bits.data(), bits.size());
    if (!header) return;
    if (bytes == Bytes::Copied) copy_ = bits;
    const MetafileBits& read = bytes == Bytes::Copied ? copy_ : bits;
    objects_.resize(std::max<size_t>(header->objects, 1));
    objectCount_ = header->objects;
    // The player guards the DC's state with a save of its own, but not a
    // recording's: that would record more than the played records.
    saved_ = dc && SavedDepth(dc) ? SaveDC(dc) : 0;
    if (saved_) PlaybackFloors().emplace_back(dc, saved_);
    reader_.emplace(read.data(), read.size(), runs);
    step_ = wmf::RecordReader::Step::Record;
}

MetafileWalk::~MetafileWalk() {
    if (saved_) {
        PlaybackFloors().pop_back();
        RestoreDC(dc_, saved_);
    }
    for (HGDIOBJ object : objects_)
        if (object) DeleteObject(object);
}

}  // namespace vxp::gdi
