/*
 * Runs a set of dialog pages under a tab control, in a sheet window built from an empty template
 * made in memory. Creating the sheet first reaches OnCreate, which measures the pages and lays out
 * tabs and buttons, and then WM_INITDIALOG, which enters the start page. A page's window is made
 * the first time it is entered and is hidden, not destroyed, when another takes its place. Leaving
 * a page goes through LeaveActivePage, where OnKillActive saves and validates it and can refuse.
 * Page order in m_pages is also tab order, so one index serves both.
 */
#include "platform/afx/wnd/property_sheet.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/afx/winapp.h"
#include "platform/user/dialog_manager.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

BEGIN_MESSAGE_MAP(CPropertyPage, CDialog)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
    ON_WM_CREATE()
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
    ON_COMMAND(ID_APPLY_NOW, OnApplyNow)
    ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()

namespace {

// GetTabControl finds the tab control by this id, so no child of the sheet may share it.
constexpr int kTabControlId = 0x3020;
constexpr int kMargin = 7;
// Runs parallel to kButtonTexts; OnCreate makes the buttons from left to right in this order.
constexpr int kButtonIds[] = {IDOK, IDCANCEL, ID_APPLY_NOW, ID_HELP};
constexpr const char* kButtonTexts[] = {"OK", "Cancel", "&Apply Now", "Help"};
constexpr const char* kDefaultFace = "MS Sans Serif";
constexpr WORD kDefaultPointSize = 8;

// Rounds to nearest for values that are not negative, by adding half the denominator: 8 * 96 / 72
// is (768 + 36) / 72 = 11. The product is taken in 64 bits so that it cannot overflow an int.
int MulDivRounded(int value, int numerator, int denominator) {
    return static_cast<int>((int64_t(value) * numerator + denominator / 2) / denominator);
}

// The defaults stand in when a page template names no font.
struct TemplateFont {
    std::string face = kDefaultFace;
    WORD pointSize = kDefaultPointSize;
};

std::optional<vxp::DialogTemplate> PageTemplate(LPCTSTR name) {
    int id = 0;
    return vxp::user::LoadDialogTemplate(AfxGetResourceHandle(), name, id);
}

// The negative height asks for character height without internal leading; 8 points at 96 dots per
// inch become -11. The caller must delete the font.
HFONT CreateTemplateFont(const TemplateFont& font) {
    return CreateFont(-MulDivRounded(font.pointSize, 96, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                      DEFAULT_CHARSET, 0, 0, 0, 0, font.face.c_str());
}

}  // namespace

// ---- pages ----

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption) : CDialog(nIDTemplate) {
    if (nIDCaption != 0) m_strCaption.LoadString(nIDCaption);
    // Without a caption string the template's own title becomes the tab text.
    if (m_strCaption.IsEmpty())
        if (std::optional<vxp::DialogTemplate> t = PageTemplate(m_lpszTemplateName)) m_strCaption = t->caption.c_str();
}

BOOL CPropertyPage::OnSetActive() {
    // On the first activation the controls were just loaded by OnInitDialog while the page was
    // created. Later ones load them again, since another page may have changed shared members.
    if (std::exchange(m_bFirstActivation, false)) return TRUE;
    return UpdateData(FALSE);
}

// FALSE keeps the page active: the sheet then neither switches pages nor closes on OK.
BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }
// Replaces the dialog's handler, which would call EndDialog on the page; closing is the sheet's
// business.
void CPropertyPage::OnOK() {}
void CPropertyPage::OnCancel() {}

BOOL CPropertyPage::OnApply() {
    OnOK();
    // Comes after OnOK, so a change that OnOK itself marks is cleared as well.
    SetModified(FALSE);
    return TRUE;
}

void CPropertyPage::SetModified(BOOL bChanged) {
    m_bModified = bChanged != FALSE;
    // A page has no sheet until CreatePage, so an earlier call only records the flag.
    if (m_pSheet != nullptr) m_pSheet->UpdateApplyNow();
}

// The sheet runs the keyboard for its pages' controls.
BOOL CPropertyPage::PreTranslateMessage(MSG*) { return FALSE; }

// A closing sheet tells each page; the page has nothing more to do.
void CPropertyPage::OnClose() {}

