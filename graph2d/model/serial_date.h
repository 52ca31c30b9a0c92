// Serial dates: days counted from a mode's epoch, the time of day as the
// fraction, and the conversions to and from the date-parts record.
#pragma once

#include <cstdint>

#include "vxgraphs.h"

namespace vx {

// The calendar both modes cover: proleptic Gregorian, 1 January of year 1 to
// 31 December 9999.  Year members are years minus 1900.
inline constexpr int kFirstCalendarYear = 1;
inline constexpr int kLastCalendarYear = 9999;

bool IsSerialDateMode(int mode);
bool IsLeapYear(int64_t fullYear);
// 0 for a month outside 1..12.
int DaysInMonth(int month, int64_t fullYear);

// Day number of month/day/year members in mode VXSD_EPOCH0001 (1 January of
// year 1 is 1).  Members carry: day 0 is the last day of the month before, a
// month of 13 is January of the next year, a month below 1 adds no months.
int64_t CivilDayNumber(int month, int64_t day, int yearMember);

// 0 = Sunday .. 6 = Saturday, of the record's month, day and year (its
// nWeekday member is not read).
int WeekdayOf(const VXDATEPARTS& date);

// Parts to serial.  False, with `serial` untouched, for another mode, a month
// above 13, or a result outside the calendar.
bool CreateSerialDate(double& serial, const VXDATEPARTS& parts, int mode);

// Serial to parts: month, day, year, weekday and day of the year when the
// serial holds a day number (1 or more) of mode 1 or 2; hour, minute and
// second always, from the time of day (so 0.5 and -0.5 are both 12:00:00:
// a negative serial is a day before the epoch plus a time forward, as
// creation makes it, and decodes back to that time).
// False, with `parts` untouched, for a serial that is not finite or lies
// beyond the calendar.
bool DecipherSerialDate(const double& serial, VXDATEPARTS& parts, int mode);

}  // namespace vx
