// A PNG file read back by libpng, for the tests of the PNG encoder and of
// the benchmarks' writer over it.
#pragma once

#include <png.h>

#include <cstdint>
#include <vector>

namespace vxtest {

// libpng's reading as 0x00RRGGBB words, top row first; empty if it refuses
// the file or the file is not of width by height pixels.
inline std::vector<uint32_t> DecodedPng(const std::vector<uint8_t>& file, int width, int height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return {};
    image.format = PNG_FORMAT_BGRA;
    std::vector<uint32_t> pixels(size_t(image.width) * image.height);
    const bool read = int(image.width) == width && int(image.height) == height &&
                      png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
    png_image_free(&image);
    if (!read) return {};
    for (uint32_t& pixel : pixels) pixel &= 0xFFFFFFu;
    return pixels;
}

}  // namespace vxtest
