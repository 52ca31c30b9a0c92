/*
 * Chooses how coarse the labels of a date axis are and decides point by point which get a grid
 * line, a label and which date format. ReadDateAxisTerms gathers the chart's settings into plain
 * terms, and ChooseDateLabelUnit picks from them the finest unit whose labels fit.
 * DateMarker::Next then takes the points in view one after another, in time order, and passes each
 * to the rule of the chosen unit. The rules compare a point with the one before it and keep
 * running state, such as the count of years and the month last named, so points cannot be skipped
 * or repeated.
 */
#include "charts/graph/graph_date_marks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "charts/graph/graph.h"
#include "graph2d/layout/label_font_size.h"
#include "graph2d/model/date_steps.h"
#include "graph2d/model/serial_date.h"

namespace vx::graph {
namespace {

// Points per unit: working days for a day and more (a year of 265, a
// quarter of 66.25, a month of 22, a week of 5), days below.  Units 9 and
// 10 count 3 hours and unit 11 two.
constexpr std::array<float, VXDU_SECOND + 1> kUnitEntries = {
    5300.0f,        2650.0f,        1325.0f,        530.0f,          265.0f,        66.25f,       22.0f,
    5.0f,           1.0f,           0.125f,         0.125f,          1.0f / 12,     1.0f / 24,    1.0f / 48,
    1.0f / 96,      1.0f / 288,     1.0f / 1440,    1.0f / 2880,     1.0f / 5760,   1.0f / 17280, 1.0f / 86400};

constexpr float kMinutesPerDay = 1440.0f;
// Just under 5 and 22, so that a week in a weekly series, or a month in a monthly one, comes to
// slightly more than one point and is not truncated below the width of one.
constexpr float kWeekInWorkingDays = 4.999999f, kMonthInWorkingDays = 21.99999f;
constexpr int kJanuary = 1, kMonday = 1;
constexpr int kFirstWeekDays = 7;

// A step that is none of the named ones is a number of minutes, and is used as such below.
DateSeries SeriesOfStep(int step) {
    switch (step) {
    case kDayStep: return DateSeries::kDays;
    case kWeekStep: return DateSeries::kWeeks;
    case kMonthStep: return DateSeries::kMonths;
    default: return DateSeries::kMinutes;
    }
}

int UnitOfSeries(DateSeries series) {
    switch (series) {
    case DateSeries::kMinutes: return VXDU_MINUTE;
    case DateSeries::kWeeks: return VXDU_WEEK;
    case DateSeries::kMonths: return VXDU_MONTH;
    default: return VXDU_DAY;
    }
}

// Points between two labels of the unit. With 30-minute steps and 13 steps a day, an hour is
// (1/24) / (30/1440), about 2 points, and a week 5 * 13 = 65. Units under a day are capped at the
// steps of one day, since a trading or working day may be shorter than the unit. In a weekly
// series a year of 265 gives about 53 points.
float PointsPerLabel(const DateAxisTerms& t, int unit) {
    const float e = kUnitEntries[size_t(unit)];
    switch (t.series) {
    case DateSeries::kMinutes:
        if (e < 1.0f) return std::min(e / (float(t.step) / kMinutesPerDay), float(t.stepsPerDay));
        return e * float(t.stepsPerDay);
    case DateSeries::kWeeks: return e / kWeekInWorkingDays;
    case DateSeries::kMonths: return e / kMonthInWorkingDays;
    default: return e;
    }
}

bool IsDayOrWeekUnit(int unit) { return unit == VXDU_WEEK || unit == VXDU_DAY; }

// Room a label needs; the first rule that applies wins. Turned labels need only two widths of the
// label font, whatever their text.
int LabelWidth(const DateAxisTerms& t, int unit) {
    const int w = t.textWidth;
    if (t.turned) return 2 * t.labelWidth;
    if (t.context == 2) return unit > VXDU_HOUR ? 6 * w : unit >= VXDU_DAY ? 3 * w : 6 * w;
    if (t.monthStyle == 1 && (unit == VXDU_QUARTER || unit == VXDU_MONTH)) return 3 * w;
    if (t.weekdayStyle == 1 && IsDayOrWeekUnit(unit)) return 5 * w;
    if ((t.weekdayStyle == 2 || t.weekdayStyle == 3) && IsDayOrWeekUnit(unit)) return 3 * w;
    if (t.clockStyle > 0 && unit >= VXDU_DAYHOURS) return 6 * w;
    return 8 * w;
}

}  // namespace

DateAxisTerms ReadDateAxisTerms(const Graph& c) {
    DateAxisTerms t;
    t.series = SeriesOfStep(c.m_nDateStep);
    t.step = c.m_nDateStep;
    t.stepsPerDay = c.m_nDateStepsPerDay;
    t.scale = c.m_dXUnitsToLogical;
    t.textWidth = c.m_nTextWidth;
    t.labelWidth = vx::LabelFontWidth(c);
    t.turned = c.m_bPointLabelsVertical != 0;
    t.context = c.m_nHourLabelContext;
    t.monthStyle = c.m_nDateMonthStyle;
    t.weekdayStyle = c.m_nDateWeekdayStyle;
    t.clockStyle = c.m_nDateAmPmStyle;
    // A bare time of day becomes a date to be split.
    constexpr double kSomeDay = 35000.0;
    // Only the hour and minute are read from the result, so the day added has no effect.
    // DateMarker::Next recognizes the start of a day by these two values.
    VXDATEPARTS start{};
    vx::DecipherSerialDate(c.DayStartTime() + kSomeDay, start, VXSD_EPOCH1899);
    t.startHour = start.nHour;
    t.startMinute = start.nMinute;
    return t;
}

int MinimumDateSpacing(const DateAxisTerms& t) { return t.turned ? 2 * t.labelWidth : 6 * t.textWidth; }

int ChooseDateLabelUnit(const DateAxisTerms& t) {
    // Units grow coarser as their number falls, so the search starts at the finest and steps down
    // until the label fits, ending at 20 years even if that does not fit. With 10 units a point, a
    // text width of 7 and plain styles, a label needs 56: a day has 10, a week 50, a month 220, so
    // months are chosen.
    int unit = t.series == DateSeries::kMinutes ? VXDU_MINUTE : VXDU_DAY;
    while (unit > VXDU_20YEARS && int(t.scale * PointsPerLabel(t, unit)) <= LabelWidth(t, unit)) --unit;
    // When a single point already has the minimum spacing, every point can have its label. At 45
    // units a point and a text width of 7 the search above passes over days, 45 against 56, but 45
    // reaches the minimum of 42 and brings days back.
    if (int(t.scale) >= MinimumDateSpacing(t)) unit = UnitOfSeries(t.series);
    if (t.context == 2 && unit >= VXDU_DAYHOURS && unit <= VXDU_3HOURS) unit = VXDU_DAY;
    return unit;
}

// One point as the rules see it.
struct DateMarker::Point {
    // A reference to the argument of Next, so a Point must not outlive that call.
    const VXDATEPARTS& d;
    bool first;          // the first point in view
    bool firstData;      // ... and the first data point
    const VXDATEPARTS* before;  // the data point before the first in view
    bool dayStart;
    bool monthChanged;
    bool opensMonth;     // units 5 and 6
    bool startsMonth;    // units 8 to 16
};

// In context 2 the coarser name goes into the separate top label and the point keeps its own
// format; otherwise it replaces that format.
void DateMarker::Format(DateMark& m, int unit) const {
    if (t_.context == 2) m.top = unit;
    else m.format = unit;
}

// The argument before matters only on the first call, where it stands in for the previous point
// that the marker does not have yet.
DateMark DateMarker::Next(const VXDATEPARTS& d, const VXDATEPARTS* before) {
    const bool first = !started_;
    const bool beforeOtherMonth = before && before->nMonth != d.nMonth;
    const bool dayStart = d.nHour == t_.startHour && d.nMinute == t_.startMinute;
    const bool monthChanged = first || d.nMonth != previous_.nMonth;
    // With no earlier data, the first point opens its month only in the first seven days: data
    // starting on the 5th does, data starting on the 20th does not.
    const bool firstOpens = before ? beforeOtherMonth : d.nDay <= kFirstWeekDays;
    const Point p{d,
                  first,
                  first && !before,
                  before,
                  dayStart,
                  monthChanged,
                  monthChanged && dayStart && (!first || firstOpens),
                  dayStart && monthChanged && (!first || beforeOtherMonth)};
    DateMark m;
    m.format = unit_;
    // The comparisons rely on the units being numbered from coarse to fine.
    if (unit_ <= VXDU_YEAR) {
        MarkYears(p, m);
    } else if (unit_ <= VXDU_MONTH) {
        MarkQuarterOrMonth(p, m);
    } else if (unit_ == VXDU_WEEK) {
        MarkWeek(p, m);
    } else if (unit_ == VXDU_DAY) {
        if (dayStart) m.grid = m.label = true;
        if (dayStart && p.startsMonth) Format(m, VXDU_MONTH);
    } else {
        MarkTimeOfDay(p, m);
    }
    // An hour format cannot show minutes. In context 2 a day starting at 9:30 therefore loses its
    // hour label but keeps its grid line and the top label.
    if (m.format == VXDU_HOUR && d.nMinute != 0) m.label = false;
    started_ = true;
    // Stored last, since the rules above still compare with the point before.
    previous_ = d;
    return m;
}

void DateMarker::MarkYears(const Point& p, DateMark& m) {
    const bool january = p.monthChanged && p.d.nMonth == kJanuary && (CalendarSeries() || p.dayStart);
    if (!january) return;
    constexpr int kYearsPerLabel[] = {20, 10, 5, 2, 1};
    // Januaries are counted from the first one in view, labelled or not: with 5 years per label,
    // the ones counted 0, 5 and 10 are marked. The unit indexes the array, so this rule holds only
    // for units up to VXDU_YEAR.
    if (years_ % kYearsPerLabel[unit_] == 0) m.grid = m.label = true;
    ++years_;
}

void DateMarker::MarkQuarterOrMonth(const Point& p, DateMark& m) const {
    bool marked;
    // The first point in view always counts as a month change, so a weekly series also asks for
    // one of the first seven days before it marks a month.
    if (t_.series == DateSeries::kMonths) marked = p.monthChanged;
    else if (t_.series == DateSeries::kWeeks) marked = p.monthChanged && (unit_ == VXDU_QUARTER || p.d.nDay <= kFirstWeekDays);
    else marked = p.opensMonth;
    // Quarters begin in months 1, 4, 7 and 10.
    if (unit_ == VXDU_QUARTER) marked = marked && (p.d.nMonth - 1) % 3 == 0;
    if (!marked) return;
    m.grid = m.label = true;
    if (p.d.nMonth == kJanuary) Format(m, VXDU_YEAR);
}

// A week label alone gets no grid line; one in a new month does, and
// names the month.
void DateMarker::MarkWeek(const Point& p, DateMark& m) {
    const VXDATEPARTS& d = p.d;
    auto markNewMonth = [&] {
        m.grid = true;
        Format(m, VXDU_MONTH);
    };
    if (CalendarSeries()) {
        m.label = true;
        // Among weekly points on the 3rd, 10th and 17th, only the 3rd names the month.
        if (d.nDay <= kFirstWeekDays) markNewMonth();
        return;
    }
    if (p.first) {
        weekMonth_ = d.nMonth;
        if (p.firstData) {
            m.label = d.nWeekday == kMonday;
            if (m.label && d.nDay <= kFirstWeekDays) markNewMonth();
        } else {
            m.label = p.before->nWeekday > d.nWeekday || p.before->nMonth != d.nMonth;
            if (p.before->nMonth != d.nMonth) markNewMonth();
        }
        return;
    }
    // A weekday number lower than the previous point's means a new week. This also works when
    // Monday is absent: Friday 5 to Tuesday 2 still starts one.
    if (d.nWeekday < previous_.nWeekday && p.dayStart) {
        m.label = true;
        if (d.nMonth != weekMonth_) markNewMonth();
        // Outside context 2 this is the month of the last week label, so a month that begins on a
        // Wednesday is named at the next week's label.
        weekMonth_ = d.nMonth;
    } else if (t_.context == 2 && d.nMonth != weekMonth_) {
        // A month that begins inside a week: its line and top label only.
        m.grid = true;
        m.top = VXDU_MONTH;
    }
    // Context 2 has already marked a month that begins inside a week, so the month is updated at
    // every point to keep the next week's label from naming it again.
    if (t_.context == 2) weekMonth_ = d.nMonth;
}

void DateMarker::MarkTimeOfDay(const Point& p, DateMark& m) const {
    // A day start is marked without a check for room; the other times give way to it.
    if (p.dayStart) {
        m.grid = m.label = true;
        if (unit_ == VXDU_DAYHOURS) {
            Format(m, p.startsMonth ? VXDU_MONTH : VXDU_DAY);
        } else {
            Format(m, VXDU_DAY);
            m.monthStarted = p.startsMonth;
        }
        return;
    }
    if (TimeOfDayHasRoom(p.d)) m.grid = m.label = true;
}

// Whether the point is a time of the unit's and lies far enough from both
// day starts around it.
bool DateMarker::TimeOfDayHasRoom(const VXDATEPARTS& d) const {
    const bool fullHour = d.nMinute == 0;
    bool ofUnit = false;
    switch (unit_) {
    case VXDU_DAYHOURS: ofUnit = fullHour && d.nHour == 12; break;
    case VXDU_6HOURS: ofUnit = fullHour && d.nHour % 6 == 0; break;
    // Marks 11, 14 and 17 o'clock, not the multiples of 3.
    case VXDU_3HOURS: ofUnit = fullHour && d.nHour % 3 == 2; break;
    case VXDU_HOUR: ofUnit = fullHour; break;
    case VXDU_30MINUTES: ofUnit = d.nMinute % 30 == 0; break;
    case VXDU_15MINUTES: ofUnit = d.nMinute % 15 == 0; break;
    case VXDU_5MINUTES: ofUnit = d.nMinute % 5 == 0; break;
    default: ofUnit = d.nSecond == 0; break;
    }
    if (!ofUnit) return false;
    // Hour labels of the short clocks sit closer and are only kept clear of
    // the day start before them.
    const bool shortHours = unit_ == VXDU_HOUR && (t_.context == 2 || t_.clockStyle != 0);
    int spacing = MinimumDateSpacing(t_);
    if (unit_ == VXDU_HOUR) spacing = t_.turned ? 2 * t_.labelWidth : shortHours ? 3 * t_.labelWidth : 6 * t_.textWidth;
    // Short hour labels measure from the full hour: with a day starting at 9:30, 11:00 counts as
    // 120 minutes instead of 90.
    const int minutes = (d.nHour - t_.startHour) * 60 + (shortHours ? 0 : d.nMinute - t_.startMinute);
    const int v = minutes / t_.step;
    if (int(t_.scale * v) <= spacing) return false;
    // The distance to the next day start counts too: with 13 steps a day at 10 units each, the
    // point at step 12 has only 10 units left and gets no label if the spacing is 42.
    return shortHours || int(t_.scale * (t_.stepsPerDay - v)) > spacing;
}

}  // namespace vx::graph
