// Storage for buffers that may grow to megabytes (chart data, label lists,
// bitmaps).  A large block is mapped from the system on its own in whole
// huge pages, aligned and marked for huge pages where the system offers
// them, so that filling 16 MB takes a handful of page faults rather than
// four thousand; it starts zero-filled.  A few freed large blocks are kept
// with their pages in memory (64 MB in all, the largest), since the next
// chart or build asks for the same again and fresh pages cost a fault and
// the system's zeroing each; the rest go back to the system.  Smaller
// blocks come from the heap, their contents undefined.
#pragma once

#include <cstddef>

#include "vxplatform.h"

namespace vxp {

// Half a huge page: a large block leaves at most half of its pages unused.
inline constexpr size_t kLargeBlockBytes = size_t(1) << 20;

// Whether a block of this many bytes is a large one, zero-filled from the start.
inline bool StartsZeroFilled(size_t bytes) { return bytes >= kLargeBlockBytes; }

// At least one byte; null when memory cannot be had.
VXPLATFORM_API void* AllocateBlock(size_t bytes) noexcept;
// `bytes` as the block was allocated with; a null block is ignored.
VXPLATFORM_API void FreeBlock(void* block, size_t bytes) noexcept;
// A block of newBytes in place of block (of `bytes`, or null), holding its
// first `keep` bytes (no more than either size); the other bytes are
// undefined.  A large block grows into a large one without a copy: the
// system moves its pages.  Null when memory cannot be had, block then kept.
// For the layer's own buffers: not exported.
void* ResizeBlock(void* block, size_t bytes, size_t newBytes, size_t keep) noexcept;

// For the layer's growing buffers, whose bytes are undefined until written
// (metafiles, recorded anew at every build): a large block of at least
// `bytes` (no fewer than kLargeBlockBytes), the largest kept one where there
// is one, grown if need be, and nothing zeroed; else fresh.  `bytes` becomes
// its usable size, to free it with.  Null when memory cannot be had.
void* AcquireBlock(size_t& bytes) noexcept;

}  // namespace vxp
