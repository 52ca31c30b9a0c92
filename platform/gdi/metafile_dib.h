// Packed DIBs (BITMAPINFOHEADER, colour table, pixels) as metafile records
// carry them for blits and pattern brushes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdi/surface.h"
#include "vxplatform.h"

namespace vxp::gdi::wmf {

// A 24-bit bottom-up DIB of the surface pixels inside area (device
// coordinates); pixels outside the surface are black.
std::vector<uint8_t> PackSurfaceArea(const Surface& surface, const RECT& area);
// A 1-bit DIB (black, white) of a monochrome pattern: non-black is white.
std::vector<uint8_t> PackMonochrome(const Surface& surface);
// A packed DIB from a BITMAPINFO and separate pixels, as StretchDIBits takes
// them; empty when the header is not one we can size.
std::vector<uint8_t> PackDib(const BITMAPINFO& info, const void* bits, UINT usage);

// The parts of a packed DIB held in a buffer: sizes checked against it.
struct DibLayout {
    size_t headerAndColors = 0;  // header, masks and colour table
    size_t pixels = 0;
    int width = 0;
    int height = 0;  // negative for top-down rows
    int bitCount = 0;
};
// Nothing when the header is malformed or the pixels run past size.
bool MeasureDib(const uint8_t* data, size_t size, UINT usage, DibLayout& layout);

// The pixels of a packed DIB of 1, 4, 8, 24 or 32 bits without compression;
// null when it is malformed or of another kind.
std::shared_ptr<Surface> UnpackDib(const uint8_t* data, size_t size, UINT usage);

}  // namespace vxp::gdi::wmf
