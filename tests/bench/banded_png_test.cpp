// The line benchmark's PNG writer joins bands of rows deflated apart into
// one zlib stream: libpng must read every picture back pixel for pixel,
// checking each chunk's CRC and the stream's Adler-32, and the file must
// not depend on how many threads took the bands.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "bench/banded_png.h"
#include "output/png_reading.h"

namespace {

using Pixels = std::vector<uint32_t>;
using Bytes = std::vector<unsigned char>;

struct Shape {
    int width, height;
};

// Flat areas, repeated rows, lines and noise, the top bytes set as a
// section may leave them.
Pixels Picture(const Shape& shape) {
    std::mt19937 random(uint32_t(shape.width * 7919 + shape.height));
    Pixels pixels(size_t(shape.width) * size_t(shape.height));
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            const bool noisy = y % 97 < 13 || x % 211 == 5;
            const uint32_t colour = noisy ? uint32_t(random()) : y % 50 < 25 ? 0xFFFFFFu : 0x204080u;
            pixels[size_t(y) * size_t(shape.width) + size_t(x)] = colour | (uint32_t(random()) << 24);
        }
    }
    return pixels;
}

// What the writer writes, or nothing when it fails.
Bytes Written(const Pixels& pixels, const Shape& shape, int threads) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::tmpfile(), &std::fclose);
    if (!file || !WriteBandedPng(file.get(), PixelRows{pixels.data(), shape.width, shape.height}, threads)) return {};
    Bytes bytes(size_t(std::ftell(file.get())));
    std::rewind(file.get());
    return std::fread(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() ? bytes : Bytes{};
}

Pixels Decoded(const Bytes& file, const Shape& shape) {
    return vxtest::DecodedPng(file, shape.width, shape.height);
}

Pixels WithoutTopBytes(Pixels pixels) {
    for (uint32_t& pixel : pixels) pixel &= 0xFFFFFFu;
    return pixels;
}

class BandedPngShapes : public ::testing::TestWithParam<Shape> {};

// One band, bands of one row, bands of many rows, a last band shorter than
// the others, noise that packs worse than the writer guesses.
INSTANTIATE_TEST_SUITE_P(Pictures, BandedPngShapes,
                         ::testing::Values(Shape{1, 1}, Shape{5, 3}, Shape{800, 600}, Shape{333, 1001},
                                           Shape{40000, 3}, Shape{2, 70001}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_P(BandedPngShapes, ReadsBackPixelForPixelWithTheSameBytesOnAnyNumberOfThreads) {
    const Shape shape = GetParam();
    const Pixels pixels = Picture(shape);
    const Bytes alone = Written(pixels, shape, 1);
    ASSERT_FALSE(alone.empty());
    EXPECT_EQ(Decoded(alone, shape), WithoutTopBytes(pixels));
    EXPECT_EQ(Written(pixels, shape, 4), alone);
    EXPECT_EQ(Written(pixels, shape, PngThreadsFor(PixelRows{pixels.data(), shape.width, shape.height})), alone);
}

TEST(BandedPng, RefusesPicturesItCannotWrite) {
    const Pixels pixel(1);
    for (const PixelRows& rows : {PixelRows{nullptr, 1, 1}, PixelRows{pixel.data(), 0, 1},
                                  PixelRows{pixel.data(), 1, -1}, PixelRows{pixel.data(), 1 << 25, 1}}) {
        const std::unique_ptr<FILE, int (*)(FILE*)> file(std::tmpfile(), &std::fclose);
        ASSERT_TRUE(file);
        EXPECT_FALSE(WriteBandedPng(file.get(), rows, 2));
        EXPECT_EQ(std::ftell(file.get()), 0);
    }
}

TEST(BandedPng, UsesOneThreadForASmallPictureAndNoMoreThanTheCores) {
    EXPECT_EQ(PngThreadsFor(PixelRows{nullptr, 16, 16}), 1);
    const int many = PngThreadsFor(PixelRows{nullptr, 4000, 4000});
    EXPECT_GE(many, 1);
    EXPECT_LE(unsigned(many), std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace
