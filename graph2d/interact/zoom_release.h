// What the release of a zoom box makes of it: the axes under its corners,
// the values there, and then either the report fields or the zoom windows,
// the axes kept in view with their shares and the Graph's paging.
#pragma once

#include "graph2d/interact/drag_overlay.h"

namespace vx {

enum class ZoomRelease {
    kClick,   // too small, upside down or over too few points: nothing changed
    kReport,  // the report fields hold the corner values
    kZoom,    // the zoom state is written and m_bZoomed set
};

// The box (or line) from start to end in client pixels of the last image.
ZoomRelease SettleZoomBox(BaseGrph& g, const ClientMap& map, POINT start, POINT end);

// Shares whose sum lies outside 0.99 .. 1.01 scaled to sum 1 (equal shares
// when they sum to nothing).
void NormalizeShares(NCFloatArray& shares, float sum);

}  // namespace vx
