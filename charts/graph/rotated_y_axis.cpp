// The value axis of the Graph's horizontal-bar methods: axis 0's left Y
// side along the top of the plot or its right Y side along the bottom,
// with minor and major ticks, vertical grid lines or extended ticks and
// number labels in the units of its exponent, which the host may replace.
#include <string>

#include "charts/graph/graph.h"
#include "charts/graph/rotated_axis_steps.h"
#include "frame/chart_guard.h"
#include "graph2d/layout/custom_label.h"
#include "graph2d/layout/label_font_size.h"
#include "graph2d/layout/label_length_estimate.h"
#include "graph2d/layout/layout_margins.h"
#include "graph2d/layout/linear_y_axis.h"
#include "graph2d/layout/y_axis_drawing_steps.h"
#include "graph2d/layout/y_side_fields.h"
#include "platform/afx/gdi/cdc.h"
#include "vxgraphs.h"

namespace {

constexpr vx::ShownPos kFirstPosition{0};
constexpr int kGridBoth = 0, kGridY = 1;
constexpr int kNoTicks = 2;  // tick marks: majors only
constexpr size_t kDigitsMax = 25;

using vx::graph::RotatedTick;

class RotatedYAxisDrawing {
public:
    RotatedYAxisDrawing(Graph& c, CDC& dc, const vx::LinearYSide& side, int pass)
        : c_(c), dc_(dc), side_(side), pass_(pass), top_(side.side == vx::kLeftYSide), h_(c.m_nTextHeight) {
        const RECT& plot = c.m_rcPlot;
        const vx::YSideFields& f = vx::FieldsOfYSide(side.side);
        const size_t a = size_t(side.axis);
        edge_ = top_ ? plot.top : plot.bottom;
        farEdge_ = top_ ? plot.bottom : plot.top;
        tickMarks_ = (c.*f.tickMarks)[a];
        // A right side beside a left one draws no grid and keeps its
        // ticks short.
        gridAllowed_ = top_ || !c.m_abHasLeftY[kFirstPosition];
        gridOn_ = c.m_nCurGridLines == kGridBoth || c.m_nCurGridLines == kGridY;
        extended_ = (c.*f.extendTicks)[a] && gridAllowed_;
        labelColor_ = (c.*f.labelColor)[a];
        customLabels_ = (c.*f.customLabels)[a];
    }

    void Draw();

private:
    int Outward(int d) const { return top_ ? edge_ - d : edge_ + d; }
    int Inward(int d) const { return Outward(-d); }
    vx::NumberLabelFormat LabelFormat();
    void FitLabelFont(int& fontHeight, int& fontWidth);
    void DrawMinorMark(vx::graph::RotatedAxisSetUp& setUp, int x);
    void DrawMajorMark(vx::graph::RotatedAxisSetUp& setUp, float x);
    bool DrawLabel(const RotatedTick& tick);

