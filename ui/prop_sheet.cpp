#include "ui/prop_sheet.h"

#include <algorithm>
#include <utility>

#include "frame/handle_maps.h"
#include "frame/library_state.h"
#include "frame/rbase_ent.h"
#include "output/dialog_keyboard_hook.h"
#include "platform/afx/wnd/common_dialogs.h"
#include "resources/string_table.h"
#include "ui/customize_pages.h"
#include "vxgraphs.h"

IMPLEMENT_DYNAMIC(CPropSheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CPropSheet, CPropertySheet)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_ACTIVATE()
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
    ON_COMMAND(ID_APPLY_NOW, OnApplyNow)
    ON_COMMAND(ID_HELP, OnHelp)
    ON_COMMAND(IDC_SHEET_ORIGINAL, OnClickedOriginal)
    ON_COMMAND(IDC_SHEET_EXPORT, OnClickedExport)
    ON_COMMAND(IDC_SHEET_MAXIMIZE, OnClickedMaximize)
END_MESSAGE_MAP()

namespace {

constexpr int kRowMargin = 14;
constexpr double kButtonWidthShare = 0.95;
constexpr int kCaptionTitleLength = 48;
constexpr UINT kCaptionEnd = 62132;
constexpr UINT kButtonContext = 310;
constexpr UINT kExportContext = 300;
constexpr UINT kMaximizeContext = 350;
constexpr size_t kMostButtonText = 80;

struct OwnButton {
    int id;
    UINT text;
};
constexpr OwnButton kOwnButtons[] = {{IDC_SHEET_ORIGINAL, 62130}, {IDC_SHEET_EXPORT, 62110}, {IDC_SHEET_MAXIMIZE, 62131}};
constexpr int kStandardButtons[] = {IDOK, IDCANCEL, ID_APPLY_NOW, ID_HELP};

RECT WindowRect(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return rect;
}

bool IsColorDialog(CWnd* window) {
    CWnd* object = window ? CWnd::FromHandlePermanent(window->GetSafeHwnd()) : nullptr;
    return object && object->IsKindOf(RUNTIME_CLASS(CColorDialog));
}

}  // namespace

// The caption is one blank until the sheet names the chart.
CPropSheet::CPropSheet(CWnd* pParentWnd, RBaseEnt* pChart, UINT iSelectPage)
    : CPropertySheet(" ", pParentWnd, iSelectPage), m_pChart(pChart) {
    AddRulePages();
}

// A sheet still open when the chart goes is closed here, so that its hook
// and help contexts go with it.
CPropSheet::~CPropSheet() {
    if (GetSafeHwnd()) DestroyWindow();
    vx::RemoveDialogKeyboardHook(m_hKeyboardHook);
    RemoveHelpContexts();
}

void CPropSheet::AddRulePages() {
    for (int pageId : m_pChart->CustomizePages()) {
        std::unique_ptr<CChartPage> page = vx::CustomizePageFactory()(*m_pChart, pageId);
        if (!page) continue;
        page->m_pChart = m_pChart;
        AddPage(page.get());
        m_chartPages.push_back(std::move(page));
    }
}

// The base makes the standard buttons only for a sheet it takes as modal;
// the modeless one has them too.
int CPropSheet::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    m_hKeyboardHook = vx::InstallDialogKeyboardHook(false);
    const BOOL modeless = std::exchange(m_bModeless, FALSE);
    const int created = CPropertySheet::OnCreate(lpCreateStruct);
    m_bModeless = modeless;
    if (created == -1) return -1;
    if (!::GetDlgItem(m_hWnd, IDOK) || !::GetDlgItem(m_hWnd, IDCANCEL)) return 0;
    LayOutButtonRow();
    RegisterHelpContexts();
    SetChartCaption();
    HideButtonsNotOffered();
    return 0;
}

