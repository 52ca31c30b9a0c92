/*
 * Generates tileable pictures from arithmetic: an id picks a table entry holding a size, a pattern
 * and two colours, and each pixel's brightness comes from layered noise fed into that pattern's
 * formula. The brightness becomes an index into a palette that runs between the two colours. The
 * finished pixels are converted into a 32-bit section, which the caller receives. Nothing is
 * cached, so repeated calls for an id build separate bitmaps with the same contents.
 */
#include "resources/background_textures.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int kLevels = 256;

enum class Pattern { kWood, kMarble, kPaper, kWeave, kRipple, kBricks, kClouds, kDiagonal };

struct Texture {
    int size;
    Pattern pattern;
    COLORREF dark, light;
};

// One entry per id from 1700.
constexpr std::array<Texture, 11> kTextures = {{
    {128, Pattern::kPaper, RGB(200, 200, 190), RGB(245, 245, 235)},
    {256, Pattern::kWood, RGB(110, 70, 35), RGB(200, 150, 95)},
    {256, Pattern::kMarble, RGB(120, 120, 130), RGB(240, 240, 245)},
    {128, Pattern::kWeave, RGB(60, 80, 120), RGB(150, 170, 210)},
    {192, Pattern::kRipple, RGB(0, 90, 140), RGB(120, 200, 230)},
    {128, Pattern::kBricks, RGB(120, 50, 40), RGB(200, 110, 80)},
    {256, Pattern::kClouds, RGB(90, 140, 220), RGB(250, 250, 255)},
    {128, Pattern::kDiagonal, RGB(180, 180, 180), RGB(230, 230, 230)},
    {256, Pattern::kMarble, RGB(30, 70, 40), RGB(150, 200, 160)},
    {192, Pattern::kPaper, RGB(210, 190, 150), RGB(250, 235, 200)},
    {256, Pattern::kClouds, RGB(40, 40, 60), RGB(120, 120, 170)},
}};

// Repeatable value noise, so every run makes the same pictures.
float Hash(int x, int y, int seed) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

// Smooth noise that wraps at `period`, so the texture tiles seamlessly.
float Noise(float x, float y, int period, int seed) {
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const float fx = x - float(x0), fy = y - float(y0);
    // The second modulo brings negative grid indices back into range; index `period` maps to 0,
    // which joins the right edge to the left.
    auto at = [&](int i, int j) { return Hash((i % period + period) % period, (j % period + period) % period, seed); };
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return top + (bottom - top) * sy;
}

float Turbulence(float u, float v, int size, int seed) {
    float sum = 0, weight = 0.5f;
    // Each round doubles the cells and halves the weight. For size 128 the weights are 0.5, 0.25,
    // 0.125 and 0.0625, so the sum is at most 0.9375.
    for (int cells = 4; cells <= 32 && cells <= size; cells *= 2, weight *= 0.5f)
        sum += weight * Noise(u * float(cells), v * float(cells), cells, seed);
    return sum;
}

// The level 0..1 of pixel (x, y) of a texture `size` wide.
float Level(Pattern pattern, int x, int y, int size, int seed) {
    const float u = float(x) / float(size), v = float(y) / float(size);
    const float t = Turbulence(u, v, size, seed);
    constexpr float kTwoPi = 6.2831853f;
    switch (pattern) {
    // The whole multiples of u and v complete full waves across the tile, so the edges still
    // match; t only bends the stripes.
    case Pattern::kWood: return 0.5f + 0.5f * std::sin(kTwoPi * (4 * u + 2 * t));
    case Pattern::kMarble: return 0.5f + 0.5f * std::sin(kTwoPi * (2 * (u + v) + 3 * t));
    case Pattern::kPaper: return 0.6f + 0.4f * Hash(x, y, seed) * t * 2;
    case Pattern::kWeave: {
        const bool warp = ((x / 8) + (y / 8)) % 2 == 0;
        const float thread = std::fabs(std::sin(kTwoPi * float(warp ? y : x) / 8.0f));
        return 0.3f + 0.5f * thread + 0.2f * t;
    }
    case Pattern::kRipple: return 0.5f + 0.5f * std::sin(kTwoPi * (3 * v + 0.3f * std::sin(kTwoPi * u) + t));
    case Pattern::kBricks: {
        // Odd rows move by half of the 32-pixel brick; the first 2 pixels of each row and brick
        // are mortar.
        const int row = y / 16, shift = row % 2 ? 16 : 0;
        const bool mortar = y % 16 < 2 || (x + shift) % 32 < 2;
        return mortar ? 1.0f : 0.2f + 0.5f * t;
    }
    case Pattern::kClouds: return std::fmin(1.0f, 1.6f * t);
    // Stripe periods divide the texture sizes, so tiles meet seamlessly.
    case Pattern::kDiagonal: return ((x + y) / 8) % 2 ? 0.25f + 0.2f * t : 0.75f + 0.2f * t;
    }
    return 0;
}

