// WH_GETMESSAGE hooks of the thread: each message retrieved with PM_REMOVE
// passes through the chain, newest hook first, and may be rewritten.
#include <algorithm>
#include <vector>

#include "platform/kernel/handle_table.h"
#include "platform/user/message_params.h"
#include "platform/user/message_sources.h"

namespace vxp::user {
namespace {

struct Hook {
    int kind = 0;
    HOOKPROC proc = nullptr;
};

HandleTable<Hook>& Hooks() {
    static HandleTable<Hook>& table = *new HandleTable<Hook>(HandleKind::Hook);
    return table;
}

// Newest first.
std::vector<HHOOK>& Chain() {
    static std::vector<HHOOK> chain;
    return chain;
}

LRESULT CallFrom(size_t index, int code, WPARAM wParam, LPARAM lParam) {
    const auto& chain = Chain();
    if (index >= chain.size()) return 0;
    HHOOK next = chain[index];
    Hook* hook = Hooks().Find(next.value);
    return hook == nullptr ? 0 : hook->proc(code, wParam, lParam);
}

}  // namespace

void RunGetMessageHooks(MSG& msg, UINT removeFlags) {
    if (Chain().empty()) return;
    CallFrom(0, HC_ACTION, removeFlags & PM_REMOVE, PointerParam(&msg));
}

}  // namespace vxp::user

using namespace vxp::user;

HHOOK SetWindowsHookEx(int kind, HOOKPROC proc, HINSTANCE, DWORD) {
    if (kind != WH_GETMESSAGE || proc == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);  // only the message hook is offered
        return HHOOK();
    }
    HHOOK hook(Hooks().Add(std::make_unique<Hook>(Hook{kind, proc})));
    Chain().insert(Chain().begin(), hook);
    return hook;
}

BOOL UnhookWindowsHookEx(HHOOK hook) {
    if (!Hooks().Remove(hook.value)) {
        SetLastError(1404);  // ERROR_INVALID_HOOK_HANDLE
        return FALSE;
    }
    std::erase(Chain(), hook);
    return TRUE;
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam) {
    const auto& chain = Chain();
    auto it = std::find(chain.begin(), chain.end(), hook);
    // A hook that removed itself during its call ends the chain there.
    if (it == chain.end()) return 0;
    return CallFrom(static_cast<size_t>(it - chain.begin()) + 1, code, wParam, lParam);
}
