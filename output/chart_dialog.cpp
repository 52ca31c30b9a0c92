#include "output/chart_dialog.h"

#include <algorithm>
#include <utility>

#include "frame/handle_maps.h"
#include "frame/library_state.h"
#include "frame/rbase_ent.h"
#include "platform/afx/winapp.h"

BEGIN_MESSAGE_MAP(CChartDialog, CDialog)
    ON_WM_ACTIVATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

constexpr UINT kFirstKeyMessage = 0x100;
constexpr UINT kLastKeyMessage = 0x108;

// The hooks of the open chart dialogs, newest first as in the thread's
// chain.  A hook procedure is told nothing of whose hook it runs for, so
// the pass of a message through the chain counts ours: the n-th call of
// the procedure in one pass is for the n-th hook here.
struct OwnHook {
    HHOOK hook;
    bool passesChar;
};

std::vector<OwnHook>& OwnHooks() {
    static std::vector<OwnHook> hooks;
    return hooks;
}

size_t& HooksPassed() {
    static size_t passed = 0;
    return passed;
}

bool Offered(const MSG& msg, bool passesChar) {
    if (msg.message < kFirstKeyMessage || msg.message > kLastKeyMessage) return false;
    return passesChar || msg.message != WM_CHAR;
}

// The pre-translation may run a message loop of its own (a dialog's
// message box), whose passes start at the newest hook again.
bool PreTranslated(MSG& msg) {
    CWinApp* app = AfxGetApp();
    if (!app) return false;
    const size_t passed = std::exchange(HooksPassed(), 0);
    const bool handled = app->PreTranslateMessage(&msg);
    HooksPassed() = passed;
    return handled;
}

LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam) {
    const auto& hooks = OwnHooks();
    if (HooksPassed() >= hooks.size()) return 0;
    const OwnHook self = hooks[HooksPassed()];
    auto* msg = reinterpret_cast<MSG*>(lParam);
    if (code >= 0 && (wParam & PM_REMOVE) && msg && Offered(*msg, self.passesChar) && PreTranslated(*msg))
        *msg = MSG{};  // the target gets a null message
    // The pre-translation may have closed dialogs: the rest of the pass
    // follows this hook where it now stands, or ends with it.
    const auto at = std::find_if(hooks.begin(), hooks.end(), [&](const OwnHook& h) { return h.hook == self.hook; });
    if (at == hooks.end()) return 0;
    const size_t position = size_t(at - hooks.begin());
    HooksPassed() = position + 1;
    const LRESULT result = ::CallNextHookEx(self.hook, code, wParam, lParam);
    HooksPassed() = position;
    return result;
}

}  // namespace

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

// The hook is the current thread's: the platform's hooks all are.
BOOL CChartDialog::InitChartDialog() {
    m_hKeyboardHook = ::SetWindowsHookEx(WH_GETMESSAGE, &KeyboardHookProc, HINSTANCE(), 0);
    if (m_hKeyboardHook) {
        // A pass under way counts the hooks from where it stands.
        OwnHooks().insert(OwnHooks().begin(), OwnHook{m_hKeyboardHook, m_bHookPassesChar});
    }
    const BOOL result = CDialog::OnInitDialog();
    PlaceOnScreen();
    return result;
}

void CChartDialog::RemoveKeyboardHook() {
    if (!m_hKeyboardHook) return;
    std::erase_if(OwnHooks(), [this](const OwnHook& h) { return h.hook == m_hKeyboardHook; });
    ::UnhookWindowsHookEx(std::exchange(m_hKeyboardHook, HHOOK()));
}

void CChartDialog::PlaceOnScreen() {
    RECT frame{};
    GetWindowRect(&frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int x = (::GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int y = (::GetSystemMetrics(SM_CYSCREEN) - height) / 3;
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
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