// Seven buttons of a little less than the standard width from the left
// margin; the sheet grows to hold them.
void CPropSheet::LayOutButtonRow() {
    const HWND ok = ::GetDlgItem(m_hWnd, IDOK);
    const RECT okRect = WindowRect(ok);
    const RECT sheet = WindowRect(m_hWnd);
    const int w = int((okRect.right - okRect.left) * kButtonWidthShare);
    const int h = okRect.bottom - okRect.top;
    const int g = WindowRect(::GetDlgItem(m_hWnd, IDCANCEL)).left - okRect.right;
    const int y = okRect.top - sheet.top - ::GetSystemMetrics(SM_CYCAPTION);
    const auto x = [&](int i) { return kRowMargin + i * (w + g); };
    int i = 0;
    for (int id : kStandardButtons) {
        const HWND button = ::GetDlgItem(m_hWnd, id);
        ::MoveWindow(button, x(i++), y, w, h, TRUE);
        ::ShowWindow(button, SW_SHOW);
    }
    ::EnableWindow(::GetDlgItem(m_hWnd, ID_HELP), TRUE);
    const WPARAM font = WPARAM(::SendMessage(ok, WM_GETFONT, 0, 0));
    for (const OwnButton& own : kOwnButtons) {
        std::string text = vx::LoadResourceText(own.text);
        text.resize(std::min(text.size(), kMostButtonText));
        const HWND button =
            ::CreateWindowEx(0, "BUTTON", text.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, x(i++), y,
                             w, h, m_hWnd, HMENU(uintptr_t(own.id)), AfxGetInstanceHandle(), nullptr);
        ::SendMessage(button, WM_SETFONT, font, TRUE);
    }
    const int rowWidth = 7 * w + 6 * g + 2 * kRowMargin;
    if (rowWidth > sheet.right - sheet.left)
        ::SetWindowPos(m_hWnd, HWND(), 0, 0, rowWidth, sheet.bottom - sheet.top,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CPropSheet::AddHelpContext(HWND window, UINT context) {
    if (!window || !dllHelpContextMap) return;
    dllHelpContextMap->SetAt(window, context);
    m_helpWindows.push_back(window);
}

void CPropSheet::RegisterHelpContexts() {
    const UINT chartContext = vx::ChartHelpContext(m_pChart->m_wObjectType);
    AddHelpContext(m_hWnd, chartContext);
    AddHelpContext(::GetDlgItem(m_hWnd, ID_HELP), chartContext);
    for (int id : {IDC_SHEET_ORIGINAL, IDOK, IDCANCEL}) AddHelpContext(::GetDlgItem(m_hWnd, id), kButtonContext);
    AddHelpContext(::GetDlgItem(m_hWnd, IDC_SHEET_EXPORT), kExportContext);
    AddHelpContext(::GetDlgItem(m_hWnd, IDC_SHEET_MAXIMIZE), kMaximizeContext);
}

// The windows registered, whatever the map holds for them now.
void CPropSheet::RemoveHelpContexts() {
    if (dllHelpContextMap)
        for (HWND window : m_helpWindows) dllHelpContextMap->RemoveKey(window);
    m_helpWindows.clear();
}

// Titles in another character set would not show in the caption's font.
void CPropSheet::SetChartCaption() {
    if (m_pChart->m_nCharSet != 0) return;
    const std::string title = std::string(m_pChart->m_strMainTitle).substr(0, kCaptionTitleLength);
    SetTitle((title + vx::LoadResourceText(kCaptionEnd)).c_str());
}

void CPropSheet::HideButtonsNotOffered() {
    const struct {
        int id;
        bool hidden;
    } buttons[] = {{IDC_SHEET_ORIGINAL, m_pChart->m_bNoCustomSet != 0},
                   {IDC_SHEET_EXPORT, !m_pChart->m_bAllowExport},
                   {IDC_SHEET_MAXIMIZE, !m_pChart->m_bAllowMaximize},
                   {ID_HELP, m_pChart->m_bNoHelp != 0}};
    for (const auto& button : buttons)
        if (button.hidden) ::ShowWindow(::GetDlgItem(m_hWnd, button.id), SW_HIDE);
}

void CPropSheet::ApplyActivePage() {
    if (CPropertyPage* page = GetActivePage(); page && page->GetSafeHwnd()) page->OnKillActive();
}

void CPropSheet::Finish(int nResult) {
    if (!Modeless()) {
        EndDialog(nResult);
        return;
    }
    if (nResult != ID_APPLY_NOW) PostMessage(WM_CLOSE);
    // Last: the host may destroy the chart, and this sheet with it.
    m_pChart->ActOnModelessSheet(nResult);
}

void CPropSheet::OnOK() {
    ApplyActivePage();
    Finish(IDOK);
}

// What earlier page switches applied stays applied.
void CPropSheet::OnCancel() { Finish(IDCANCEL); }

void CPropSheet::OnApplyNow() {
    ApplyActivePage();
    if (Modeless()) Finish(ID_APPLY_NOW);
}

// The active page is left as it is: the host's set goes into use.
void CPropSheet::OnClickedOriginal() { Finish(IDC_SHEET_ORIGINAL); }

void CPropSheet::OnClickedExport() {
    ApplyActivePage();
    Finish(IDC_SHEET_EXPORT);
}

void CPropSheet::OnClickedMaximize() {
    ApplyActivePage();
    Finish(IDC_SHEET_MAXIMIZE);
}

void CPropSheet::OnHelp() {
    UINT context = UINT(VXgethelpcontext(::GetFocus()));
    if (context == 0) context = vx::ChartHelpContext(m_pChart->m_wObjectType);
    const HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
    ::WinHelp(owner ? owner : m_hWnd, m_pChart->m_strHelpFile, HELP_CONTEXT, context);
}

// The close box and the modeless buttons' posted closing.
void CPropSheet::OnClose() {
    if (Modeless())
        DestroyWindow();
    else
        EndDialog(IDCANCEL);
}

// A colour dialog of the Color page takes the activation from the sheet
// without counting as leaving it.
void CPropSheet::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
    if (Modeless()) {
        if (IsColorDialog(pWndOther)) return;
        if (nState != WA_INACTIVE) {
            if (CPropertyPage* page = GetActivePage(); page && page->GetSafeHwnd()) page->OnSetActive();
        } else if (m_pChart->m_bAutoCloseDialogs) {
            PostMessage(WM_CLOSE);
        }
    }
    CPropertySheet::OnActivate(nState, pWndOther, bMinimized);
}

void CPropSheet::OnDestroy() {
    m_pChart->m_nCustomizeStartPage = 0;
    vx::RemoveDialogKeyboardHook(m_hKeyboardHook);
    RemoveHelpContexts();
    CPropertySheet::OnDestroy();
}
