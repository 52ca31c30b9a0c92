/*
 * Keeps the device contexts behind HDC handles: it creates and deletes them, selects objects into
 * them, saves and restores their state, and blends coverage masks onto their surfaces. A DcState
 * holds a counted reference to each object it names, so selecting, saving, restoring and deleting
 * must keep retains and releases in step. A memory DC draws on the surface of its selected bitmap,
 * while window and display DCs keep the surface they were created with. The clip in surface pixels
 * is computed on demand and cached, so a change to the surface, the origin or either clip has to
 * be followed by InvalidateClip. DCs with a recorder pass saving, restoring and selecting on to
 * it.
 */
#include "platform/gdi/dc.h"

#include <algorithm>
#include <strings.h>

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/gdi/banded_lines.h"
#include "platform/gdi/dib_section.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/metafile_recorder.h"
#include "platform/gdi/msimg32.h"
#include "platform/gdi/print_dc.h"
#include "platform/kernel/handle_table.h"

namespace vxp::gdi {
namespace {

// Allocated once and never destroyed, so handles can still be looked up while other statics are
// being torn down at exit.
HandleTable<DcRecord>& Dcs() {
    static HandleTable<DcRecord>& table = *new HandleTable<DcRecord>(HandleKind::Dc);
    return table;
}

// Every DC user can find msimg32's entries, however they reach them.
const bool kMsimg32Ready = (RegisterMsimg32Entries(), true);

ScreenSettings& ScreenState() {
    static ScreenSettings settings;
    return settings;
}

// The pixels of the virtual screen, made when first drawn on.
std::shared_ptr<Surface> ScreenSurface() {
    // A change of screen size makes a new white surface on the next call; DCs created earlier go
    // on sharing the old one.
    static std::shared_ptr<Surface> surface;
    const ScreenSettings& s = ScreenState();
    if (!surface || surface->Width() != s.width || surface->Height() != s.height) {
        surface = Surface::Create(s.width, s.height);
        if (surface) surface->Fill(0xFFFFFF);
    }
    return surface;
}

// The one list of counted handles in a state. SaveDC, RestoreDC and DeleteDC all go through it, so
// a handle missing here would be neither retained nor released with its state.
void ForEachHandle(const DcState& state, void (*visit)(HGDIOBJ)) {
    visit(state.pen);
    visit(state.brush);
    visit(state.font);
    visit(state.bitmap);
    visit(state.palette);
}

DcState DefaultState() {
    DcState state;
    state.pen = HPEN(StockObject(BLACK_PEN));
    state.brush = HBRUSH(StockObject(WHITE_BRUSH));
    state.font = HFONT(StockObject(SYSTEM_FONT));
    state.palette = HPALETTE(StockObject(DEFAULT_PALETTE));
    return state;
}

// The handle is stored in the record as well, because bitmaps name the DC they are selected into
// by it.
HDC AddDc(std::unique_ptr<DcRecord> record) {
    DcRecord* dc = record.get();
    dc->handle = HDC(Dcs().Add(std::move(record)));
    return dc->handle;
}

std::unique_ptr<DcRecord> NewDc(DcKind kind) {
    auto dc = std::make_unique<DcRecord>();
    dc->kind = kind;
    dc->state = DefaultState();
    const ScreenSettings& screen = Screen();
    dc->logPixelsX = dc->logPixelsY = screen.logPixels;
    dc->bitsPixel = screen.bitsPixel;
    return dc;
}

// Needs dc.handle to be set already. A stock bitmap gets no owner, so several DCs can hold it at
// once. The clip is invalidated because it depends on the surface's size.
void BindBitmap(DcRecord& dc, HBITMAP handle) {
    BitmapObject* bitmap = FindBitmap(handle);
    dc.surface = bitmap ? bitmap->surface : nullptr;
    dc.monochrome = bitmap && bitmap->bitsPixel == 1;
    if (bitmap && !FindObject(handle)->stock) bitmap->selectedInto = dc.handle;
    dc.InvalidateClip();
}

void UnbindBitmap(DcRecord& dc, HBITMAP handle) {
    BitmapObject* bitmap = FindBitmap(handle);
    if (bitmap && bitmap->selectedInto == dc.handle) bitmap->selectedInto = HDC();
}

// The new object is retained before the old one is released, so selecting the object already in
// the slot cannot drop its last reference.
HGDIOBJ Swap(HGDIOBJ& slot, HGDIOBJ object) {
    HGDIOBJ previous = slot;
    RetainObject(object);
    slot = object;
    ReleaseObject(previous);
    return previous;
}

template <class H>
HGDIOBJ SwapTyped(H& slot, HGDIOBJ object) {
    // Swap needs an HGDIOBJ it can refer to, so the typed handle goes through a local copy and
    // back.
    HGDIOBJ generic = slot;
    HGDIOBJ previous = Swap(generic, object);
    slot = H(generic);
    return previous;
}

// Called with an object SelectObject has found to be a bitmap. Only memory DCs take one, and a
// bitmap held by another DC is refused; reselecting the DC's own bitmap works, since its owner is
// cleared and then set again.
HGDIOBJ SelectBitmap(DcRecord& dc, HGDIOBJ object) {
    BitmapObject* bitmap = FindBitmap(object);
    if (dc.kind != DcKind::Memory || (bitmap->selectedInto && bitmap->selectedInto != dc.handle)) return HGDIOBJ();
    UnbindBitmap(dc, dc.state.bitmap);
    HGDIOBJ previous = SwapTyped(dc.state.bitmap, object);
    BindBitmap(dc, dc.state.bitmap);
    return previous;
}

}  // namespace

DcRecord* FindDc(HDC dc) { return dc ? Dcs().Find(dc.value) : nullptr; }

// Intersects the surface's box with the device clip and the application's clip, both moved from
// device to surface coordinates. With the origin at (10, 20), a clip of (0, 0, 50, 40) becomes
// (10, 20, 60, 60). Without a surface the result is empty.
const Region& DcRecord::SurfaceClip() {
    if (surfaceClip_) return *surfaceClip_;
    Region clip = surface ? Region(RECT{0, 0, surface->Width(), surface->Height()}) : Region();
    for (const std::optional<Region>* part : {&deviceClip, &state.clip}) {
        if (!*part) continue;
        Region shifted = **part;
        shifted.Offset(deviceOrigin.x, deviceOrigin.y);
        clip.Intersect(shifted);
    }
    surfaceClip_ = std::move(clip);
    return *surfaceClip_;
}

// Shared rather than returned by reference, so a Canvas keeps its rectangles even if the DC's clip
// changes meanwhile.
std::shared_ptr<const std::vector<RECT>> DcRecord::SurfaceClipRects() {
    if (!surfaceClipRects_) surfaceClipRects_ = std::make_shared<const std::vector<RECT>>(SurfaceClip().Rects());
    return surfaceClipRects_;
}

const ScreenSettings& Screen() { return ScreenState(); }

void SetScreen(const ScreenSettings& settings) { ScreenState() = settings; }

HDC CreateSurfaceDc(std::shared_ptr<Surface> surface, POINT origin, const Region* clip) {
    if (!surface) return HDC();
    auto dc = NewDc(DcKind::Window);
    dc->surface = std::move(surface);
    dc->deviceOrigin = origin;
    if (clip) dc->deviceClip = *clip;
    return AddDc(std::move(dc));
}

// Replaces the origin and the device clip together; a null clip lifts the device clip. The
// application's own clip region stays in force and moves with the origin.
BOOL SetSurfaceDcClip(HDC handle, POINT origin, const Region* clip) {
    DcRecord* dc = FindDc(handle);
    if (!dc || dc->kind != DcKind::Window) return FALSE;
    dc->deviceOrigin = origin;
    dc->deviceClip.reset();
    if (clip) dc->deviceClip = *clip;
    dc->InvalidateClip();
    return TRUE;
}

HDC CreateRecordingDc(std::shared_ptr<MetafileRecorder> recorder) {
    if (!recorder) return HDC();
    auto dc = NewDc(DcKind::Metafile);
    dc->recorder = std::move(recorder);
    return AddDc(std::move(dc));
}

HDC CreateScreenDc() {
    auto dc = NewDc(DcKind::Display);
    dc->surface = ScreenSurface();
    return AddDc(std::move(dc));
}

namespace {

// `source` over `dest` at coverage a of 255, each channel s * a + d * (255
// - a) over 255 rounded to nearest.  Red and blue share one word: neither
// sum reaches 2^16, and (v + (v >> 8)) >> 8 with v = x + 128 is exactly
// (x + 127) / 255 there.
uint32_t BlendPixel(uint32_t source, uint32_t dest, unsigned a) {
    constexpr uint32_t kRedBlue = 0x00FF00FF;
    const unsigned rest = 255 - a;
    // Worked for blue 200 over 100 at coverage 128: 25600 + 12700 + 128 = 38428, and (38428 + 150)
    // >> 8 = 150.
    uint32_t redBlue = (source & kRedBlue) * a + (dest & kRedBlue) * rest + 0x00800080;
    // The inner mask drops the low bits of red that the shift moves into blue's half.
    redBlue = ((redBlue + ((redBlue >> 8) & kRedBlue)) >> 8) & kRedBlue;
    uint32_t green = ((source >> 8) & 0xFF) * a + ((dest >> 8) & 0xFF) * rest + 0x80;
    green = (green + (green >> 8)) >> 8;
    return redBlue | green << 8;
}

#if defined(__SSE2__)
// BlendPixel on four pixels at once, whose coverages are the bytes of
// `coverage`, lowest first: each channel in a 16-bit lane, where
// s * a + d * (255 - a) + 128 stays below 2^16.  Uncovered pixels keep
// their word whole, as the one-pixel loop leaves them.
void BlendFour(uint32_t* pixels, uint32_t coverage, uint32_t source) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i dest = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
    const __m128i bytes = _mm_cvtsi32_si128(int(coverage));
    // Repeats each coverage byte four times, once for every channel of its pixel.
    const __m128i spread = _mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, bytes), _mm_unpacklo_epi8(bytes, bytes));
    const __m128i full = _mm_set1_epi16(255), half = _mm_set1_epi16(128);
    const __m128i colour = _mm_unpacklo_epi8(_mm_set1_epi32(int(source)), zero);
    const auto blend = [&](__m128i d, __m128i a) {
        // The largest sum, 255 * 255 + 128 = 65153, fits the lane only as an unsigned number,
        // hence the logical shifts below.
        const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(colour, a), _mm_mullo_epi16(d, _mm_sub_epi16(full, a)));
        const __m128i v = _mm_add_epi16(sum, half);
        return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
    };
    const __m128i low = blend(_mm_unpacklo_epi8(dest, zero), _mm_unpacklo_epi8(spread, zero));
    const __m128i high = blend(_mm_unpackhi_epi8(dest, zero), _mm_unpackhi_epi8(spread, zero));
    const __m128i blended = _mm_and_si128(_mm_packus_epi16(low, high), _mm_set1_epi32(0x00FFFFFF));
    // Compared per pixel, not per byte: a pixel with zero coverage yields all ones and keeps its
    // old word, top byte included.
    const __m128i uncovered = _mm_cmpeq_epi32(spread, zero);
    const __m128i result = _mm_or_si128(_mm_and_si128(uncovered, dest), _mm_andnot_si128(uncovered, blended));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), result);
}
#endif

}  // namespace

