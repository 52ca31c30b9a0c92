// The time messages are stamped with and timers run against: headless a
// clock that moves only when told to, so timer behaviour is reproducible;
// with a person at the screen it keeps up with the real clock as well.
#pragma once

#include "vxplatform.h"

namespace vxp::user {

DWORD CurrentTime();
void AdvanceTime(DWORD milliseconds);
// From now on the clock also moves as real time passes (or no longer does).
void FollowRealTime(bool follow);

}  // namespace vxp::user
