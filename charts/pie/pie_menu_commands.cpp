// The pie's popup-menu commands: the data its labels show, its grouping
// and the legend, kept in the user's set (or the host's); then, for these
// and the common commands alike, the chart is rebuilt and the host told.
#include "charts/pie/pie_chart.h"
#include "frame/menu_items.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

// The choice of the command's place among first..last: false, with nothing
// written, when it is in use already.  Without the user's set the host's
// value takes it, which the rebuild then puts in use.
bool PieChart::ChooseSetting(UINT nID, UINT first, int& host, int& inUse) {
    const int chosen = int(nID - first);
    if (chosen == inUse) return false;
    (m_bNoCustomSet ? host : inUse) = chosen;
    return true;
}

bool PieChart::ApplyPieMenuCommand(UINT nID) {
    BOOL& legend = RBaseEntFields::m_bShowLegend;
    if (vx::CommandWithin(nID, VXMC_LABELPERCENT, VXMC_LABELVALUE))
        return ChooseSetting(nID, VXMC_LABELPERCENT, m_nDataLabelType, m_nCurDataLabelType);
    if (vx::CommandWithin(nID, VXMC_GROUPNONE, VXMC_GROUP5))
        return ChooseSetting(nID, VXMC_GROUPNONE, m_nGroupPercent, m_nCurGroupPercent);
    if (nID == VXMC_HIDELEGEND) {
        if (!legend) return false;
        legend = FALSE;
    } else if (vx::CommandWithin(nID, VXMC_LEGENDTOP, VXMC_LEGENDRIGHT)) {
        m_nLegendLocation = int(nID - VXMC_LEGENDTOP);
        if (m_nMenuLegendItems) legend = TRUE;
    } else if (nID == VXMC_SHOWLEGEND) {
        legend = !legend;
    }
    // Any other id is a common command the caller has applied.
    return true;
}

void PieChart::KeepMenuChoices() {
    if (m_bNoCustomSet) {
        m_bUseCustomSet = FALSE;
        return;
    }
    m_nCustomDataLabelType = m_nCurDataLabelType;
    m_nCustomGroupPercent = m_nCurGroupPercent;
    m_nCustomSliceMode = m_nCurSliceMode;
    m_bUseCustomSet = m_bHasCustomSet = TRUE;
}

BOOL PieChart::OnMenuCommand(UINT nID) {
    if (!ApplyPieMenuCommand(nID)) return TRUE;
    KeepMenuChoices();
    FinishMenuCommand(VXWN_MENUSETTING);
    return TRUE;
}
