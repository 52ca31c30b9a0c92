#include "platform/gdi/text_run.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/gdi/font_charset.h"
#include "platform/gdi/font_coverage.h"
#include "platform/gdi/run_images.h"

namespace vxp::gdi::text {
namespace {

using font::CoverageMask;
using font::DevicePoint;

// Where a run lands on the device: its baseline origin (the first pen), the
// baseline direction and the rectangle drawing may touch.
struct Frame {
    POINT reference{0, 0};
    double originX = 0;
    double originY = 0;
    font::Direction direction{1, 0};
    RECT limit{0, 0, 0, 0};
};

int SignedWidthToDevice(const Mapping& mapping, int logical) {
    int device = mapping.WidthToDevice(std::abs(logical));
    return logical < 0 ? -device : device;
}

RECT DeviceRect(const Mapping& mapping, const RECT& logical) {
    POINT a = mapping.ToDevice(POINT{logical.left, logical.top});
    POINT b = mapping.ToDevice(POINT{logical.right, logical.bottom});
    return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

RECT DeviceBounds(const DcRecord& dc) {
    if (!dc.surface) return RECT{0, 0, 0, 0};
    return RECT{-dc.deviceOrigin.x, -dc.deviceOrigin.y, dc.surface->Width() - dc.deviceOrigin.x,
                dc.surface->Height() - dc.deviceOrigin.y};
}

// Offsets of the first pen from the reference point: along the baseline for
// the horizontal alignment, across it for the vertical one.
int AlongOffset(UINT align, int extent) {
    if ((align & TA_CENTER) == TA_CENTER) return -(extent / 2);
    if (align & TA_RIGHT) return -extent;
    return 0;
}

int AcrossOffset(UINT align, const TEXTMETRICA& metrics) {
    if ((align & TA_BASELINE) == TA_BASELINE) return 0;
    if (align & TA_BOTTOM) return -metrics.tmDescent;
    return metrics.tmAscent;
}

// A device point `along` pixels down the baseline and `across` pixels below
// it (toward the glyphs' bottoms).
DevicePoint At(const Frame& frame, double along, double across) {
    const font::Direction& d = frame.direction;
    return DevicePoint{frame.originX + along * d.cos + across * d.sin, frame.originY - along * d.sin + across * d.cos};
}

Frame FrameOf(DcRecord& dc, const DcFont& font, int extent, const DrawRequest& request) {
    Frame frame;
    frame.direction = font.instance->Baseline();
    frame.reference = font.mapping.ToDevice(POINT{request.x, request.y});
    frame.originX = frame.reference.x;
    frame.originY = frame.reference.y;
    DevicePoint origin = At(frame, AlongOffset(request.align, extent), AcrossOffset(request.align, font.instance->Metrics()));
    frame.originX = origin.x;
    frame.originY = origin.y;
    frame.limit = DeviceBounds(dc);
    if ((request.options & ETO_CLIPPED) && request.rect)
        frame.limit = font::IntersectRects(frame.limit, DeviceRect(font.mapping, *request.rect));
    return frame;
}

// The band from `along` to `along + length` on the baseline, `top` to
// `top + thickness` across it, filled as GDI fills: aliased.
CoverageMask Band(const Frame& frame, int along, int length, int top, int thickness) {
    std::vector<DevicePoint> corners{At(frame, along, top), At(frame, along + length, top),
                                     At(frame, along + length, top + thickness), At(frame, along, top + thickness)};
    return font::RasterizePolygon(corners, true, frame.limit);
}

void BlendCropped(DcRecord& dc, const CoverageMask& mask, COLORREF color) {
    if (mask.Empty()) return;
    BlendCoverage(dc, mask.left, mask.top, mask.pixels.data(), mask.width, mask.height, mask.width, color);
}

void Blend(DcRecord& dc, CoverageMask mask, const RECT& limit, COLORREF color) {
    mask.Crop(limit);
    BlendCropped(dc, mask, color);
}

// The run's glyphs with its underline and strikeout, within the limit.
CoverageMask GlyphImage(const DcFont& font, const TextRun& run, const Frame& frame) {
    std::vector<CoverageMask> parts =
        font.instance->RenderGlyphs(run.codes, run.pens, frame.originX, frame.originY, frame.limit);
    const LOGFONTA& deviceFont = font.instance->DeviceFont();
    if (deviceFont.lfUnderline) {
        font::FontInstance::Band band = font.instance->Underline();
        parts.push_back(Band(frame, 0, run.extent, band.offset, band.thickness));
    }
    if (deviceFont.lfStrikeOut) {
        font::FontInstance::Band band = font.instance->StrikeOut();
        parts.push_back(Band(frame, 0, run.extent, band.offset, band.thickness));
    }
    CoverageMask image = font::Compose(parts);
    image.Crop(frame.limit);
    return image;
}

// The glyph image kept from an earlier paint of the same run in the same
// place, else made and kept.
const CoverageMask& KeptGlyphImage(const DcFont& font, const TextRun& run, const Frame& frame) {
    RunImages& kept = ThreadRunImages();
    const RunPlace place{frame.originX, frame.originY, frame.limit};
    if (const CoverageMask* image = kept.Find(font.instance, run, place)) return *image;
    return kept.Keep(font.instance, run, place, GlyphImage(font, run, frame));
}

}  // namespace

TextRun LayoutText(const DcFont& font, const char* text, size_t count, int characterExtra, const INT* dx) {
    TextRun run;
    for (const font::DecodedChar& c : font::DecodeText(text, count, font.charSet)) {
        run.codes.push_back(c.code);
        run.byteCounts.push_back(c.bytes);
    }
    run.pens.reserve(run.codes.size());
    if (dx) {
        // Positions from the running logical sum, so that rounding does not
        // accumulate along the string.
        long logical = 0;
        size_t byte = 0;
        for (size_t i = 0; i < run.codes.size(); ++i) {
            run.pens.push_back(SignedWidthToDevice(font.mapping, int(logical)));
            for (int b = 0; b < run.byteCounts[i]; ++b) logical += dx[byte++];
        }
        run.extent = SignedWidthToDevice(font.mapping, int(logical));
        return run;
    }
    int extra = SignedWidthToDevice(font.mapping, characterExtra);
    int pen = 0;
    for (char32_t code : run.codes) {
        run.pens.push_back(pen);
        pen += font.instance->Advance(code) + extra;
    }
    run.extent = pen;
    return run;
}

int MeasureText(const DcFont& font, const char* text, size_t count, int characterExtra) {
    // Kept between calls: labels are measured by the thousand.
    thread_local std::vector<font::DecodedChar> chars;
    font::DecodeText(text, count, font.charSet, chars);
    return font.instance->Extent(chars, SignedWidthToDevice(font.mapping, characterExtra));
}

int LogicalWidth(const DcFont& font, int deviceWidth) { return font.mapping.WidthToLogical(deviceWidth); }

POINT DrawRun(DcRecord& dc, const DcFont& font, const TextRun& run, const DrawRequest& request) {
    Frame frame = FrameOf(dc, font, run.extent, request);
    const TEXTMETRICA& metrics = font.instance->Metrics();
    if ((request.options & ETO_OPAQUE) && request.rect) {
        // Cut to what can be seen first: the rectangle may be far larger.
        RECT box = font::IntersectRects(DeviceRect(font.mapping, *request.rect), frame.limit);
        std::vector<DevicePoint> corners{{double(box.left), double(box.top)},
                                         {double(box.right), double(box.top)},
                                         {double(box.right), double(box.bottom)},
                                         {double(box.left), double(box.bottom)}};
        Blend(dc, font::RasterizePolygon(corners, true, frame.limit), frame.limit, dc.state.bkColor);
    }
    if (request.fillBackground)
        Blend(dc, Band(frame, 0, run.extent, -metrics.tmAscent, metrics.tmHeight), frame.limit, dc.state.bkColor);

    BlendCropped(dc, KeptGlyphImage(font, run, frame), dc.state.textColor);

    // The current position moves past the text for left alignment, back
    // over it for right alignment, and stays for centred text.
    int moved = (request.align & TA_CENTER) == TA_CENTER ? 0 : (request.align & TA_RIGHT) ? -run.extent : run.extent;
    return POINT{LONG(std::lround(frame.reference.x + moved * frame.direction.cos)),
                 LONG(std::lround(frame.reference.y - moved * frame.direction.sin))};
}

void DrawUnderline(DcRecord& dc, const DcFont& font, const DrawRequest& request, int runExtent, int from, int length) {
    Frame frame = FrameOf(dc, font, runExtent, request);
    font::FontInstance::Band band = font.instance->Underline();
    Blend(dc, Band(frame, from, length, band.offset, band.thickness), frame.limit, dc.state.textColor);
}

}  // namespace vxp::gdi::text
