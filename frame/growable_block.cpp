/*
 * Throws the framework's memory exception, so the block's header needs no framework include.
 */
#include "frame/growable_block.h"

#include "platform/afx/afx.h"

namespace vx {

void ThrowOutOfMemory() { AfxThrowMemoryException(); }

}  // namespace vx
