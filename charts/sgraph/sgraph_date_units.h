// The two units of the Scientific Graph's date axis: a tick unit for the
// small ticks and a coarser label unit for the grid lines and labels,
// chosen by the span in view and the room the labels need.
#pragma once

namespace vx {

struct DateUnits {
    int tickUnit = 0, labelUnit = 0;  // VXDU_ codes
    double labelInterval = 0.0;       // days between labels
    int labelWidth = 0;               // characters of the label font a label needs
};

// What the choice reads of the chart besides the span.
struct DateUnitTerms {
    int monthStyle = 0, weekdayStyle = 0, clockStyle = 0;
    bool compressedUnzoomed = false;  // a compressed axis not zoomed: units two codes finer
    bool turned = false;              // vertical labels need 2 characters
};

// The units of the band `span` (days) falls in.
DateUnits ChooseDateUnits(double span, const DateUnitTerms& terms);

// The units of the span widened by 1.1 until the labels, `labelFontWidth`
// wide per character at `scale` logical units per day, have room; after
// 200 widenings the last units stay.
DateUnits ChooseSpacedDateUnits(double span, const DateUnitTerms& terms, double scale, int labelFontWidth);

}  // namespace vx
