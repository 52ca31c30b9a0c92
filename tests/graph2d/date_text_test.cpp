/*
 * Checks the texts made from a date: axis labels, the regional date and time string, and month and
 * weekday names. Label tests pass tables of rows to one helper, which starts each row from fresh
 * 12-hour Graph settings, lets the row's function change them and compares the text. The date and
 * time test loops the same way over its own table, and the name tests call the slicing functions
 * directly. Rows share no state, so their order does not matter.
 */
#include <string>

#include <gtest/gtest.h>

#include "graph2d/model/date_names.h"
#include "graph2d/model/date_text.h"

namespace {

using vx::DateTextSettings;

// The record counts years from 1900, so 2005 is stored as 105, 1899 as -1 and 1850 as -50. Several
// expected texts below depend on this stored number.
VXDATEPARTS At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    // A wrong weekday on purpose: the texts work it out themselves.
    return VXDATEPARTS{month, day, year - 1900, hour, minute, second, 4, 0};
}

// A Graph with date X values, a 12-hour clock and lower-case suffixes.
DateTextSettings GraphSettings() {
    DateTextSettings s;
    s.wObjectType = 300;
    // The serial-date mode matters for plain text too: with mode 0 the daylight saving hour is not
    // added.
    s.nDateMode = VXSD_EPOCH1899;
    s.strAM = "am";
    s.strPM = "pm";
    return s;
}

using Tweak = void (*)(DateTextSettings&);
void Plain(DateTextSettings&) {}
void TwentyFourHour(DateTextSettings& s) { s.nTimeFormat = 1; }

// A row names only what differs from GraphSettings. Its lambda must capture nothing, since Tweak
// is a plain function pointer.
struct LabelCase {
    const char* expected;
    int unit;
    VXDATEPARTS date;
    bool context;
    Tweak tweak = Plain;
};

void ExpectLabels(std::initializer_list<LabelCase> cases) {
    for (const LabelCase& c : cases) {
        DateTextSettings s = GraphSettings();
        c.tweak(s);
        // Preset so that a text left alone can be told from one that was emptied: month 13 must
        // give an empty string, an unknown unit this word.
        std::string text = "unchanged";
        vx::FormatDateLabel(s, c.unit, text, c.date, c.context);
        EXPECT_EQ(text, c.expected) << "unit " << c.unit << ", " << c.date.nYear + 1900 << "-" << c.date.nMonth
                                    << "-" << c.date.nDay << " " << c.date.nHour << ":" << c.date.nMinute;
    }
}

// The year is written in full unless two digits are asked for; 2000 then gives 00. Unlike in month
// labels, 1905 is not cut to 5.
TEST(DateLabel, Years) {
    ExpectLabels({
        {"2005", VXDU_20YEARS, At(2005, 1, 1), true},
        {"2005", VXDU_YEAR, At(2005, 6, 1), false},
        {"05", VXDU_YEAR, At(2005, 6, 1), false, [](DateTextSettings& s) { s.bDateTwoDigitYear = 1; }},
        {"1899", VXDU_5YEARS, At(1899, 12, 31), false},
        {"00", VXDU_2YEARS, At(2000, 1, 1), false, [](DateTextSettings& s) { s.bDateTwoDigitYear = 1; }},
        {"1905", VXDU_10YEARS, At(1905, 1, 1), false},
        {"05", VXDU_10YEARS, At(1905, 1, 1), false, [](DateTextSettings& s) { s.bDateTwoDigitYear = 1; }},
    });
}

