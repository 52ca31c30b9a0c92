#include "output/encoded_image.h"

#include <cstring>

namespace {

constexpr DWORD kBitmapInfoBytes = sizeof(BITMAPINFOHEADER);

DWORD RowBytes(LONG width, WORD bits) { return ((DWORD(width) * bits + 31) & ~DWORD(31)) / 8; }

DWORD PaletteEntries(const BITMAPINFOHEADER& header) {
    if (header.biClrUsed) return header.biClrUsed;
    return header.biBitCount <= 8 ? DWORD(1) << header.biBitCount : 0;
}

// Row y (top first) of bottom-up DIB rows as RGB.
void RgbRow(const BYTE* bits, const BITMAPINFOHEADER& header, const RGBQUAD* colors, int y, uint8_t* out) {
    const LONG height = header.biHeight;
    const BYTE* row = bits + size_t(RowBytes(header.biWidth, header.biBitCount)) * size_t(height - 1 - y);
    const WORD depth = header.biBitCount;
    for (LONG x = 0; x < header.biWidth; ++x, out += 3) {
        if (depth >= 24) {
            const BYTE* p = row + size_t(x) * (depth / 8);
            out[0] = p[2], out[1] = p[1], out[2] = p[0];
            continue;
        }
        const size_t bit = size_t(x) * depth;
        const unsigned index = (row[bit / 8] >> (8 - depth - bit % 8)) & ((1u << depth) - 1);
        out[0] = colors[index].rgbRed, out[1] = colors[index].rgbGreen, out[2] = colors[index].rgbBlue;
    }
}

}  // namespace

namespace vx {

void FillColorTable(HPALETTE hPalette, RGBQUAD* table, DWORD entries) {
    if (!hPalette) hPalette = HPALETTE(::GetStockObject(DEFAULT_PALETTE));
    std::vector<PALETTEENTRY> colors(entries);
    const UINT got = ::GetPaletteEntries(hPalette, 0, UINT(entries), colors.data());
    for (DWORD i = 0; i < entries; ++i)
        table[i] = i < got ? RGBQUAD{colors[i].peBlue, colors[i].peGreen, colors[i].peRed, 0} : RGBQUAD{};
}

bool RowsOfDib(HGLOBAL hDib, ImageRows& rows) {
    const auto* header = hDib ? static_cast<const BITMAPINFOHEADER*>(::GlobalLock(hDib)) : nullptr;
    if (!header) return false;
    const WORD depth = header->biBitCount;
    const bool known = header->biSize == kBitmapInfoBytes && header->biCompression == BI_RGB &&
                       header->biWidth > 0 && header->biHeight > 0 &&
                       (depth == 1 || depth == 4 || depth == 8 || depth == 24 || depth == 32);
    const DWORD entries = known ? PaletteEntries(*header) : 0;
    const size_t needed = kBitmapInfoBytes + entries * sizeof(RGBQUAD) +
                          size_t(known ? RowBytes(header->biWidth, depth) : 0) * size_t(header->biHeight);
    const bool whole = known && entries <= 256 && ::GlobalSize(hDib) >= needed;
    if (whole) {
        const auto* colors = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(header) + kBitmapInfoBytes);
        const BYTE* bits = reinterpret_cast<const BYTE*>(colors + entries);
        rows.width = int(header->biWidth);
        rows.height = int(header->biHeight);
        rows.palette.clear();
        rows.pixels.resize(size_t(rows.width) * 3 * size_t(rows.height));
        for (int y = 0; y < rows.height; ++y)
            RgbRow(bits, *header, colors, y, rows.pixels.data() + size_t(y) * size_t(rows.width) * 3);
    }
    ::GlobalUnlock(hDib);
    return whole;
}

bool RowsOfBitmap(HBITMAP hBitmap, bool bPalette, ImageRows& rows) {
    BITMAP bm{};
    if (!hBitmap || !::GetObject(hBitmap, sizeof bm, &bm) || bm.bmWidth <= 0 || bm.bmHeight <= 0) return false;
    const WORD depth = bPalette ? 8 : 32;
    std::vector<BYTE> info(kBitmapInfoBytes + 256 * sizeof(RGBQUAD));
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(info.data());
    *header = BITMAPINFOHEADER{kBitmapInfoBytes, bm.bmWidth, bm.bmHeight, 1, depth, BI_RGB, 0, 0, 0, 0, 0};
    auto* colors = reinterpret_cast<RGBQUAD*>(info.data() + kBitmapInfoBytes);
    if (bPalette) FillColorTable(HPALETTE(), colors, 256);
    const size_t rowBytes = RowBytes(bm.bmWidth, depth);
    std::vector<BYTE> bits(rowBytes * size_t(bm.bmHeight));
    const HDC screen = ::GetDC(HWND());
    const int got = ::GetDIBits(screen, hBitmap, 0, UINT(bm.bmHeight), bits.data(),
                                reinterpret_cast<BITMAPINFO*>(header), DIB_RGB_COLORS);
    ::ReleaseDC(HWND(), screen);
    if (got != bm.bmHeight) return false;
    rows.width = int(bm.bmWidth);
    rows.height = int(bm.bmHeight);
    const size_t outRow = bPalette ? size_t(rows.width) : size_t(rows.width) * 3;
    rows.pixels.resize(outRow * size_t(rows.height));
    rows.palette.clear();
    if (bPalette) rows.palette.assign(colors, colors + 256);
    for (int y = 0; y < rows.height; ++y) {
        const BYTE* in = bits.data() + rowBytes * size_t(rows.height - 1 - y);
        uint8_t* out = rows.pixels.data() + outRow * size_t(y);
        if (bPalette) {
            std::memcpy(out, in, outRow);
            continue;
        }
        for (int x = 0; x < rows.width; ++x, in += 4, out += 3) out[0] = in[2], out[1] = in[1], out[2] = in[0];
    }
    return true;
}

bool WriteEncoded(LPCSTR lpszFilename, CFile* pFile, const std::vector<uint8_t>& bytes) {
    if (!lpszFilename) {
        if (!pFile) return false;
        try {
            pFile->Write(bytes.data(), UINT(bytes.size()));
            return true;
        } catch (CException* e) {
            e->Delete();
            return false;
        }
    }
    const HANDLE file = ::CreateFile(lpszFilename, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                     HANDLE());
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD done = 0;
    const bool written = ::WriteFile(file, bytes.data(), DWORD(bytes.size()), &done, nullptr) && done == bytes.size();
    ::CloseHandle(file);
    if (!written) ::DeleteFile(lpszFilename);
    return written;
}

}  // namespace vx
