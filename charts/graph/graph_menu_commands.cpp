// The Graph's popup menu commands: each changes a value in use, which the
// 2D end of the command stores in the host or the user set before the
// chart is rebuilt and repainted and the host told.
#include "charts/graph/graph.h"
#include "charts/graph/graph_menu_ids.h"
#include "frame/menu_items.h"
#include "graph2d/model/base_grph_triples.h"
#include "vxgraphs_window.h"

namespace {

using namespace vx::graph;
using vx::CommandWithin;

// Zoom styles that zoom along X keep the point window to come back to.
constexpr int kZoomHorizontal = 1;
constexpr int kZoomBoth = 3;

// Every value the Graph's menu changes goes into the set it stores in.
constexpr BaseGrph::MenuStore kGraphMenuStore = {vx::graph2d::kMenuViewTriples, {}, true, true};

}  // namespace

BOOL Graph::OnMenuCommand(UINT nID) {
    RememberLegendStyles();
    if (m_nZoomStyle != 0 && nID == VXMC_UNDOZOOM) {
        RestoreUnzoomedPoints();
        return UndoZoom();
    }
    MenuChange change = ApplySharedMenuCommand(nID);
    if (change == MenuChange::kNotShared) change = ApplyGraphMenuCommand(nID);
    return EndMenuCommand(change, kGraphMenuStore);
}

void Graph::RestoreUnzoomedPoints() {
    if (m_nZoomStyle != kZoomHorizontal && m_nZoomStyle != kZoomBoth) return;
    m_nFirstPointInView = m_nUndoFirstPoint;
    m_nPointsPerPage = m_nUndoPointsPerPage;
    m_nCustomPointsPerPage = m_nUndoCustomPointsPerPage;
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
