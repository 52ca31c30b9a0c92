#include "graph2d/model/daylight_saving.h"

#include <cstdint>

#include "graph2d/model/serial_date.h"

namespace vx {
namespace {

// One hour and about a millisecond, so that the shifted time decodes to the
// whole second one hour later.
constexpr double kOneHourLater = 0.04166667824107;
// Rules are worked out on day numbers, which are the serials of this mode,
// whatever the chart's mode: the result does not depend on it.
constexpr int kDayNumberMode = VXSD_EPOCH0001;

bool MonthInPeriod(int month, int startMonth, int endMonth) {
    if (endMonth >= startMonth) return month >= startMonth && month <= endMonth;
    return month >= startMonth || month <= endMonth;
}

int WeekdayOfDayNumber(int64_t dayNumber) { return static_cast<int>(((dayNumber % 7) + 7) % 7); }

// The serial `hours` after the start of a day, formed as the serial of the
// record with that day and hour is, so that the two compare exactly.
double SerialAt(int64_t dayNumber, int64_t hours) {
    int64_t days = hours / 24;
    int64_t hour = hours % 24;
    if (hour < 0) {
        hour += 24;
        --days;
    }
    return static_cast<double>(dayNumber + days) + static_cast<double>(hour) / 24.0;
}

// The week-th of the rule's weekday in the month, counted from its first day;
// week 5 is the last one even in a month that has only four.
double StartOf(const VXDATEPARTS& rule, int yearMember) {
    const int64_t first = CivilDayNumber(rule.nMonth, 1, yearMember);
    const int weekday = rule.nWeekday >= 0 && rule.nWeekday <= 6 ? rule.nWeekday : 0;
    int64_t day = first + (weekday - WeekdayOfDayNumber(first) + 7) % 7;
    day += (int64_t{rule.nDay} - 1) * 7;
    if (rule.nDay == 5 && day >= first + DaysInMonth(rule.nMonth, int64_t{yearMember} + 1900)) day -= 7;
    return SerialAt(day, rule.nHour);
}

// Sundays counted back from the last one of the month (week 5 is the last,
// week 4 the one before); week 1 is the first Sunday.
double EndOf(const VXDATEPARTS& rule, int yearMember) {
    const int64_t first = CivilDayNumber(rule.nMonth, 1, yearMember);
    const int64_t last = first + DaysInMonth(rule.nMonth, int64_t{yearMember} + 1900) - 1;
    int64_t day = last - WeekdayOfDayNumber(last);
    day -= (5 - int64_t{rule.nDay}) * 7;
    if (rule.nDay == 1 && day < first) day += 7;
    return SerialAt(day, int64_t{rule.nHour} - 1);
}

}  // namespace

bool ApplyDaylightSaving(const DaylightSavingRule& rule, int nDateMode, const VXDATEPARTS& in, VXDATEPARTS& out) {
    const int month = in.nMonth;
    if (!IsSerialDateMode(nDateMode) || month < 1 || month > 12) return false;
    if (!MonthInPeriod(month, rule.dpDstStart.nMonth, rule.dpDstEnd.nMonth)) return false;
    double serial = 0;
    if (!CreateSerialDate(serial, in, kDayNumberMode)) return false;

    bool inside = true;
    if (month == rule.dpDstStart.nMonth)
        inside = serial >= StartOf(rule.dpDstStart, in.nYear);
    else if (month == rule.dpDstEnd.nMonth)
        inside = serial < EndOf(rule.dpDstEnd, in.nYear);

    VXDATEPARTS result = in;
    if (inside) inside = DecipherSerialDate(serial + kOneHourLater, result, kDayNumberMode);
    out = result;
    return inside;
}

}  // namespace vx
