// The size of the virtual screen that windows are placed on.
#pragma once

#include "vxplatform.h"

namespace vxp::user {

SIZE ScreenSize();

}  // namespace vxp::user
