// The steps of a generated date series (BaseGrph::m_nDateStep): minutes per
// point, or one day, week or month per point.
#pragma once

namespace vx {

inline constexpr int kDayStep = -1;
inline constexpr int kWeekStep = -2;
inline constexpr int kMonthStep = -3;

// 0 and steps below kMonthStep name no series.
inline bool IsValidDateStep(int step) { return step >= 1 || (step <= kDayStep && step >= kMonthStep); }

}  // namespace vx
