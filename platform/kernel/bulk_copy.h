// Copies of megabytes (chart data set or read whole) split over the worker
// pool: the copy itself, and the system's zeroing of fresh pages at their
// first touch, then run on several cores.
#pragma once

#include <cstddef>

#include "vxplatform.h"

namespace vxp {

// memcpy's contract: `bytes` from `from` to `to`, which do not overlap.
VXPLATFORM_API void CopyBytes(void* to, const void* from, size_t bytes) noexcept;

}  // namespace vxp
