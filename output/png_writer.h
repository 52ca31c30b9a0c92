// The PNG writer: a device context with a bitmap of the screen's colour
// format that the chart draws into, saved as a PNG with the chart's
// options (Adam7 interlacing, a transparent colour, the time and one text).
#pragma once

#include <cstdint>
#include <vector>

#include "output/png_encoder.h"
#include "vxplatform.h"

namespace vx {

class PngWriter {
public:
    PngWriter() = default;
    ~PngWriter();
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    // The memory DC compatible with the screen; false when it cannot be made.
    bool CreateDC();
    // Whether the screen is a palette display (one layer of 8 bits or less).
    bool PaletteScreen() const;
    // The bitmap of cx by cy selected into the DC (a palette display's
    // format, else a 32-bit DIB section); false when it cannot be made.
    bool CreateSurface(int cx, int cy);
    // CreateDC and CreateSurface.
    bool Create(int cx, int cy) { return CreateDC() && CreateSurface(cx, cy); }
    HDC dc() const { return dc_; }

    // Saves what the DC shows: a palette image at 8 bits per pixel or less,
    // else RGB of 8 bits a channel; false when it could not be encoded.
    bool Encode(const PngOptions& options, std::vector<uint8_t>& bytes) const;

private:
    HDC dc_{};
    HBITMAP bitmap_{};
    HGDIOBJ oldBitmap_{};
    PngPixels section_;  // the DIB section's pixels, when the surface is one
};

}  // namespace vx