// Gives the page's size in pixels, or 0 by 0 if the template cannot be loaded, which leaves the
// sheet's maximum unaffected.
SIZE CPropertyPage::TemplateSize() const {
    std::optional<vxp::DialogTemplate> t = PageTemplate(m_lpszTemplateName);
    if (!t) return SIZE{0, 0};
    HFONT font = CreateTemplateFont(TemplateFont{t->face.empty() ? kDefaultFace : t->face,
                                                 t->pointSize ? t->pointSize : kDefaultPointSize});
    POINT base = vxp::user::FontBaseUnits(font);
    DeleteObject(font);
    // Dialog units are a quarter of the base width and an eighth of the base height. With a 6 by
    // 13 base, 200 by 100 units give 300 by 163 pixels.
    return SIZE{MulDivRounded(t->cx, base.x, 4), MulDivRounded(t->cy, base.y, 8)};
}

BOOL CPropertyPage::CreatePage(CPropertySheet& sheet, POINT at) {
    std::optional<vxp::DialogTemplate> t = PageTemplate(m_lpszTemplateName);
    if (!t) return FALSE;
    // A page template may describe a framed popup, but the page must sit as a bare child in the
    // sheet. WS_VISIBLE goes too, because EnterPage shows the page only after OnSetActive.
    t->style = (t->style & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME | WS_VISIBLE |
                             WS_DISABLED)) |
               WS_CHILD | DS_CONTROL;
    // WS_EX_CONTROLPARENT lets the sheet's keyboard handling step into the page's controls; the
    // sheet's WM_SETFONT code also uses it to tell pages from other children.
    t->exStyle = (t->exStyle & ~WS_EX_DLGMODALFRAME) | WS_EX_CONTROLPARENT;
    // Template positions are in dialog units; the page is moved to its pixel position once it
    // exists.
    t->x = t->y = 0;
    std::vector<BYTE> bytes = vxp::DialogTemplateBytes(*t);
    // These are set before the window is made, because OnInitDialog runs during creation and may
    // already call SetModified.
    m_pSheet = &sheet;
    m_bFirstActivation = true;
    m_bModified = false;
    vxp::afx::CreateAttached(*this, [&]() -> INT_PTR {
        return ::CreateDialogIndirectParam(AfxGetResourceHandle(), reinterpret_cast<LPCDLGTEMPLATE>(bytes.data()),
                                           sheet.GetSafeHwnd(), nullptr, 0)
            .value;
    });
    // The handle decides, not the creation result, which is dropped above.
    if (!m_hWnd) return FALSE;
    ::SetWindowPos(m_hWnd, HWND(), at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

// ---- sheet ----

CPropertySheet::CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_strCaption(pszCaption), m_pParentWnd(pParentWnd), m_nStartPage(static_cast<int>(iSelectPage)) {}

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_pParentWnd(pParentWnd), m_nStartPage(static_cast<int>(iSelectPage)) {
    m_strCaption.LoadString(nIDCaption);
}

void CPropertySheet::AddPage(CPropertyPage* pPage) {
    if (pPage == nullptr) return;
    // Only the pointer is stored, so the page must stay alive for as long as the sheet uses it.
    m_pages.push_back(pPage);
    // A sheet already on screen gets the tab at once, at the index the page has just taken; the
    // page window waits until it is first entered.
    if (CWnd* tab = GetTabControl()) {
        TCITEM item{TCIF_TEXT, 0, 0, const_cast<LPSTR>(static_cast<LPCTSTR>(pPage->m_strCaption)), 0, 0, 0};
        tab->SendMessage(TCM_INSERTITEM, m_pages.size() - 1, reinterpret_cast<LPARAM>(&item));
    }
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const {
    // An index out of range gives null; with m_nActive at -1 this is how callers learn that no
    // page is active.
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[static_cast<size_t>(nPage)] : nullptr;
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage) const {
    auto found = std::find(m_pages.begin(), m_pages.end(), pPage);
    return found == m_pages.end() ? -1 : static_cast<int>(found - m_pages.begin());
}

// Without a window, or before the first page is entered, this is the page the sheet will open on.
int CPropertySheet::GetActiveIndex() const { return m_hWnd && m_nActive >= 0 ? m_nActive : m_nStartPage; }

CWnd* CPropertySheet::GetTabControl() const {
    HWND tab = m_hWnd ? ::GetDlgItem(m_hWnd, kTabControlId) : HWND();
    return tab ? CWnd::FromHandle(tab) : nullptr;
}

BOOL CPropertySheet::SetActivePage(int nPage) {
    if (nPage < 0 || nPage >= GetPageCount()) return FALSE;
    // Before the window exists the choice is only remembered, for WM_INITDIALOG to use.
    if (!m_hWnd) {
        m_nStartPage = nPage;
        return TRUE;
    }
    if (nPage == m_nActive) return TRUE;
    // Nothing has changed yet at this point, so a page that fails validation simply stays.
    if (!LeaveActivePage()) return FALSE;
    EnterPage(nPage);
    return TRUE;
}

void CPropertySheet::SetTitle(LPCTSTR lpszText, UINT) {
    m_strCaption = lpszText;
    if (m_hWnd) SetWindowText(lpszText);
}

BOOL CPropertySheet::PressButton(int nButton) {
    int id = nButton == PSBTN_OK ? IDOK
             : nButton == PSBTN_CANCEL ? IDCANCEL
             : nButton == PSBTN_APPLYNOW ? ID_APPLY_NOW
             : nButton == PSBTN_HELP ? ID_HELP
                                     : 0;
    if (!m_hWnd || id == 0) return FALSE;
    // Posted, not sent, so the button's handler runs after the caller has returned. A page can
    // thus press OK from within its own handler.
    return PostMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), static_cast<LPARAM>(::GetDlgItem(m_hWnd, id).value));
}

