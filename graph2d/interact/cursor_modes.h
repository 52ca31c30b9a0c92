// What the data cursor's modes (VXCM_) show.
#pragma once

#include "vxgraphs_window.h"

namespace vx::cursor {

// DrawCursor's action that moves the overlay to the cursor's place.
inline constexpr int kMove = 1;

// The modes whose cursor sits on a subset of its own.
inline bool ShowsSubset(int mode) { return mode >= VXCM_POINTLINE && mode <= VXCM_POINTBOX; }
// The modes whose cursor steps through the points.
inline bool StepsPoints(int mode) { return mode >= VXCM_POINTLINE && mode <= VXCM_POINTMOUSEY; }

}  // namespace vx::cursor
