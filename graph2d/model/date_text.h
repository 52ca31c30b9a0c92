// Dates and times as texts: the tick labels of the date X axes, one per date
// unit, and the full date-time texts of prompts, data labels and exports.
#pragma once

#include <string>

#include "graph2d/model/daylight_saving.h"
#include "vxgraphs.h"

namespace vx {

// What the date texts read of a chart: the regional settings it copied at
// creation and its own date settings.
struct DateTextSettings {
    // Regional settings.
    int nDateOrder = 0;  // 0 month-day-year, 1 day-month-year, 2 year-month-day
    std::string strDateSep = "/";
    std::string strTimeSep = ":";
    bool bHourLeadingZero = false;
    int nTimeFormat = 0;  // 0 12-hour clock, 1 24-hour clock
    std::string strAM = "am";
    std::string strPM = "pm";
    int nCharSet = 0;  // of the chart's fonts; 128 and 134 take double-byte names

    // The chart.
    WORD wObjectType = 0;  // 300 Graph, 304 Scientific Graph ...
    int nDateMode = 0;
    bool bApplyDst = false;
    DaylightSavingRule dst;
    bool bDateShowSeconds = false;
    int nHourLabelContext = 0;   // 2: no day labels at day starts, no suffixes, minute hours less 12
    int nDateAmPmStyle = 0;      // 0 suffixes, 1 hours less 12 without suffix, 2 24-hour hours
    int nDateWeekdayStyle = 0;   // 1 one letter, 2 none, 3 one letter by days and hours, else three
    int nDateMonthStyle = 0;     // 1 one letter, else three
    int bDateTwoDigitYear = 0;   // 1 two-digit years, 2 January month labels without a year
    bool bCompressedDateAxis = false;
    int nDayStartHour = 0;       // where a compressed axis starts each day
    int nDayStartMinute = 0;
};

// The tick label of `date` for the date unit `unit` (VXDU_20YEARS ..
// VXDU_SECOND); `context` adds the year beside January and the weekday beside
// a day number.  Another unit leaves `text` as it was.  The weekday comes
// from the date's month, day and year, not from its nWeekday.
void FormatDateLabel(const DateTextSettings& settings, int unit, std::string& text, const VXDATEPARTS& date,
                     bool context);

// A year member (year - 1900) as its last two digits or in full.
std::string YearText(int yearMember, bool twoDigits);

// The full date-time text: the date in the regional order, the hour and the
// minute, and the seconds when the chart shows them.
std::string FormatDateTime(const DateTextSettings& settings, const VXDATEPARTS& date);

}  // namespace vx
