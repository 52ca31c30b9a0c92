/*
 * Passes the write-failure count on to the kernel's file code.
 */
#include "platform/testing/file_testing.h"

#include "platform/kernel/file_io.h"

namespace vxp::testing {

void FailNextFileWrites(int count) { vxp::FailNextFileWrites(count); }

}  // namespace vxp::testing
