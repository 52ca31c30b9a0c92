// The application's clip region of a DC, in device coordinates.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/metafile_recorder.h"

namespace vxp::gdi {
namespace {

// The result GDI reports after a clip change: the complexity of what the DC
// may now draw on.
int ClipComplexity(DcRecord& dc) {
    if (!dc.state.clip) return SIMPLEREGION;
    return dc.state.clip->Complexity();
}

RECT DeviceRect(const DcRecord& dc, int left, int top, int right, int bottom) {
    POINT a = dc.ToDevice(left, top);
    POINT b = dc.ToDevice(right, bottom);
    return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The pixels of the DC's surface in device coordinates; a memory DC with
// its default 1 x 1 bitmap has that one pixel, as on the system.
std::optional<RECT> SurfaceBounds(const DcRecord& dc) {
    if (dc.surface)
        return RECT{-dc.deviceOrigin.x, -dc.deviceOrigin.y, dc.surface->Width() - dc.deviceOrigin.x,
                    dc.surface->Height() - dc.deviceOrigin.y};
    if (dc.kind == DcKind::Memory && dc.state.bitmap == DefaultBitmap()) return RECT{0, 0, 1, 1};
    return std::nullopt;
}

// The region drawing may use now, in device coordinates, for combining.
Region CurrentClip(DcRecord& dc) {
    if (dc.state.clip) return *dc.state.clip;
    Region all = dc.deviceClip ? *dc.deviceClip : Region();
    if (const std::optional<RECT> bounds = SurfaceBounds(dc)) {
        if (dc.deviceClip) all.IntersectRect(*bounds);
        else all = Region(*bounds);
    }
    return all;
}

int SetClip(DcRecord& dc, std::optional<Region> clip) {
    dc.state.clip = std::move(clip);
    dc.InvalidateClip();
    return ClipComplexity(dc);
}

}  // namespace
}  // namespace vxp::gdi

using namespace vxp::gdi;

int ExtSelectClipRgn(HDC handle, HRGN region, int mode) {
    DcRecord* dc = FindDc(handle);
    if (!dc) return ERROR;
    // Metafiles record only the plain selection.
    if (dc->recorder) return mode == RGN_COPY ? dc->recorder->SelectClipRgn(region) : ERROR;
    if (!region) {
        if (mode != RGN_COPY) return ERROR;
        return SetClip(*dc, std::nullopt);
    }
    Region* source = FindRegion(region);
    if (!source) return ERROR;
    if (mode == RGN_COPY) return SetClip(*dc, *source);
    Region clip = CurrentClip(*dc);
    if (!clip.Combine(*source, mode)) return ERROR;
    return SetClip(*dc, std::move(clip));
}

int SelectClipRgn(HDC handle, HRGN region) { return ExtSelectClipRgn(handle, region, RGN_COPY); }

int IntersectClipRect(HDC handle, int left, int top, int right, int bottom) {
    DcRecord* dc = FindDc(handle);
    if (!dc) return ERROR;
    if (dc->recorder) return dc->recorder->IntersectClipRect(left, top, right, bottom);
    Region clip = CurrentClip(*dc);
    clip.IntersectRect(DeviceRect(*dc, left, top, right, bottom));
    return SetClip(*dc, std::move(clip));
}

int ExcludeClipRect(HDC handle, int left, int top, int right, int bottom) {
    DcRecord* dc = FindDc(handle);
    if (!dc) return ERROR;
    if (dc->recorder) return dc->recorder->ExcludeClipRect(left, top, right, bottom);
    Region clip = CurrentClip(*dc);
    clip.Subtract(Region(DeviceRect(*dc, left, top, right, bottom)));
    return SetClip(*dc, std::move(clip));
}

int OffsetClipRgn(HDC handle, int dx, int dy) {
    DcRecord* dc = FindDc(handle);
    if (!dc) return ERROR;
    if (dc->recorder) return dc->recorder->OffsetClipRgn(dx, dy);
    if (!dc->state.clip) return SIMPLEREGION;
    POINT d = dc->ToDevice(dx, dy);
    POINT o = dc->ToDevice(0, 0);
    auto shift = [](int64_t v) { return int(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    dc->state.clip->Offset(shift(int64_t(d.x) - o.x), shift(int64_t(d.y) - o.y));
    dc->InvalidateClip();
    return ClipComplexity(*dc);
}

int GetClipBox(HDC handle, LPRECT box) {
    DcRecord* dc = FindDc(handle);
    if (!dc || !box) return ERROR;
    Region clip = CurrentClip(*dc);
    RECT r = clip.Box();
    POINT a = dc->state.mapping.ToLogical(POINT{r.left, r.top});
    POINT b = dc->state.mapping.ToLogical(POINT{r.right, r.bottom});
    *box = RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    return clip.Complexity();
}

// Without a clip region the answer is 0 whatever region is passed, even none.
int GetClipRgn(HDC handle, HRGN region) {
    DcRecord* dc = FindDc(handle);
    if (!dc) return -1;
    if (!dc->state.clip) return 0;
    Region* target = FindRegion(region);
    if (!target) return -1;
    *target = *dc->state.clip;
    return 1;
}
