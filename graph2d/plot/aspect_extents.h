// Extents that look equally long on the device in both directions.
#pragma once

#include <utility>

namespace vx {

// An extent n along the shorter side of the image and the one along the
// longer side that looks as long on the device.
inline std::pair<int, int> AspectExtents(int n, float fAspect) {
    if (fAspect > 1.0f) return {n, int(float(n) * fAspect)};
    return {int(float(n) / fAspect), n};
}

}  // namespace vx
