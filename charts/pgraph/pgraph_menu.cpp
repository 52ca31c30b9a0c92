// The Polar Graph's Reinitialize with its popup menu, and the menu's check
// marks and grey states before it is shown.
#include "charts/pgraph/pgraph.h"
#include "frame/menu_items.h"
#include "graph2d/plot/polar_position.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

using vx::MenuItem;
using G = BaseGrph;

constexpr int kMenuHide = VXMV_HIDE;

constexpr MenuItem kPolarGridLines[] = {{53042, 62060}, {53043, 62061}, {53044, 62062}, {53045, 62002}};
constexpr MenuItem kSmithGridLines[] = {{53042, 62063}, {53043, 62064}, {53044, 62065}, {53045, 62002}};
// The radius ticks are the first axis's Y ticks, the degree ticks the X
// ticks, each behind its own command.
constexpr G::GridMenuItems kPolarGridItems = {
    {VXMC_GRIDINFRONT, 62066}, {VXMC_EXTENDXTICKS, 62246}, {VXMC_EXTENDYTICKS, 62245}, kPolarGridLines};
constexpr G::GridMenuItems kSmithGridItems = {
    {VXMC_GRIDINFRONT, 62067}, {VXMC_EXTENDXTICKS, 62246}, {VXMC_EXTENDYTICKS, 62245}, kSmithGridLines};

constexpr UINT kLastMethodItem = 53027;  // methods from VXMC_LINE

// Stick takes the Graph's bar id: the polar reading of method 1.
constexpr G::MethodItem kMethods[] = {
    {G::Offers<&G::m_bAllowPoints>, {53012, 62017}},
    {G::Offers<&G::m_bAllowLine>, {53010, 62014}},
    {G::Offers<&G::m_bAllowStick>, {53011, 62053}},
    {G::Offers<&G::m_bAllowPointsLine>, {kLastMethodItem, 62027}},
};

const G::GridMenuItems& GridItemsOf(const PGraph& g) {
    return vx::IsSmithMode(g.m_nPolarMode) ? kSmithGridItems : kPolarGridItems;
}

bool Stacked(const PGraph& g) { return g.m_nPolarMode == vx::kStackedPolar; }

}  // namespace

// The polar scales are linear or logarithmic, never chosen automatically.
BOOL PGraph::Reinitialize() {
    if (m_nXScaleControl == VXSC_AUTO) m_nXScaleControl = VXSC_LINEAR;
    if (m_anYScaleControl[0] == VXSC_AUTO) m_anYScaleControl[0] = VXSC_LINEAR;
    if (!ReinitializeDataAndBase(true)) return FALSE;
    if (StartsPopupMenu()) BuildPopupMenu();
    return TRUE;
}

bool PGraph::OffersPolarMethodMenu() const { return m_nMenuPlotMethod != kMenuHide && m_bAllowMethodMenu; }

bool PGraph::OffersDataLabelsItem() const { return m_nMenuDataLabels != kMenuHide && m_nDataLabelSource != 0; }

// Every submenu is attached under the condition it is built by, so none
// outlives the popup menu that destroys it.
void PGraph::BuildPopupMenu() {
    const bool stacked = Stacked(*this);
    m_hMenuGrid = m_nMenuGrid != kMenuHide ? CreateGridMenu(GridItemsOf(*this)) : HMENU();
    m_hMenuAxisStyle = HMENU();
    m_hMenuPlotMethod = !stacked && OffersPolarMethodMenu() ? CreateMethodMenu(kMethods) : HMENU();
    const HMENU menu = m_hPopupMenu = ::CreatePopupMenu();
    AppendOpeningMenuItems();
    AppendLegendMenu(false);
    AppendCommonSubMenu(m_hMenuPrecision);
    if (!stacked) {
        vx::AppendSubMenu(menu, m_hMenuPlotMethod, 62036);
        AppendCommonSubMenu(m_hMenuDataShadows);
        if (OffersDataLabelsItem()) vx::AppendMenuItem(menu, {VXMC_DATALABELS, 62055});
        if (m_nMenuMarkPoints != kMenuHide) vx::AppendMenuItem(menu, {VXMC_MARKPOINTS, 62044});
    } else if (m_hMenuViewingStyle) {
        // The stacked bands have no symbols to tell them apart.
        ::DeleteMenu(m_hMenuViewingStyle, VXMC_MONOSYMBOL, MF_BYCOMMAND);
    }
    vx::AppendSubMenu(menu, m_hMenuGrid, 62038);
    EndPopupMenu(false);
}

BOOL PGraph::ShowPopupMenu(int x, int y) {
    if (!m_hPopupMenu) return FALSE;
    EraseFollowingCursor();
    UpdateUserMenuItems();
    const HMENU menu = m_hPopupMenu;
    if (!Stacked(*this)) {
        if (OffersPolarMethodMenu())
            vx::UpdateChoiceSubMenu(menu, m_hMenuPlotMethod, m_nMenuPlotMethod, VXMC_LINE, kLastMethodItem,
                                    m_anCurPlottingMethod[0]);
        if (OffersDataLabelsItem())
            vx::UpdateToggleItem(menu, VXMC_DATALABELS, m_nMenuDataLabels, m_bCurShowDataLabels);
        vx::UpdateToggleItem(menu, VXMC_MARKPOINTS, m_nMenuMarkPoints, m_bMarkPoints);
    }
    UpdateGridMenuItems(GridItemsOf(*this));
    UpdateComparisonItem();
    UpdateUndoZoomItem();
    return RBaseEnt::ShowPopupMenu(x, y);
}
