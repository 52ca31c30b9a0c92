/*
 * Looks up handlers in chained message maps and calls them for commands. OnCmdMsg starts at the
 * map the virtual GetMessageMap gives, FindMessageEntry walks from there towards the root, and the
 * entry's own call function invokes the stored member.
 */
#include "platform/afx/wnd/cmd_target.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* PASCAL CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr, nullptr}};
    // The null base function ends every search that reaches this root map.
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* PASCAL CCmdTarget::FindMessageEntry(const AFX_MSGMAP* map, UINT nMessage, UINT nCode,
                                                             UINT nID) {
    // The most derived map comes first, so its entry hides a base class's entry for the same
    // message.
    for (; map != nullptr; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfnCall != nullptr; ++entry) {
            if (entry->nMessage != nMessage) continue;
            if (nMessage != WM_COMMAND) return entry;
            // Both ends of the range count: ids 100 to 109 accept 100, 105 and 109.
            if (entry->nCode == nCode && nID >= entry->nID && nID <= entry->nLastID) return entry;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void*, void*) {
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(GetMessageMap(), WM_COMMAND, static_cast<UINT>(nCode), nID);
    if (entry == nullptr) return FALSE;
    LRESULT result = 0;
    return entry->pfnCall(this, entry->pfn, MAKEWPARAM(nID, nCode), 0, &result);
}

namespace vxp::afx {

BOOL CallVoid(CCmdTarget* target, AFX_PMSG handler, WPARAM, LPARAM, LRESULT*) {
    (target->*handler)();
    return TRUE;
}

BOOL CallCommandRange(CCmdTarget* target, AFX_PMSG handler, WPARAM wParam, LPARAM, LRESULT*) {
    // The type must be the one ON_COMMAND_RANGE stored, or the call would go through a wrong
    // signature.
    auto call = HandlerAs<void (CCmdTarget::*)(UINT)>(handler);
    (target->*call)(LOWORD(wParam));
    return TRUE;
}

}  // namespace vxp::afx