// With context January adds the year, while February and December do not. The stored year explains
// the digits: 99 is printed as it is, 105 becomes 2005 and -50 becomes 1850. A two-digit setting
// of 1 forces two digits, 2 drops the year.
TEST(DateLabel, Months) {
    ExpectLabels({
        {"Jan 2005", VXDU_MONTH, At(2005, 1, 1), true},
        {"Jan 05", VXDU_MONTH, At(2005, 1, 1), true, [](DateTextSettings& s) { s.bDateTwoDigitYear = 1; }},
        {"Jan", VXDU_MONTH, At(2005, 1, 1), true, [](DateTextSettings& s) { s.bDateTwoDigitYear = 2; }},
        {"J 2005", VXDU_QUARTER, At(2005, 1, 1), true, [](DateTextSettings& s) { s.nDateMonthStyle = 1; }},
        {"Jan", VXDU_MONTH, At(2005, 1, 1), false},
        {"Feb", VXDU_MONTH, At(2005, 2, 1), true},
        {"Dec", VXDU_MONTH, At(2005, 12, 1), true},
        {"Jan 99", VXDU_MONTH, At(1999, 1, 1), true},
        {"Jan 99", VXDU_MONTH, At(1999, 1, 1), true, [](DateTextSettings& s) { s.bDateTwoDigitYear = 1; }},
        // The 1900s print their year member as stored, without a leading zero;
        // two-digit years still take two digits.
        {"Jan 5", VXDU_MONTH, At(1905, 1, 1), true},
        {"Jan 05", VXDU_MONTH, At(1905, 1, 1), true, [](DateTextSettings& s) { s.bDateTwoDigitYear = 1; }},
        {"Jan 0", VXDU_MONTH, At(1900, 1, 1), true},
        {"Jan 1850", VXDU_MONTH, At(1850, 1, 1), true},
        {"", VXDU_MONTH, At(2005, 13, 1), true},  // no such month: no name
    });
}

// 15 August 2005 is a Monday, while At stores weekday 4, so Mon shows that the weekday was
// computed. Style 1 shortens it to a letter, 2 leaves it out, and 3 leaves out the day number but
// keeps the blank before the letter. On the 24-hour clock the weekday comes first, and style 3
// keeps the number.
TEST(DateLabel, DaysWithWeekdays) {
    const VXDATEPARTS monday15 = At(2005, 8, 15);
    ExpectLabels({
        {"15 Mon", VXDU_DAY, monday15, true},
        {"15 M", VXDU_DAY, monday15, true, [](DateTextSettings& s) { s.nDateWeekdayStyle = 1; }},
        {"15", VXDU_DAY, monday15, true, [](DateTextSettings& s) { s.nDateWeekdayStyle = 2; }},
        {" M", VXDU_WEEK, monday15, true, [](DateTextSettings& s) { s.nDateWeekdayStyle = 3; }},
        {"15", VXDU_DAY, monday15, false},
        {"15", VXDU_DAY, monday15, false, [](DateTextSettings& s) { s.nDateWeekdayStyle = 3; }},
        {"Mon 15", VXDU_DAY, monday15, true, TwentyFourHour},
        {"M 15", VXDU_DAY, monday15, true, [](DateTextSettings& s) { s.nTimeFormat = 1; s.nDateWeekdayStyle = 1; }},
        {"15", VXDU_DAY, monday15, true, [](DateTextSettings& s) { s.nTimeFormat = 1; s.nDateWeekdayStyle = 2; }},
        {"M 15", VXDU_DAY, monday15, true, [](DateTextSettings& s) { s.nTimeFormat = 1; s.nDateWeekdayStyle = 3; }},
        {"31 Sat", VXDU_DAY, At(2005, 12, 31), true},
    });
}

// Where a day starts, the hour label becomes a day label even with the context flag off. On a
// compressed axis the day starts at the set time, so 9:30 gives the day and 10:30 gives 10am, its
// minutes dropped. Am/pm style 1 drops the suffix, 2 goes to the 24-hour clock with minutes.
TEST(DateLabel, Hours) {
    // Turns off both the day label at midnight and the suffix: midnight prints 0, not 12.
    const auto noContext = [](DateTextSettings& s) { s.nHourLabelContext = 2; };
    ExpectLabels({
        {"2pm", VXDU_HOUR, At(2005, 8, 15, 14), false},
        {"12pm", VXDU_3HOURS, At(2005, 8, 15, 12), false},
        {"9am", VXDU_6HOURS, At(2005, 8, 15, 9), false},
        {"15 Mon", VXDU_DAYHOURS, At(2005, 8, 15, 0), false},  // a day starts
        {" M", VXDU_HOUR, At(2005, 8, 15, 0), false, [](DateTextSettings& s) { s.nDateWeekdayStyle = 3; }},
        {"Mon 15", VXDU_HOUR, At(2005, 8, 15, 0), false, TwentyFourHour},
        {"0", VXDU_HOUR, At(2005, 8, 15, 0), false, noContext},
        {"2", VXDU_HOUR, At(2005, 8, 15, 14), false, noContext},
        {"2", VXDU_HOUR, At(2005, 8, 15, 14), false, [](DateTextSettings& s) { s.nDateAmPmStyle = 1; }},
        {"14:00", VXDU_HOUR, At(2005, 8, 15, 14), false, [](DateTextSettings& s) { s.nDateAmPmStyle = 2; }},
        {"14.05", VXDU_HOUR, At(2005, 8, 15, 14, 5), false, [](DateTextSettings& s) { s.nTimeFormat = 1; s.strTimeSep = "."; }},
        {"15 Mon", VXDU_HOUR, At(2005, 8, 15, 9, 30), false,
         [](DateTextSettings& s) { s.bCompressedDateAxis = true; s.nDayStartHour = 9; s.nDayStartMinute = 30; }},
        {"10am", VXDU_HOUR, At(2005, 8, 15, 10, 30), false,
         [](DateTextSettings& s) { s.bCompressedDateAxis = true; s.nDayStartHour = 9; s.nDayStartMinute = 30; }},
    });
}

