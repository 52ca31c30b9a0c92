// The hot spot of one X tick label: its box by the label's turn, and its
// value in the next of the image's grid-number slots, which the host reads.
#pragma once

#include <string>

#include "vxplatform.h"

class BaseGrph;

namespace vx {

// One drawn label: its text and value, where it was drawn from, its
// escapement (0, 900 or 2700) and the font size it is measured in.
struct XLabelSpot {
    const std::string& text;
    double value;
    int x, y;
    int escapement;
    int fontHeight, fontWidth;
};

// Adds the hot spot of `type` (VXHS_XGRIDNUMBER or VXHS_TOPXGRIDNUMBER) to
// the title hot spots; nothing once the slots are full.
void AddXLabelHotSpot(BaseGrph& chart, const XLabelSpot& spot, int type);

// The same for a label whose box the caller knows.
void AddXLabelHotSpotBox(BaseGrph& chart, const RECT& box, double value, int type);

}  // namespace vx
