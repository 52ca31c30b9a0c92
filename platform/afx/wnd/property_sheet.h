// CPropertySheet and CPropertyPage: a dialog with a tab row of pages, each
// page a child dialog made on its first activation.  Leaving a page runs its
// OnKillActive (FALSE keeps it), entering one its OnSetActive.  The
// standard buttons OK, Cancel, Apply Now and Help are made for a modal sheet,
// and for a modeless one only while m_bModeless is FALSE during its WM_CREATE.
#pragma once

#include <vector>

#include "platform/afx/wnd/dialog_window.h"

// The framework is the library's interface to the layer: all of it is exported.
#pragma GCC visibility push(default)

class CPropertySheet;

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);

    // Base: reloads the controls from the members, except on the first
    // activation (OnInitDialog has loaded them).
    virtual BOOL OnSetActive();
    // Base: saves and validates the members (UpdateData(TRUE)).
    virtual BOOL OnKillActive();
    void OnOK() override;
    void OnCancel() override;
    virtual BOOL OnApply();
    // Enables the sheet's Apply Now button (while any page is modified).
    void SetModified(BOOL bChanged = TRUE);
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The tab text: the caption string, else the template's caption.
    CString m_strCaption;

    afx_msg void OnClose();

private:
    friend class CPropertySheet;
    BOOL CreatePage(CPropertySheet& sheet, POINT at);
    SIZE TemplateSize() const;
    CPropertySheet* m_pSheet = nullptr;
    bool m_bFirstActivation = true;
    bool m_bModified = false;

    DECLARE_MESSAGE_MAP()
};

class CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    CPropertySheet() = default;
    explicit CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    void AddPage(CPropertyPage* pPage);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(CPropertyPage* pPage) const;
    CPropertyPage* GetActivePage() const { return GetPage(GetActiveIndex()); }
    int GetActiveIndex() const;
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage) { return SetActivePage(GetPageIndex(pPage)); }
    void SetTitle(LPCTSTR lpszText, UINT nStyle = 0);
    // Presses OK, Cancel, Apply Now or Help (PSBTN_) as a click would.
    BOOL PressButton(int nButton);
    CWnd* GetTabControl() const;
    // Ends a modal sheet with the result (also 1109 and the like).
    void EndDialog(int nEndID);

    virtual INT_PTR DoModal();
    // dwStyle -1: a visible captioned popup with a system menu.
    using CWnd::Create;
    virtual BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = DWORD(-1), DWORD dwExStyle = 0);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // Read while the sheet's window is created: TRUE leaves the standard
    // buttons out.
    BOOL m_bModeless = TRUE;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnOK();
    afx_msg void OnCancel();
    afx_msg void OnApplyNow();
    afx_msg void OnHelp();

protected:
    friend class CPropertyPage;
    bool LeaveActivePage();
    void EnterPage(int nPage);
    void UpdateApplyNow();
    void EndSheet(int nResult);
    INT_PTR CreateSheetWindow(bool modal, DWORD style, DWORD exStyle);

    CString m_strCaption;
    CWnd* m_pParentWnd = nullptr;
    int m_nStartPage = 0;
    int m_nActive = -1;
    bool m_bRunningModal = false;
    std::vector<CPropertyPage*> m_pages;
    POINT m_pageOrigin{0, 0};

    DECLARE_MESSAGE_MAP()
};

#pragma GCC visibility pop
