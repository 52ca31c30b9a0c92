// The pie's popup menu: built by Reinitialize from the common submenus and
// the pie's two, and its check marks and grey states before it is shown.
#include "charts/pie/pie_chart.h"
#include "frame/menu_items.h"
#include "frame/menu_tree.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

using vx::MenuItem;

constexpr int kMenuHide = VXMV_HIDE;

constexpr MenuItem kDataLabelTypes[] = {{VXMC_LABELPERCENT, 62070}, {VXMC_LABELVALUE, 62071}};
constexpr MenuItem kGroupPercents[] = {{VXMC_GROUPNONE, 62072},     {VXMC_GROUPNONE + 1, 62073},
                                       {VXMC_GROUPNONE + 2, 62074}, {VXMC_GROUPNONE + 3, 62075},
                                       {VXMC_GROUPNONE + 4, 62076}, {VXMC_GROUP5, 62077}};
constexpr unsigned kDataLabelsTitle = 62078;
constexpr unsigned kGroupsTitle = 62079;

bool Shown(int setting) { return setting != kMenuHide; }

}  // namespace

// The old menu goes with the submenus it holds; a pie submenu it does not
// hold is destroyed on its own, so none outlives the rebuild.
void PieChart::DestroyPopupMenu() {
    vx::DestroyLooseSubMenu(m_hPopupMenu, m_hDataLabelMenu);
    vx::DestroyLooseSubMenu(m_hPopupMenu, m_hGroupMenu);
    if (::IsMenu(m_hPopupMenu)) ::DestroyMenu(m_hPopupMenu);
    m_hPopupMenu = HMENU();
}

// A pie offers the colour and monochrome viewing styles only.
void PieChart::BuildPopupMenu() {
    if (m_hMenuViewingStyle) ::DeleteMenu(m_hMenuViewingStyle, VXMC_MONOSYMBOL, MF_BYCOMMAND);
    m_hDataLabelMenu = Shown(m_nMenuPieLabels) ? vx::CreateMenuOf(kDataLabelTypes) : HMENU();
    m_hGroupMenu = Shown(m_nMenuPieGroups) ? vx::CreateMenuOf(kGroupPercents) : HMENU();
    m_hPopupMenu = ::CreatePopupMenu();
    m_ahUserSubMenu.fill(HMENU());
    m_anUserSubMenuCount.fill(0);
    AppendOpeningMenuItems();
    const HMENU menu = m_hPopupMenu;
    if (m_hMenuLegend) AppendCommonSubMenu(m_hMenuLegend);
    else if (Shown(m_nMenuLegendItems)) vx::AppendMenuItem(menu, {VXMC_SHOWLEGEND, 62219});
    AppendCommonSubMenu(m_hMenuPrecision);
    AppendCommonSubMenu(m_hMenuDataShadows);
    vx::AppendSubMenu(menu, m_hDataLabelMenu, kDataLabelsTitle);
    vx::AppendSubMenu(menu, m_hGroupMenu, kGroupsTitle);
    if (Shown(m_nMenuTableAnnotations)) vx::AppendMenuItem(menu, {VXMC_TABLEANNOTATIONS, 62220});
    AppendClosingMenuItems();
}

BOOL PieChart::ShowPopupMenu(int x, int y) {
    if (!m_hPopupMenu) return FALSE;
    UpdateUserMenuItems();
    const HMENU menu = m_hPopupMenu;
    vx::UpdateChoiceSubMenu(menu, m_hDataLabelMenu, m_nMenuPieLabels, VXMC_LABELPERCENT, VXMC_LABELVALUE,
                            m_nCurDataLabelType);
    vx::UpdateChoiceSubMenu(menu, m_hGroupMenu, m_nMenuPieGroups, VXMC_GROUPNONE, VXMC_GROUP5, m_nCurGroupPercent);
    return RBaseEnt::ShowPopupMenu(x, y);
}
