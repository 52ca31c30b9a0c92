/*
 * Prints doubles for export in two layers: the printf step sizes the string, and the chart's
 * format and decimal separator are applied on top.
 */
#include "render/export_number_text.h"

#include <cstdio>

#include "frame/rbase_ent_fields.h"
#include "render/label_placement.h"

namespace vx {

// Most numbers fit the first try; a longer one is printed again at its length.
std::string PrintedNumber(const char* format, double value) {
    char first[64];
    // The returned length is that of the full text even when the buffer cut it, so 64 or more
    // leads to the second print.
    const int length = std::snprintf(first, sizeof first, format, value);
    if (length <= 0) return {};
    if (size_t(length) < sizeof first) return std::string(first, size_t(length));
    std::string text(size_t(length), '\0');
    // The extra byte is the string's own terminator.
    std::snprintf(text.data(), text.size() + 1, format, value);
    return text;
}

std::string ExportNumber(const RBaseEntFields& chart, double value, BOOL bMaxPrecision, const char* maxFormat) {
    std::string text = PrintedNumber(bMaxPrecision ? maxFormat : LPCSTR(chart.m_strNumberFormat), value);
    ApplyDecimalSeparator(chart, text.data());
    return text;
}

std::string ExportValue(const RBaseEntFields& chart, double value, double nullValue, BOOL bMaxPrecision) {
    return value == nullValue ? std::string(" ") : ExportNumber(chart, value, bMaxPrecision);
}

}  // namespace vx
