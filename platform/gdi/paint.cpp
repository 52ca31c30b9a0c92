/*
 * Works out the source value a pen or brush gives at each pixel. SolidPaint and BrushPaint read
 * the DC's state once into a Paint, with colours already resolved by DevicePixel, and
 * Paint::Source then answers for single pixels without the DC. A later change to the DC does not
 * reach an existing Paint. A pattern Paint borrows the brush's surface, so the brush must outlive
 * it.
 */
#include "platform/gdi/paint.h"

#include "platform/gdi/gdi_object.h"
#include "platform/gdi/raster_ops.h"

namespace vxp::gdi {
namespace {

// Hatch lines in the 8 x 8 cell, relative to the brush origin.
bool HatchBit(int hatch, int x, int y) {
    // Masking also wraps negative offsets, -1 to 7, so the hatch runs on unbroken left of and
    // above the origin.
    x &= 7;
    y &= 7;
    bool horizontal = y == 0, vertical = x == 0;
    bool forward = x == y, backward = x + y == 7;
    switch (hatch) {
    case HS_HORIZONTAL: return horizontal;
    case HS_VERTICAL: return vertical;
    case HS_FDIAGONAL: return forward;
    case HS_BDIAGONAL: return backward;
    case HS_CROSS: return horizontal || vertical;
    case HS_DIAGCROSS: return forward || backward;
    default: return false;
    }
}

// The % operator keeps the sign of v, so a negative remainder is moved up: -1 with n = 8 gives 7.
// n must be positive.
int Wrap(int v, int n) {
    int r = v % n;
    return r < 0 ? r + n : r;
}

}  // namespace

uint32_t DevicePixel(const DcRecord& dc, COLORREF color) {
    // A high byte of 1 marks a palette index in the low 16 bits. An index past the palette's end
    // draws black.
    if ((color >> 24) == 0x01) {
        const PaletteObject* palette = FindPalette(dc.state.palette);
        size_t index = color & 0xFFFFu;
        color = palette && index < palette->entries.size()
                    ? RGB(palette->entries[index].peRed, palette->entries[index].peGreen, palette->entries[index].peBlue)
                    : RGB(0, 0, 0);
    }
    uint32_t pixel = ColorToPixel(color & kColorMask);
    return dc.monochrome ? ToMonochrome(pixel) : pixel;
}

bool Paint::Source(int x, int y, uint32_t& out) const {
    switch (kind) {
    case Kind::Solid: out = color; return true;
    case Kind::Hatch:
        if (HatchBit(hatch, x - origin.x, y - origin.y)) {
            out = color;
            return true;
        }
        // Written even when the result is false, so callers must go by the result and not by out.
        out = background;
        return opaqueBackground;
    case Kind::Pattern: {
        uint32_t p = pattern->Pixel(Wrap(x - origin.x, pattern->Width()), Wrap(y - origin.y, pattern->Height()));
        // In a monochrome pattern black pixels take the text colour and all others the background
        // colour.
        out = monochromePattern ? ((p & kColorMask) ? background : color) : (p & kColorMask);
        return true;
    }
    }
    return false;
}

Paint SolidPaint(const DcRecord& dc, COLORREF color) {
    Paint paint;
    paint.color = DevicePixel(dc, color);
    paint.rop2 = dc.state.rop2;
    return paint;
}

std::optional<Paint> BrushPaint(const DcRecord& dc, HBRUSH handle) {
    const BrushObject* brush = FindBrush(handle);
    if (!brush || brush->logBrush.lbStyle == BS_NULL) return std::nullopt;
    Paint paint = SolidPaint(dc, brush->logBrush.lbColor);
    paint.origin = dc.ToSurface(dc.state.brushOrg);
    if (brush->logBrush.lbStyle == BS_HATCHED) {
        paint.kind = Paint::Kind::Hatch;
        paint.hatch = int(brush->logBrush.lbHatch);
        paint.background = DevicePixel(dc, dc.state.bkColor);
        paint.opaqueBackground = dc.state.bkMode == OPAQUE;
    } else if (brush->logBrush.lbStyle == BS_PATTERN && brush->pattern) {
        paint.kind = Paint::Kind::Pattern;
        paint.pattern = brush->pattern.get();
        paint.monochromePattern = brush->monochromePattern;
        // Replaces the brush's own colour set by SolidPaint: a monochrome pattern is coloured by
        // the DC at the time of drawing.
        paint.color = DevicePixel(dc, dc.state.textColor);
        paint.background = DevicePixel(dc, dc.state.bkColor);
    }
    return paint;
}

}  // namespace vxp::gdi
