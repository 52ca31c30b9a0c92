// The calendar arithmetic of the Scientific Graph's date axis: rounding to
// a unit, stepping by one, adding time with carries, the trading-day steps
// of a compressed axis and the unknown units a tick loop must stop on.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "charts/sgraph/sgraph.h"
#include "charts/sgraph/sgraph_date_arithmetic.h"
#include "graph2d/model/serial_date.h"

namespace {

struct Date {
    int year, month, day, hour = 0, minute = 0, second = 0;
};

// The parts start with the month and count years from 1900, so 1995 is stored as 95 and 1895 as
// -5. Dates in this file are written with the full year.
VXDATEPARTS PartsOf(const Date& d) { return {d.month, d.day, d.year - 1900, d.hour, d.minute, d.second, 0, 0}; }

// Adds the 1900 back. Dates are compared as text so that a failure prints both in readable form.
std::string Text(const VXDATEPARTS& p) {
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", p.nYear + 1900, p.nMonth, p.nDay, p.nHour,
                  p.nMinute, p.nSecond);
    return text;
}

std::string DateText(const Date& d) { return Text(PartsOf(d)); }

const vx::DateAxisDay kPlainDay{};

struct UnitCase {
    int unit;
    Date from, expected;
};

// Units of 5, 10 and 20 years go up to a multiple, as 1991 goes to 2000, while 2 years only goes
// back to January 1. Weeks start on fixed days of the month, among them 8 and 22, so the 31st goes
// back to the 22nd. Units below a day go back to the start of the larger period: an hour to
// midnight, 15 minutes to the full hour, a second to the full minute. Units 21 and -1 leave the
// date alone.
TEST(SGraphDateArithmeticTest, RoundsToTheStartOfEachUnit) {
    const UnitCase cases[] = {
        {VXDU_20YEARS, {1993, 6, 15, 8, 5, 7}, {2000, 1, 1}},
        {VXDU_20YEARS, {1980, 6, 15}, {1980, 1, 1}},
        {VXDU_20YEARS, {1895, 6, 15}, {1895, 1, 1}},
        {VXDU_10YEARS, {1991, 3, 2}, {2000, 1, 1}},
        {VXDU_5YEARS, {1996, 3, 2}, {2000, 1, 1}},
        {VXDU_2YEARS, {1995, 6, 15}, {1995, 1, 1}},
        {VXDU_YEAR, {1995, 6, 15, 23}, {1995, 1, 1}},
        {VXDU_QUARTER, {1995, 8, 20}, {1995, 7, 1}},
        {VXDU_QUARTER, {1995, 12, 31}, {1995, 10, 1}},
        {VXDU_MONTH, {1995, 8, 20, 4}, {1995, 8, 1}},
        {VXDU_WEEK, {1995, 8, 31, 4}, {1995, 8, 22}},
        {VXDU_WEEK, {1995, 8, 14}, {1995, 8, 8}},
        {VXDU_DAY, {1995, 8, 14, 7, 30, 9}, {1995, 8, 14}},
        {VXDU_HOUR, {1995, 8, 14, 7, 30, 9}, {1995, 8, 14}},
        {VXDU_15MINUTES, {1995, 8, 14, 7, 30, 9}, {1995, 8, 14, 7}},
        {VXDU_SECOND, {1995, 8, 14, 7, 30, 9}, {1995, 8, 14, 7, 30}},
        {21, {1995, 8, 14, 7, 30, 9}, {1995, 8, 14, 7, 30, 9}},
        {-1, {1995, 8, 14, 7, 30, 9}, {1995, 8, 14, 7, 30, 9}},
    };
    for (const UnitCase& c : cases) {
        VXDATEPARTS date = PartsOf(c.from);
        vx::RoundDateToUnit(kPlainDay, c.unit, date);
        EXPECT_EQ(Text(date), DateText(c.expected)) << "unit " << c.unit << " from " << DateText(c.from);
    }
}

TEST(SGraphDateArithmeticTest, ACompressedDayStartsAtTheDayStartHourOnTheSameDate) {
    // Compressed, with a day from 9:30 to 16:00. The time 7:10 lies before the start, and the
    // result is still 9:30 of the same date, not of the day before.
    const vx::DateAxisDay trading{true, 9, 30, 16};
    VXDATEPARTS date = PartsOf({1995, 8, 14, 7, 10, 9});
    vx::RoundDateToUnit(trading, VXDU_3HOURS, date);
    EXPECT_EQ(Text(date), DateText({1995, 8, 14, 9, 30}));
}

