/*
 * Moves values between a dialog's members and its controls, one DDX_ call per field, in the
 * direction m_bSaveAndValidate gives. Each control is prepared before it is used, which records it
 * in the CDataExchange as the one to focus if its field fails. A number that does not parse or is
 * out of range goes to FailWith, which shows the prompt and throws through Fail. The member then
 * keeps its old value, and the fields after it are not reached.
 */
#include "platform/afx/wnd/data_exchange.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/afx/winapp.h"

IMPLEMENT_DYNAMIC(CUserException, CException)

void AfxThrowUserException() { throw new CUserException; }

namespace {

constexpr const char* kParseInteger = "Please enter an integer.";
constexpr const char* kParseNumber = "Please enter a number.";

// Gives empty text when there is no wrapper for the control; the number exchanges then reject it
// as having no digits.
CString ControlText(HWND control) {
    CString text;
    if (CWnd* wnd = CWnd::FromHandle(control)) wnd->GetWindowText(text);
    return text;
}

// The whole text, spaces around it allowed, as a number; false otherwise.
template <class Number, class Parse>
bool ParseAll(const CString& text, Number& out, Parse parse) {
    const char* start = text;
    char* end = nullptr;
    // strtol and strtod set errno on a range error but do not clear it on success, so a stale
    // ERANGE would fail a good number.
    errno = 0;
    out = parse(start, &end);
    // With no digits end stays at start. " 12 " passes, while "12a" stops at the a and fails
    // below.
    if (end == start || errno == ERANGE) return false;
    while (*end == ' ' || *end == '\t') ++end;
    return *end == '\0';
}

// The prompt has to come before Fail, which throws. Callers store the parsed value right after
// this call, relying on it not to return.
void FailWith(CDataExchange* pDX, const char* prompt) {
    AfxMessageBox(prompt, MB_ICONEXCLAMATION);
    pDX->Fail();
}

// Parses as double for float members too, so 1e39 is still finite here and is caught by limit
// before the narrowing cast. strtod also accepts "inf" and "nan", which the isfinite test turns
// away.
template <class Real>
void ExchangeReal(CDataExchange* pDX, int nIDC, Real& value, int digits, double limit) {
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        char text[64];
        std::snprintf(text, sizeof(text), "%.*g", digits, static_cast<double>(value));
        ::SetWindowText(control, text);
        return;
    }
    double parsed = 0;
    if (!ParseAll(ControlText(control), parsed, [](const char* s, char** e) { return std::strtod(s, e); }) ||
        !std::isfinite(parsed) || std::fabs(parsed) > limit)
        FailWith(pDX, kParseNumber);
    value = static_cast<Real>(parsed);
}

// Radio buttons of a group in tab order: newer siblings sit above older ones.
HWND NextInOrder(HWND control) { return ::GetWindow(control, GW_HWNDPREV); }
bool IsRadio(HWND control) { return (::SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0; }

}  // namespace

HWND CDataExchange::PrepareCtrl(int nIDC) {
    m_idLastControl = ::GetDlgItem(m_pDlgWnd->GetSafeHwnd(), nIDC);
    m_bEditLastControl = FALSE;
    return m_idLastControl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
    HWND control = PrepareCtrl(nIDC);
    // Must follow PrepareCtrl, which clears the flag. Fail selects text only in controls prepared
    // this way.
    m_bEditLastControl = TRUE;
    return control;
}

void CDataExchange::Fail() {
    if (m_bSaveAndValidate && m_idLastControl && ::IsWindow(m_idLastControl)) {
        ::SetFocus(m_idLastControl);
        // Selects the whole text, so typing replaces the rejected entry.
        if (m_bEditLastControl) ::SendMessage(m_idLastControl, EM_SETSEL, 0, -1);
    }
    AfxThrowUserException();
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = ControlText(control);
    else
        ::SetWindowText(control, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        // Holds the longest int, -2147483648, and its terminator: 12 characters.
        char text[16];
        std::snprintf(text, sizeof(text), "%d", value);
        ::SetWindowText(control, text);
        return;
    }
    long parsed = 0;
    // Where long has 64 bits, 3000000000 parses without ERANGE, and the range test rejects it
    // before the cast.
    if (!ParseAll(ControlText(control), parsed, [](const char* s, char** e) { return std::strtol(s, e, 10); }) ||
        parsed < INT32_MIN || parsed > INT32_MAX)
        FailWith(pDX, kParseInteger);
    value = static_cast<int>(parsed);
}

void DDX_Text(CDataExchange* pDX, int nIDC, float& value) { ExchangeReal(pDX, nIDC, value, FLT_DIG, FLT_MAX); }
void DDX_Text(CDataExchange* pDX, int nIDC, double& value) { ExchangeReal(pDX, nIDC, value, DBL_DIG, DBL_MAX); }

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
    HWND first = pDX->PrepareCtrl(nIDC);
    // Stays -1 when no button of the group is checked.
    if (pDX->m_bSaveAndValidate) value = -1;
    int index = 0;
    for (HWND control = first; control; control = NextInOrder(control)) {
        // The next control with WS_GROUP starts another group; the first one carries the style
        // itself and is exempt.
        if (control != first && (::GetWindowLong(control, GWL_STYLE) & WS_GROUP)) break;
        // Other controls between the buttons take no index: with radio, label, radio, the second
        // radio is 1.
        if (!IsRadio(control)) continue;
        if (pDX->m_bSaveAndValidate) {
            if (::SendMessage(control, BM_GETCHECK, 0, 0) == BST_CHECKED) value = index;
        } else {
            ::SendMessage(control, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        ++index;
    }
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessage(control, BM_GETCHECK, 0, 0));
    else
        ::SendMessage(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
    HWND control = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = ControlText(control);
        return;
    }
    // Searches from the top of the list; a value that selects no item is set as the control's text
    // instead.
    if (::SendMessage(control, CB_SELECTSTRING, WPARAM(-1), reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(value))) == CB_ERR)
        ::SetWindowText(control, value);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    // DoDataExchange runs again on each UpdateData, and an object that already has a window must
    // not be subclassed twice.
    if (rControl.GetSafeHwnd()) return;
    HWND control = pDX->PrepareCtrl(nIDC);
    if (control) rControl.SubclassWindow(control);
}

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT) {
    CWinApp* app = AfxGetApp();
    return ::MessageBox(::GetActiveWindow(), lpszText, app != nullptr ? app->m_pszAppName : nullptr, nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
    CString prompt;
    prompt.LoadString(nIDPrompt);
    // Without a help id of its own, the prompt's id serves as one.
    return AfxMessageBox(prompt, nType, nIDHelp == UINT(-1) ? nIDPrompt : nIDHelp);
}
