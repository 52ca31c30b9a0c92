// Command ids of the Graph's own popup menu items that have no public name:
// each range chooses one value, the first id choosing 0.
#pragma once

#include "vxplatform.h"

namespace vx::graph {

inline constexpr UINT kLastMethodItem = 53032;  // methods from VXMC_LINE
inline constexpr UINT kFirstGraphTableMode = 53047, kLastGraphTableMode = 53049;
inline constexpr UINT kFirstTableSubsets = 53050, kLastTableSubsets = 53051;
inline constexpr UINT kFirstLabelOrientation = 53066, kLastLabelOrientation = 53069;

}  // namespace vx::graph
