/*
 * Creates the standard controls, implements the wrapper members too long for the header, and hands
 * owner-draw requests to the objects that own the controls. Every Create goes through one helper
 * that differs only in window class and text. The Reflect functions turn the control named in a
 * parent's message into its framework object, test its type and call the matching virtual; a false
 * answer leaves the message to the caller.
 */
#include "platform/afx/wnd/controls.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

namespace {

BOOL CreateControl(CWnd& control, LPCTSTR className, LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent,
                   UINT id) {
    // WS_CHILD is added here, so callers need not pass it.
    return control.CreateEx(0, className, text, style | WS_CHILD, rect, parent, id);
}

// Shared by list and combo boxes, which differ only in their message numbers. The length is asked
// first so that the string can provide a large enough buffer.
template <class Control>
void ItemText(const Control& control, UINT lengthMessage, UINT textMessage, int index, CString& out) {
    int length = static_cast<int>(control.SendMessage(lengthMessage, static_cast<WPARAM>(static_cast<intptr_t>(index))));
    // Both controls answer an invalid index with -1; the caller then gets an empty string, not its
    // old content.
    if (length < 0) {
        out.Empty();
        return;
    }
    control.SendMessage(textMessage, static_cast<WPARAM>(static_cast<intptr_t>(index)),
                        reinterpret_cast<LPARAM>(out.GetBuffer(length)));
    // Must follow the message: it ends direct access to the buffer and fixes the string's length.
    out.ReleaseBuffer(length);
}

// Looks only among permanently attached objects, because a temporary wrapper would not be of the
// derived class whose overrides are wanted.
CWnd* ControlObject(HWND control) { return control ? CWnd::FromHandlePermanent(control) : nullptr; }

}  // namespace

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CreateControl(*this, "BUTTON", lpszCaption, dwStyle, rect, pParentWnd, nID);
}
// Draws nothing unless overridden, yet ReflectDrawItem still reports the item as handled.
void CButton::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CreateControl(*this, "EDIT", "", dwStyle, rect, pParentWnd, nID);
}
void CEdit::SetSel(int nStartChar, int nEndChar, BOOL) {
    // Negative positions keep their meaning to the control: 0 and -1 select all the text, and a
    // start of -1 removes the selection.
    SendMessage(EM_SETSEL, static_cast<WPARAM>(static_cast<intptr_t>(nStartChar)), nEndChar);
}
void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
    DWORD start = 0, end = 0;
    // The control writes full 32-bit positions through the two pointers, while its return value
    // has only 16 bits for each.
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    nStartChar = static_cast<int>(start);
    nEndChar = static_cast<int>(end);
}
void CEdit::ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo) {
    SendMessage(EM_REPLACESEL, static_cast<WPARAM>(bCanUndo), reinterpret_cast<LPARAM>(lpszNewText));
}

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CreateControl(*this, "STATIC", lpszText, dwStyle, rect, pParentWnd, nID);
}
HICON CStatic::SetIcon(HICON hIcon) {
    // The handle is a small wrapper around a number, so the message result is narrowed to 32 bits
    // and wrapped again.
    return HICON(static_cast<uint32_t>(SendMessage(STM_SETICON, hIcon.value)));
}
HICON CStatic::GetIcon() const { return HICON(static_cast<uint32_t>(SendMessage(STM_GETICON))); }

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CreateControl(*this, "LISTBOX", "", dwStyle, rect, pParentWnd, nID);
}
void CListBox::GetText(int nIndex, CString& rString) const { ItemText(*this, LB_GETTEXTLEN, LB_GETTEXT, nIndex, rString); }
int CListBox::GetSelItems(int nMaxItems, LPINT rgIndex) const {
    // A negative maximum becomes 0; converted directly to WPARAM it would be a huge count.
    return Int(LB_GETSELITEMS, static_cast<WPARAM>(std::max(nMaxItems, 0)), reinterpret_cast<LPARAM>(rgIndex));
}
void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
// Calls all items equal, so a sorted owner-drawn list without strings needs an override to get an
// order.
int CListBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CreateControl(*this, "COMBOBOX", "", dwStyle, rect, pParentWnd, nID);
}
void CComboBox::GetLBText(int nIndex, CString& rString) const {
    ItemText(*this, CB_GETLBTEXTLEN, CB_GETLBTEXT, nIndex, rString);
}
void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
int CComboBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }

BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CreateControl(*this, "SCROLLBAR", "", dwStyle, rect, pParentWnd, nID);
}
void CScrollBar::SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw) {
    ::SetScrollRange(m_hWnd, SB_CTL, nMinPos, nMaxPos, bRedraw);
    // Repaints without erasing the background first.
    if (bRedraw) Invalidate(FALSE);
}
BOOL CScrollBar::SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw) {
    if (lpScrollInfo == nullptr) return FALSE;
    SendMessage(SBM_SETSCROLLINFO, static_cast<WPARAM>(bRedraw), reinterpret_cast<LPARAM>(lpScrollInfo));
    // The message answers with the scroll position, where 0 is valid, so that result is not used
    // as a success flag.
    return TRUE;
}
BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask) {
    if (lpScrollInfo == nullptr) return FALSE;
    // Size and mask are overwritten here, so the caller need not fill them in.
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    lpScrollInfo->fMask = nMask;
    return ::GetScrollInfo(m_hWnd, SB_CTL, lpScrollInfo);
}

namespace vxp::afx {

bool ReflectDrawItem(LPDRAWITEMSTRUCT item) {
    // For a menu item hwndItem holds a menu handle, so it must not be looked up as a window.
    if (item == nullptr || item->CtlType == ODT_MENU) return false;
    CWnd* control = ControlObject(item->hwndItem);
    // dynamic_cast of a null pointer gives null, so a control without an object falls through to
    // the false answer.
    if (auto* button = dynamic_cast<CButton*>(control)) button->DrawItem(item);
    else if (auto* list = dynamic_cast<CListBox*>(control)) list->DrawItem(item);
    else if (auto* combo = dynamic_cast<CComboBox*>(control)) combo->DrawItem(item);
    else return false;
    return true;
}

bool ReflectMeasureItem(HWND parent, LPMEASUREITEMSTRUCT item) {
    if (item == nullptr || item->CtlType == ODT_MENU) return false;
    // This message carries the control's id but no window handle, which is why the parent is
    // needed to find it.
    CWnd* control = ControlObject(::GetDlgItem(parent, static_cast<int>(item->CtlID)));
    if (auto* list = dynamic_cast<CListBox*>(control)) list->MeasureItem(item);
    else if (auto* combo = dynamic_cast<CComboBox*>(control)) combo->MeasureItem(item);
    else return false;
    return true;
}

// The result is written only when a list or combo box object answered; on false it keeps the
// caller's value.
bool ReflectCompareItem(LPCOMPAREITEMSTRUCT item, LRESULT& result) {
    if (item == nullptr) return false;
    CWnd* control = ControlObject(item->hwndItem);
    if (auto* list = dynamic_cast<CListBox*>(control)) result = list->CompareItem(item);
    else if (auto* combo = dynamic_cast<CComboBox*>(control)) result = combo->CompareItem(item);
    else return false;
    return true;
}

}  // namespace vxp::afx
