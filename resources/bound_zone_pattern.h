// The built-in bitmap 117: the dotted fill of the bound zones.
#pragma once

#include "vxplatform.h"

namespace vx {

inline constexpr int kBoundZonePatternBitmap = 117;

// A new monochrome 8 x 8 bitmap, owned by the caller: every bit set but a
// 2 x 2 square at rows and columns 3 and 4.  As a pattern brush it paints
// the DC's background colour with a dot of its text colour in every cell.
HBITMAP CreateBoundZonePattern();

}  // namespace vx
