// Vector operations of the 3D chart's model space, in single precision as
// the shading and the light direction compute them.
#pragma once

#include <cmath>

#include "vxgraphs.h"

namespace vx {

inline VERTEX3D SubtractVector(const VERTEX3D& a, const VERTEX3D& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

inline float DotProduct(const VERTEX3D& a, const VERTEX3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Never 0, so that dividing by it is always defined: a zero vector stays zero.
inline float VectorLength(const VERTEX3D& v) {
    const float length = std::sqrt(DotProduct(v, v));
    return length == 0.0f ? 1e-7f : length;
}

// b cross a, the orientation the facing test expects.
inline VERTEX3D CrossProduct(const VERTEX3D& a, const VERTEX3D& b) {
    return {a.z * b.y - a.y * b.z, a.x * b.z - a.z * b.x, a.y * b.x - a.x * b.y};
}

inline VERTEX3D ComputeNormal(const VERTEX3D& a, const VERTEX3D& b, const VERTEX3D& c) {
    return CrossProduct(SubtractVector(b, a), SubtractVector(c, a));
}

}  // namespace vx
