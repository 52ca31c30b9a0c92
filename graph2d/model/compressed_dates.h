// What a compressed date axis leaves out besides the hours between each
// day's end and the next day's start.
#pragma once

namespace vx {

// The days of the weekend it leaves out, Saturday and Sunday.  Only the first
// weekend of the data comes out: the range scan keeps one Sunday (the first,
// m_nFirstWeekendDay), so a longer series keeps its later weekends.
inline constexpr double kWeekendDays = 2.0;

}  // namespace vx
