// The per-image state that only the Graph's image build derives before its
// layout (graph2d/layout/image_state.h has what it shares): the X margin
// that the plotting methods in view ask for, and the stacking and
// histogram flags.  Free functions over the 2D model, so each rule can be
// exercised alone.
#pragma once

#include "graph2d/model/base_grph.h"

namespace vx::graph {

// The X margin a plotting method asks for: bars stand between the point
// slots, areas reach the axis ends, everything else sits half a slot in.
enum class MarginKind { kBar, kArea, kOther };
MarginKind MarginKindOf(int method);

// The method of a per-subset code without its axis modifier (3000 top X,
// 2000 top X and right Y, 1000 right Y).
int MethodOfSubsetCode(int code);

// The X margin of this image: that of the methods in view, raised for a
// shown table annotation whose columns align with the points.
float XMarginInUse(const BaseGrph& g);

// Histogram, stacking and percent-stacking flags of a total rebuild.  A
// stacked chart whose subsets in view are all comparison subsets shows all
// subsets for this image; the user's selection itself is kept.
void SetStackingFlags(BaseGrph& g);

}  // namespace vx::graph
