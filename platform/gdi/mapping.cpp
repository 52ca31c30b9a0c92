// Mapping modes: window and viewport origins and extents.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/gdi/dc.h"
#include "platform/gdi/metafile_recorder.h"

namespace vxp::gdi {
namespace {

// a * b / c rounded half away from zero, clamped to 32 bits, as MulDiv.
// A coordinate and an extent may each take 32 bits, so the product may
// not fit 64; it nearly always does, and a 64-bit division is much cheaper.
LONG ScaleRounded(int64_t a, int64_t b, int64_t c) {
    // A zero divisor gives 0, so a zero extent maps every coordinate onto the origin that the
    // caller adds back.
    if (c == 0) return 0;
    __int128 n = __int128(a) * b;
    // Both signs come off here, so that the added half divisor rounds by distance from zero.
    __int128 magnitude = n < 0 ? -n : n, divisor = c < 0 ? -c : c;
    __int128 q;
    // Within this branch the sum cannot wrap: at most 2^63 - 1 plus half of that still fits an
    // unsigned 64-bit value.
    if (magnitude <= INT64_MAX && divisor <= INT64_MAX)
        q = (uint64_t(magnitude) + uint64_t(divisor) / 2) / uint64_t(divisor);
    else
        q = (magnitude + divisor / 2) / divisor;
    // The sign goes back on after rounding: -7 * 1 / 2 becomes (7 + 1) / 2 = 4 and then -4, where
    // plain truncation would give -3.
    if ((n < 0) != (c < 0)) q = -q;
    return LONG(std::clamp<__int128>(q, INT32_MIN, INT32_MAX));
}

}  // namespace

// Takes off the window origin, scales by viewport over window extent, then adds the viewport
// origin. The differences and sums are made in 64 bits, so far-off origins saturate instead of
// wrapping. With extents of 254 and 96, logical x 100 gives 9600 / 254, rounded to 38.
POINT Mapping::ToDevice(POINT p) const {
    if (IsIdentityScale()) return Shifted(p);
    return POINT{ClampToLong(int64_t(ScaleRounded(int64_t(p.x) - windowOrg.x, viewportExt.cx, windowExt.cx)) + viewportOrg.x),
                 ClampToLong(int64_t(ScaleRounded(int64_t(p.y) - windowOrg.y, viewportExt.cy, windowExt.cy)) + viewportOrg.y)};
}

// The same steps with window and viewport exchanged. Rounding both ways means a round trip may not
// return the starting point: with extents of 254 and 96, logical 100 goes to device 38, which
// comes back as 101.
POINT Mapping::ToLogical(POINT p) const {
    return POINT{ClampToLong(int64_t(ScaleRounded(int64_t(p.x) - viewportOrg.x, windowExt.cx, viewportExt.cx)) + windowOrg.x),
                 ClampToLong(int64_t(ScaleRounded(int64_t(p.y) - viewportOrg.y, windowExt.cy, viewportExt.cy)) + windowOrg.y)};
}

// Sizes take no part in the origins and lose their sign: in a metric mode, whose viewport height
// is negative, a height still comes out positive.
int Mapping::WidthToDevice(int logical) const { return std::abs(ScaleRounded(logical, viewportExt.cx, windowExt.cx)); }
int Mapping::HeightToDevice(int logical) const { return std::abs(ScaleRounded(logical, viewportExt.cy, windowExt.cy)); }
int Mapping::WidthToLogical(int device) const { return std::abs(ScaleRounded(device, windowExt.cx, viewportExt.cx)); }
int Mapping::HeightToLogical(int device) const { return std::abs(ScaleRounded(device, windowExt.cy, viewportExt.cy)); }

namespace {

// MM_TEXT counts as fixed along with the metric modes: their extents come from ApplyMapMode alone,
// and SetExtent and ScaleExtent leave them as they are.
bool IsFixedScale(int mode) { return mode != MM_ISOTROPIC && mode != MM_ANISOTROPIC; }

// Logical units per inch of each metric mode.
int UnitsPerInch(int mode) {
    switch (mode) {
    case MM_LOMETRIC: return 254;
    case MM_HIMETRIC: return 2540;
    case MM_LOENGLISH: return 100;
    case MM_HIENGLISH: return 1000;
    case MM_TWIPS: return 1440;
    // 0 marks a mode that is not metric; ApplyMapMode and Reported both branch on it.
    default: return 0;
    }
}

// An isotropic mapping keeps one unit the same size both ways: the viewport
// extent that would stretch more is shrunk to the other's scale.
void MakeIsotropic(Mapping& m) {
    if (m.mode != MM_ISOTROPIC) return;
    double sx = std::abs(m.ScaleX()), sy = std::abs(m.ScaleY());
    // A window of 100 by 100 with a viewport of 200 by 100 stretches x more, so cx becomes 100 *
    // 100 / 100 = 100 and both axes run one to one.
    if (sx > sy) {
        LONG cx = ScaleRounded(std::abs(m.windowExt.cx), std::abs(m.viewportExt.cy), std::abs(m.windowExt.cy));
        // The size is worked out without signs and the old sign put back, so an axis that ran
        // backwards still does.
        m.viewportExt.cx = m.viewportExt.cx < 0 ? -cx : cx;
    } else if (sy > sx) {
        LONG cy = ScaleRounded(std::abs(m.windowExt.cy), std::abs(m.viewportExt.cx), std::abs(m.windowExt.cx));
        m.viewportExt.cy = m.viewportExt.cy < 0 ? -cy : cy;
    }
}

}  // namespace

// Only the resolution is read from dc; the result goes to m. The origins stay as they were, and a
// mode out of range changes nothing.
void ApplyMapMode(const DcRecord& dc, Mapping& m, int mode) {
    if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return;
    // Kept before m.mode is overwritten, as the isotropic branch depends on the mode being left.
    int previous = m.mode;
    m.mode = mode;
    if (mode == MM_TEXT) {
        m.windowExt = SIZE{1, 1};
        m.viewportExt = SIZE{1, 1};
    } else if (int units = UnitsPerInch(mode)) {
        // One inch of units over one inch of pixels. The negative height makes y grow upwards: at
        // 96 pixels per inch, MM_LOENGLISH takes y 100 to -96.
        m.windowExt = SIZE{units, units};
        m.viewportExt = SIZE{dc.logPixelsX, -dc.logPixelsY};
    } else if (mode == MM_ISOTROPIC && IsFixedScale(previous)) {
        // Starts from the metric extents of 0.1 mm units, as GDI does.
        m.windowExt = SIZE{254, 254};
        // Coming from MM_ANISOTROPIC or from MM_ISOTROPIC itself, the extents are kept, as they
        // are on entering MM_ANISOTROPIC from any mode.
        m.viewportExt = SIZE{dc.logPixelsX, -dc.logPixelsY};
    }
}

}  // namespace vxp::gdi

