// The encoders' common ground: the rows of a packed DIB or a bitmap as
// 8-bit RGB, and encoded bytes handed to a named file or a file object.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/afx/file.h"
#include "vxplatform.h"

namespace vx {

// The pixels of an image, top row first: RGB triples, or palette indices
// with their palette when the image has one.
struct ImageRows {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;   // width x 3 or width bytes a row
    std::vector<RGBQUAD> palette;  // empty for RGB
};

// Fills a DIB colour table of `entries` from the palette (the stock default
// palette when null); entries past the palette's stay black.
void FillColorTable(HPALETTE hPalette, RGBQUAD* table, DWORD entries);

// The rows of a packed DIB of 1, 4, 8, 24 or 32 bits per pixel as RGB; false
// for other depths or a short block.
bool RowsOfDib(HGLOBAL hDib, ImageRows& rows);

// The rows of a bitmap: palette indices of up to 8 bits per pixel with
// the palette of the screen's colour format, else RGB.
bool RowsOfBitmap(HBITMAP hBitmap, bool bPalette, ImageRows& rows);

// Writes the bytes to the named file, created anew (a failed write leaves
// none behind), or, without a name, to the file object.
bool WriteEncoded(LPCSTR lpszFilename, CFile* pFile, const std::vector<uint8_t>& bytes);

}  // namespace vx
