// How the DC's selected pen draws outlines: one-pixel (cosmetic) pens through
// the fast line path with their dash pattern, wider pens through cairo.
#pragma once

#include <vector>

#include "platform/gdi/scan_convert.h"
#include "platform/gdi/thin_line.h"

namespace vxp::gdi {

class PenStroke {
public:
    explicit PenStroke(DcRecord& dc);

    bool Visible() const { return visible_; }
    // Width in device pixels; 1 for cosmetic pens.
    int Width() const { return width_; }
    bool InsideFrame() const { return insideFrame_; }

    // Lines through surface pixels; each line leaves out its end point, so a
    // closed outline touches every pixel once.
    void Lines(Canvas& canvas, const std::vector<POINT>& points, bool closed);
    // A flattened curve through pixel positions.
    void Curve(Canvas& canvas, const std::vector<PointF>& points, bool closed);

private:
    ThinPen thin_;
    int width_ = 1;
    bool visible_ = false;
    bool insideFrame_ = false;
};

}  // namespace vxp::gdi
