// What the host benchmarks bring a chart's picture out with: a top-down
// 32-bit DIB section the display metafile is played into, the image's
// logical extent mapped onto it, its pixels as a PNG file, and numbers as
// raw little-endian floats for other tools to read.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "banded_png.h"
#include "vxplatform.h"

namespace vxbench {

class MemoryBitmap {
public:
    MemoryBitmap(int width, int height) {
        const HDC screen = GetDC(HWND());
        dc_ = CreateCompatibleDC(screen);
        ReleaseDC(HWND(), screen);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        if (dc_) bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        pixels_ = static_cast<const uint32_t*>(bits);
        if (bitmap_ && pixels_) previous_ = SelectObject(dc_, bitmap_);
    }
    ~MemoryBitmap() {
        if (previous_) SelectObject(dc_, previous_);
        if (bitmap_) DeleteObject(bitmap_);
        if (dc_) DeleteDC(dc_);
    }
    MemoryBitmap(const MemoryBitmap&) = delete;
    MemoryBitmap& operator=(const MemoryBitmap&) = delete;

    bool Usable() const { return bool(previous_); }
    HDC Dc() const { return dc_; }
    // Top-down rows of 0x00RRGGBB.
    const uint32_t* Pixels() const { return pixels_; }

private:
    HDC dc_{};
    HBITMAP bitmap_{};
    HGDIOBJ previous_{};
    const uint32_t* pixels_ = nullptr;
};

// The image's logical extent onto the bitmap's pixels, as the library maps
// its own image onto a memory bitmap.
inline void MapImageOntoBitmap(HDC dc, int width, int height) {
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, width, height, nullptr);
    SetViewportExtEx(dc, width, height, nullptr);
}

// The picture as a PNG file, closed on disk when this returns.
inline bool WritePng(const PixelRows& picture, int threads, const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool encoded = WriteBandedPng(file, picture, threads);
    return std::fclose(file) == 0 && encoded;
}

// Raw little-endian 32-bit floats, whatever the host.
inline bool WriteRawFloats(const std::string& path, const std::vector<float>& values) {
    std::vector<unsigned char> bytes(values.size() * 4);
    for (size_t i = 0; i < values.size(); ++i) {
        uint32_t bits = 0;
        std::memcpy(&bits, &values[i], 4);
        for (int b = 0; b < 4; ++b) bytes[i * 4 + size_t(b)] = static_cast<unsigned char>(bits >> (8 * b));
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

}  // namespace vxbench
