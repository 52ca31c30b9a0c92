// The state of a window's own scroll bar.
#pragma once

#include "vxplatform.h"

namespace vxp::user {

struct ScrollBarState {
    int minPos = 0;
    int maxPos = 0;
    UINT page = 0;
    int pos = 0;
    int trackPos = 0;
    UINT disabledArrows = 0;  // ESB_ flags
};

}  // namespace vxp::user
