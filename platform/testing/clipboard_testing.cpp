/*
 * Forwards both one-shot failure switches to the clipboard module, whose state holds them.
 */
#include "platform/testing/clipboard_testing.h"

#include "platform/user/clipboard.h"

namespace vxp::testing {

void FailNextOpenClipboard() { user::FailNextOpenClipboard(); }
void FailNthSetClipboardData(int n) { user::FailNthSetClipboardData(n); }

}  // namespace vxp::testing
