// The built-in background bitmaps 1700 to 1710: 8-bit textures generated
// here on request (wood, marble, paper, weave ...), not stored as data.
#pragma once

#include "vxplatform.h"

namespace vx {

inline constexpr int kFirstBackgroundBitmap = 1700;
inline constexpr int kLastBackgroundBitmap = 1710;

// A new bitmap of texture `id`, owned by the caller; null outside the range.
HBITMAP CreateBackgroundTexture(int id);

}  // namespace vx
