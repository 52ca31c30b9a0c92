#include "output/chart_dialog.h"

#include "frame/handle_maps.h"
#include "frame/library_state.h"
#include "frame/rbase_ent.h"
#include "output/dialog_keyboard_hook.h"

BEGIN_MESSAGE_MAP(CChartDialog, CDialog)
    ON_WM_ACTIVATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CChartDialog::CChartDialog(UINT nIDTemplate, CWnd* pParentWnd, RBaseEnt* pChart, UINT nHelpContext,
                           bool bHookPassesChar)
    : CDialog(nIDTemplate, pParentWnd),
      m_pChart(pChart),
      m_nHelpContext(nHelpContext),
      m_bHookPassesChar(bHookPassesChar) {}

CChartDialog::~CChartDialog() {
    if (GetSafeHwnd()) DestroyWindow();
    RemoveKeyboardHook();
    RemoveHelpContexts();
}

BOOL CChartDialog::InitChartDialog() {
    m_hKeyboardHook = vx::InstallDialogKeyboardHook(m_bHookPassesChar);
    const BOOL result = CDialog::OnInitDialog();
    PlaceOnScreen();
    return result;
}

void CChartDialog::RemoveKeyboardHook() { vx::RemoveDialogKeyboardHook(m_hKeyboardHook); }

void vx::PlaceDialogOnScreen(CWnd& dialog) {
    RECT frame{};
    dialog.GetWindowRect(&frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int x = (::GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int y = (::GetSystemMetrics(SM_CYSCREEN) - height) / 3;
    dialog.SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
}

void CChartDialog::AddHelpContext(HWND window) {
    if (!window || !dllHelpContextMap) return;
    dllHelpContextMap->SetAt(window, WORD(m_nHelpContext));
    m_helpWindows.push_back(window);
}

void CChartDialog::RegisterHelpContexts(std::initializer_list<WORD> controls, WORD helpButton) {
    AddHelpContext(m_hWnd);
    for (WORD id : controls) AddHelpContext(::GetDlgItem(m_hWnd, id));
    HideHelpButton(helpButton);
}

void CChartDialog::RegisterHelpContexts(WORD helpButton) {
    AddHelpContext(m_hWnd);
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        AddHelpContext(child);
    HideHelpButton(helpButton);
}

void CChartDialog::HideHelpButton(WORD helpButton) {
    if (m_pChart->m_bNoHelp) ::ShowWindow(::GetDlgItem(m_hWnd, helpButton), SW_HIDE);
}

// The windows registered, whatever the map holds for them now.
void CChartDialog::RemoveHelpContexts() {
    if (dllHelpContextMap)
        for (HWND window : m_helpWindows) dllHelpContextMap->RemoveKey(window);
    m_helpWindows.clear();
}

void CChartDialog::ShowHelp() {
    const HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
    ::WinHelp(owner ? owner : m_hWnd, m_pChart->m_strHelpFile, HELP_CONTEXT, m_nHelpContext);
}

void CChartDialog::OnCancel() {
    if (m_bModal) {
        EndDialog(IDCANCEL);
    } else {
        DestroyWindow();
    }
}

void CChartDialog::CloseAfterExport() {
    if (!m_bModal) PostMessage(WM_CLOSE);
}

// Posted: the window that takes the activation finishes taking it first.
void CChartDialog::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
    CDialog::OnActivate(nState, pWndOther, bMinimized);
    if (nState == WA_INACTIVE && !m_bModal && !m_bBusy && m_pChart->m_bAutoCloseDialogs) PostMessage(WM_CLOSE);
}

void CChartDialog::OnDestroy() {
    RemoveKeyboardHook();
    RemoveHelpContexts();
    CDialog::OnDestroy();
}
