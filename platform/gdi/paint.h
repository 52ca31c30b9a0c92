// What a pen or brush puts on each pixel: a solid colour, a hatch or a
// pattern aligned to the brush origin, combined with the DC's ROP2.
#pragma once

#include <optional>

#include "platform/gdi/dc.h"

namespace vxp::gdi {

// The surface word a COLORREF draws as on this DC: palette indexes resolved,
// black or white on a monochrome bitmap.
uint32_t DevicePixel(const DcRecord& dc, COLORREF color);

struct Paint {
    enum class Kind : uint8_t { Solid, Hatch, Pattern };
    Kind kind = Kind::Solid;
    uint32_t color = 0;       // solid colour, hatch lines
    uint32_t background = 0;  // between hatch lines when opaque; a monochrome pattern's white
    bool opaqueBackground = true;
    int hatch = 0;
    const Surface* pattern = nullptr;
    bool monochromePattern = false;
    POINT origin{0, 0};  // the brush origin on the surface
    int rop2 = R2_COPYPEN;

    bool IsPlainCopy() const { return kind == Kind::Solid && rop2 == R2_COPYPEN; }
    // The source word at surface pixel (x, y); false where the pixel is left
    // alone (a transparent hatch background).
    bool Source(int x, int y, uint32_t& out) const;
};

Paint SolidPaint(const DcRecord& dc, COLORREF color);
// Null for a null brush or a handle that is not a brush.
std::optional<Paint> BrushPaint(const DcRecord& dc, HBRUSH brush);

}  // namespace vxp::gdi
