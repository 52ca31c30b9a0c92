// The Graph's Reinitialize with its popup menu, and the menu's check marks
// and grey states before it is shown.
#include <algorithm>
#include <cstdint>

#include "charts/graph/graph.h"
#include "charts/graph/graph_menu_ids.h"
#include "frame/menu_items.h"
#include "vxgraphs_window.h"

namespace {

using vx::MenuItem;

constexpr int kMenuHide = VXMV_HIDE;
constexpr int kCursorModesToErase[] = {4, 5, 6, 7};
constexpr int kEraseCursor = 2;

using namespace vx::graph;

constexpr MenuItem kGraphTableModes[] = {{53047, 62003}, {53048, 62004}, {53049, 62005}};
constexpr MenuItem kTableSubsets[] = {{53050, 62007}, {53051, 62010}};
constexpr MenuItem kLabelOrientations[] = {{53066, 62040}, {53067, 62041}, {53068, 62042}};
constexpr MenuItem kSlantedLabels = {53069, 62121};

// A plotting method is offered by its own switch or by a rule of the
// chart's stacking.
struct MethodItem {
    bool (*offered)(const Graph&);
    MenuItem item;
};

template <BOOL BaseGrph::*kSwitch>
bool Offers(const Graph& g) {
    return g.*kSwitch;
}
// Percent stacks need every stacked part of a point to be 0 or more.
bool OffersPercent(const Graph& g) { return !g.m_bNoPercentStacking; }
bool OffersHorzBarPercent(const Graph& g) { return g.m_bAllowHorzBarStacked && OffersPercent(g); }
bool OffersStacking(const Graph& g) { return !g.m_bNoStacking; }
bool OffersStackedPercent(const Graph& g) { return OffersStacking(g) && OffersPercent(g); }
// Stacked areas cannot stand on the Z base that stacked bars start from.
bool OffersAreaStacked(const Graph& g) { return OffersStackedPercent(g) && !g.m_bNoStackedArea; }

constexpr MethodItem kMethods[] = {
    {Offers<&BaseGrph::m_bAllowLine>, {53010, 62014}},
    {Offers<&BaseGrph::m_bAllowStep>, {53031, 62054}},
    {Offers<&BaseGrph::m_bAllowBar>, {53011, 62015}},
    {Offers<&BaseGrph::m_bAllowHorizontalBar>, {53028, 62030}},
    {Offers<&BaseGrph::m_bAllowHorzBarStacked>, {53029, 62119}},
    {OffersHorzBarPercent, {53030, 62120}},
    {Offers<&BaseGrph::m_bAllowPoints>, {53012, 62017}},
    {Offers<&BaseGrph::m_bAllowArea>, {53013, 62018}},
    {OffersStacking, {53016, 62020}},
    {OffersStackedPercent, {53017, 62021}},
    {OffersAreaStacked, {53014, 62016}},
    {OffersStackedPercent, {53015, 62019}},
    {Offers<&BaseGrph::m_bAllowBestFitLine>, {53018, 62023}},
    {Offers<&BaseGrph::m_bAllowBestFitLine2>, {53019, 62024}},
    {Offers<&BaseGrph::m_bAllowBestFitCurve>, {53023, 62025}},
    {Offers<&BaseGrph::m_bAllowBestFitCurve2>, {53024, 62026}},
    {Offers<&BaseGrph::m_bAllowPointsLine>, {53027, 62027}},
    {Offers<&BaseGrph::m_bAllowPointsSpline>, {53025, 62028}},
    {Offers<&BaseGrph::m_bAllowSpline>, {53026, 62029}},
    {Offers<&BaseGrph::m_bAllowHistogram>, {53020, 62022}},
    {Offers<&BaseGrph::m_bAllowRibbon>, {53032, 62138}},
};

// The high-low item reads as the first axis's high-low style draws.
unsigned HighLowText(int nStyle) {
    switch (nStyle) {
        case 1:
        case 2: return 62031;
        case 3: return 62032;
        case 4: return 62033;
        case 5: return 62034;
        default: return 62035;
    }
}

}  // namespace

// The previous menu goes first, so the common submenus that the 2D
// reinitialize builds again are not taken for ones still attached.
BOOL Graph::Reinitialize() {
    if (!SizeYData()) return FALSE;
    if (m_hPopupMenu) ::DestroyMenu(m_hPopupMenu);
    m_hPopupMenu = HMENU();
    if (!BaseGrph::Reinitialize()) return FALSE;
    // A host that reinitialized the chart from inside the 2D reinitialize's
    // report has had the menu built already, with the common submenus in it.
    if (!m_hWnd || m_hPopupMenu) return TRUE;
    m_ahUserSubMenu.fill(HMENU());
    m_anUserSubMenuCount.fill(0);
    if (m_bAllowPopupMenu) BuildPopupMenu();
    return TRUE;
}

// The Y data in use hold one value per subset and point, each at its index;
// new cells are 0.  FALSE, with the data invalid, when memory runs out.
BOOL Graph::SizeYData() {
    const int64_t cells = int64_t(std::max(m_nSubsets, 1)) * std::max(m_nPoints, 1);
    if (cells > INT32_MAX) {
        m_bDataValid = FALSE;
        return FALSE;
    }
    TRY {
        if (m_bYDouble) {
            if (m_adYData.GetSize() != int(cells)) m_adYData.SetSize(int(cells));
        } else if (m_afYData.GetSize() != int(cells)) {
            m_afYData.SetSize(int(cells));
        }
    }
    CATCH_ALL(e) {
        e->Delete();
        m_bDataValid = FALSE;
        return FALSE;
    }
    END_CATCH_ALL
    return TRUE;
}

