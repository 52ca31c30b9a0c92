/*
 * Turns GDI calls into metafile records: each call's arguments are packed as 16-bit words and
 * handed to writer_, and nothing is drawn. state_ and saved_ keep what later calls must answer and
 * which objects are selected. slots_ mirrors the object table a player will build, so create and
 * delete records have to be written in the same order as slots are taken and freed. An object
 * deleted while selected keeps its slot as an orphan until a selection or restore lets go of it.
 * Finish ends the recording, after which writes are dropped. BeginExcerpt, EndExcerpt and
 * TakeExcerpt, in that order, give out a stretch of records.
 */
#include "platform/gdi/metafile_recording.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "platform/gdi/dc.h"
#include "platform/gdi/dib_section.h"
#include "platform/gdi/metafile_dib.h"
#include "platform/gdi/metafile_objects.h"
#include "platform/gdi/metafile_player.h"
#include "platform/gdi/metafile_verbatim.h"

namespace vxp::gdi {
namespace {

using wmf::kMaxCount;
// Finish puts the slot count itself into a 16-bit field, so the count must fit as well as the
// indexes: 65535 slots, numbered 0 to 65534.
constexpr uint16_t kMaxSlots = 0xFFFF;

// Metafile records hold their parameters last argument first. A box of left 1, top 2, right 30,
// bottom 40 becomes the words 40, 30, 2, 1.
wmf::Params Box(int left, int top, int right, int bottom) {
    return wmf::Params().Coord(bottom).Coord(right).Coord(top).Coord(left);
}

// The end point comes first, then the start point, then the box, each with y before x.
wmf::Params ArcParams(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
    wmf::Params params = wmf::Params().Coord(yEnd).Coord(xEnd).Coord(yStart).Coord(xStart);
    // Eight bytes are the four 16-bit words that Box packs.
    params.Bytes(Box(left, top, right, bottom).Data().data(), 8);
    return params;
}

// Whether a ternary raster operation reads the source pixels.
bool UsesSource(DWORD rop) { return (((rop >> 2) ^ rop) & 0x00330000u) != 0; }

}  // namespace

MetafileRecording::MetafileRecording(std::unique_ptr<HeldFile> file) : file_(std::move(file)) {}

// Finish has already released the objects of a finished recording. One dropped before that gives
// back its references here and discards its file, if it has one.
MetafileRecording::~MetafileRecording() {
    if (finished_) return;
    ReleaseAll();
    if (file_) file_->Discard();
}

// Gives the bits once; a second call returns empty bits. ReleaseAll empties the entries of slots_
// but does not shrink it, so its size is still the largest number of slots held at one time, which
// is the table size a player needs.
MetafileBits MetafileRecording::Finish() {
    if (finished_) return {};
    ReleaseAll();
    finished_ = true;
    return writer_.Finish(MEMORYMETAFILE, uint16_t(slots_.size()));
}

// Gives back the reference SlotOf took and marks the slot free. It writes no record, so a caller
// whose slot must also be freed on playback writes META_DELETEOBJECT first. The entry stays in the
// vector because the other slots are known by their index.
void MetafileRecording::ReleaseSlot(Slot& slot) {
    if (slot.source) ReleaseObject(slot.source);
    slot = Slot{};
}

// Writes no delete records: the objects left at the end of a metafile are freed by its player.
void MetafileRecording::ReleaseAll() {
    for (Slot& slot : slots_)
        if (slot.used) ReleaseSlot(slot);
    slotOf_.clear();
}

// After Finish the record is silently dropped, and most callers still report success.
void MetafileRecording::Write(uint16_t function, const wmf::Params& params) {
    if (!finished_) writer_.Write(function, params);
}

// Takes records that are already formed. Only the writer sees them: slots_ and state_ do not
// follow creations, selections or attribute changes among them.
void MetafileRecording::WriteRecords(std::span<const uint8_t> records, uint32_t maxRecordWords,
                                     std::span<const wmf::LikeRun> runs) {
    if (!finished_) writer_.WriteRecords(records, maxRecordWords, runs);
}

// Record sizes are counted in 16-bit words, so recordBytes must be even. The result is null once
// the recording is finished, and the caller has to check for that before filling the records in.
uint8_t* MetafileRecording::HoldRecords(uint16_t function, size_t count, size_t recordBytes,
                                        wmf::LateRecords& late) {
    return finished_ ? nullptr : writer_.Hold(function, count, uint32_t(recordBytes / 2), late);
}

void MetafileRecording::ReserveRecords(size_t bytes) {
    if (!finished_) writer_.Reserve(bytes);
}

// Writes the record, then swaps the new value into the given field of state_ and returns the old
// one. The first call therefore answers with the default held in State.
template <class T>
T MetafileRecording::SetValue(T State::*field, T value, uint16_t function, const wmf::Params& params) {
    Write(function, params);
    return std::exchange(state_.*field, value);
}

// The calls that move a point or change an extent record it and, as on
// the system, leave their out-value alone: a metafile DC keeps no mapping.
BOOL MetafileRecording::RecordPoint(int x, int y, uint16_t function) {
    if (!finished_) writer_.Write(function, wmf::PointWords(x, y));
    return TRUE;
}

// A zero in any of the four factors fails the call before anything is recorded, numerators
// included, since they would give a zero extent.
BOOL MetafileRecording::ScaleExtent(int xNum, int xDenom, int yNum, int yDenom, uint16_t function) {
    if (xDenom == 0 || yDenom == 0 || xNum == 0 || yNum == 0) return FALSE;
    Write(function, wmf::Params().Coord(yDenom).Coord(yNum).Coord(xDenom).Coord(xNum));
    return TRUE;
}

// A mode out of range returns 0 and leaves both the records and the kept mode as they were.
int MetafileRecording::SetMapMode(int mode) {
    if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
    return SetValue(&State::mapMode, mode, META_SETMAPMODE, wmf::Params().Word(uint16_t(mode)));
}

BOOL MetafileRecording::SetWindowOrgEx(int x, int y, LPPOINT) { return RecordPoint(x, y, META_SETWINDOWORG); }

BOOL MetafileRecording::SetViewportOrgEx(int x, int y, LPPOINT) { return RecordPoint(x, y, META_SETVIEWPORTORG); }

// A zero extent is refused before RecordPoint runs, so no record is written for it.
BOOL MetafileRecording::SetWindowExtEx(int x, int y, LPSIZE) {
    return x != 0 && y != 0 && RecordPoint(x, y, META_SETWINDOWEXT);
}

BOOL MetafileRecording::SetViewportExtEx(int x, int y, LPSIZE) {
    return x != 0 && y != 0 && RecordPoint(x, y, META_SETVIEWPORTEXT);
}

BOOL MetafileRecording::OffsetWindowOrgEx(int dx, int dy, LPPOINT) {
    return RecordPoint(dx, dy, META_OFFSETWINDOWORG);
}

BOOL MetafileRecording::OffsetViewportOrgEx(int dx, int dy, LPPOINT) {
    return RecordPoint(dx, dy, META_OFFSETVIEWPORTORG);
}

BOOL MetafileRecording::ScaleWindowExtEx(int xNum, int xDenom, int yNum, int yDenom, LPSIZE) {
    return ScaleExtent(xNum, xDenom, yNum, yDenom, META_SCALEWINDOWEXT);
}

BOOL MetafileRecording::ScaleViewportExtEx(int xNum, int xDenom, int yNum, int yDenom, LPSIZE) {
    return ScaleExtent(xNum, xDenom, yNum, yDenom, META_SCALEVIEWPORTEXT);
}

// As on the system, every save answers 1 and every restore succeeds.
int MetafileRecording::SaveDC() {
    // The copy also holds the selected slot numbers. InUse searches these copies, which keeps an
    // object selected at a saved level from being deleted in the recording.
    saved_.push_back(state_);
    Write(META_SAVEDC);
    return 1;
}

BOOL MetafileRecording::RestoreDC(int saved) {
    // A level among our own saves is recorded relative to the top, since the
    // player's DC has levels of its own below ours; any other goes as given.
    const int depth = int(saved_.size());
    // The number of levels to drop. With three saves open, RestoreDC(2) gives 3 - 2 + 1 = 2, is
    // recorded as -2 and leaves one level; RestoreDC(-1) gives 1. RestoreDC(4) gives 0, which is
    // no level of ours, so it is recorded as it came.
    const int count = saved < 0 ? -saved : depth - saved + 1;
    if (saved == 0 || count <= 0 || count > depth) {
        Write(META_RESTOREDC, wmf::Params().Coord(saved));
        return TRUE;
    }
    Write(META_RESTOREDC, wmf::Params().Coord(-count));
    // As on the system, the recording keeps what was selected and set last;
    // the saved levels only kept their objects from being deleted.
    saved_.resize(size_t(depth - count));
    // The dropped levels may have been the last users of an orphan. This must follow the resize,
    // or InUse would still find the slot in them.
    ReleaseOrphans();
    return TRUE;
}

// Picks the lowest free index, because a create record carries no slot number and a player puts
// the object into the first free entry of its table. With slots 0 and 2 in use the answer is 1.
// The slot is not marked used here, so the caller must fill it before asking for another.
std::optional<uint16_t> MetafileRecording::TakeFreeSlot() {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (!slots_[i].used) return uint16_t(i);
    if (slots_.size() >= kMaxSlots) return std::nullopt;
    slots_.emplace_back();
    return uint16_t(slots_.size() - 1);
}

// Finds the slot of an object, creating it in the recording on first use. Later uses of the same
// handle find it in slotOf_ and write no second create record. Nothing is returned for an unknown
// handle, a kind without a create record, a full table or a finished recording.
std::optional<uint16_t> MetafileRecording::SlotOf(HGDIOBJ object) {
    if (auto it = slotOf_.find(object.value); it != slotOf_.end()) return it->second;
    const GdiObject* found = FindObject(object);
    if (!found || finished_) return std::nullopt;
    const std::optional<wmf::ObjectRecord> record = wmf::CreateRecordOf(*found);
    if (!record) return std::nullopt;
    // The slot is secured before the create record is written; a record without a slot would shift
    // the numbering on playback.
    const std::optional<uint16_t> slot = TakeFreeSlot();
    if (!slot) return std::nullopt;
    Write(record->function, record->params);
    // Keeps the object available to the recording after the application deletes it, while its slot
    // is still selected. ReleaseSlot gives the reference back.
    RetainObject(object);
    slots_[*slot] = Slot{true, object, false};
    slotOf_[object.value] = *slot;
    return slot;
}

// Looks at the current selection and at each saved level. Region slots need no test here, since
// WithRegion frees them before it returns.
bool MetafileRecording::InUse(size_t slot) const {
    auto selects = [slot](const State& s) {
        return s.pen == int(slot) || s.brush == int(slot) || s.font == int(slot) || s.palette == int(slot);
    };
    return selects(state_) || std::any_of(saved_.begin(), saved_.end(), selects);
}

void MetafileRecording::ReleaseOrphans() {
    for (size_t i = 0; i < slots_.size(); ++i) ReleaseIfOrphan(i);
}

// Deletes the object in the recording once the application has deleted it and no level selects it.
// The delete record goes out before the slot is freed, so a later create that reuses the index
// also finds it free on playback.
void MetafileRecording::ReleaseIfOrphan(size_t index) {
    Slot& slot = slots_[index];
    if (!slot.used || !slot.orphaned || InUse(index)) return;
    Write(META_DELETEOBJECT, wmf::Params().Word(uint16_t(index)));
    ReleaseSlot(slot);
}

// Refuses once the recording has held any object, even one freed since, because slots_ keeps its
// size. Object numbers inside the excerpt thus start at 0, which lets its records stand as a
// metafile of their own.
bool MetafileRecording::BeginExcerpt() {
    if (!slots_.empty() || !saved_.empty() || finished_) return false;
    excerptStart_ = writer_.Here();
    excerptPlaysAlike_ = true;
    excerpt_.reset();
    return true;
}

// The records stay where they were written when playing them records them
// unchanged; otherwise (a blit plays as StretchDIBits) the layer's own
// metafile is made of them and played in their place, as composing it does.
void MetafileRecording::EndExcerpt(HDC dc) {
    if (!excerptStart_) return;
    // Takes the mark and clears it in one step, so a second EndExcerpt without a new BeginExcerpt
    // does nothing.
    const wmf::RecordWriter::Mark start = *std::exchange(excerptStart_, std::nullopt);
    const std::span<const uint8_t> records = writer_.Bytes().subspan(start.bytes);
    RecordExcerpt excerpt{start.bytes, start.bytes + records.size(), uint16_t(slots_.size()), nullptr, {}};
    if (excerptPlaysAlike_) {
        OrphanObjects();
    } else {
        // Has to be built before Truncate, since records is a view of the very bytes that Truncate
        // drops.
        excerpt.made = std::make_shared<const MetafileBits>(
            wmf::MetafileOfRecords(records, excerpt.objects, writer_.RunsSince(start), excerpt.madeRuns));
        writer_.Truncate(start);
        ReleaseAll();
        // ReleaseAll alone would leave the table at its old size. Playing calls back into this
        // object and has to start from an empty table, as the excerpt did, so that the counts and
        // numbers come out afresh.
        slots_.clear();
        state_ = State();
        saved_.clear();
        PlayIntoRecording(dc, *this, *excerpt.made);
    }
    excerpt_ = std::move(excerpt);
}

// Hands the excerpt over once; asking again gives nothing until another one has ended.
std::optional<RecordExcerpt> MetafileRecording::TakeExcerpt() { return std::exchange(excerpt_, std::nullopt); }

// As the player leaves a recording it played into: it deletes the objects
// it made of the create records, but not the stock ones it was given.
void MetafileRecording::OrphanObjects() {
    for (Slot& slot : slots_) {
        if (!slot.used || !slot.source) continue;
        const GdiObject* found = FindObject(slot.source);
        const std::optional<wmf::ObjectRecord> made = found ? wmf::CreateRecordOf(*found) : std::nullopt;
        // A stock object keeps its slot and its entry in slotOf_, so selecting it again later
        // needs no new create record.
        if (made && PlaysAsStockObject(*made)) continue;
        slot.orphaned = true;
        // If the same handle is selected again it gets a new slot and create record, even while
        // the orphan is still selected.
        slotOf_.erase(slot.source.value);
    }
    ReleaseOrphans();
}

// Drops the handle from slotOf_ at once, because a new object may be given the same value and must
// not be taken for the old one. The slot itself goes now if nothing selects it; otherwise a later
// selection or restore releases it.
void MetafileRecording::ObjectDeleted(HGDIOBJ object) {
    auto it = slotOf_.find(object.value);
    if (it == slotOf_.end()) return;
    const size_t slot = it->second;
    slots_[slot].orphaned = true;
    slotOf_.erase(it);
    ReleaseIfOrphan(slot);
}

int* MetafileRecording::SelectionFor(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Pen: return &state_.pen;
    case ObjectKind::Brush: return &state_.brush;
    case ObjectKind::Font: return &state_.font;
    default: return nullptr;
    }
}

