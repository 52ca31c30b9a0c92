/*
 * Finds where a slice label goes outside the rim and notes how far the labels reach. AnchorLabel
 * picks the side and alignment from the angle's quadrant. UpdateExtremes takes that anchor with
 * the label's size and widens the extremes, from which FitToExtremes can lay out a later box.
 */
#include "charts/pie/pie_label_anchor.h"

#include <cmath>

namespace vx::pie {
namespace {

// The upper quadrants reach 0.1 radian beyond their nominal ends, so a
// label just past the top or the left stays above.
constexpr double kUpperRightEnd = -1.670796;
constexpr double kUpperLeftEnd = -3.241593;
constexpr double kLowerLeftEnd = -4.712389;
constexpr double kUprightSlope = 0.5;

}  // namespace

// The angle m must already include the rotation, since frame.rot is not added here, and lie
// between minus one turn and 0. At -1.6, just past the top, the label still goes to the right.
LabelAnchor AnchorLabel(const PieFrame& frame, double m, Offset explode, double reach, int h, int cw) {
    LabelAnchor a{};
    a.innerX = frame.cx + frame.rx * std::cos(m);
    a.innerY = frame.cy + frame.ry * std::sin(m);
    a.outerX = frame.cx + (frame.rx + reach) * std::cos(m) + explode.dx;
    a.outerY = frame.cy + (frame.ry + reach * frame.ds) * std::sin(m) + explode.dy;
    a.x = int(a.outerX);
    a.y = int(a.outerY);
    a.right = true;
    a.above = true;
    a.alignment = kAlignLeft;
    if (m > kUpperRightEnd && m <= 0.0) {
        a.y -= h;
        a.x -= cw / 2;
    } else if (m > kUpperLeftEnd && m <= kUpperRightEnd) {
        a.right = false;
        a.y -= h;
        a.x += cw / 2;
    } else if (m > kLowerLeftEnd && m <= kUpperLeftEnd) {
        a.right = false;
        a.above = false;
        a.x += cw / 2;
    } else if (m > -double(kTurn) && m <= kLowerLeftEnd) {
        a.above = false;
        a.x -= cw / 2;
    }
    if (!a.right) a.alignment = kAlignRight;
    // Points straight above each other would divide by zero, so they take a fixed slope.
    a.slope = a.innerX != a.outerX ? (a.innerY - a.outerY) / (a.innerX - a.outerX) : kUprightSlope;
    return a;
}

void UpdateExtremes(LabelExtremes& extremes, const LabelAnchor& anchor, double width, int h, int nTextWidth, double m,
                    Offset explode) {
    if (anchor.right) {
        const int edge = int(anchor.outerX + width);
        if (edge > extremes.edge[kRightSide]) {
            extremes.edge[kRightSide] = edge;
            extremes.angle[kRightSide] = m;
            extremes.overhang[kRightSide] = int(nTextWidth + width + explode.dx);
        }
    } else {
        const int edge = int(anchor.outerX - width);
        // The strict comparison keeps the first of equal labels, and the three values are set
        // together so that they describe one label. A width of 60, a text width of 10 and a move
        // of 15 to the left need 85.
        if (edge < extremes.edge[kLeftSide]) {
            extremes.edge[kLeftSide] = edge;
            extremes.angle[kLeftSide] = m;
            extremes.overhang[kLeftSide] = int(width - explode.dx + nTextWidth);
        }
    }
    if (anchor.above) {
        // anchor.y is already one height up, so with h 20 and an outer y of 100 the edge is 60.
        const int edge = anchor.y - h;
        if (edge < extremes.edge[kTopSide]) {
            extremes.edge[kTopSide] = edge;
            extremes.angle[kTopSide] = m;
            extremes.overhang[kTopSide] = int(h - explode.dy + h / 2.0);
        }
    } else {
        const int edge = anchor.y + h;
        if (edge > extremes.edge[kBottomSide]) {
            extremes.edge[kBottomSide] = edge;
            extremes.angle[kBottomSide] = m;
            extremes.overhang[kBottomSide] = int(h / 2.0 + h + explode.dy);
        }
    }
}

}  // namespace vx::pie
