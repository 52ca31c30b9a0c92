// The 32-bit pixel buffer behind memory bitmaps, DIB sections and window
// surfaces: one 0x00RRGGBB word per pixel (bytes B, G, R, A in memory).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace vxp::gdi {

class Surface {
public:
    // Largest surface we allocate, in pixels; a bigger request fails rather
    // than exhausting memory.
    static constexpr int64_t kMaxPixels = int64_t(1) << 28;

    // A zeroed surface stored top row first; null for a non-positive or
    // too large size, or when memory runs out.
    static std::shared_ptr<Surface> Create(int width, int height);
    // Rows stored bottom row first, as a DIB with a positive height.
    static std::shared_ptr<Surface> CreateBottomUp(int width, int height);

    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool BottomUp() const { return bottomUp_; }
    // Words from one row to the row below it; negative when stored bottom-up.
    ptrdiff_t Stride() const { return bottomUp_ ? -ptrdiff_t(width_) : ptrdiff_t(width_); }

    uint32_t* Row(int y) { return top_ + Stride() * y; }
    const uint32_t* Row(int y) const { return top_ + Stride() * y; }
    uint32_t Pixel(int x, int y) const { return Row(y)[x]; }
    void SetPixel(int x, int y, uint32_t value) { Row(y)[x] = value; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // The lowest address of the pixels, as a DIB section hands them out.
    uint32_t* Bits() { return storage_.get(); }
    const uint32_t* Bits() const { return storage_.get(); }
    size_t SizeBytes() const { return size_t(width_) * size_t(height_) * 4u; }

    void Fill(uint32_t value);

private:
    // The pixels in a block of the large-block store, freed by their size.
    struct FreePixels {
        size_t bytes;
        void operator()(uint32_t* pixels) const;
    };
    using Storage = std::unique_ptr<uint32_t[], FreePixels>;

    Surface(int width, int height, bool bottomUp, Storage storage);
    static std::shared_ptr<Surface> Allocate(int width, int height, bool bottomUp);

    int width_;
    int height_;
    bool bottomUp_;
    Storage storage_;
    uint32_t* top_;
};

// COLORREF (0x00BBGGRR) to a surface word (0x00RRGGBB) and back.
inline uint32_t ColorToPixel(uint32_t colorRef) {
    return ((colorRef & 0xFFu) << 16) | (colorRef & 0xFF00u) | ((colorRef >> 16) & 0xFFu);
}
inline uint32_t PixelToColor(uint32_t pixel) {
    return ((pixel & 0xFFu) << 16) | (pixel & 0xFF00u) | ((pixel >> 16) & 0xFFu);
}

}  // namespace vxp::gdi