// At 0:00:05 the second label keeps its time; only 0:00:00 becomes 15 Mon. Weekday style 3 does
// not shorten that day label here, unlike at hour units. The am/pm style wins over the time
// format: style 1 gives 1:30 even with the 24-hour format.
TEST(DateLabel, MinutesAndSeconds) {
    // Object type 304 prints 13:30 without a time format being set, unless the date axis is
    // compressed.
    const auto scientific = [](DateTextSettings& s) { s.wObjectType = 304; };
    ExpectLabels({
        {"1:30", VXDU_30MINUTES, At(2005, 8, 15, 13, 30), false},
        {"1:30:05", VXDU_5SECONDS, At(2005, 8, 15, 13, 30, 5), false},
        {"12:05", VXDU_MINUTE, At(2005, 8, 15, 12, 5), false},
        {"15 Mon", VXDU_MINUTE, At(2005, 8, 15, 0, 0), false},
        {"15 Mon", VXDU_MINUTE, At(2005, 8, 15, 0, 0), false, [](DateTextSettings& s) { s.nDateWeekdayStyle = 3; }},
        {"0:00:05", VXDU_SECOND, At(2005, 8, 15, 0, 0, 5), false},
        {"15 Mon", VXDU_SECOND, At(2005, 8, 15, 0, 0, 0), false},
        {"0:00", VXDU_MINUTE, At(2005, 8, 15, 0, 0), false, [](DateTextSettings& s) { s.nHourLabelContext = 2; }},
        {"13:30", VXDU_15MINUTES, At(2005, 8, 15, 13, 30), false, scientific},
        {"1:30", VXDU_15MINUTES, At(2005, 8, 15, 13, 30), false,
         [](DateTextSettings& s) { s.wObjectType = 304; s.bCompressedDateAxis = true; }},
        {"13:30", VXDU_5MINUTES, At(2005, 8, 15, 13, 30), false, TwentyFourHour},
        {"1:30", VXDU_5MINUTES, At(2005, 8, 15, 13, 30), false,
         [](DateTextSettings& s) { s.nTimeFormat = 1; s.nDateAmPmStyle = 1; }},
        {"13:30", VXDU_5MINUTES, At(2005, 8, 15, 13, 30), false, [](DateTextSettings& s) { s.nDateAmPmStyle = 2; }},
    });
}

TEST(DateLabel, UnknownUnitLeavesTheText) {
    ExpectLabels({
        {"unchanged", VXDU_SECOND + 1, At(2005, 8, 15), true},
        {"unchanged", -1, At(2005, 8, 15), true},
    });
}

// The hour is added before the label is worked out, so day and weekday follow it: 23:30 on Friday
// 1 July becomes 0:30 on Saturday the 2nd.
TEST(DateLabel, DaylightSavingShiftsTheLabel) {
    const auto dst = [](DateTextSettings& s) { s.bApplyDst = true; };
    ExpectLabels({
        {"1pm", VXDU_HOUR, At(2005, 7, 1, 12), false, dst},
        {"12pm", VXDU_HOUR, At(2005, 12, 1, 12), false, dst},
        {"2 Sat", VXDU_DAY, At(2005, 7, 1, 23, 30), true, dst},  // shifted into Saturday
    });
}