// kDefault stands for nothing selected yet, which is answered with the stock object the caller
// names.
HGDIOBJ MetafileRecording::SelectedObject(int slot, int stockIndex) const {
    return slot == kDefault ? GetStockObject(stockIndex) : slots_[size_t(slot)].source;
}

// Records the selection and returns the previous object. Suppose pen A sits selected in slot 0 and
// has been deleted by the application. Selecting a new pen B then writes its create record for
// slot 1, the selection of 1 and the deletion of 0, and slot 0 is free again.
HGDIOBJ MetafileRecording::SelectObject(HGDIOBJ object) {
    const GdiObject* found = FindObject(object);
    if (!found) return HGDIOBJ();
    // The handle returned for a region is really the region code from SelectClipRgn.
    if (found->kind == ObjectKind::Region) return HGDIOBJ(uint32_t(SelectClipRgn(HRGN(object))));
    if (found->kind == ObjectKind::Palette) {
        SetLastError(ERROR_INVALID_FUNCTION);  // palettes go through SelectPalette
        return HGDIOBJ();
    }
    int* selection = SelectionFor(found->kind);
    if (!selection) return HGDIOBJ();
    const ObjectKind kind = found->kind;
    const std::optional<uint16_t> slot = SlotOf(object);
    if (!slot) return HGDIOBJ();
    Write(META_SELECTOBJECT, wmf::Params().Word(*slot));
    const int previous = std::exchange(*selection, int(*slot));
    const int stockIndex = kind == ObjectKind::Pen ? BLACK_PEN : kind == ObjectKind::Brush ? WHITE_BRUSH : SYSTEM_FONT;
    // Read before the release below, which clears the source kept in the replaced slot.
    const HGDIOBJ result = SelectedObject(previous, stockIndex);
    // No orphan is left unused after any call, so only the object this
    // selection replaced can be one to release now.
    if (previous != kDefault) ReleaseIfOrphan(size_t(previous));
    return result;
}

