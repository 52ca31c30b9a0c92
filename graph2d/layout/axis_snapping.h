// Ticks of the linear axes that fall close to an edge (of the plot or of
// an axis band) are drawn on it, so that no tick stands a pixel or two
// beside the frame.
#pragma once

#include <cmath>

#include "frame/rbase_ent_fields.h"

namespace vx {

// How close is close: 0.3 % of the logical width times an aspect above 1,
// else 0.4 %, and at most 40 % of the step between two ticks.
inline int SnapReach(const RBaseEntFields& chart, float step) {
    const int w = chart.m_nLogicalWidth;
    int reach = chart.m_fAspect > 1.0f ? int(0.003 * w * chart.m_fAspect) : int(0.004 * w);
    if (0.4 * std::fabs(step) < reach) reach = int(0.4 * std::fabs(step));
    return reach;
}

// A coordinate strictly within `reach` of the edge moves onto it.
inline void SnapToEdge(float& at, int reach, int edge) {
    if (float(edge - reach) < at && at < float(edge + reach)) at = float(edge);
}

}  // namespace vx
