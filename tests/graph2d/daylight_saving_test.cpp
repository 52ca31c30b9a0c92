/*
 * Checks the function that adds the daylight saving hour to a date when a start and an end rule
 * put it inside the period. A table of dates, most of them at the edges of a period, goes through
 * one helper, which compares the returned flag and the written date. The other tests cover dates
 * that must leave the output untouched, an hour that carries into the next year, and one record
 * used as both input and output.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "graph2d/model/daylight_saving.h"

namespace {

VXDATEPARTS At(int year, int month, int day, int hour, int minute = 0) {
    return VXDATEPARTS{month, day, year - 1900, hour, minute, 0, 0, 0};
}

// The day field holds the week of the month, 1 to 5, with 5 meaning the last one, and weekday 0 is
// Sunday. Rule(10, 5, 2) is the last Sunday of October at 02:00.
VXDATEPARTS Rule(int month, int week, int hour, int weekday = 0) {
    return VXDATEPARTS{month, week, 0, hour, 0, 0, weekday, 0};
}

const vx::DaylightSavingRule kNorthern;                                  // April week 1 to October week 5, 02:00
const vx::DaylightSavingRule kSouthern{Rule(10, 1, 2), Rule(3, 5, 3)};   // over the year end

struct Case {
    const char* what;
    vx::DaylightSavingRule rule;
    VXDATEPARTS in;
    bool inside;
};

void ExpectShift(const Case& c) {
    SCOPED_TRACE(c.what);
    VXDATEPARTS out{};
    EXPECT_EQ(vx::ApplyDaylightSaving(c.rule, VXSD_EPOCH1899, c.in, out), c.inside);
    VXDATEPARTS expected = c.in;
    // Only the hour is raised, without a carry, so a row that is inside must not start at 23:00 or
    // later. A row outside expects the input copied to out, which holds for dates in the start and
    // end months.
    if (c.inside) expected.nHour += 1;
    EXPECT_EQ(out.nMonth, expected.nMonth);
    EXPECT_EQ(out.nDay, expected.nDay);
    EXPECT_EQ(out.nYear, expected.nYear);
    EXPECT_EQ(out.nHour, expected.nHour);
    EXPECT_EQ(out.nMinute, expected.nMinute);
    EXPECT_EQ(out.nSecond, expected.nSecond);
}

TEST(DaylightSaving, PeriodBoundaries) {
    // Input times are without the added hour, but the hour of an end rule counts it. An end at
    // 02:00 therefore falls at 01:00 here: 0:59 is inside, 1:00 is not. Start hours are compared
    // as they are.
    const Case cases[] = {
        {"default start, before", kNorthern, At(2005, 4, 3, 1, 59), false},
        {"default start", kNorthern, At(2005, 4, 3, 2), true},
        {"start month, earlier day", kNorthern, At(2005, 4, 2, 12), false},
        {"default end, before (read before the shift)", kNorthern, At(2005, 10, 30, 0, 59), true},
        {"default end", kNorthern, At(2005, 10, 30, 1), false},
        {"end month, later day", kNorthern, At(2005, 10, 31, 0), false},
        {"midsummer", kNorthern, At(2005, 7, 1, 12), true},
        {"southern, January", kSouthern, At(2005, 1, 15, 12), true},
        {"southern start", kSouthern, At(2005, 10, 2, 2), true},
        {"southern start, before", kSouthern, At(2005, 10, 2, 1), false},
        {"southern end, before", kSouthern, At(2005, 3, 27, 1, 59), true},
        {"southern end", kSouthern, At(2005, 3, 27, 2), false},
        // April 2005 has four Sundays: week 5 is the last, the 24th.
        {"start week 5 of four", {Rule(4, 5, 2), Rule(10, 5, 2)}, At(2005, 4, 24, 1, 59), false},
        {"start week 5 of four, on it", {Rule(4, 5, 2), Rule(10, 5, 2)}, At(2005, 4, 24, 2), true},
        // A start rule on a Saturday takes the first Saturday.
        {"start on a Saturday", {Rule(4, 1, 2, 6), Rule(10, 5, 2)}, At(2005, 4, 2, 2), true},
        {"start on a Saturday, before", {Rule(4, 1, 2, 6), Rule(10, 5, 2)}, At(2005, 4, 2, 1), false},
        // End rules in 30-day months count from the month's own last day:
        // October 2006 starts on a Sunday, the last one of September is the 24th.
        {"end last Sunday of September", {Rule(4, 1, 2), Rule(9, 5, 2)}, At(2006, 9, 24, 0, 59), true},
        {"end last Sunday of September, after", {Rule(4, 1, 2), Rule(9, 5, 2)}, At(2006, 9, 24, 1), false},
        {"end of September, after", {Rule(4, 1, 2), Rule(9, 5, 2)}, At(2006, 9, 30, 12), false},
        {"end first Sunday of April", {Rule(3, 1, 2), Rule(4, 1, 2)}, At(2005, 4, 3, 0, 59), true},
        {"end first Sunday of April, after", {Rule(3, 1, 2), Rule(4, 1, 2)}, At(2005, 4, 3, 1), false},
        {"end one week before the last", {Rule(4, 1, 2), Rule(10, 4, 2)}, At(2005, 10, 23, 0, 59), true},
        {"end one week before the last, after", {Rule(4, 1, 2), Rule(10, 4, 2)}, At(2005, 10, 23, 1), false},
        // Ending at midnight of the last Sunday (the 31st in 2004) is 23:00 the day before.
        {"end at midnight, before", {Rule(4, 1, 2), Rule(10, 5, 0)}, At(2004, 10, 30, 22, 59), true},
        {"end at midnight", {Rule(4, 1, 2), Rule(10, 5, 0)}, At(2004, 10, 30, 23), false},
    };
    for (const Case& c : cases) ExpectShift(c);
}

TEST(DaylightSaving, OutsideThePeriodsMonthsLeavesOutAlone) {
    // None of the inputs holds this value, so even a plain copy of the input to out would show in
    // the comparison.
    const VXDATEPARTS untouched{77, 77, 77, 77, 77, 77, 77, 77};
    const std::pair<VXDATEPARTS, int> cases[] = {
        {At(2005, 3, 31, 23), VXSD_EPOCH1899},
        {At(2005, 11, 1, 0), VXSD_EPOCH0001},
        {At(2005, 13, 1, 0), VXSD_EPOCH1899},
        {At(2005, 0, 1, 0), VXSD_EPOCH1899},
        {At(2005, 7, 1, 12), 0},  // no serial-date mode
        {At(2005, 7, 1, 12), 3},
    };
    for (auto [in, mode] : cases) {
        VXDATEPARTS out = untouched;
        EXPECT_FALSE(vx::ApplyDaylightSaving(kNorthern, mode, in, out));
        EXPECT_EQ(std::memcmp(&out, &untouched, sizeof out), 0) << in.nMonth << " mode " << mode;
    }
}

// The southern period is needed, since December is outside the northern one. 23:30 plus an hour is
// 0:30 on 1 January 2006, stored as year 106.
TEST(DaylightSaving, ShiftCarriesIntoTheNextDay) {
    VXDATEPARTS out{};
    EXPECT_TRUE(vx::ApplyDaylightSaving(kSouthern, VXSD_EPOCH1899, At(2005, 12, 31, 23, 30), out));
    EXPECT_EQ(out.nYear, 106);
    EXPECT_EQ(out.nMonth, 1);
    EXPECT_EQ(out.nDay, 1);
    EXPECT_EQ(out.nHour, 0);
    EXPECT_EQ(out.nMinute, 30);
    EXPECT_EQ(out.nWeekday, 0);
}

// The function must not clear or overwrite out before it has read in: the minute 34 would be lost.
TEST(DaylightSaving, SameRecordInAndOut) {
    VXDATEPARTS date = At(2005, 7, 1, 12, 34);
    EXPECT_TRUE(vx::ApplyDaylightSaving(kNorthern, VXSD_EPOCH0001, date, date));
    EXPECT_EQ(date.nHour, 13);
    EXPECT_EQ(date.nMinute, 34);
    EXPECT_EQ(date.nDay, 1);
}

}  // namespace
