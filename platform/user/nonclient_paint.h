// Drawing of a window's frame: border, caption, menu bar strip, scroll bars.
#pragma once

#include "vxplatform.h"

namespace vxp::user {

void PaintNonClient(HWND hwnd);

}  // namespace vxp::user
