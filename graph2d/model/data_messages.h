// Debug messages the 2D graphs write about the host's data.
#pragma once

#include "vxplatform.h"

namespace vx {

// The data leave an axis without a usable range, or cannot be derived from.
inline constexpr UINT kMsgDataInvalid = 50021;

}  // namespace vx
