// The framework's wrappers of the standard controls: each message of the
// control as a member, and the owner-draw members a parent's WM_DRAWITEM,
// WM_MEASUREITEM and WM_COMPAREITEM reach for an object that owns one.
#pragma once

#include "platform/afx/wnd/wnd.h"

// The framework is the library's interface to the layer: all of it is exported.
#pragma GCC visibility push(default)

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    // Each control's Create sits beside the window's own, which stays in reach.
    using CWnd::Create;
    BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // 0 is unchecked, 1 checked, and 2 the third state of a three-state button.
    int GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
    void SetCheck(int nCheck) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck)); }
    // A set of bits, to be tested one by one: a checked button with the focus gives 1 | 8 = 9.
    UINT GetState() const { return static_cast<UINT>(SendMessage(BM_GETSTATE)); }
    // Changes only the pressed look; the check mark stays as it is.
    void SetState(BOOL bHighlight) { SendMessage(BM_SETSTATE, static_cast<WPARAM>(bHighlight)); }
    // The low word holds the styles particular to buttons, the high word the general window
    // styles: 0x40000003 gives 3.
    UINT GetButtonStyle() const { return GetStyle() & 0xFFFF; }
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE) { SendMessage(BM_SETSTYLE, nStyle, bRedraw); }
    // Reached through ReflectDrawItem when the parent gets WM_DRAWITEM for a button with the
    // owner-draw style.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
};

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Limits what the user can type, not text the program sets; 0 selects the control's own
    // maximum.
    void SetLimitText(UINT nMax) { SendMessage(EM_LIMITTEXT, nMax); }
    void LimitText(int nChars = 0) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(nChars)); }
    UINT GetLimitText() const { return static_cast<UINT>(SendMessage(EM_GETLIMITTEXT)); }
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void GetSel(int& nStartChar, int& nEndChar) const;
    // Start is in the low word and end in the high word: 2 to 5 gives 0x00050002. Positions above
    // 65535 do not fit, so long texts need the overload with two references.
    DWORD GetSel() const { return static_cast<DWORD>(SendMessage(EM_GETSEL)); }
    // With nothing selected, the text is inserted at the caret.
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
    BOOL SetReadOnly(BOOL bReadOnly = TRUE) { return static_cast<BOOL>(SendMessage(EM_SETREADONLY, bReadOnly)); }
    // The control raises this flag when the user edits; SetModify(FALSE) lowers it, for instance
    // after saving.
    BOOL GetModify() const { return static_cast<BOOL>(SendMessage(EM_GETMODIFY)); }
    void SetModify(BOOL bModified = TRUE) { SendMessage(EM_SETMODIFY, bModified); }
};

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    using CWnd::Create;
    // Labels created with the default share one id, so give a label its own if the parent must
    // find it by id.
    BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xFFFF);
    // Answers the icon shown before, so the caller can still release it if it owns it.
    HICON SetIcon(HICON hIcon);
    HICON GetIcon() const;
};

// Most members send one message and pass its answer on. Failures arrive as negative values (LB_ERR
// is -1), so check an index or count before using it.
class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)
public:
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetCount() const { return Int(LB_GETCOUNT); }
    // In a sorted list the new item need not be last; use the returned index for SetItemData.
    int AddString(LPCTSTR lpszItem) { return Int(LB_ADDSTRING, 0, Text(lpszItem)); }
    // Index -1 appends. The list is not sorted again, even with the sort style.
    int InsertString(int nIndex, LPCTSTR lpszItem) { return Int(LB_INSERTSTRING, Index(nIndex), Text(lpszItem)); }
    // Later items move down by one, so delete several from the highest index to the lowest.
    // Answers the number of items left.
    int DeleteString(UINT nIndex) { return Int(LB_DELETESTRING, nIndex); }
    void ResetContent() { SendMessage(LB_RESETCONTENT); }
    // The buffer must hold GetTextLen(nIndex) + 1 characters, as the control writes the terminator
    // too; the CString overload sizes its own.
    int GetText(int nIndex, LPTSTR lpszBuffer) const { return Int(LB_GETTEXT, Index(nIndex), Text(lpszBuffer)); }
    void GetText(int nIndex, CString& rString) const;
    int GetTextLen(int nIndex) const { return Int(LB_GETTEXTLEN, Index(nIndex)); }
    int GetCurSel() const { return Int(LB_GETCURSEL); }
    // Index -1 clears the selection and also answers LB_ERR, which is then no failure.
    int SetCurSel(int nSelect) { return Int(LB_SETCURSEL, Index(nSelect)); }
    int GetSel(int nIndex) const { return Int(LB_GETSEL, Index(nIndex)); }
    // This message takes the flag first and the index second, unlike its neighbours. It is for
    // multiple-selection lists, where index -1 applies to all items.
    int SetSel(int nIndex, BOOL bSelect = TRUE) { return Int(LB_SETSEL, static_cast<WPARAM>(bSelect), nIndex); }
    int GetSelCount() const { return Int(LB_GETSELCOUNT); }
    // rgIndex needs room for nMaxItems values; the answer says how many were written.
    int GetSelItems(int nMaxItems, LPINT rgIndex) const;
    // Bypasses Int because item data may be a pointer, which a cast to int would cut. A stored -1
    // looks the same as LB_ERR.
    DWORD_PTR GetItemData(int nIndex) const { return static_cast<DWORD_PTR>(SendMessage(LB_GETITEMDATA, Index(nIndex))); }
    int SetItemData(int nIndex, DWORD_PTR dwItemData) { return Int(LB_SETITEMDATA, Index(nIndex), static_cast<LPARAM>(dwItemData)); }
    // The search starts after nIndexStart and wraps round to the top; -1 searches from the first
    // item. Case is ignored.
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const { return Int(LB_FINDSTRINGEXACT, Index(nIndexStart), Text(lpszFind)); }
    int GetTopIndex() const { return Int(LB_GETTOPINDEX); }
    int SetTopIndex(int nIndex) { return Int(LB_SETTOPINDEX, Index(nIndex)); }
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    // Negative when the first item sorts before the second, 0 when equal, positive when after.
    virtual int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct);

