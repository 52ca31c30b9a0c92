// Region objects: creation, algebra and hit tests.
#include <algorithm>
#include <cmath>

#include "platform/gdi/gdi_object.h"
#include "platform/gdi/scan_convert.h"

using namespace vxp::gdi;

namespace {

// Moves the region into a new RegionObject and returns what AddObject gives as the handle.
HRGN AddRegion(Region region) { return HRGN(AddObject(RegionObject{std::move(region)})); }

}  // namespace

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    return AddRegion(Region(RECT{left, top, right, bottom}));
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
    return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : HRGN();
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
    return AddRegion(EllipseRegion(RECT{left, top, right, bottom}));
}

HRGN CreateEllipticRgnIndirect(const RECT* rect) {
    return rect ? CreateEllipticRgn(rect->left, rect->top, rect->right, rect->bottom) : HRGN();
}

HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode) {
    // A count of zero is accepted and yields an empty region, not a null handle.
    if (!points || count < 0 || (fillMode != ALTERNATE && fillMode != WINDING)) return HRGN();
    std::vector<POINT> polygon(points, points + count);
    return AddRegion(PolygonRegion({polygon}, fillMode));
}

BOOL SetRectRgn(HRGN handle, int left, int top, int right, int bottom) {
    Region* region = FindRegion(handle);
    if (!region) return FALSE;
    *region = Region(RECT{left, top, right, bottom});
    return TRUE;
}

int CombineRgn(HRGN dest, HRGN source1, HRGN source2, int mode) {
    Region* target = FindRegion(dest);
    Region* a = FindRegion(source1);
    // RGN_COPY ignores source2, so that handle may be null or invalid in this mode.
    Region* b = mode == RGN_COPY ? a : FindRegion(source2);
    if (!target || !a || !b) return ERROR;
    // Working on a copy lets dest be one of the sources: with dest equal to source2 under
    // RGN_DIFF, the old pixels are still read in full. It also leaves dest unchanged when the mode
    // is unknown.
    Region result = *a;
    if (!result.Combine(*b, mode)) return ERROR;
    *target = std::move(result);
    return target->Complexity();
}

int OffsetRgn(HRGN handle, int dx, int dy) {
    Region* region = FindRegion(handle);
    if (!region) return ERROR;
    // A move past the coordinate limit is shortened without notice; the return value tells only
    // the kind of region.
    region->Offset(dx, dy);
    return region->Complexity();
}

BOOL PtInRegion(HRGN handle, int x, int y) {
    Region* region = FindRegion(handle);
    // Right and bottom edges are outside: in a region from 0 to 10, x = 9 hits and x = 10 does
    // not.
    return region && region->Contains(x, y);
}

BOOL RectInRegion(HRGN handle, const RECT* rect) {
    Region* region = FindRegion(handle);
    return region && rect && region->Overlaps(*rect);
}

int GetRgnBox(HRGN handle, LPRECT box) {
    Region* region = FindRegion(handle);
    if (!region || !box) return ERROR;
    *box = region->Box();
    return region->Complexity();
}

BOOL EqualRgn(HRGN handle1, HRGN handle2) {
    Region* a = FindRegion(handle1);
    Region* b = FindRegion(handle2);
    // ERROR is 0 in GDI, so an invalid handle reads as not equal.
    if (!a || !b) return ERROR;
    return *a == *b;
}
