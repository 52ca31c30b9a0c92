// The desktop window: the parent of top-level windows, covering the screen.
// It has no record of its own; calls that accept it answer for the screen.
#pragma once

#include "vxplatform.h"

namespace vxp::user {

// Above the windowless chart numbers and below every window handle.
inline constexpr uint32_t kDesktopHandle = 0xFFF0u;
inline bool IsDesktop(HWND hwnd) { return hwnd.value == kDesktopHandle; }

}  // namespace vxp::user
