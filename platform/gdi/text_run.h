// A string laid out along the baseline in device pixels, and its drawing.
// Measuring (the extent calls, DrawText) and drawing (TextOut, ExtTextOut)
// all lay out through here, so their results agree to the pixel.
#pragma once

#include <vector>

#include "platform/gdi/text_dc_font.h"

namespace vxp::gdi::text {

struct TextRun {
    std::vector<char32_t> codes;
    std::vector<int> byteCounts;  // bytes of the string each character took
    std::vector<int> pens;        // pen position of each character
    int extent = 0;               // from the first pen to past the last character
};

// dx, when given, holds one logical advance per byte, as ExtTextOut takes it;
// otherwise the font's advances plus the DC's character extra apply.
TextRun LayoutText(const DcFont& font, const char* text, size_t count, int characterExtra, const INT* dx);

// The extent LayoutText gives without dx (device pixels), without building
// the run.
int MeasureText(const DcFont& font, const char* text, size_t count, int characterExtra);

// The extent in logical units.
int LogicalWidth(const DcFont& font, int deviceWidth);

struct DrawRequest {
    int x = 0;  // the reference point, logical
    int y = 0;
    UINT align = TA_LEFT | TA_TOP;
    UINT options = 0;               // ETO_OPAQUE, ETO_CLIPPED
    const RECT* rect = nullptr;     // logical, for the options
    bool fillBackground = false;    // the cell box in the background colour
};

// Draws the run with the DC's colours; returns where the pen ends along the
// baseline, as the reference point for TA_UPDATECP (device).
POINT DrawRun(DcRecord& dc, const DcFont& font, const TextRun& run, const DrawRequest& request);

// A band across part of the run (an underlined character of DrawText):
// from pen offset `from` for `length` pixels, at the font's underline.
void DrawUnderline(DcRecord& dc, const DcFont& font, const DrawRequest& request, int runExtent, int from, int length);

}  // namespace vxp::gdi::text