// The mask's top left pixel goes to (deviceX, deviceY), with pitch bytes from row to row. The box
// may reach outside the surface.
void BlendCoverage(DcRecord& dc, int deviceX, int deviceY, const uint8_t* mask, int width, int height, int pitch,
                   COLORREF color) {
    if (!mask || width <= 0 || height <= 0 || !dc.surface) return;
    const POINT at = dc.ToSurface(POINT{deviceX, deviceY});
    const RECT box{at.x, at.y, at.x + width, at.y + height};
    const uint32_t pixel = ColorToPixel(color & 0xFFFFFF);
    // Held blends are handed over with the whole box, before any clipping is done here.
    if (dc.heldBlends) return dc.heldBlends->AddBlend(dc, box, mask, pitch, pixel);
    // Has to live until the last rectangle is blended, as a DIB section's bits go out when it
    // ends.
    const SectionUse section(dc);
    Region area(box);
    area.Intersect(dc.SurfaceClip());
    for (const RECT& r : area.Rects()) BlendCoverageRect(*dc.surface, r, mask, at, pitch, pixel);
}

// Checks no bounds: r must lie within both the surface and the mask placed at `at`.
void BlendCoverageRect(Surface& surface, const RECT& r, const uint8_t* mask, POINT at, int pitch, uint32_t pixel) {
    for (int y = r.top; y < r.bottom; ++y) {
        uint32_t* row = surface.Row(y);
        // Biased so that surface x indexes it. With at.x 10 and pitch 16, x 12 in the mask's third
        // row reads mask[2 * 16 + 2].
        const uint8_t* coverage = mask + ptrdiff_t(y - at.y) * pitch - at.x;
        int x = r.left;
#if defined(__SSE2__)
        // Most of a label's box is empty: four empty pixels cost one test.
        for (; x + 4 <= r.right; x += 4) {
            // Copied because the mask need not be aligned; the lowest byte is the leftmost pixel,
            // the order BlendFour expects.
            uint32_t four = 0;
            std::memcpy(&four, coverage + x, sizeof four);
            if (four) BlendFour(row + x, four, pixel);
        }
#endif
        // Takes the up to three pixels left over, or the whole row without SSE2.
        for (; x < r.right; ++x)
            if (const unsigned a = coverage[x]) row[x] = BlendPixel(pixel, row[x], a);
    }
}

}  // namespace vxp::gdi

