// The number and date texts the 2D graphs' text exports write: formatted
// into strings of any length, so that no magnitude is cut.
#include <cstdio>
#include <string>

#include "graph2d/model/base_grph.h"
#include "graph2d/model/serial_date.h"
#include "render/label_placement.h"

namespace {

std::string Printed(const char* format, double value) {
    const int length = std::snprintf(nullptr, 0, format, value);
    if (length <= 0) return {};
    std::string text(size_t(length), '\0');
    std::snprintf(text.data(), text.size() + 1, format, value);
    return text;
}

}  // namespace

std::string BaseGrph::ExportNumberText(double value, BOOL bMaxPrecision) const {
    std::string text = Printed(bMaxPrecision ? "%g" : LPCSTR(m_strNumberFormat), value);
    vx::ApplyDecimalSeparator(*this, text.data());
    return text;
}

std::string BaseGrph::ExportValueText(double value, double nullValue, BOOL bMaxPrecision) const {
    return value == nullValue ? std::string(" ") : ExportNumberText(value, bMaxPrecision);
}

// The decimal separator is not applied to a date.
std::string BaseGrph::ExportDateText(double serial, BOOL bMaxPrecision) const {
    VXDATEPARTS date{};
    if (!vx::DecipherSerialDate(serial, date, m_nDateMode)) return ExportNumberText(serial, bMaxPrecision);
    return FormatDateTime(date);
}
