// Copies and fills of megabytes (chart data set or read whole, blocks made
// ready) split over the worker pool: the writing itself, and the system's
// zeroing of fresh pages at their first touch, then run on several cores.
#pragma once

#include <cstddef>

#include "vxplatform.h"

namespace vxp {

// memcpy's contract: `bytes` from `from` to `to`, which do not overlap;
// for any copy of many kilobytes, since it also steers clear of the C
// library's slow case for blocks that lie a few bytes apart within a page.
VXPLATFORM_API void CopyBytes(void* to, const void* from, size_t bytes) noexcept;
// `bytes` zeros from `to` on.
VXPLATFORM_API void ClearBytes(void* to, size_t bytes) noexcept;

}  // namespace vxp