bool CPropertySheet::LeaveActivePage() {
    CPropertyPage* page = GetPage(m_nActive);
    // A page never entered has no window and so nothing to validate.
    return page == nullptr || !page->GetSafeHwnd() || page->OnKillActive();
}

void CPropertySheet::EnterPage(int nPage) {
    CPropertyPage* leaving = GetPage(m_nActive);
    CPropertyPage* page = GetPage(nPage);
    if (page == nullptr) return;
    // Creation comes before the old page is hidden, so a failure leaves that page visible and
    // m_nActive unchanged.
    if (!page->GetSafeHwnd() && !page->CreatePage(*this, m_pageOrigin)) return;
    if (leaving != nullptr && leaving != page && leaving->GetSafeHwnd()) leaving->ShowWindow(SW_HIDE);
    m_nActive = nPage;
    // Needed when the switch came from code; TCM_SETCURSEL sends no selection notifications, so
    // this does not come back through OnNotify.
    if (CWnd* tab = GetTabControl()) tab->SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(nPage));
    page->OnSetActive();
    // Shown last, so its controls are already filled. The handle is checked again because
    // OnSetActive can be overridden and might destroy the window.
    if (page->GetSafeHwnd()) page->ShowWindow(SW_SHOW);
}

void CPropertySheet::EndDialog(int nEndID) { ::EndDialog(m_hWnd, nEndID); }

void CPropertySheet::UpdateApplyNow() {
    HWND apply = m_hWnd ? ::GetDlgItem(m_hWnd, ID_APPLY_NOW) : HWND();
    // A modeless sheet has no button row, so there is nothing to enable.
    if (!apply) return;
    // One modified page is enough to enable the button; it is disabled again once no page has
    // changes.
    bool modified = std::any_of(m_pages.begin(), m_pages.end(), [](const CPropertyPage* p) { return p->m_bModified; });
    ::EnableWindow(apply, modified);
}

void CPropertySheet::EndSheet(int nResult) {
    // A modal sheet has to end the dialog manager's loop with a result, whereas a modeless one has
    // no loop and is destroyed directly.
    if (m_bRunningModal)
        ::EndDialog(m_hWnd, nResult);
    else
        DestroyWindow();
}

void CPropertySheet::OnOK() {
    // Only the active page is validated here; those visited earlier were validated when they were
    // left.
    if (!LeaveActivePage()) return;
    for (CPropertyPage* page : m_pages)
        if (page->GetSafeHwnd()) page->OnOK();
    EndSheet(IDOK);
}

// Pages are told without any validation, so rejected input cannot hold the sheet open.
void CPropertySheet::OnCancel() {
    for (CPropertyPage* page : m_pages)
        if (page->GetSafeHwnd()) page->OnCancel();
    EndSheet(IDCANCEL);
}

void CPropertySheet::OnApplyNow() {
    // Saves the active page's controls first, so OnApply works on current members. The sheet stays
    // open.
    if (!LeaveActivePage()) return;
    for (CPropertyPage* page : m_pages)
        if (page->GetSafeHwnd()) page->OnApply();
}

void CPropertySheet::OnHelp() {
    // Passed on as a command, so the active page's own message map decides what help means.
    if (CPropertyPage* page = GetActivePage(); page != nullptr && page->GetSafeHwnd())
        page->SendMessage(WM_COMMAND, ID_HELP);
}

