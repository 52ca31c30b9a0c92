// Device-independent bitmap bits: the layout a BITMAPINFO describes, and
// conversion of its scan lines to and from surfaces.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/gdi/surface.h"
#include "vxplatform.h"

namespace vxp::gdi {

struct DcRecord;

struct DibLayout {
    int width = 0;
    int height = 0;  // always positive
    int bitCount = 0;
    bool topDown = false;
    size_t rowBytes = 0;
    uint32_t masks[3] = {0, 0, 0};  // red, green, blue for 16 and 32 bits
    std::vector<uint32_t> palette;  // surface words, for 1, 4 and 8 bits

    // Null for a header we do not read (a size that cannot be allocated, an
    // unknown depth or compression, a missing colour table).  Colour-table
    // indexes (DIB_PAL_COLORS) resolve through the DC's palette.
    static std::optional<DibLayout> From(const BITMAPINFO* info, UINT usage, const DcRecord* dc);
    size_t ImageBytes() const { return rowBytes * size_t(height); }
    // The surface row holding scan line `scan` (0 is the bottom line of a
    // bottom-up DIB, the top line of a top-down one).
    int RowOfScan(int scan) const { return topDown ? scan : height - 1 - scan; }
    // The bytes the colour table and masks take after a header of this kind.
    static size_t ColorTableBytes(const BITMAPINFOHEADER& header, UINT usage);
};

// Reads `scans` scan lines from startScan on into the surface (same size
// as the layout); returns the lines read.
int DecodeDibScans(const DibLayout& layout, const uint8_t* bits, int startScan, int scans, Surface& target);
// Writes scan lines of the surface in the layout's format: paletted depths
// take the nearest table entry (1 bit: entry 1 for its own colour, else 0);
// returns the lines written.
int EncodeDibScans(const Surface& source, const DibLayout& layout, int startScan, int scans, uint8_t* bits);
// A whole DIB as a new surface, or null.
std::shared_ptr<Surface> DecodeDib(const DibLayout& layout, const uint8_t* bits);

}  // namespace vxp::gdi
