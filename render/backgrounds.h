// Backgrounds painted under the image metafile: the desk gradient and
// bitmap, gradient and bitmap areas recorded during the build, and the
// translucent shadow strips of frames over such surfaces.
#pragma once

#include "frame/chart_records.h"

class RBaseEntFields;

namespace vx {

// Kinds of BACKAREA records.
inline constexpr int kBackAreaGradient = 0;
inline constexpr int kBackAreaBitmap = 1;
inline constexpr int kBackAreaShadow = 2;
// Shadow strip codes: the chart's right and bottom strips, a table's.
inline constexpr int kChartRightStrip = 5;
inline constexpr int kChartBottomStrip = 6;
inline constexpr int kTableRightStrip = 7;
inline constexpr int kTableBottomStrip = 8;

// The colour value that asks for the bitmap or gradient style of an area.
inline constexpr COLORREF kStyledBackground = 1;

// Bitmap styles: 2 tiles, 3-9 place the bitmap unscaled, others stretch it.
inline constexpr int kBitmapTiled = 2;

// Appends a record; a table already full drops it (FALSE).
BOOL AddBackArea(RBaseEntFields& chart, const BACKAREA& area);

// Scales a rectangle in logical units to pixels of the build's target.
RECT LogicalToTarget(const RBaseEntFields& chart, RECT rc);

// The bit of each bitmap name in m_nStoredBitmapNames.
constexpr UINT kDeskBitmapName = 1u, kTableBitmapName = 2u;
constexpr UINT AreaBitmapName(size_t area) { return 4u << area; }

// A bitmap by name: 1700-1710 the built-in textures (or the resource
// library's), else a bitmap file, but not for a name a restored state
// brought (nNameBit in m_nStoredBitmapNames): a stored chart must not
// choose which file the library reads. Null when nothing gives one.
HBITMAP LoadNamedBitmap(const RBaseEntFields& chart, UINT nNameBit, LPCSTR pszName);

// Whether PaintBackground paints anything for the chart.
bool WantsBackground(const RBaseEntFields& chart);

// Paints the desk gradient and bitmap, the shadow strips and the recorded
// areas into hTarget; *prcTarget is the target's area, whose top-left
// corner is the origin of the records.  hReference is the DC the work
// bitmaps are made compatible with.
void PaintBackground(RBaseEntFields& chart, HDC hReference, HDC hTarget, const RECT* prcTarget);

}  // namespace vx
