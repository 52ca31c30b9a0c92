// The chart's pen, solid-brush and hatch-brush caches (members of RBaseEnt,
// defined in gdi_cache.cpp).  A drawing routine allocates them before its
// first selection and frees them when done; the caches own their objects.
// A full cache (the capacity less one) reuses the object of the nearest
// colour that has the asked style and width or hatch; without one, a pen of
// the nearest colour whatever its shape, the oldest hatch brush, or for a
// hollow brush the stock one.  No cached object is deleted before the free.
#pragma once

namespace vx {

inline constexpr int kPenCacheCapacity = 1200;
inline constexpr int kBrushCacheCapacity = 400;
inline constexpr int kHatchCacheCapacity = 400;

// The brush colour that asks for a hollow brush.
inline constexpr unsigned kHollowBrushColor = 0xFFFFFFFFu;

}  // namespace vx
