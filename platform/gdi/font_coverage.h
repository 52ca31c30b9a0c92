// 8-bit coverage images in device pixels: glyphs, underlines and text boxes
// are rasterized into them, then blended onto a DC in one colour.
#pragma once

#include <cstdint>
#include <vector>

#include "vxplatform.h"

namespace vxp::gdi::font {

struct CoverageMask {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height, top row first

    bool Empty() const { return width <= 0 || height <= 0; }
    // Keeps only the part inside the device rectangle.
    void Crop(const RECT& bounds);
};

// Coverage from 8-bit or 1-bit rows (FreeType's bitmaps) placed at (left, top).
CoverageMask MaskFromBits(const unsigned char* bits, int pitch, int width, int height, bool oneBit, int left,
                          int top);

// Overlapping parts keep the larger coverage, as glyphs drawn one after the
// other in one colour would.
CoverageMask Compose(const std::vector<CoverageMask>& parts);

// A device-space polygon point; y grows downward.
struct DevicePoint {
    double x;
    double y;
};

// Fills the polygon (non-zero winding) within the limit rectangle.  Aliased
// fills cover a pixel whose centre lies inside; antialiased ones take the
// exact area.
CoverageMask RasterizePolygon(const std::vector<DevicePoint>& points, bool aliased, const RECT& limit);

// The intersection, empty (right <= left) when they do not meet.
RECT IntersectRects(const RECT& a, const RECT& b);

}  // namespace vxp::gdi::font
