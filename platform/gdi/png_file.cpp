/*
 * Writes surfaces as RGB PNG files and reads PNG files into new surfaces. The public writers pick
 * a surface and an area and end in WriteRegion, which packs the pixels before opening the file and
 * leaves the encoding to WriteRows. Reading goes through libpng's simplified interface, which
 * decodes straight into the surface's memory.
 */
#include "platform/gdi/png_file.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"

namespace vxp::gdi {
namespace {

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

// libpng reports errors by longjmp; nothing with a destructor lives between
// setjmp and the calls, so the jump skips no cleanup.
bool WriteRows(FILE* file, int width, int height, const std::vector<png_bytep>& rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Covers a failure of either create call, as info stays null when png is null. The destroy
    // function accepts a null png.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Returns 0 at first; an error in a libpng call below jumps back here with a nonzero value.
    // png and info are not changed after this point, so they still hold their values after the
    // jump.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool WriteRegion(const Surface& surface, const RECT& r, const std::string& path) {
    int width = r.right - r.left, height = r.bottom - r.top;
    if (width <= 0 || height <= 0) return false;
    // Widened to size_t before multiplying, so a large area does not overflow int.
    std::vector<png_byte> pixels(size_t(width) * size_t(height) * 3);
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        png_bytep out = pixels.data() + size_t(y) * size_t(width) * 3;
        // Points into pixels, which must not be resized until WriteRows is done.
        rows[size_t(y)] = out;
        const uint32_t* in = surface.Row(r.top + y) + r.left;
        for (int x = 0; x < width; ++x, out += 3) {
            // The surface word holds red in bits 16 to 23, then green and blue; the cast to a byte
            // drops the rest.
            out[0] = png_byte(in[x] >> 16);
            out[1] = png_byte(in[x] >> 8);
            out[2] = png_byte(in[x]);
        }
    }
    File file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) return false;
    bool written = WriteRows(file.get(), width, height, rows);
    // Closing flushes the buffer, so a full disk may show only here and the result counts. fclose
    // comes first in the expression so that the file is closed even when writing failed; release
    // keeps the deleter from closing it again.
    return std::fclose(file.release()) == 0 && written;
}

}  // namespace

bool WriteSurfacePng(const Surface& surface, const std::string& path) {
    return WriteRegion(surface, RECT{0, 0, surface.Width(), surface.Height()}, path);
}

bool WriteBitmapPng(HBITMAP handle, const std::string& path) {
    BitmapObject* bitmap = FindBitmap(handle);
    return bitmap && bitmap->surface && WriteSurfacePng(*bitmap->surface, path);
}

bool WriteDcPng(HDC handle, const std::string& path) {
    DcRecord* dc = FindDc(handle);
    if (!dc || !dc->surface) return false;
    RECT all{0, 0, dc->surface->Width(), dc->surface->Height()};
    if (dc->deviceClip) {
        // A copy, since it is moved from device to surface coordinates and cut to the surface in
        // place.
        Region part = *dc->deviceClip;
        part.Offset(dc->deviceOrigin.x, dc->deviceOrigin.y);
        part.IntersectRect(all);
        all = part.Box();
    }
    return WriteRegion(*dc->surface, all, path);
}

std::shared_ptr<Surface> ReadSurfacePng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return nullptr;
    // Bytes in the order blue, green, red, alpha read as one 0xAARRGGBB word on a little-endian
    // machine.
    image.format = PNG_FORMAT_BGRA;
    std::shared_ptr<Surface> surface = Surface::Create(int(image.width), int(image.height));
    // The stride of width * 4 bytes relies on the surface's rows following each other without
    // padding.
    if (!surface || !png_image_finish_read(&image, nullptr, surface->Bits(), png_int_32(image.width * 4), nullptr)) {
        png_image_free(&image);
        return nullptr;
    }
    // Transparency is dropped, not blended: only the top byte is cleared and the colour stays as
    // decoded.
    for (int y = 0; y < surface->Height(); ++y)
        for (int x = 0; x < surface->Width(); ++x) surface->SetPixel(x, y, surface->Pixel(x, y) & 0x00FFFFFFu);
    return surface;
}

}  // namespace vxp::gdi
