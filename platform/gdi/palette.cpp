// Logical palettes and nearest colours.
#include <algorithm>
#include <climits>

#include "platform/gdi/dc.h"
#include "platform/gdi/metafile_recorder.h"
#include "platform/gdi/gdi_object.h"

using namespace vxp::gdi;

namespace {

// Squared distance, enough for comparing. The largest value, 3 * 255 * 255 = 195075, fits an int
// easily.
int Distance(const PALETTEENTRY& e, COLORREF c) {
    int dr = int(e.peRed) - GetRValue(c), dg = int(e.peGreen) - GetGValue(c), db = int(e.peBlue) - GetBValue(c);
    return dr * dr + dg * dg + db * db;
}

// Looks at each entry in turn. An empty list gives CLR_INVALID.
UINT NearestIndex(const std::vector<PALETTEENTRY>& entries, COLORREF color) {
    UINT best = CLR_INVALID;
    int bestDistance = INT_MAX;
    for (size_t i = 0; i < entries.size(); ++i) {
        int d = Distance(entries[i], color);
        // Strictly less, so of equally near entries the first one wins.
        if (d < bestDistance) bestDistance = d, best = UINT(i);
    }
    return best;
}

COLORREF EntryColor(const PALETTEENTRY& e) { return RGB(e.peRed, e.peGreen, e.peBlue); }

}  // namespace

HPALETTE CreatePalette(const LOGPALETTE* palette) {
    if (!palette || palette->palVersion != 0x300 || palette->palNumEntries == 0) return HPALETTE();
    PaletteObject object;
    // The entries follow the header in the caller's memory, which must hold palNumEntries of them.
    // They are copied, so the caller may free the structure afterwards.
    object.entries.assign(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
    return HPALETTE(AddObject(std::move(object)));
}

HPALETTE SelectPalette(HDC handle, HPALETTE palette, BOOL) {
    DcRecord* dc = FindDc(handle);
    if (!dc || !FindPalette(palette)) return HPALETTE();
    if (dc->recorder) return dc->recorder->SelectPalette(palette);
    HPALETTE previous = dc->state.palette;
    // The new palette is retained before the old one is released. In the other order, selecting
    // the palette already selected could drop its last reference.
    RetainObject(palette);
    dc->state.palette = palette;
    ReleaseObject(previous);
    return previous;
}

// Only a palette display maps entries into the system palette.
UINT RealizePalette(HDC handle) {
    DcRecord* dc = FindDc(handle);
    if (!dc) return UINT(GDI_ERROR);
    if (dc->recorder) return dc->recorder->RealizePalette();
    const PaletteObject* palette = FindPalette(dc->state.palette);
    // Gives the full entry count on each call, whether or not the palette was realized before;
    // deeper displays give 0.
    return dc->bitsPixel <= 8 && palette ? UINT(palette->entries.size()) : 0;
}

COLORREF GetNearestColor(HDC handle, COLORREF color) {
    DcRecord* dc = FindDc(handle);
    if (!dc) return CLR_INVALID;
    const PaletteObject* palette = FindPalette(dc->state.palette);
    // A palette index is looked up before the monochrome and depth checks, so it gives the entry's
    // own colour on any DC.
    if ((color >> 24) == 0x01) {
        size_t index = color & 0xFFFFu;
        return palette && index < palette->entries.size() ? EntryColor(palette->entries[index]) : RGB(0, 0, 0);
    }
    color &= 0x00FFFFFFu;
    // White from an average of 128 upwards: (128, 128, 128) sums to 384 and gives white, (127,
    // 128, 128) sums to 383 and gives black.
    if (dc->monochrome) return GetRValue(color) + GetGValue(color) + GetBValue(color) >= 3 * 128 ? RGB(255, 255, 255) : 0;
    if (dc->bitsPixel > 8 || !palette) return color;
    // A palette display shows the nearest of the system colours and the
    // selected palette's.
    std::vector<PALETTEENTRY> shown = FindPalette(StockObject(DEFAULT_PALETTE))->entries;
    // Appended after the system colours, so on a tie NearestIndex prefers a system colour.
    shown.insert(shown.end(), palette->entries.begin(), palette->entries.end());
    return EntryColor(shown[NearestIndex(shown, color)]);
}

UINT GetNearestPaletteIndex(HPALETTE handle, COLORREF color) {
    const PaletteObject* palette = FindPalette(handle);
    return palette ? NearestIndex(palette->entries, color & 0x00FFFFFFu) : UINT(CLR_INVALID);
}

UINT GetPaletteEntries(HPALETTE handle, UINT start, UINT count, LPPALETTEENTRY entries) {
    const PaletteObject* palette = FindPalette(handle);
    if (!palette) return 0;
    UINT size = UINT(palette->entries.size());
    // A null buffer asks for the palette's size; start and count are then ignored.
    if (!entries) return size;
    if (start >= size) return 0;
    // start is below size here, so the subtraction cannot wrap. With 16 entries, start 10 and
    // count 20, 6 are copied.
    UINT n = std::min(count, size - start);
    std::copy_n(palette->entries.begin() + start, n, entries);
    return n;
}
