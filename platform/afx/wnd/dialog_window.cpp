/*
 * Runs dialogs made from templates and ties each window to its CDialog while it is being created.
 * RunFromTemplate creates through CreateAttached, which installs a hook that subclasses the first
 * new window to the object, so WM_INITDIALOG already arrives in WindowProc. OnInitDialog then
 * loads the controls through UpdateData, and OnOK saves them the same way and closes the dialog
 * only if that succeeds. The pending object is kept per thread, and CreateAttached saves and
 * restores it so that creations can nest.
 */
#include "platform/afx/wnd/dialog_window.h"

#include "platform/afx/winapp.h"
#include "platform/afx/wnd/controls.h"
#include "platform/afx/wnd/data_exchange.h"
#include "platform/user/creation_hook.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
END_MESSAGE_MAP()

namespace {

// The object whose window is being made: the first window created next
// is its window, attached before any message reaches it.
thread_local CWnd* attaching = nullptr;

void AttachFirstWindow(HWND hwnd) {
    CWnd* wnd = attaching;
    // Cleared before subclassing, so the windows created next, such as the dialog's own controls,
    // are not attached to the same object.
    attaching = nullptr;
    if (wnd != nullptr) wnd->SubclassWindow(hwnd);
}

// A given parent decides alone, even if it has no window yet and the owner is therefore null.
HWND OwnerFor(CWnd* parent) {
    if (parent != nullptr) return parent->GetSafeHwnd();
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->m_pMainWnd != nullptr ? app->m_pMainWnd->GetSafeHwnd() : ::GetActiveWindow();
}

}  // namespace

// A numeric template id doubles as the help id; a template given by name leaves m_nIDHelp at 0.
CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDHelp(nIDTemplate), m_lpszTemplateName(MAKEINTRESOURCE(nIDTemplate)), m_pParentWnd(pParentWnd) {}

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
    : m_lpszTemplateName(lpszTemplateName), m_pParentWnd(pParentWnd) {}

namespace vxp::afx {

INT_PTR CreateAttached(CWnd& wnd, const std::function<INT_PTR()>& create) {
    // A dialog may be opened while another creation is under way, so the outer object and hook are
    // put back afterwards. For a modal dialog create returns only once it has closed; until then
    // the hook stays installed, but attaching is null and further windows pass untouched.
    CWnd* outer = attaching;
    attaching = &wnd;
    vxp::user::CreationHook previous = vxp::user::SetCreationHook(&AttachFirstWindow);
    INT_PTR result = create();
    vxp::user::SetCreationHook(previous);
    attaching = outer;
    return result;
}

HWND DialogOwner(CWnd* parent) { return OwnerFor(parent); }

}  // namespace vxp::afx

INT_PTR CDialog::RunFromTemplate(bool modal) {
    // Refuses an object that already has a window or has no template, with the failure value of
    // each kind: -1 for modal, 0 for modeless.
    if (m_hWnd || m_lpszTemplateName == nullptr) return modal ? -1 : 0;
    HWND owner = OwnerFor(m_pParentWnd);
    // No dialog procedure is passed, since the attached object's WindowProc receives the messages.
    return vxp::afx::CreateAttached(*this, [&]() -> INT_PTR {
        if (modal) return ::DialogBoxParam(AfxGetResourceHandle(), m_lpszTemplateName, owner, nullptr, 0);
        return ::CreateDialogParam(AfxGetResourceHandle(), m_lpszTemplateName, owner, nullptr, 0).value;
    });
}

INT_PTR CDialog::DoModal() { return RunFromTemplate(true); }

BOOL CDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd) {
    m_lpszTemplateName = lpszTemplateName;
    m_pParentWnd = pParentWnd;
    // The handle is tested too, because the window may already have been destroyed during its own
    // initialisation.
    return RunFromTemplate(false) != 0 && m_hWnd ? TRUE : FALSE;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    m_nIDHelp = nIDTemplate;
    return Create(MAKEINTRESOURCE(nIDTemplate), pParentWnd);
}

// An override should set its members before calling this, as their values go to the controls here.
// TRUE leaves the initial focus to the dialog manager.
BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // A field that failed validation keeps the dialog open.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int nResult) { ::EndDialog(m_hWnd, nResult); }

// Fields are exchanged in the order of the DDX_ calls, so members before the failing one already
// hold their new values when this returns FALSE.
BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange exchange(this, bSaveAndValidate);
    try {
        DoDataExchange(&exchange);
    } catch (CException* e) {
        e->Delete();  // the person has been told already
        return FALSE;
    }
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    // Only keyboard messages are offered to the dialog manager, for keys such as Tab, Enter and
    // Escape.
    if (pMsg == nullptr || !m_hWnd || pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST) return FALSE;
    return ::IsDialogMessage(m_hWnd, pMsg);
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) return OnInitDialog();
    // The comparison comes back through a separate variable because 0 is a valid answer, meaning
    // equal.
    LRESULT compared = 0;
    if (message == WM_COMPAREITEM && vxp::afx::ReflectCompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam), compared))
        return compared;
    return CWnd::WindowProc(message, wParam, lParam);
}

void CDialog::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
    // The control's own object gets the first chance to draw; the default handling runs only if
    // none took the message.
    if (!vxp::afx::ReflectDrawItem(lpDrawItemStruct)) CWnd::OnDrawItem(nIDCtl, lpDrawItemStruct);
}

void CDialog::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
    // Unlike the draw structure, MEASUREITEMSTRUCT carries no window handle, so the dialog's is
    // passed to find the control.
    if (!vxp::afx::ReflectMeasureItem(m_hWnd, lpMeasureItemStruct)) CWnd::OnMeasureItem(nIDCtl, lpMeasureItemStruct);
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
    // TRUE in lParam marks wParam as a window handle; with FALSE, as in the next two methods, 0
    // means next and 1 previous.
    if (pWndCtrl != nullptr) SendMessage(WM_NEXTDLGCTL, static_cast<WPARAM>(pWndCtrl->GetSafeHwnd().value), TRUE);
}
void CDialog::NextDlgCtrl() const { SendMessage(WM_NEXTDLGCTL, 0, FALSE); }
void CDialog::PrevDlgCtrl() const { SendMessage(WM_NEXTDLGCTL, 1, FALSE); }
void CDialog::SetDefID(UINT nID) { SendMessage(DM_SETDEFID, nID); }
DWORD CDialog::GetDefID() const { return static_cast<DWORD>(SendMessage(DM_GETDEFID)); }
void CDialog::MapDialogRect(LPRECT lpRect) const { ::MapDialogRect(m_hWnd, lpRect); }
void CDialog::CheckDlgButton(int nIDButton, UINT nCheck) { ::CheckDlgButton(m_hWnd, nIDButton, nCheck); }
UINT CDialog::IsDlgButtonChecked(int nIDButton) const { return ::IsDlgButtonChecked(m_hWnd, nIDButton); }
void CDialog::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton) {
    ::CheckRadioButton(m_hWnd, nIDFirstButton, nIDLastButton, nIDCheckButton);
}
void CDialog::SetDlgItemText(int nID, LPCTSTR lpszString) { ::SetDlgItemText(m_hWnd, nID, lpszString); }
int CDialog::GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const {
    return static_cast<int>(::GetDlgItemText(m_hWnd, nID, lpStr, nMaxCount));
}
int CDialog::GetDlgItemText(int nID, CString& rString) const {
    // Emptied first, so a missing control gives an empty string and length 0.
    rString.Empty();
    if (CWnd* item = GetDlgItem(nID)) item->GetWindowText(rString);
    return rString.GetLength();
}
