// Bitmaps: device-dependent ones, DIB sections, and their bits.
#include <cstring>

#include "platform/gdi/dc.h"
#include "platform/gdi/dib_format.h"
#include "platform/gdi/dib_section.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/raster_ops.h"

using namespace vxp::gdi;

namespace {

// A null surface gives a null handle, so a caller may pass on the result of Surface::Create
// unchecked, as CreateCompatibleBitmap does. bitsPixel only records the depth to report; the
// surface keeps 32-bit pixels even for a monochrome bitmap.
HBITMAP AddBitmap(std::shared_ptr<Surface> surface, int bitsPixel, bool dibSection) {
    if (!surface) return HBITMAP();
    BitmapObject bitmap;
    bitmap.surface = std::move(surface);
    bitmap.bitsPixel = bitsPixel;
    bitmap.dibSection = dibSection;
    return HBITMAP(AddObject(std::move(bitmap)));
}

// CreateBitmap's bits: rows padded to 16 bits, top row first, one or 32
// bits per pixel (24 is accepted too).
void CopyDeviceBits(Surface& surface, int bitsPixel, const uint8_t* bits) {
    // Rounds a row up to whole 16-bit words: 10 pixels at 1 bit take (10 + 15) / 16 * 2 = 2 bytes,
    // 5 pixels at 24 bits take 16 bytes, not 15.
    size_t rowBytes = (size_t(surface.Width()) * size_t(bitsPixel) + 15) / 16 * 2;
    for (int y = 0; y < surface.Height(); ++y) {
        const uint8_t* row = bits + rowBytes * size_t(y);
        uint32_t* out = surface.Row(y);
        for (int x = 0; x < surface.Width(); ++x) {
            // The leftmost pixel is the high bit of its byte: x = 10 tests 0x20 in row[1]. A set
            // bit becomes white, a clear one black.
            if (bitsPixel == 1) out[x] = (row[x / 8] & (0x80u >> (x % 8))) ? 0xFFFFFFu : 0;
            else if (bitsPixel == 24) out[x] = (uint32_t(row[3 * x + 2]) << 16) | (uint32_t(row[3 * x + 1]) << 8) | row[3 * x];
            else std::memcpy(&out[x], row + 4 * x, 4);
        }
    }
}

void FillInfoHeader(const BitmapObject& bitmap, BITMAPINFOHEADER& h) {
    const Surface& s = *bitmap.surface;
    h.biWidth = s.Width();
    h.biHeight = s.Height();
    h.biPlanes = 1;
    h.biBitCount = WORD(bitmap.bitsPixel);
    h.biCompression = BI_RGB;
    // DIB rows are padded to 32 bits, unlike the 16 of CopyDeviceBits: a monochrome row of 10
    // pixels counts 4 bytes here and 2 there.
    h.biSizeImage = DWORD((size_t(s.Width()) * bitmap.bitsPixel + 31) / 32 * 4 * size_t(s.Height()));
    h.biXPelsPerMeter = h.biYPelsPerMeter = 0;
    h.biClrUsed = h.biClrImportant = 0;
}

}  // namespace

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    if (planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 24 && bitsPerPixel != 32)) return HBITMAP();
    std::shared_ptr<Surface> surface = Surface::Create(width, height);
    if (!surface) return HBITMAP();
    if (bits) CopyDeviceBits(*surface, int(bitsPerPixel), static_cast<const uint8_t*>(bits));
    // A 24-bit bitmap is recorded as 32 bits, since its pixels were widened on the way in;
    // GetDIBits then reports 32.
    return AddBitmap(std::move(surface), bitsPerPixel == 1 ? 1 : 32, false);
}

// Compatible with what the DC draws into: a memory DC still holding its
// monochrome bitmap gives a monochrome bitmap, as on the system.
HBITMAP CreateCompatibleBitmap(HDC handle, int width, int height) {
    DcRecord* dc = FindDc(handle);
    if (!dc) return HBITMAP();
    bool monochrome = dc->kind == DcKind::Memory && dc->monochrome;
    // A memory DC without any surface counts as monochrome too.
    if (dc->kind == DcKind::Memory && !dc->surface) monochrome = true;
    return AddBitmap(Surface::Create(width, height), monochrome ? 1 : 32, false);
}

