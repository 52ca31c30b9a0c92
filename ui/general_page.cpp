/*
 * Shows a 2D graph's general settings in the page's controls and stores them again. InitControls
 * fits the page to the graph's type and menu visibilities, LoadControls checks the buttons of the
 * current values, and ApplyControls reads the buttons back into the same object, reached through
 * Graph. Groups that do not apply are hidden but still loaded and applied, so the round trip
 * leaves their values as they were.
 */
#include "ui/general_page.h"

#include "graph2d/model/base_grph.h"
#include "graph2d/plot/polar_position.h"
#include "resources/general_page_templates.h"
#include "resources/string_table.h"
#include "ui/title_settings.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

IMPLEMENT_DYNAMIC(CGeneralPage, CChartPage)

using namespace vx;
using namespace vx::page;

namespace {

constexpr WORD kPageContext = 10;
constexpr RadioGroup kViewing{IDC_GENERAL_COLOR, 3};
// The offset from the first id is the stored value, 0 to 3 here; reordering the ids in the
// template would change the meaning of saved settings.
constexpr RadioGroup kGrid{IDC_GENERAL_GRIDBOTH, 4};
constexpr RadioGroup kDisplay{IDC_GENERAL_GRAPH, 3};
constexpr RadioGroup kTableSubsets{IDC_GENERAL_TABLEGRAPHED, 2};
// String resources for the grid-in-front check box, which gets another text on a polar graph or
// Smith chart.
constexpr UINT kRadiusLabels = 62127, kRingLabels = 62128;

// Ranges of control ids, both ends included, with their help context. Several entries may share a
// context, as the font sizes and the fixed-font box do.
constexpr PageControlHelp kHelp[] = {
    {IDC_GENERAL_MAINTITLE, IDC_GENERAL_SUBTITLE, 15},
    {kBorderButtons.first, kBorderButtons.last(), 128},
    {kViewing.first, kViewing.last(), 20},
    {kFontSizeButtons.first, kFontSizeButtons.last(), 30},
    {IDC_GENERAL_FIXEDFONT, IDC_GENERAL_FIXEDFONT, 30},
    {IDC_GENERAL_SHOWANNOTATIONS, IDC_GENERAL_SHOWANNOTATIONS, 128},
    {IDC_GENERAL_TABLEANNOTATIONS, IDC_GENERAL_TABLEANNOTATIONS, 128},
    {kPrecisionButtons.first, kPrecisionButtons.last(), 80},
    {kGrid.first, kGrid.last(), 70},
    {IDC_GENERAL_GRIDINFRONT, IDC_GENERAL_GRIDINFRONT, 125},
    {kDisplay.first, kDisplay.last(), 50},
    {kTableSubsets.first, kTableSubsets.last(), 60},
};

}  // namespace

CGeneralPage::CGeneralPage() : CChartPage(kGeneralPageTemplate, kPageContext) {}

std::span<const PageControlHelp> CGeneralPage::ControlHelpContexts() const { return kHelp; }

// Unchecked downcast: the page relies on being opened only for charts derived from BaseGrph.
BaseGrph& CGeneralPage::Graph() const { return static_cast<BaseGrph&>(*m_pChart); }

void CGeneralPage::InitControls() {
    // The steps that hide or gray only take controls away and never show them again, so a group
    // removed by one stays removed whatever the others decide.
    HideTableGroupsOutsideTableMenus();
    ShowGroupsAsMenus();
    HidePrecisionsAbove(m_hWnd, kPrecisionButtons.first, m_pChart->m_nMaxPrecision);
    LabelPolarGrid();
}

// The display and table-subset choices belong to the Graph's table menus.
void CGeneralPage::HideTableGroupsOutsideTableMenus() {
    // Both conditions are needed: another chart type loses the two groups even if its table-menu
    // flag is set. Each group goes with its box and all its buttons, so no empty frame is left.
    if (m_pChart->m_wObjectType == VXOT_GRAPH && m_pChart->m_bTableMenus) return;
    ShowControls(m_hWnd, {IDC_GENERAL_DISPLAYGROUP, IDC_GENERAL_TABLESUBSETSGROUP}, false);
    ShowRange(m_hWnd, kDisplay.first, kDisplay.last(), false);
    ShowRange(m_hWnd, kTableSubsets.first, kTableSubsets.last(), false);
}

