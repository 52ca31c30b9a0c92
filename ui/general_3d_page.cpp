/*
 * Moves the 3D chart's general settings between the chart object and the page's controls.
 * InitControls hides or grays options according to the chart's menu visibilities, LoadControls
 * shows the current values, and ApplyControls writes the controls back into the same chart, which
 * all three reach through Surface. LoadControls has to come before ApplyControls, which would
 * otherwise store check boxes that were never filled.
 */
#include "ui/general_3d_page.h"

#include "charts/graph3d/sgraph3d.h"
#include "resources/general_page_templates.h"
#include "ui/title_settings.h"

IMPLEMENT_DYNAMIC(CGeneral3DPage, CChartPage)

using namespace vx;
using namespace vx::page;

namespace {

constexpr WORD kPageContext = 400;
// A radio group's value is the offset of its checked button, so the button ids must be consecutive
// and in the order of the setting's values: here 0 to 2 from IDC_GENERAL_COLOR on.
constexpr RadioGroup kViewing{IDC_GENERAL_COLOR, 3};
constexpr RadioGroup kGrid{IDC_GENERAL_GRIDBOTH, 4};
constexpr RadioGroup kBoundingBox{IDC_3D_BOUNDWHILEROTATING, 3};

// The border buttons, the fixed font and the table annotations have none.
constexpr PageControlHelp kHelp[] = {
    {IDC_GENERAL_MAINTITLE, IDC_GENERAL_SUBTITLE, 410},
    {kViewing.first, kViewing.last(), 415},
    {kFontSizeButtons.first, kFontSizeButtons.last(), 420},
    {IDC_GENERAL_SHOWANNOTATIONS, IDC_GENERAL_SHOWANNOTATIONS, 430},
    {kPrecisionButtons.first, kPrecisionButtons.last(), 440},
    {kGrid.first, kGrid.last(), 450},
    {IDC_3D_AUTOROTATE, IDC_3D_AUTOROTATE, 460},
    {kBoundingBox.first, kBoundingBox.last(), 465},
};

}  // namespace

CGeneral3DPage::CGeneral3DPage() : CChartPage(kGeneral3DPageTemplate, kPageContext) {}

std::span<const PageControlHelp> CGeneral3DPage::ControlHelpContexts() const { return kHelp; }

// The cast is unchecked: the page may only be opened on a chart that really is an SGraph3D.
SGraph3D& CGeneral3DPage::Surface() const { return static_cast<SGraph3D&>(*m_pChart); }

void CGeneral3DPage::InitControls() {
    const SGraph3D& s = Surface();
    ShowAsMenu(s.m_nMenuRotation, {IDC_3D_AUTOROTATE});
    ShowGroupsAsMenu(m_hWnd, {
        {s.m_nMenuGrid, kGrid, IDC_GENERAL_GRIDGROUP},
        {s.m_nMenuBoundingBox, kBoundingBox, IDC_3D_BOUNDGROUP},
        {s.m_nMenuBorder, kBorderButtons, IDC_GENERAL_BORDERGROUP},
        {s.m_nMenuViewingStyle, kViewing, IDC_GENERAL_VIEWINGGROUP},
        {s.m_nMenuFontSize, kFontSizeButtons, IDC_GENERAL_FONTSIZEGROUP},
        {s.m_nMenuPrecision, kPrecisionButtons, IDC_GENERAL_PRECISIONGROUP},
                             });
    ShowAsMenu(s.m_nMenuFixedFont, {IDC_GENERAL_FIXEDFONT});
    ShowAsMenu(s.m_nMenuAnnotations, {IDC_GENERAL_SHOWANNOTATIONS});
    ShowAsMenu(s.m_nMenuTableAnnotations, {IDC_GENERAL_TABLEANNOTATIONS});
    // Independent of the menu visibility above: an option the menu shows is still grayed here when
    // the chart does not allow it.
    if (!s.m_bAllowRotationMenu) EnableControls(m_hWnd, {IDC_3D_AUTOROTATE}, false);
    if (!s.m_bAnnotationsInUse) EnableControls(m_hWnd, {IDC_GENERAL_SHOWANNOTATIONS}, false);
    // With a highest precision of 5 the buttons for 6 and 7 disappear; with 2 those from 4 up do,
    // since the first four stay.
    HidePrecisionsAbove(m_hWnd, kPrecisionButtons.first, s.m_nMaxPrecision);
}

void CGeneral3DPage::LoadControls() {
    const SGraph3D& s = Surface();
    LoadTitleSettings(m_hWnd, s);
    CheckRadio(m_hWnd, kViewing, s.m_nViewingStyle);
    CheckRadio(m_hWnd, kFontSizeButtons, s.m_nFontSize);
    CheckRadio(m_hWnd, kGrid, s.m_nCurGridLines);
    CheckRadio(m_hWnd, kPrecisionButtons, s.m_nPrecision);
    CheckRadio(m_hWnd, kBoundingBox, s.m_nBoundingBox);
    SetCheck(m_hWnd, IDC_GENERAL_SHOWANNOTATIONS, s.m_bShowAnnotations);
    SetCheck(m_hWnd, IDC_3D_AUTOROTATE, s.m_bAutoRotate);
}

// A group showing no value writes back the value it was loaded with.
void CGeneral3DPage::ApplyControls() {
    SGraph3D& s = Surface();
    ApplyTitleSettings(m_hWnd, s);
    // The third field of these calls is the one LoadControls showed, so the two methods must name
    // the same field for a setting.
    WriteChoice(kViewing, s.m_nViewingStyleOrig, s.m_nViewingStyleCustom, s.m_nViewingStyle);
    WriteChoice(kFontSizeButtons, s.m_nFontSizeOrig, s.m_nFontSizeCustom, s.m_nFontSize);
    WriteChoice(kGrid, s.m_nGridLines, s.m_nCustomGridLines, s.m_nCurGridLines);
    WriteChoice(kPrecisionButtons, s.m_nPrecisionOrig, s.m_nPrecisionCustom, s.m_nPrecision);
    WriteSetting(s.m_bShowAnnotationsOrig, s.m_bShowAnnotationsCustom, s.m_bShowAnnotations,
                 Checked(m_hWnd, IDC_GENERAL_SHOWANNOTATIONS));
    s.m_bAutoRotate = Checked(m_hWnd, IDC_3D_AUTOROTATE);
    // This setting has a single field, so its present value doubles as the fallback when no button
    // is checked.
    s.m_nBoundingBox = CheckedRadio(m_hWnd, kBoundingBox, s.m_nBoundingBox);
}
