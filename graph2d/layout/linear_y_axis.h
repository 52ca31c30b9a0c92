// One linear Y axis side of a 2D graph as its measuring, drawing and
// overlap test see it: the side's values scaled to the printed units, the
// walk over its ticks and the text of a major tick's label.
#pragma once

#include <array>
#include <string>

#include "graph2d/layout/number_label_text.h"
#include "graph2d/model/base_grph_types.h"

class BaseGrph;

namespace vx {

// The Y axis sides: the side asked for, whichever edge it is drawn at.
enum YSide : int { kLeftYSide = 0, kRightYSide = 1 };

// The values of one side, read once at the start of a call.  Ranges and
// intervals are in printed units (times the label scale); intervals stay
// hundredfold.
struct LinearYSide {
    ShownPos pos;
    int side;
    int axis;         // the axis number at pos
    int exponent;     // 0 where the label-scale exceptions apply
    double labelScale;
    double min, max;
    double major, minor;
    double scale;     // logical units per printed unit
    double zoomMin, zoomMax;
    bool zoomFilter;  // ticks only inside the data range of a zoomed axis
    double sign;      // -1 on an inverted side
    bool fractions;
    int style;
    std::array<char, 16> tickFormat;
};

// The side's values; FALSE when the side is not shown or the position
// holds no valid axis number.
bool ReadLinearYSide(const BaseGrph& chart, ShownPos pos, int side, LinearYSide& values);
// The same whether or not the position shows the side: the drawing still
// gives a hidden side its separator.
bool ReadLinearYSideAt(const BaseGrph& chart, ShownPos pos, int side, LinearYSide& values);

// The vertical room of a walk: ticks run from bottom up to top - cut.
struct YWalkExtent {
    int bottom;
    int top;
    int cut;
};

// 2 % to 98 % of the logical height, the room the measuring assumes.
YWalkExtent MeasuringExtent(const BaseGrph& chart);

struct YTick {
    float y;
    double value;  // the label value: negated on an inverted side
    bool major;
};

// The ticks of a side from the first multiple of the minor step up the
// extent, skipping those outside a zoomed axis's data range.  Making the
// walk writes the side's first-tick offset (m_afYTickOffset).  A walk of
// more than 4000 ticks, an extent more than 2 % outside the drawing space
// or a minor step below 0.001 units is not within its limits and gives no
// ticks.
class LinearYTickWalk {
public:
    LinearYTickWalk(BaseGrph& chart, const LinearYSide& side, const YWalkExtent& extent);

    bool WithinLimits() const { return withinLimits_; }
    // Logical units between two ticks.
    float Step() const { return -step_; }
    // The next tick; FALSE after the last.
    bool Next(YTick& tick);

private:
    LinearYSide side_;
    bool countsFromMin_;
    bool withinLimits_ = false;
    float y_ = 0.0f, top_ = 0.0f, step_ = 0.0f;
    double hundredfold_ = 0.0;
};

// The value a drawn label stands for in data units: the label value with
// the side's exponent applied (the label 0 keeps no exponent).
double YLabelDataValue(const LinearYSide& side, double value);

// What the number steps read of the side: its tick format, intervals and
// the host's format, prefix, suffix and thousands flag, labels cut at 35
// characters.
NumberLabelFormat LinearYLabelFormat(BaseGrph& chart, const LinearYSide& side);

// The label of a major tick with label value `value`: the number steps,
// then the host's custom label when the side's switch is on.  FALSE: the
// chart went away during the request (graph2d/layout/custom_label.h).
bool LinearYLabelText(BaseGrph& chart, const LinearYSide& side, double value, LabelUse use, std::string& text);

}  // namespace vx
