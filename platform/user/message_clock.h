// The time messages are stamped with and timers run against: a clock that
// moves only when told to, so timer behaviour is reproducible headless.
#pragma once

#include "vxplatform.h"

namespace vxp::user {

DWORD CurrentTime();
void AdvanceTime(DWORD milliseconds);

}  // namespace vxp::user
