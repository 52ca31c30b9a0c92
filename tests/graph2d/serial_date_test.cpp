/*
 * Checks the conversion between calendar dates and serial day numbers, whose whole part is the day
 * and whose fraction is the time of day. The tests share a sentinel scheme: Create starts from a
 * preset serial and Decipher from a marked structure, so an output that still holds its preset
 * value shows that the call refused its input. Most cases go through the exported calls, while the
 * calendar walk calls the vx functions directly to assert their success results. Expected values
 * come from a fixed table or from arithmetic written out in the tests, and serials are compared
 * exactly, without a tolerance.
 */
#include <cmath>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "graph2d/model/serial_date.h"
#include "vxgraphs.h"

namespace {

// The year member counts from 1900, so 105 means 2005 and -1 means 1899. The two trailing members
// are passed as zero.
VXDATEPARTS Parts(int month, int day, int yearMember, int hour = 0, int minute = 0, int second = 0) {
    return VXDATEPARTS{month, day, yearMember, hour, minute, second, 0, 0};
}

// Filled with a marker so a test sees which members were written.
VXDATEPARTS Marked() {
    VXDATEPARTS parts;
    std::memset(&parts, 0x5A, sizeof parts);
    return parts;
}

double Create(const VXDATEPARTS& parts, int mode) {
    // Stays in place when the export refuses the parts, which is how the rejection test recognises
    // a refusal. It would also be a plausible negative serial, so no accepted case may expect this
    // value.
    double serial = -12345.0;
    VXcreateserialdate(&serial, &parts, mode);
    return serial;
}

VXDATEPARTS Decipher(double serial, int mode) {
    VXDATEPARTS parts = Marked();
    VXdecipherserialdate(&serial, &parts, mode);
    return parts;
}

// Compares the whole structure, so a write to a member that no test names is caught as well.
bool SameBytes(const VXDATEPARTS& a, const VXDATEPARTS& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// In each row serial2 is serial1 + 693594, the distance between the two epochs. The weekday runs
// from 0 for Sunday and equals serial2 modulo 7: 730120 for 1 January 2000 leaves 6, a Saturday.
// The day of the year starts at 1.
struct KnownDate {
    int month, day, year;  // full year
    double serial1, serial2;
    int weekday, dayOfYear;
};

// Leap years, the century rules, both epochs and the ends of the calendar.
constexpr KnownDate kKnownDates[] = {
    {12, 31, 1899, 1, 693595, 0, 365},
    {1, 1, 1900, 2, 693596, 1, 1},
    {2, 28, 1900, 60, 693654, 3, 59},
    {3, 1, 1900, 61, 693655, 4, 60},  // 1900 is not a leap year
    {1, 1, 2000, 36526, 730120, 6, 1},
    {2, 29, 2000, 36585, 730179, 2, 60},  // 2000 is
    {12, 31, 2000, 36891, 730485, 0, 366},
    {3, 7, 2005, 38418, 732012, 1, 66},
    {2, 28, 2100, 73109, 766703, 0, 59},
    {3, 1, 2100, 73110, 766704, 1, 60},
    {1, 1, 1, -693593, 1, 1, 1},
    {2, 29, 1600, -109512, 584082, 2, 60},
    {3, 1, 1700, -72987, 620607, 1, 60},
    {1, 2, 1504, -144634, 548960, 6, 2},
    {12, 30, 3012, 406515, 1100109, 3, 365},
    {12, 30, 3396, 546769, 1240363, 5, 365},
    {12, 31, 3397, 547135, 1240729, 0, 365},
    {12, 31, 9999, 2958465, 3652059, 5, 365},
};

TEST(SerialDate, KnownDatesInBothModes) {
    for (const KnownDate& k : kKnownDates) {
        SCOPED_TRACE(testing::Message() << k.year << "-" << k.month << "-" << k.day);
        const VXDATEPARTS parts = Parts(k.month, k.day, k.year - 1900);
        EXPECT_EQ(Create(parts, VXSD_EPOCH1899), k.serial1);
        EXPECT_EQ(Create(parts, VXSD_EPOCH0001), k.serial2);
        for (auto [mode, serial] : {std::pair{VXSD_EPOCH1899, k.serial1}, std::pair{VXSD_EPOCH0001, k.serial2}}) {
            // Creation has already been checked for these rows. Decoding a serial below 1 fills in
            // the time only, so the date members would still hold the marker: 1 January of year 1
            // is -693593 in the 1899 mode.
            if (serial < 1) continue;  // not a day number of the mode
            const VXDATEPARTS got = Decipher(serial, mode);
            EXPECT_EQ(got.nMonth, k.month);
            EXPECT_EQ(got.nDay, k.day);
            EXPECT_EQ(got.nYear, k.year - 1900);
            EXPECT_EQ(got.nWeekday, k.weekday);
            EXPECT_EQ(got.nDayOfYear, k.dayOfYear);
            EXPECT_EQ(vx::WeekdayOf(got), k.weekday);
        }
    }
}

TEST(SerialDate, TimeOfDayIsTheFraction) {
    struct Case {
        int hour, minute, second;
        double fraction;
    };
    for (const Case& c : {Case{0, 0, 0, 0.0}, Case{12, 0, 0, 0.5}, Case{18, 0, 0, 0.75}, Case{6, 0, 0, 0.25},
                          Case{12, 34, 56, 12 / 24.0 + 34 / 1440.0 + 56 / 86400.0}, Case{23, 59, 59, 86399 / 86400.0}}) {
        // Adding 36526 costs the fraction some low bits, so the sum can fall just short of a whole
        // second. Decoding has to round to the nearest second, or 12:34:56 could come out as
        // 12:34:55; the day must remain 1 even for 23:59:59.
        const VXDATEPARTS got = Decipher(36526 + c.fraction, VXSD_EPOCH1899);
        EXPECT_EQ(got.nHour, c.hour) << c.fraction;
        EXPECT_EQ(got.nMinute, c.minute) << c.fraction;
        EXPECT_EQ(got.nSecond, c.second) << c.fraction;
        EXPECT_EQ(got.nDay, 1);
    }
    EXPECT_EQ(Create(Parts(1, 1, 100, 18), VXSD_EPOCH1899), 36526.75);
}

// Every day of the calendar, each with a different whole-second time,
// against a calendar walked one day at a time.
TEST(SerialDate, RoundTripOverTheWholeCalendar) {
    const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int mode : {VXSD_EPOCH1899, VXSD_EPOCH0001}) {
        int year = 1, month = 1, day = 1, failures = 0;
        // Five failures end the walk of a mode, so one systematic error does not print millions of
        // messages.
        for (long n = 0; year <= 9999 && failures < 5; ++n) {
            const int second = static_cast<int>(n * 7919 % 86400);
            const VXDATEPARTS in = Parts(month, day, year - 1900, second / 3600, second / 60 % 60, second % 60);
            double serial = 0;
            ASSERT_TRUE(vx::CreateSerialDate(serial, in, mode));
            // Early dates in the 1899 mode are still created, but only day numbers from 1 on
            // decode back to a date.
            if (serial >= 1) {
                VXDATEPARTS out = Marked();
                ASSERT_TRUE(vx::DecipherSerialDate(serial, out, mode));
                const bool same = out.nMonth == month && out.nDay == day && out.nYear == year - 1900 &&
                                  out.nHour == in.nHour && out.nMinute == in.nMinute && out.nSecond == in.nSecond;
                if (!same) {
                    ++failures;
                    ADD_FAILURE() << "mode " << mode << ": " << year << "-" << month << "-" << day << " " << second;
                }
            }
            // The leap rule is restated here rather than taken from vx::DaysInMonth, which keeps
            // the walked calendar independent of the code under test.
            const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
            if (++day > lengths[month - 1] + (month == 2 && leap ? 1 : 0)) {
                day = 1;
                if (++month > 12) month = 1, ++year;
            }
        }
    }
}

TEST(SerialDate, CreationCarriesUnboundedMembers) {
    const double march2 = Create(Parts(3, 2, 101), VXSD_EPOCH1899);
    // Days carry into the neighbouring month: 2001 has 28 days in February, so day 30 is 2 March,
    // and day 0 of March is 28 February.
    EXPECT_EQ(Create(Parts(2, 30, 101), VXSD_EPOCH1899), march2);
    EXPECT_EQ(Create(Parts(3, 0, 101), VXSD_EPOCH1899), Create(Parts(2, 28, 101), VXSD_EPOCH1899));
    EXPECT_EQ(Create(Parts(13, 1, 104), VXSD_EPOCH0001), Create(Parts(1, 1, 105), VXSD_EPOCH0001));
    // Months carry upwards only, and only to 13. Zero and negative months count as January of the
    // same year instead of reaching back into the year before.
    EXPECT_EQ(Create(Parts(0, 10, 105), VXSD_EPOCH0001), Create(Parts(1, 10, 105), VXSD_EPOCH0001));
    EXPECT_EQ(Create(Parts(-7, 10, 105), VXSD_EPOCH0001), Create(Parts(1, 10, 105), VXSD_EPOCH0001));
    EXPECT_EQ(Create(Parts(3, 1, 101, 48), VXSD_EPOCH1899), Create(Parts(3, 3, 101), VXSD_EPOCH1899));
    // 90 minutes and 30 seconds after midnight on 1 March, which is march2 - 1.
    EXPECT_EQ(Create(Parts(3, 1, 101, 0, 90, 30), VXSD_EPOCH1899), march2 - 1 + 1.5 / 24 + 30 / 86400.0);
}

TEST(SerialDate, CreationRejectsWhatItCannotRepresent) {
    const VXDATEPARTS rejected[] = {
        Parts(14, 1, 105),                               // beyond the twelve months and January next
        Parts(std::numeric_limits<int>::max(), 1, 105),  //
        Parts(1, 1, 8100),                               // year 10000
        Parts(12, 31, -1901),                            // year 0
        Parts(1, 1, std::numeric_limits<int>::max()),
        Parts(1, 1, std::numeric_limits<int>::min()),
        Parts(12, 31, 8099, 24),                          // carried past 9999
        Parts(1, std::numeric_limits<int>::max(), 105),  // far past 9999
        Parts(1, std::numeric_limits<int>::min(), 105, std::numeric_limits<int>::min(),
              std::numeric_limits<int>::min(), std::numeric_limits<int>::min()),
    };
    for (const VXDATEPARTS& parts : rejected)
        for (int mode : {VXSD_EPOCH1899, VXSD_EPOCH0001}) EXPECT_EQ(Create(parts, mode), -12345.0) << parts.nMonth;
    // A mode that names neither epoch leaves the serial untouched, even for a valid date.
    for (int mode : {0, 3, -1}) EXPECT_EQ(Create(Parts(1, 1, 100), mode), -12345.0);
    // The last year is still accepted: 31 December 9999 is 3652059 and 1 January lies 364 days
    // earlier.
    EXPECT_EQ(Create(Parts(1, 1, 8099, 23, 59, 59), VXSD_EPOCH0001), 3652059 - 364 + 86399 / 86400.0);
}

TEST(SerialDate, PureTimesLeaveTheDateMembers) {
    struct Case {
        double serial;
        int mode, hour, minute, second;
    };
    // A negative serial is read as the time of day it falls on, as a positive one is.
    for (const Case& c : {Case{0.5, VXSD_EPOCH1899, 12, 0, 0}, Case{0.0, VXSD_EPOCH0001, 0, 0, 0},
                          Case{-0.25, VXSD_EPOCH1899, 18, 0, 0}, Case{-1.5, VXSD_EPOCH1899, 12, 0, 0},
                          Case{-1e-300, VXSD_EPOCH1899, 0, 0, 0}, Case{36526.75, 3, 18, 0, 0},
                          Case{36526.75, 0, 18, 0, 0}}) {
        const VXDATEPARTS got = Decipher(c.serial, c.mode);
        const VXDATEPARTS marked = Marked();
        EXPECT_EQ(got.nMonth, marked.nMonth) << c.serial;
        EXPECT_EQ(got.nDay, marked.nDay) << c.serial;
        EXPECT_EQ(got.nYear, marked.nYear) << c.serial;
        EXPECT_EQ(got.nWeekday, marked.nWeekday) << c.serial;
        EXPECT_EQ(got.nDayOfYear, marked.nDayOfYear) << c.serial;
        EXPECT_EQ(got.nHour, c.hour) << c.serial;
        EXPECT_EQ(got.nMinute, c.minute) << c.serial;
        EXPECT_EQ(got.nSecond, c.second) << c.serial;
    }
    // The time decoded from a negative serial is the one creation put there.
    EXPECT_EQ(Create(Parts(12, 29, -1, 18), VXSD_EPOCH1899), -0.25);
    // Serial 0 is 30 December 1899, so 28 December is -2 and noon adds 0.5.
    EXPECT_EQ(Create(Parts(12, 28, -1, 12), VXSD_EPOCH1899), -1.5);
}

TEST(SerialDate, DecodingRejectsWhatIsNoDate) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::pair<double, int> rejected[] = {
        {std::nan(""), VXSD_EPOCH1899}, {std::nan(""), VXSD_EPOCH0001}, {std::nan(""), 3},
        {inf, VXSD_EPOCH1899},          {-inf, VXSD_EPOCH0001},         {1e300, VXSD_EPOCH1899},
        {2958466.0, VXSD_EPOCH1899},    {3652060.0, VXSD_EPOCH0001},  // 1 January 10000
    };
    for (auto [serial, mode] : rejected)
        EXPECT_TRUE(SameBytes(Decipher(serial, mode), Marked())) << serial << " mode " << mode;
    // Noon on the last day lies above the last whole serial but still belongs to 9999, so the
    // upper limit applies to the day and not to the raw value.
    EXPECT_EQ(Decipher(2958465.5, VXSD_EPOCH1899).nYear, 8099);
    EXPECT_EQ(Decipher(3652059.5, VXSD_EPOCH0001).nYear, 8099);
}