using namespace vxp::gdi;

namespace {

template <class T>
void Report(T* out, T value) {
    if (out) *out = value;
}

// What a query answers for a field of the mapping.
template <class T>
T Reported(HDC, const DcRecord& dc, T Mapping::*field) {
    // Origins end up here; for a SIZE field overload resolution prefers the plain function below.
    return dc.state.mapping.*field;
}

// The metric modes report the extents the system gives them: the device's
// size in pixels as the viewport, in the mode's units as the window.  The
// mapping itself keeps the exact ratio of units per inch.
SIZE Reported(HDC handle, const DcRecord& dc, SIZE Mapping::*field) {
    const Mapping& m = dc.state.mapping;
    const int units = UnitsPerInch(m.mode);
    if (units == 0) return m.*field;
    const int width = GetDeviceCaps(handle, HORZRES), height = GetDeviceCaps(handle, VERTRES);
    if (field == &Mapping::viewportExt) return SIZE{width, -height};
    // In MM_LOMETRIC at 96 pixels per inch, a device of 1920 by 1080 reports a window of 5080 by
    // 2858 and a viewport of 1920 by -1080.
    return SIZE{ScaleRounded(width, units, dc.logPixelsX), ScaleRounded(height, units, dc.logPixelsY)};
}

// Runs change on the DC's mapping after reporting the old value of field.
template <class T, class Change>
BOOL ChangeMapping(HDC handle, T Mapping::*field, T* previous, Change change) {
    DcRecord* dc = FindDc(handle);
    if (!dc) return FALSE;
    // Must come before change, which overwrites the field. The old value is therefore handed out
    // even when change then refuses and the call returns FALSE.
    Report(previous, Reported(handle, *dc, field));
    return change(*dc, dc->state.mapping) ? TRUE : FALSE;
}

template <class T>
BOOL GetMapping(HDC handle, T Mapping::*field, T* out) {
    DcRecord* dc = FindDc(handle);
    // Unlike the old value of a setter, the result is what the call is for, so a null out fails.
    if (!dc || !out) return FALSE;
    *out = Reported(handle, *dc, field);
    return TRUE;
}

// A metafile DC keeps no viewport to answer, as on the system.
template <class T>
BOOL GetViewport(HDC handle, T Mapping::*field, T* out) {
    const DcRecord* dc = FindDc(handle);
    return dc && !dc->recorder && GetMapping(handle, field, out);
}

bool SetExtent(Mapping& m, SIZE Mapping::*field, int cx, int cy) {
    // Each extent is the divisor in one direction of the mapping, so zero is refused and the old
    // extent stays.
    if (cx == 0 || cy == 0) return false;
    // Reports success without storing anything: a fixed scale ignores new extents.
    if (IsFixedScale(m.mode)) return true;
    m.*field = SIZE{cx, cy};
    // The fit may overwrite the viewport extent just stored or set earlier, and later calls start
    // from the shrunk value. The order of window and viewport calls can therefore change the
    // outcome.
    MakeIsotropic(m);
    return true;
}

bool ScaleExtent(Mapping& m, SIZE Mapping::*field, int xNum, int xDenom, int yNum, int yDenom) {
    if (xDenom == 0 || yDenom == 0) return false;
    if (IsFixedScale(m.mode)) return true;
    SIZE e = m.*field;
    // A result that rounds to zero is refused by SetExtent: an extent of 1 scaled by 1/3 gives (1
    // + 1) / 3 = 0, so the call fails and the extent stays 1.
    return SetExtent(m, field, ScaleRounded(e.cx, xNum, xDenom), ScaleRounded(e.cy, yNum, yDenom));
}

bool Transform(HDC handle, LPPOINT points, int count, POINT (Mapping::*convert)(POINT) const) {
    DcRecord* dc = FindDc(handle);
    // No points at all is a success, even with a null array; a negative count is not.
    if (!dc || (count > 0 && !points) || count < 0) return false;
    for (int i = 0; i < count; ++i) points[i] = (dc->state.mapping.*convert)(points[i]);
    return true;
}

}  // namespace

