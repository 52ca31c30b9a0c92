// The Polar Graph's popup menu commands: each changes a value in use, or
// with the host set in use a host value, which the 2D end of the command
// stores before the chart is rebuilt and repainted and the host told.
#include "charts/pgraph/pgraph.h"
#include "frame/menu_items.h"
#include "graph2d/model/base_grph_triples.h"
#include "vxgraphs_window.h"

namespace {

using G = BaseGrph;
using vx::CommandWithin;

constexpr UINT kPointsLineItem = 53027;

bool IsMethodCommand(UINT nID) {
    return CommandWithin(nID, VXMC_LINE, VXMC_LINE + 2) || nID == kPointsLineItem;
}

constexpr vx::SettingsTriple<G, int> kInEitherSet[] = {
    {&G::m_nGridLines, &G::m_nCustomGridLines, &G::m_nCurGridLines},
    {&G::m_bGridInFront, &G::m_bCustomGridInFront, &G::m_bCurGridInFront},
};
// The data labels, comparison, method of the first axis and mark points go
// into the user set alone: with the host set in use the commands change
// them there themselves.
constexpr G::MenuStore kPGraphMenuStore = {kInEitherSet, vx::graph2d::kUserSetOnlyMenuTriples, false, false};

}  // namespace

// Undo Zoom is stored and redrawn as the other commands are, and reported
// as the zoom's end.
BOOL PGraph::OnMenuCommand(UINT nID) {
    const bool undoZoom = m_nZoomStyle != 0 && nID == VXMC_UNDOZOOM;
    if (undoZoom) m_bZoomed = FALSE;
    return EndMenuCommand(ApplyPolarMenuCommand(nID), kPGraphMenuStore,
                          undoZoom ? VXWN_ZOOMOUT : VXWN_MENUSETTING);
}

// Ids of no polar item are common commands the caller has applied: they
// are stored and redrawn like the chart's own.
BaseGrph::MenuChange PGraph::ApplyPolarMenuCommand(UINT nID) {
    if (IsMethodCommand(nID)) {
        const int method = int(nID - VXMC_LINE);
        if (method == m_anCurPlottingMethod[0]) return MenuChange::kNone;
        (m_bNoCustomSet ? m_anPlottingMethod[0] : m_anCurPlottingMethod[0]) = method;
        return MenuChange::kChanged;
    }
    if (CommandWithin(nID, VXMC_GRIDBOTH, VXMC_GRIDNONE)) return ChooseOneOf(m_nCurGridLines, nID, VXMC_GRIDBOTH);
    if (CommandWithin(nID, VXMC_GRIDTHIN, VXMC_GRIDPIXEL)) return ChooseOneOf(m_nGridLineStyle, nID, VXMC_GRIDTHIN);
    if (CommandWithin(nID, VXMC_LEGENDTOP, VXMC_LEGENDRIGHT)) {
        m_nLegendLocation = int(nID - VXMC_LEGENDTOP);
        if (m_nMenuLegendItems != VXMV_HIDE) m_bShowLegend = TRUE;
        return MenuChange::kChanged;
    }
    switch (nID) {
        case VXMC_COMPARISONNORMAL: return ToggleInSet(m_bCurComparisonAsNormal, m_bComparisonAsNormal);
        case VXMC_GRIDINFRONT: return Toggle(m_bCurGridInFront);
        case VXMC_DATALABELS: return ToggleInSet(m_bCurShowDataLabels, m_bShowDataLabels);
        case VXMC_MARKPOINTS: return ToggleInSet(m_bMarkPoints, m_bMarkPointsOrig);
        case VXMC_HIDELEGEND:
            if (!m_bShowLegend) return MenuChange::kNone;
            m_bShowLegend = FALSE;
            return MenuChange::kChanged;
        case VXMC_SHOWLEGEND: return Toggle(m_bShowLegend);
        // The degree ticks are the X ticks, the radius ticks the first Y axis's.
        case VXMC_EXTENDYTICKS: return Toggle(m_bExtendXTicks);
        case VXMC_EXTENDXTICKS: return Toggle(m_abExtendYTicks[0]);
        default: return MenuChange::kChanged;
    }
}
