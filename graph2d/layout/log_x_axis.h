// One logarithmic X axis of a 2D graph as its measuring and drawing see
// it: the bottom or the top axis, or one of the extra X axes of the
// Scientific Graph, on the decade rules of every logarithmic axis
// (graph2d/layout/log_axis_grid.h).  Ranges are in decades.
#pragma once

#include <string>
#include <string_view>

#include "graph2d/layout/linear_x_axis.h"
#include "graph2d/layout/log_axis_grid.h"
#include "vxplatform.h"

class BaseGrph;

namespace vx {

// The fields of one axis, read once at the start of a call.  `side` is the
// side asked for, which names the custom-label axis, the label gap and
// band and the line; `drawnSide` is where it is drawn, swapped with
// m_bXAxisOnTop.
struct LogXAxis {
    int side;
    int drawnSide;
    int extra;           // 0..4, or kNoExtraXAxis
    LogRange range;
    double scale;        // logical units per decade
    int style;
    std::string_view pattern;
    int prefixLength, suffixLength;
    bool thousands;
    COLORREF labelColor;  // 1: the desk foreground
    int gap, band;        // the label gap and band of the layout
    bool customLabels;
    bool gridAllowed;     // a top axis under a drawn bottom axis has none
    long long correction;  // added to the printed exponent
};

// The axis of a call (extra y 0: the bottom or top axis itself); FALSE
// when it is switched off or its style hides it.
bool ReadLogXAxis(const BaseGrph& chart, int side, int extraY, int extraIndex, LogXAxis& axis);

// Whether a tick of the axis gets a label in this call: a labelled style,
// the axis's own row (y 0) outside pass 1, and the tick labelled by the
// density.
bool LogXLabelled(const LogXAxis& axis, const LogTick& tick, int pass, int y);

// The plain form: the whole label, with the host's custom label when the
// axis's switch is on.  FALSE: the chart went away during the request.
bool LogXPlainLabel(BaseGrph& chart, const LogXAxis& axis, const LogGrid& grid, const LogTick& tick,
                    std::string& text);

// The mantissa form in its pieces; a custom label replaces the base.
struct LogXMantissaLabel {
    std::string_view prefix;
    std::string base, exponent;
    std::string_view suffix;
};
bool LogXMantissaLabelOf(BaseGrph& chart, const LogXAxis& axis, const LogGrid& grid, const LogTick& tick,
                         LogXMantissaLabel& label);

}  // namespace vx
