// The test switch of the file calls.
#pragma once

namespace vxp {

// The next `count` WriteFile calls fail with ERROR_DISK_FULL, writing
// nothing, as on a full disk; 0 ends the failures.
void FailNextFileWrites(int count);

}  // namespace vxp
