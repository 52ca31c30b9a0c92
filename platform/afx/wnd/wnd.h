// CWnd: the framework's window object.  A CWnd is attached to its window
// handle (the permanent handle map) while the window lives; FromHandle gives
// a temporary wrapper for a window no CWnd owns, deleted at idle time.  The
// window's messages reach WindowProc through AfxWndProc and are dispatched by
// the message map; what no entry handles goes to the window's previous
// procedure (the class's, or DefWindowProc).
#pragma once

#include "platform/afx/cstring.h"
#include "platform/afx/gdi/cdc.h"
#include "platform/afx/rect.h"
#include "platform/afx/wnd/cmd_target.h"

// CWnd's friend that attaches a window as it is made: the layer's own, so
// first named outside the exported part.
struct CWndCreation;

// The framework is the library's interface to the layer: all of it is exported.
#pragma GCC visibility push(default)

class CMenu;
class CScrollBar;

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

class CWnd : public CCmdTarget {
    DECLARE_DYNCREATE(CWnd)
public:
    HWND m_hWnd;

    CWnd() = default;
    // Destroys a window it still owns.
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    operator HWND() const { return m_hWnd; }
    HWND GetSafeHwnd() const { return m_hWnd; }

    static CWnd* PASCAL FromHandle(HWND hWnd);
    static CWnd* PASCAL FromHandlePermanent(HWND hWnd);
    static void PASCAL DeleteTempMap();
    BOOL Attach(HWND hWndNew);
    HWND Detach();
    // Takes over a window made elsewhere: its messages come here first.
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    HWND UnsubclassWindow();

    // Creation.  The window is attached before its first message, so
    // WM_CREATE reaches the message map.
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, void* pContext = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                  int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
    virtual BOOL DestroyWindow();
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // After WM_NCDESTROY, with the window detached: where a self-owning
    // window deletes itself.
    virtual void PostNcDestroy() {}

    // Messages.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // The current message, passed on to the default procedure.
    LRESULT Default();
    static const MSG* PASCAL GetCurrentMessage();

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    // Window state.
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int nID);
    CWnd* GetDlgItem(int nID) const;
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* pWndNewParent);
    CWnd* GetTopLevelParent() const;
    CWnd* GetOwner() const;
    CWnd* GetWindow(UINT nCmd) const;
    CWnd* GetTopWindow() const;
    CWnd* GetNextWindow(UINT nFlag = GW_HWNDNEXT) const;
    BOOL IsChild(const CWnd* pWnd) const;
    static CWnd* PASCAL GetDesktopWindow();
    static CWnd* PASCAL WindowFromPoint(POINT point);
    CWnd* ChildWindowFromPoint(POINT point) const;

    void SetWindowText(LPCTSTR lpszString);
    int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const;
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const;

    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    void BringWindowToTop();
    void GetWindowRect(LPRECT lpRect) const;
    void GetClientRect(LPRECT lpRect) const;
    void ClientToScreen(LPPOINT lpPoint) const;
    void ClientToScreen(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const;
    void ScreenToClient(LPRECT lpRect) const;
    void MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const;
    void MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const;

    // Painting.
    CDC* GetDC();
    CDC* GetWindowDC();
    int ReleaseDC(CDC* pDC);
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void InvalidateRgn(CRgn* pRgn, BOOL bErase = TRUE);
    void ValidateRect(LPCRECT lpRect);
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT lpRectUpdate = nullptr, CRgn* prgnUpdate = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    void SetRedraw(BOOL bRedraw = TRUE);
    BOOL GetUpdateRect(LPRECT lpRect, BOOL bErase = FALSE);

    // Input.
    CWnd* SetFocus();
    static CWnd* PASCAL GetFocus();
    CWnd* SetCapture();
    static CWnd* PASCAL GetCapture();
    CWnd* SetActiveWindow();
    static CWnd* PASCAL GetActiveWindow();
    BOOL SetForegroundWindow();
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer);
    BOOL KillTimer(UINT_PTR nIDEvent);

    // Scroll bars.
    int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE);
    int GetScrollPos(int nBar) const;
    void SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    void GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const;
    BOOL SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
    BOOL GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL);
    void ShowScrollBar(UINT nBar, BOOL bShow = TRUE);
    BOOL EnableScrollBar(int nSBFlags, UINT nArrowFlags = ESB_ENABLE_BOTH);

    // Menus, boxes, help.
    CMenu* GetMenu() const;
    BOOL SetMenu(CMenu* pMenu);
    int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = nullptr, UINT nType = MB_OK);
    void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);

    // Default handlers: each passes the current message on.
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnNcDestroy();
    afx_msg void OnClose();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMove(int x, int y);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnInitMenu(CMenu* pMenu);
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnSetFont(CFont* pFont, BOOL bRedraw);

