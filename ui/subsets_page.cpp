/*
 * Lists the graph's subset labels, selects the subsets in use, and on apply stores the selection
 * and the page size in the graph. The page keeps no copy of its own: until then the choices live
 * in the controls. Both the selection and the count exist in a normal and a custom version, and
 * loading and applying each choose between them.
 */
#include "ui/subsets_page.h"

#include "graph2d/model/base_grph.h"
#include "resources/selection_page_templates.h"
#include "ui/page_controls.h"

IMPLEMENT_DYNAMIC(CSubsetsPage, CChartPage)

using namespace vx;
using namespace vx::page;

BEGIN_MESSAGE_MAP(CSubsetsPage, CChartPage)
    ON_WM_HSCROLL()
    ON_EN_SETFOCUS(IDC_SUBSETS_SCROLLCOUNT, OnSetFocusScrollCount)
END_MESSAGE_MAP()

namespace {

constexpr WORD kPageContext = 10;

constexpr PageControlHelp kHelp[] = {
    {IDC_SUBSETS_LIST, IDC_SUBSETS_LIST, 100},
    {IDC_SUBSETS_SCROLLBAR, IDC_SUBSETS_SCROLLBAR, 100},
};

}  // namespace

CSubsetsPage::CSubsetsPage() : CChartPage(kSubsetsPageTemplate, kPageContext) {}

std::span<const PageControlHelp> CSubsetsPage::ControlHelpContexts() const { return kHelp; }

// The cast is unchecked, so this page may be opened only for a chart derived from BaseGrph.
BaseGrph& CSubsetsPage::Graph() const { return static_cast<BaseGrph&>(*m_pChart); }

void CSubsetsPage::InitControls() {
    const BaseGrph& g = Graph();
    const HWND list = ::GetDlgItem(m_hWnd, IDC_SUBSETS_LIST);
    // Labels go in by subset number, so in an unsorted list box row s stands for subset s.
    for (int s = 0; s < g.m_nSubsets; ++s)
        ::SendMessage(list, LB_ADDSTRING, 0, LPARAM(LPCSTR(g.m_aszSubsetLabels.GetLabel(s))));
}

// A zoomed graph of several axes keeps its subsets; a graph that does not
// page its subsets has no count to choose.
void CSubsetsPage::LoadControls() {
    const BaseGrph& g = Graph();
    ShowScrollCount(m_hWnd, IDC_SUBSETS_SCROLLBAR, IDC_SUBSETS_SCROLLCOUNT, 0, g.m_nSubsets, g.m_nSubsetsPerPage);
    // Both conditions must hold: a zoomed graph with a single entry in m_aSubsetsPerAxis keeps its
    // list enabled.
    if (g.m_aSubsetsPerAxis.GetSize() > 1 && g.m_bZoomed)
        EnableControls(m_hWnd, {IDC_SUBSETS_LIST, IDC_SUBSETS_SCROLLCOUNT, IDC_SUBSETS_SCROLLBAR}, false);
    // Only the count is shut off here; the list stays as the test above left it.
    if (g.m_bNoScrollingSubsets) EnableControls(m_hWnd, {IDC_SUBSETS_SCROLLCOUNT, IDC_SUBSETS_SCROLLBAR}, false);
    // Reading follows m_bUseCustomSet, while ApplyControls asks UserSetTarget() where to write.
    SelectItems(::GetDlgItem(m_hWnd, IDC_SUBSETS_LIST),
                g.m_bUseCustomSet ? g.m_aCustomSubsetSelection : g.m_aSubsetSelection);
}

// The scroll bar argument is ignored: every horizontal scroll message steps the one count.
void CSubsetsPage::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*) {
    StepScrollCount(m_hWnd, IDC_SUBSETS_SCROLLBAR, IDC_SUBSETS_SCROLLCOUNT, nSBCode, int(nPos));
}

void CSubsetsPage::OnSetFocusScrollCount() { ::SetFocus(::GetDlgItem(m_hWnd, IDC_SUBSETS_SCROLLBAR)); }

// No subset selected leaves the selection empty.
void CSubsetsPage::ApplyControls() {
    BaseGrph& g = Graph();
    StoreSelectedItems(::GetDlgItem(m_hWnd, IDC_SUBSETS_LIST),
                       UserSetTarget() ? g.m_aCustomSubsetSelection : g.m_aSubsetSelection);
    WriteSetting(g.m_nSubsetsPerPageOrig, g.m_nSubsetsPerPageCustom, g.m_nSubsetsPerPage,
                 ReadCount(m_hWnd, IDC_SUBSETS_SCROLLCOUNT));
}
