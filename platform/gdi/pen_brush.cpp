// Pens and brushes.
#include <cstdint>
#include <cstdlib>

#include "platform/gdi/dib_section.h"
#include "platform/gdi/gdi_object.h"

using namespace vxp::gdi;

namespace {

// The accepted styles run without gaps from PS_SOLID, which is 0, to PS_INSIDEFRAME, so one
// comparison is enough.
bool ValidPenStyle(UINT style) { return style <= PS_INSIDEFRAME; }
bool ValidHatch(ULONG_PTR hatch) { return hatch <= HS_DIAGCROSS; }

HBRUSH AddBrush(BrushObject brush) { return HBRUSH(AddObject(std::move(brush))); }

// A pattern brush keeps its own copy of the bitmap's pixels, so the bitmap
// may be changed or deleted afterwards.
HBRUSH CreatePatternFrom(HBITMAP handle) {
    BitmapObject* bitmap = FindBitmap(handle);
    if (!bitmap || !bitmap->surface) return HBRUSH();
    const SectionUse section(bitmap);
    const Surface& source = *bitmap->surface;
    std::shared_ptr<Surface> copy = Surface::Create(source.Width(), source.Height());
    if (!copy) return HBRUSH();
    for (int y = 0; y < source.Height(); ++y)
        std::copy_n(source.Row(y), source.Width(), copy->Row(y));
    BrushObject brush;
    // The bitmap's handle is stored only as a value; drawing uses the copy.
    brush.logBrush = LOGBRUSH{BS_PATTERN, 0, ULONG_PTR(handle.value)};
    brush.pattern = std::move(copy);
    // Recorded now because the copy holds only pixels. BrushPaint passes it on to decide whether
    // the DC's text and background colours replace the pattern's.
    brush.monochromePattern = bitmap->bitsPixel == 1;
    return AddBrush(std::move(brush));
}

}  // namespace

// A null pen or brush is the stock one, as on the system: nothing to
// create, nothing to free.
HPEN CreatePenIndirect(const LOGPEN* pen) {
    if (!pen || !ValidPenStyle(pen->lopnStyle & PS_STYLE_MASK)) return HPEN();
    if ((pen->lopnStyle & PS_STYLE_MASK) == PS_NULL) return HPEN(GetStockObject(NULL_PEN));
    LOGPEN record = *pen;
    // A negative width counts by its size, -3 as 3. INT32_MIN has no positive counterpart, so
    // std::abs would overflow and the largest width is taken instead.
    record.lopnWidth.x = record.lopnWidth.x == INT32_MIN ? INT32_MAX : std::abs(record.lopnWidth.x);
    record.lopnWidth.y = 0;
    return HPEN(AddObject(PenObject{record}));
}

HPEN CreatePen(int style, int width, COLORREF color) {
    LOGPEN pen{UINT(style), POINT{width, 0}, color};
    // The sign must be tested here, since CreatePenIndirect looks only at the masked bits: -16
    // would leave 0 there and pass as PS_SOLID.
    return style < 0 ? HPEN() : CreatePenIndirect(&pen);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
    if (!brush) return HBRUSH();
    switch (brush->lbStyle) {
    // Built from the fields that matter for the style, so a stray lbHatch from the caller is not
    // kept.
    case BS_SOLID: return AddBrush(BrushObject{LOGBRUSH{BS_SOLID, brush->lbColor, 0}, nullptr, false});
    case BS_NULL: return HBRUSH(GetStockObject(NULL_BRUSH));
    case BS_HATCHED:
        if (!ValidHatch(brush->lbHatch)) return HBRUSH();
        return AddBrush(BrushObject{LOGBRUSH{BS_HATCHED, brush->lbColor, brush->lbHatch}, nullptr, false});
    // For a pattern, lbHatch carries the bitmap's handle.
    case BS_PATTERN: return CreatePatternFrom(HBITMAP(uint32_t(brush->lbHatch)));
    default: return HBRUSH();
    }
}

HBRUSH CreateSolidBrush(COLORREF color) {
    LOGBRUSH brush{BS_SOLID, color, 0};
    return CreateBrushIndirect(&brush);
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
    if (hatch < 0) return HBRUSH();
    LOGBRUSH brush{BS_HATCHED, color, ULONG_PTR(hatch)};
    return CreateBrushIndirect(&brush);
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) { return CreatePatternFrom(bitmap); }
