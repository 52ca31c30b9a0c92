/*
 * Turns a plot area, label measurements and slice values into the boxes, angles and points a pie
 * is drawn from. A box is estimated or fitted to the labels already measured, can be trimmed to a
 * circle or ellipse, and becomes a frame for the point functions. Only the angle walk keeps state,
 * so its slices must be asked for in drawing order. Angles fall from 0 to minus one turn, with the
 * rotation held apart in the frame.
 */
#include "charts/pie/pie_geometry.h"

#include <algorithm>
#include <cmath>

namespace vx::pie {
namespace {

constexpr float kLabelMarginFraction = 0.016f;
constexpr float kMinLeftFraction = 0.03f;
constexpr float kMinRightFraction = 0.06f;
constexpr float kMinTopFraction = 0.031f;
constexpr float kMinBottomFraction = 0.09f;
constexpr float kFlatBase = 0.057f, k3DBase = 0.087f;
constexpr float kFlatExplode = 0.07f, k3DExplode = 0.1f;
constexpr int kLargestPieSize = 100;
constexpr int kDegreesPerTurn = 360;
// Too small: under this many units on a side, and under this share of
// the image on a side.
constexpr int kSmallestSide = 45;
constexpr double kSmallestShare = 0.15;

int Trunc(double v) { return int(v); }

// The room beyond the pie that one side needs: its label's reach at the
// radius, its overhang, less what the explode allowance already keeps.
double SideMargin(double reach, double r, int overhang, double base) { return reach * r + overhang - (r - base); }

}  // namespace

PieMargins ComputeMargins(int nLogicalWidth, int nLogicalHeight, bool b3D) {
    const double shorter = std::min(nLogicalWidth, nLogicalHeight);
    return {Trunc(nLogicalWidth * kLabelMarginFraction),
            Trunc(nLogicalWidth * kMinLeftFraction),
            Trunc(nLogicalWidth * kMinRightFraction),
            Trunc(nLogicalHeight * kMinTopFraction),
            Trunc(nLogicalHeight * kMinBottomFraction),
            shorter * (b3D ? k3DBase : kFlatBase),
            shorter * (b3D ? k3DExplode : kFlatExplode)};
}

// The inner max keeps the upper bound from falling below 0, as std::clamp is undefined when its
// bounds are reversed.
int ClampLabelMargin(int nMargin, const PieMargins& margins) {
    return std::clamp(nMargin, 0, std::max(margins.labelMarginLimit, 0));
}

RECT FirstEstimate(const BoxSpace& space, const PieMargins& margins) {
    const RECT& r = space.start;
    const double side = space.maxLabelWidth + margins.base;
    const double band = 3.0 * space.labelHeight + margins.base;
    return {Trunc(r.left + side), Trunc(r.top + band + space.subsetLabelHeight), Trunc(r.right - side),
            Trunc(r.bottom - (band + space.groupLineHeight))};
}

RECT FitToExtremes(const BoxSpace& space, const PieMargins& margins, const LabelExtremes& extremes) {
    RECT box = space.start;
    int leftOverhang = extremes.overhang[kLeftSide], rightOverhang = extremes.overhang[kRightSide];
    if (space.labelMargin != 0) leftOverhang = rightOverhang = space.textWidth * space.labelMargin;

    const int w = box.right - box.left;
    const double cL = leftOverhang != 0 ? -std::cos(extremes.angle[kLeftSide]) : 0.0;
    const double cR = rightOverhang != 0 ? std::cos(extremes.angle[kRightSide]) : 0.0;
    const double availW = w - leftOverhang - rightOverhang;
    double r = cL + cR != 0.0 ? availW / (cL + cR) : availW;
    // The cosines can cancel or sum below zero, hence the zero test, the absolute value and the
    // cap at half the width.
    r = std::min(std::fabs(r), w / 2.0);
    // With a width of 1000, overhangs of 100, cosines of 1 on both sides and a base of 40, r is
    // 400 and each margin is 400 + 100 - 360 = 140. The box is then 720 wide, and its half, 360,
    // is r less the base.
    const double left = std::max(SideMargin(cL, r, leftOverhang, margins.base), double(margins.minLeft));
    const double right = std::max(SideMargin(cR, r, rightOverhang, margins.base), double(margins.minRight));
    if (left > 0) box.left += Trunc(left);
    if (right > 0) box.right -= Trunc(right);

    const int h = box.bottom - box.top;
    const double sT = std::max(-std::sin(extremes.angle[kTopSide]), 0.0);
    const double sB = std::max(std::sin(extremes.angle[kBottomSide]), 0.0);
    const double availH = h - extremes.overhang[kTopSide] - extremes.overhang[kBottomSide];
    r = std::min(sT + sB != 0.0 ? availH / (sT + sB) : availH, h / 2.0);
    const double top = std::max(SideMargin(sT, r, extremes.overhang[kTopSide], margins.base),
                                double(2 * space.subsetLabelHeight + margins.minTop));
    const double bottom = std::max(SideMargin(sB, r, extremes.overhang[kBottomSide], margins.base),
                                   double(2 * space.groupLineHeight + margins.minBottom));
    if (top > 0) box.top += Trunc(top);
    if (bottom > 0) box.bottom -= Trunc(bottom);
    return box;
}

RECT FixedSizeBox(const RECT& plot, int nLogicalWidth, int nPieSize) {
    const int half = Trunc(double(nLogicalWidth) * std::clamp(nPieSize, 1, kLargestPieSize) / 100.0);
    const int cx = (plot.left + plot.right) / 2, cy = (plot.top + plot.bottom) / 2;
    return {cx - half, cy - half, cx + half, cy + half};
}

bool TooSmall(const RECT& box, int nImageWidth, int nImageHeight) {
    const int w = box.right - box.left, h = box.bottom - box.top;
    // An image side of 0 counts as a full share, which avoids the division by zero and leaves that
    // side out of the share test.
    const double widthShare = nImageWidth != 0 ? double(w) / nImageWidth : 1.0;
    const double heightShare = nImageHeight != 0 ? double(h) / nImageHeight : 1.0;
    return (w < kSmallestSide || h < kSmallestSide) && (widthShare < kSmallestShare || heightShare < kSmallestShare);
}

RECT KeepAspect(RECT box, double ds) {
    const int w = box.right - box.left, h = box.bottom - box.top;
    const double fw = w != 0 ? w : 1.0, fh = h != 0 ? h : 1.0;
    const double q = fh / fw;
    // Only the side that is too long is cut, evenly at both ends, so the centre stays. A 400 by
    // 300 box loses 50 left and right with ds 1, but 50 at top and bottom with ds 0.5.
    if (ds >= q) {
        const int cut = Trunc((fw - (q / ds) * fw) / 2.0);
        box.left += cut;
        box.right -= cut;
    } else {
        const int cut = Trunc((fh - (ds / q) * fh) / 2.0);
        box.top += cut;
        box.bottom -= cut;
    }
    return box;
}

RECT CentreOnImage(RECT box, const RECT& plot, int nTextWidth, const LabelExtremes& extremes, int nImageWidth) {
    if (plot.left + nTextWidth < extremes.edge[kLeftSide] && extremes.edge[kRightSide] < plot.right - nTextWidth) {
        const int shift = (box.left + box.right - 2 * (nImageWidth / 2)) / 2;
        box.left -= shift;
        box.right -= shift;
    }
    return box;
}

double RotationOffset(int nDegrees) {
    // The remainder keeps the sign of the degrees: 450 becomes 90 and gives about -1.571, while
    // -90 gives about +1.571.
    const int degrees = nDegrees % kDegreesPerTurn;
    if (degrees == 0) return 0.0;
    return -(float(degrees) / float(kDegreesPerTurn)) * kTurn;
}

PieFrame FrameOf(const RECT& box, double rot, double ds) {
    return {double((box.left + box.right) / 2), double((box.top + box.bottom) / 2), (box.right - box.left) * 0.5,
            (box.bottom - box.top) * 0.5, rot, ds};
}

// accumulator_ follows the angles as drawn, unclamped_ those the values alone would give; the two
// part once a thin slice is raised to the minimum. A first slice with a quarter of the total runs
// from 0 to about -1.571, its middle at -0.785.
SliceAngles SliceAngleWalk::Next(double dValue, double dTotal, bool bOther, bool bLast) {
    SliceAngles angles{};
    if (bOther) {
        angles.sweep = float(-kTurn - accumulator_);
        angles.unclampedSweep = float(-kTurn - unclamped_);
    } else {
        angles.unclampedSweep = float(dValue / (dTotal != 0.0 ? dTotal : 1.0) * kTurn);
        angles.sweep = std::max(angles.unclampedSweep, kMinimumSweep);
    }
    angles.start = accumulator_;
    if (bLast) {
        // The closing slice ends exactly at the full turn, so rounding leaves no gap. If raised
        // slices have used up the circle, it still gets the minimum sweep and runs past the turn.
        angles.end = angles.start + kTurn >= kMinimumSweep ? kFullTurnEnd : angles.start - kMinimumSweep;
    } else {
        angles.end = accumulator_ - angles.sweep;
        unclamped_ -= angles.unclampedSweep;
    }
    accumulator_ = angles.end;
    angles.middle = (angles.start + angles.end) / 2.0;
    return angles;
}

void NormaliseRotation(PieFrame& frame, double middle) {
    // One turn is enough while the rotation itself is within one turn. A middle of -5.5 and a
    // rotation of -1.571 sum to -7.071, so the rotation becomes 4.712 and the sum -0.788.
    if (middle + frame.rot > 0.0) frame.rot -= kTurn;
    else if (middle + frame.rot < -kTurn) frame.rot += kTurn;
}

Offset ExplodeOffset(const PieFrame& frame, double middle, double distance) {
    const double a = middle + frame.rot;
    // The distance applies to a circle, so its vertical part is scaled by ds. RimPoint needs no
    // such factor, as ry comes from the box's own height.
    return {std::cos(a) * distance, std::sin(a) * distance * frame.ds};
}

POINT RimPoint(const PieFrame& frame, double a, Offset offset) {
    return {Trunc(frame.cx + offset.dx + frame.rx * std::cos(a + frame.rot)),
            Trunc(frame.cy + offset.dy + frame.ry * std::sin(a + frame.rot))};
}

POINT CentrePoint(const PieFrame& frame, Offset offset) {
    return {Trunc(frame.cx + offset.dx), Trunc(frame.cy + offset.dy)};
}

RECT ShiftedBox(const RECT& box, Offset offset) {
    // Truncating the offset once, before adding it, moves all four edges alike and keeps the box's
    // size.
    const int dx = Trunc(offset.dx), dy = Trunc(offset.dy);
    return {box.left + dx, box.top + dy, box.right + dx, box.bottom + dy};
}

}  // namespace vx::pie
