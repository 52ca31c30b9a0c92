#include "output/dialog_keyboard_hook.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/afx/winapp.h"

namespace {

constexpr UINT kFirstKeyMessage = 0x100;
constexpr UINT kLastKeyMessage = 0x108;

// The hooks of the open chart dialogs, newest first as in the thread's
// chain.  A hook procedure is told nothing of whose hook it runs for, so
// the pass of a message through the chain counts ours: the n-th call of
// the procedure in one pass is for the n-th hook here.
struct OwnHook {
    HHOOK hook;
    bool passesChar;
};

std::vector<OwnHook>& OwnHooks() {
    static std::vector<OwnHook> hooks;
    return hooks;
}

size_t& HooksPassed() {
    static size_t passed = 0;
    return passed;
}

bool Offered(const MSG& msg, bool passesChar) {
    if (msg.message < kFirstKeyMessage || msg.message > kLastKeyMessage) return false;
    return passesChar || msg.message != WM_CHAR;
}

// The pre-translation may run a message loop of its own (a dialog's
// message box), whose passes start at the newest hook again.
bool PreTranslated(MSG& msg) {
    CWinApp* app = AfxGetApp();
    if (!app) return false;
    const size_t passed = std::exchange(HooksPassed(), 0);
    const bool handled = app->PreTranslateMessage(&msg);
    HooksPassed() = passed;
    return handled;
}

LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam) {
    const auto& hooks = OwnHooks();
    if (HooksPassed() >= hooks.size()) return 0;
    const OwnHook self = hooks[HooksPassed()];
    auto* msg = reinterpret_cast<MSG*>(lParam);
    if (code >= 0 && (wParam & PM_REMOVE) && msg && Offered(*msg, self.passesChar) && PreTranslated(*msg))
        *msg = MSG{};  // the target gets a null message
    // The pre-translation may have closed dialogs: the rest of the pass
    // follows this hook where it now stands, or ends with it.
    const auto at = std::find_if(hooks.begin(), hooks.end(), [&](const OwnHook& h) { return h.hook == self.hook; });
    if (at == hooks.end()) return 0;
    const size_t position = size_t(at - hooks.begin());
    HooksPassed() = position + 1;
    const LRESULT result = ::CallNextHookEx(self.hook, code, wParam, lParam);
    HooksPassed() = position;
    return result;
}

}  // namespace

namespace vx {

// The hook is the current thread's: the platform's hooks all are.
HHOOK InstallDialogKeyboardHook(bool bPassesChar) {
    const HHOOK hook = ::SetWindowsHookEx(WH_GETMESSAGE, &KeyboardHookProc, HINSTANCE(), 0);
    // A pass under way counts the hooks from where it stands.
    if (hook) OwnHooks().insert(OwnHooks().begin(), OwnHook{hook, bPassesChar});
    return hook;
}

void RemoveDialogKeyboardHook(HHOOK& hook) {
    if (!hook) return;
    std::erase_if(OwnHooks(), [hook](const OwnHook& h) { return h.hook == hook; });
    ::UnhookWindowsHookEx(std::exchange(hook, HHOOK()));
}

}  // namespace vx
