// The Graph's image build: the 2D build with the Graph's steps before its
// layout.
#include "charts/graph/graph.h"
#include "charts/graph/graph_image_state.h"
#include "graph2d/layout/image_state.h"
#include "vxgraphs.h"

namespace {

constexpr UINT kForcingGraphReinitialize = 50023;

}  // namespace

BOOL Graph::ResetImage(int nAction, int cx, int cy) {
    return BuildGuardedImage(nAction, cx, cy, kForcingGraphReinitialize);
}

void Graph::PrepareImageView(int nAction) {
    vx::SetAxisSides(*this, vx::AxisUse::kGraph);
    m_fPointMargin = vx::graph::XMarginInUse(*this);
    if ((nAction == VXRI_TOTAL || nAction == VXRI_OVERLAY) && (m_bScrollPoints || m_bCurPointSelection > 0))
        ComputeVisiblePoints();
}

void Graph::PrepareLayoutAttempt() { vx::graph::SetStackingFlags(*this); }
