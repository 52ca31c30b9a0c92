// The framework's common dialogs: CColorDialog and CFileDialog (its save
// form; the open form asks the same way).  The object is attached to the
// dialog's window while it runs, so FromHandle of that window gives it.
#pragma once

#include <vector>

#include "platform/afx/wnd/dialog_window.h"

// The framework is the library's interface to the layer: all of it is exported.
#pragma GCC visibility push(default)

class CCommonDialog : public CDialog {
    DECLARE_DYNAMIC(CCommonDialog)
public:
    explicit CCommonDialog(CWnd* pParentWnd) : CDialog(static_cast<LPCTSTR>(nullptr), pParentWnd) {}

protected:
    // Runs the system's dialog with this object attached to its window.
    INT_PTR RunCommon(const std::function<BOOL()>& run);
};

class CColorDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CColorDialog)
public:
    explicit CColorDialog(COLORREF clrInit = 0, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);
    INT_PTR DoModal() override;
    COLORREF GetColor() const { return m_cc.rgbResult; }
    void SetCurrentColor(COLORREF clr);
    // The sixteen custom colours all colour dialogs share.
    static COLORREF* PASCAL GetSavedCustomColors();

    CHOOSECOLOR m_cc{};
};

class CFileDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    // The filter is "|"-separated description and pattern pairs, with or
    // without the closing "||".
    explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                         CWnd* pParentWnd = nullptr);
    INT_PTR DoModal() override;
    CString GetPathName() const { return CString(m_szFileName); }
    CString GetFileName() const;
    CString GetFileExt() const;

    OPENFILENAME m_ofn{};

private:
    BOOL m_bOpenFileDialog;
    std::vector<char> m_filter;  // the pairs, NUL-separated and ended by two
    CString m_strDefExt;
    char m_szFileName[MAX_PATH] = {};
    char m_szFileTitle[64] = {};
};

#pragma GCC visibility pop
