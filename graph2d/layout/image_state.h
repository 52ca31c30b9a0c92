// The per-image state that the image builds of the Graph and the
// Scientific Graph derive before their layout: plot clamps, hot-spot
// permissions, the axis sides in view, and the check of the axis bands
// after a layout.  Free functions over the 2D model, so each rule can be
// exercised alone.
#pragma once

#include "graph2d/model/base_grph.h"

namespace vx {

// Plotted logical coordinates are held within the clamp margin around the
// logical extent.
void SetPixelClamps(BaseGrph& g);

// Empties the hot-spot lists that the action rebuilds and decides whether
// data-point hot spots are recorded in this image: not above the limit of
// nDataCount, the subsets x points the chart kind counts.
void ResetImageHotSpots(BaseGrph& g, int nAction, long long nDataCount);

// Whose rules decide the X axes in use.  The Graph always has its bottom X
// axis, a top one only for per-subset codes on it, and no right Y axis on
// a histogram; the Scientific Graph draws the X axes its subsets use (the
// top-X subset list too) and its top one also when m_bShowTopXAxis is set.
// The Polar Graph has its bottom X axis alone, and every per-subset code from
// 1000 on puts the subset on its right Y axis.
enum class AxisUse { kGraph, kScientific, kPolar };

// Which Y and X axes each shown position has, from the per-subset codes or
// the right-Y and top-X lists, and the comparison and normal subsets in view.
void SetAxisSides(BaseGrph& g, AxisUse use);

// The band of some shown position is lower than 10 logical units: the
// fonts are too large for the image.
bool AnyAxisBandTooLow(const BaseGrph& g);

}  // namespace vx
