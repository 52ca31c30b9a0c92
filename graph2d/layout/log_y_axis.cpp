/*
 * Reads one logarithmic Y side of a chart, places its ticks on the vertical scale and builds their
 * labels as digits or as a base with an exponent. ReadLogYSide fills the record, LogYGridOf
 * derives the grid from it, and the walk and the label functions then need that same side and grid
 * together. Decades, mantissas and density come from the shared logarithmic grid; this code adds
 * the y coordinate, the side's pattern texts and the host's custom label.
 */
#include "graph2d/layout/log_y_axis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "graph2d/layout/custom_label.h"
#include "graph2d/layout/y_side_fields.h"
#include "render/label_placement.h"
#include "render/truncated_product.h"

namespace vx {

namespace {

LogRange RangeOf(const LogYSide& side) { return {side.lo, side.hi, side.zoomLo, side.zoomHi, side.zoomFilter}; }

// The printed decade exponent of a tick, corrected for the exponent in effect.
long long PrintedExponent(const LogYSide& side, const LogYGrid& grid, const LogYTick& tick) {
    return PrintedLogExponent(grid, tick.decade, tick.mantissa, side.correction);
}

// Pattern, affix lengths and the custom switch are indexed by axis number, not by shown position,
// so side.axis must be the number ReadLogYSide found.
std::string_view SidePattern(const BaseGrph& chart, const LogYSide& side) {
    return PatternOf((chart.*FieldsOfYSide(side.side).pattern)[size_t(side.axis)]);
}

int PrefixLength(const BaseGrph& chart, const LogYSide& side) {
    return (chart.*FieldsOfYSide(side.side).prefixLength)[size_t(side.axis)];
}

int SuffixLength(const BaseGrph& chart, const LogYSide& side) {
    return (chart.*FieldsOfYSide(side.side).suffixLength)[size_t(side.axis)];
}

// Returns true with the text untouched when the axis has no custom labels; false comes only from
// the request itself.
bool RequestLogLabel(BaseGrph& chart, const LogYSide& side, const LogYTick& tick, std::string& text) {
    if (!(chart.*FieldsOfYSide(side.side).customLabels)[size_t(side.axis)]) return true;
    const int code = side.side == kRightYSide ? kCustomRightY : kCustomLeftY;
    return RequestCustomLabel(chart, code, side.axis, tick.value, text);
}

}  // namespace

bool ReadLogYSide(const BaseGrph& chart, ShownPos pos, int side, LogYSide& values) {
    const int axis = ShownYSideAxis(chart, pos, side);
    // A negative axis number must stop here, before it is turned into an array index; the record
    // is still unwritten.
    if (axis < 0) return false;
    const YSideFields& f = FieldsOfYSide(side);
    const size_t a = size_t(axis);
    const long long exponent = (chart.*f.exponent)[a];
    // The shift flag belongs to the shown position, whereas the exponent beside it belongs to the
    // axis number.
    const bool shifted = (chart.*f.logShift)[pos];
    values.pos = pos;
    values.side = side;
    values.axis = axis;
    // Limits are already in decades and take no label scale; the exponent acts only through the
    // correction.
    values.lo = (chart.*f.min)[pos];
    values.hi = (chart.*f.max)[pos];
    values.scale = (chart.*f.scale)[pos];
    values.zoomLo = (chart.*f.zoomMin)[pos];
    values.zoomHi = (chart.*f.zoomMax)[pos];
    // Limits are decades, so a zoom from 1 to 10 reads as 0 and 1 and still counts as zoomed; only
    // two zeros switch the filter off.
    values.zoomFilter = values.zoomLo != 0.0 || values.zoomHi != 0.0;
    values.correction = LogLabelCorrection(chart.m_bExponentScalesData, shifted, exponent);
    values.style = (chart.*f.style)[a];
    return true;
}

LogYGrid LogYGridOf(const LogYSide& side) { return LogGridOf(RangeOf(side)); }

LogYTickWalk::LogYTickWalk(const LogYSide& side, const LogYGrid& grid, int bottom)
    : walk_(RangeOf(side), grid), lo_(side.lo), scale_(side.scale), bottom_(bottom) {}

bool LogYTickWalk::Next(LogYTick& tick) {
    if (!walk_.Next(tick)) return false;
    // The shared walk fills the rest of the tick and y is added here, growing downward: with
    // bottom 900, scale 100 and lo 1, position 2.5 lands at 750.
    tick.y = bottom_ - scale_ * (tick.position - lo_);
    return true;
}

bool LogYDigitLabel(BaseGrph& chart, const LogYSide& side, const LogYGrid& grid, const LogYTick& tick,
                    std::string& text) {
    text = LogDigitText(grid, tick.mantissa, PrintedExponent(side, grid, tick));
    // Done while the text holds only the number, so the pattern's own points are not replaced.
    ApplyDecimalSeparator(chart, text.data());
    const std::string_view pattern = SidePattern(chart, side);
    text.insert(0, PatternPrefix(pattern, PrefixLength(chart, side)));
    text += PatternSuffix(pattern, char(chart.m_chSeparator), SuffixLength(chart, side));
    // Pattern and lengths are read before this call, since a false result means the chart no
    // longer exists.
    return RequestLogLabel(chart, side, tick, text);
}

bool LogYMantissaLabelOf(BaseGrph& chart, const LogYSide& side, const LogYGrid& grid, const LogYTick& tick,
                         LogYMantissaLabel& label) {
    label.base = LogMantissaBase(grid, tick.mantissa);
    label.exponent = std::to_string(PrintedExponent(side, grid, tick));
    const std::string_view pattern = SidePattern(chart, side);
    const char separator = char(chart.m_chSeparator);
    // The lengths act only as switches here: 0 gives an empty piece, any other value the whole
    // text on that side of the separator. Both pieces are views, so the label must not outlive the
    // pattern text.
    label.prefix = PrefixLength(chart, side) ? TextBeforeSeparator(pattern, separator) : std::string_view();
    label.suffix = SuffixLength(chart, side) ? TextAfterSeparator(pattern, separator) : std::string_view();
    return RequestLogLabel(chart, side, tick, label.base);
}

}  // namespace vx
