/*
 * Turns a date record into text by two routes: FormatDateLabel gives the tick label for one date
 * unit, FormatDateTime the whole date and time. Both first pass the record through ShownDate, so
 * the later steps work on a shifted copy and the caller's record stays untouched. A tick label
 * then goes through DateLabel to the helper for its unit. Hour and clock labels turn into day
 * labels at the start of a day, unless nHourLabelContext is 2.
 */
#include "graph2d/model/date_text.h"

#include <cstdint>
#include <cstdio>

#include "graph2d/model/date_names.h"
#include "graph2d/model/serial_date.h"

namespace vx {
namespace {

constexpr int kGraphObjectType = 300;
constexpr int kScientificGraphObjectType = 304;

// Pads to at least two digits but never cuts: 5 gives "05", 123 stays "123".
std::string TwoDigits(int64_t value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(value));
    return buffer;
}

int64_t FullYear(int yearMember) { return int64_t{yearMember} + 1900; }

// The second modulo keeps the result in 0..99 for years below zero, where % alone gives a negative
// remainder; member 105 (2005) gives "05".
std::string LastTwoDigitsOfYear(int yearMember) { return TwoDigits((FullYear(yearMember) % 100 + 100) % 100); }

// Years of the 1900s print as their year member is stored (1999 as "99",
// 1905 as "5"), all others in full; years before 1900 would give negative
// members, so they print in full too.
std::string ShortOrFullYear(int yearMember) {
    if (yearMember >= 0 && yearMember <= 99) return std::to_string(yearMember);
    return std::to_string(FullYear(yearMember));
}

bool TwelveHourClock(const DateTextSettings& s) { return s.nTimeFormat == 0; }

// Starts from a copy because ApplyDaylightSaving may return without writing its output. Its result
// can be ignored: either way the copy holds the time to show. The shift can change the day, so a
// 23:00 tick inside the period becomes midnight and gets the next day's label.
VXDATEPARTS ShownDate(const DateTextSettings& s, const VXDATEPARTS& date) {
    VXDATEPARTS shown = date;
    if (s.bApplyDst) ApplyDaylightSaving(s.dst, s.nDateMode, date, shown);
    return shown;
}

// Weekday style 3 gives one letter in the labels of days and hours and three
// letters in those of minutes and seconds.
std::string WeekdayText(const DateTextSettings& s, const VXDATEPARTS& date, bool style3OneLetter) {
    const int style = s.nDateWeekdayStyle;
    if (style == 2) return {};
    const bool oneLetter = style == 1 || (style == 3 && style3OneLetter);
    return WeekdayName(WeekdayOf(date), oneLetter, s.nCharSet);
}

// The day number with its weekday: after it on a 12-hour clock, before it on
// a 24-hour one.  A 12-hour clock with one-letter style 3 shows the weekday alone.
std::string DayText(const DateTextSettings& s, const VXDATEPARTS& date, bool withWeekday, bool style3OneLetter) {
    const std::string weekday = withWeekday ? WeekdayText(s, date, style3OneLetter) : std::string();
    // Also taken when the name table is too short to supply a weekday.
    if (weekday.empty()) return std::to_string(date.nDay);
    if (!TwelveHourClock(s)) return weekday + " " + std::to_string(date.nDay);
    const bool weekdayAlone = style3OneLetter && s.nDateWeekdayStyle == 3;
    return (weekdayAlone ? std::string() : std::to_string(date.nDay)) + " " + weekday;
}

std::string YearLabel(const DateTextSettings& s, const VXDATEPARTS& date) {
    return YearText(date.nYear, s.bDateTwoDigitYear == 1);
}

std::string MonthLabel(const DateTextSettings& s, const VXDATEPARTS& date, bool context) {
    std::string label = MonthName(date.nMonth, s.nDateMonthStyle == 1, s.nCharSet);
    // January 2005 reads "Jan 05" with setting 1 and "Jan 2005" with 0, while January 1999 reads
    // "Jan 99" with both.
    if (date.nMonth == 1 && context && s.bDateTwoDigitYear != 2)
        label += " " + (s.bDateTwoDigitYear == 1 ? LastTwoDigitsOfYear(date.nYear) : ShortOrFullYear(date.nYear));
    return label;
}

std::string HourLabel(const DateTextSettings& s, const VXDATEPARTS& date) {
    // A compressed axis may begin its days at, say, 9:30, so that tick is labelled with the day
    // just as midnight is.
    const bool atDayStart =
        date.nHour == 0 || (s.bCompressedDateAxis && date.nHour == s.nDayStartHour && date.nMinute == s.nDayStartMinute);
    if (s.nHourLabelContext != 2 && atDayStart) return DayText(s, date, true, true);
    if (!TwelveHourClock(s) || s.nDateAmPmStyle == 2)
        return std::to_string(date.nHour) + s.strTimeSep + TwoDigits(date.nMinute);
    // Labels on the 12-hour clock drop the minutes: 15 gives "3pm", and 12 stays "12pm".
    std::string label = std::to_string(date.nHour > 12 ? date.nHour - 12 : date.nHour);
    if (s.nHourLabelContext != 2 && s.nDateAmPmStyle != 1) label += date.nHour >= 12 ? s.strPM : s.strAM;
    return label;
}

// The hour of minute and second labels.
int AdjustedHour(const DateTextSettings& s, int hour) {
    // Styles 1 and 2 settle the clock outright; only the other styles look at the label context,
    // the regional clock and the chart type.
    bool lessTwelve;
    if (s.nDateAmPmStyle == 1)
        lessTwelve = true;
    else if (s.nDateAmPmStyle == 2)
        lessTwelve = false;
    else
        lessTwelve = s.nHourLabelContext == 2 ||
                     (TwelveHourClock(s) && ((s.wObjectType == kGraphObjectType && s.nDateMode != 0) ||
                                             (s.wObjectType == kScientificGraphObjectType && s.bCompressedDateAxis)));
    return lessTwelve && hour > 12 ? hour - 12 : hour;
}

std::string ClockLabel(const DateTextSettings& s, const VXDATEPARTS& date, bool withSeconds) {
    // Seconds count only when the label shows them: 0:00:30 is a day start for a minute label but
    // not for a second label.
    const bool atDayStart = date.nHour == 0 && date.nMinute == 0 && (!withSeconds || date.nSecond == 0);
    if (s.nHourLabelContext != 2 && atDayStart) return DayText(s, date, true, false);
    std::string label = std::to_string(AdjustedHour(s, date.nHour)) + s.strTimeSep + TwoDigits(date.nMinute);
    if (withSeconds) label += s.strTimeSep + TwoDigits(date.nSecond);
    return label;
}

// Relies on the VXDU_ values rising from coarse to fine, so the tests must stay in this order;
// each one takes the units left over by those above it.
std::string DateLabel(const DateTextSettings& s, int unit, const VXDATEPARTS& date, bool context) {
    if (unit <= VXDU_YEAR) return YearLabel(s, date);
    if (unit <= VXDU_MONTH) return MonthLabel(s, date, context);
    if (unit <= VXDU_DAY) return DayText(s, date, context, true);
    if (unit <= VXDU_HOUR) return HourLabel(s, date);
    return ClockLabel(s, date, unit >= VXDU_30SECONDS);
}

}  // namespace

