/*
 * Resolves a DC's selected font to the instance used for drawing and measuring. FontOf finds the
 * LOGFONT, scales it with ToDeviceFont and returns the instance with the mapping and character set
 * that go with it.
 */
#include "platform/gdi/text_dc_font.h"

#include <algorithm>
#include <cstdlib>

#include "platform/gdi/gdi_object.h"
#include "platform/gdi/metafile_recorder.h"

namespace vxp::gdi::text {
namespace {

// Takes the sign from logical and the size from device: -12 with 16 gives -16, and 3 with 0 gives
// 1.
LONG ScaleSize(LONG logical, int device) {
    if (logical == 0) return 0;
    LONG magnitude = device == 0 ? 1 : device;
    return logical < 0 ? -magnitude : magnitude;
}

const LOGFONTA* LogicalFontOf(DcRecord& dc) {
    HGDIOBJ selected = dc.recorder ? dc.recorder->GetCurrentObject(OBJ_FONT) : HGDIOBJ(dc.state.font);
    FontObject* object = FindFont(selected);
    // A missing or stale selection falls back to the system font.
    if (!object) object = FindFont(StockObject(SYSTEM_FONT));
    return object ? &object->logFont : nullptr;
}

}  // namespace

LOGFONTA ToDeviceFont(const LOGFONTA& logical, const Mapping& mapping) {
    LOGFONTA device = logical;
    // Past this no font is drawn larger anyway; it keeps abs() defined.
    constexpr LONG kLimit = 1 << 24;
    LONG height = std::clamp<LONG>(logical.lfHeight, -kLimit, kLimit);
    LONG width = std::clamp<LONG>(logical.lfWidth, -kLimit, kLimit);
    device.lfHeight = ScaleSize(height, mapping.HeightToDevice(std::abs(height)));
    device.lfWidth = ScaleSize(std::abs(width), mapping.WidthToDevice(std::abs(width)));
    return device;
}

DcFont FontOf(DcRecord& dc) {
    DcFont font;
    // A recording DC keeps the default mapping, so its own state does not scale the font.
    if (!dc.recorder) font.mapping = dc.state.mapping;
    const LOGFONTA* logical = LogicalFontOf(dc);
    if (!logical) return font;
    font.instance = font::FontInstance::Get(ToDeviceFont(*logical, font.mapping));
    if (font.instance) font.charSet = font.instance->Metrics().tmCharSet;
    return font;
}

}  // namespace vxp::gdi::text
