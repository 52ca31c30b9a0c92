// The Graph's Reinitialize with its popup menu, and the menu's check marks
// and grey states before it is shown.
#include "charts/graph/graph.h"
#include "charts/graph/graph_menu_ids.h"
#include "frame/menu_items.h"
#include "vxgraphs_window.h"

namespace {

using vx::MenuItem;

constexpr int kMenuHide = VXMV_HIDE;

using namespace vx::graph;

constexpr MenuItem kGraphTableModes[] = {{53047, 62003}, {53048, 62004}, {53049, 62005}};
constexpr MenuItem kTableSubsets[] = {{53050, 62007}, {53051, 62010}};
constexpr MenuItem kLabelOrientations[] = {{53066, 62040}, {53067, 62041}, {53068, 62042}};
constexpr MenuItem kSlantedLabels = {53069, 62121};

using G = BaseGrph;

// Percent stacks need every stacked part of a point to be 0 or more.
bool OffersPercent(const BaseGrph& g) { return !g.m_bNoPercentStacking; }
bool OffersHorzBarPercent(const BaseGrph& g) { return g.m_bAllowHorzBarStacked && OffersPercent(g); }
bool OffersStacking(const BaseGrph& g) { return !g.m_bNoStacking; }
bool OffersStackedPercent(const BaseGrph& g) { return OffersStacking(g) && OffersPercent(g); }
// Stacked areas cannot stand on the Z base that stacked bars start from.
bool OffersAreaStacked(const BaseGrph& g) { return OffersStackedPercent(g) && !g.m_bNoStackedArea; }

constexpr G::MethodItem kMethods[] = {
    {G::Offers<&G::m_bAllowLine>, {53010, 62014}},
    {G::Offers<&G::m_bAllowStep>, {53031, 62054}},
    {G::Offers<&G::m_bAllowBar>, {53011, 62015}},
    {G::Offers<&G::m_bAllowHorizontalBar>, {53028, 62030}},
    {G::Offers<&G::m_bAllowHorzBarStacked>, {53029, 62119}},
    {OffersHorzBarPercent, {53030, 62120}},
    {G::Offers<&G::m_bAllowPoints>, {53012, 62017}},
    {G::Offers<&G::m_bAllowArea>, {53013, 62018}},
    {OffersStacking, {53016, 62020}},
    {OffersStackedPercent, {53017, 62021}},
    {OffersAreaStacked, {53014, 62016}},
    {OffersStackedPercent, {53015, 62019}},
    {G::Offers<&G::m_bAllowBestFitLine>, {53018, 62023}},
    {G::Offers<&G::m_bAllowBestFitLine2>, {53019, 62024}},
    {G::Offers<&G::m_bAllowBestFitCurve>, {53023, 62025}},
    {G::Offers<&G::m_bAllowBestFitCurve2>, {53024, 62026}},
    {G::Offers<&G::m_bAllowPointsLine>, {53027, 62027}},
    {G::Offers<&G::m_bAllowPointsSpline>, {53025, 62028}},
    {G::Offers<&G::m_bAllowSpline>, {53026, 62029}},
    {G::Offers<&G::m_bAllowHistogram>, {53020, 62022}},
    {G::Offers<&G::m_bAllowRibbon>, {53032, 62138}},
};

}  // namespace

BOOL Graph::Reinitialize() {
    if (!ReinitializeDataAndBase(false)) return FALSE;
    if (StartsPopupMenu()) BuildPopupMenu();
    return TRUE;
}

// Slanted labels are not offered for the dates of a date axis.
HMENU Graph::CreateLabelOrientationMenu() const {
    const HMENU menu = vx::CreateMenuOf(kLabelOrientations);
    if (m_nDateMode == 0) vx::AppendMenuItem(menu, kSlantedLabels);
    return menu;
}

// Every submenu is attached under the condition it is built by, so none
// outlives the popup menu that destroys it.
void Graph::BuildPopupMenu() {
    m_hMenuGraphTable = m_bTableMenus && m_nMenuGraphTable != kMenuHide ? vx::CreateMenuOf(kGraphTableModes) : HMENU();
    m_hMenuLabelOrientation = m_nMenuLabelOrientation != kMenuHide ? CreateLabelOrientationMenu() : HMENU();
    m_hMenuWhatToTable = m_bTableMenus && m_nMenuWhatToTable != kMenuHide ? vx::CreateMenuOf(kTableSubsets) : HMENU();
    BeginPopupMenu({kMethods, false, true});
    const HMENU menu = m_hPopupMenu;
    vx::AppendSubMenu(menu, m_hMenuGraphTable, 62006);
    vx::AppendSubMenu(menu, m_hMenuWhatToTable, 62008);
    vx::AppendSubMenu(menu, m_hMenuLabelOrientation, 62009);
    EndPopupMenu();
}

BOOL Graph::ShowPopupMenu(int x, int y) {
    if (!m_hPopupMenu) return FALSE;
    UpdateSharedMenuItems(kLastMethodItem);
    const HMENU menu = m_hPopupMenu;
    vx::UpdateChoiceSubMenu(menu, m_hMenuGraphTable, m_nMenuGraphTable, kFirstGraphTableMode, kLastGraphTableMode,
                            m_nActiveGraphTableMode);
    vx::UpdateChoiceSubMenu(menu, m_hMenuWhatToTable, m_nMenuWhatToTable, kFirstTableSubsets, kLastTableSubsets,
                            m_nCurTableSubsets);
    vx::UpdateChoiceSubMenu(menu, m_hMenuLabelOrientation, m_nMenuLabelOrientation, kFirstLabelOrientation,
                            kLastLabelOrientation, m_nCurPointLabelOrientation);
    return RBaseEnt::ShowPopupMenu(x, y);
}
