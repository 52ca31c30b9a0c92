/*
 * Gives the drawing tests a bitmap to draw into through a memory DC and read back by pixel, and
 * sets a chart's image and logical sizes. Canvas owns both the DC and the bitmap until it is
 * destroyed.
 */
#include "drawing_test_support.h"

namespace vxtest {

Canvas::Canvas(int width, int height, COLORREF fill) : width_(width), height_(height) {
    dc_.CreateCompatibleDC(nullptr);
    HDC screen = GetDC(HWND());
    // A new memory DC holds a monochrome bitmap, so the colour format is taken from the screen.
    bitmap_ = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(HWND(), screen);
    oldBitmap_ = dc_.SelectObject(HGDIOBJ(bitmap_));
    dc_.FillSolidRect(0, 0, width, height, fill);
}

Canvas::~Canvas() {
    // A selected bitmap cannot be deleted, so the old one goes back first.
    dc_.SelectObject(oldBitmap_);
    dc_.DeleteDC();
    DeleteObject(bitmap_);
}

int Canvas::Count(const RECT& rc, COLORREF color) const {
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x) n += At(x, y) == color;
    return n;
}

int Canvas::CountNot(const RECT& rc, COLORREF color) const {
    return (rc.right - rc.left) * (rc.bottom - rc.top) - Count(rc, color);
}

std::string Canvas::Ascii(COLORREF background) const {
    std::string rows;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) rows += At(x, y) == background ? '.' : '#';
        rows += '\n';
    }
    return rows;
}

void SetUnscaled(RBaseEntFields& chart, int width, int height) {
    chart.m_nImageWidth = chart.m_nLogicalWidth = width;
    chart.m_nImageHeight = chart.m_nLogicalHeight = height;
    chart.m_fAspect = 1.0f;
}

void SetScaled(RBaseEntFields& chart, int width, int height) {
    chart.m_nImageWidth = width;
    chart.m_nImageHeight = height;
    chart.m_nLogicalWidth = chart.m_nLogicalHeight = 5000;
    // The casts keep the fraction: 100 by 200 gives 0.5, not 0.
    chart.m_fAspect = float(width) / float(height);
}

}  // namespace vxtest