HGDIOBJ MetafileRecording::GetCurrentObject(UINT type) {
    switch (type) {
    case OBJ_PEN: return SelectedObject(state_.pen, BLACK_PEN);
    case OBJ_BRUSH: return SelectedObject(state_.brush, WHITE_BRUSH);
    case OBJ_FONT: return SelectedObject(state_.font, SYSTEM_FONT);
    // The palette kept in state_ is not reported here; its slot number serves InUse only.
    case OBJ_PAL: return GetStockObject(DEFAULT_PALETTE);
    default: return HGDIOBJ();
    }
}

// The system answers 1 for the palette it records, never the previous one.
HPALETTE MetafileRecording::SelectPalette(HPALETTE palette) {
    // The FindPalette test keeps other kinds out: SlotOf alone would accept a pen and record it.
    const std::optional<uint16_t> slot = FindPalette(palette) ? SlotOf(palette) : std::nullopt;
    if (!slot) return HPALETTE();
    Write(META_SELECTPALETTE, wmf::Params().Word(*slot));
    state_.palette = int(*slot);
    ReleaseOrphans();
    return HPALETTE(1u);
}

UINT MetafileRecording::RealizePalette() {
    Write(META_REALIZEPALETTE);
    return 1;
}

// Lends the region a slot for the length of one use: create, the records that use writes, delete.
// The slot is marked used before use runs, so an object created meanwhile cannot take it. It has
// no source and no entry in slotOf_, so the same region is written in full each time.
template <class Use>
bool MetafileRecording::WithRegion(const Region& region, Use use) {
    const std::optional<uint16_t> slot = TakeFreeSlot();
    if (!slot || finished_) return false;
    Write(META_CREATEREGION, wmf::RegionParams(region));
    slots_[*slot] = Slot{true, HGDIOBJ(), false};
    use(*slot);
    Write(META_DELETEOBJECT, wmf::Params().Word(*slot));
    slots_[*slot] = Slot{};
    return true;
}