// The tab row, the largest page and, unless modeless, the button row; the
// frame is sized to hold them.
int CPropertySheet::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // The default handling runs first, and its -1 stops the creation before any child is made.
    if (Default() == -1) return -1;
    TemplateFont fontSpec;
    // Measures with the first page's font, the same choice CreateSheetWindow makes for the sheet's
    // template.
    if (std::optional<vxp::DialogTemplate> first = m_pages.empty() ? std::nullopt : PageTemplate(m_pages[0]->m_lpszTemplateName);
        first && !first->face.empty())
        fontSpec = TemplateFont{first->face, first->pointSize};
    HFONT font = CreateTemplateFont(fontSpec);
    POINT base = vxp::user::FontBaseUnits(font);
    DeleteObject(font);
    SIZE page{0, 0};
    for (CPropertyPage* p : m_pages) {
        SIZE size = p->TemplateSize();
        // Width and height are taken separately: pages of 300 by 100 and 200 by 150 need 300 by
        // 150.
        page = SIZE{std::max(page.cx, size.cx), std::max(page.cy, size.cy)};
    }
    int tabRow = base.y + 6;
    // The extra 8 pixels are a 4 pixel border on both sides of the page. With a base height of 13
    // and a 300 by 150 page, tabRow is 19, the tab control spans (7, 7) to (315, 184), and pages
    // start at (11, 30).
    RECT tab{kMargin, kMargin, kMargin + page.cx + 8, kMargin + tabRow + page.cy + 8};
    m_pageOrigin = POINT{tab.left + 4, tab.top + tabRow + 4};
    // The pages are siblings of the tab control, not its children; WS_CLIPSIBLINGS keeps it from
    // painting over them.
    HWND tabControl = ::CreateWindowEx(0, WC_TABCONTROL, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS,
                                       tab.left, tab.top, tab.right - tab.left, tab.bottom - tab.top, m_hWnd,
                                       HMENU(uint32_t(kTabControlId)), AfxGetInstanceHandle(), nullptr);
    if (!tabControl) return -1;
    for (size_t i = 0; i < m_pages.size(); ++i) {
        TCITEM item{TCIF_TEXT, 0, 0, const_cast<LPSTR>(static_cast<LPCTSTR>(m_pages[i]->m_strCaption)), 0, 0, 0};
        ::SendMessage(tabControl, TCM_INSERTITEM, i, reinterpret_cast<LPARAM>(&item));
    }
    int width = tab.right + kMargin;
    int height = tab.bottom + kMargin;
    // m_bModeless must be set before the window is created, as it is read here.
    if (!m_bModeless) {
        SIZE button{MulDivRounded(50, base.x, 4), MulDivRounded(14, base.y, 8)};
        int gap = MulDivRounded(4, base.x, 4);
        int row = 4 * button.cx + 3 * gap;
        // The button row can be wider than the tabs. With a 6 pixel base width, buttons are 75 and
        // gaps 6, so the row is 318 and the sheet 332 wide where the tabs above need 322. The row
        // is aligned to the right margin.
        width = std::max(width, row + 2 * kMargin);
        int x = width - kMargin - row;
        for (size_t i = 0; i < 4; ++i) {
            // Apply starts disabled until a page reports a change through UpdateApplyNow.
            DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == 0 ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) |
                          (kButtonIds[i] == ID_APPLY_NOW || kButtonIds[i] == ID_HELP ? WS_DISABLED : 0);
            ::CreateWindowEx(0, "BUTTON", kButtonTexts[i], style, x + static_cast<int>(i) * (button.cx + gap),
                             tab.bottom + kMargin, button.cx, button.cy, m_hWnd, HMENU(uint32_t(kButtonIds[i])),
                             AfxGetInstanceHandle(), nullptr);
        }
        height = tab.bottom + kMargin + button.cy + kMargin;
    }
    // Starts as the client area and is widened by the frame and title for the styles in use.
    RECT frame{0, 0, width, height};
    ::AdjustWindowRectEx(&frame, static_cast<DWORD>(lpCreateStruct->style), FALSE, lpCreateStruct->dwExStyle);
    // The sheet is centred on its owner, or on the screen without one. An owner from 100 to 900
    // and a sheet 340 wide give a left edge of 330; negative positions are raised to 0.
    RECT owner{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (HWND ownerWnd = ::GetWindow(m_hWnd, GW_OWNER)) ::GetWindowRect(ownerWnd, &owner);
    int cx = frame.right - frame.left;
    int cy = frame.bottom - frame.top;
    ::SetWindowPos(m_hWnd, HWND(), std::max(0, (owner.left + owner.right - cx) / 2),
                   std::max(0, (owner.top + owner.bottom - cy) / 2), cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}

INT_PTR CPropertySheet::CreateSheetWindow(bool modal, DWORD style, DWORD exStyle) {
    vxp::DialogTemplate sheet;
    // DS_SETFONT marks the template as carrying a font, without which face and pointSize would not
    // be used.
    sheet.style = style | DS_SETFONT;
    sheet.exStyle = exStyle | WS_EX_CONTROLPARENT;
    sheet.caption = static_cast<LPCTSTR>(m_strCaption);
    sheet.face = kDefaultFace;
    sheet.pointSize = kDefaultPointSize;
    if (std::optional<vxp::DialogTemplate> first = m_pages.empty() ? std::nullopt : PageTemplate(m_pages[0]->m_lpszTemplateName);
        first && !first->face.empty()) {
        sheet.face = first->face;
        sheet.pointSize = first->pointSize;
    }
    // The template holds neither size nor controls; OnCreate supplies both. The bytes must outlive
    // the creation call below, which reads them through a bare pointer.
    std::vector<BYTE> bytes = vxp::DialogTemplateBytes(sheet);
    auto dialogTemplate = reinterpret_cast<LPCDLGTEMPLATE>(bytes.data());
    HWND owner = vxp::afx::DialogOwner(m_pParentWnd);
    // Reset before creation, because WM_INITDIALOG enters the first page during it and must not
    // take a page of an earlier run for the one being left.
    m_nActive = -1;
    return vxp::afx::CreateAttached(*this, [&]() -> INT_PTR {
        if (modal) return ::DialogBoxIndirectParam(AfxGetResourceHandle(), dialogTemplate, owner, nullptr, 0);
        return ::CreateDialogIndirectParam(AfxGetResourceHandle(), dialogTemplate, owner, nullptr, 0).value;
    });
}

INT_PTR CPropertySheet::DoModal() {
    if (m_hWnd) return -1;
    // Both flags are set before creation: this one gives the sheet its button row, the next makes
    // EndSheet end the modal loop.
    m_bModeless = FALSE;
    m_bRunningModal = true;
    INT_PTR result = CreateSheetWindow(true, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, WS_EX_DLGMODALFRAME);
    m_bRunningModal = false;
    m_bModeless = TRUE;
    return result;
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle) {
    if (m_hWnd) return FALSE;
    // A style of -1 stands for the default frame, which includes WS_VISIBLE.
    if (dwStyle == DWORD(-1)) dwStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    m_pParentWnd = pParentWnd;
    CreateSheetWindow(false, dwStyle, dwExStyle);
    return m_hWnd ? TRUE : FALSE;
}

BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg) {
    if (pMsg == nullptr || !m_hWnd || pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST) return FALSE;
    // Handles the keyboard for the sheet and its pages together; the pages' own
    // PreTranslateMessage declines.
    return ::IsDialogMessage(m_hWnd, pMsg);
}

