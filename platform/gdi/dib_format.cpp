/*
 * Turns a BITMAPINFO into a DibLayout and moves scan lines between that layout and 32-bit
 * surfaces. DibLayout::From does the checking and works out row size, masks and colour table once;
 * the decoding and encoding loops then rely on those fields without testing them again. Decoding
 * goes through ReadPixel, encoding through EncodeScan and WritePixel, and both find the surface
 * row with RowOfScan. Surface words hold red in bits 16 to 23, green in 8 to 15 and blue in the
 * low byte.
 */
#include "platform/gdi/dib_format.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"

namespace vxp::gdi {
namespace {

bool KnownDepth(int bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32; }

// The reserved byte of the quad is dropped, so table colours have a zero top byte; WritePixel
// relies on this when it compares a pixel with entry 1.
uint32_t QuadToPixel(const RGBQUAD& q) { return (uint32_t(q.rgbRed) << 16) | (uint32_t(q.rgbGreen) << 8) | q.rgbBlue; }

// A colour channel from a bit mask, widened to 8 bits.  A mask with gaps
// spans more bits than it counts: the result is cut to 8 bits so it never
// reaches the other channels.
uint32_t Channel(uint32_t value, uint32_t mask) {
    // An absent channel reads as 0. Without this test the shift below would be 32, which is
    // undefined for a 32-bit value.
    if (mask == 0) return 0;
    int shift = std::countr_zero(mask);
    int width = std::popcount(mask);
    uint32_t v = (value & mask) >> shift;
    if (width >= 8) return (v >> (width - 8)) & 0xFFu;
    // Repeats the high bits in the low ones so that full intensity reaches 255: the 5-bit value
    // 0x15 becomes 0xA8 | 0x05 = 0xAD, and 31 becomes 248 | 7 = 255. Below 4 bits the right shift
    // is held at 0, as a negative shift is undefined.
    return ((v << (8 - width)) | (v >> (2 * width - 8 > 0 ? 2 * width - 8 : 0))) & 0xFFu;
}

uint32_t MaskedPixel(uint32_t value, const uint32_t masks[3]) {
    return (Channel(value, masks[0]) << 16) | (Channel(value, masks[1]) << 8) | Channel(value, masks[2]);
}

uint32_t ReadPixel(const DibLayout& layout, const uint8_t* row, int x) {
    switch (layout.bitCount) {
    case 1:
    case 4:
    case 8: {
        int bits = layout.bitCount;
        int perByte = 8 / bits;
        unsigned byte = row[x / perByte];
        // The leftmost pixel sits in the highest bits. At 4 bits, x = 2 shifts byte 1 by 4 for the
        // high half, and x = 3 shifts it by 0 for the low half.
        unsigned index = (byte >> (8 - bits * (x % perByte + 1))) & ((1u << bits) - 1);
        // The colour table may be shorter than the depth allows; an index past its end reads as
        // black.
        return index < layout.palette.size() ? layout.palette[index] : 0;
    }
    // Joined from single bytes, low byte first, so the row needs no alignment.
    case 16: return MaskedPixel(uint32_t(row[2 * x]) | (uint32_t(row[2 * x + 1]) << 8), layout.masks);
    case 24: return (uint32_t(row[3 * x + 2]) << 16) | (uint32_t(row[3 * x + 1]) << 8) | row[3 * x];
    case 32: {
        uint32_t v;
        std::memcpy(&v, row + 4 * x, 4);
        // Plain 32-bit DIBs keep their fourth byte: it is AlphaBlend's alpha.
        return layout.masks[0] == 0x00FF0000u && layout.masks[1] == 0x0000FF00u && layout.masks[2] == 0xFFu
                   ? v
                   : MaskedPixel(v, layout.masks);
    }
    default: return 0;
    }
}

// The table entry nearest to a pixel, by the sum of squared channel
// differences; the first of equals.
unsigned NearestIndex(const std::vector<uint32_t>& palette, uint32_t pixel) {
    unsigned best = 0;
    int64_t bestDistance = INT64_MAX;
    // An exact match has distance 0 and ends the search early. An empty table gives index 0.
    for (size_t i = 0; i < palette.size() && bestDistance > 0; ++i) {
        int64_t distance = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            const int64_t d = int64_t((palette[i] >> shift) & 0xFF) - int64_t((pixel >> shift) & 0xFF);
            distance += d * d;
        }
        if (distance < bestDistance) bestDistance = distance, best = unsigned(i);
    }
    return best;
}

// A channel of 8 bits narrowed into its mask.
uint32_t Pack(uint32_t channel, uint32_t mask) {
    if (mask == 0) return 0;
    const int width = std::popcount(mask);
    // Undoes the widening in Channel: 0xAD in a 5-bit mask becomes 0xAD >> 3 = 0x15 again. The low
    // bits are cut off, not rounded.
    const uint32_t value = width >= 8 ? channel << (width - 8) : channel >> (8 - width);
    return (value << std::countr_zero(mask)) & mask;
}

void WritePixel(const DibLayout& layout, uint8_t* row, int x, uint32_t pixel) {
    // Clears the top byte, so the comparison and table search see colour only and 32-bit output
    // gets a zero fourth byte.
    pixel &= 0xFFFFFFu;
    switch (layout.bitCount) {
    case 1: {
        // Entry 1 where the pixel has its colour (white for the black and
        // white table GetDIBits uses), else entry 0.
        const uint32_t one = layout.palette.size() > 1 ? layout.palette[1] : 0xFFFFFFu;
        // Bit 7 is the leftmost pixel: x = 10 is mask 0x20 in byte 1. Both outcomes write the bit,
        // so this case does not depend on the row's earlier contents.
        if (pixel == one) row[x / 8] |= uint8_t(0x80u >> (x % 8));
        else row[x / 8] &= uint8_t(~(0x80u >> (x % 8)));
        break;
    }
    // Only ORs its half byte in, so the row must start out zeroed, as EncodeScan sees to. The
    // index fits 4 bits because ColorTableBytes caps the table at 16 entries.
    case 4: row[x / 2] |= uint8_t(NearestIndex(layout.palette, pixel) << (x % 2 ? 0 : 4)); break;
    case 8: row[x] = uint8_t(NearestIndex(layout.palette, pixel)); break;
    case 16: {
        const uint32_t v = Pack(pixel >> 16, layout.masks[0]) | Pack((pixel >> 8) & 0xFF, layout.masks[1]) |
                           Pack(pixel & 0xFF, layout.masks[2]);
        row[2 * x] = uint8_t(v);
        row[2 * x + 1] = uint8_t(v >> 8);
        break;
    }
    case 24:
        row[3 * x] = uint8_t(pixel);
        row[3 * x + 1] = uint8_t(pixel >> 8);
        row[3 * x + 2] = uint8_t(pixel >> 16);
        break;
    case 32: std::memcpy(row + 4 * x, &pixel, 4); break;
    default: break;
    }
}

// One scan in the layout's format.  32-bit scans, what bitmaps are read
// back as, take a loop of their own without the per-pixel switch.
void EncodeScan(const DibLayout& layout, const uint32_t* in, uint8_t* row) {
    if (layout.bitCount == 32) {
        for (int x = 0; x < layout.width; ++x) {
            const uint32_t pixel = in[x] & 0xFFFFFFu;
            std::memcpy(row + 4 * size_t(x), &pixel, 4);
        }
        return;
    }
    // The 4-bit case needs zeroed bytes to OR into, and the padding at the end of the row gets a
    // fixed value. The 32-bit loop above needs neither, since its rows have no padding.
    std::memset(row, 0, layout.rowBytes);
    for (int x = 0; x < layout.width; ++x) WritePixel(layout, row, x, in[x]);
}

int ScanRange(const DibLayout& layout, int startScan, int scans) {
    // Cuts a request to the scans that exist: with height 10, start 8 and 5 scans, 2 are left. A
    // start outside the image or a count of 0 or less gives 0, so the callers' loops do nothing.
    if (startScan < 0 || scans <= 0 || startScan >= layout.height) return 0;
    return std::min(scans, layout.height - startScan);
}

}  // namespace