template <class Use>
bool MetafileRecording::WithRegion(HRGN handle, Use use) {
    const Region* region = FindRegion(handle);
    return region && WithRegion(*region, use);
}

// Recorded as the system records it: the region created, selected as an
// object and deleted; the answer is NULLREGION, since the recording has no
// clip region of its own to describe.
int MetafileRecording::SelectClipRgn(HRGN handle) {
    // A record cannot select "no region": the widest region a metafile can
    // hold clips nothing on any device it plays on.
    const Region everything(RECT{INT16_MIN, INT16_MIN, INT16_MAX, INT16_MAX});
    const Region* region = handle ? FindRegion(handle) : &everything;
    if (!region) return ERROR;
    // Writes the selection without noting it in state_, as the slot is already free again when
    // SelectClipRgn returns.
    const auto select = [this](uint16_t slot) { Write(META_SELECTOBJECT, wmf::Params().Word(slot)); };
    return WithRegion(*region, select) ? NULLREGION : ERROR;
}

COLORREF MetafileRecording::SetTextColor(COLORREF color) {
    return SetValue(&State::textColor, color, META_SETTEXTCOLOR, wmf::Params().Dword(color));
}

COLORREF MetafileRecording::SetBkColor(COLORREF color) {
    return SetValue(&State::bkColor, color, META_SETBKCOLOR, wmf::Params().Dword(color));
}

