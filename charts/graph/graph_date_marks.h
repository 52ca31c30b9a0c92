// The Graph's date X axis before it draws: the unit its labels count in,
// chosen by the room each label has, and which points in view begin a new
// period of that unit (a year, quarter, month, week, day or time of day).
#pragma once

#include "vxgraphs.h"

class Graph;

namespace vx::graph {

// What one point of the generated series stands for.
enum class DateSeries { kMinutes, kDays, kWeeks, kMonths };

// What the unit choice and the rules read of the chart.
struct DateAxisTerms {
    DateSeries series = DateSeries::kDays;
    int step = 0;         // minutes per point of minute data
    int stepsPerDay = 0;  // points per day of minute data
    double scale = 0.0;   // logical units per point
    int textWidth = 0;    // w, the base text width
    int labelWidth = 0;   // l, the label font's width
    bool turned = false;  // labels read up or down
    int context = 0;      // m_nHourLabelContext
    int monthStyle = 0, weekdayStyle = 0, clockStyle = 0;
    int startHour = 0, startMinute = 0;  // the time of the first point of each day
};

// The terms of a chart whose date step is valid (vx::IsValidDateStep).
DateAxisTerms ReadDateAxisTerms(const Graph& chart);

// The room below which points are not labelled one by one, and a time of
// day gets no label next to a day start.
int MinimumDateSpacing(const DateAxisTerms& terms);

// The label unit (VXDU_20YEARS .. VXDU_MINUTE): the finest unit of the
// series whose labels have room, or the unit of the series itself when
// every point has room for one.
int ChooseDateLabelUnit(const DateAxisTerms& terms);

inline constexpr int kNoTopLabel = -1;

// What a point gets.  A grid line runs up through the plot; a label alone
// gets a tick.
struct DateMark {
    bool grid = false, label = false;
    int format = VXDU_DAY;    // the unit its label is written in
    int top = kNoTopLabel;    // with context style 2, the unit of its top label
    bool monthStarted = false;  // a month starts at this time-of-day mark
    bool Marked() const { return grid || label; }
};

// The walk over the points in view, in order.
class DateMarker {
public:
    DateMarker(const DateAxisTerms& terms, int unit) : t_(terms), unit_(unit) {}

    // The mark of the next dated point.  For the first point in view,
    // `before` is the data point before it, null when it is the first data
    // point; later points pass null.
    DateMark Next(const VXDATEPARTS& date, const VXDATEPARTS* before);

private:
    struct Point;
    void MarkYears(const Point& p, DateMark& m);
    void MarkQuarterOrMonth(const Point& p, DateMark& m) const;
    void MarkWeek(const Point& p, DateMark& m);
    void MarkTimeOfDay(const Point& p, DateMark& m) const;
    bool TimeOfDayHasRoom(const VXDATEPARTS& d) const;
    // The format a rule gives: the top label's with context style 2.
    void Format(DateMark& m, int unit) const;
    bool CalendarSeries() const { return t_.series == DateSeries::kWeeks || t_.series == DateSeries::kMonths; }

    const DateAxisTerms t_;
    const int unit_;
    bool started_ = false;
    VXDATEPARTS previous_{};
    int years_ = 0;       // Januaries counted for the units of several years
    int weekMonth_ = 0;   // the month noted at the last week start
};

}  // namespace vx::graph
