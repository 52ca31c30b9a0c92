/*
 * Converts between date-part records and serial day counts through one shared day number, in which
 * 1 January of year 1 is 1. Creation sums the days before the year and month, subtracts the mode's
 * offset and adds the time as a fraction. Deciphering splits the serial into whole days and
 * fraction, adds the offset back and breaks each half into members.
 */
#include "graph2d/model/serial_date.h"

#include <algorithm>
#include <cmath>

namespace vx {
namespace {

// Mode 1 counts from 30 December 1899, which is day 693594 of mode 2.
constexpr int64_t kEpoch1899DayNumber = 693594;
// A time stored as a slightly smaller double still decodes to its whole
// second (about 0.136 s).
constexpr double kDecodeNudge = 1.57407e-6;

// Days before each month of a common year. The thirteenth entry, the whole year, lets December's
// length come from the same subtraction as the others.
constexpr int kDaysBeforeMonth[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

// Rounds toward minus infinity where plain division rounds toward zero: -1 / 4 gives -1, not 0.
// Leap-day counts before year 1 and weekdays of negative day numbers need this.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int64_t FloorMod(int64_t a, int64_t b) { return a - FloorDiv(a, b) * b; }

// For 2000, y is 1999: 729635 + 499 - 19 + 4 = 730119, so 1 January 2000 is day 730120.
int64_t DaysBeforeYear(int64_t fullYear) {
    const int64_t y = fullYear - 1;
    return 365 * y + FloorDiv(y, 4) - FloorDiv(y, 100) + FloorDiv(y, 400);
}

// Months outside 1..13 are clamped: below 1 adds nothing, 13 the whole year.
int DaysBeforeMonth(int month, bool leap) {
    const int index = std::clamp(month, 1, 13) - 1;
    return kDaysBeforeMonth[index] + (leap && index >= 2 ? 1 : 0);
}

int64_t ModeDayOffset(int mode) { return mode == VXSD_EPOCH1899 ? kEpoch1899DayNumber : 0; }

const int64_t kLastDayNumber = DaysBeforeYear(kLastCalendarYear + 1);

void WriteDateMembers(VXDATEPARTS& parts, int64_t dayNumber) {
    // Whole 400-year cycles, then centuries, 4-year groups and years, each
    // capped so that the last day of a long period stays in it.
    int64_t rest = dayNumber - 1;
    // Day 146097 shows the caps: rest 146096 would give 4 centuries, capped to 3. Then come 24
    // quads and 4 years, again capped to 3, leaving rest 365: day 366 of year 400.
    const int64_t cycles = rest / 146097;
    rest %= 146097;
    const int64_t centuries = std::min<int64_t>(rest / 36524, 3);
    rest -= centuries * 36524;
    const int64_t quads = rest / 1461;
    rest %= 1461;
    const int64_t years = std::min<int64_t>(rest / 365, 3);
    rest -= years * 365;
    const int64_t fullYear = 400 * cycles + 100 * centuries + 4 * quads + years + 1;
    const int dayOfYear = static_cast<int>(rest) + 1;

    const bool leap = IsLeapYear(fullYear);
    int month = 1;
    while (month < 12 && dayOfYear > DaysBeforeMonth(month + 1, leap)) ++month;

    parts.nMonth = month;
    parts.nDay = dayOfYear - DaysBeforeMonth(month, leap);
    parts.nYear = static_cast<int>(fullYear - 1900);
    parts.nWeekday = static_cast<int>(FloorMod(dayNumber, 7));
    parts.nDayOfYear = dayOfYear;
}

void WriteTimeMembers(VXDATEPARTS& parts, double fraction) {
    const double hours = fraction * 24;
    const int hour = static_cast<int>(hours);
    const double minutes = (hours - hour) * 60;
    const int minute = static_cast<int>(minutes);
    parts.nHour = hour;
    parts.nMinute = minute;
    parts.nSecond = static_cast<int>((minutes - minute) * 60);
}

}  // namespace

bool IsSerialDateMode(int mode) { return mode == VXSD_EPOCH1899 || mode == VXSD_EPOCH0001; }

bool IsLeapYear(int64_t fullYear) {
    return (fullYear % 4 == 0 && fullYear % 100 != 0) || fullYear % 400 == 0;
}

int DaysInMonth(int month, int64_t fullYear) {
    if (month < 1 || month > 12) return 0;
    const bool leap = IsLeapYear(fullYear);
    return DaysBeforeMonth(month + 1, leap) - DaysBeforeMonth(month, leap);
}

int64_t CivilDayNumber(int month, int64_t day, int yearMember) {
    const int64_t fullYear = int64_t{yearMember} + 1900;
    return DaysBeforeYear(fullYear) + DaysBeforeMonth(month, IsLeapYear(fullYear)) + day;
}

int WeekdayOf(const VXDATEPARTS& date) {
    return static_cast<int>(FloorMod(CivilDayNumber(date.nMonth, date.nDay, date.nYear), 7));
}

bool CreateSerialDate(double& serial, const VXDATEPARTS& parts, int mode) {
    // Months above 13 must be refused here, as the clamp would silently turn them into 13.
    if (!IsSerialDateMode(mode) || parts.nMonth > 13) return false;
    const int64_t offset = ModeDayOffset(mode);
    double value = static_cast<double>(CivilDayNumber(parts.nMonth, parts.nDay, parts.nYear) - offset);
    value += parts.nHour / 24.0;
    value += parts.nMinute / 1440.0;
    value += parts.nSecond / 86400.0;
    // Every member is a 32-bit int, so the sum stays far inside int64.
    const int64_t dayNumber = static_cast<int64_t>(std::floor(value)) + offset;
    // Checked after the time is added, since hours of 24 or more, or negative ones, can carry the
    // date across either end of the calendar.
    if (dayNumber < 1 || dayNumber > kLastDayNumber) return false;
    serial = value;
    return true;
}

bool DecipherSerialDate(const double& serial, VXDATEPARTS& parts, int mode) {
    if (!std::isfinite(serial)) return false;
    const double x = serial + kDecodeNudge;
    double whole = std::floor(x);
    double fraction = x - whole;
    // Without this the hour would come out as 24.
    if (fraction >= 1.0) {  // a tiny negative x rounds up to a whole day
        whole += 1.0;
        fraction = 0.0;
    }
    const bool dated = IsSerialDateMode(mode) && whole >= 1.0;
    if (dated) {
        const int64_t offset = ModeDayOffset(mode);
        // Compared as a double before the cast and before any member is written, so a refused
        // serial leaves the record unchanged.
        if (whole > static_cast<double>(kLastDayNumber - offset)) return false;
        WriteDateMembers(parts, static_cast<int64_t>(whole) + offset);
    }
    WriteTimeMembers(parts, fraction);
    return true;
}

}  // namespace vx
