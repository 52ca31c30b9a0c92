// The measuring calls: extents, metrics, the face name and character widths,
// in logical units of the DC.  A metafile DC has no font to measure with,
// and these calls fail on it as they do on the system.
#include <algorithm>
#include <cstring>

#include "platform/gdi/font_charset.h"
#include "platform/gdi/text_run.h"

using namespace vxp::gdi;

namespace {

// The DC's font when the DC can be measured on; null instance otherwise.
text::DcFont MeasurableFont(DcRecord* dc) {
    // The null test comes first because the recorder test and FontOf both dereference the DC.
    if (!dc || dc->recorder) return text::DcFont{};
    return text::FontOf(*dc);
}

text::DcFont MeasurableFont(HDC handle) { return MeasurableFont(FindDc(handle)); }

// What GetTextCharacterExtra answers for a handle that is not a DC.
constexpr int kInvalidCharacterExtra = 0x8000000;

// The height is that of the font's cell, whatever the string holds. The font must have an
// instance.
SIZE LogicalExtent(const text::DcFont& font, int deviceWidth) {
    return SIZE{text::LogicalWidth(font, deviceWidth), font.mapping.HeightToLogical(font.instance->Metrics().tmHeight)};
}

// Both ends of the range are included, so widths needs room for last - first + 1 values: codes 65
// to 67 write three.
BOOL CharWidths(HDC handle, UINT first, UINT last, LPINT widths) {
    text::DcFont font = MeasurableFont(handle);
    if (!font.instance || !widths || first > last) return FALSE;
    for (UINT code = first; code <= last; ++code) {
        int device = font.instance->Advance(font::DecodeCharCode(code, font.charSet));
        *widths++ = text::LogicalWidth(font, device);
        // With last at the largest UINT, the increment would wrap to 0 and the loop condition
        // would hold forever.
        if (code == UINT(-1)) break;
    }
    return TRUE;
}

}  // namespace

BOOL GetTextExtentPoint32A(HDC handle, LPCSTR text, int count, LPSIZE size) {
    DcRecord* dc = FindDc(handle);
    text::DcFont font = MeasurableFont(dc);
    // An instance also proves that dc is not null, which the next line relies on. A negative count
    // must be refused before the cast to size_t makes it huge; a null text is accepted when count
    // is 0.
    if (!font.instance || !size || count < 0 || (count > 0 && !text)) return FALSE;
    *size = LogicalExtent(font, text::MeasureText(font, text, size_t(count), dc->state.textCharacterExtra));
    return TRUE;
}

BOOL GetTextExtentPointA(HDC handle, LPCSTR text, int count, LPSIZE size) {
    return GetTextExtentPoint32A(handle, text, count, size);
}

BOOL GetTextExtentExPointA(HDC handle, LPCSTR text, int count, int maxExtent, LPINT fit, LPINT partialExtents,
                           LPSIZE size) {
    text::DcFont font = MeasurableFont(handle);
    if (!font.instance || !size || count < 0 || (count > 0 && !text)) return FALSE;
    text::TextRun run = text::LayoutText(font, text, size_t(count), GetTextCharacterExtra(handle), nullptr);
    int fitting = 0;
    bool fits = true;
    int byte = 0;
    for (size_t i = 0; i < run.codes.size(); ++i) {
        // A character ends where the next one starts, and the last ends at the run's extent: pens
        // 0, 7, 14 with extent 21 give ends 7, 14, 21.
        int end = i + 1 < run.pens.size() ? run.pens[i + 1] : run.extent;
        int logical = text::LogicalWidth(font, end);
        // Both bytes of a double-byte character end where the character does.
        for (int b = 0; b < run.byteCounts[i]; ++b, ++byte)
            if (partialExtents) partialExtents[byte] = logical;
        // Once a character overshoots, none after it counts, even if a negative character extra
        // brings a later end back under the limit. With single-byte ends 7, 14, 21 and maxExtent
        // 15, fitting stays at 2.
        fits = fits && logical <= maxExtent;
        if (fits) fitting = byte;
    }
    if (fit) *fit = fitting;
    *size = LogicalExtent(font, run.extent);
    return TRUE;
}

BOOL GetTextMetricsA(HDC handle, LPTEXTMETRICA metrics) {
    text::DcFont font = MeasurableFont(handle);
    if (!font.instance || !metrics) return FALSE;
    const TEXTMETRICA& device = font.instance->Metrics();
    const Mapping& m = font.mapping;
    *metrics = device;
    // The copy above brings over the fields that are not lengths, such as weight and character
    // set; the lengths are then replaced one by one with logical values.
    metrics->tmHeight = m.HeightToLogical(device.tmHeight);
    metrics->tmAscent = m.HeightToLogical(device.tmAscent);
    metrics->tmDescent = m.HeightToLogical(device.tmDescent);
    metrics->tmInternalLeading = m.HeightToLogical(device.tmInternalLeading);
    metrics->tmExternalLeading = m.HeightToLogical(device.tmExternalLeading);
    metrics->tmAveCharWidth = m.WidthToLogical(device.tmAveCharWidth);
    metrics->tmMaxCharWidth = m.WidthToLogical(device.tmMaxCharWidth);
    metrics->tmOverhang = m.WidthToLogical(device.tmOverhang);
    return TRUE;
}

int GetTextFaceA(HDC handle, int count, LPSTR faceName) {
    text::DcFont font = MeasurableFont(handle);
    if (!font.instance || (faceName && count <= 0)) return 0;
    const std::string& name = font.instance->Face().faceName;
    // A null buffer asks for the size needed, terminator included.
    if (!faceName) return int(name.size()) + 1;
    // One byte is kept for the terminator: "Arial" with count 5 copies "Aria" and returns 5, and
    // count 1 gives an empty string.
    size_t copied = std::min(name.size(), size_t(count - 1));
    std::memcpy(faceName, name.data(), copied);
    faceName[copied] = '\0';
    return int(copied) + 1;
}

BOOL GetCharWidthA(HDC handle, UINT first, UINT last, LPINT widths) { return CharWidths(handle, first, last, widths); }

BOOL GetCharWidth32A(HDC handle, UINT first, UINT last, LPINT widths) { return CharWidths(handle, first, last, widths); }

// Reads the DC state directly, so it also answers for a metafile DC, which the font-based calls
// refuse.
int GetTextCharacterExtra(HDC handle) {
    DcRecord* dc = FindDc(handle);
    return dc ? dc->state.textCharacterExtra : kInvalidCharacterExtra;
}
