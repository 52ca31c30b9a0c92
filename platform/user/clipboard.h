// Test switches of the clipboard.
#pragma once

namespace vxp::user {

// While set, OpenClipboard fails, as when another program holds it.
void SetClipboardRefusing(bool refuse);
// The next OpenClipboard fails once; the n-th SetClipboardData from now
// fails once (the data stay the caller's), for all-or-nothing paths.
void FailNextOpenClipboard();
void FailNthSetClipboardData(int n);
// Frees everything on the clipboard and closes it (between tests).
void ResetClipboard();

}  // namespace vxp::user
