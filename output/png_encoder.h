// The library's PNG encoder: a picture's rows filtered and deflated in bands
// on the worker pool, each band a run of one zlib stream in IDAT chunks of
// its own under one combined Adler-32, so that any reader sees an ordinary
// PNG file.  The bands are cut by the picture alone, so the bytes are the
// same on any number of threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <climits>
#include <span>
#include <vector>

#include "vxplatform.h"

namespace vx {

struct PngOptions {
    bool interlaced = true;
    bool transparent = false;
    COLORREF transparentColor = 0xFFFFFF;
    // The tIME and tEXt chunks; without them the same picture always gives
    // the same bytes.
    bool timeAndText = true;
};

// Rows of a picture, top first, `stride` bytes apart.  A pixel is one byte
// of a palette index (with the palette), three bytes red, green, blue, or
// four bytes of a little-endian 0x00RRGGBB word (a 32-bit DIB's pixel).
struct PngPixels {
    const uint8_t* data = nullptr;
    size_t stride = 0;
    int width = 0, height = 0;
    int bytesPerPixel = 3;
    std::span<const RGBQUAD> palette;
};

// Appends the PNG file of the picture to `out`: 8 bits a channel or a
// palette index, Adam7 when asked, a transparent colour, the time and the
// library's name; the bands go over the pool's threads, at most
// `mostThreads` of them.  False, leaving `out` as it was, for an empty or
// malformed picture, one too wide to encode, or a failure of memory or zlib
// on any band.
bool EncodePng(const PngPixels& pixels, const PngOptions& options, std::vector<uint8_t>& out,
               size_t mostThreads = SIZE_MAX);

}  // namespace vx
