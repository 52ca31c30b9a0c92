/*
 * Converts between surfaces and packed DIBs, in which header, colour table and pixel rows follow
 * one another in a single block. Surfaces are written out as bottom-up images of 24 bits or 1 bit,
 * and a caller's separate header and bits are joined into one block. Incoming data goes through
 * MeasureDib first, and both PackDib and UnpackDib take their offsets and copy lengths from the
 * layout it fills in. Failure shows as an empty vector, a null surface or false, and no state is
 * kept between calls.
 */
#include "platform/gdi/metafile_dib.h"

#include <cstring>

#include "platform/gdi/dib_format.h"
#include "platform/gdi/metafile_format.h"

namespace vxp::gdi::wmf {
namespace {

constexpr size_t kInfoHeaderBytes = 40;
// Larger DIBs than this in one record are refused: a metafile record counts
// its size in words within 32 bits, and no chart needs more.
constexpr uint64_t kMaxDibBytes = uint64_t(1) << 30;

// Rows are padded to whole 32-bit words: 5 pixels of 24 bits are 120 bits, which take 4 words or
// 16 bytes.
size_t RowBytes(int width, int bitCount) { return ((size_t(width) * size_t(bitCount) + 31) / 32) * 4; }

// biClrUsed stays 0, as the system writes it: the tables we write hold every
// entry of their depth.
void StoreInfoHeader(uint8_t* out, int width, int height, int bitCount, uint32_t imageBytes) {
    // Clears the fields that are not stored below, biClrUsed among them.
    std::memset(out, 0, kInfoHeaderBytes);
    StoreDword(out, kInfoHeaderBytes);
    StoreDword(out + 4, uint32_t(width));
    StoreDword(out + 8, uint32_t(height));
    StoreWord(out + 12, 1);
    StoreWord(out + 14, uint16_t(bitCount));
    StoreDword(out + 16, BI_RGB);
    StoreDword(out + 20, imageBytes);
}

}  // namespace

std::vector<uint8_t> PackSurfaceArea(const Surface& surface, const RECT& area) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    // The product is formed in 64 bits and checked before anything is allocated; an empty or
    // inverted area also gives no bytes.
    if (width <= 0 || height <= 0 || uint64_t(RowBytes(width, 24)) * uint64_t(height) > kMaxDibBytes) return {};
    const size_t rowBytes = RowBytes(width, 24);
    std::vector<uint8_t> dib(kInfoHeaderBytes + rowBytes * size_t(height), 0);
    StoreInfoHeader(dib.data(), width, height, 24, uint32_t(rowBytes * size_t(height)));
    for (int row = 0; row < height; ++row) {
        const int y = area.bottom - 1 - row;  // bottom-up
        uint8_t* out = dib.data() + kInfoHeaderBytes + rowBytes * size_t(row);
        for (int column = 0; column < width; ++column, out += 3) {
            const int x = area.left + column;
            // The area may reach past the surface; pixels out there keep the zero fill and come
            // out black.
            if (!surface.Contains(x, y)) continue;
            const uint32_t pixel = surface.Pixel(x, y);
            // DIB order is blue, green, red, so the lowest byte of the pixel goes first.
            out[0] = uint8_t(pixel);
            out[1] = uint8_t(pixel >> 8);
            out[2] = uint8_t(pixel >> 16);
        }
    }
    return dib;
}

std::vector<uint8_t> PackMonochrome(const Surface& surface) {
    const int width = surface.Width();
    const int height = surface.Height();
    const size_t rowBytes = RowBytes(width, 1);
    if (uint64_t(rowBytes) * uint64_t(height) > kMaxDibBytes) return {};
    // Two colour entries of four bytes each, one for each value of a 1-bit pixel.
    const size_t colorBytes = 8;
    std::vector<uint8_t> dib(kInfoHeaderBytes + colorBytes + rowBytes * size_t(height), 0);
    StoreInfoHeader(dib.data(), width, height, 1, uint32_t(rowBytes * size_t(height)));
    StoreDword(dib.data() + kInfoHeaderBytes + 4, 0x00FFFFFF);  // entry 1 white, entry 0 black
    for (int row = 0; row < height; ++row) {
        uint8_t* out = dib.data() + kInfoHeaderBytes + colorBytes + rowBytes * size_t(row);
        for (int x = 0; x < width; ++x) {
            // The leftmost pixel is the highest bit: x 10 sets 0x20 in the second byte. Any colour
            // but black counts as white.
            if ((surface.Pixel(x, height - 1 - row) & 0xFFFFFF) != 0) out[x / 8] |= uint8_t(0x80 >> (x % 8));
        }
    }
    return dib;
}

