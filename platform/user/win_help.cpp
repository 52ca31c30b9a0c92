// WinHelp headless: nothing is shown; each call is recorded for tests.
#include "platform/user/scripted_answers.h"

namespace vxp::user {
std::vector<WinHelpCall>& WinHelpCalls() {
    static std::vector<WinHelpCall> calls;
    return calls;
}
}  // namespace vxp::user

BOOL WinHelp(HWND hwnd, LPCSTR helpFile, UINT command, ULONG_PTR data) {
    vxp::user::WinHelpCalls().push_back(vxp::user::WinHelpCall{hwnd, helpFile != nullptr ? helpFile : "", command, data});
    return TRUE;
}
