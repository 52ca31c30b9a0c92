/*
 * Projects one cube corner through a full turn and gathers the extremes into a box; the other
 * helpers intersect, scale and shift boxes, sharing no state.
 */
#include "charts/graph3d/turned_cube_box.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace vx {

namespace {

// Every corner of the cube (x and z at +-10) turns on this circle.
constexpr double kCornerRadius = 14.142135623730951;
constexpr double kCubeHalf = 10.0;
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr int kFullTurn = 360;

}  // namespace

ScreenBox ScreenBox::Within(const ScreenBox& outer) const {
    // Boxes that don't meet give a negative width or height: right 10 against outer.left 20 gives
    // -10.
    return {std::max(left, outer.left), std::max(top, outer.top), std::min(right, outer.right),
            std::min(bottom, outer.bottom)};
}

ScreenBox ScreenBox::ShrunkAbout(float x, float y, float share) const {
    return {x + (left - x) * share, y + (top - y) * share, x + (right - x) * share, y + (bottom - y) * share};
}

ScreenBox TurnedCubeBox(const ProjectionTerms& terms) {
    ScreenBox box{FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX};
    // The cube's vertical edges stand 90 degrees apart, so one point swept over every degree
    // visits the places of all four.
    for (int degree = 0; degree < kFullTurn; ++degree) {
        const double angle = degree * kRadiansPerDegree;
        const double x = kCornerRadius * std::cos(angle), z = kCornerRadius * std::sin(angle);
        // Positive only while camera exceeds kCornerRadius, as z falls to -14.14 at 270 degrees.
        const double divisor = z + double(terms.camera);
        const float screenX = float(x * double(terms.scaleX) / divisor + double(terms.centerX));
        box.left = std::min(box.left, screenX);
        box.right = std::max(box.right, screenX);
        for (double y : {-kCubeHalf, kCubeHalf}) {
            const float screenY =
                float(double(terms.centerY) - (y + double(terms.yShift)) * double(terms.scaleY) / divisor);
            box.top = std::min(box.top, screenY);
            box.bottom = std::max(box.bottom, screenY);
        }
    }
    return box;
}

float MoveInto(float low, float high, float from, float to) {
    // The low end wins when the range is too wide: [0, 30] into [5, 20] returns 5.
    if (low < from) return from - low;
    if (high > to) return to - high;
    return 0.0f;
}

}  // namespace vx