std::string YearText(int yearMember, bool twoDigits) {
    return twoDigits ? LastTwoDigitsOfYear(yearMember) : std::to_string(FullYear(yearMember));
}

void FormatDateLabel(const DateTextSettings& settings, int unit, std::string& text, const VXDATEPARTS& date,
                     bool context) {
    // DateLabel's comparisons are open at both ends and would accept any number, so the range has
    // to be checked here.
    if (unit < VXDU_20YEARS || unit > VXDU_SECOND) return;
    text = DateLabel(settings, unit, ShownDate(settings, date), context);
}

// With order 0 and "/" and ":" as separators, 5 March 2007 at 9:05 gives "3/5/2007 9:05", or
// "3/5/2007 09:05" with the leading zero. The year ignores bDateTwoDigitYear.
std::string FormatDateTime(const DateTextSettings& settings, const VXDATEPARTS& date) {
    const VXDATEPARTS shown = ShownDate(settings, date);
    const std::string year = ShortOrFullYear(shown.nYear);
    const std::string month = std::to_string(shown.nMonth);
    const std::string day = std::to_string(shown.nDay);
    const std::string& sep = settings.strDateSep;

    std::string text;
    switch (settings.nDateOrder) {
    case 0: text = month + sep + day + sep + year; break;
    case 1: text = day + sep + month + sep + year; break;
    case 2: text = year + sep + month + sep + day; break;
    // An unknown order leaves the date part empty, so the text starts with the space before the
    // hour.
    default: break;
    }
    text += ' ';
    const bool leadingZero = settings.bHourLeadingZero && shown.nHour >= 0 && shown.nHour <= 9;
    text += (leadingZero ? "0" : "") + std::to_string(shown.nHour);
    text += settings.strTimeSep + TwoDigits(shown.nMinute);
    if (settings.bDateShowSeconds) text += ":" + TwoDigits(shown.nSecond);
    return text;
}

}  // namespace vx