// These two answer TRUE, as on the system, not the previous value.
int MetafileRecording::SetBkMode(int mode) {
    Write(META_SETBKMODE, wmf::Params().Word(uint16_t(mode)));
    return TRUE;
}

UINT MetafileRecording::SetTextAlign(UINT align) {
    Write(META_SETTEXTALIGN, wmf::Params().Word(uint16_t(align)));
    return TRUE;
}

int MetafileRecording::SetTextCharacterExtra(int extra) {
    return SetValue(&State::charExtra, extra, META_SETTEXTCHAREXTRA, wmf::Params().Coord(extra));
}

int MetafileRecording::SetROP2(int rop2) {
    return SetValue(&State::rop2, rop2, META_SETROP2, wmf::Params().Word(uint16_t(rop2)));
}

int MetafileRecording::SetPolyFillMode(int mode) {
    return SetValue(&State::polyFillMode, mode, META_SETPOLYFILLMODE, wmf::Params().Word(uint16_t(mode)));
}

int MetafileRecording::SetStretchBltMode(int mode) {
    return SetValue(&State::stretchMode, mode, META_SETSTRETCHBLTMODE, wmf::Params().Word(uint16_t(mode)));
}

BOOL MetafileRecording::MoveToEx(int x, int y, LPPOINT) { return RecordPoint(x, y, META_MOVETO); }

