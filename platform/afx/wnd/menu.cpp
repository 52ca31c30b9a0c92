/*
 * Wraps menu handles in CMenu objects and keeps a map per thread from handle to object. Attach
 * enters an object as the permanent owner of its menu and Detach takes it out again, while
 * FromHandle finds that owner or makes a temporary wrapper. Temporary wrappers are dropped by
 * DeleteTempMap, which is registered as an idle cleanup, so such a pointer must not be kept. The
 * item methods pass the held handle on to the system calls.
 */
#include "platform/afx/wnd/menu.h"

#include <memory>

#include "platform/afx/gdi/handle_map.h"
#include "platform/afx/winapp.h"
#include "platform/afx/wnd/wnd.h"

IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace {
// With the handle cleared, ~CMenu finds nothing to destroy, so deleting a wrapper leaves the menu
// alive.
void ForgetMenu(CMenu& menu) { menu.m_hMenu = HMENU(); }

vxp::afx::HandleMap<CMenu>& MenuMap() {
    // The static makes the registration happen once per process, though each thread has its own
    // map below.
    static const bool registered = (vxp::afx::AddIdleCleanup(&CMenu::DeleteTempMap), true);
    (void)registered;
    thread_local vxp::afx::HandleMap<CMenu> map(ForgetMenu);
    return map;
}
}  // namespace

CMenu::~CMenu() { DestroyMenu(); }

CMenu* PASCAL CMenu::FromHandle(HMENU hMenu) {
    if (!hMenu) return nullptr;
    return MenuMap().Lookup<CMenu>(hMenu.value, [&] {
        auto wrapper = std::make_unique<CMenu>();
        // Set directly and not through Attach, which would enter the wrapper as a permanent owner.
        wrapper->m_hMenu = hMenu;
        return wrapper;
    });
}

// Finds only an owner entered by Attach and never makes a wrapper; null if there is none.
CMenu* PASCAL CMenu::FromHandlePermanent(HMENU hMenu) {
    if (!hMenu) return nullptr;
    return MenuMap().FindPermanent(hMenu.value);
}

void PASCAL CMenu::DeleteTempMap() { MenuMap().DeleteTemporaries(); }

BOOL CMenu::Attach(HMENU hMenu) {
    // One object holds one menu at a time. Refusing null also turns a failed creation in
    // CreateMenu or CreatePopupMenu into FALSE.
    if (!hMenu || m_hMenu) return FALSE;
    m_hMenu = hMenu;
    MenuMap().AddPermanent(hMenu.value, this);
    return TRUE;
}

// Hands the menu to the caller, who must destroy it from now on. The map entry goes first, while
// the handle is still known.
HMENU CMenu::Detach() {
    HMENU hMenu = m_hMenu;
    if (hMenu) MenuMap().RemovePermanent(hMenu.value, this);
    m_hMenu = HMENU();
    return hMenu;
}

BOOL CMenu::CreateMenu() { return Attach(::CreateMenu()); }
BOOL CMenu::CreatePopupMenu() { return Attach(::CreatePopupMenu()); }

BOOL CMenu::DestroyMenu() {
    if (!m_hMenu) return FALSE;
    // Detached before it is destroyed, so the map does not keep an entry for a dead handle.
    return ::DestroyMenu(Detach());
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
    return ::AppendMenu(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}
BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
    return ::InsertMenu(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}
BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
    return ::ModifyMenu(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}
BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags) { return ::DeleteMenu(m_hMenu, nPosition, nFlags); }
// Unlike DeleteMenu, this leaves a submenu of the item alive for reuse.
BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags) { return ::RemoveMenu(m_hMenu, nPosition, nFlags); }
UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck) {
    return static_cast<UINT>(::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck));
}
UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
    return static_cast<UINT>(::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable));
}
UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const { return ::GetMenuState(m_hMenu, nID, nFlags); }
int CMenu::GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }
UINT CMenu::GetMenuItemID(int nPos) const { return ::GetMenuItemID(m_hMenu, nPos); }
// An item without a submenu gives null; otherwise the result may be a temporary wrapper.
CMenu* CMenu::GetSubMenu(int nPos) const { return FromHandle(::GetSubMenu(m_hMenu, nPos)); }

int CMenu::GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const {
    return ::GetMenuString(m_hMenu, nIDItem, lpString, nMaxCount, nFlags);
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const {
    // The first call only measures. For "File" it gives 4, so the second call gets a count of 5 to
    // include the terminator, and ReleaseBuffer sets the length to what was copied.
    int length = ::GetMenuString(m_hMenu, nIDItem, nullptr, 0, nFlags);
    int copied = ::GetMenuString(m_hMenu, nIDItem, rString.GetBuffer(length), length + 1, nFlags);
    rString.ReleaseBuffer(copied);
    return copied;
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect) {
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd != nullptr ? pWnd->m_hWnd : HWND(), lpRect);
}

void CMenu::DrawItem(LPDRAWITEMSTRUCT) {}
void CMenu::MeasureItem(LPMEASUREITEMSTRUCT) {}
