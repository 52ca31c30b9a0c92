// TextOut and ExtTextOut.
#include "platform/gdi/metafile_recorder.h"
#include "platform/gdi/text_run.h"

using namespace vxp::gdi;

// Draws a string on a DC, or hands the call to the recorder when the DC has one. On a surface the
// text is laid out first, then drawn, and TextOutA takes the same path with no options, rectangle
// or advances.
BOOL ExtTextOutA(HDC handle, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count, const INT* dx) {
    DcRecord* dc = FindDc(handle);
    if (!dc) return FALSE;
    if (dc->recorder) return dc->recorder->ExtTextOut(x, y, options, rect, text, count, dx);
    if (count > 0 && !text) return FALSE;
    text::DcFont font = text::FontOf(*dc);
    if (!font.instance) return FALSE;
    UINT align = dc->state.textAlign;
    text::DrawRequest request;
    request.x = x;
    request.y = y;
    // With TA_UPDATECP the caller's x and y are ignored in favour of the current position, which
    // is moved after drawing.
    if (align & TA_UPDATECP) {
        request.x = dc->state.position.x;
        request.y = dc->state.position.y;
    }
    request.align = align;
    request.options = options;
    request.rect = rect;
    request.fillBackground = dc->state.bkMode == OPAQUE;
    text::TextRun run = text::LayoutText(font, text, count, dc->state.textCharacterExtra, dx);
    POINT end = text::DrawRun(*dc, font, run, request);
    if (align & TA_UPDATECP) dc->state.position = font.mapping.ToLogical(end);
    return TRUE;
}

BOOL TextOutA(HDC handle, int x, int y, LPCSTR text, int count) {
    DcRecord* dc = FindDc(handle);
    // A negative count would turn into a huge UINT in the call below.
    if (!dc || count < 0) return FALSE;
    if (dc->recorder) return dc->recorder->TextOut(x, y, text, count);
    return ExtTextOutA(handle, x, y, 0, nullptr, text, UINT(count), nullptr);
}