// A 32-bit section's bits are its surface itself; a shallower one keeps
// its bits in its own format beside the surface (dib_section.h).
HBITMAP CreateDIBSection(HDC handle, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD) {
    // Cleared before anything can fail, so that each early return leaves the caller a null
    // pointer.
    if (bits) *bits = nullptr;
    std::optional<DibLayout> layout = DibLayout::From(info, usage, FindDc(handle));
    if (!layout || section) return HBITMAP();
    std::shared_ptr<Surface> surface = layout->topDown ? Surface::Create(layout->width, layout->height)
                                                       : Surface::CreateBottomUp(layout->width, layout->height);
    if (!surface) return HBITMAP();
    std::shared_ptr<SectionBits> own;
    if (layout->bitCount != 32) {
        // The section's bits start as zeros and are decoded at once, so the surface agrees with
        // them from the start, whatever colour zero stands for in that format.
        own = std::make_shared<SectionBits>(SectionBits{*layout, std::vector<uint8_t>(layout->ImageBytes()), 0});
        DecodeDibScans(own->layout, own->bits.data(), 0, layout->height, *surface);
    }
    // Taken before both pointers are moved away; the pixels themselves stay where they are, so the
    // address remains good.
    void* pixels = own ? static_cast<void*>(own->bits.data()) : static_cast<void*>(surface->Bits());
    HBITMAP bitmap = AddBitmap(std::move(surface), 32, true);
    BitmapObject* object = FindBitmap(bitmap);
    if (!object) return HBITMAP();
    object->section = std::move(own);
    if (bits) *bits = pixels;
    return bitmap;
}

int GetDIBits(HDC handle, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, LPBITMAPINFO info, UINT usage) {
    DcRecord* dc = FindDc(handle);
    BitmapObject* object = FindBitmap(bitmap);
    if (!dc || !object || !object->surface || !info || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER)) return 0;
    // No buffer and a bit count of zero ask only for a description. The size check above ensures
    // that the caller's header has room for each field written.
    if (!bits && info->bmiHeader.biBitCount == 0) {
        FillInfoHeader(*object, info->bmiHeader);
        return 1;
    }
    BITMAPINFOHEADER& h = info->bmiHeader;
    if (h.biBitCount == 1) {
        // The colour table is set to black and white before DibLayout reads it, so one-bit output
        // uses these two colours whatever the caller left there. The caller's info needs room for
        // two entries.
        h.biClrUsed = 0;
        info->bmiColors[0] = RGBQUAD{0, 0, 0, 0};
        (&info->bmiColors[0])[1] = RGBQUAD{255, 255, 255, 0};
    }
    std::optional<DibLayout> layout = DibLayout::From(info, usage, dc);
    const SectionUse section(object);
    const Surface& s = *object->surface;
    if (!layout || layout->width != s.Width() || layout->height != s.Height()) return 0;
    h.biSizeImage = DWORD(layout->ImageBytes());
    // Without a buffer, but with a format chosen, only the image size is filled in and the height
    // returned.
    if (!bits) return int(layout->height);
    // The count is unsigned, and a caller may pass a huge one; limiting it first keeps the cast to
    // int from turning negative.
    return EncodeDibScans(s, *layout, int(start), int(std::min<UINT>(lines, INT32_MAX)), static_cast<uint8_t*>(bits));
}

int SetDIBits(HDC handle, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info,
              UINT usage) {
    BitmapObject* object = FindBitmap(bitmap);
    if (!object || !object->surface || !bits) return 0;
    std::optional<DibLayout> layout = DibLayout::From(info, usage, FindDc(handle));
    const SectionUse section(object);
    Surface& s = *object->surface;
    if (!layout || layout->width != s.Width() || layout->height != s.Height()) return 0;
    int done = DecodeDibScans(*layout, static_cast<const uint8_t*>(bits), int(start),
                              int(std::min<UINT>(lines, INT32_MAX)), s);
    // Decoding writes full colours, so a monochrome bitmap is reduced to its two values
    // afterwards. The pass covers the whole surface, not just the scans written.
    if (object->bitsPixel == 1)
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x) s.SetPixel(x, y, ToMonochrome(s.Pixel(x, y)));
    return done;
}