// All the records in one pass: a dense line comes as one call.
BOOL MetafileRecording::PolylineTo(const POINT* points, size_t count) {
    // The 2 is the number of parameter words in each record, one point's coordinates.
    if (!finished_) writer_.WriteEach<2>(META_LINETO, count, [points](size_t k) {
        return wmf::PointWords(points[k].x, points[k].y);
    });
    return TRUE;
}

// Succeeds whatever happens to the record, so callers check their arguments before coming here.
BOOL MetafileRecording::Shape(uint16_t function, const wmf::Params& params) {
    Write(function, params);
    return TRUE;
}

// The count comes first and each point goes x before y, in the order of the array, unlike the
// reversed order of plain arguments. Callers keep count within kMaxCount, so the cast to a word
// loses nothing.
BOOL MetafileRecording::PointList(uint16_t function, const POINT* points, int count) {
    wmf::Params params;
    params.Word(uint16_t(count));
    for (int i = 0; i < count; ++i) params.Coord(points[i].x).Coord(points[i].y);
    return Shape(function, params);
}

// Each piece starts on the last point of the one before, so no segment is lost. A line of
// kMaxCount + 1 points gives one full piece and a second of two points, starting at index
// kMaxCount - 1.
BOOL MetafileRecording::Polyline(const POINT* points, int count) {
    if (!points || count < 2) return FALSE;
    // Longer lines go out in pieces that share their end points.
    for (int first = 0; first < count - 1; first += kMaxCount - 1)
        PointList(META_POLYLINE, points + first, std::min(kMaxCount, count - first));
    return TRUE;
}

// Too many points fail the call: unlike a polyline, a polygon cut into pieces would be closed and
// filled piece by piece.
BOOL MetafileRecording::Polygon(const POINT* points, int count) {
    if (!points || count < 2 || count > kMaxCount) return FALSE;
    return PointList(META_POLYGON, points, count);
}

// Checks all counts before packing, so a bad one leaves no record. The counts come first, then the
// points of all polygons in a row: counts 3 and 4 give the words 2, 3, 4 and then 14 words for
// seven points.
BOOL MetafileRecording::PolyPolygon(const POINT* points, const INT* counts, int polygons) {
    if (!points || !counts || polygons <= 0 || polygons > kMaxCount) return FALSE;
    long long total = 0;
    for (int i = 0; i < polygons; ++i) {
        if (counts[i] < 2 || counts[i] > kMaxCount) return FALSE;
        total += counts[i];
    }
    wmf::Params params;
    params.Word(uint16_t(polygons));
    for (int i = 0; i < polygons; ++i) params.Word(uint16_t(counts[i]));
    for (long long i = 0; i < total; ++i) params.Coord(points[i].x).Coord(points[i].y);
    return Shape(META_POLYPOLYGON, params);
}

BOOL MetafileRecording::Rectangle(int left, int top, int right, int bottom) {
    return Shape(META_RECTANGLE, Box(left, top, right, bottom));
}

BOOL MetafileRecording::RoundRect(int left, int top, int right, int bottom, int width, int height) {
    wmf::Params params = wmf::Params().Coord(height).Coord(width);
    params.Bytes(Box(left, top, right, bottom).Data().data(), 8);
    return Shape(META_ROUNDRECT, params);
}

BOOL MetafileRecording::Ellipse(int left, int top, int right, int bottom) {
    return Shape(META_ELLIPSE, Box(left, top, right, bottom));
}

BOOL MetafileRecording::Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
    return Shape(META_ARC, ArcParams(left, top, right, bottom, xStart, yStart, xEnd, yEnd));
}

BOOL MetafileRecording::Pie(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
    return Shape(META_PIE, ArcParams(left, top, right, bottom, xStart, yStart, xEnd, yEnd));
}

BOOL MetafileRecording::Chord(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                              int yEnd) {
    return Shape(META_CHORD, ArcParams(left, top, right, bottom, xStart, yStart, xEnd, yEnd));
}

