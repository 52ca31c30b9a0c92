// A memory bitmap to draw into and read back, for the drawing tests.
#pragma once

#include <string>

#include "frame/rbase_ent_fields.h"
#include "platform/afx/gdi/cdc.h"

namespace vxtest {

class Canvas {
public:
    Canvas(int width, int height, COLORREF fill = 0xFFFFFF);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    CDC* dc() { return &dc_; }
    HBITMAP bitmap() const { return bitmap_; }
    int width() const { return width_; }
    int height() const { return height_; }
    COLORREF At(int x, int y) const { return dc_.GetPixel(x, y); }
    // Pixels of the colour inside [left, right) x [top, bottom).
    int Count(const RECT& rc, COLORREF color) const;
    int CountNot(const RECT& rc, COLORREF color) const;
    // Rows, one character a pixel: '.' for the background, '#' otherwise.
    std::string Ascii(COLORREF background = 0xFFFFFF) const;

private:
    CDC dc_;
    HBITMAP bitmap_{};
    HGDIOBJ oldBitmap_{};
    int width_, height_;
};

// Unscaled image geometry: logical size equals the pixel size.
void SetUnscaled(RBaseEntFields& chart, int width, int height);
// The 5000 x 5000 space replayed at width x height pixels.
void SetScaled(RBaseEntFields& chart, int width, int height);

}  // namespace vxtest