TEST(DateTime, RegionalOrderAndTime) {
    struct Case {
        const char* expected;
        VXDATEPARTS date;
        Tweak tweak;
    };
    // Hours run past 12 although GraphSettings has a 12-hour clock. Years print as in month
    // labels, 5 for 1905 but 1850 in full. Order 3 writes no date, yet the blank before the time
    // stays. The time separator replaces only the one between hours and minutes: 14.05:09 keeps
    // its colon.
    const Case cases[] = {
        {"3/7/2005 14:05", At(2005, 3, 7, 14, 5, 9), Plain},
        {"3/7/2005 14:05:09", At(2005, 3, 7, 14, 5, 9), [](DateTextSettings& s) { s.bDateShowSeconds = true; }},
        {"7/3/2005 14:05", At(2005, 3, 7, 14, 5, 9), [](DateTextSettings& s) { s.nDateOrder = 1; }},
        {"2005/3/7 14:05", At(2005, 3, 7, 14, 5, 9), [](DateTextSettings& s) { s.nDateOrder = 2; }},
        {" 14:05", At(2005, 3, 7, 14, 5, 9), [](DateTextSettings& s) { s.nDateOrder = 3; }},
        {"3/7/2005 09:05", At(2005, 3, 7, 9, 5), [](DateTextSettings& s) { s.bHourLeadingZero = true; }},
        {"3/7/2005 10:05", At(2005, 3, 7, 10, 5), [](DateTextSettings& s) { s.bHourLeadingZero = true; }},
        {"12/31/99 0:00", At(1999, 12, 31), Plain},
        {"1/2/5 8:00", At(1905, 1, 2, 8), Plain},
        {"2000/1/2 8:00", At(2000, 1, 2, 8), [](DateTextSettings& s) { s.nDateOrder = 2; }},
        {"0/1/2 8:00", At(1900, 1, 2, 8), [](DateTextSettings& s) { s.nDateOrder = 2; }},
        {"1/2/1850 8:00", At(1850, 1, 2, 8), Plain},
        {"7-3-2005 14.05:09", At(2005, 3, 7, 14, 5, 9),
         [](DateTextSettings& s) { s.nDateOrder = 1; s.strDateSep = "-"; s.strTimeSep = "."; s.bDateShowSeconds = true; }},
        {"7/1/2005 13:00", At(2005, 7, 1, 12), [](DateTextSettings& s) { s.bApplyDst = true; }},
        {"7/1/2005 12:00", At(2005, 7, 1, 12), [](DateTextSettings& s) { s.bApplyDst = true; s.nDateMode = 0; }},
    };
    for (const Case& c : cases) {
        DateTextSettings s = GraphSettings();
        c.tweak(s);
        EXPECT_EQ(vx::FormatDateTime(s, c.date), c.expected);
    }
}

TEST(DateNames, SlicesAtTheCharacterSetsWidths) {
    // Months count from 1 and weekdays from 0, Sunday, so month 0 and weekday 7 are out of range
    // and give an empty name.
    EXPECT_EQ(vx::MonthName(12, false, 0), "Dec");
    EXPECT_EQ(vx::MonthName(12, true, 0), "D");
    EXPECT_EQ(vx::WeekdayName(6, false, 0), "Sat");
    EXPECT_EQ(vx::WeekdayName(0, true, 0), "S");
    EXPECT_EQ(vx::MonthName(0, false, 0), "");
    EXPECT_EQ(vx::WeekdayName(7, false, 0), "");

    // A double-byte resource library: two-byte letters, months in 4 bytes, weekdays in 6.
    const std::string months = "a1a2b1b2c1c2d1d2e1e2f1f2g1g2h1h2i1i2j1j2k1k2l1l2";
    const std::string weekdays = "AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUu";
    // Month 2 starts at byte 4 and takes 4 bytes. A short name takes one whole two-byte letter,
    // not half of one.
    EXPECT_EQ(vx::MonthName(months, 2, false, 128), "b1b2");
    EXPECT_EQ(vx::MonthName(months, 2, true, 134), "b1");
    EXPECT_EQ(vx::WeekdayName(weekdays, 1, false, 128), "DdEeFf");
    EXPECT_EQ(vx::WeekdayName(weekdays, 1, true, 134), "Dd");

    // A resource shorter than the table: names end where the text ends.
    EXPECT_EQ(vx::MonthName("JanFe", 2, false, 0), "Fe");
    // Month 3 would start at offset 6, past the 5 characters, where a plain substr throws; the
    // name must come out empty instead.
    EXPECT_EQ(vx::MonthName("JanFe", 3, false, 0), "");
    EXPECT_EQ(vx::WeekdayName("", 3, false, 128), "");
}

}  // namespace
