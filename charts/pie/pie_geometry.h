// The geometry of a pie: where its box goes inside the plot so that the
// slice labels fit around it, when it is too small, the slices' angles from
// their values and the rotation, and how far an exploded slice moves.
// Coordinates are logical units, truncated toward zero, never rounded.
#pragma once

#include <array>

#include "vxplatform.h"

namespace vx::pie {

inline constexpr float kTurn = 6.2831855f;
// The end of a slice that closes the circle.
inline constexpr double kFullTurnEnd = -6.2831854820251465;
// No slice is drawn thinner than this, in radians.
inline constexpr float kMinimumSweep = 0.009f;

// The constants of one image, from its logical size and the look.
struct PieMargins {
    int labelMarginLimit;
    int minLeft, minRight, minTop, minBottom;
    double base;     // room for the explode and the leader lines
    double explode;  // how far an exploded slice moves
};
PieMargins ComputeMargins(int nLogicalWidth, int nLogicalHeight, bool b3D);

enum Side { kLeftSide, kRightSide, kTopSide, kBottomSide };

// The outermost labels on each side seen by the measuring cycles of one
// drawing call: the coordinate, the angle of the label that set it and the
// room it needs beyond the pie.
struct LabelExtremes {
    std::array<int, 4> edge{};
    std::array<double, 4> angle{};
    std::array<int, 4> overhang{};

    LabelExtremes(int nLogicalWidth, int nLogicalHeight)
        : edge{nLogicalWidth / 2, nLogicalWidth / 2, nLogicalHeight / 2, nLogicalHeight / 2} {}
    void ResetHorizontal(int nLogicalWidth) { edge[kLeftSide] = edge[kRightSide] = nLogicalWidth / 2; }
};

// What the box of a cycle is laid out from.
struct BoxSpace {
    RECT start;             // the plot, below the subset label with 2 or more subsets
    int maxLabelWidth;
    int labelHeight;
    int subsetLabelHeight;  // reserved above the pie
    int groupLineHeight;    // reserved below it
    int textWidth;
    int labelMargin;        // clamped, in text widths; 0: measured
};

// The host's label margin in 0 .. the limit.
int ClampLabelMargin(int nMargin, const PieMargins& margins);
// The first measuring cycle's box: the widest label on both sides.
RECT FirstEstimate(const BoxSpace& space, const PieMargins& margins);
// Every later cycle's box: the radius that brings the extreme labels just
// inside the plot.
RECT FitToExtremes(const BoxSpace& space, const PieMargins& margins, const LabelExtremes& extremes);
// A fixed pie size, as a percentage of the logical width (kept in 1 ..
// 100): the square of that half-side around the plot's centre.
RECT FixedSizeBox(const RECT& plot, int nLogicalWidth, int nPieSize);
// Too small to draw: under 45 units and under 15 % of the image on a side.
bool TooSmall(const RECT& box, int nImageWidth, int nImageHeight);
// A circle, or in 3D (ds 0.5) an ellipse half as high as wide.
RECT KeepAspect(RECT box, double ds);
// With every label inside the plot a text width to spare, the box centred
// on the image's middle.
RECT CentreOnImage(RECT box, const RECT& plot, int nTextWidth, const LabelExtremes& extremes, int nImageWidth);

// The rotation setting in radians, from its degrees reduced to one turn.
double RotationOffset(int nDegrees);

// The ellipse a pie is drawn in.
struct PieFrame {
    double cx, cy, rx, ry;
    double rot;
    double ds;  // depth scale: 0.5 in 3D, else 1
};
PieFrame FrameOf(const RECT& box, double rot, double ds);

// The angles of one slice, in radians falling from 0.
struct SliceAngles {
    double start, end, middle;
    float sweep;           // at least the minimum sweep, or for "Other" the negated remainder
    float unclampedSweep;  // before the minimum sweep raised it
};

// The slices' angles, in drawing order.
class SliceAngleWalk {
public:
    // bLast: the slice that closes the circle (the last listed without a
    // group, or "Other").
    SliceAngles Next(double dValue, double dTotal, bool bOther, bool bLast);

private:
    double accumulator_ = 0.0;
    double unclamped_ = 0.0;
};

// Keeps the rotated middle angle within one turn below zero, moving the
// rotation for this slice and those after it.
void NormaliseRotation(PieFrame& frame, double middle);

struct Offset {
    double dx, dy;
};
// An exploded slice's move along its middle angle.
Offset ExplodeOffset(const PieFrame& frame, double middle, double distance);

// A point at angle a of the frame's ellipse, truncated.
POINT RimPoint(const PieFrame& frame, double a, Offset offset);
// The frame's centre, moved by the offset, truncated.
POINT CentrePoint(const PieFrame& frame, Offset offset);
// The box moved by the offset's truncated parts.
RECT ShiftedBox(const RECT& box, Offset offset);

}  // namespace vx::pie
