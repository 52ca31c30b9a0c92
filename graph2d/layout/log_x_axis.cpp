/*
 * Gathers the fields of one logarithmic X axis, main or extra, into a LogXAxis and builds its tick
 * labels in plain or mantissa form. ReadLogXAxis must succeed first, since the label functions
 * take range, style, pattern and correction from its record. The grid and the ticks come from the
 * shared logarithmic code, and both label forms end with the optional request to the host.
 */
#include "graph2d/layout/log_x_axis.h"

#include "graph2d/layout/custom_label.h"
#include "graph2d/layout/layout_margins.h"
#include "graph2d/layout/number_label_text.h"
#include "graph2d/model/base_grph.h"
#include "render/label_placement.h"

namespace vx {

namespace {

// A common shape for the main and the extra axes, whose values lie in different chart members. The
// pattern is a reference into the chart, so the record serves only within one read.
struct RawLogXAxis {
    double min, max, scale;
    int style;
    const NCString& pattern;
    int prefixLength, suffixLength;
    BOOL thousands;
    COLORREF labelColor;
};

RawLogXAxis BottomOrTopLogX(const BaseGrph& c, int side) {
    if (side == kTopXSide)
        return {c.m_dTopXMin,         c.m_dTopXMax,          c.m_dTopXScale,     c.m_nTopXAxisStyle,
                c.m_strTopXFormat,    c.m_nTopXPrefixLength, c.m_nTopXSuffixLength, c.m_bTopXThousands,
                c.m_crTopXLabel};
    return {c.m_dXDrawnMin,     c.m_dXMax,          c.m_dXUnitsToLogical, c.m_nXAxisStyle, c.m_strXFormat,
            c.m_nXPrefixLength, c.m_nXSuffixLength, c.m_bXThousands,      c.m_crXLabel};
}

// The index is used unchecked here; ReadLogXAxis tests it before calling. Style and label colour
// come from the axis info, the other values from parallel arrays with the same index.
RawLogXAxis ExtraLogX(const BaseGrph& c, int side, size_t i) {
    const EXTRAAXISINFO& info = (side == kTopXSide ? c.m_aExtraTopXAxis : c.m_aExtraXAxis)[i];
    if (side == kTopXSide)
        return {c.m_adExtraTopXMin[i],          c.m_adExtraTopXMax[i],         c.m_adExtraTopXScale[i],
                info.nStyle,                    c.m_astrExtraTopXFormat[i],    c.m_anExtraTopXPrefixLength[i],
                c.m_anExtraTopXSuffixLength[i], c.m_abExtraTopXThousands[i],   info.crColor};
    return {c.m_adExtraXMin[i],          c.m_adExtraXMax[i],       c.m_adExtraXScale[i],
            info.nStyle,                 c.m_astrExtraXFormat[i],  c.m_anExtraXPrefixLength[i],
            c.m_anExtraXSuffixLength[i], c.m_abExtraXThousands[i], info.crColor};
}

// With the switch off the text stays as built and the result is true. The host is sent the tick's
// value without the printed-exponent correction, and axis number 0 for an extra axis too.
bool RequestLogXLabel(BaseGrph& chart, const LogXAxis& axis, const LogTick& tick, std::string& text) {
    if (!axis.customLabels) return true;
    return RequestCustomLabel(chart, axis.side == kTopXSide ? kCustomTopX : kCustomBottomX, 0, tick.value, text);
}

}  // namespace

// Each false return comes before the first write, so a refused axis leaves the record as it was.
bool ReadLogXAxis(const BaseGrph& c, int side, int extraY, int extraIndex, LogXAxis& axis) {
    const bool top = side == kTopXSide;
    const bool isExtra = extraY != 0;
    if (!isExtra && !(top ? c.m_bHasTopX : c.m_bHasBottomX)) return false;
    if (isExtra && (extraIndex < 0 || extraIndex >= kExtraAxisCount)) return false;
    const RawLogXAxis raw = isExtra ? ExtraLogX(c, side, size_t(extraIndex)) : BottomOrTopLogX(c, side);
    if (raw.style > 3) return false;
    axis.side = top ? kTopXSide : kBottomXSide;
    // Subtracting from 1 swaps the two sides, which relies on their constants being 0 and 1.
    axis.drawnSide = c.m_bXAxisOnTop ? 1 - axis.side : axis.side;
    axis.extra = isExtra ? extraIndex : kNoExtraXAxis;
    // The zoom members keep their defaults, so the grid density follows the drawn range and no
    // tick is filtered by a data range.
    axis.range = {raw.min, raw.max};
    axis.scale = raw.scale;
    axis.style = raw.style;
    // This is a view of the text, not a copy; it must not be used after the chart's format string
    // changes.
    axis.pattern = PatternOf(raw.pattern);
    axis.prefixLength = raw.prefixLength;
    axis.suffixLength = raw.suffixLength;
    axis.thousands = raw.thousands != 0;
    axis.labelColor = raw.labelColor;
    axis.gap = top ? c.m_anXLabelMargins[margins::kTopTicks] : c.m_anLayoutMargins[margins::kXTicks];
    axis.band = top ? c.m_anXLabelMargins[margins::kTopLabels] : c.m_anLayoutMargins[margins::kXLabels];
    axis.customLabels = (top ? c.m_bCustomTopXGridNumbers : c.m_bCustomXGridNumbers) != 0;
    axis.gridAllowed = !(top && c.m_bHasBottomX);
    // The correction goes by the side the axis is drawn at, while gap, band and custom labels
    // above go by the side asked for. With exponent 3, unscaled data and no shift it is -3, so
    // decade 5 prints as 2.
    const bool drawnTop = axis.drawnSide == kTopXSide;
    axis.correction = LogLabelCorrection(c.m_bExponentScalesData,
                                         drawnTop ? c.m_bTopXLogExponentShift : c.m_bXLogExponentShift,
                                         drawnTop ? c.m_nTopXExponent : c.m_nXExponent);
    return true;
}

bool LogXLabelled(const LogXAxis& axis, const LogTick& tick, int pass, int y) {
    return XAxisLabelled(axis.style) && y == 0 && pass != 1 && tick.labelled;
}

bool LogXPlainLabel(BaseGrph& chart, const LogXAxis& axis, const LogGrid& grid, const LogTick& tick,
                    std::string& text) {
    text = LogDigitText(grid, tick.mantissa, PrintedLogExponent(grid, tick.decade, tick.mantissa, axis.correction));
    if (axis.thousands) InsertThousands(text, chart.m_szThousand[0]);
    // The separator is replaced in place before the prefix and suffix are added, so points inside
    // those stay as they are.
    ApplyDecimalSeparator(chart, text.data());
    text.insert(0, PatternPrefix(axis.pattern, axis.prefixLength));
    text += PatternSuffix(axis.pattern, char(chart.m_chSeparator), axis.suffixLength);
    // The request comes last because the chart may be gone when it returns false; nothing may read
    // the chart after that.
    return RequestLogXLabel(chart, axis, tick, text);
}

bool LogXMantissaLabelOf(BaseGrph& chart, const LogXAxis& axis, const LogGrid& grid, const LogTick& tick,
                         LogXMantissaLabel& label) {
    // Mantissa 2 in decade 3 at density 1 gives base "2*10" and exponent "3"; mantissa 10 gives
    // "10" and "4", before any correction.
    label.base = LogMantissaBase(grid, tick.mantissa);
    label.exponent = std::to_string(PrintedLogExponent(grid, tick.decade, tick.mantissa, axis.correction));
    label.prefix = PatternPrefix(axis.pattern, axis.prefixLength);
    label.suffix = PatternSuffix(axis.pattern, char(chart.m_chSeparator), axis.suffixLength);
    // Only the base is offered to the host, so a custom text still gets the exponent, prefix and
    // suffix around it.
    return RequestLogXLabel(chart, axis, tick, label.base);
}

}  // namespace vx
