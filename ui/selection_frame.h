// The frame an owner-drawn list item shows while it is selected.
#pragma once

#include "vxplatform.h"

namespace vx {

// Black round a selected item being drawn or newly selected; white round
// one the selection just left.
void DrawSelectionFrame(const DRAWITEMSTRUCT& item);

}  // namespace vx
