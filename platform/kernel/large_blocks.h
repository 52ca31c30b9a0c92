// Storage for buffers that may grow to megabytes (chart data, label lists,
// bitmaps).  A large block is mapped from the system on its own in whole
// huge pages, aligned and marked for huge pages where the system offers
// them, so that filling 16 MB takes a handful of page faults rather than
// four thousand; it starts zero-filled and goes back to the system when
// freed.  Smaller blocks come from the heap, their contents undefined.
// Buffers that need no zeros may reuse the pages of released blocks.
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
// `bytes` (no fewer than kLargeBlockBytes), made of one that ReleaseBlock
// kept when there is one, so that its pages are in memory already and the
// system has nothing to zero; else fresh.  `bytes` becomes its usable size.
// Null when memory cannot be had.
void* AcquireBlock(size_t& bytes) noexcept;
// Frees a block as FreeBlock does, but keeps the largest few large ones
// (32 MB in all) for AcquireBlock.
void ReleaseBlock(void* block, size_t bytes) noexcept;

}  // namespace vxp
