// The Scientific Graph's date hooks and the calendar rules they follow.
#include "charts/sgraph/sgraph_date_arithmetic.h"

#include "charts/sgraph/sgraph.h"
#include "graph2d/model/serial_date.h"

namespace vx {

namespace {

// Indexed directly by the unit code in both rounding and stepping, so the order here must match
// the order of the year codes.
constexpr int kYearSteps[] = {20, 10, 5, 2, 1};
constexpr int kMinuteOrSecondSteps[] = {30, 15, 5, 1};

// Callers check this first, because a code outside the range would index past the step tables.
bool IsUnit(int unit) { return unit >= VXDU_20YEARS && unit <= VXDU_SECOND; }

bool IsWeekStart(int dayOfMonth) { return dayOfMonth == 1 || dayOfMonth == 8 || dayOfMonth == 15 || dayOfMonth == 22; }

void ClearTime(VXDATEPARTS& date) { date.nHour = date.nMinute = date.nSecond = 0; }

void StartOfYear(VXDATEPARTS& date) {
    date.nMonth = 1;
    date.nDay = 1;
    ClearTime(date);
}

// Years after 1900 rise to the next multiple; 1900 and before stay.
void RaiseYearToMultiple(int multiple, VXDATEPARTS& date) {
    // The year field counts from 1900: 97 with a multiple of 20 leaves 17, so 3 are added and the
    // record reads 100, the year 2000.
    if (date.nYear > 0 && date.nYear % multiple != 0) date.nYear += multiple - date.nYear % multiple;
}

// Midnight on a plain axis, the trading start on a compressed one, where midnight falls in the
// hours left out.
void StartOfDay(const DateAxisDay& day, VXDATEPARTS& date) {
    ClearTime(date);
    if (day.compressed) {
        date.nHour = day.startHour;
        date.nMinute = day.startMinute;
    }
}

void NextDay(VXDATEPARTS& date) {
    // The record counts years from 1900, but the month length needs the calendar year to get
    // February right.
    if (++date.nDay <= DaysInMonth(date.nMonth, int64_t(date.nYear) + 1900)) return;
    date.nDay = 1;
    if (++date.nMonth <= 12) return;
    date.nMonth = 1;
    ++date.nYear;
}

// Passing December always lands on January. That is exact for one month, and for three when the
// month is 1, 4, 7 or 10, as quarter rounding leaves it.
void AddMonths(int months, VXDATEPARTS& date) {
    date.nMonth += months;
    if (date.nMonth <= 12) return;
    date.nMonth = 1;
    ++date.nYear;
}

void NextDayStart(const DateAxisDay& day, VXDATEPARTS& date) {
    NextDay(date);
    StartOfDay(day, date);
}

// One step of `hours` (6, 3 or 1) on the trading day: a tick is placed only
// where a whole further step still fits before the day-end hour, so the day
// end, which is the next day start, gets none.
void StepTradingHours(const DateAxisDay& day, int hours, VXDATEPARTS& date) {
    const bool atDayStart = date.nHour == day.startHour && date.nMinute == day.startMinute;
    // From a half-hour start the first step ends on a whole hour: half an
    // hour short for 6 and 3 hours, half an hour long for 1.
    const bool halfHourStart = atDayStart && day.startMinute == 30;
    const int wholeHours = halfHourStart && hours > 1 ? hours - 1 : hours;
    const bool testsDayEnd = !atDayStart || hours == 6;
    const double stepHours = halfHourStart ? hours - 0.5 : hours;
    // With a day from 9:30 to 16 and 3-hour steps, the first step adds 2:30 and gives 12:00. From
    // there 12 + 3 exceeds 16 - 3, so the next tick is 9:30 of the following day. Steps of 1 hour
    // run 9:30, 11:00, 12:00 and on to 15:00.
    if (testsDayEnd && date.nHour + stepHours > double(day.endHour - hours))
        NextDayStart(day, date);
    else
        AddTimeToDate(true, wholeHours, halfHourStart ? 30 : 0, 0, date);
}

void StepHours(const DateAxisDay& day, int hours, VXDATEPARTS& date) {
    if (day.compressed)
        StepTradingHours(day, hours, date);
    else
        AddTimeToDate(false, hours, 0, 0, date);
}

// The branches test ranges of codes from coarse to fine, so they depend on the numeric order of
// the units and on an already checked code.
void StepRecord(const DateAxisDay& day, int unit, VXDATEPARTS& date) {
    if (unit <= VXDU_YEAR) {
        date.nYear += kYearSteps[unit];
    } else if (unit == VXDU_QUARTER) {
        AddMonths(3, date);
    } else if (unit == VXDU_MONTH) {
        AddMonths(1, date);
    } else if (unit == VXDU_WEEK) {
        // Walks day by day to the next of days 1, 8, 15 and 22. From the 22nd this takes 7 to 10
        // days, depending on the month's length, so every month starts a new week.
        do AddTimeToDate(day.compressed, 24, 0, 0, date);
        while (!IsWeekStart(date.nDay));
    } else if (unit <= VXDU_DAYHOURS) {
        // Adding 24 hours keeps the trading start on a compressed axis: 9 becomes 33, wraps to 9
        // and moves the day on. A plain axis goes to hour 0 of the next day.
        AddTimeToDate(day.compressed, 24, 0, 0, date);
    } else if (unit <= VXDU_HOUR) {
        constexpr int kHourSteps[] = {6, 3, 1};
        StepHours(day, kHourSteps[unit - VXDU_6HOURS], date);
    } else if (unit <= VXDU_MINUTE) {
        AddTimeToDate(day.compressed, 0, kMinuteOrSecondSteps[unit - VXDU_30MINUTES], 0, date);
    } else {
        AddTimeToDate(day.compressed, 0, 0, kMinuteOrSecondSteps[unit - VXDU_30SECONDS], date);
    }
}

}  // namespace

void RoundDateToUnit(const DateAxisDay& day, int unit, VXDATEPARTS& date) {
    if (!IsUnit(unit)) return;
    if (unit <= VXDU_5YEARS) {
        RaiseYearToMultiple(kYearSteps[unit], date);
        StartOfYear(date);
    } else if (unit <= VXDU_YEAR) {
        StartOfYear(date);
    } else if (unit <= VXDU_WEEK) {
        // Goes back to month 1, 4, 7 or 10: month 8 loses 7 % 3 = 1 and becomes 7. The day is set
        // to 1 below.
        if (unit == VXDU_QUARTER && date.nMonth >= 1) date.nMonth -= (date.nMonth - 1) % 3;
        // A week is one of the stretches from days 1, 8, 15 and 22.
        if (unit == VXDU_WEEK) {
            // Without this cap, days 29 to 31 would round to 29, which is not a week start.
            if (date.nDay > 22) date.nDay = 22;
            if (date.nDay >= 1) date.nDay -= (date.nDay - 1) % 7;
        } else {
            date.nDay = 1;
        }
        ClearTime(date);
    } else if (unit <= VXDU_HOUR) {
        StartOfDay(day, date);
    } else {
        // Minute units restart at the full hour and second units at the full minute. The hour
        // stays, so fine ticks begin close to the given time instead of at the day start.
        if (unit <= VXDU_MINUTE) date.nMinute = 0;
        date.nSecond = 0;
    }
}

void AddTimeToDate(bool compressed, int hours, int minutes, int seconds, VXDATEPARTS& date) {
    date.nHour += hours;
    date.nMinute += minutes;
    date.nSecond += seconds;
    // An overflowing field restarts at 0 and drops the excess. Nothing is lost while the field
    // started at 0 and the steps divide 60, as 30, 15, 5 and 1 do. Seconds go before minutes and
    // minutes before hours, so that a carry can ripple up to the day.
    if (date.nSecond > 59) {
        date.nSecond = 0;
        ++date.nMinute;
    }
    if (date.nMinute > 59) {
        date.nMinute = 0;
        ++date.nHour;
    }
    if (date.nHour > 23) {
        date.nHour = compressed ? date.nHour - 24 : 0;
        NextDay(date);
    }
}

DateAxisDay DateAxisDayOf(const BaseGrph& chart) {
    return {chart.m_bCompressedDateAxis != FALSE, chart.m_nDayStartHour, chart.m_nDayStartMinute, chart.m_nDayEndHour};
}

bool StepDateByUnit(const DateAxisDay& day, int dateMode, int unit, double& serial, VXDATEPARTS& date) {
    if (IsUnit(unit)) StepRecord(day, unit, date);
    // The serial is made before the unit is tested, so an unknown unit still gets the serial of
    // its unchanged record.
    return CreateSerialDate(serial, date, dateMode) && IsUnit(unit);
}

}  // namespace vx

void SGraph::RoundDateToUnit(int nUnit, VXDATEPARTS* pDate) {
    if (pDate)
        vx::RoundDateToUnit(vx::DateAxisDayOf(*this),
                            nUnit, *pDate);
}

// The success flag is dropped here; the axis walk instead ends when the serial has not grown.
void SGraph::StepDateByUnit(int nUnit, double* pdSerial, VXDATEPARTS* pDate) {
    if (pdSerial && pDate)
        vx::StepDateByUnit(vx::DateAxisDayOf(*this),
                           m_nDateMode, nUnit, *pdSerial, *pDate);
}

void SGraph::AddTimeToDate(int nHours, int nMinutes, int nSeconds, VXDATEPARTS* pDate) {
    if (pDate) vx::AddTimeToDate(m_bCompressedDateAxis != FALSE, nHours, nMinutes, nSeconds, *pDate);
}
