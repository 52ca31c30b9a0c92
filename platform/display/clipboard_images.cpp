/*
 * Turns a packed DIB (header, color table and bits in one block) into the bytes of a BMP or PNG
 * file. Both conversions first run the same size checks, which also find where the bits start. The
 * BMP path puts a file header before the unchanged block; the PNG path decodes to a surface and
 * writes its rows through libpng into memory. A refused block or a failed encoding gives an empty
 * vector.
 */
#include "platform/display/clipboard_images.h"

#include <png.h>

#include <cstring>
#include <optional>

#include "platform/gdi/dib_format.h"

namespace vxp::display {
namespace {

constexpr size_t kFileHeaderBytes = 14;

// The layout and where the bits start, when the block holds all it claims.
std::optional<std::pair<gdi::DibLayout, size_t>> ReadDib(const std::vector<uint8_t>& dib) {
    if (dib.size() < sizeof(BITMAPINFOHEADER)) return std::nullopt;
    BITMAPINFOHEADER header;
    std::memcpy(&header, dib.data(), sizeof header);
    if (header.biSize < sizeof header || header.biSize > dib.size()) return std::nullopt;
    size_t bitsAt = header.biSize + gdi::DibLayout::ColorTableBytes(header, DIB_RGB_COLORS);
    if (bitsAt > dib.size()) return std::nullopt;
    std::optional<gdi::DibLayout> layout =
        gdi::DibLayout::From(reinterpret_cast<const BITMAPINFO*>(dib.data()), DIB_RGB_COLORS, nullptr);
    // The subtraction cannot wrap, because bitsAt was checked against the size above.
    if (!layout || dib.size() - bitsAt < layout->ImageBytes()) return std::nullopt;
    return std::make_pair(*layout, bitsAt);
}

// Lowest byte first: 0x0102 with count 4 appends 02 01 00 00.
void PutLittleEndian(std::vector<uint8_t>& bytes, uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes.push_back(uint8_t(value >> (8 * i)));
}

void AppendToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

}  // namespace

std::vector<uint8_t> BmpFileOfDib(const std::vector<uint8_t>& dib) {
    std::optional<std::pair<gdi::DibLayout, size_t>> read = ReadDib(dib);
    if (!read) return {};
    std::vector<uint8_t> file{'B', 'M'};
    PutLittleEndian(file, uint32_t(kFileHeaderBytes + dib.size()), 4);
    PutLittleEndian(file, 0, 4);  // reserved
    // Offset of the bits from the start of the file: a 40-byte header without a color table gives
    // 14 + 40 = 54.
    PutLittleEndian(file, uint32_t(kFileHeaderBytes + read->second), 4);
    file.insert(file.end(), dib.begin(), dib.end());
    return file;
}

std::vector<uint8_t> PngOfDib(const std::vector<uint8_t>& dib) {
    std::optional<std::pair<gdi::DibLayout, size_t>> read = ReadDib(dib);
    if (!read) return {};
    std::shared_ptr<gdi::Surface> surface = gdi::DecodeDib(read->first, dib.data() + read->second);
    if (!surface) return {};
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_byte> row(size_t(surface->Width()) * 3);
    // libpng reports errors by jumping back to this setjmp, which then returns nonzero. The row
    // buffer is built before it, so the jump does not skip its construction or leak it.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return {};
    }
    png_set_write_fn(png, &out, &AppendToVector, nullptr);
    png_set_IHDR(png, info, png_uint_32(surface->Width()), png_uint_32(surface->Height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < surface->Height(); ++y) {
        const uint32_t* pixels = surface->Row(y);
        for (int x = 0; x < surface->Width(); ++x) {
            // Red sits in bits 16 to 23 and the top byte is dropped: 0x00FF8000 is written as 255,
            // 128, 0.
            row[size_t(x) * 3] = png_byte(pixels[x] >> 16);
            row[size_t(x) * 3 + 1] = png_byte(pixels[x] >> 8);
            row[size_t(x) * 3 + 2] = png_byte(pixels[x]);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace vxp::display
