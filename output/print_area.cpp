/*
 * Computes the rectangle a chart takes on the page and plays its metafile there.
 */
#include "output/print_area.h"

namespace vx {
namespace {

// In single precision (0.0199999996), the product wider: exact multiples
// of 50 fall one short.
constexpr float kMarginFraction = 0.02f;
constexpr double kHundredthsOfMmPerInch = 2540.0;

int Margin(int side) { return int((long double)side * kMarginFraction); }

// Truncated to whole pixels: 10000 (100 mm) at 600 per inch is 2362.2, so 2362.
int PixelsOf(int logPixels, int hundredthsOfMm) { return int(double(logPixels) * hundredthsOfMm / kHundredthsOfMmPerInch); }

// Rounds towards zero also when the side is the larger: page 100 and side 105 give -2.
int Centred(int page, int side) { return int((double(page) - side) / 2.0); }

}  // namespace

PrintedArea ComputePrintedArea(int horzRes, int vertRes, int logPixelsX, int logPixelsY, int nWidth, int nHeight,
                               bool bFullPage) {
    if (bFullPage) {
        // The margin comes off both ends: 4958 pixels give a margin of 99 and a width of 4760.
        const int x = Margin(horzRes), y = Margin(vertRes);
        return {x, y, horzRes - 2 * x, vertRes - 2 * y};
    }
    const int width = PixelsOf(logPixelsX, nWidth), height = PixelsOf(logPixelsY, nHeight);
    return {Centred(horzRes, width), Centred(vertRes, height), width, height};
}

void PlayIntoArea(HDC hDC, HMETAFILE hMeta, const PrintedArea& area, bool bAnisotropic) {
    // The clip rectangle is in logical units, so it is set before the viewport moves; afterwards
    // the same numbers would mean another place.
    const int saved = ::SaveDC(hDC);
    ::SetMapMode(hDC, bAnisotropic ? MM_ANISOTROPIC : MM_TEXT);
    ::IntersectClipRect(hDC, area.x, area.y, area.x + area.width, area.y + area.height);
    ::SetViewportOrgEx(hDC, area.x, area.y, nullptr);
    ::SetViewportExtEx(hDC, area.width, area.height, nullptr);
    ::PlayMetaFile(hDC, hMeta);
    ::RestoreDC(hDC, saved);
}

}  // namespace vx