using namespace vxp::gdi;

HDC CreateCompatibleDC(HDC handle) {
    DcRecord* source = FindDc(handle);
    // A null handle is allowed and keeps the screen's resolution and depth; a handle that names no
    // DC fails.
    if (handle && !source) return HDC();
    auto dc = NewDc(DcKind::Memory);
    if (source) {
        dc->logPixelsX = source->logPixelsX;
        dc->logPixelsY = source->logPixelsY;
        dc->bitsPixel = source->bitsPixel;
    }
    // Named but not bound: the DC has no surface until a bitmap is selected.
    dc->state.bitmap = DefaultBitmap();
    return AddDc(std::move(dc));
}

static bool IsDisplayName(LPCSTR name) {
    return name && (strcasecmp(name, "DISPLAY") == 0 || strcasecmp(name, "\\\\.\\DISPLAY1") == 0);
}

HDC CreateDCA(LPCSTR driver, LPCSTR device, LPCSTR output, const struct _devicemodeA* init) {
    if (IsDisplayName(driver) || (!driver && IsDisplayName(device))) return CreateScreenDc();
    return CreatePrinterDc(device, output, init);
}

HDC CreateICA(LPCSTR driver, LPCSTR device, LPCSTR output, const struct _devicemodeA* init) {
    return CreateDCA(driver, device, output, init);
}

