// Message dispatch through the message map, and the calls that crack each
// message's parameters for its handler's shape.
#include "platform/afx/wnd/menu.h"
#include "platform/afx/wnd/wnd.h"

namespace {

// Carries the color message being dispatched from OnWndMsg to CallCtlColor. The map lookup folds
// the whole family into WM_CTLCOLOR and pfnCall takes no message number, so the kind of control
// would otherwise be lost. It is per thread, so windows on two threads do not overwrite each
// other's value.
thread_local UINT ctlColorMessage = 0;
// The popup the owner was last asked to prepare: where WM_MEASUREITEM's
// item is looked for (the message does not name its menu).
thread_local HMENU preparedPopup;

HWND HwndOf(uintptr_t param) { return HWND(static_cast<uint32_t>(param)); }
CWnd* Wnd(CCmdTarget* target) { return static_cast<CWnd*>(target); }
template <class F>
F As(AFX_PMSG handler) {
    // F has to be the signature the handler was declared with, as nothing here checks it and a
    // call through another member type is undefined.
    return vxp::afx::HandlerAs<F>(handler);
}
// The signed macros keep negative coordinates, which occur left of or above the origin: a low word
// of 0xFFFF becomes -1, where LOWORD would give 65535.
CPoint PointOf(LPARAM lParam) { return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); }

// The owner of the menu, among the prepared popup and its submenus, that
// holds an owner-draw item with this id.
CMenu* MenuHoldingItem(HMENU menu, UINT id, int depth = 0) {
    // The depth limit ends the recursion even if menus nest without end, and the IsMenu test
    // covers a popup destroyed since it was recorded, or none recorded yet.
    if (!IsMenu(menu) || depth > 32) return nullptr;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
        if (HMENU sub = GetSubMenu(menu, i)) {
            if (CMenu* found = MenuHoldingItem(sub, id, depth + 1)) return found;
        } else if ((state & MF_OWNERDRAW) && GetMenuItemID(menu, i) == id) {
            // A null from here counts as not found one level up, where the search goes on with the
            // next item.
            return CMenu::FromHandlePermanent(menu);
        }
    }
    return nullptr;
}

}  // namespace

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_NCDESTROY()
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
END_MESSAGE_MAP()

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // Handlers without a return value leave this alone, so their messages answer 0.
    LRESULT result = 0;
    // WM_COMMAND and WM_NOTIFY leave before the map lookup below; they are routed by OnCommand and
    // OnNotify, and *pResult is written only when those return nonzero.
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam)) return FALSE;
        *pResult = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        if (!OnNotify(wParam, lParam, &result)) return FALSE;
        *pResult = result;
        return TRUE;
    }
    // Recorded before the lookup, so OnMeasureItem can find the popup even when no map has an
    // entry for WM_INITMENUPOPUP.
    if (message == WM_INITMENUPOPUP) preparedPopup = HMENU(static_cast<uint32_t>(wParam));
    bool ctlColor = message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(GetMessageMap(), ctlColor ? WM_CTLCOLOR : message, 0, 0);
    if (entry == nullptr) return FALSE;
    if (ctlColor) ctlColorMessage = message;
    // The handler may destroy and delete this object: nothing of it is
    // touched after the call.
    if (!entry->pfnCall(this, entry->pfn, wParam, lParam, &result)) return FALSE;
    *pResult = result;
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    int code = HIWORD(wParam);
    // An accelerator for id 100 arrives as wParam 0x00010064 with lParam 0 and becomes code 0. A
    // control's own code 1 has its window handle in lParam and so stays 1.
    if (code == 1 && lParam == 0) code = 0;  // an accelerator is a command like a menu item
    return OnCmdMsg(LOWORD(wParam), code, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM, LRESULT*) { return FALSE; }

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT lpDrawItemStruct) {
    if (lpDrawItemStruct != nullptr && lpDrawItemStruct->CtlType == ODT_MENU) {
        // For a menu, hwndItem carries the menu handle, not a window. A menu without a permanent
        // CMenu falls through to Default(), as do owner-draw controls.
        if (CMenu* menu = CMenu::FromHandlePermanent(HMENU(lpDrawItemStruct->hwndItem.value))) {
            menu->DrawItem(lpDrawItemStruct);
            return;
        }
    }
    Default();
}

void CWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
    if (lpMeasureItemStruct != nullptr && lpMeasureItemStruct->CtlType == ODT_MENU) {
        if (CMenu* menu = MenuHoldingItem(preparedPopup, lpMeasureItemStruct->itemID)) {
            menu->MeasureItem(lpMeasureItemStruct);
            return;
        }
    }
    Default();
}

namespace vxp::afx {

BOOL CallVoidV(CCmdTarget* t, AFX_PMSG f, WPARAM, LPARAM, LRESULT*) {
    (Wnd(t)->*As<void (CWnd::*)()>(f))();
    return TRUE;
}

BOOL CallCreate(CCmdTarget* t, AFX_PMSG f, WPARAM, LPARAM l, LRESULT* r) {
    *r = (Wnd(t)->*As<int (CWnd::*)(LPCREATESTRUCT)>(f))(reinterpret_cast<LPCREATESTRUCT>(l));
    return TRUE;
}

BOOL CallMouse(CCmdTarget* t, AFX_PMSG f, WPARAM w, LPARAM l, LRESULT*) {
    (Wnd(t)->*As<void (CWnd::*)(UINT, CPoint)>(f))(static_cast<UINT>(w), PointOf(l));
    return TRUE;
}

// Width and height are taken unsigned, since a client size is never negative, whereas CallMove
// below reads signed coordinates: 0xFFF6 is 65526 here and -10 there.
BOOL CallSize(CCmdTarget* t, AFX_PMSG f, WPARAM w, LPARAM l, LRESULT*) {
    (Wnd(t)->*As<void (CWnd::*)(UINT, int, int)>(f))(static_cast<UINT>(w), LOWORD(l), HIWORD(l));
    return TRUE;
}

BOOL CallMove(CCmdTarget* t, AFX_PMSG f, WPARAM, LPARAM l, LRESULT*) {
    (Wnd(t)->*As<void (CWnd::*)(int, int)>(f))(GET_X_LPARAM(l), GET_Y_LPARAM(l));
    return TRUE;
}

BOOL CallWndFromW(CCmdTarget* t, AFX_PMSG f, WPARAM w, LPARAM, LRESULT*) {
    (Wnd(t)->*As<void (CWnd::*)(CWnd*)>(f))(CWnd::FromHandle(HwndOf(w)));
    return TRUE;
}

BOOL CallWndFromL(CCmdTarget* t, AFX_PMSG f, WPARAM, LPARAM l, LRESULT*) {
    (Wnd(t)->*As<void (CWnd::*)(CWnd*)>(f))(CWnd::FromHandle(HwndOf(static_cast<uintptr_t>(l))));
    return TRUE;
}

BOOL CallUintResult(CCmdTarget* t, AFX_PMSG f, WPARAM, LPARAM, LRESULT* r) {
    *r = static_cast<LRESULT>((Wnd(t)->*As<UINT (CWnd::*)()>(f))());
    return TRUE;
}

// The low word of lParam is the repeat count; the high word holds the scan code and key flags, so
// bit 31 of lParam is bit 15 of the third argument.
BOOL CallKey(CCmdTarget* t, AFX_PMSG f, WPARAM w, LPARAM l, LRESULT*) {
    (Wnd(t)->*As<void (CWnd::*)(UINT, UINT, UINT)>(f))(static_cast<UINT>(w), LOWORD(l), HIWORD(l));
    return TRUE;
}

BOOL CallActivate(CCmdTarget* t, AFX_PMSG f, WPARAM w, LPARAM l, LRESULT*) {
    (Wnd(t)->*As<void (CWnd::*)(UINT, CWnd*, BOOL)>(f))(LOWORD(w), CWnd::FromHandle(HwndOf(static_cast<uintptr_t>(l))),
                                                         HIWORD(w));
    return TRUE;
}

BOOL CallTimer(CCmdTarget* t, AFX_PMSG f, WPARAM w, LPARAM, LRESULT*) {
    (Wnd(t)->*As<void (CWnd::*)(UINT_PTR)>(f))(static_cast<UINT_PTR>(w));
    return TRUE;
}

BOOL CallScroll(CCmdTarget* t, AFX_PMSG f, WPARAM w, LPARAM l, LRESULT*) {
    // The position arrives sign-extended from its 16 bits, as the system's
    // framework hands it on.
    UINT pos = static_cast<UINT>(static_cast<int>(static_cast<SHORT>(HIWORD(w))));
    // lParam is 0 when the window's own scroll bar is moved, and the handler then gets null; a
    // scroll bar control passes its handle.
    CScrollBar* bar = l != 0 ? reinterpret_cast<CScrollBar*>(CWnd::FromHandle(HwndOf(static_cast<uintptr_t>(l)))) : nullptr;
    (Wnd(t)->*As<void (CWnd::*)(UINT, UINT, CScrollBar*)>(f))(LOWORD(w), pos, bar);
    return TRUE;
}

// The cast to short keeps the direction: 0xFF88 in the high word becomes -120, one notch toward
// the user.
BOOL CallWheel(CCmdTarget* t, AFX_PMSG f, WPARAM w, LPARAM l, LRESULT* r) {
    *r = (Wnd(t)->*As<BOOL (CWnd::*)(UINT, short, CPoint)>(f))(LOWORD(w), static_cast<short>(HIWORD(w)), PointOf(l));
    return TRUE;
}

BOOL CallSetCursor(CCmdTarget* t, AFX_PMSG f, WPARAM w, LPARAM l, LRESULT* r) {
    *r = (Wnd(t)->*As<BOOL (CWnd::*)(CWnd*, UINT, UINT)>(f))(CWnd::FromHandle(HwndOf(w)), LOWORD(l), HIWORD(l));
    return TRUE;
}

BOOL CallDcBool(CCmdTarget* t, AFX_PMSG f, WPARAM w, LPARAM, LRESULT* r) {
    *r = (Wnd(t)->*As<BOOL (CWnd::*)(CDC*)>(f))(CDC::FromHandle(HDC(static_cast<uint32_t>(w))));
    return TRUE;
}

BOOL CallShowWindow(CCmdTarget* t, AFX_PMSG f, WPARAM w, LPARAM l, LRESULT*) {
    (Wnd(t)->*As<void (CWnd::*)(BOOL, UINT)>(f))(static_cast<BOOL>(w), static_cast<UINT>(l));
    return TRUE;
}

BOOL CallInitMenu(CCmdTarget* t, AFX_PMSG f, WPARAM w, LPARAM, LRESULT*) {
    (Wnd(t)->*As<void (CWnd::*)(CMenu*)>(f))(CMenu::FromHandle(HMENU(static_cast<uint32_t>(w))));
    return TRUE;
}

BOOL CallInitMenuPopup(CCmdTarget* t, AFX_PMSG f, WPARAM w, LPARAM l, LRESULT*) {
    (Wnd(t)->*As<void (CWnd::*)(CMenu*, UINT, BOOL)>(f))(CMenu::FromHandle(HMENU(static_cast<uint32_t>(w))), LOWORD(l),
                                                          HIWORD(l));
    return TRUE;
}

// The subtraction gives the CTLCOLOR_ constants, from 0 for a message box to 6 for a static
// control (0x0138 - 0x0132). The returned brush handle becomes the message result, which the
// system uses to paint the background.
BOOL CallCtlColor(CCmdTarget* t, AFX_PMSG f, WPARAM w, LPARAM l, LRESULT* r) {
    HBRUSH brush = (Wnd(t)->*As<HBRUSH (CWnd::*)(CDC*, CWnd*, UINT)>(f))(
        CDC::FromHandle(HDC(static_cast<uint32_t>(w))), CWnd::FromHandle(HwndOf(static_cast<uintptr_t>(l))),
        ctlColorMessage - WM_CTLCOLORMSGBOX);
    *r = static_cast<LRESULT>(brush.value);
    return TRUE;
}

BOOL CallBool(CCmdTarget* t, AFX_PMSG f, WPARAM w, LPARAM, LRESULT*) {
    (Wnd(t)->*As<void (CWnd::*)(BOOL)>(f))(static_cast<BOOL>(w));
    return TRUE;
}

BOOL CallSetFont(CCmdTarget* t, AFX_PMSG f, WPARAM w, LPARAM l, LRESULT*) {
    (Wnd(t)->*As<void (CWnd::*)(CFont*, BOOL)>(f))(CFont::FromHandle(HFONT(static_cast<uint32_t>(w))),
                                                    static_cast<BOOL>(l));
    return TRUE;
}

BOOL CallMessage(CCmdTarget* t, AFX_PMSG f, WPARAM w, LPARAM l, LRESULT* r) {
    *r = (Wnd(t)->*As<LRESULT (CWnd::*)(WPARAM, LPARAM)>(f))(w, l);
    return TRUE;
}

}  // namespace vxp::afx