protected:
    WNDPROC m_pfnSuper = nullptr;  // the procedure before ours

    DECLARE_MESSAGE_MAP()

private:
    friend LRESULT CALLBACK AfxWndProc(HWND, UINT, WPARAM, LPARAM);
    friend struct CWndCreation;
    void AttachCreated(HWND hWnd);
};

// WM_CTLCOLORxxx all reach the one ON_WM_CTLCOLOR entry under this number.
#define WM_CTLCOLOR 0x0019

namespace vxp::afx {
// The message-cracking calls of the ON_WM_ entries, one per handler shape.
BOOL CallVoidV(CCmdTarget*, AFX_PMSG, WPARAM, LPARAM, LRESULT*);
BOOL CallCreate(CCmdTarget*, AFX_PMSG, WPARAM, LPARAM, LRESULT*);
BOOL CallMouse(CCmdTarget*, AFX_PMSG, WPARAM, LPARAM, LRESULT*);
BOOL CallSize(CCmdTarget*, AFX_PMSG, WPARAM, LPARAM, LRESULT*);
BOOL CallMove(CCmdTarget*, AFX_PMSG, WPARAM, LPARAM, LRESULT*);
BOOL CallWndFromW(CCmdTarget*, AFX_PMSG, WPARAM, LPARAM, LRESULT*);
BOOL CallWndFromL(CCmdTarget*, AFX_PMSG, WPARAM, LPARAM, LRESULT*);
BOOL CallUintResult(CCmdTarget*, AFX_PMSG, WPARAM, LPARAM, LRESULT*);
BOOL CallKey(CCmdTarget*, AFX_PMSG, WPARAM, LPARAM, LRESULT*);
BOOL CallActivate(CCmdTarget*, AFX_PMSG, WPARAM, LPARAM, LRESULT*);
template <class Record>
BOOL CallPointerL(CCmdTarget* target, AFX_PMSG handler, WPARAM, LPARAM lParam, LRESULT*) {
    (static_cast<CWnd*>(target)->*HandlerAs<void (CWnd::*)(Record*)>(handler))(reinterpret_cast<Record*>(lParam));
    return TRUE;
}
BOOL CallTimer(CCmdTarget*, AFX_PMSG, WPARAM, LPARAM, LRESULT*);
BOOL CallScroll(CCmdTarget*, AFX_PMSG, WPARAM, LPARAM, LRESULT*);
BOOL CallWheel(CCmdTarget*, AFX_PMSG, WPARAM, LPARAM, LRESULT*);
BOOL CallSetCursor(CCmdTarget*, AFX_PMSG, WPARAM, LPARAM, LRESULT*);
BOOL CallDcBool(CCmdTarget*, AFX_PMSG, WPARAM, LPARAM, LRESULT*);
BOOL CallShowWindow(CCmdTarget*, AFX_PMSG, WPARAM, LPARAM, LRESULT*);
BOOL CallInitMenu(CCmdTarget*, AFX_PMSG, WPARAM, LPARAM, LRESULT*);
BOOL CallInitMenuPopup(CCmdTarget*, AFX_PMSG, WPARAM, LPARAM, LRESULT*);
template <class Record>
BOOL CallItemStruct(CCmdTarget* target, AFX_PMSG handler, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    (static_cast<CWnd*>(target)->*HandlerAs<void (CWnd::*)(int, Record*)>(handler))(
        static_cast<int>(wParam), reinterpret_cast<Record*>(lParam));
    *result = TRUE;
    return TRUE;
}
BOOL CallCtlColor(CCmdTarget*, AFX_PMSG, WPARAM, LPARAM, LRESULT*);
BOOL CallBool(CCmdTarget*, AFX_PMSG, WPARAM, LPARAM, LRESULT*);
BOOL CallSetFont(CCmdTarget*, AFX_PMSG, WPARAM, LPARAM, LRESULT*);
BOOL CallMessage(CCmdTarget*, AFX_PMSG, WPARAM, LPARAM, LRESULT*);
}  // namespace vxp::afx