// The system answers 1 here, not the colour set.
COLORREF MetafileRecording::SetPixel(int x, int y, COLORREF color) {
    Write(META_SETPIXEL, wmf::Params().Dword(color).Coord(y).Coord(x));
    return 1;
}

BOOL MetafileRecording::FillRgn(HRGN region, HBRUSH brush) {
    // The brush gets its slot before the region does. For the first object of a recording that
    // means brush 0 and region 1, then the fill naming 1 and 0, then the deletion of 1; the brush
    // stays for later calls.
    const std::optional<uint16_t> brushSlot = SlotOf(brush);
    if (!brushSlot || !FindRegion(region)) return FALSE;
    return WithRegion(region, [&](uint16_t slot) {
        Write(META_FILLREGION, wmf::Params().Word(slot).Word(*brushSlot));
    });
}

BOOL MetafileRecording::FrameRgn(HRGN region, HBRUSH brush, int width, int height) {
    const std::optional<uint16_t> brushSlot = SlotOf(brush);
    if (!brushSlot || !FindRegion(region)) return FALSE;
    return WithRegion(region, [&](uint16_t slot) {
        Write(META_FRAMEREGION, wmf::Params().Word(slot).Word(*brushSlot).Coord(height).Coord(width));
    });
}

// The record names only the region, since the brush is whichever one is selected when it plays.
BOOL MetafileRecording::PaintRgn(HRGN region) {
    return WithRegion(region, [&](uint16_t slot) { Write(META_PAINTREGION, wmf::Params().Word(slot)); });
}

BOOL MetafileRecording::InvertRgn(HRGN region) {
    return WithRegion(region, [&](uint16_t slot) { Write(META_INVERTREGION, wmf::Params().Word(slot)); });
}

BOOL MetafileRecording::TextOut(int x, int y, LPCSTR text, int count) {
    if (count < 0 || count > kMaxCount || (count > 0 && !text)) return FALSE;
    // Empty text succeeds without a record.
    if (count == 0) return TRUE;
    return Shape(META_TEXTOUT, wmf::Params().Word(uint16_t(count)).Bytes(text, size_t(count)).Coord(y).Coord(x));
}

BOOL MetafileRecording::ExtTextOut(int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count,
                                   const INT* dx) {
    if (count > UINT(kMaxCount) || (count > 0 && !text)) return FALSE;
    // A player expects a rectangle in the record exactly when one of these flags is set, so
    // without a rectangle both must go. A rectangle given without either flag is not recorded.
    if (!rect) options &= ~UINT(ETO_OPAQUE | ETO_CLIPPED);
    wmf::Params params = wmf::Params().Coord(y).Coord(x).Word(uint16_t(count)).Word(uint16_t(options));
    if (options & (ETO_OPAQUE | ETO_CLIPPED))
        params.Coord(rect->left).Coord(rect->top).Coord(rect->right).Coord(rect->bottom);
    params.Bytes(text, count);
    if (dx)
        for (UINT i = 0; i < count; ++i) params.Coord(dx[i]);
    return Shape(META_EXTTEXTOUT, params);
}

// No clip region is kept here, so the answer is the same even for an empty rectangle.
int MetafileRecording::IntersectClipRect(int left, int top, int right, int bottom) {
    Write(META_INTERSECTCLIPRECT, Box(left, top, right, bottom));
    return SIMPLEREGION;
}

int MetafileRecording::ExcludeClipRect(int left, int top, int right, int bottom) {
    Write(META_EXCLUDECLIPRECT, Box(left, top, right, bottom));
    return SIMPLEREGION;
}

int MetafileRecording::OffsetClipRgn(int x, int y) {
    Write(META_OFFSETCLIPRGN, wmf::Params().Coord(y).Coord(x));
    return SIMPLEREGION;
}

BOOL MetafileRecording::PatBlt(int x, int y, int width, int height, DWORD rop) {
    return Shape(META_PATBLT, wmf::Params().Dword(rop).Coord(height).Coord(width).Coord(y).Coord(x));
}

