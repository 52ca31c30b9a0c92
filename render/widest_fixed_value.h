// The value whose "%.3f" text is the longest, which the layouts measure as
// the widest value label of a chart.
#pragma once

#include <cstdint>

#include "frame/rbase_ent_fields.h"

namespace vx {

// The length of value's "%.3f" text; 0 for a text longer than 39
// characters, the measuring buffer's room, which never counts as widest.
int FixedValueLength(double value);

// m_nWidestValueLen and m_nWidestValueIndex over values 0 .. count - 1
// (valueAt(i)), the first of equal lengths kept.
template <class ValueAt>
void FindWidestFixedValue(RBaseEntFields& chart, int64_t count, ValueAt valueAt) {
    chart.m_nWidestValueLen = 0;
    chart.m_nWidestValueIndex = 0;
    for (int64_t i = 0; i < count; ++i) {
        const int length = FixedValueLength(double(valueAt(i)));
        if (length <= chart.m_nWidestValueLen) continue;
        chart.m_nWidestValueLen = length;
        chart.m_nWidestValueIndex = int(i);
    }
}

}  // namespace vx
