// The tick-label values behind the label hot spots of one image: the X
// and Y labels share the first 200 doubles of the chart's work buffer,
// which the host reads through VXP_adGRIDNUMBERVALUES.
#pragma once

#include <cstring>

#include "frame/rbase_ent_fields.h"

namespace vx {

inline constexpr int kGridNumberSlots = 200;

// Stores the value in the next slot and returns its index, or -1 when the
// slots are full (the label then gets no hot spot).
inline int RecordGridNumber(RBaseEntFields& chart, double value) {
    if (chart.m_nGridNumberCount >= kGridNumberSlots || !chart.m_pWorkBuffer) return -1;
    const int n = chart.m_nGridNumberCount++;
    std::memcpy(chart.m_pWorkBuffer + size_t(n) * sizeof(double), &value, sizeof value);
    return n;
}

}  // namespace vx
