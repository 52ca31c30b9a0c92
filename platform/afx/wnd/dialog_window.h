// CDialog: a dialog from a template of the resource module, run modal
// (DoModal) or modeless (Create), with its data exchanged by
// DoDataExchange.  The object is attached before the dialog's first
// message, so OnInitDialog and every handler reach it; a modeless dialog's
// object outlives its window, whose handle is null after WM_NCDESTROY.
#pragma once

#include <functional>

#include "platform/afx/wnd/wnd.h"

// The framework is the library's interface to the layer: all of it is exported.
#pragma GCC visibility push(default)

class CDataExchange;

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog() = default;
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    explicit CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);

    // The result EndDialog gave, or -1 when the dialog could not be made.
    virtual INT_PTR DoModal();
    // Made from a template; the window's own Create stays in reach.
    using CWnd::Create;
    virtual BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int nResult);

    // Loads the controls from the members (FALSE) or saves and validates
    // them (TRUE); FALSE when a field failed.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void GotoDlgCtrl(CWnd* pWndCtrl);
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void SetDefID(UINT nID);
    DWORD GetDefID() const;
    void MapDialogRect(LPRECT lpRect) const;
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
    void SetDlgItemText(int nID, LPCTSTR lpszString);
    int GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const;
    int GetDlgItemText(int nID, CString& rString) const;

    UINT m_nIDHelp = 0;

    // Owner-draw messages for controls with framework objects go to them.
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    afx_msg void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);

protected:
    // Creates the dialog window for this object; modal runs go through
    // the dialog manager's loop.
    INT_PTR RunFromTemplate(bool modal);

    LPCTSTR m_lpszTemplateName = nullptr;  // a MAKEINTRESOURCE id or a name
    CWnd* m_pParentWnd = nullptr;

    DECLARE_MESSAGE_MAP()
};

namespace vxp::afx {
// Runs create with wnd attached (and subclassed) to the first window it
// makes, before that window's first message.
INT_PTR CreateAttached(CWnd& wnd, const std::function<INT_PTR()>& create);
// The owner a dialog of the framework takes: its parent, else the main
// window, else the active window.
HWND DialogOwner(CWnd* parent);
}  // namespace vxp::afx

#pragma GCC visibility pop
