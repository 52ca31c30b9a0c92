// Test switches of the clipboard.
#pragma once

namespace vxp::user {

// While set, OpenClipboard fails, as when another program holds it.
void SetClipboardRefusing(bool refuse);
// Frees everything on the clipboard and closes it (between tests).
void ResetClipboard();

}  // namespace vxp::user