bool MeasureDib(const uint8_t* data, size_t size, UINT usage, DibLayout& layout) {
    if (data == nullptr || size < kInfoHeaderBytes) return false;
    const uint32_t headerBytes = ReadDword(data);
    if (headerBytes < kInfoHeaderBytes || headerBytes > size) return false;
    // The layout is filled in while checks are still to come, so its values hold only when the
    // result is true.
    layout.width = int32_t(ReadDword(data + 4));
    layout.height = int32_t(ReadDword(data + 8));
    layout.bitCount = ReadWord(data + 14);
    const uint32_t compression = ReadDword(data + 16);
    const uint32_t imageBytes = ReadDword(data + 20);
    const uint32_t colorsUsed = ReadDword(data + 32);
    // A negative height means top-down rows. INT32_MIN is refused because it has no positive
    // counterpart, and UnpackDib negates the height as an int.
    if (layout.width <= 0 || layout.height == 0 || layout.height == INT32_MIN) return false;
    switch (layout.bitCount) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return false;
    }
    // The table as every other DIB reader of the layer measures it: at most
    // one entry per pixel value, none above 8 bits, whatever biClrUsed says.
    BITMAPINFOHEADER header{};
    header.biSize = headerBytes;
    header.biBitCount = WORD(layout.bitCount);
    header.biCompression = compression;
    header.biClrUsed = colorsUsed;
    const uint64_t tableBytes = gdi::DibLayout::ColorTableBytes(header, usage);
    const uint64_t height = uint64_t(layout.height < 0 ? -int64_t(layout.height) : layout.height);
    uint64_t pixels = uint64_t(RowBytes(layout.width, layout.bitCount)) * height;
    // The size of run-length data does not follow from width and height, so the header's own count
    // is taken.
    if (compression == BI_RLE4 || compression == BI_RLE8) pixels = imageBytes;
    else if (compression != BI_RGB && compression != BI_BITFIELDS) return false;
    // Masks belong to 16 and 32 bits only, as for the layer's other readers.
    if (compression == BI_BITFIELDS && layout.bitCount != 16 && layout.bitCount != 32) return false;
    // Each part alone first: huge rows and colour counts could wrap the sum.
    if (tableBytes > kMaxDibBytes || pixels > kMaxDibBytes) return false;
    // With each part bounded, the sum cannot wrap, and the test against size then covers the whole
    // block.
    const uint64_t total = uint64_t(headerBytes) + tableBytes + pixels;
    if (total > size || total > kMaxDibBytes) return false;
    layout.headerAndColors = size_t(headerBytes + tableBytes);
    layout.pixels = size_t(pixels);
    return true;
}

std::vector<uint8_t> PackDib(const BITMAPINFO& info, const void* bits, UINT usage) {
    if (bits == nullptr || info.bmiHeader.biSize != kInfoHeaderBytes) return {};
    // Measure with the header alone: the colour table and pixels are not
    // counted against a buffer here, only sized.
    std::vector<uint8_t> header(kInfoHeaderBytes);
    std::memcpy(header.data(), &info.bmiHeader, kInfoHeaderBytes);
    DibLayout layout;
    // With SIZE_MAX as the size only the fixed limit applies. The lengths of info and bits are not
    // known here, so the caller must supply the full colour table and all the pixels that the
    // header describes.
    if (!MeasureDib(header.data(), SIZE_MAX, usage, layout)) return {};
    std::vector<uint8_t> dib(layout.headerAndColors + layout.pixels);
    // Copies on past the header, as the colour table follows it directly in a BITMAPINFO.
    std::memcpy(dib.data(), &info, layout.headerAndColors);
    std::memcpy(dib.data() + layout.headerAndColors, bits, layout.pixels);
    return dib;
}


std::shared_ptr<Surface> UnpackDib(const uint8_t* data, size_t size, UINT usage) {
    DibLayout layout;
    // 16-bit images, and compressed ones just below, can be measured and packed but are not turned
    // into a surface.
    if (!MeasureDib(data, size, usage, layout) || layout.bitCount == 16) return nullptr;
    if (ReadDword(data + 16) != BI_RGB) return nullptr;
    const bool topDown = layout.height < 0;
    const int height = topDown ? -layout.height : layout.height;
    auto surface = Surface::Create(layout.width, height);
    if (!surface) return nullptr;
    // The header states its own length and may be longer than 40 bytes, so the table is found from
    // that.
    const uint8_t* table = data + ReadDword(data);
    // With DIB_PAL_COLORS the table holds 16-bit palette indices instead of four-byte colours.
    const size_t tableEntries = (layout.headerAndColors - ReadDword(data)) / (usage == DIB_PAL_COLORS ? 2 : 4);
    auto paletteColor = [&](size_t index) -> uint32_t {
        // Palette indices are not resolved here and give black, as does a pixel value past the end
        // of a short table.
        if (usage == DIB_PAL_COLORS || index >= tableEntries) return 0;
        return ReadDword(table + 4 * index) & 0xFFFFFF;  // B, G, R bytes read as 0x00RRGGBB
    };
    const size_t rowBytes = RowBytes(layout.width, layout.bitCount);
    for (int row = 0; row < height; ++row) {
        const uint8_t* in = data + layout.headerAndColors + rowBytes * size_t(row);
        // In a bottom-up image of height 3, row 0 of the data lands on y 2.
        const int y = topDown ? row : height - 1 - row;
        for (int x = 0; x < layout.width; ++x) {
            uint32_t pixel;
            switch (layout.bitCount) {
            case 1: pixel = paletteColor((in[x / 8] >> (7 - x % 8)) & 1); break;
            // Two pixels share a byte with the left one in the high half: x 3 is the low half of
            // byte 1.
            case 4: pixel = paletteColor((in[x / 2] >> (x % 2 ? 0 : 4)) & 0xF); break;
            case 8: pixel = paletteColor(in[x]); break;
            case 24: pixel = uint32_t(in[3 * x]) | (uint32_t(in[3 * x + 1]) << 8) | (uint32_t(in[3 * x + 2]) << 16); break;
            // Only 32 bits are left for this case; the top byte is dropped.
            default: pixel = ReadDword(in + 4 * x) & 0xFFFFFF; break;
            }
            surface->SetPixel(x, y, pixel);
        }
    }
    return surface;
}

}  // namespace vxp::gdi::wmf
