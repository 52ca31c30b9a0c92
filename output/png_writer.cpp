/*
 * Gives the chart a memory DC to draw into and turns the drawn bitmap into PNG bytes. The DC has
 * to exist before the surface, whose bitmap is selected into it while the replaced one is kept in
 * oldBitmap_. Encoding then follows one of two paths: a DIB section is read in place through
 * section_, and a palette display's bitmap is first copied out as rows.
 */
#include "output/png_writer.h"

#include <vector>

#include "output/encoded_image.h"

namespace {

constexpr int kPaletteDepth = 8;

// The result points into `rows`, which must outlive it. Rows are packed without padding: 101
// pixels take 303 bytes as RGB, 101 as indices.
vx::PngPixels PixelsOf(const vx::ImageRows& rows) {
    const int bytesPerPixel = rows.palette.empty() ? 3 : 1;
    return {rows.pixels.data(), size_t(rows.width) * size_t(bytesPerPixel), rows.width, rows.height, bytesPerPixel,
            rows.palette};
}

}  // namespace

namespace vx {

// A bitmap cannot be deleted while a DC holds it, so the old one is selected back first. Null
// members are skipped, which covers a writer that was only half made.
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

// On a palette display the screen's own format, read back as palette
// indices; else a top-down 32-bit DIB section, whose pixels the encoder
// reads where they were drawn.
bool PngWriter::CreateSurface(int cx, int cy) {
    if (PaletteScreen()) {
        const HDC screen = ::GetDC(HWND());
        // Made from the screen's DC: a new memory DC holds a monochrome bitmap, and one compatible
        // with that would be monochrome too.
        bitmap_ = screen ? ::CreateCompatibleBitmap(screen, cx, cy) : HBITMAP();
        if (screen) ::ReleaseDC(HWND(), screen);
    } else {
        BITMAPINFO info{};
        info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), cx, -cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        bitmap_ = ::CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, HANDLE(), 0);
        // The bits belong to the bitmap, so section_ is valid until the destructor deletes it.
        // Rows of 32-bit pixels need no padding: 640 pixels give a stride of 2560.
        if (bitmap_ && bits) section_ = {static_cast<const uint8_t*>(bits), size_t(cx) * 4, cx, cy, 4, {}};
    }
    if (bitmap_) oldBitmap_ = ::SelectObject(dc_, bitmap_);
    return bitmap_ != HBITMAP();
}

bool PngWriter::Encode(const PngOptions& options, std::vector<uint8_t>& bytes) const {
    if (!oldBitmap_) return false;
    // EncodePng appends to its buffer, so earlier content has to go first.
    bytes.clear();
    if (section_.data) return EncodePng(section_, options, bytes);
    ImageRows rows;
    ::SelectObject(dc_, oldBitmap_);
    // The bitmap is out of the DC while its bits are read, and is selected again afterwards, even
    // when the read failed.
    const bool read = RowsOfBitmap(bitmap_, true, rows);
    ::SelectObject(dc_, bitmap_);
    return read && EncodePng(PixelsOf(rows), options, bytes);
}

}  // namespace vx
