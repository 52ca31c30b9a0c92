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
    // Whether it draws a cosmetic dash pattern.
    bool Dashed() const { return !thin_.dash.Solid(); }

    // Lines through surface pixels; each line leaves out its end point, so a
    // closed outline touches every pixel once.
    void Lines(Canvas& canvas, std::span<const POINT> points, bool closed);
    // Whether points come as they are or already cut down by CutDown.
    enum class Runs : bool { Whole, CutDown };
    // Lines from each point to the next, each on its own as LineTo draws
    // them: a dashed pen starts its pattern afresh, a wide pen caps both ends.
    void SeparateLines(Canvas& canvas, std::span<const POINT> points, Runs runs = Runs::Whole);
    // The points whose separate lines give the same pixels as those of
    // `points` with a one-pixel pen: the runs of dense data cut down
    // (ReduceLineRuns) when the pen is plain solid, else `points` itself.
    // Separate pieces of a path may be cut down apart, even at once on
    // several threads (buffer is the caller's).
    std::span<const POINT> CutDown(std::span<const POINT> points, std::vector<POINT>& buffer) const;
    // A flattened curve through pixel positions.
    void Curve(Canvas& canvas, const std::vector<PointF>& points, bool closed);

private:
    static void ThinLines(Canvas& canvas, std::span<const POINT> points, bool closed, ThinPen& pen,
                          Runs runs = Runs::Whole);

    ThinPen thin_;
    int width_ = 1;
    bool visible_ = false;
    bool insideFrame_ = false;
};

}  // namespace vxp::gdi
