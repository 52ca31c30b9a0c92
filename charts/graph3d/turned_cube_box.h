// Where the 3D chart's bounding cube falls on the screen over a whole turn
// about its vertical axis, and the small box arithmetic that keeps that
// picture inside the graph area.
#pragma once

#include "vxgraphs.h"

namespace vx {

// A screen rectangle in the image's logical units, in floating point.
struct ScreenBox {
    float left, top, right, bottom;

    static ScreenBox Of(const RECT& rc) { return {float(rc.left), float(rc.top), float(rc.right), float(rc.bottom)}; }
    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
    bool Holds(const ScreenBox& b) const {
        return b.left >= left && b.right <= right && b.top >= top && b.bottom <= bottom;
    }
    // The part of this box inside `outer`.
    ScreenBox Within(const ScreenBox& outer) const;
    // This box with its distances from (x, y) multiplied by `share`.
    ScreenBox ShrunkAbout(float x, float y, float share) const;
};

// The projection terms of the chart: screen x = x * scaleX / (z + camera)
// + centerX, and the cube form's screen y = centerY - (y + yShift) *
// scaleY / (z + camera).
struct ProjectionTerms {
    float scaleX, scaleY, centerX, centerY, yShift, camera;
};

// The box of the cube's corners at every whole degree of turn, the turns
// the chart takes: the cube, and all drawn inside it, lies within it at
// any of them.
ScreenBox TurnedCubeBox(const ProjectionTerms& terms);

// How far [low, high] must move, the least way, to lie inside [from, to];
// 0 when it does.
float MoveInto(float low, float high, float from, float to);

}  // namespace vx