#define VX_ON_WM(message, call, type, memberFxn) \
    {message, 0, 0, 0, &::vxp::afx::call, ::vxp::afx::MapHandler(static_cast<type>(&ThisClass::memberFxn))},

#define ON_WM_CREATE() VX_ON_WM(WM_CREATE, CallCreate, int (CWnd::*)(LPCREATESTRUCT), OnCreate)
#define ON_WM_DESTROY() VX_ON_WM(WM_DESTROY, CallVoidV, void (CWnd::*)(), OnDestroy)
#define ON_WM_NCDESTROY() VX_ON_WM(WM_NCDESTROY, CallVoidV, void (CWnd::*)(), OnNcDestroy)
#define ON_WM_CLOSE() VX_ON_WM(WM_CLOSE, CallVoidV, void (CWnd::*)(), OnClose)
#define ON_WM_PAINT() VX_ON_WM(WM_PAINT, CallVoidV, void (CWnd::*)(), OnPaint)
#define ON_WM_ERASEBKGND() VX_ON_WM(WM_ERASEBKGND, CallDcBool, BOOL (CWnd::*)(CDC*), OnEraseBkgnd)
#define ON_WM_SIZE() VX_ON_WM(WM_SIZE, CallSize, void (CWnd::*)(UINT, int, int), OnSize)
#define ON_WM_MOVE() VX_ON_WM(WM_MOVE, CallMove, void (CWnd::*)(int, int), OnMove)
#define ON_WM_SHOWWINDOW() VX_ON_WM(WM_SHOWWINDOW, CallShowWindow, void (CWnd::*)(BOOL, UINT), OnShowWindow)
#define ON_WM_WINDOWPOSCHANGING() \
    VX_ON_WM(WM_WINDOWPOSCHANGING, CallPointerL<WINDOWPOS>, void (CWnd::*)(WINDOWPOS*), OnWindowPosChanging)
#define ON_WM_WINDOWPOSCHANGED() \
    VX_ON_WM(WM_WINDOWPOSCHANGED, CallPointerL<WINDOWPOS>, void (CWnd::*)(WINDOWPOS*), OnWindowPosChanged)
