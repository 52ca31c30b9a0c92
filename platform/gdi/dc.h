// The device context record behind an HDC: what it draws into, its mapping,
// its selected objects and attributes, its clip region and saved states.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"
#include "vxplatform.h"

namespace vxp::gdi {

class MetafileRecorder;
class PrinterDevice;

enum class DcKind : uint8_t {
    Memory,    // CreateCompatibleDC: draws into the selected bitmap
    Display,   // the virtual screen (CreateDC "DISPLAY", GetDC(NULL), CreateIC)
    Window,    // a part of a window's backing surface
    Metafile,  // records calls through its recorder
    Printer,
};

// Logical to device coordinates: the window origin and extent map onto the
// viewport origin and extent.
struct Mapping {
    int mode = MM_TEXT;
    POINT windowOrg{0, 0};
    SIZE windowExt{1, 1};
    POINT viewportOrg{0, 0};
    SIZE viewportExt{1, 1};

    double ScaleX() const { return double(viewportExt.cx) / double(windowExt.cx); }
    double ScaleY() const { return double(viewportExt.cy) / double(windowExt.cy); }
    bool IsIdentityScale() const { return viewportExt.cx == windowExt.cx && viewportExt.cy == windowExt.cy; }

    POINT ToDevice(POINT logical) const;
    // ToDevice of an identity scale: the origins alone, inline for loops
    // over many points.
    POINT Shifted(POINT logical) const {
        return POINT{ClampToLong(int64_t(logical.x) - windowOrg.x + viewportOrg.x),
                     ClampToLong(int64_t(logical.y) - windowOrg.y + viewportOrg.y)};
    }
    static LONG ClampToLong(int64_t v) { return LONG(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }
    POINT ToLogical(POINT device) const;
    // Lengths (pen widths, font heights): magnitudes, at least 0.
    int WidthToDevice(int logical) const;
    int HeightToDevice(int logical) const;
    int WidthToLogical(int device) const;
    int HeightToLogical(int device) const;
};

// Everything SaveDC keeps and RestoreDC brings back.
struct DcState {
    HPEN pen;
    HBRUSH brush;
    HFONT font;
    HBITMAP bitmap;
    HPALETTE palette;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    UINT textAlign = 0;
    int textCharacterExtra = 0;
    int rop2 = R2_COPYPEN;
    int polyFillMode = ALTERNATE;
    int stretchMode = BLACKONWHITE;
    int arcDirection = AD_COUNTERCLOCKWISE;
    POINT brushOrg{0, 0};
    POINT position{0, 0};  // the current position, logical
    Mapping mapping;
    // The application's clip region in device coordinates; none means the
    // whole device.
    std::optional<Region> clip;
};

struct DcRecord {
    DcKind kind = DcKind::Memory;
    HDC handle;
    // Where drawing lands: the selected bitmap's pixels or a window's
    // surface; null for metafile DCs and for a memory DC whose bitmap is
    // the default 1 x 1 monochrome one (drawing there is discarded).
    std::shared_ptr<Surface> surface;
    bool monochrome = false;  // the selected bitmap has one bit per pixel
    // Where device (0, 0) lies on the surface, and for window DCs the part of
    // the window the DC may touch, in device coordinates.
    POINT deviceOrigin{0, 0};
    std::optional<Region> deviceClip;
    // Device resolution and colour depth, for GetDeviceCaps.
    int logPixelsX = 96;
    int logPixelsY = 96;
    int bitsPixel = 32;

    DcState state;
    std::vector<DcState> saved;
    // Set on metafile DCs: every recordable call goes there instead.
    std::shared_ptr<MetafileRecorder> recorder;
    // Set on printer DCs: the page geometry and the document being printed.
    std::shared_ptr<PrinterDevice> printer;
    // Set while a playback plays a record whose pixels wait for the worker
    // pool with the drawing held before it: its coverage blends go there.
    class BandedLines* heldBlends = nullptr;

    // Drawing helpers, in device coordinates of the surface.
    POINT ToDevice(int x, int y) const { return state.mapping.ToDevice(POINT{x, y}); }
    POINT ToSurface(POINT device) const { return POINT{device.x + deviceOrigin.x, device.y + deviceOrigin.y}; }
    // The pixels drawing may touch, in surface coordinates: the surface
    // bounds, the device clip and the clip region together.
    const Region& SurfaceClip();
    // Its rectangles, shared: a drawing call holds them without a copy, and
    // keeps them even if the clip changes meanwhile.
    std::shared_ptr<const std::vector<RECT>> SurfaceClipRects();
    // Call after changing the clip region, device clip, origin or surface.
    void InvalidateClip() {
        surfaceClip_.reset();
        surfaceClipRects_.reset();
    }

private:
    std::optional<Region> surfaceClip_;
    std::shared_ptr<const std::vector<RECT>> surfaceClipRects_;
};

DcRecord* FindDc(HDC dc);

// A DC onto part of a surface (a window's backing store): device (0, 0) lies
// at origin on the surface, and drawing stays within clip (device
// coordinates) when given.
HDC CreateSurfaceDc(std::shared_ptr<Surface> surface, POINT origin, const Region* clip);
// Moves a surface DC or changes the part it may touch.
BOOL SetSurfaceDcClip(HDC dc, POINT origin, const Region* clip);
// A metafile DC; the record owns the recorder and DeleteDC destroys it.
HDC CreateRecordingDc(std::shared_ptr<MetafileRecorder> recorder);
// GetDC(NULL): a DC on the virtual screen (release it with DeleteDC).
HDC CreateScreenDc();

// The virtual screen that display DCs describe; tests may change it.
struct ScreenSettings {
    int width = 1920;
    int height = 1080;
    int bitsPixel = 32;  // 8 makes it a palette display
    int logPixels = 96;
};
const ScreenSettings& Screen();
void SetScreen(const ScreenSettings& settings);

// Blends an 8-bit coverage mask (glyphs) in color onto the DC's surface with
// its top-left at device (deviceX, deviceY), within the clip; or hands it to
// the DC's held blends.
void BlendCoverage(DcRecord& dc, int deviceX, int deviceY, const uint8_t* mask, int width, int height, int pitch,
                   COLORREF color);
// Blends the pixels of `rect` (surface pixels within the mask) in `pixel`,
// each by its coverage in the mask whose top-left lies at `at`, `pitch`
// bytes a row.
void BlendCoverageRect(Surface& surface, const RECT& rect, const uint8_t* mask, POINT at, int pitch, uint32_t pixel);

}  // namespace vxp::gdi
