/*
 * Turns the chart's settings for one X axis into tick positions and label texts. ReadLinearXAxis
 * comes first and scales the chosen axis's fields to printed units; LinearXTickWalk then steps
 * along the result, and the value of a major tick goes to LinearXLabelText. The axis record keeps
 * pointers into the chart for the number pattern and the thousands flag, so it must not outlive
 * the chart.
 */
#include "graph2d/layout/linear_x_axis.h"

#include <algorithm>
#include <cmath>

#include "graph2d/layout/axis_ticks.h"
#include "graph2d/layout/custom_label.h"
#include "graph2d/layout/number_label_text.h"
#include "graph2d/model/base_grph.h"

namespace vx {

namespace {

constexpr size_t kXDigitsMax = 27;
constexpr int kPointEdgeRoom = 6;

// The value 1 is a marker for the desk foreground here, not a colour to draw with.
COLORREF ResolvedLabelColor(const BaseGrph& chart, COLORREF color) {
    return color == 1 ? chart.m_crDeskFore : color;
}

// The items in data units, before the label scale applies.
struct RawXAxis {
    double min, max, major, minor, scale;
    // References to the chart's own members: ReadLinearXAxis keeps the addresses of the pattern
    // and the thousands flag, so binding either to a temporary would leave a dangling pointer.
    const std::array<char, 16>& tickFormat;
    const NCString& pattern;
    int prefixLength, suffixLength;
    BOOL& thousands;
    int style;
    BOOL inverted;
    COLORREF labelColor;
};

// The values are matched to RawXAxis by position. The first five are all doubles, so a swapped
// pair compiles without complaint and misplaces the ticks.
RawXAxis BottomOrTopX(BaseGrph& c, int side) {
    if (side == kTopXSide)
        return {c.m_dTopXMin,          c.m_dTopXMax,         c.m_dTopXMajorInterval, c.m_dTopXMinorInterval,
                c.m_dTopXScale,        c.m_szTopXLabelFormat, c.m_strTopXFormat,      c.m_nTopXPrefixLength,
                c.m_nTopXSuffixLength, c.m_bTopXThousands,    c.m_nTopXAxisStyle,     c.m_bInvertTopX,
                c.m_crTopXLabel};
    return {c.m_dXDrawnMin,      c.m_dXMax,          c.m_dXMajorInterval, c.m_dXMinorInterval,
            c.m_dXUnitsToLogical, c.m_szXLabelFormat, c.m_strXFormat,      c.m_nXPrefixLength,
            c.m_nXSuffixLength,  c.m_bXThousands,    c.m_nXAxisStyle,     c.m_bInvertX,
            c.m_crXLabel};
}

// The index is used unchecked; ReadLinearXAxis has tested it before the call. Style, inversion and
// colour come from the axis record, the rest from arrays parallel to it.
RawXAxis ExtraX(BaseGrph& c, int side, size_t i) {
    const EXTRAAXISINFO& info = (side == kTopXSide ? c.m_aExtraTopXAxis : c.m_aExtraXAxis)[i];
    if (side == kTopXSide)
        return {c.m_adExtraTopXMin[i],          c.m_adExtraTopXMax[i],         c.m_adExtraTopXMajorInterval[i],
                c.m_adExtraTopXMinorInterval[i], c.m_adExtraTopXScale[i],       c.m_aszExtraTopXLabelFormat[i],
                c.m_astrExtraTopXFormat[i],      c.m_anExtraTopXPrefixLength[i], c.m_anExtraTopXSuffixLength[i],
                c.m_abExtraTopXThousands[i],     info.nStyle,                   info.bInvert,
                info.crColor};
    return {c.m_adExtraXMin[i],          c.m_adExtraXMax[i],         c.m_adExtraXMajorInterval[i],
            c.m_adExtraXMinorInterval[i], c.m_adExtraXScale[i],       c.m_aszExtraXLabelFormat[i],
            c.m_astrExtraXFormat[i],      c.m_anExtraXPrefixLength[i], c.m_anExtraXSuffixLength[i],
            c.m_abExtraXThousands[i],     info.nStyle,                info.bInvert,
            info.crColor};
}

}  // namespace

// On FALSE the axis record is left untouched. A side other than the top one reads as the bottom.
bool ReadLinearXAxis(BaseGrph& chart, int side, int extra, LinearXAxis& axis) {
    const bool isExtra = extra != kNoExtraXAxis;
    if (isExtra && (extra < 0 || extra >= kExtraAxisCount)) return false;
    const bool top = side == kTopXSide;
    const RawXAxis raw = isExtra ? ExtraX(chart, side, size_t(extra)) : BottomOrTopX(chart, side);
    const double k = isExtra ? 1.0 : chart.XLabelScale(side);
    axis.side = top ? kTopXSide : kBottomXSide;
    axis.extra = extra;
    axis.exponent = isExtra ? 0 : (top ? chart.m_nTopXExponent : chart.m_nXExponent);
    axis.labelScale = k;
    axis.min = raw.min * k;
    axis.max = raw.max * k;
    axis.major = raw.major * k;
    axis.minor = raw.minor * k;
    // Dividing here cancels the factor on the values, so positions do not move: with k 0.001 and
    // scale 0.02, the value 5000 becomes 5 and the scale 20, and both forms give 100 logical
    // units.
    axis.scale = raw.scale / k;
    // The sign changes the label values alone; tick positions are computed without it.
    axis.sign = raw.inverted ? -1.0 : 1.0;
    axis.style = raw.style;
    axis.tickFormat = raw.tickFormat;
    // The format is later read through a bare pointer, so the last character is forced to end the
    // string within the array.
    axis.tickFormat.back() = '\0';
    axis.pattern = &raw.pattern;
    axis.prefixLength = raw.prefixLength;
    axis.suffixLength = raw.suffixLength;
    axis.thousands = &raw.thousands;
    axis.labelColor = ResolvedLabelColor(chart, raw.labelColor);
    // A drawn bottom axis keeps the top axis's ticks from reaching across.
    axis.extendTicks = !isExtra && (top ? chart.m_bExtendTopXTicks && !chart.m_bHasBottomX : chart.m_bExtendXTicks);
    axis.tickRoom = top ? chart.m_anXLabelMargins[2] : chart.m_anLayoutMargins[5];
    // An extra axis has no switch of its own and follows that of its side.
    axis.customLabels = (top ? chart.m_bCustomTopXGridNumbers : chart.m_bCustomXGridNumbers) != 0;
    return true;
}

LinearXTickWalk::LinearXTickWalk(BaseGrph& chart, const LinearXAxis& axis, float end)
    : axis_(axis),
      countsFromMin_(chart.m_bManualContourInterval),
      countsPoints_(chart.m_bXByPointNumber),
      plotLeft_(chart.m_rcPlot.left),
      plotRight_(chart.m_rcPlot.right),
      majorsLeft_(chart.m_nLabelColumns != 0 ? chart.m_nLabelColumns : -1) {
    const double minorUnits = axis.minor / 100.0;
    // Every chart kind counts from the axis minimum here, as its labels
    // do, so a Graph's ticks and labels agree.
    const double first = countsFromMin_ ? 0.0 : FirstTick(axis.min, minorUnits);
    // With minimum 12, a minor step of 5 units and scale 10, the first tick is 15 and lies 30
    // logical units right of the plot's left edge.
    const float offset = countsFromMin_ ? 0.0f : float((first - axis.min) * axis.scale);
    chart.m_fXTickOffset = offset;
    double shift = 0.0;
    const int firstLabelled = chart.m_nFirstLabelOffset;
    if (chart.m_nActiveGraphTableMode < 1 && firstLabelled >= 1 && chart.m_nLabelColumns != 0) {
        const float perMajor = float(axis.major / 100.0);
        // With a major step of 5 units, first labelled point 2 and scale 10 this is 3/5 of 50, so
        // the ticks start 30 logical units further left. Only x moves: the tick values still count
        // from the same first tick.
        shift = double((perMajor - float(firstLabelled)) / perMajor) * (double(perMajor) * axis.scale);
    }
    const double logicalStep = minorUnits * axis.scale;
    x_ = float(double(plotLeft_) + double(offset) - shift);
    end_ = end;
    step_ = float(logicalStep);
    hundredfold_ = first * 100.0;
    // Tested once x, end and step are set, since Next relies on the result to end: a step too
    // small to change x would loop forever.
    withinLimits_ = TickWalkWithinLimits(double(end_ - x_) / double(step_), x_, end_, step_, chart.m_nLogicalWidth);
}

bool LinearXTickWalk::NearPlotEdge(float x) const {
    const int at = int(x);
    // Both bounds are strict and x is truncated first: with the left edge at 100, 106.9 is still
    // near and 107 is not.
    return !(at > plotLeft_ + kPointEdgeRoom && at < plotRight_ - kPointEdgeRoom);
}

bool LinearXTickWalk::Next(XTick& tick) {
    while (withinLimits_ && majorsLeft_ != 0 && x_ < end_) {
        // Counting from the minimum starts at 0, so the minimum is added for the value alone: 500
        // hundredths on an axis from 12 give 17, or -17 when inverted. The major test below still
        // sees the plain count.
        const double units = hundredfold_ / 100.0 + (countsFromMin_ ? axis_.min : 0.0);
        tick = {x_, units * axis_.sign, IsMajorTick(hundredfold_, axis_.major, axis_.minor)};
        // Both counters advance before the edge test, so a skipped tick cannot be met again.
        hundredfold_ += axis_.minor;
        x_ += step_;
        if (countsPoints_ && NearPlotEdge(tick.x)) continue;
        // A major tick skipped at the edge does not use up the count. Once the count reaches 0 the
        // walk ends, so no minor ticks follow the last major one.
        if (tick.major && majorsLeft_ > 0) --majorsLeft_;
        return true;
    }
    return false;
}

bool MakesXLabels(const BaseGrph& chart, const LinearXAxis& axis, int pass, int y) {
    return y == 0 && !chart.m_bXByPointNumber && pass != 1 && XAxisLabelled(axis.style);
}

double XLabelDataValue(const LinearXAxis& axis, double value) {
    // With exponent 3 the label value 2.5 stands for 2500.
    return axis.exponent != 0 && value != 0.0 ? value * std::pow(10.0, axis.exponent) : value;
}

bool LinearXLabelText(BaseGrph& chart, const LinearXAxis& axis, double value, std::string& text) {
    // Both uses take the drawing form of the shared steps: the drawing sets
    // the thousands flag of horizontal labels itself, and the label 0 never
    // gets an exponent term.
    const NumberLabelFormat format{axis.tickFormat.data(), kXDigitsMax,         false,
                                   axis.major,             PatternOf(*axis.pattern), axis.prefixLength,
                                   axis.suffixLength,      axis.thousands,      axis.exponent};
    text = NumberLabelText(chart, format, value, LabelUse::kDrawing);
    if (!axis.customLabels) return true;
    // The host gets the data value the label stands for.
    const double sent = XLabelDataValue(axis, value);
    // The code names just the side, so an extra axis asks under the same code as the main axis
    // there. After FALSE neither the chart nor the pointers in the axis record may be used.
    return RequestCustomLabel(chart, axis.side == kTopXSide ? kCustomTopX : kCustomBottomX, 0, sent, text);
}

std::string StationForm(const std::string& text) {
    // Without a point the end of the text counts as its place, so 1234 reads 12+34.
    const size_t dot = std::min(text.find('.'), text.size());
    // Fewer than three characters before the point leave nothing to put ahead of the plus; with
    // fewer than two, the unsigned subtraction below would wrap round.
    if (dot < 3) return "0+" + text;
    return text.substr(0, dot - 2) + "+" + text.substr(dot - 2, 12);
}

}  // namespace vx
