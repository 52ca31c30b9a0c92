// GDI objects (pens, brushes, fonts, bitmaps, regions, palettes) and their
// handle table.  An object selected into a DC (or held by a saved DC state)
// is only marked by DeleteObject and freed when the last use lets it go.
#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "platform/gdi/dib_format.h"
#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"
#include "vxplatform.h"

namespace vxp::gdi {

enum class ObjectKind : uint8_t {
    Pen = OBJ_PEN,
    Brush = OBJ_BRUSH,
    Palette = OBJ_PAL,
    Font = OBJ_FONT,
    Bitmap = OBJ_BITMAP,
    Region = OBJ_REGION,
};

struct PenObject {
    LOGPEN logPen{};
};

struct BrushObject {
    LOGBRUSH logBrush{};
    // BS_PATTERN: the pattern's pixels; a monochrome pattern's black pixels
    // take the DC's text colour and its white ones the background colour.
    std::shared_ptr<const Surface> pattern;
    bool monochromePattern = false;
};

struct FontObject {
    LOGFONTA logFont{};
    // The text engine's matched face for this font, created on first use.
    std::shared_ptr<void> face;
};

// The caller's pixels of a DIB section below 32 bits, in their own format
// beside the surface that drawing uses (dib_section.h keeps the two level).
struct SectionBits {
    DibLayout layout;
    std::vector<uint8_t> bits;
    int users = 0;  // drawing calls at work on the surface
};

struct BitmapObject {
    std::shared_ptr<Surface> surface;
    int bitsPixel = 32;  // what GetObject reports: 1 for monochrome bitmaps
    bool dibSection = false;
    HDC selectedInto;  // a bitmap is selected into one DC at a time
    std::shared_ptr<SectionBits> section;  // DIB sections of 1 to 24 bits
};

struct PaletteObject {
    std::vector<PALETTEENTRY> entries;
};

struct RegionObject {
    Region region;
};

using ObjectData = std::variant<PenObject, BrushObject, FontObject, BitmapObject, PaletteObject, RegionObject>;

struct GdiObject {
    ObjectKind kind;
    ObjectData data;
    bool stock = false;
    int uses = 0;  // selections into DCs and saved DC states
    bool deletePending = false;
};

// Adds an object to the table; returns its handle (null if the table is full).
HGDIOBJ AddObject(ObjectData data);
GdiObject* FindObject(HGDIOBJ handle);

// The object's data if the handle is live and of that kind, else null.
template <class T>
T* FindObjectAs(HGDIOBJ handle) {
    GdiObject* object = FindObject(handle);
    return object ? std::get_if<T>(&object->data) : nullptr;
}

inline PenObject* FindPen(HGDIOBJ h) { return FindObjectAs<PenObject>(h); }
inline BrushObject* FindBrush(HGDIOBJ h) { return FindObjectAs<BrushObject>(h); }
inline FontObject* FindFont(HGDIOBJ h) { return FindObjectAs<FontObject>(h); }
inline BitmapObject* FindBitmap(HGDIOBJ h) { return FindObjectAs<BitmapObject>(h); }
inline PaletteObject* FindPalette(HGDIOBJ h) { return FindObjectAs<PaletteObject>(h); }
inline Region* FindRegion(HGDIOBJ h) {
    RegionObject* object = FindObjectAs<RegionObject>(h);
    return object ? &object->region : nullptr;
}

// A DC or saved state starts or stops using an object; the last release of
// an object deleted meanwhile frees it.
void RetainObject(HGDIOBJ handle);
void ReleaseObject(HGDIOBJ handle);

// Fill calls take COLOR_x + 1 in place of a brush and paint that system
// colour; the window layer, which keeps the colours, gives their brushes.
void SetSystemColorBrushes(HBRUSH (*brushOf)(int index));
// The brush a fill call means: a system colour's brush for COLOR_x + 1,
// else the handle as given.
HBRUSH FillBrush(HBRUSH brush);

// The stock object of a GetStockObject index, or null.
HGDIOBJ StockObject(int index);
// The 1 x 1 monochrome bitmap selected into a new memory DC.
HBITMAP DefaultBitmap();

}  // namespace vxp::gdi
