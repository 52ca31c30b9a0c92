// The background records of a chart area (the plot, a graph area, the data
// table): a gradient and a bitmap, painted under the picture when the image
// is shown.
#pragma once

#include <cstddef>

#include "frame/rbase_ent_fields.h"

namespace vx {

// How an area's background is to be painted under the picture.
struct AreaLook {
    int gradientStyle;
    COLORREF gradientStart;
    COLORREF gradientEnd;
    int bitmapStyle;
};

// The look of graph area `area` (0 .. 5).
AreaLook GraphAreaLook(const RBaseEntFields& chart, size_t area);
inline bool HasStyle(const AreaLook& look) { return look.gradientStyle != 0 || look.bitmapStyle != 0; }

// The host's bitmap when it gave one, else the named one, loaded on first
// use and kept; a failed load is tried again at the next image.
HBITMAP BitmapInUse(const RBaseEntFields& chart, UINT nNameBit, HBITMAP host, HBITMAP& loaded, LPCSTR pszName);

// A gradient record, then a bitmap record, for what the area asks for, at
// the logical rectangle's corners in the target's pixels.  A full table
// drops them.
void AddAreaBackgrounds(RBaseEntFields& chart, const RECT& logical, const AreaLook& look, HBITMAP bitmap,
                        BOOL bOutline);
// The same for graph area `area`, its bitmap loaded when its style asks
// for one.
void AddGraphAreaBackgrounds(RBaseEntFields& chart, const RECT& logical, size_t area, BOOL bOutline);

}  // namespace vx