// Packs the whole source bitmap and sets area to the source rectangle in its pixels. The result is
// empty, with area untouched, when the DC is unknown or has no surface.
std::vector<uint8_t> MetafileRecording::SourceDib(HDC source, int x, int y, int width, int height,
                                                  RECT& area) const {
    DcRecord* dc = FindDc(source);
    if (!dc || !dc->surface) return {};
    const SectionUse section(*dc);
    const POINT a = dc->ToSurface(dc->ToDevice(x, y));
    const POINT b = dc->ToSurface(dc->ToDevice(x + width, y + height));
    // The source DC's mapping or a negative size can swap the corners, so they are put in order: y
    // values of 50 and 20 give top 20 and bottom 50.
    area = RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    const Surface& bitmap = *dc->surface;
    return wmf::PackSurfaceArea(bitmap, RECT{0, 0, bitmap.Width(), bitmap.Height()});
}

// As the system records them: the whole source bitmap, with the source
// rectangle in its pixels.
BOOL MetafileRecording::BitBlt(int x, int y, int width, int height, HDC source, int xSource, int ySource,
                               DWORD rop) {
    // An operation that ignores the source needs no bitmap, and the source DC is not even looked
    // at. PATCOPY has the code byte 0xF0, whose source bits pair up equal, so it goes to PatBlt;
    // SRCCOPY with 0xCC does not.
    if (!UsesSource(rop)) return PatBlt(x, y, width, height, rop);
    RECT area{};
    const std::vector<uint8_t> dib = SourceDib(source, xSource, ySource, width, height, area);
    if (dib.empty()) return FALSE;
    wmf::Params params = wmf::Params().Dword(rop).Coord(area.top).Coord(area.left);
    params.Coord(height).Coord(width).Coord(y).Coord(x).Bytes(dib.data(), dib.size());
    excerptPlaysAlike_ = false;  // played back as StretchDIBits
    return Shape(META_DIBBITBLT, params);
}

// A stretch stays one, of any sizes and raster operation, while there is a
// source bitmap to record.
BOOL MetafileRecording::StretchBlt(int x, int y, int width, int height, HDC source, int xSource, int ySource,
                                   int widthSource, int heightSource, DWORD rop) {
    RECT area{};
    const std::vector<uint8_t> dib = SourceDib(source, xSource, ySource, widthSource, heightSource, area);
    // Without a bitmap the call can still be recorded as a pattern blit, provided the operation
    // does not read the source.
    if (dib.empty()) return UsesSource(rop) ? FALSE : PatBlt(x, y, width, height, rop);
    // The source size is taken from area, so it is in bitmap pixels and not negative, whatever
    // units the caller's DC uses. The destination size keeps its sign.
    wmf::Params params = wmf::Params().Dword(rop).Coord(area.bottom - area.top).Coord(area.right - area.left);
    params.Coord(area.top).Coord(area.left).Coord(height).Coord(width).Coord(y).Coord(x);
    params.Bytes(dib.data(), dib.size());
    excerptPlaysAlike_ = false;  // played back as StretchDIBits
    return Shape(META_DIBSTRETCHBLT, params);
}

int MetafileRecording::StretchDIBits(int xDest, int yDest, int widthDest, int heightDest, int xSource, int ySource,
                                     int widthSource, int heightSource, const void* bits,
                                     const struct tagBITMAPINFO* info, UINT usage, DWORD rop) {
    if (!info) return 0;
    const std::vector<uint8_t> dib = wmf::PackDib(*info, bits, usage);
    if (dib.empty()) return 0;
    wmf::Params params = wmf::Params().Dword(rop).Word(uint16_t(usage));
    params.Coord(heightSource).Coord(widthSource).Coord(ySource).Coord(xSource);
    params.Coord(heightDest).Coord(widthDest).Coord(yDest).Coord(xDest);
    params.Bytes(dib.data(), dib.size());
    // excerptPlaysAlike_ stays as it is, since this record plays back as the same call.
    Write(META_STRETCHDIB, params);
    // The answer is a number of source lines, so the sign of a mirrored height is dropped.
    return std::abs(heightSource);
}

// Input may be null when its size is 0. The output buffer is left alone, since no device is there
// to answer.
int MetafileRecording::Escape(int escape, int inputSize, LPCSTR input, LPVOID) {
    if (inputSize < 0 || inputSize > 2 * kMaxCount || (inputSize > 0 && !input)) return 0;
    Write(META_ESCAPE, wmf::Params().Word(uint16_t(escape)).Word(uint16_t(inputSize)).Bytes(input, size_t(inputSize)));
    return 1;
}

}  // namespace vxp::gdi
