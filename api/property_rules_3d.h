// What the 3D Surface Graph's ids do beyond a plain store: the three single
// colours among the subset colours' cells, the host's polygons, and the
// missing Z value (api/property_table_3d.cpp).
#pragma once

#include "frame/rbase_ent.h"

namespace vx::props {

// The 3D chart's single colour behind cell `index` of `id` (32000 the
// wire frame, 32001 the surface, 32002 the spare colour of the subset
// colours); null for every other cell and on every other chart.
COLORREF* SurfaceColorCell(RBaseEnt& chart, UINT id, int index);
// A set of one of them: 32001 also becomes the polygon list's default colour.
void StoreSurfaceColorCell(RBaseEnt& chart, int index, COLORREF color);

// Replaces the 3D chart's polygons with the host's `count` records (none
// for a count below 1); records that are no triangle or quad of finite
// vertices enter empty.
void StoreHostPolygons(RBaseEnt& chart, const void* records, int count);

// The 3D chart's missing values are also the fill values of its arrays of
// that dimension, float and double.
void SpreadSurfaceMissingValue(RBaseEnt& chart, UINT id, double value);

// A double that an integer id fills and reads back truncated toward zero.
int TruncatedInt(double value);

}  // namespace vx::props
