/*
 * Chooses which points a graph shows: a count per page set with a scroll bar, or a set picked from
 * a list. Two mode buttons decide which of these controls is enabled, and LoadControls puts the
 * chart's current values into both. When the page is left, ControlsValid can hold the user back,
 * and otherwise ApplyControls writes the mode, picked points, count and label orientation. A chart
 * limited to its first points has the mode buttons and the list disabled.
 */
#include "ui/points_page.h"

#include <algorithm>

#include "graph2d/model/base_grph.h"
#include "resources/selection_page_templates.h"
#include "resources/string_table.h"
#include "ui/page_controls.h"

IMPLEMENT_DYNAMIC(CPointsPage, CChartPage)

using namespace vx;
using namespace vx::page;

BEGIN_MESSAGE_MAP(CPointsPage, CChartPage)
    ON_WM_HSCROLL()
    ON_EN_SETFOCUS(IDC_POINTS_COUNT, OnSetFocusPointCount)
    ON_BN_CLICKED(IDC_POINTS_SEQUENTIAL, OnClickedSequential)
    ON_BN_CLICKED(IDC_POINTS_SELECTED, OnClickedSelected)
END_MESSAGE_MAP()

namespace {

constexpr WORD kPageContext = 10;
constexpr RadioGroup kMode{IDC_POINTS_SEQUENTIAL, 2};
constexpr RadioGroup kOrientation{IDC_POINTS_AUTO, 4};
constexpr int kLimitedPointChoices = 15;
constexpr int kMostScrolledPoints = 65000;
constexpr int kFewestPointsPerPage = 2;
constexpr UINT kTwoPointsNeeded = 61779;

constexpr PageControlHelp kHelp[] = {
    {kMode.first, kMode.last(), 90},
    {IDC_POINTS_SCROLLBAR, IDC_POINTS_SCROLLBAR, 90},
    {IDC_POINTS_LIST, IDC_POINTS_LIST, 90},
    {kOrientation.first, kOrientation.last(), 90},
};

}  // namespace

CPointsPage::CPointsPage() : CChartPage(kPointsPageTemplate, kPageContext) {}

std::span<const PageControlHelp> CPointsPage::ControlHelpContexts() const { return kHelp; }

BaseGrph& CPointsPage::Graph() const { return static_cast<BaseGrph&>(*m_pChart); }

// With the limited point selection the points are not picked one by one.
void CPointsPage::InitControls() {
    const BaseGrph& g = Graph();
    const HWND list = ::GetDlgItem(m_hWnd, IDC_POINTS_LIST);
    // With the limit on, 40 points list 15 and 10 points list 10. Labels are added from point 0
    // upwards, so a list position stands for a point number.
    const int points = g.m_bFirstPointsOnly ? std::min(g.m_nPoints, kLimitedPointChoices) : g.m_nPoints;
    for (int p = 0; p < points; ++p)
        ::SendMessage(list, LB_ADDSTRING, 0, LPARAM(LPCSTR(g.m_aszPointLabels.GetLabel(p))));
    if (g.m_bFirstPointsOnly) EnableControls(m_hWnd, {IDC_POINTS_SEQUENTIAL, IDC_POINTS_SELECTED, IDC_POINTS_LIST}, false);
    if (g.m_nDateMode != 0) EnableControls(m_hWnd, {IDC_POINTS_SLANTED}, false);
}

void CPointsPage::LoadControls() {
    const BaseGrph& g = Graph();
    ShowMode(g.m_bCurPointSelection);
    // The list shows the selection of whichever set is in use, the user's or the host's.
    if (!g.m_bFirstPointsOnly)
        SelectItems(::GetDlgItem(m_hWnd, IDC_POINTS_LIST),
                    g.m_bUseCustomSet ? g.m_aCustomPointSelection : g.m_aPointSelection);
    CheckRadio(m_hWnd, kMode, g.m_bCurPointSelection ? 1 : 0);
    // A single point pages by itself; 0 per page is all of them.
    const int points = std::min(g.m_nPoints, kMostScrolledPoints);
    // With 40 points the range is 2 to 40, and a stored 0 is shown as 40. A single point would
    // otherwise give a lowest value above the highest.
    const int fewest = points == 1 ? 1 : kFewestPointsPerPage;
    ShowScrollCount(m_hWnd, IDC_POINTS_SCROLLBAR, IDC_POINTS_COUNT, fewest, points,
                    g.m_nCurPointsPerPage == 0 ? points : g.m_nCurPointsPerPage);
    CheckRadio(m_hWnd, kOrientation, g.m_nCurPointLabelOrientation);
}

void CPointsPage::ShowMode(bool selected) {
    EnableControls(m_hWnd, {IDC_POINTS_COUNT, IDC_POINTS_SCROLLBAR}, !selected);
    // Under the limit the list stays disabled in either mode, so this must not turn it back on.
    if (!Graph().m_bFirstPointsOnly) EnableControls(m_hWnd, {IDC_POINTS_LIST}, selected);
}

void CPointsPage::OnSetFocusPointCount() { ::SetFocus(::GetDlgItem(m_hWnd, IDC_POINTS_SCROLLBAR)); }

void CPointsPage::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*) {
    StepScrollCount(m_hWnd, IDC_POINTS_SCROLLBAR, IDC_POINTS_COUNT, nSBCode, int(nPos));
}

// A selection of fewer than two points is no picture: the person is told
// and the page stays.
bool CPointsPage::ControlsValid() {
    // The list matters only in selected mode; sequential mode passes whatever is picked in it.
    if (Graph().m_bFirstPointsOnly || !Checked(m_hWnd, IDC_POINTS_SELECTED)) return true;
    if (SelectedCount(::GetDlgItem(m_hWnd, IDC_POINTS_LIST)) >= 2) return true;
    // There may be no application object; MessageBox then gets a null caption and uses its default
    // title.
    const CWinApp* app = AfxGetApp();
    ::MessageBox(m_hWnd, LoadResourceText(kTwoPointsNeeded).c_str(), app ? app->m_pszAppName : nullptr,
                 MB_OK | MB_ICONEXCLAMATION);
    return false;
}

// Without a selected point the selection stays as it was; a count of all
// the points or more is stored as 0, all points.
void CPointsPage::ApplyControls() {
    BaseGrph& g = Graph();
    WriteChoice(kMode, g.m_bPointSelection, g.m_bCustomPointSelection, g.m_bCurPointSelection);
    const HWND list = ::GetDlgItem(m_hWnd, IDC_POINTS_LIST);
    // ControlsValid lets an empty list through in sequential mode, so the count is tested again
    // before the stored points are replaced.
    if (!g.m_bFirstPointsOnly && SelectedCount(list) > 0)
        StoreSelectedItems(list, UserSetTarget() ? g.m_aCustomPointSelection : g.m_aPointSelection);
    const int perPage = ReadCount(m_hWnd, IDC_POINTS_COUNT);
    // With 40 points, 40 is stored as 0 and 39 as 39. LoadControls turns the 0 back into the full
    // count.
    WriteSetting(g.m_nPointsPerPage, g.m_nCustomPointsPerPage, g.m_nCurPointsPerPage,
                 perPage >= g.m_nPoints ? 0 : perPage);
    WriteChoice(kOrientation, g.m_nPointLabelOrientation, g.m_nCustomPointLabelOrientation,
                g.m_nCurPointLabelOrientation);
}