bool Graph::OffersMethodMenu() const {
    return m_nMenuPlotMethod != kMenuHide && m_bAllowMethodMenu && m_aSubsetsPerAxis.GetSize() == 1;
}

HMENU Graph::CreatePlotMethodMenu() const {
    const HMENU menu = ::CreatePopupMenu();
    for (const MethodItem& method : kMethods)
        if (method.offered(*this)) vx::AppendMenuItem(menu, method.item);
    if (m_anHighLowStyle[0] != 0) vx::AppendMenuItem(menu, {VXMC_HIGHLOW, HighLowText(m_anHighLowStyle[0])});
    return menu;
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
    const HMENU menu = m_hPopupMenu = ::CreatePopupMenu();
    m_hMenuGrid = m_nMenuGrid != kMenuHide ? CreateGridMenu() : HMENU();
    m_hMenuGraphTable = m_bTableMenus && m_nMenuGraphTable != kMenuHide ? vx::CreateMenuOf(kGraphTableModes) : HMENU();
    m_hMenuLabelOrientation = m_nMenuLabelOrientation != kMenuHide ? CreateLabelOrientationMenu() : HMENU();
    m_hMenuWhatToTable = m_bTableMenus && m_nMenuWhatToTable != kMenuHide ? vx::CreateMenuOf(kTableSubsets) : HMENU();
    m_hMenuAxisStyle = m_nMenuAxisStyle != kMenuHide ? CreateAxisStyleMenu() : HMENU();
    m_hMenuPlotMethod = OffersMethodMenu() ? CreatePlotMethodMenu() : HMENU();

    AppendOpeningMenuItems();
    AppendLegendMenu();
    AppendCommonSubMenu(m_hMenuPrecision);
    vx::AppendSubMenu(menu, m_hMenuPlotMethod, 62036);
    AppendCommonSubMenu(m_hMenuDataShadows);
    vx::AppendSubMenu(menu, m_hMenuGrid, 62038);
    vx::AppendSubMenu(menu, m_hMenuAxisStyle, 62217);
    vx::AppendSubMenu(menu, m_hMenuGraphTable, 62006);
    vx::AppendSubMenu(menu, m_hMenuWhatToTable, 62008);
    vx::AppendSubMenu(menu, m_hMenuLabelOrientation, 62009);
    if (m_nMenuComparison != kMenuHide && m_aComparisonSubsets[0].GetSize() != 0)
        vx::AppendMenuItem(menu, {VXMC_COMPARISONNORMAL, 62043});
    if (m_nMenuMarkPoints != kMenuHide) vx::AppendMenuItem(menu, {VXMC_MARKPOINTS, 62044});
    if (m_nMenuTableAnnotations != kMenuHide) vx::AppendMenuItem(menu, {VXMC_TABLEANNOTATIONS, 62220});
    if (m_nMenuAnnotations != kMenuHide && m_bAnnotationsInUse) vx::AppendMenuItem(menu, {VXMC_ANNOTATIONS, 62045});
    if (m_nMenuUndoZoom != kMenuHide && m_nZoomStyle != 0) vx::AppendMenuItem(menu, {VXMC_UNDOZOOM, 62046});
    AppendClosingMenuItems();
}

BOOL Graph::ShowPopupMenu(int x, int y) {
    if (!m_hPopupMenu) return FALSE;
    if (std::ranges::find(kCursorModesToErase, m_nCursorMode) != std::end(kCursorModesToErase))
        DrawCursor(HDC(), kEraseCursor);
    const HMENU menu = m_hPopupMenu;
    UpdateUserMenuItems();
    UpdateLegendMenuItems();
    if (OffersMethodMenu())
        vx::UpdateChoiceSubMenu(menu, m_hMenuPlotMethod, m_nMenuPlotMethod, VXMC_LINE, kLastMethodItem,
                                m_anCurPlottingMethod[0]);
    UpdateGridMenuItems();
    vx::UpdateChoiceSubMenu(menu, m_hMenuGraphTable, m_nMenuGraphTable, kFirstGraphTableMode, kLastGraphTableMode,
                            m_nActiveGraphTableMode);
    vx::UpdateChoiceSubMenu(menu, m_hMenuWhatToTable, m_nMenuWhatToTable, kFirstTableSubsets, kLastTableSubsets,
                            m_nCurTableSubsets);
    vx::UpdateChoiceSubMenu(menu, m_hMenuLabelOrientation, m_nMenuLabelOrientation, kFirstLabelOrientation,
                            kLastLabelOrientation, m_nCurPointLabelOrientation);
    if (m_aComparisonSubsets[0].GetSize() != 0)
        vx::UpdateToggleItem(menu, VXMC_COMPARISONNORMAL, m_nMenuComparison, m_bCurComparisonAsNormal);
    vx::UpdateToggleItem(menu, VXMC_MARKPOINTS, m_nMenuMarkPoints, m_bMarkPoints);
    UpdateAxisStyleMenuItems();
    UpdateUndoZoomItem();
    return RBaseEnt::ShowPopupMenu(x, y);
}