LRESULT CPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            // Start page 5 of 3 pages becomes 2. The inner max keeps the upper bound at 0 for a
            // sheet without pages, as clamp needs bounds in order; EnterPage then finds no page
            // and returns.
            EnterPage(std::clamp(m_nStartPage, 0, std::max(0, GetPageCount() - 1)));
            return TRUE;
        case WM_SETFONT:
            // Passes the font to the tab control and buttons but skips the pages, which have fonts
            // from their own templates.
            for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
                if (!(::GetWindowLong(child, GWL_EXSTYLE) & WS_EX_CONTROLPARENT)) ::SendMessage(child, WM_SETFONT, wParam, lParam);
            break;
        // WM_DESTROY reaches the sheet before its children are destroyed, so page windows can
        // still receive a message.
        case WM_DESTROY:
            // Each page window made is told first; the library's pages forget
            // their help entries there.
            for (CPropertyPage* page : m_pages)
                if (page->GetSafeHwnd()) page->SendMessage(WM_CLOSE);
            break;
        default: break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    CWnd* tab = GetTabControl();
    // Notifications from other controls, or before the tab control exists, take the default path.
    if (header == nullptr || tab == nullptr || header->hwndFrom != tab->GetSafeHwnd())
        return CWnd::OnNotify(wParam, lParam, pResult);
    // A result of TRUE forbids the change, so the tab stays on a page that failed validation.
    if (header->code == TCN_SELCHANGING) {
        *pResult = LeaveActivePage() ? FALSE : TRUE;
        return TRUE;
    }
    if (header->code == TCN_SELCHANGE) {
        // The tab control has already moved its selection here, and the old page was left during
        // TCN_SELCHANGING, so only entering remains.
        EnterPage(static_cast<int>(tab->SendMessage(TCM_GETCURSEL)));
        *pResult = 0;
        return TRUE;
    }
    return CWnd::OnNotify(wParam, lParam, pResult);
}