    Graph& c_;
    CDC& dc_;
    const vx::LinearYSide& side_;
    int pass_;
    bool top_;
    int h_;
    int edge_, farEdge_;
    int tickMarks_;
    bool gridAllowed_, gridOn_, extended_, customLabels_;
    COLORREF labelColor_;
    bool forcedThousands_ = false;
    BOOL thousands_ = FALSE;
};

// The side's label steps, with the thousands separators switched on for
// this call when the estimate asked for them.  Made afresh for every
// label: a host's reply may change the side's format.
vx::NumberLabelFormat RotatedYAxisDrawing::LabelFormat() {
    vx::NumberLabelFormat format = vx::LinearYLabelFormat(c_, side_);
    format.digitsMax = kDigitsMax;
    format.fractions = false;
    thousands_ = *format.thousands || forcedThousands_;
    format.thousands = &thousands_;
    return format;
}

// The label font narrowed until the longest label fits between two major
// ticks; a host format with ',' then prints separators.
void RotatedYAxisDrawing::FitLabelFont(int& fontHeight, int& fontWidth) {
    const vx::NumberLabelFormat format = LabelFormat();
    const vx::LabelLengthEstimate estimate = vx::EstimateLabelLength(
        format.tickFormat, side_.min, side_.max, format.pattern, format.prefixLength, format.suffixLength);
    forcedThousands_ = estimate.separators != 0;
    vx::NarrowLabelFont(side_.major / 100.0 * side_.scale, estimate.characters, c_.m_fAspect, fontHeight,
                        fontWidth);
}

void RotatedYAxisDrawing::DrawMinorMark(vx::graph::RotatedAxisSetUp& setUp, int x) {
    if (pass_ == 2 || tickMarks_ == kNoTicks) return;
    const int from = extended_ && gridOn_ ? farEdge_
                     : tickMarks_ != 0    ? Outward(top_ ? h_ / 3 : h_ / 2)
                                          : Inward(h_ / 2);
    setUp.Line(x, from, x, edge_);
}

void RotatedYAxisDrawing::DrawMajorMark(vx::graph::RotatedAxisSetUp& setUp, float x) {
    const RECT& plot = c_.m_rcPlot;
    const bool nearEdge = vx::graph::NearGridEdge(x, plot.left, plot.right, c_.m_nGridEdgeX);
    const int from = pass_ == 2                             ? edge_
                     : gridAllowed_ && gridOn_ && !nearEdge ? farEdge_
                     : tickMarks_ == 0                      ? Inward(top_ ? int(0.5 * h_) : int(0.35 * h_))
                                                            : edge_;
    const bool atAxis = pass_ == 1 || vx::graph::RotatedAxisShort(side_.style);
    const int to = atAxis ? edge_ : Outward(top_ ? int(0.5 * h_) : int(0.6 * h_));
    setUp.Line(int(x), from, int(x), to);
}

// FALSE: the chart went away during a custom-label request.
bool RotatedYAxisDrawing::DrawLabel(const RotatedTick& tick) {
    const double value = side_.sign * (tick.hundredfold / 100.0);
    std::string text = vx::NumberLabelText(c_, LabelFormat(), value, vx::LabelUse::kDrawing);
    if (customLabels_) {
        const int code = top_ ? vx::kCustomLeftY : vx::kCustomRightY;
        if (!vx::RequestCustomLabel(c_, code, 0, vx::YLabelDataValue(side_, value), text)) return false;
    }
    const RECT& plot = c_.m_rcPlot;
    const int y = top_ ? plot.top - c_.m_anXLabelMargins[vx::margins::kTopTicks] / 2 - h_ + int(h_ * 0.9)
                       : plot.bottom + c_.m_anLayoutMargins[vx::margins::kXTicks] / 2 + int(h_ * 0.2);
    vx::DrawLabelText(c_, dc_, int(tick.at), y, text);
    return true;
}

void RotatedYAxisDrawing::Draw() {
    int fontHeight = vx::LabelFontHeight(c_), fontWidth = vx::LabelFontWidth(c_);
    if (pass_ != 1) FitLabelFont(fontHeight, fontWidth);
    // The host may destroy the chart in a custom-label request; the pen
    // goes before the chart may.
    const ChartBusy busy(c_);
    vx::graph::RotatedAxisSetUp setUp(c_, dc_, pass_, labelColor_, TA_CENTER | (top_ ? TA_BOTTOM : TA_TOP),
                                      fontHeight, fontWidth);
    const RECT& plot = c_.m_rcPlot;
    if (c_.m_bAxisHotSpots)
        c_.m_aAxisHotSpots.Add(plot.left, edge_ - h_ / 2, plot.right, edge_ + h_ / 2, VXHS_YAXIS, 0, side_.side);
    vx::graph::RotatedTickWalk walk({side_.min, side_.minor, side_.major, side_.scale}, plot.left, 0.0,
                                    plot.right + 1, c_.m_nLogicalWidth);
    c_.m_afYTickOffset[kFirstPosition] = walk.FirstTickOffset();
    if (!walk.WithinLimits()) return;
    const bool labelled = pass_ != 1 && vx::graph::RotatedAxisLabelled(side_.style);
    for (RotatedTick tick; walk.Next(tick);) {
        DrawMinorMark(setUp, int(tick.at));
        if (!tick.major) continue;
        DrawMajorMark(setUp, tick.at);
        if (labelled && !DrawLabel(tick)) return;
    }
}

}  // namespace

void Graph::DrawRotatedYAxis(int nPass, int nSide) {
    vx::LinearYSide side;
    if (!vx::ReadLinearYSideAt(*this, kFirstPosition, nSide, side) || vx::graph::RotatedAxisHidden(side.style)) return;
    CDC* dc = vx::graph::RotatedAxisDC(*this);
    if (!dc) return;
    RotatedYAxisDrawing(*this, *dc, side, nPass).Draw();
}