BYTE Mix(BYTE a, BYTE b, int level) { return BYTE((a * (kLevels - 1 - level) + b * level) / (kLevels - 1)); }

}  // namespace

namespace vx {

HBITMAP CreateBackgroundTexture(int id) {
    // Keeps the index below within the table's 11 entries, so the range constants and the table
    // have to change together.
    if (id < kFirstBackgroundBitmap || id > kLastBackgroundBitmap) return HBITMAP();
    const Texture& texture = kTextures[size_t(id - kFirstBackgroundBitmap)];
    const int size = texture.size;

    // An 8-bit DIB: a ramp from the dark to the light colour as its palette.
    struct {
        // BITMAPINFO itself declares a single colour, so this layout puts room for all 256 right
        // behind the header.
        BITMAPINFOHEADER header;
        RGBQUAD colors[kLevels];
    } info{};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = size;
    info.header.biHeight = size;
    info.header.biPlanes = 1;
    info.header.biBitCount = 8;
    info.header.biCompression = BI_RGB;
    info.header.biClrUsed = kLevels;
    for (int i = 0; i < kLevels; ++i) {
        // RGBQUAD starts with blue, the reverse of the COLORREF order; level 0 gives the dark
        // colour and 255 the light one.
        info.colors[i] = RGBQUAD{Mix(GetBValue(texture.dark), GetBValue(texture.light), i),
                                 Mix(GetGValue(texture.dark), GetGValue(texture.light), i),
                                 Mix(GetRValue(texture.dark), GetRValue(texture.light), i), 0};
    }
    std::vector<BYTE> pixels(size_t(size) * size_t(size));  // rows of `size` bytes are already 4-aligned
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Clamped since paper can reach 1.35, which would not fit the byte. The id doubles as
            // the noise seed, so 1702 and 1708, both marble, differ in pattern as well as colour.
            const float level = std::fmin(1.0f, std::fmax(0.0f, Level(texture.pattern, x, y, size, id)));
            // A positive height stores the bottom row first: with size 128, y = 0 starts at offset
            // 127 x 128 = 16256.
            pixels[size_t(size - 1 - y) * size_t(size) + size_t(x)] = BYTE(level * (kLevels - 1));
        }
    // The platform's sections are 32-bit: the 8-bit picture is converted in.
    BITMAPINFO section{};
    section.bmiHeader = info.header;
    section.bmiHeader.biBitCount = 32;
    section.bmiHeader.biClrUsed = 0;
    void* bits = nullptr;
    HBITMAP hBitmap = CreateDIBSection(HDC(), &section, DIB_RGB_COLORS, &bits, HANDLE(), 0);
    if (!hBitmap) return HBITMAP();
    HDC hdc = CreateCompatibleDC(HDC());
    const int rows = SetDIBits(hdc, hBitmap, 0, UINT(size), pixels.data(), reinterpret_cast<const BITMAPINFO*>(&info),
                               DIB_RGB_COLORS);
    DeleteDC(hdc);
    // A partial conversion counts as failure, and the bitmap is freed here because the caller gets
    // no handle to it.
    if (rows != size) {
        DeleteObject(hBitmap);
        return HBITMAP();
    }
    return hBitmap;
}

}  // namespace vx
