// The Scientific Graph's image build: the 2D build with its own count of
// the data and the X axes its subsets use.
#include "charts/sgraph/sgraph.h"
#include "graph2d/layout/image_state.h"
#include "vxgraphs.h"

namespace {

constexpr UINT kForcingSGraphReinitialize = 50024;

// The actions this build knows; an action beyond them would keep layers
// nothing rebuilt.
bool IsImageAction(int nAction) {
    return nAction == VXRI_TOTAL || nAction == VXRI_LEGEND || nAction == VXRI_OVERLAY || nAction == VXRI_EXPORT;
}

}  // namespace

BOOL SGraph::ResetImage(int nAction, int cx, int cy) {
    if (!IsImageAction(nAction)) return FALSE;
    return BuildGuardedImage(nAction, cx, cy, kForcingSGraphReinitialize);
}

long long SGraph::ImageDataCount() const { return 1LL * SubsetsInView() * m_nPoints; }

void SGraph::PrepareImageView(int) { vx::SetAxisSides(*this, vx::AxisUse::kScientific); }
