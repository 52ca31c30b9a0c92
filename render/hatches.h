// What every hatched drawing shares: the styles the platform hatches and the
// colour shown between the hatch lines.
#pragma once

#include "frame/rbase_ent_fields.h"

class CDC;

namespace vx {

// The platform's hatch styles run from HS_HORIZONTAL (0) to HS_DIAGCROSS.
bool IsHatchStyle(int style);

// Hatches show the hatch back colour, by default the graph's own.
void UseHatchBackground(const RBaseEntFields& chart, CDC* dc);

}  // namespace vx
