// The number and date texts the 2D graphs' text exports write: formatted
// into strings of any length, so that no magnitude is cut.
#include <string>

#include "graph2d/model/base_grph.h"
#include "graph2d/model/serial_date.h"
#include "render/export_number_text.h"

std::string BaseGrph::ExportNumberText(double value, BOOL bMaxPrecision) const {
    return vx::ExportNumber(*this, value, bMaxPrecision);
}

std::string BaseGrph::ExportValueText(double value, double nullValue, BOOL bMaxPrecision) const {
    return vx::ExportValue(*this, value, nullValue, bMaxPrecision);
}

// The decimal separator is not applied to a date.
std::string BaseGrph::ExportDateText(double serial, BOOL bMaxPrecision) const {
    VXDATEPARTS date{};
    if (!vx::DecipherSerialDate(serial, date, m_nDateMode)) return ExportNumberText(serial, bMaxPrecision);
    return FormatDateTime(date);
}
