#include "ui/slices_page.h"

#include "charts/pie/pie_chart.h"
#include "platform/afx/module_state.h"
#include "resources/string_table.h"
#include "ui/page_controls.h"
#include "vxgraphs.h"

IMPLEMENT_DYNAMIC(CSlicesPage, CChartPage)

BEGIN_MESSAGE_MAP(CSlicesPage, CChartPage)
    ON_BN_CLICKED(vx::IDC_SLICES_DEFAULT, OnClickedDefault)
    ON_BN_CLICKED(vx::IDC_SLICES_EXPLODE, OnClickedCustomExplode)
    ON_BN_CLICKED(vx::IDC_SLICES_CHART, OnClickedCustomChart)
    ON_LBN_KILLFOCUS(vx::IDC_SLICES_LIST, OnKillFocusSliceList)
END_MESSAGE_MAP()

namespace {

using namespace vx;

constexpr page::RadioGroup kModes{IDC_SLICES_DEFAULT, VXSM_CHART + 1};
constexpr PageControlHelp kHelp[] = {{IDC_SLICES_LIST, IDC_SLICES_LIST, 250},
                                     {IDC_SLICES_DEFAULT, IDC_SLICES_CHART, 250}};
constexpr unsigned kNotEnoughSlices = 62129;
constexpr int kLeastSlicesToChart = 2;
constexpr size_t kLongestMessage = 128;

PieChart& PieOf(RBaseEnt* chart) { return static_cast<PieChart&>(*chart); }

}  // namespace

CSlicesPage::CSlicesPage() : CChartPage(kSlicesPageTemplate, 220) {}

std::span<const PageControlHelp> CSlicesPage::ControlHelpContexts() const { return kHelp; }

// One item per point, so an item's index is its point's.
void CSlicesPage::InitControls() {
    const RBaseEnt& chart = *m_pChart;
    for (int point = 0; point < chart.m_nPoints; ++point)
        ::SendMessage(List(), LB_ADDSTRING, 0, LPARAM(LPCSTR(chart.m_aszPointLabels.GetLabel(point))));
}

int CSlicesPage::CheckedMode() const { return page::CheckedRadio(m_hWnd, kModes, VXSM_DEFAULT); }

NCUIntArray* CSlicesPage::ListOf(int nMode) {
    if (nMode == VXSM_EXPLODE) return &m_aExplodeList;
    if (nMode == VXSM_CHART) return &m_aChartList;
    return nullptr;
}

// The default mode leaves the list as the template or the last click made
// it.
void CSlicesPage::LoadControls() {
    const PieChart& pie = PieOf(m_pChart);
    m_aExplodeList.Copy(pie.m_aExplodedSlices);
    m_aChartList.Copy(pie.m_aChartSlices);
    page::CheckRadio(m_hWnd, kModes, pie.m_nCurSliceMode);
    if (const NCUIntArray* slices = ListOf(pie.m_nCurSliceMode)) ShowList(slices);
}

// The list enabled with the mode's slices, or disabled and empty.
void CSlicesPage::ShowList(const NCUIntArray* pSlices) {
    static const NCUIntArray kNone;
    ::EnableWindow(List(), pSlices != nullptr);
    page::SelectItems(List(), pSlices ? *pSlices : kNone);
}

void CSlicesPage::OnClickedDefault() { ShowList(nullptr); }
void CSlicesPage::OnClickedCustomExplode() { ShowList(&m_aExplodeList); }
void CSlicesPage::OnClickedCustomChart() { ShowList(&m_aChartList); }
void CSlicesPage::OnKillFocusSliceList() { TakeSelection(); }

void CSlicesPage::TakeSelection() {
    if (NCUIntArray* slices = ListOf(CheckedMode())) page::StoreSelectedItems(List(), *slices);
}

bool CSlicesPage::ControlsValid() {
    if (::GetFocus() == List()) TakeSelection();
    if (CheckedMode() != VXSM_CHART || page::SelectedCount(List()) >= kLeastSlicesToChart) return true;
    const std::string text = LoadResourceText(kNotEnoughSlices).substr(0, kLongestMessage);
    if (::MessageBox(m_hWnd, text.c_str(), AfxGetAppName(), MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK) return false;
    page::CheckRadio(m_hWnd, kModes, VXSM_DEFAULT);
    return true;
}

// The mode in use as well as the user's: the common apply copies the mode
// in use into the user set.  The lists are written in every mode.
void CSlicesPage::ApplyControls() {
    PieChart& pie = PieOf(m_pChart);
    pie.m_nCustomSliceMode = pie.m_nCurSliceMode = CheckedMode();
    pie.m_aExplodedSlices.RemoveAll();
    pie.m_aExplodedSlices.Copy(m_aExplodeList);
    pie.m_aChartSlices.RemoveAll();
    pie.m_aChartSlices.Copy(m_aChartList);
}
