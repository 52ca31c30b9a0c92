/*
 * Binds a dialog of radio buttons, checkboxes and title fields to a pie chart's settings. Setup
 * follows the chart's menu visibility fields and its highest precision, each activation loads the
 * values in use into the buttons, and leaving the page writes them back. The base class drives
 * these steps, so the page holds no copies of its own. Button position within a group is the
 * stored value, which ties the order of the buttons to the chart's numbering.
 */
#include "ui/pie_general_page.h"

#include "charts/pie/pie_chart.h"
#include "resources/general_page_templates.h"
#include "ui/title_settings.h"

IMPLEMENT_DYNAMIC(CPieGeneralPage, CChartPage)

using namespace vx;
using namespace vx::page;

namespace {

constexpr WORD kPageContext = 220;
// A group is the ID of its first button and a count, so its buttons need consecutive IDs. With a
// count of 2 the values are 0 and 1.
constexpr RadioGroup kViewing{IDC_GENERAL_COLOR, 2};
constexpr RadioGroup kLabelType{IDC_GENERAL_LABELPERCENT, 2};
constexpr RadioGroup kGroupPercent{IDC_GENERAL_GROUPNONE, 6};
constexpr RadioGroup kShadows{IDC_GENERAL_SHADOWSOFF, 3};

constexpr PageControlHelp kHelp[] = {
    {IDC_GENERAL_MAINTITLE, IDC_GENERAL_SUBTITLE, 225},
    {kViewing.first, kViewing.last(), 230},
    {kFontSizeButtons.first, kFontSizeButtons.last(), 240},
    {kPrecisionButtons.first, kPrecisionButtons.last(), 260},
    {kLabelType.first, kLabelType.last(), 260},
    {kGroupPercent.first, kGroupPercent.last(), 270},
    {kShadows.first, kShadows.last(), 295},
};

}  // namespace

CPieGeneralPage::CPieGeneralPage() : CChartPage(kPieGeneralPageTemplate, kPageContext) {}

std::span<const PageControlHelp> CPieGeneralPage::ControlHelpContexts() const { return kHelp; }

// The cast is unchecked: the page must be given a PieChart, and before its dialog is created,
// because InitControls already uses the pointer.
PieChart& CPieGeneralPage::Pie() const { return static_cast<PieChart&>(*m_pChart); }

void CPieGeneralPage::InitControls() {
    const PieChart& pie = Pie();
    ShowGroupsAsMenu(m_hWnd, {
        {pie.m_nMenuBorder, kBorderButtons, IDC_GENERAL_BORDERGROUP},
        {pie.m_nMenuViewingStyle, kViewing, IDC_GENERAL_VIEWINGGROUP},
        {pie.m_nMenuFontSize, kFontSizeButtons, IDC_GENERAL_FONTSIZEGROUP},
        {pie.m_nMenuPrecision, kPrecisionButtons, IDC_GENERAL_PRECISIONGROUP},
        {pie.m_nMenuPieLabels, kLabelType, IDC_GENERAL_LABELTYPEGROUP},
        {pie.m_nMenuPieGroups, kGroupPercent, IDC_GENERAL_GROUPPERCENTGROUP},
        {pie.m_nMenuDataShadows, kShadows, IDC_GENERAL_SHADOWSGROUP},
                             });
    ShowAsMenu(pie.m_nMenuFixedFont, {IDC_GENERAL_FIXEDFONT});
    ShowAsMenu(pie.m_nMenuTableAnnotations, {IDC_GENERAL_TABLEANNOTATIONS});
    HidePrecisionsAbove(m_hWnd, kPrecisionButtons.first, pie.m_nMaxPrecision);
}

void CPieGeneralPage::LoadControls() {
    const PieChart& pie = Pie();
    LoadTitleSettings(m_hWnd, pie);
    CheckRadio(m_hWnd, kViewing, pie.m_nViewingStyle);
    CheckRadio(m_hWnd, kFontSizeButtons, pie.m_nFontSize);
    CheckRadio(m_hWnd, kLabelType, pie.m_nCurDataLabelType);
    CheckRadio(m_hWnd, kPrecisionButtons, pie.m_nPrecision);
    CheckRadio(m_hWnd, kGroupPercent, pie.m_nCurGroupPercent);
    CheckRadio(m_hWnd, kShadows, pie.m_nDataShadows);
}

// A group showing no value (monochrome with symbols has no button here)
// writes back the value it was loaded with.
void CPieGeneralPage::ApplyControls() {
    PieChart& pie = Pie();
    ApplyTitleSettings(m_hWnd, pie);
    // The targets run in one order throughout: the host's value, the user set's value, the value
    // in use. The label type and group percentage name theirs differently, with the plain name for
    // the host's and "Cur" for the one in use.
    WriteChoice(kViewing, pie.m_nViewingStyleOrig, pie.m_nViewingStyleCustom, pie.m_nViewingStyle);
    WriteChoice(kFontSizeButtons, pie.m_nFontSizeOrig, pie.m_nFontSizeCustom, pie.m_nFontSize);
    WriteChoice(kLabelType, pie.m_nDataLabelType, pie.m_nCustomDataLabelType, pie.m_nCurDataLabelType);
    WriteChoice(kPrecisionButtons, pie.m_nPrecisionOrig, pie.m_nPrecisionCustom, pie.m_nPrecision);
    WriteChoice(kGroupPercent, pie.m_nGroupPercent, pie.m_nCustomGroupPercent, pie.m_nCurGroupPercent);
    WriteChoice(kShadows, pie.m_nDataShadowsOrig, pie.m_nDataShadowsCustom, pie.m_nDataShadows);
}
