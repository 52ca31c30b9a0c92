// The Graph's popup menu commands: each changes a value in use, stores it
// in the host or the user set, rebuilds and repaints the chart and tells
// the host.
#include "charts/graph/graph.h"
#include "charts/graph/graph_menu_ids.h"
#include "frame/menu_items.h"
#include "frame/rbase_ent_triples.h"
#include "graph2d/model/base_grph_triples.h"
#include "vxgraphs_window.h"

namespace {

using namespace vx::graph;
using vx::CommandWithin;

// Zoom styles that zoom along X keep the point window to come back to.
constexpr int kZoomHorizontal = 1;
constexpr int kZoomBoth = 3;

}  // namespace


BOOL Graph::OnMenuCommand(UINT nID) {
    RememberLegendStyles();
    if (m_nZoomStyle != 0 && nID == VXMC_UNDOZOOM) return UndoZoom();
    MenuChange change = ApplySharedMenuCommand(nID);
    if (change == MenuChange::kNotShared) change = ApplyGraphMenuCommand(nID);
    if (change == MenuChange::kNone) return TRUE;
    StoreMenuSettings();
    FinishMenuCommand(VXWN_MENUSETTING);
    return TRUE;
}

// The user set exists only where the host lets the user keep one: with
// m_bNoCustomSet on the T key must not find a user set to switch to.
BOOL Graph::UndoZoom() {
    m_bZoomed = FALSE;
    if (m_nZoomStyle == kZoomHorizontal || m_nZoomStyle == kZoomBoth) {
        m_nFirstPointInView = m_nUndoFirstPoint;
        m_nPointsPerPage = m_nUndoPointsPerPage;
        m_nCustomPointsPerPage = m_nUndoCustomPointsPerPage;
    }
    if (!m_bNoCustomSet) m_bHasCustomSet = TRUE;
    FinishMenuCommand(VXWN_ZOOMOUT);
    return TRUE;
}

// Ids of no Graph item are common commands the caller has applied: they
// are stored and redrawn like the Graph's own.
BaseGrph::MenuChange Graph::ApplyGraphMenuCommand(UINT nID) {
    if (CommandWithin(nID, VXMC_LINE, kLastMethodItem)) return ChooseOneOf(m_anCurPlottingMethod[0], nID, VXMC_LINE);
    if (nID == VXMC_COMPARISONNORMAL) return Toggle(m_bCurComparisonAsNormal);
    if (CommandWithin(nID, kFirstGraphTableMode, kLastGraphTableMode))
        return ChooseOneOf(m_nActiveGraphTableMode, nID, kFirstGraphTableMode);
    if (CommandWithin(nID, kFirstTableSubsets, kLastTableSubsets))
        return ChooseOneOf(m_nCurTableSubsets, nID, kFirstTableSubsets);
    if (nID == VXMC_MARKPOINTS) return Toggle(m_bMarkPoints);
    if (CommandWithin(nID, kFirstLabelOrientation, kLastLabelOrientation))
        return ChooseOneOf(m_nCurPointLabelOrientation, nID, kFirstLabelOrientation);
    return MenuChange::kChanged;
}

// The chart base's own menu values were stored by the common command
// handler before it called here.  The first command that goes to the user
// set starts it from the host's subset and point selections.
void Graph::StoreMenuSettings() {
    const bool toHost = m_bNoCustomSet;
    vx::WriteBack<BaseGrph, int>(*this, vx::graph2d::kMenuViewTriples, toHost);
    vx::WriteBack<BaseGrph, vx::graph2d::AxisMethods>(*this, vx::graph2d::kMethodTriples, toHost);
    vx::WriteBack<RBaseEntFields, int>(*this, vx::rbase::kOtherIntTriples, toHost);
    if (toHost) {
        m_bUseCustomSet = FALSE;
        return;
    }
    if (!m_bUseCustomSet) {
        m_aCustomSubsetSelection.Copy(m_aSubsetSelection);
        m_aCustomPointSelection.Copy(m_aPointSelection);
    }
    m_bUseCustomSet = m_bHasCustomSet = TRUE;
}