// A week from the 22nd goes to the first of the next month, whatever the month's length, so the
// weeks stay in line with the months. 2000 is a leap year and has a February 29; 1900 is not and
// goes straight to March 1. Steps below a day carry through day, month and year.
TEST(SGraphDateArithmeticTest, StepsByOneUnitAndWritesTheSerial) {
    const UnitCase cases[] = {
        {VXDU_20YEARS, {2000, 3, 5}, {2020, 3, 5}},
        {VXDU_2YEARS, {1995, 1, 1}, {1997, 1, 1}},
        {VXDU_QUARTER, {1995, 10, 1}, {1996, 1, 1}},
        {VXDU_MONTH, {1995, 12, 1}, {1996, 1, 1}},
        {VXDU_WEEK, {1995, 8, 22}, {1995, 9, 1}},
        {VXDU_WEEK, {1996, 2, 22}, {1996, 3, 1}},
        {VXDU_WEEK, {1996, 3, 1}, {1996, 3, 8}},
        {VXDU_DAY, {2000, 2, 28}, {2000, 2, 29}},
        {VXDU_DAY, {1900, 2, 28}, {1900, 3, 1}},
        {VXDU_DAYHOURS, {1999, 12, 31}, {2000, 1, 1}},
        {VXDU_6HOURS, {1999, 12, 31, 18}, {2000, 1, 1}},
        {VXDU_3HOURS, {1999, 12, 31, 9}, {1999, 12, 31, 12}},
        {VXDU_30MINUTES, {1999, 12, 31, 23, 30}, {2000, 1, 1}},
        {VXDU_5MINUTES, {1999, 12, 31, 10, 55}, {1999, 12, 31, 11}},
        {VXDU_30SECONDS, {1999, 12, 31, 23, 59, 30}, {2000, 1, 1}},
        {VXDU_SECOND, {1999, 12, 31, 10, 0, 5}, {1999, 12, 31, 10, 0, 6}},
    };
    for (const UnitCase& c : cases) {
        VXDATEPARTS date = PartsOf(c.from);
        // Starts at a value that none of these dates has, so a serial that was not written shows
        // up.
        double serial = -1.0;
        EXPECT_TRUE(vx::StepDateByUnit(kPlainDay, VXSD_EPOCH1899, c.unit, serial, date));
        EXPECT_EQ(Text(date), DateText(c.expected)) << "unit " << c.unit << " from " << DateText(c.from);
        double expected = 0.0;
        // Built from the expected date and not from the stepped one, so the serial is checked on
        // its own.
        ASSERT_TRUE(vx::CreateSerialDate(expected, PartsOf(c.expected), VXSD_EPOCH1899));
        EXPECT_DOUBLE_EQ(serial, expected);
    }
}

// The tick times of `count` steps from `start` on the trading day.
std::vector<std::string> TradingTicks(const vx::DateAxisDay& day, int unit, const Date& start, int count) {
    // The same date is stepped in place, and the start counts as the first tick, so count ticks
    // take count - 1 steps.
    VXDATEPARTS date = PartsOf(start);
    std::vector<std::string> ticks{Text(date)};
    for (int i = 1; i < count; ++i) {
        double serial = 0.0;
        EXPECT_TRUE(vx::StepDateByUnit(day, VXSD_EPOCH1899, unit, serial, date));
        ticks.push_back(Text(date));
    }
    return ticks;
}

// From 9:30 the hourly step goes to 11:00 and then keeps to full hours. After 15:00 the next would
// be 16:00, the day's end, so the tick goes to 9:30 of the next date, across the month if need be.
// Six hours do not fit a second time into this day, which leaves one tick a day.
TEST(SGraphDateArithmeticTest, TradingDayStepsPlaceNoTickAtTheDayEnd) {
    const vx::DateAxisDay trading{true, 9, 30, 16};
    EXPECT_EQ(TradingTicks(trading, VXDU_HOUR, {1995, 1, 31, 9, 30}, 7),
              (std::vector<std::string>{"1995-01-31 09:30:00", "1995-01-31 11:00:00", "1995-01-31 12:00:00",
                                        "1995-01-31 13:00:00", "1995-01-31 14:00:00", "1995-01-31 15:00:00",
                                        "1995-02-01 09:30:00"}));
    EXPECT_EQ(TradingTicks(trading, VXDU_3HOURS, {1995, 1, 31, 9, 30}, 3),
              (std::vector<std::string>{"1995-01-31 09:30:00", "1995-01-31 12:00:00", "1995-02-01 09:30:00"}));
    EXPECT_EQ(TradingTicks(trading, VXDU_6HOURS, {1995, 12, 31, 9, 30}, 3),
              (std::vector<std::string>{"1995-12-31 09:30:00", "1996-01-01 09:30:00", "1996-01-02 09:30:00"}));
    const vx::DateAxisDay wholeHourStart{true, 8, 0, 17};
    EXPECT_EQ(TradingTicks(wholeHourStart, VXDU_3HOURS, {1995, 1, 31, 8}, 4),
              (std::vector<std::string>{"1995-01-31 08:00:00", "1995-01-31 11:00:00", "1995-01-31 14:00:00",
                                        "1995-02-01 08:00:00"}));
    // An end hour of 25 lies past midnight, so the ticks run on from 23:00 to 00:00 of the next
    // date.
    const vx::DateAxisDay midnightStart{true, 0, 0, 25};
    EXPECT_EQ(TradingTicks(midnightStart, VXDU_HOUR, {1995, 2, 28, 22}, 3),
              (std::vector<std::string>{"1995-02-28 22:00:00", "1995-02-28 23:00:00", "1995-03-01 00:00:00"}));
}

