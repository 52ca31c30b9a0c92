// The library's PNG encoder: libpng must read every picture back pixel for
// pixel (each chunk's CRC and the stream's Adler-32 checked), interlaced or
// not, in every pixel layout, and the bytes must not depend on how many
// threads took the bands.
#include "output/png_encoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "output/png_reading.h"
#include "vxplatform.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct Shape {
    int width, height;
};

// Flat areas, repeated rows, lines and noise: palette indices below 200, or
// 0x00RRGGBB words with the top bytes set as a section may leave them.
std::vector<uint32_t> Picture(const Shape& shape) {
    std::mt19937 random(uint32_t(shape.width * 7919 + shape.height));
    std::vector<uint32_t> pixels(size_t(shape.width) * size_t(shape.height));
    for (int y = 0; y < shape.height; ++y)
        for (int x = 0; x < shape.width; ++x) {
            const bool noisy = y % 97 < 13 || x % 211 == 5 || (x + y) % 53 == 0;
            const uint32_t colour = noisy ? uint32_t(random()) % 0x1000000u : y % 50 < 25 ? 0xFFFFFFu : 0x204080u;
            pixels[size_t(y) * size_t(shape.width) + size_t(x)] = colour | (uint32_t(random()) << 24);
        }
    return pixels;
}

// The picture in one of the encoder's layouts, and what a reader must see:
// 0x00RRGGBB for every pixel.
struct Layout {
    int bytesPerPixel;
    Bytes data;
    std::vector<RGBQUAD> palette;
    std::vector<uint32_t> expected;
};

Layout InLayout(const std::vector<uint32_t>& words, int bytesPerPixel) {
    Layout layout{bytesPerPixel, {}, {}, {}};
    for (int i = 0; i < 200 && bytesPerPixel == 1; ++i)
        layout.palette.push_back(RGBQUAD{BYTE(i), BYTE(255 - i), BYTE(i * 7), 0});
    for (const uint32_t word : words) {
        const uint8_t r = uint8_t(word >> 16), g = uint8_t(word >> 8), b = uint8_t(word);
        switch (bytesPerPixel) {
        case 1: {
            const uint8_t index = uint8_t(word % 200);
            layout.data.push_back(index);
            const RGBQUAD& e = layout.palette[index];
            layout.expected.push_back(uint32_t(e.rgbRed) << 16 | uint32_t(e.rgbGreen) << 8 | e.rgbBlue);
            break;
        }
        case 3: layout.data.insert(layout.data.end(), {r, g, b}); break;
        default: layout.data.insert(layout.data.end(), {b, g, r, uint8_t(word >> 24)}); break;
        }
        if (bytesPerPixel != 1) layout.expected.push_back(word & 0xFFFFFFu);
    }
    return layout;
}

vx::PngPixels PixelsOf(const Layout& layout, const Shape& shape) {
    return {layout.data.data(), size_t(shape.width) * size_t(layout.bytesPerPixel), shape.width, shape.height,
            layout.bytesPerPixel, layout.palette};
}

std::vector<uint32_t> Decoded(const Bytes& file, const Shape& shape) {
    return vxtest::DecodedPng(file, shape.width, shape.height);
}

Bytes Encoded(const vx::PngPixels& pixels, bool interlaced, size_t threads) {
    vx::PngOptions options;
    options.interlaced = interlaced;
    options.timeAndText = false;
    Bytes bytes;
    return vx::EncodePng(pixels, options, bytes, threads) ? bytes : Bytes{};
}

class PngEncoderShapes : public ::testing::TestWithParam<Shape> {};

// One band; a tall narrow picture of many short bands in every Adam7 pass;
// a dense chart-sized one of many bands.
INSTANTIATE_TEST_SUITE_P(Pictures, PngEncoderShapes, ::testing::Values(Shape{1, 1}, Shape{32, 2000}, Shape{800, 600}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_P(PngEncoderShapes, ReadsBackPixelForPixelInEveryLayoutWithTheSameBytesOnOneOrAllThreads) {
    const Shape shape = GetParam();
    const std::vector<uint32_t> words = Picture(shape);
    for (int bytesPerPixel : {1, 3, 4}) {
        const Layout layout = InLayout(words, bytesPerPixel);
        for (bool interlaced : {false, true}) {
            SCOPED_TRACE(::testing::Message() << bytesPerPixel << " bytes a pixel, interlaced " << interlaced);
            const Bytes alone = Encoded(PixelsOf(layout, shape), interlaced, 1);
            ASSERT_FALSE(alone.empty());
            EXPECT_EQ(Decoded(alone, shape), layout.expected);
            EXPECT_EQ(Encoded(PixelsOf(layout, shape), interlaced, SIZE_MAX), alone);
        }
    }
}

TEST(PngEncoder, RefusesPicturesItCannotEncodeAndLeavesTheOutputAsItWas) {
    const Bytes pixel(4);
    const std::vector<RGBQUAD> palette(1);
    const vx::PngPixels bad[] = {
        {nullptr, 4, 1, 1, 4, {}},         {pixel.data(), 4, 0, 1, 4, {}},    {pixel.data(), 4, 1, -1, 4, {}},
        {pixel.data(), 4, 1 << 25, 1, 4, {}}, {pixel.data(), 4, 1, 1, 2, {}},  {pixel.data(), 1, 1, 1, 1, {}},
        {pixel.data(), 2, 2, 1, 3, {}},
    };
    for (const vx::PngPixels& p : bad) {
        Bytes out{1, 2, 3};
        EXPECT_FALSE(vx::EncodePng(p, vx::PngOptions{}, out)) << p.width << " x " << p.height;
        EXPECT_EQ(out, (Bytes{1, 2, 3}));
    }
    Bytes out;
    EXPECT_TRUE(vx::EncodePng({pixel.data(), 1, 1, 1, 1, palette}, vx::PngOptions{}, out)) << "a palette index";
}

}  // namespace
