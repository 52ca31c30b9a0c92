/*
 * Copies five settings between the chart and the page's controls, one function for each direction.
 * Both must cover the same settings: one that is only loaded would lose the user's edit.
 */
#include "ui/title_settings.h"

#include "frame/rbase_ent.h"

namespace vx::page {

void LoadTitleSettings(HWND page, const RBaseEnt& chart) {
    ShowTitle(page, IDC_GENERAL_MAINTITLE, chart.m_strMainTitle);
    ShowTitle(page, IDC_GENERAL_SUBTITLE, chart.m_strSubTitle);
    CheckRadio(page, kBorderButtons, chart.m_nBorderStyle);
    SetCheck(page, IDC_GENERAL_FIXEDFONT, chart.m_bFixedFontSize);
    SetCheck(page, IDC_GENERAL_TABLEANNOTATIONS, chart.m_bShowTableAnnotations);
}

// Writes straight into the chart and does not redraw it; that is left to the caller.
void ApplyTitleSettings(HWND page, RBaseEnt& chart) {
    ReadTitle(page, IDC_GENERAL_MAINTITLE, chart.m_strMainTitle);
    ReadTitle(page, IDC_GENERAL_SUBTITLE, chart.m_strSubTitle);
    chart.m_nBorderStyle = CheckedRadio(page, kBorderButtons, chart.m_nBorderStyle);
    chart.m_bFixedFontSize = Checked(page, IDC_GENERAL_FIXEDFONT);
    chart.m_bShowTableAnnotations = Checked(page, IDC_GENERAL_TABLEANNOTATIONS);
}

}  // namespace vx::page