TEST(SGraphDateArithmeticTest, AddsTimeWithOneCarryPerField) {
    // Thirty seconds are enough to carry through every field, from the minute up to the year.
    VXDATEPARTS date = PartsOf({1999, 12, 31, 23, 59, 30});
    vx::AddTimeToDate(false, 0, 0, 30, date);
    EXPECT_EQ(Text(date), DateText({2000, 1, 1}));
    // A compressed axis keeps the hours past midnight.
    date = PartsOf({1996, 2, 28, 22});
    vx::AddTimeToDate(true, 3, 0, 0, date);
    EXPECT_EQ(Text(date), DateText({1996, 2, 29, 1}));
    date = PartsOf({1996, 2, 28, 22});
    // 22 + 3 is 25 hours. Here the carry into the next day sets the hour to 0, where the
    // compressed call above arrives at 1.
    vx::AddTimeToDate(false, 3, 0, 0, date);
    EXPECT_EQ(Text(date), DateText({1996, 2, 29, 0}));
}

// With an unknown unit the date stays as it is, but the serial is still written for it. A loop
// that ignored the false result would place the same tick again and again. With an unknown date
// mode the serial is left alone too, as the 7.0 shows.
TEST(SGraphDateArithmeticTest, AnUnknownUnitOrDateModeTellsTheTickLoopToStop) {
    const VXDATEPARTS start = PartsOf({1995, 8, 14, 7, 30, 9});
    for (const int unit : {21, -1}) {
        VXDATEPARTS date = start;
        double serial = 0.0;
        EXPECT_FALSE(vx::StepDateByUnit(kPlainDay, VXSD_EPOCH1899, unit, serial, date));
        EXPECT_EQ(Text(date), Text(start));
        double expected = 0.0;
        ASSERT_TRUE(vx::CreateSerialDate(expected, start, VXSD_EPOCH1899));
        EXPECT_DOUBLE_EQ(serial, expected) << "unit " << unit;
    }
    VXDATEPARTS date = start;
    double serial = 7.0;
    EXPECT_FALSE(vx::StepDateByUnit(kPlainDay, 4, VXDU_DAY, serial, date));
    EXPECT_EQ(serial, 7.0);
}

TEST(SGraphDateArithmeticTest, TheChartHooksFollowItsDateSettings) {
    SGraph chart;
    chart.m_bCompressedDateAxis = TRUE;
    chart.m_nDayStartHour = 9;
    chart.m_nDayStartMinute = 30;
    chart.m_nDayEndHour = 16;
    chart.m_nDateMode = VXSD_EPOCH0001;
    // The calls go through the base class reference, so they reach the chart's overrides, which
    // add its day settings and date mode.
    BaseGrph& hooks = chart;
    VXDATEPARTS date = PartsOf({1995, 1, 31, 15});
    double serial = 0.0;
    // 15:00 plus an hour is the day's end at 16:00, so the step lands on 9:30 of the next date,
    // here also the next month.
    hooks.StepDateByUnit(VXDU_HOUR, &serial, &date);
    EXPECT_EQ(Text(date), DateText({1995, 2, 1, 9, 30}));
    double expected = 0.0;
    // Uses the chart's date mode; the serial of the same date under another epoch would differ.
    ASSERT_TRUE(vx::CreateSerialDate(expected, date, VXSD_EPOCH0001));
    EXPECT_DOUBLE_EQ(serial, expected);
    hooks.RoundDateToUnit(VXDU_DAY, &date);
    EXPECT_EQ(Text(date), DateText({1995, 2, 1, 9, 30}));
    // 9:30 plus 15 hours is 24:30, which the compressed axis turns into 0:30 of the next date.
    hooks.AddTimeToDate(15, 0, 0, &date);
    EXPECT_EQ(Text(date), DateText({1995, 2, 2, 0, 30}));
    // Both pointers may be null. Nothing is checked afterwards; the calls only have to return.
    hooks.StepDateByUnit(VXDU_DAY, nullptr, &date);
    hooks.RoundDateToUnit(VXDU_DAY, nullptr);
}

}  // namespace
