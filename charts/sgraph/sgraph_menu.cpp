// The Scientific Graph's Reinitialize with its popup menu, the menu's check
// marks and grey states before it is shown, and its commands.
#include <algorithm>

#include "charts/sgraph/sgraph.h"
#include "frame/menu_items.h"
#include "graph2d/model/base_grph_triples.h"
#include "vxgraphs_window.h"

namespace {

using G = BaseGrph;

constexpr int kMenuHide = VXMV_HIDE;
constexpr int kContourLines = 23;
constexpr int kContourColors = 24;
constexpr UINT kLastMethodItem = 53034;  // methods from VXMC_LINE

constexpr G::MethodItem kMethods[] = {
    {G::Offers<&G::m_bAllowPoints>, {53012, 62017}},
    {G::Offers<&G::m_bAllowLine>, {53010, 62014}},
    {G::Offers<&G::m_bAllowStep>, {53031, 62054}},
    {G::Offers<&G::m_bAllowBar>, {53011, 62015}},
    {G::Offers<&G::m_bAllowArea>, {53013, 62018}},
    {G::Offers<&G::m_bAllowStick>, {53014, 62053}},
    {G::Offers<&G::m_bAllowBestFitLine>, {53018, 62023}},
    {G::Offers<&G::m_bAllowBestFitCurve>, {53023, 62025}},
    {G::Offers<&G::m_bAllowPointsLine>, {53027, 62027}},
    {G::Offers<&G::m_bAllowPointsSpline>, {53025, 62028}},
    {G::Offers<&G::m_bAllowSpline>, {53026, 62029}},
    {G::Offers<&G::m_bAllowBubble>, {53022, 62144}},
    {G::Offers<&G::m_bAllowRibbon>, {53032, 62138}},
    {G::Offers<&G::m_bAllowContourLines>, {53033, 62145}},
    {G::Offers<&G::m_bAllowContourColors>, {53034, 62146}},
};

// The ids that choose a method: the items above and the high-low item.
bool IsMethodCommand(UINT nID) {
    return nID == VXMC_HIGHLOW ||
           std::ranges::any_of(kMethods, [nID](const G::MethodItem& method) { return method.item.command == nID; });
}

constexpr vx::SettingsTriple<G, int> kInEitherSet[] = {
    {&G::m_nGridLines, &G::m_nCustomGridLines, &G::m_nCurGridLines},
    {&G::m_bGridInFront, &G::m_bCustomGridInFront, &G::m_bCurGridInFront},
    {&G::m_nPointLabelOrientation, &G::m_nCustomPointLabelOrientation, &G::m_nCurPointLabelOrientation},
};
// The data labels, comparison, method of the first axis and mark points go
// into the user set alone: with the host set in use the commands change
// them there themselves.
constexpr G::MenuStore kSGraphMenuStore = {kInEitherSet, vx::graph2d::kUserSetOnlyMenuTriples, false, false};

}  // namespace

BOOL SGraph::Reinitialize() {
    if (!ReinitializeDataAndBase(true)) return FALSE;
    if (StartsPopupMenu()) BuildPopupMenu();
    return TRUE;
}

// The contour methods draw their own colour legend, which has no place
// inside or outside the axes.
bool SGraph::OffersLegendPlaces() const {
    const int hostMethod = m_anPlottingMethod[0];
    return !m_bAllowContourLines && !m_bAllowContourColors && hostMethod != kContourLines &&
           hostMethod != kContourColors;
}

bool SGraph::OffersDataLabelsItem() const { return m_nMenuDataLabels != kMenuHide && m_nDataLabelSource != 0; }

void SGraph::BuildPopupMenu() {
    BeginPopupMenu({kMethods, true, OffersLegendPlaces()});
    if (OffersDataLabelsItem()) vx::AppendMenuItem(m_hPopupMenu, {VXMC_DATALABELS, 62055});
    EndPopupMenu();
}

BOOL SGraph::ShowPopupMenu(int x, int y) {
    if (!m_hPopupMenu) return FALSE;
    UpdateSharedMenuItems(kLastMethodItem);
    if (OffersDataLabelsItem())
        vx::UpdateToggleItem(m_hPopupMenu, VXMC_DATALABELS, m_nMenuDataLabels, m_bCurShowDataLabels);
    return RBaseEnt::ShowPopupMenu(x, y);
}

BOOL SGraph::OnMenuCommand(UINT nID) {
    RememberLegendStyles();
    if (m_nZoomStyle != 0 && nID == VXMC_UNDOZOOM) return UndoZoom();
    MenuChange change = ApplySharedMenuCommand(nID);
    if (change == MenuChange::kNotShared) change = ApplySGraphMenuCommand(nID);
    return EndMenuCommand(change, kSGraphMenuStore);
}

// Ids of no Scientific Graph item are common commands the caller has
// applied: they are stored and redrawn like the chart's own.
BaseGrph::MenuChange SGraph::ApplySGraphMenuCommand(UINT nID) {
    if (IsMethodCommand(nID)) {
        const int method = int(nID - VXMC_LINE);
        if (method == m_anCurPlottingMethod[0]) return MenuChange::kNone;
        (m_bNoCustomSet ? m_anPlottingMethod[0] : m_anCurPlottingMethod[0]) = method;
        return MenuChange::kChanged;
    }
    switch (nID) {
        case VXMC_COMPARISONNORMAL: return ToggleInSet(m_bCurComparisonAsNormal, m_bComparisonAsNormal);
        case VXMC_DATALABELS: return ToggleInSet(m_bCurShowDataLabels, m_bShowDataLabels);
        case VXMC_MARKPOINTS: return ToggleInSet(m_bMarkPoints, m_bMarkPointsOrig);
        case VXMC_EXTENDXTICKS: return Toggle(m_bExtendXTicks);
        default: return MenuChange::kChanged;
    }
}