BOOL DeleteDC(HDC handle) {
    DcRecord* dc = FindDc(handle);
    if (!dc) return FALSE;
    // Comes before the releases, while the bitmap is still sure to exist to have its owner
    // cleared.
    UnbindBitmap(*dc, dc->state.bitmap);
    ForEachHandle(dc->state, ReleaseObject);
    for (const DcState& state : dc->saved) ForEachHandle(state, ReleaseObject);
    Dcs().Remove(handle.value);
    return TRUE;
}

int SaveDC(HDC handle) {
    DcRecord* dc = FindDc(handle);
    if (!dc) return 0;
    if (dc->recorder) return dc->recorder->SaveDC();
    dc->saved.push_back(dc->state);
    ForEachHandle(dc->state, RetainObject);
    // The new depth is also the level to pass to RestoreDC for this state.
    return int(dc->saved.size());
}

BOOL RestoreDC(HDC handle, int saved) {
    DcRecord* dc = FindDc(handle);
    if (!dc) return FALSE;
    if (dc->recorder) return dc->recorder->RestoreDC(saved);
    int depth = int(dc->saved.size());
    // Negative levels count back from the newest: at depth 3, -1 gives 3 and -3 gives 1. Zero and
    // anything past either end fail below.
    int level = saved < 0 ? depth + 1 + saved : saved;
    if (level < 1 || level > depth) return FALSE;
    UnbindBitmap(*dc, dc->state.bitmap);
    ForEachHandle(dc->state, ReleaseObject);
    dc->state = std::move(dc->saved[size_t(level - 1)]);
    // The restored state's references move into dc->state, so only the levels above it are
    // released. Restoring level 2 of 3 takes saved[1], releases saved[2] and leaves one saved
    // state.
    for (size_t i = size_t(level); i < dc->saved.size(); ++i) ForEachHandle(dc->saved[i], ReleaseObject);
    dc->saved.resize(size_t(level - 1));
    // Only a memory DC draws into its selected bitmap; the others keep their surface.
    if (dc->kind == DcKind::Memory) BindBitmap(*dc, dc->state.bitmap);
    // Needed for the kinds that skip BindBitmap, since the restored state may bring another clip.
    dc->InvalidateClip();
    return TRUE;
}

HGDIOBJ SelectObject(HDC handle, HGDIOBJ object) {
    DcRecord* dc = FindDc(handle);
    GdiObject* target = FindObject(object);
    if (!dc || !target) return HGDIOBJ();
    if (dc->recorder) return dc->recorder->SelectObject(object);
    switch (target->kind) {
    case ObjectKind::Pen: return SwapTyped(dc->state.pen, object);
    case ObjectKind::Brush: return SwapTyped(dc->state.brush, object);
    case ObjectKind::Font: return SwapTyped(dc->state.font, object);
    case ObjectKind::Bitmap: return SelectBitmap(*dc, object);
    // The region is copied into the clip, not held, so what comes back is a complexity code rather
    // than a previous object.
    case ObjectKind::Region: return HGDIOBJ(uint32_t(SelectClipRgn(handle, HRGN(object))));
    case ObjectKind::Palette: return HGDIOBJ();
    }
    return HGDIOBJ();
}

HGDIOBJ GetCurrentObject(HDC handle, UINT type) {
    DcRecord* dc = FindDc(handle);
    if (!dc) return HGDIOBJ();
    if (dc->recorder) return HGDIOBJ();  // a metafile DC keeps no objects to ask for
    switch (type) {
    case OBJ_PEN: return dc->state.pen;
    case OBJ_BRUSH: return dc->state.brush;
    case OBJ_FONT: return dc->state.font;
    case OBJ_BITMAP: return dc->state.bitmap;
    case OBJ_PAL: return dc->state.palette;
    default: return HGDIOBJ();
    }
}