#define ON_WM_GETMINMAXINFO() VX_ON_WM(WM_GETMINMAXINFO, CallPointerL<MINMAXINFO>, void (CWnd::*)(MINMAXINFO*), OnGetMinMaxInfo)
#define ON_WM_ACTIVATE() VX_ON_WM(WM_ACTIVATE, CallActivate, void (CWnd::*)(UINT, CWnd*, BOOL), OnActivate)
#define ON_WM_SETFOCUS() VX_ON_WM(WM_SETFOCUS, CallWndFromW, void (CWnd::*)(CWnd*), OnSetFocus)
#define ON_WM_KILLFOCUS() VX_ON_WM(WM_KILLFOCUS, CallWndFromW, void (CWnd::*)(CWnd*), OnKillFocus)
#define ON_WM_CAPTURECHANGED() VX_ON_WM(WM_CAPTURECHANGED, CallWndFromL, void (CWnd::*)(CWnd*), OnCaptureChanged)
#define ON_WM_GETDLGCODE() VX_ON_WM(WM_GETDLGCODE, CallUintResult, UINT (CWnd::*)(), OnGetDlgCode)
#define ON_WM_KEYDOWN() VX_ON_WM(WM_KEYDOWN, CallKey, void (CWnd::*)(UINT, UINT, UINT), OnKeyDown)
#define ON_WM_KEYUP() VX_ON_WM(WM_KEYUP, CallKey, void (CWnd::*)(UINT, UINT, UINT), OnKeyUp)
#define ON_WM_CHAR() VX_ON_WM(WM_CHAR, CallKey, void (CWnd::*)(UINT, UINT, UINT), OnChar)
#define ON_WM_SYSKEYDOWN() VX_ON_WM(WM_SYSKEYDOWN, CallKey, void (CWnd::*)(UINT, UINT, UINT), OnSysKeyDown)
#define ON_WM_SYSKEYUP() VX_ON_WM(WM_SYSKEYUP, CallKey, void (CWnd::*)(UINT, UINT, UINT), OnSysKeyUp)
#define ON_WM_MOUSEMOVE() VX_ON_WM(WM_MOUSEMOVE, CallMouse, void (CWnd::*)(UINT, CPoint), OnMouseMove)
#define ON_WM_LBUTTONDOWN() VX_ON_WM(WM_LBUTTONDOWN, CallMouse, void (CWnd::*)(UINT, CPoint), OnLButtonDown)
#define ON_WM_LBUTTONUP() VX_ON_WM(WM_LBUTTONUP, CallMouse, void (CWnd::*)(UINT, CPoint), OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() VX_ON_WM(WM_LBUTTONDBLCLK, CallMouse, void (CWnd::*)(UINT, CPoint), OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() VX_ON_WM(WM_RBUTTONDOWN, CallMouse, void (CWnd::*)(UINT, CPoint), OnRButtonDown)
#define ON_WM_RBUTTONUP() VX_ON_WM(WM_RBUTTONUP, CallMouse, void (CWnd::*)(UINT, CPoint), OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() VX_ON_WM(WM_RBUTTONDBLCLK, CallMouse, void (CWnd::*)(UINT, CPoint), OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() VX_ON_WM(WM_MBUTTONDOWN, CallMouse, void (CWnd::*)(UINT, CPoint), OnMButtonDown)
#define ON_WM_MBUTTONUP() VX_ON_WM(WM_MBUTTONUP, CallMouse, void (CWnd::*)(UINT, CPoint), OnMButtonUp)
#define ON_WM_MBUTTONDBLCLK() VX_ON_WM(WM_MBUTTONDBLCLK, CallMouse, void (CWnd::*)(UINT, CPoint), OnMButtonDblClk)
#define ON_WM_NCLBUTTONDOWN() VX_ON_WM(WM_NCLBUTTONDOWN, CallMouse, void (CWnd::*)(UINT, CPoint), OnNcLButtonDown)
#define ON_WM_MOUSEWHEEL() VX_ON_WM(WM_MOUSEWHEEL, CallWheel, BOOL (CWnd::*)(UINT, short, CPoint), OnMouseWheel)
#define ON_WM_SETCURSOR() VX_ON_WM(WM_SETCURSOR, CallSetCursor, BOOL (CWnd::*)(CWnd*, UINT, UINT), OnSetCursor)
#define ON_WM_HSCROLL() VX_ON_WM(WM_HSCROLL, CallScroll, void (CWnd::*)(UINT, UINT, CScrollBar*), OnHScroll)
#define ON_WM_VSCROLL() VX_ON_WM(WM_VSCROLL, CallScroll, void (CWnd::*)(UINT, UINT, CScrollBar*), OnVScroll)
#define ON_WM_TIMER() VX_ON_WM(WM_TIMER, CallTimer, void (CWnd::*)(UINT_PTR), OnTimer)
#define ON_WM_INITMENU() VX_ON_WM(WM_INITMENU, CallInitMenu, void (CWnd::*)(CMenu*), OnInitMenu)
#define ON_WM_INITMENUPOPUP() \
    VX_ON_WM(WM_INITMENUPOPUP, CallInitMenuPopup, void (CWnd::*)(CMenu*, UINT, BOOL), OnInitMenuPopup)
#define ON_WM_MEASUREITEM() \
    VX_ON_WM(WM_MEASUREITEM, CallItemStruct<MEASUREITEMSTRUCT>, void (CWnd::*)(int, LPMEASUREITEMSTRUCT), OnMeasureItem)
#define ON_WM_DRAWITEM() VX_ON_WM(WM_DRAWITEM, CallItemStruct<DRAWITEMSTRUCT>, void (CWnd::*)(int, LPDRAWITEMSTRUCT), OnDrawItem)
#define ON_WM_CTLCOLOR() VX_ON_WM(WM_CTLCOLOR, CallCtlColor, HBRUSH (CWnd::*)(CDC*, CWnd*, UINT), OnCtlColor)
#define ON_WM_ENABLE() VX_ON_WM(WM_ENABLE, CallBool, void (CWnd::*)(BOOL), OnEnable)
#define ON_WM_SETFONT() VX_ON_WM(WM_SETFONT, CallSetFont, void (CWnd::*)(CFont*, BOOL), OnSetFont)
// A message of the program's own: LRESULT handler(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn) \
    VX_ON_WM(message, CallMessage, LRESULT (CWnd::*)(WPARAM, LPARAM), memberFxn)

#pragma GCC visibility pop