size_t DibLayout::ColorTableBytes(const BITMAPINFOHEADER& h, UINT usage) {
    size_t entry = usage == DIB_PAL_COLORS ? sizeof(WORD) : sizeof(RGBQUAD);
    // With the plain header the three masks lie behind it, 12 bytes; a longer header holds them
    // within biSize, so they add nothing here.
    if (h.biCompression == BI_BITFIELDS && h.biSize == sizeof(BITMAPINFOHEADER)) return 3 * sizeof(DWORD);
    if (h.biBitCount > 8) return 0;
    // A count of 0 means a full table: at 8 bits, 256 entries, or 1024 bytes of RGBQUAD. A count
    // too large for the depth is cut to the full table, which also bounds the read in From.
    size_t colors = h.biClrUsed ? h.biClrUsed : size_t(1) << h.biBitCount;
    return std::min<size_t>(colors, size_t(1) << h.biBitCount) * entry;
}

// The header carries no total length, so the caller must provide readable memory for biSize bytes
// plus whatever ColorTableBytes reports.
std::optional<DibLayout> DibLayout::From(const BITMAPINFO* info, UINT usage, const DcRecord* dc) {
    if (!info || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER)) return std::nullopt;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    // The lowest 32-bit height is refused because it has no positive counterpart and negating it
    // below would overflow.
    if (h.biWidth <= 0 || h.biHeight == 0 || h.biHeight == INT32_MIN || !KnownDepth(h.biBitCount)) return std::nullopt;
    bool bitfields = h.biCompression == BI_BITFIELDS && (h.biBitCount == 16 || h.biBitCount == 32);
    if (h.biCompression != BI_RGB && !bitfields) return std::nullopt;
    // A header longer than the plain one holds the masks itself (bytes 40 to
    // 52); one too short for them has none to read.
    constexpr size_t kMasksEnd = sizeof(BITMAPINFOHEADER) + 3 * sizeof(DWORD);
    if (bitfields && h.biSize != sizeof(BITMAPINFOHEADER) && h.biSize < kMasksEnd) return std::nullopt;
    DibLayout layout;
    layout.width = h.biWidth;
    layout.height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    layout.topDown = h.biHeight < 0;
    layout.bitCount = h.biBitCount;
    // Multiplied in 64 bits, since two valid 32-bit sides can overflow an int before the limit is
    // compared.
    if (int64_t(layout.width) * layout.height > Surface::kMaxPixels) return std::nullopt;
    // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // units, 16 bytes.
    layout.rowBytes = (size_t(layout.width) * size_t(layout.bitCount) + 31) / 32 * 4;
    const uint8_t* tail = reinterpret_cast<const uint8_t*>(info) + h.biSize;
    if (bitfields) {
        // The masks follow a plain header, or sit in a larger header's fields.
        const uint8_t* at = h.biSize == sizeof(BITMAPINFOHEADER) ? tail : reinterpret_cast<const uint8_t*>(info) + 40;
        std::memcpy(layout.masks, at, sizeof layout.masks);
    } else if (h.biBitCount == 16) {
        layout.masks[0] = 0x7C00u, layout.masks[1] = 0x03E0u, layout.masks[2] = 0x001Fu;
    } else {
        // These are the surface's own channel positions, which ReadPixel recognises in order to
        // pass 32-bit words through unchanged.
        layout.masks[0] = 0x00FF0000u, layout.masks[1] = 0x0000FF00u, layout.masks[2] = 0xFFu;
    }
    if (h.biBitCount <= 8) {
        size_t colors = ColorTableBytes(h, usage) / (usage == DIB_PAL_COLORS ? sizeof(WORD) : sizeof(RGBQUAD));
        // Without a DC, or when its palette is not found, DIB_PAL_COLORS tables still load, with
        // each entry black.
        const PaletteObject* palette = dc ? FindPalette(dc->state.palette) : nullptr;
        for (size_t i = 0; i < colors; ++i) {
            if (usage != DIB_PAL_COLORS) {
                RGBQUAD q;
                std::memcpy(&q, tail + i * sizeof q, sizeof q);
                layout.palette.push_back(QuadToPixel(q));
                continue;
            }
            WORD index;
            std::memcpy(&index, tail + i * sizeof index, sizeof index);
            // An index beyond the palette's entries becomes black and does not fail the whole
            // header.
            const PALETTEENTRY* e = palette && index < palette->entries.size() ? &palette->entries[index] : nullptr;
            layout.palette.push_back(e ? (uint32_t(e->peRed) << 16) | (uint32_t(e->peGreen) << 8) | e->peBlue : 0);
        }
    }
    return layout;
}

