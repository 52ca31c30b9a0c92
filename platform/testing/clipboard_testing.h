// Test switches that make one clipboard call fail, for the library's
// all-or-nothing copy paths.
#pragma once

namespace vxp::testing {

void FailNextOpenClipboard();
// The n-th SetClipboardData from now (1 for the next) fails once.
void FailNthSetClipboardData(int n);

}  // namespace vxp::testing