void CGeneralPage::ShowGroupsAsMenus() {
    const RBaseEnt& c = *m_pChart;
    ShowGroupsAsMenu(m_hWnd, {
        {c.m_nMenuBorder, kBorderButtons, IDC_GENERAL_BORDERGROUP},
        {c.m_nMenuViewingStyle, kViewing, IDC_GENERAL_VIEWINGGROUP},
        {c.m_nMenuFontSize, kFontSizeButtons, IDC_GENERAL_FONTSIZEGROUP},
        {c.m_nMenuPrecision, kPrecisionButtons, IDC_GENERAL_PRECISIONGROUP},
        {c.m_nMenuGrid, kGrid, IDC_GENERAL_GRIDGROUP},
        {c.m_nMenuGraphTable, kDisplay, IDC_GENERAL_DISPLAYGROUP},
        {c.m_nMenuWhatToTable, kTableSubsets, IDC_GENERAL_TABLESUBSETSGROUP},
                             });
    ShowAsMenu(c.m_nMenuFixedFont, {IDC_GENERAL_FIXEDFONT});
    ShowAsMenu(c.m_nMenuAnnotations, {IDC_GENERAL_SHOWANNOTATIONS});
    // An enabled menu option is not enough: without annotations in use the check box is grayed as
    // well.
    if (!c.m_bAnnotationsInUse) EnableControls(m_hWnd, {IDC_GENERAL_SHOWANNOTATIONS}, false);
    ShowAsMenu(c.m_nMenuTableAnnotations, {IDC_GENERAL_TABLEANNOTATIONS});
    ShowAsMenu(c.m_nMenuGridInFront, {IDC_GENERAL_GRIDINFRONT});
}

// A polar grid has rings and radii, a Smith chart resistance and reactance
// circles; the buttons still edit the grid settings.
void CGeneralPage::LabelPolarGrid() {
    // Other chart types keep the texts of the dialog template.
    if (m_pChart->m_wObjectType != VXOT_PGRAPH) return;
    const bool smith = Graph().m_nPolarMode == kSmithImpedance;
    // Only the captions change. The second button still stores 1 and the third 2, so "R" stands
    // for value 1 on a Smith chart but for value 2 on any other polar graph.
    SetDlgItemText(kGrid.first + 1, smith ? "R" : "D");
    SetDlgItemText(kGrid.first + 2, smith ? "X" : "R");
    SetDlgItemText(IDC_GENERAL_GRIDINFRONT, LoadResourceText(smith ? kRingLabels : kRadiusLabels).c_str());
}

void CGeneralPage::LoadControls() {
    const BaseGrph& g = Graph();
    LoadTitleSettings(m_hWnd, g);
    // A value outside its group leaves every button unchecked; a viewing style of 3, for example,
    // matches none of the offsets 0 to 2.
    CheckRadio(m_hWnd, kViewing, g.m_nViewingStyle);
    CheckRadio(m_hWnd, kFontSizeButtons, g.m_nFontSize);
    CheckRadio(m_hWnd, kPrecisionButtons, g.m_nPrecision);
    CheckRadio(m_hWnd, kGrid, g.m_nCurGridLines);
    // Loaded even when the group is hidden, because ApplyControls reads its buttons regardless of
    // visibility.
    CheckRadio(m_hWnd, kDisplay, g.m_nActiveGraphTableMode);
    CheckRadio(m_hWnd, kTableSubsets, g.m_nCurTableSubsets);
    SetCheck(m_hWnd, IDC_GENERAL_SHOWANNOTATIONS, g.m_bShowAnnotations);
    SetCheck(m_hWnd, IDC_GENERAL_GRIDINFRONT, g.m_bCurGridInFront);
}

// Hidden or disabled groups carry the loaded values back.
void CGeneralPage::ApplyControls() {
    BaseGrph& g = Graph();
    ApplyTitleSettings(m_hWnd, g);
    // The third field of each call is the one LoadControls displayed. A setting added to the page
    // needs both halves, or applying would store a control that never showed the value.
    WriteChoice(kViewing, g.m_nViewingStyleOrig, g.m_nViewingStyleCustom, g.m_nViewingStyle);
    WriteChoice(kFontSizeButtons, g.m_nFontSizeOrig, g.m_nFontSizeCustom, g.m_nFontSize);
    WriteChoice(kGrid, g.m_nGridLines, g.m_nCustomGridLines, g.m_nCurGridLines);
    WriteChoice(kPrecisionButtons, g.m_nPrecisionOrig, g.m_nPrecisionCustom, g.m_nPrecision);
    WriteChoice(kDisplay, g.m_nGraphTableMode, g.m_nCustomGraphTableMode, g.m_nActiveGraphTableMode);
    WriteChoice(kTableSubsets, g.m_nTableSubsets, g.m_nCustomTableSubsets, g.m_nCurTableSubsets);
    // A check box has no "nothing chosen" state to fall back on, so what it holds is stored even
    // when it is hidden or grayed; LoadControls must have set it first.
    WriteSetting(g.m_bGridInFront, g.m_bCustomGridInFront, g.m_bCurGridInFront,
                 Checked(m_hWnd, IDC_GENERAL_GRIDINFRONT));
    WriteSetting(g.m_bShowAnnotationsOrig, g.m_bShowAnnotationsCustom, g.m_bShowAnnotations,
                 Checked(m_hWnd, IDC_GENERAL_SHOWANNOTATIONS));
}