private:
    // Narrowing to int keeps the control's negative error codes negative; meant for counts,
    // indices and status, not for item data.
    int Int(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return static_cast<int>(SendMessage(message, wParam, lParam));
    }
    // Widens with the sign kept, so -1 reaches the control as -1 in a 64-bit parameter.
    static WPARAM Index(int index) { return static_cast<WPARAM>(static_cast<intptr_t>(index)); }
    // Passes the address itself. GetText uses it for its output buffer too, which the control then
    // writes to.
    static LPARAM Text(LPCTSTR text) { return reinterpret_cast<LPARAM>(text); }
};

// Follows the list box wrapper with the CB_ messages, and has its own conversion helpers because
// those of CListBox are private. CB_ERR is likewise -1.
class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)
public:
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetCount() const { return Int(CB_GETCOUNT); }
    int AddString(LPCTSTR lpszString) { return Int(CB_ADDSTRING, 0, Text(lpszString)); }
    int InsertString(int nIndex, LPCTSTR lpszString) { return Int(CB_INSERTSTRING, Index(nIndex), Text(lpszString)); }
    int DeleteString(UINT nIndex) { return Int(CB_DELETESTRING, nIndex); }
    void ResetContent() { SendMessage(CB_RESETCONTENT); }
    int GetCurSel() const { return Int(CB_GETCURSEL); }
    int SetCurSel(int nSelect) { return Int(CB_SETCURSEL, Index(nSelect)); }
    // The buffer must hold GetLBTextLen(nIndex) + 1 characters.
    int GetLBText(int nIndex, LPTSTR lpszText) const { return Int(CB_GETLBTEXT, Index(nIndex), Text(lpszText)); }
    void GetLBText(int nIndex, CString& rString) const;
    int GetLBTextLen(int nIndex) const { return Int(CB_GETLBTEXTLEN, Index(nIndex)); }
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const { return Int(CB_FINDSTRINGEXACT, Index(nIndexStart), Text(lpszFind)); }
    // Matches the beginning of an item and selects it, whereas FindStringExact needs the whole
    // text and leaves the selection alone.
    int SelectString(int nStartAfter, LPCTSTR lpszString) { return Int(CB_SELECTSTRING, Index(nStartAfter), Text(lpszString)); }
    // Kept at full width for the same reason as in the list box: the value may be a pointer.
    DWORD_PTR GetItemData(int nIndex) const { return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, Index(nIndex))); }
    int SetItemData(int nIndex, DWORD_PTR dwItemData) { return Int(CB_SETITEMDATA, Index(nIndex), static_cast<LPARAM>(dwItemData)); }
    int GetItemHeight(int nIndex) const { return Int(CB_GETITEMHEIGHT, Index(nIndex)); }
    // Index -1 means the selection field, not an item of the list.
    int SetItemHeight(int nIndex, UINT cyItemHeight) { return Int(CB_SETITEMHEIGHT, Index(nIndex), cyItemHeight); }
    void ShowDropDown(BOOL bShowIt = TRUE) { SendMessage(CB_SHOWDROPDOWN, static_cast<WPARAM>(bShowIt)); }
    BOOL GetDroppedState() const { return static_cast<BOOL>(SendMessage(CB_GETDROPPEDSTATE)); }
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    virtual int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct);

private:
    int Int(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return static_cast<int>(SendMessage(message, wParam, lParam));
    }
    static WPARAM Index(int index) { return static_cast<WPARAM>(static_cast<intptr_t>(index)); }
    static LPARAM Text(LPCTSTR text) { return reinterpret_cast<LPARAM>(text); }
};

class CScrollBar : public CWnd {
    DECLARE_DYNAMIC(CScrollBar)
public:
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // The leading :: is needed, since the member's name hides the system function. SB_CTL says
    // that the window is itself the scroll bar, not one that has bars at its edges.
    int GetScrollPos() const { return ::GetScrollPos(m_hWnd, SB_CTL); }
    // Answers the position before the change.
    int SetScrollPos(int nPos, BOOL bRedraw = TRUE) { return static_cast<int>(SendMessage(SBM_SETPOS, static_cast<WPARAM>(nPos), bRedraw)); }
    void GetScrollRange(LPINT lpMinPos, LPINT lpMaxPos) const { ::GetScrollRange(m_hWnd, SB_CTL, lpMinPos, lpMaxPos); }
    void SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    BOOL SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
    // nMask picks the fields to fetch; those left out keep what the caller had in them.
    BOOL GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL);
    void ShowScrollBar(BOOL bShow = TRUE) { ::ShowScrollBar(m_hWnd, SB_CTL, bShow); }
    // The flags name the arrows to disable, so the default of none enables both.
    BOOL EnableScrollBar(UINT nArrowFlags = ESB_ENABLE_BOTH) { return ::EnableScrollBar(m_hWnd, SB_CTL, nArrowFlags); }
};

namespace vxp::afx {
// A parent's owner-draw messages for a control with a framework object go
// to that object; false when the control has none that takes them.
bool ReflectDrawItem(LPDRAWITEMSTRUCT item);
// Has no case for buttons: only list and combo boxes are asked for item sizes.
bool ReflectMeasureItem(HWND parent, LPMEASUREITEMSTRUCT item);
bool ReflectCompareItem(LPCOMPAREITEMSTRUCT item, LRESULT& result);
}  // namespace vxp::afx

#pragma GCC visibility pop
