// Packed DIBs of the rendered bitmaps and the BMP files written of them.
#include <algorithm>
#include <cstring>

#include "frame/rbase_ent.h"
#include "output/encoded_image.h"

namespace {

constexpr WORD kBmpSignature = 0x4D42;  // "BM"
// A core header's colour entries have three bytes, not four.
constexpr DWORD kCoreHeaderBytes = 12;
constexpr DWORD kCoreColorBytes = 3;

// Entries of the colour table that a DIB of this depth carries.
DWORD ColorTableEntries(const BITMAPINFOHEADER& header) {
    if (header.biClrUsed) return header.biClrUsed;
    return header.biBitCount <= 8 ? DWORD(1) << header.biBitCount : 0;
}

DWORD RowBytes(LONG width, WORD bits) { return ((DWORD(width) * bits + 31) & ~DWORD(31)) / 8; }

DWORD ImageBytes(const BITMAPINFOHEADER& header) {
    return header.biSizeImage ? header.biSizeImage : RowBytes(header.biWidth, header.biBitCount) * DWORD(header.biHeight);
}

DWORD ColorTableBytes(const BITMAPINFOHEADER& header) {
    const DWORD entrySize = header.biSize == kCoreHeaderBytes ? kCoreColorBytes : DWORD(sizeof(RGBQUAD));
    return ColorTableEntries(header) * entrySize;
}

int ScreenDepth() {
    const HDC screen = ::GetDC(HWND());
    const int depth = ::GetDeviceCaps(screen, PLANES) * ::GetDeviceCaps(screen, BITSPIXEL);
    ::ReleaseDC(HWND(), screen);
    return depth;
}

// Holds a palette selected and realized in the screen's DC.
class ScreenPalette {
public:
    explicit ScreenPalette(HPALETTE palette) : dc_(::GetDC(HWND())) {
        old_ = ::SelectPalette(dc_, palette, FALSE);
        ::RealizePalette(dc_);
    }
    ~ScreenPalette() {
        ::SelectPalette(dc_, old_, FALSE);
        ::ReleaseDC(HWND(), dc_);
    }
    ScreenPalette(const ScreenPalette&) = delete;
    ScreenPalette& operator=(const ScreenPalette&) = delete;
    HDC dc() const { return dc_; }

private:
    HDC dc_;
    HPALETTE old_{};
};

}  // namespace

HGLOBAL RBaseEnt::BitmapToDib(HBITMAP hBitmap, DWORD dwCompression, WORD wBits, HPALETTE hPalette) {
    BITMAP bm{};
    if (!hBitmap || !::GetObject(hBitmap, sizeof bm, &bm)) return HGLOBAL();
    if (!hPalette) hPalette = HPALETTE(::GetStockObject(DEFAULT_PALETTE));
    // Bitmaps compatible with a palette display still hold 32 bits a pixel
    // here, so the depth that display shows caps the bitmap's.
    if (wBits == 0) wBits = WORD(std::min(bm.bmPlanes * bm.bmBitsPixel, ScreenDepth()));
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = bm.bmWidth;
    header.biHeight = bm.bmHeight;
    header.biPlanes = 1;
    header.biBitCount = wBits;
    header.biCompression = dwCompression;
    const ScreenPalette palette(hPalette);
    const DWORD infoBytes = header.biSize + ColorTableBytes(header);
    HGLOBAL dib = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, infoBytes);
    auto* info = dib ? static_cast<BITMAPINFO*>(::GlobalLock(dib)) : nullptr;
    if (!info) {
        if (dib) ::GlobalFree(dib);
        return HGLOBAL();
    }
    info->bmiHeader = header;
    vx::FillColorTable(hPalette, info->bmiColors, ColorTableEntries(header));
    ::GetDIBits(palette.dc(), hBitmap, 0, UINT(bm.bmHeight), nullptr, info, DIB_RGB_COLORS);
    header = info->bmiHeader;
    ::GlobalUnlock(dib);
    if (header.biSizeImage == 0) {
        header.biSizeImage = RowBytes(header.biWidth, header.biBitCount) * DWORD(header.biHeight);
        if (dwCompression != BI_RGB) header.biSizeImage = header.biSizeImage * 3 / 2;
    }
    const HGLOBAL grown = ::GlobalReAlloc(dib, infoBytes + header.biSizeImage, GMEM_MOVEABLE);
    if (!grown) {
        ::GlobalFree(dib);
        return HGLOBAL();
    }
    dib = grown;
    info = static_cast<BITMAPINFO*>(::GlobalLock(dib));
    info->bmiHeader = header;
    const int rows = ::GetDIBits(palette.dc(), hBitmap, 0, UINT(bm.bmHeight),
                                 reinterpret_cast<BYTE*>(info) + infoBytes, info, DIB_RGB_COLORS);
    ::GlobalUnlock(dib);
    if (rows == 0) {
        ::GlobalFree(dib);
        return HGLOBAL();
    }
    return dib;
}

BOOL RBaseEnt::WriteDibFile(HANDLE hFile, HGLOBAL hDib) {
    if (!hDib || !hFile || hFile == INVALID_HANDLE_VALUE) return FALSE;
    const auto* header = static_cast<const BITMAPINFOHEADER*>(::GlobalLock(hDib));
    if (!header) return FALSE;
    const DWORD dibBytes = header->biSize + ColorTableBytes(*header) + ImageBytes(*header);
    BITMAPFILEHEADER file{};
    file.bfType = kBmpSignature;
    file.bfSize = DWORD(sizeof file) + dibBytes;
    file.bfOffBits = DWORD(sizeof file) + header->biSize + ColorTableBytes(*header);
    DWORD done = 0, dibDone = 0;
    const bool written = ::WriteFile(hFile, &file, sizeof file, &done, nullptr) && done == sizeof file &&
                         ::WriteFile(hFile, header, dibBytes, &dibDone, nullptr) && dibDone == dibBytes;
    ::GlobalUnlock(hDib);
    return written ? TRUE : FALSE;
}
