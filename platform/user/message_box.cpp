// MessageBox headless: what is shown is recorded, the scripted answer (or
// the box's default button) comes back after the queue has been pumped.
// With a person at the screen and nothing scripted, the person answers.
#include <algorithm>
#include <vector>

#include "platform/user/display_bridge.h"
#include "platform/user/message_box_window.h"
#include "platform/user/message_queue.h"
#include "platform/user/scripted_answers.h"

namespace vxp::user {
namespace {

std::vector<int> Buttons(UINT type) {
    switch (type & MB_TYPEMASK) {
        case MB_OK: return {IDOK};
        case MB_OKCANCEL: return {IDOK, IDCANCEL};
        case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
        case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
        case MB_YESNO: return {IDYES, IDNO};
        case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
        default: return {};
    }
}

}  // namespace

MessageBoxAnswers& MessageBoxScript() {
    static MessageBoxAnswers answers;
    return answers;
}

}  // namespace vxp::user

using namespace vxp::user;

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    std::vector<int> buttons = Buttons(type);
    size_t defaultIndex = (type & MB_DEFMASK) >> 8;
    if (buttons.empty()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (defaultIndex >= buttons.size()) defaultIndex = 0;
    PumpUntilIdle();
    MessageBoxShown shown{owner, text != nullptr ? text : "", caption != nullptr ? caption : "Error", type};
    std::optional<int> answer = MessageBoxScript().Take(shown);
    if (!answer && DisplayInteractive())
        return MessageBoxOnScreen(owner, shown.text, shown.caption, buttons, defaultIndex);
    if (answer && std::find(buttons.begin(), buttons.end(), *answer) != buttons.end()) return *answer;
    return buttons[defaultIndex];
}

BOOL MessageBeep(UINT) { return TRUE; }
BOOL Beep(DWORD, DWORD) { return TRUE; }
