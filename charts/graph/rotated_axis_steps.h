// What the two axes of the Graph's horizontal-bar methods share: the DC
// they draw into, the one pen and the label text they set up, and the
// walk over their ticks with its limits and major-tick test.
#pragma once

#include "vxplatform.h"

class BaseGrph;
class CDC;

namespace vx::graph {

// The X axis styles from 4 on and the Y axis styles alike hide the axis.
inline bool RotatedAxisHidden(int style) { return style > 3; }
// Styles 0 and 2 label their major ticks; 1 and 3 also end them at the axis.
inline bool RotatedAxisLabelled(int style) { return style == 0 || style == 2; }
inline bool RotatedAxisShort(int style) { return style == 1 || style == 3; }

// A major tick less than `edge` inside either plot edge draws its mark
// but no grid line (the grid edge of the shadow border).
inline bool NearGridEdge(float at, int low, int high, int edge) {
    return at - float(low) < float(edge) || float(high) - at < float(edge);
}

// The main metafile while exporting, else the frame layer with the grid
// in front and the data layer without; null when that layer is kept.
CDC* RotatedAxisDC(const BaseGrph& chart);

// The DC of one call set up: every line of the axis in the pen of the
// major grid lines, a transparent background, and outside pass 1 the
// label colours (the desk's, then `labelColor` unless it is 1), the
// alignment and a label font of the given size.  The pen goes when the
// call ends; the font stays selected for the rest of the image, as the
// recording DC keeps it usable after its handle goes.
class RotatedAxisSetUp {
public:
    RotatedAxisSetUp(BaseGrph& chart, CDC& dc, int pass, COLORREF labelColor, UINT align, int fontHeight,
                     int fontWidth);
    ~RotatedAxisSetUp();
    RotatedAxisSetUp(const RotatedAxisSetUp&) = delete;
    RotatedAxisSetUp& operator=(const RotatedAxisSetUp&) = delete;

    // A line of no length draws nothing.
    void Line(int x1, int y1, int x2, int y2);

private:
    CDC& dc_;
    HPEN pen_;
    HGDIOBJ oldPen_;
};

// An axis's range and steps: the drawn minimum in units, the intervals
// hundredfold, the scale in logical units per unit.
struct RotatedScale {
    double min;
    double minor;
    double major;
    double scale;
};

struct RotatedTick {
    float at;            // logical position along the axis
    double hundredfold;  // the tick's value times 100
    bool major;
};

// The ticks of an axis every minor step from the first multiple of it at
// or above the minimum, placed from `start` (less `shift`) toward `end`
// and given while they lie before it.  A walk of more than 4000 steps,
// one that starts or ends more than 2 % outside the drawing space
// `extent` or a step below 0.001 units is not within its limits and gives
// no ticks.  A tick is major within 0.04 of a major step.
class RotatedTickWalk {
public:
    RotatedTickWalk(const RotatedScale& scale, int start, double shift, int end, int extent);

    // From the start to the first tick in logical units, before any shift.
    float FirstTickOffset() const { return offset_; }
    bool WithinLimits() const { return withinLimits_; }
    // The next tick; FALSE after the last.
    bool Next(RotatedTick& tick);

private:
    double minor_, major_;
    float offset_ = 0.0f;
    float at_ = 0.0f, end_ = 0.0f, step_ = 0.0f;
    double hundredfold_ = 0.0;
    bool withinLimits_ = false;
    int ticksLeft_ = 0;
};

}  // namespace vx::graph
