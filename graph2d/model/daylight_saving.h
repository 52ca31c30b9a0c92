// The daylight-saving shift of the date texts: a date inside a chart's
// daylight-saving period is shown one hour later.
#pragma once

#include "vxgraphs.h"

namespace vx {

// Each rule is a month, the week of the month in nDay (1..5, 5 = the last)
// and an hour of standard time; the start rule also names its weekday (0 =
// Sunday), the end falls on a Sunday.  The end is read one hour earlier, in
// the time shown before the shift.  An end month before the start month makes
// a period over the year end.  The rules' years are not used: a rule applies
// to the year of the date it is tested with.
struct DaylightSavingRule {
    VXDATEPARTS dpDstStart{4, 1, 0, 2, 0, 0, 0, 0};   // first Sunday of April, 02:00
    VXDATEPARTS dpDstEnd{10, 5, 0, 2, 0, 0, 0, 0};    // last Sunday of October, 02:00
};

// True when `in` lies inside the period; `out` then holds `in` one hour (and
// about a millisecond) later.  False otherwise, with `out` a copy of `in`,
// or left as it was when the month of `in` lies outside the period's months
// or `nDateMode` is no serial-date mode.  `in` and `out` may be one record.
bool ApplyDaylightSaving(const DaylightSavingRule& rule, int nDateMode, const VXDATEPARTS& in, VXDATEPARTS& out);

}  // namespace vx
