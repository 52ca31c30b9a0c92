/*
 * Turns the chart's raw fields for one linear Y side into a LinearYSide in printed units, then
 * walks its ticks and builds label texts from that snapshot. ReadLinearYSide or ReadLinearYSideAt
 * comes first, because the walk and the label functions take their numbers from the filled record.
 * LinearYTickWalk works out the first tick and the step in its constructor, where it also stores
 * the offset in the chart, and Next then moves up the side one minor step at a time. Pattern,
 * affixes and the custom-label switch are still read from the chart when a label is made.
 */
#include "graph2d/layout/linear_y_axis.h"

#include <cmath>

#include "graph2d/layout/axis_ticks.h"
#include "graph2d/layout/custom_label.h"
#include "graph2d/layout/y_side_fields.h"
#include "render/truncated_product.h"

namespace vx {

namespace {

constexpr size_t kYDigitsMax = 35;

}  // namespace

bool ReadLinearYSide(const BaseGrph& chart, ShownPos pos, int side, LinearYSide& values) {
    return ShownYSideAxis(chart, pos, side) >= 0 && ReadLinearYSideAt(chart, pos, side, values);
}

bool ReadLinearYSideAt(const BaseGrph& chart, ShownPos pos, int side, LinearYSide& values) {
    const int axis = AxisAtPosition(chart, pos);
    if (axis < 0) return false;
    const YSideFields& f = FieldsOfYSide(side);
    const size_t a = size_t(axis);
    // An exponent of 0 also leaves the zoom limits undivided below and makes YLabelDataValue
    // return its argument unchanged.
    const int exponent = chart.PrintsYUnscaled(side, axis) ? 0 : (chart.*f.exponent)[a];
    const double k = chart.YLabelScale(side, axis);
    const double zoomDivisor = exponent != 0 ? std::pow(10.0, exponent) : 1.0;
    values.pos = pos;
    values.side = side;
    values.axis = axis;
    values.exponent = exponent;
    values.labelScale = k;
    values.min = (chart.*f.min)[pos] * k;
    values.max = (chart.*f.max)[pos] * k;
    values.major = (chart.*f.major)[pos] * k;
    values.minor = (chart.*f.minor)[pos] * k;
    // The scale is divided by k where the range is multiplied, so lengths on screen stay the same:
    // with k = 10 a range 0 to 5 at 20 units becomes 0 to 50 at 2, both 100 logical units.
    values.scale = (chart.*f.scale)[pos] / k;
    // The zoom limits are brought to printed units by the exponent, not by the label scale: with
    // exponent 3 a limit of 5000 becomes 5.
    values.zoomMin = (chart.*f.zoomMin)[pos] / zoomDivisor;
    values.zoomMax = (chart.*f.zoomMax)[pos] / zoomDivisor;
    // Two zeros stand for no zoom; one nonzero limit is enough to turn the filter on.
    values.zoomFilter = values.zoomMin != 0.0 || values.zoomMax != 0.0;
    values.sign = (chart.*f.inverted)[a] ? -1.0 : 1.0;
    values.fractions = (chart.*f.fractions)[a] == 1;
    values.style = (chart.*f.style)[a];
    values.tickFormat = (chart.*f.tickFormat)[pos];
    // Ends the text inside the array even when all 16 characters were filled.
    values.tickFormat.back() = '\0';
    return true;
}

YWalkExtent MeasuringExtent(const BaseGrph& chart) {
    const int height = chart.m_nLogicalHeight;
    return {TruncatedProduct(0.98f, height), TruncatedProduct(0.02f, height), chart.m_nTextHeight / 6};
}

LinearYTickWalk::LinearYTickWalk(BaseGrph& chart, const LinearYSide& side, const YWalkExtent& extent)
    : side_(side), countsFromMin_(chart.m_bManualContourInterval) {
    // Intervals are hundredfold, so a minor of 25 is a step of 0.25 printed units.
    const double minorUnits = side.minor / 100.0;
    // With min 0.3 and a step of 0.25 the first multiple is 0.5, which at scale 100 lies 20
    // logical units above the bottom. A manual contour interval starts at the minimum itself, with
    // offset 0.
    const double first = countsFromMin_ ? 0.0 : FirstTick(side.min, minorUnits);
    const float offset = countsFromMin_ ? 0.0f : float((first - side.min) * side.scale);
    chart.m_afYTickOffset[side.pos] = offset;
    const double logicalStep = minorUnits * side.scale;
    y_ = float(extent.bottom) - offset;
    top_ = float(extent.top - extent.cut);
    step_ = float(-logicalStep);
    hundredfold_ = first * 100.0;
    withinLimits_ = TickWalkWithinLimits(double(y_ - top_) / logicalStep, y_, top_, -step_, chart.m_nLogicalHeight);
}

bool LinearYTickWalk::Next(YTick& tick) {
    while (withinLimits_ && y_ >= top_) {
        // When counting from the minimum, hundredfold_ starts at 0 and min is added back only
        // here, so the major test below counts from the minimum too.
        const double units = hundredfold_ / 100.0 + (countsFromMin_ ? side_.min : 0.0);
        tick = {y_, units * side_.sign, IsMajorTick(hundredfold_, side_.major, side_.minor)};
        // The data range is on the axis's own scale: an inverted side's
        // negated labels would filter out every tick but 0.
        const bool filtered = side_.zoomFilter && (units < side_.zoomMin || units > side_.zoomMax);
        // Both counters advance before the filter decides; otherwise a filtered tick would repeat
        // for ever.
        hundredfold_ += side_.minor;
        y_ += step_;
        if (!filtered) return true;
    }
    return false;
}

double YLabelDataValue(const LinearYSide& side, double value) {
    // With exponent 3 the label value 2.5 stands for 2500.
    return side.exponent != 0 && value != 0.0 ? value * std::pow(10.0, side.exponent) : value;
}

NumberLabelFormat LinearYLabelFormat(BaseGrph& chart, const LinearYSide& side) {
    const YSideFields& f = FieldsOfYSide(side.side);
    const size_t a = size_t(side.axis);
    return {side.tickFormat.data(),     kYDigitsMax,
            side.fractions,             side.major,
            PatternOf((chart.*f.pattern)[a]), (chart.*f.prefixLength)[a],
            (chart.*f.suffixLength)[a], &(chart.*f.thousands)[a],
            side.exponent};
}

bool LinearYLabelText(BaseGrph& chart, const LinearYSide& side, double value, LabelUse use, std::string& text) {
    text = NumberLabelText(chart, LinearYLabelFormat(chart, side), value, use);
    if (!(chart.*FieldsOfYSide(side.side).customLabels)[size_t(side.axis)]) return true;
    // Drawing sends the data value the label stands for.
    const double sent = use == LabelUse::kDrawing ? YLabelDataValue(side, value) : value;
    return RequestCustomLabel(chart, side.side == kRightYSide ? kCustomRightY : kCustomLeftY, side.axis, sent, text);
}

}  // namespace vx
