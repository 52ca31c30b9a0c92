// One linear X axis of a 2D graph as its measuring and drawing see it:
// the bottom or the top axis, or one of the extra X axes of the
// Scientific Graph below or above them.  The axis values are scaled to
// the printed units; the walk over its ticks and the text of a major
// tick's label are shared by the measuring and the drawing.
#pragma once

#include <array>
#include <string>

#include "vxplatform.h"

class BaseGrph;
class NCString;

namespace vx {

// The X axis asked for; where it is drawn is the drawing's affair.
enum XSide : int { kBottomXSide = 0, kTopXSide = 1 };
// No extra axis: the bottom or the top axis itself.
inline constexpr int kNoExtraXAxis = -1;

// The fields of one axis, read once at the start of a call.  Ranges and
// intervals are in printed units (times the label scale); intervals stay
// hundredfold.
struct LinearXAxis {
    int side;
    int extra;        // 0..4, or kNoExtraXAxis
    int exponent;     // 0 on the extra axes
    double labelScale;
    double min, max;
    double major, minor;
    double scale;     // logical units per printed unit
    double sign;      // -1 on an inverted axis
    int style;
    std::array<char, 16> tickFormat;
    const NCString* pattern;  // the host's number format string
    int prefixLength;
    int suffixLength;
    BOOL* thousands;
    COLORREF labelColor;  // the desk foreground resolved
    bool extendTicks;
    int tickRoom;
    bool customLabels;
};

// The axis values; FALSE for an extra index outside 0..4.
bool ReadLinearXAxis(BaseGrph& chart, int side, int extra, LinearXAxis& axis);

// Styles 0 and 2 label their major ticks, 1 and 3 do not, and from 4 on
// the axis is not drawn.
inline bool XAxisLabelled(int style) { return style == 0 || style == 2; }
inline bool XAxisDrawn(int style) { return style < 4; }

struct XTick {
    float x;
    double value;  // the label value: negated on an inverted axis
    bool major;
};

// The ticks of an axis from the first multiple of the minor step (or the
// axis minimum with the manual contour interval) rightwards while x is
// below `end`, shifted left so that the first major tick falls on the
// first labelled point.  Making the walk writes m_fXTickOffset.  Ticks
// beyond the labelled-point count of major ticks, and on an axis that
// counts points those within 6 units of the plot edges, are skipped.  A
// walk of more than 4000 ticks, an extent more than 2 % outside the
// drawing space or a minor step below 0.001 units is not within its limits
// and gives no ticks.
class LinearXTickWalk {
public:
    LinearXTickWalk(BaseGrph& chart, const LinearXAxis& axis, float end);

    bool WithinLimits() const { return withinLimits_; }
    // Logical units between two ticks.
    float Step() const { return step_; }
    // The next tick drawn; FALSE after the last.
    bool Next(XTick& tick);

private:
    bool NearPlotEdge(float x) const;

    LinearXAxis axis_;
    bool countsFromMin_;
    bool countsPoints_;
    int plotLeft_, plotRight_;
    int majorsLeft_;  // below 0: no count
    bool withinLimits_ = false;
    float x_ = 0.0f, end_ = 0.0f, step_ = 0.0f;
    double hundredfold_ = 0.0;
};

// Whether the major ticks of a walk get labels: on the first row (y 0) of
// a labelled style, outside pass 1, on an axis that does not count points.
bool MakesXLabels(const BaseGrph& chart, const LinearXAxis& axis, int pass, int y);

// The value a label stands for in data units: the label value with the
// axis's exponent applied (the label 0 keeps no exponent).
double XLabelDataValue(const LinearXAxis& axis, double value);

// The label of a major tick with label value `value`: the number steps,
// then the host's custom label when the axis's switch is on.  FALSE: the
// chart went away during the request (graph2d/layout/custom_label.h).
bool LinearXLabelText(BaseGrph& chart, const LinearXAxis& axis, double value, std::string& text);

// The station form of a zero-padded turned label: the text up to two
// places before its decimal point, "+", then the rest (at most 12
// characters): 1234.5 reads 12+34.5, 45.25 reads 0+45.25.
std::string StationForm(const std::string& text);

}  // namespace vx
