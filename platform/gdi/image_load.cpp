// LoadBitmap and LoadImage: bitmaps from BMP files and from a module's
// RT_BITMAP resources (a DIB without the file header).
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/gdi/blit.h"
#include "platform/gdi/dib_format.h"
#include "platform/gdi/gdi_object.h"

using namespace vxp::gdi;

namespace {

constexpr WORD kBmpSignature = 0x4D42;  // "BM"
// Files larger than this are not bitmaps we load.
constexpr long kMaxFileBytes = 1L << 30;

// Every failure, including an empty file, one above the size limit or a short read, gives an empty
// vector, so callers need only check the size.
std::vector<uint8_t> ReadFile(const char* path) {
    std::vector<uint8_t> data;
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path, "rb"), &std::fclose);
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) return data;
    long size = std::ftell(file.get());
    if (size <= 0 || size > kMaxFileBytes || std::fseek(file.get(), 0, SEEK_SET) != 0) return data;
    data.resize(size_t(size));
    if (std::fread(data.data(), 1, data.size(), file.get()) != data.size()) data.clear();
    return data;
}

// Scaling needs both sizes positive; if either is zero or negative the picture keeps its own size.
// Null passes through as null.
std::shared_ptr<Surface> Resized(std::shared_ptr<Surface> picture, int width, int height) {
    if (!picture || width <= 0 || height <= 0 || (width == picture->Width() && height == picture->Height()))
        return picture;
    std::shared_ptr<Surface> out = Surface::Create(width, height);
    if (!out) return nullptr;
    // Maps each target pixel back to one source pixel, so colours are picked and never blended.
    BlitMapping mapping(BlitRect{0, 0, width, height}, BlitRect{0, 0, picture->Width(), picture->Height()});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) out->SetPixel(x, y, picture->Pixel(mapping.SourceX(x), mapping.SourceY(y)));
    return out;
}

// A packed DIB (header, colours, bits) of `size` bytes whose bits start at
// bitsOffset (0: right after the colour table).  Every part is checked to
// lie within the data.
HBITMAP BitmapFromDib(const uint8_t* data, size_t size, size_t bitsOffset, int width, int height, UINT flags) {
    BITMAPINFOHEADER header;
    if (size < sizeof header) return HBITMAP();
    std::memcpy(&header, data, sizeof header);
    // The lower bound turns away the older, shorter header form, whose fields are laid out
    // differently; the upper bound keeps the header within the data.
    if (header.biSize < sizeof header || header.biSize > size) return HBITMAP();
    size_t tableEnd = header.biSize + DibLayout::ColorTableBytes(header, DIB_RGB_COLORS);
    if (tableEnd > size) return HBITMAP();
    // Copied so the header and table are aligned for reading.
    std::vector<uint8_t> info(data, data + tableEnd);
    std::optional<DibLayout> layout =
        DibLayout::From(reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS, nullptr);
    size_t bits = bitsOffset ? bitsOffset : tableEnd;
    // bits > size is tested first because size - bits is unsigned and would wrap to a huge value,
    // letting the length test pass.
    if (!layout || bits > size || size - bits < layout->ImageBytes()) return HBITMAP();
    std::shared_ptr<Surface> picture = Resized(DecodeDib(*layout, data + bits), width, height);
    if (!picture) return HBITMAP();
    BitmapObject bitmap;
    bitmap.dibSection = (flags & LR_CREATEDIBSECTION) != 0;
    // Only a 1-bit image that is not a DIB section is reported as monochrome. Everything else
    // counts as 32 bits, whatever depth the file had.
    bitmap.bitsPixel = layout->bitCount == 1 && !bitmap.dibSection ? 1 : 32;
    if (bitmap.dibSection) {
        // A DIB section keeps its rows bottom-up, as the loaded file did.
        std::shared_ptr<Surface> section = Surface::CreateBottomUp(picture->Width(), picture->Height());
        if (!section) return HBITMAP();
        for (int y = 0; y < picture->Height(); ++y) std::copy_n(picture->Row(y), picture->Width(), section->Row(y));
        picture = std::move(section);
    }
    // The section member stays null, so for a DIB section GetObject describes the 32-bit surface
    // itself.
    bitmap.surface = std::move(picture);
    return HBITMAP(AddObject(std::move(bitmap)));
}

HBITMAP BitmapFromFile(const char* path, int width, int height, UINT flags) {
    std::vector<uint8_t> file = ReadFile(path);
    BITMAPFILEHEADER header;
    if (file.size() < sizeof header) return HBITMAP();
    std::memcpy(&header, file.data(), sizeof header);
    // bfOffBits counts from the start of the file but BitmapFromDib counts from the info header,
    // so the 14-byte file header is taken off: 1078 becomes 1064. The lower bound keeps that
    // subtraction from wrapping, and a result of 0 means the bits follow the colour table.
    if (header.bfType != kBmpSignature || header.bfOffBits < sizeof header || header.bfOffBits > file.size())
        return HBITMAP();
    return BitmapFromDib(file.data() + sizeof header, file.size() - sizeof header, header.bfOffBits - sizeof header,
                         width, height, flags);
}

HBITMAP BitmapFromResource(HINSTANCE instance, LPCSTR name, int width, int height, UINT flags) {
    HRSRC resource = FindResourceA(instance, name, RT_BITMAP);
    if (!resource) return HBITMAP();
    HGLOBAL loaded = LoadResource(instance, resource);
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data) return HBITMAP();
    // A resource has no file header to say where the bits start, so the offset is 0.
    return BitmapFromDib(static_cast<const uint8_t*>(data), SizeofResource(instance, resource), 0, width, height,
                         flags);
}

}  // namespace

HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name) {
    if (!name) return HBITMAP();
    // Zero sizes and flags keep the picture's own size and make an ordinary bitmap, not a DIB
    // section.
    return BitmapFromResource(instance, name, 0, 0, 0);
}

HANDLE LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags) {
    if (!name || type != IMAGE_BITMAP) return HANDLE();
    // With LR_LOADFROMFILE the name is a path and instance is ignored; otherwise it names a
    // resource of that module.
    if (flags & LR_LOADFROMFILE) return BitmapFromFile(name, cx, cy, flags);
    return BitmapFromResource(instance, name, cx, cy, flags);
}
