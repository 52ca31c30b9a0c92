// What a set of a 2D graph id does beyond storing the value: clamps, the
// one value it ignores, the scroll restart, the fill value that a missing
// value sets, and the termination of the texts inside a host's extra-axis
// record.
#pragma once

#include "frame/rbase_ent.h"

namespace vx::props {

// Brings `value` into the range the id keeps and applies its side effects;
// false when the value is ignored (the call still succeeds).
bool AdjustGraphValue(RBaseEnt& chart, UINT id, int& value);

// A new missing X or Y value also fills the new cells that scroll-append
// adds to the float and double data of that dimension.
void SpreadMissingValue(RBaseEnt& chart, UINT id, double value);

// Ends the title and the format of a stored EXTRAAXISINFO inside their
// buffers, whatever the host sent.
void TerminateExtraAxis(void* record);

}  // namespace vx::props
