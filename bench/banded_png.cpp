/*
 * Derives a thread count from a picture's area, and encodes a picture whole in memory before
 * writing it out.
 */
#include "banded_png.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "output/png_encoder.h"

namespace {

// The encoder's band: the pixels one thread takes at a time.
constexpr int64_t kBandPixels = 1 << 14;

}  // namespace

int PngThreadsFor(const PixelRows& picture) {
    // Rounded up, in 64 bits against overflow: 800 x 600 is 480000 pixels, so 30 bands.
    const int64_t bands = (int64_t(picture.width) * picture.height + kBandPixels - 1) / kBandPixels;
    // hardware_concurrency may return 0, which would put the clamp's upper bound below its lower
    // one.
    const int64_t cores = std::max(1u, std::thread::hardware_concurrency());
    return int(std::clamp<int64_t>(bands, 1, cores));
}

bool WriteBandedPng(FILE* file, const PixelRows& picture, int threads) {
    if (!picture.pixels || picture.width <= 0 || picture.height <= 0 || threads < 1) return false;
    const vx::PngPixels pixels{reinterpret_cast<const uint8_t*>(picture.pixels), size_t(picture.width) * 4,
                               picture.width, picture.height, 4, {}};
    vx::PngOptions options;
    options.interlaced = false;
    options.timeAndText = false;
    std::vector<uint8_t> bytes;
    // A failed encode returns before anything reaches the file.
    if (!vx::EncodePng(pixels, options, bytes, size_t(threads))) return false;
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}