TEST(SerialDate, ExportsIgnoreNullPointers) {
    double serial = 7.0;
    VXDATEPARTS parts = Parts(1, 1, 100);
    // Each call pairs one null with one valid pointer, and the valid side must come through
    // unchanged.
    VXcreateserialdate(nullptr, &parts, VXSD_EPOCH1899);
    VXcreateserialdate(&serial, nullptr, VXSD_EPOCH1899);
    VXdecipherserialdate(nullptr, &parts, VXSD_EPOCH1899);
    VXdecipherserialdate(&serial, nullptr, VXSD_EPOCH1899);
    EXPECT_EQ(serial, 7.0);
    EXPECT_TRUE(SameBytes(parts, Parts(1, 1, 100)));
}

// Takes the full year, unlike the structure's year member. A month outside 1 to 12 gives 0.
TEST(SerialDate, DaysInMonth) {
    EXPECT_EQ(vx::DaysInMonth(2, 1900), 28);
    EXPECT_EQ(vx::DaysInMonth(2, 2000), 29);
    EXPECT_EQ(vx::DaysInMonth(2, 2004), 29);
    EXPECT_EQ(vx::DaysInMonth(4, 2005), 30);
    EXPECT_EQ(vx::DaysInMonth(12, 2005), 31);
    EXPECT_EQ(vx::DaysInMonth(0, 2005), 0);
    EXPECT_EQ(vx::DaysInMonth(13, 2005), 0);
}

}  // namespace
