// VXstore's store, shared with the outputs that carry a chart's state.
#pragma once

#include "frame/rbase_ent.h"
#include "platform/afx/mem_file.h"

namespace vx {

// The chart's whole state, as VXstore writes it, onto the end of the file.
void StoreState(RBaseEnt& chart, CMemFile& file);
// The whole memory file in a new movable, zero-filled block; null when it
// cannot be had.
HGLOBAL CopyToBlock(CMemFile& file);

}  // namespace vx
