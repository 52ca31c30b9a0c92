// What a host's window shows, copied out through a 32-bit top-down DIB
// section: the demo writes it to its pictures, the benchmarks compare it.
#pragma once

#include <cstdint>
#include <vector>

#include "vxgraphs.h"

namespace vxhost {

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> bgra;  // top row first
};

inline Pixels ReadWindow(HWND hwnd) {
    Pixels pixels;
    RECT client{};
    if (!GetClientRect(hwnd, &client) || client.right <= 0 || client.bottom <= 0) return pixels;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = client.right;
    info.bmiHeader.biHeight = -client.bottom;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const HDC windowDC = GetDC(hwnd);
    const HDC memoryDC = CreateCompatibleDC(windowDC);
    void* bits = nullptr;
    const HBITMAP dib = CreateDIBSection(windowDC, &info, DIB_RGB_COLORS, &bits, HANDLE(), 0);
    if (memoryDC && dib && bits) {
        const HGDIOBJ previous = SelectObject(memoryDC, dib);
        BitBlt(memoryDC, 0, 0, client.right, client.bottom, windowDC, 0, 0, SRCCOPY);
        SelectObject(memoryDC, previous);
        pixels.width = client.right;
        pixels.height = client.bottom;
        const auto* first = static_cast<const uint32_t*>(bits);
        pixels.bgra.assign(first, first + size_t(pixels.width) * size_t(pixels.height));
    }
    if (dib) DeleteObject(dib);
    if (memoryDC) DeleteDC(memoryDC);
    ReleaseDC(hwnd, windowDC);
    return pixels;
}

}  // namespace vxhost
