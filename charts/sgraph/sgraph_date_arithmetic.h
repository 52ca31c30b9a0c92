// Calendar arithmetic of the Scientific Graph's date axis: rounding a date
// to the start of a tick unit, stepping it by one unit and adding a time of
// day with carries, on the broken-down record rather than the serial, since
// months, years and the compressed trading day have unequal lengths.
#pragma once

#include "vxgraphs.h"

class BaseGrph;

namespace vx {

// The trading day of a compressed date axis: the hours between the day-end
// hour and the day start are left out.
struct DateAxisDay {
    bool compressed = false;
    int startHour = 0;
    int startMinute = 0;
    int endHour = 0;
};

DateAxisDay DateAxisDayOf(const BaseGrph& chart);

// Moves the record to the start of the unit (the 20, 10 and 5 years round
// up); a code outside VXDU_20YEARS..VXDU_SECOND leaves it unchanged.
void RoundDateToUnit(const DateAxisDay& day, int unit, VXDATEPARTS& date);

// Adds the amounts (0 or more) with one carry per field; an hour past 23
// wraps by 24 on a compressed axis and becomes 0 otherwise.
void AddTimeToDate(bool compressed, int hours, int minutes, int seconds, VXDATEPARTS& date);

// Advances the record by one unit and writes its serial in `dateMode`.
// False when the unit is unknown (the record stays) or the serial could not
// be made (it keeps its value): a tick loop must end then.
bool StepDateByUnit(const DateAxisDay& day, int dateMode, int unit, double& serial, VXDATEPARTS& date);

}  // namespace vx
