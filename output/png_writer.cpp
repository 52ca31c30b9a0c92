#include "output/png_writer.h"

#include <png.h>

#include <csetjmp>
#include <ctime>
#include <new>
#include <vector>

#include "output/encoded_image.h"

namespace {

constexpr char kTextKey[] = "Software";
constexpr char kTextValue[] = "vxgraphs";
constexpr int kPaletteDepth = 8;

// No exception may cross libpng's frames: running out of memory is
// reported as libpng's own error.
void AppendBytes(png_structp png, png_bytep data, size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    bool appended = true;
    try {
        out->insert(out->end(), data, data + length);
    } catch (const std::bad_alloc&) {
        appended = false;
    }
    if (!appended) png_error(png, "out of memory");
}

void NoFlush(png_structp) {}

void SetTransparency(png_structp png, png_infop info, const vx::ImageRows& rows, COLORREF color,
                     std::vector<png_byte>& alphas, png_color_16& rgb) {
    if (rows.palette.empty()) {
        rgb.red = GetRValue(color), rgb.green = GetGValue(color), rgb.blue = GetBValue(color);
        png_set_tRNS(png, info, nullptr, 0, &rgb);
        return;
    }
    // Every palette entry of the colour becomes transparent.
    alphas.assign(rows.palette.size(), 255);
    for (size_t i = 0; i < rows.palette.size(); ++i) {
        const RGBQUAD& e = rows.palette[i];
        if (RGB(e.rgbRed, e.rgbGreen, e.rgbBlue) == (color & 0xFFFFFF)) alphas[i] = 0;
    }
    png_set_tRNS(png, info, alphas.data(), int(alphas.size()), nullptr);
}

// libpng reports errors by jumping out, so the frame that sets the jump
// point holds nothing with a destructor; its buffers are the caller's.
struct PngBuffers {
    std::vector<png_color> palette;
    std::vector<png_byte> alphas;
    std::vector<png_bytep> rowPointers;
    png_color_16 transparentRgb{};
    png_text text{};
    png_time time{};
};

bool EncodeRows(const vx::ImageRows& rows, const vx::PngOptions& options, PngBuffers& b, std::vector<uint8_t>& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, &out, AppendBytes, NoFlush);
    const bool paletted = !rows.palette.empty();
    png_set_IHDR(png, info, png_uint_32(rows.width), png_uint_32(rows.height), 8,
                 paletted ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB,
                 options.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (paletted) {
        for (const RGBQUAD& e : rows.palette) b.palette.push_back(png_color{e.rgbRed, e.rgbGreen, e.rgbBlue});
        png_set_PLTE(png, info, b.palette.data(), int(b.palette.size()));
    }
    if (options.transparent) SetTransparency(png, info, rows, options.transparentColor, b.alphas, b.transparentRgb);
    png_convert_from_time_t(&b.time, std::time(nullptr));
    png_set_tIME(png, info, &b.time);
    b.text.compression = PNG_TEXT_COMPRESSION_NONE;
    b.text.key = const_cast<png_charp>(kTextKey);
    b.text.text = const_cast<png_charp>(kTextValue);
    png_set_text(png, info, &b.text, 1);
    const size_t stride = size_t(rows.width) * (paletted ? 1 : 3);
    for (int y = 0; y < rows.height; ++y)
        b.rowPointers.push_back(const_cast<png_bytep>(rows.pixels.data() + stride * size_t(y)));
    png_set_rows(png, info, b.rowPointers.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

namespace vx {

PngWriter::~PngWriter() {
    if (oldBitmap_) ::SelectObject(dc_, oldBitmap_);
    if (bitmap_) ::DeleteObject(bitmap_);
    if (dc_) ::DeleteDC(dc_);
}

bool PngWriter::CreateDC() {
    const HDC screen = ::GetDC(HWND());
    dc_ = screen ? ::CreateCompatibleDC(screen) : HDC();
    if (screen) ::ReleaseDC(HWND(), screen);
    return dc_ != HDC();
}

bool PngWriter::PaletteScreen() const {
    const HDC screen = ::GetDC(HWND());
    const bool palette = screen && ::GetDeviceCaps(screen, PLANES) == 1 &&
                         ::GetDeviceCaps(screen, BITSPIXEL) <= kPaletteDepth;
    if (screen) ::ReleaseDC(HWND(), screen);
    return palette;
}

bool PngWriter::CreateSurface(int cx, int cy) {
    const HDC screen = ::GetDC(HWND());
    bitmap_ = screen ? ::CreateCompatibleBitmap(screen, cx, cy) : HBITMAP();
    if (screen) ::ReleaseDC(HWND(), screen);
    if (bitmap_) oldBitmap_ = ::SelectObject(dc_, bitmap_);
    return bitmap_ != HBITMAP();
}

bool PngWriter::Encode(const PngOptions& options, std::vector<uint8_t>& bytes) const {
    ImageRows rows;
    if (!oldBitmap_) return false;
    ::SelectObject(dc_, oldBitmap_);
    const bool read = RowsOfBitmap(bitmap_, PaletteScreen(), rows);
    ::SelectObject(dc_, bitmap_);
    PngBuffers buffers;
    bytes.clear();
    return read && EncodeRows(rows, options, buffers, bytes);
}

}  // namespace vx
