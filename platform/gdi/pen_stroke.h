// How the DC's selected pen draws outlines: one-pixel (cosmetic) pens through
// the fast line path with their dash pattern, wider pens through cairo.
#pragma once

#include <span>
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
    void Lines(Canvas& canvas, std::span<const POINT> points, bool closed);
    // Lines from each point to the next, each on its own as LineTo draws
    // them: a dashed pen starts its pattern afresh, a wide pen caps both ends.
    void SeparateLines(Canvas& canvas, std::span<const POINT> points);
    // A flattened curve through pixel positions.
    void Curve(Canvas& canvas, const std::vector<PointF>& points, bool closed);

private:
    static void ThinLines(Canvas& canvas, std::span<const POINT> points, bool closed, ThinPen& pen);

    ThinPen thin_;
    int width_ = 1;
    bool visible_ = false;
    bool insideFrame_ = false;
};

}  // namespace vxp::gdi
