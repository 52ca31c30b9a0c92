// Dialog data exchange: the DDX_ calls move a member to its control (load)
// or back (save and validate).  A field that fails validation shows the
// framework's own message box, gets the focus and ends the exchange.
#pragma once

#include "platform/afx/exceptions.h"
#include "platform/afx/wnd/wnd.h"

// The framework is the library's interface to the layer: all of it is exported.
#pragma GCC visibility push(default)

// What Fail throws to end an exchange; the user has been told already.
class CUserException : public CException {
    DECLARE_DYNAMIC(CUserException)
public:
    using CException::CException;
};
[[noreturn]] void AfxThrowUserException();

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

    // The control the exchange works on now, for Fail to focus.
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // Focuses the last prepared control and throws CUserException.
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    HWND m_idLastControl;
    BOOL m_bEditLastControl = FALSE;
};

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
// Shown with 6 significant digits.
void DDX_Text(CDataExchange* pDX, int nIDC, float& value);
// Shown with 15 significant digits.
void DDX_Text(CDataExchange* pDX, int nIDC, double& value);
// The index of the checked button of the group starting at nIDC, or -1.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
// Subclasses the control for the object on the first exchange.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

// A message box captioned with the application's name, owned by the
// active window.
int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = UINT(-1));

#pragma GCC visibility pop
