// The per-image state that the Graph's image build derives before its
// layout: plot clamps, hot-spot permissions, the axis sides in view, the X
// margin that the plotting methods in view ask for, and the stacking and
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

// Plotted logical coordinates are held within the clamp margin around the
// logical extent.
void SetPixelClamps(BaseGrph& g);

// Empties the hot-spot lists that the action rebuilds and decides whether
// data-point hot spots are recorded in this image.
void ResetImageHotSpots(BaseGrph& g, int nAction);

// Which Y and X axes each shown position has, from the per-subset codes or
// the right-Y lists, and the comparison and normal subsets in view.
void SetAxisSides(BaseGrph& g);

// The X margin of this image: that of the methods in view, raised for a
// shown table annotation whose columns align with the points.
float XMarginInUse(const BaseGrph& g);

// Histogram, stacking and percent-stacking flags of a total rebuild.  A
// stacked chart whose subsets in view are all comparison subsets shows all
// subsets for this image; the user's selection itself is kept.
void SetStackingFlags(BaseGrph& g);

// The band of some shown position is lower than 10 logical units: the
// fonts are too large for the image.
bool AnyAxisBandTooLow(const BaseGrph& g);

}  // namespace vx::graph
