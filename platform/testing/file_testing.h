// Test switch that makes file writes fail, for the outputs' write-error
// paths.
#pragma once

namespace vxp::testing {

// The next `count` WriteFile calls fail, writing nothing; 0 ends that.
void FailNextFileWrites(int count);

}  // namespace vxp::testing