int DecodeDibScans(const DibLayout& layout, const uint8_t* bits, int startScan, int scans, Surface& target) {
    int count = ScanRange(layout, startScan, scans);
    if (!bits || target.Width() != layout.width || target.Height() != layout.height) return 0;
    for (int i = 0; i < count; ++i) {
        // bits points at the first scan transferred, not at scan 0, so the source row counts from
        // i and only the surface row uses startScan. In a bottom-up image of height 10, scan 8
        // goes to surface row 1.
        const uint8_t* row = bits + size_t(i) * layout.rowBytes;
        uint32_t* out = target.Row(layout.RowOfScan(startScan + i));
        for (int x = 0; x < layout.width; ++x) out[x] = ReadPixel(layout, row, x);
    }
    return count;
}

int EncodeDibScans(const Surface& source, const DibLayout& layout, int startScan, int scans, uint8_t* bits) {
    // The surface must match the layout exactly, because nothing here scales or crops; a mismatch
    // or null bits writes nothing and returns 0.
    if (!bits || source.Width() != layout.width || source.Height() != layout.height) return 0;
    int count = ScanRange(layout, startScan, scans);
    for (int i = 0; i < count; ++i)
        EncodeScan(layout, source.Row(layout.RowOfScan(startScan + i)), bits + size_t(i) * layout.rowBytes);
    return count;
}

std::shared_ptr<Surface> DecodeDib(const DibLayout& layout, const uint8_t* bits) {
    std::shared_ptr<Surface> surface = Surface::Create(layout.width, layout.height);
    // Null bits make the decoder return 0, which differs from the height, so the caller gets null
    // and not a blank surface.
    if (!surface || DecodeDibScans(layout, bits, 0, layout.height, *surface) != layout.height) return nullptr;
    return surface;
}

}  // namespace vxp::gdi
