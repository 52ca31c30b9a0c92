/*
 * Gives the chart property pages their shared life cycle. Creating the dialog sets the title font,
 * calls InitControls and registers help contexts by window. Each activation calls LoadControls;
 * each departure validates, calls ApplyControls and rebuilds the chart, so derived pages supply
 * just these steps. The chart pointer must be set before the dialog is created. Closing and
 * destruction both release the help entries and the font, in a way that allows either to come
 * first or alone.
 */
#include "ui/prop_page.h"

#include <utility>

#include "frame/chart_guard.h"
#include "frame/handle_maps.h"
#include "frame/library_state.h"
#include "frame/rbase_ent.h"
#include "ui/page_controls.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

IMPLEMENT_DYNAMIC(CChartPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CChartPage, CPropertyPage)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace {

constexpr int kSimplifiedChineseCharSet = 134;
constexpr int kTraditionalChineseCharSet = 136;
constexpr int kTitleFontWeight = 300;
constexpr BYTE kTitleFontPitchAndFamily = 0x10;
constexpr int kMainTitleEdit = 1600;
constexpr int kSubTitleEdit = 1601;

// LBN_SELCHANGE and CBN_SELCHANGE are both 1 in the Windows headers, so one test covers list boxes
// and combo boxes.
bool MarksAChange(UINT code) { return code == BN_CLICKED || code == 1 || code == EN_CHANGE; }

}  // namespace

CChartPage::CChartPage(UINT nIDTemplate, WORD nHelpContext)
    : CPropertyPage(nIDTemplate), m_nHelpContext(nHelpContext) {}

CChartPage::~CChartPage() {
    RemoveHelpContexts();
    if (m_hTitleFont) ::DeleteObject(m_hTitleFont);
}

WORD CChartPage::HelpContextOf(const RBaseEnt& chart, const KindContexts& contexts) {
    switch (chart.m_wObjectType) {
        case VXOT_PIECHART: return contexts.pie;
        case VXOT_SGRAPH:
        case VXOT_PGRAPH: return contexts.scientificOrPolar;
        case VXOT_SGRAPH3D: return contexts.surface;
        default: return contexts.graph;
    }
}

HFONT CChartPage::CreateTitleFont(int nCharSet) {
    // Character set 0 yields no font, and ApplyTitleFont then leaves the edits with the dialog's
    // own.
    if (nCharSet == 0) return HFONT();
    const char* face = nCharSet == kSimplifiedChineseCharSet || nCharSet == kTraditionalChineseCharSet
                           ? "simsun"
                           : "MS Sans Serif";
    // Multiplying first keeps the precision of the integer division: a base unit height of 16
    // gives 144 / 12 = 12.
    const int height = HIWORD(::GetDialogBaseUnits()) * 9 / 12;
    return ::CreateFont(height, 0, 0, 0, kTitleFontWeight, FALSE, FALSE, FALSE, BYTE(nCharSet), 0, 0, 0,
                        kTitleFontPitchAndFamily, face);
}

BOOL CChartPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    if (HasTitleEdits()) ApplyTitleFont();
    InitControls();
    RegisterHelpContexts();
    return TRUE;
}

void CChartPage::ApplyTitleFont() {
    // WM_SETFONT does not hand over ownership, so the page keeps the font for as long as the edits
    // use it.
    if (!m_hTitleFont) m_hTitleFont = CreateTitleFont(m_pChart->m_nCharSet);
    if (!m_hTitleFont) return;
    for (int edit : {kMainTitleEdit, kSubTitleEdit})
        ::SendMessage(::GetDlgItem(m_hWnd, edit), WM_SETFONT, WPARAM(m_hTitleFont.value), TRUE);
}

void CChartPage::RegisterHelpContexts() {
    if (!dllHelpContextMap) return;
    const auto add = [this](HWND window, WORD context) {
        if (!window) return;
        dllHelpContextMap->SetAt(window, context);
        m_helpWindows.push_back(window);
    };
    add(m_hWnd, m_nHelpContext);
    const std::span<const PageControlHelp> controls = ControlHelpContexts();
    // A page that names no ranges gives its own context to every direct child window. Otherwise
    // only the listed IDs are added, both ends included, and an ID without a window is skipped.
    if (controls.empty())
        for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
            add(child, m_nHelpContext);
    for (const PageControlHelp& help : controls)
        for (int id = help.first; id <= help.last; ++id) add(::GetDlgItem(m_hWnd, id), help.context);
}

void CChartPage::RemoveHelpContexts() {
    if (dllHelpContextMap)
        for (HWND window : m_helpWindows) dllHelpContextMap->RemoveKey(window);
    // Emptying the list makes a second call harmless, as when the destructor follows OnClose.
    m_helpWindows.clear();
}

BOOL CChartPage::OnSetActive() {
    if (!CPropertyPage::OnSetActive()) return FALSE;
    LoadControls();
    // Reset after loading, because filling an edit raises EN_CHANGE, which OnCommand counts as a
    // change by the user.
    m_bChanged = FALSE;
    SetModified(FALSE);
    return TRUE;
}

BOOL CChartPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (MarksChanges() && MarksAChange(HIWORD(wParam))) {
        m_bChanged = TRUE;
        SetModified(TRUE);
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

// The page applies whether anything changed or not: the user set it
// leaves behind is what the chart shows.
BOOL CChartPage::OnKillActive() {
    // Returning FALSE keeps the page active, and nothing has been written to the chart by then.
    if (!CPropertyPage::OnKillActive() || !ControlsValid()) return FALSE;
    ApplyControls();
    m_bChanged = FALSE;
    SetModified(FALSE);
    // Last: the host may destroy the chart, and the sheet with it, from the
    // notification of the rebuild.
    ApplyToChart();
    return TRUE;
}

bool CChartPage::UserSetTarget() const { return !m_pChart->m_bNoCustomSet; }

void CChartPage::ApplyToChart() {
    RBaseEnt& chart = *m_pChart;
    // There are three outcomes: the shown values become the user set; or, where the chart allows
    // no such set, it is switched off so the host's values apply; or a page that writes no sets
    // only redraws.
    if (WritesSettingsSets() && UserSetTarget())
        chart.StoreShownAsUserSet(WritesSubsetSelection(), WritesPointSelection());
    else if (WritesSettingsSets())
        chart.m_bUseCustomSet = FALSE;
    RedrawChart();
}

bool CChartPage::RedrawChart(bool bReinitialize) {
    RBaseEnt& chart = *m_pChart;
    chart.m_bCustomized = TRUE;
    // After a failed rebuild the function returns at once and does not touch the chart again.
    if (!(bReinitialize ? vx::RebuildWholly(chart) : vx::RebuildWithSettingsInUse(chart))) return false;
    ::InvalidateRect(chart.WindowShowing(), nullptr, FALSE);
    return true;
}

void CChartPage::ShowAsMenu(int nVisibility, std::initializer_list<int> controls) {
    for (int id : controls) vx::page::ShowRangeAsMenu(m_hWnd, nVisibility, id, id);
}

void CChartPage::OnClose() {
    // The entries are keyed by window handle, so they are removed before the base class handles
    // the close.
    RemoveHelpContexts();
    CPropertyPage::OnClose();
    // The exchange empties the member, so the destructor does not delete the same font twice.
    if (m_hTitleFont) ::DeleteObject(std::exchange(m_hTitleFont, HFONT()));
}
