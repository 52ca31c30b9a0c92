// Where a slice's label stands: its leader line from the rim outward, the
// side of the pie and of the anchor it lies on, and the extremes of the
// labels that the pie box is fitted to.
#pragma once

#include "charts/pie/pie_geometry.h"

namespace vx::pie {

inline constexpr int kAlignLeft = 0;   // TA_LEFT: the text runs away from the anchor to the right
inline constexpr int kAlignRight = 2;  // TA_RIGHT

struct LabelAnchor {
    double innerX, innerY;  // on the rim, without the explode
    double outerX, outerY;  // the leader's outer end, with the explode
    int x, y;               // the label before placement; y is its top
    bool right;             // right of its anchor, left-aligned
    bool above;
    int alignment;
    double slope;           // of the leader; 0.5 when it is upright
};

// The anchor of the label of a slice whose rotated middle angle is m (in
// one turn below zero), the leader reaching `reach` beyond the rim (times
// ds vertically), for labels h high in characters cw wide.
LabelAnchor AnchorLabel(const PieFrame& frame, double m, Offset explode, double reach, int h, int cw);

// A label of the given width at its anchor pushes the extremes outward.
void UpdateExtremes(LabelExtremes& extremes, const LabelAnchor& anchor, double width, int h, int nTextWidth, double m,
                    Offset explode);

}  // namespace vx::pie
