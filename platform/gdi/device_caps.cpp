// GetDeviceCaps: what a DC's device is.
#include <cmath>

#include "platform/gdi/dc.h"
#include "platform/gdi/print_dc.h"

using namespace vxp::gdi;

namespace {

// Rounds to the nearest millimetre: 1920 pixels at 96 per inch are 508 mm, and 1080 are 285.75,
// given as 286. perInch must not be 0.
int Millimetres(int pixels, int perInch) { return int(std::lround(pixels * 25.4 / perInch)); }

int Technology(DcKind kind) {
    switch (kind) {
    case DcKind::Metafile: return DT_METAFILE;
    case DcKind::Printer: return DT_RASPRINTER;
    default: return DT_RASDISPLAY;
    }
}

}  // namespace

// Memory, window and metafile DCs describe the display they belong to.
int GetDeviceCaps(HDC handle, int index) {
    DcRecord* dc = FindDc(handle);
    if (!dc) return 0;
    // The printer is asked first. An index it gives no answer for falls through to the display
    // answers below.
    if (dc->printer)
        if (std::optional<int> answer = dc->printer->DeviceCap(index)) return *answer;
    const ScreenSettings& screen = Screen();
    // Judged by the DC's own depth, not the screen's, so the two may differ.
    bool palette = dc->bitsPixel <= 8;
    switch (index) {
    case DRIVERVERSION: return 0x4000;
    case TECHNOLOGY: return Technology(dc->kind);
    case HORZRES: return screen.width;
    case VERTRES: return screen.height;
    case HORZSIZE: return Millimetres(screen.width, dc->logPixelsX);
    case VERTSIZE: return Millimetres(screen.height, dc->logPixelsY);
    case LOGPIXELSX: return dc->logPixelsX;
    case LOGPIXELSY: return dc->logPixelsY;
    case BITSPIXEL: return dc->bitsPixel;
    case PLANES: return 1;
    case NUMBRUSHES:
    case NUMPENS: return -1;
    case NUMFONTS: return 0;
    case NUMCOLORS: return palette ? 20 : -1;
    // The shift binds tighter than the conditional: 8 bits give 256 entries, and deeper DCs give
    // 0.
    case SIZEPALETTE: return palette ? 1 << dc->bitsPixel : 0;
    case NUMRESERVED: return palette ? 20 : 0;
    case COLORRES: return palette ? 18 : 24;
    case ASPECTX:
    case ASPECTY: return 36;
    // The diagonal of the 36 by 36 aspect above: 36 times the square root of 2 is 50.9, rounded to
    // 51.
    case ASPECTXY: return 51;
    case RASTERCAPS:
        return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB |
               (palette ? RC_PALETTE : 0);
    case PHYSICALWIDTH:
    case PHYSICALHEIGHT:
    case PHYSICALOFFSETX:
    case PHYSICALOFFSETY: return 0;
    default: return 0;
    }
}