int SetMapMode(HDC handle, int mode) {
    DcRecord* dc = FindDc(handle);
    // 0 can stand for failure because no mapping mode has that value.
    if (!dc || mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
    // A recording DC hands the call to its recorder and returns the recorder's answer, leaving the
    // code below to other DCs. The setters that follow do the same.
    if (dc->recorder) return dc->recorder->SetMapMode(mode);
    int previous = dc->state.mapping.mode;
    ApplyMapMode(*dc, dc->state.mapping, mode);
    return previous;
}

int GetMapMode(HDC handle) {
    DcRecord* dc = FindDc(handle);
    return dc ? dc->state.mapping.mode : 0;
}

BOOL SetWindowOrgEx(HDC handle, int x, int y, LPPOINT previous) {
    if (DcRecord* dc = FindDc(handle); dc && dc->recorder) return dc->recorder->SetWindowOrgEx(x, y, previous);
    return ChangeMapping(handle, &Mapping::windowOrg, previous, [&](DcRecord&, Mapping& m) {
        m.windowOrg = POINT{x, y};
        return true;
    });
}

BOOL SetViewportOrgEx(HDC handle, int x, int y, LPPOINT previous) {
    if (DcRecord* dc = FindDc(handle); dc && dc->recorder) return dc->recorder->SetViewportOrgEx(x, y, previous);
    return ChangeMapping(handle, &Mapping::viewportOrg, previous, [&](DcRecord&, Mapping& m) {
        m.viewportOrg = POINT{x, y};
        return true;
    });
}

BOOL OffsetWindowOrgEx(HDC handle, int dx, int dy, LPPOINT previous) {
    if (DcRecord* dc = FindDc(handle); dc && dc->recorder) return dc->recorder->OffsetWindowOrgEx(dx, dy, previous);
    return ChangeMapping(handle, &Mapping::windowOrg, previous, [&](DcRecord&, Mapping& m) {
        // Added to the stored origin without scaling, so dx and dy are in logical units here and
        // in device units for the viewport.
        m.windowOrg = POINT{m.windowOrg.x + dx, m.windowOrg.y + dy};
        return true;
    });
}

BOOL OffsetViewportOrgEx(HDC handle, int dx, int dy, LPPOINT previous) {
    if (DcRecord* dc = FindDc(handle); dc && dc->recorder) return dc->recorder->OffsetViewportOrgEx(dx, dy, previous);
    return ChangeMapping(handle, &Mapping::viewportOrg, previous, [&](DcRecord&, Mapping& m) {
        m.viewportOrg = POINT{m.viewportOrg.x + dx, m.viewportOrg.y + dy};
        return true;
    });
}

BOOL SetWindowExtEx(HDC handle, int cx, int cy, LPSIZE previous) {
    if (DcRecord* dc = FindDc(handle); dc && dc->recorder) return dc->recorder->SetWindowExtEx(cx, cy, previous);
    return ChangeMapping(handle, &Mapping::windowExt, previous,
                         [&](DcRecord&, Mapping& m) { return SetExtent(m, &Mapping::windowExt, cx, cy); });
}

BOOL SetViewportExtEx(HDC handle, int cx, int cy, LPSIZE previous) {
    if (DcRecord* dc = FindDc(handle); dc && dc->recorder) return dc->recorder->SetViewportExtEx(cx, cy, previous);
    return ChangeMapping(handle, &Mapping::viewportExt, previous,
                         [&](DcRecord&, Mapping& m) { return SetExtent(m, &Mapping::viewportExt, cx, cy); });
}

BOOL ScaleWindowExtEx(HDC handle, int xNum, int xDenom, int yNum, int yDenom, LPSIZE previous) {
    if (DcRecord* dc = FindDc(handle); dc && dc->recorder)
        return dc->recorder->ScaleWindowExtEx(xNum, xDenom, yNum, yDenom, previous);
    return ChangeMapping(handle, &Mapping::windowExt, previous, [&](DcRecord&, Mapping& m) {
        return ScaleExtent(m, &Mapping::windowExt, xNum, xDenom, yNum, yDenom);
    });
}

BOOL ScaleViewportExtEx(HDC handle, int xNum, int xDenom, int yNum, int yDenom, LPSIZE previous) {
    if (DcRecord* dc = FindDc(handle); dc && dc->recorder)
        return dc->recorder->ScaleViewportExtEx(xNum, xDenom, yNum, yDenom, previous);
    return ChangeMapping(handle, &Mapping::viewportExt, previous, [&](DcRecord&, Mapping& m) {
        return ScaleExtent(m, &Mapping::viewportExt, xNum, xDenom, yNum, yDenom);
    });
}

// The window queries also answer on a metafile DC, while the viewport ones return FALSE there and
// leave the output untouched.
BOOL GetWindowOrgEx(HDC handle, LPPOINT origin) { return GetMapping(handle, &Mapping::windowOrg, origin); }
BOOL GetViewportOrgEx(HDC handle, LPPOINT origin) { return GetViewport(handle, &Mapping::viewportOrg, origin); }
BOOL GetWindowExtEx(HDC handle, LPSIZE extent) { return GetMapping(handle, &Mapping::windowExt, extent); }
BOOL GetViewportExtEx(HDC handle, LPSIZE extent) { return GetViewport(handle, &Mapping::viewportExt, extent); }

// Points are converted in place, so the caller's originals are gone afterwards.
BOOL LPtoDP(HDC handle, LPPOINT points, int count) { return Transform(handle, points, count, &Mapping::ToDevice); }
BOOL DPtoLP(HDC handle, LPPOINT points, int count) { return Transform(handle, points, count, &Mapping::ToLogical); }
