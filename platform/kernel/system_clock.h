// A tick count tests can drive.
#pragma once

#include <optional>

#include "vxplatform.h"

namespace vxp {

// While set, GetTickCount answers this value instead of the monotonic clock.
VXPLATFORM_API void SetTickCountOverride(std::optional<DWORD> ticks);

}  // namespace vxp
