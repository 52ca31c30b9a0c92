// Where on a page the chart is printed: the full page within margins of 2 %
// of each side, or a requested size in 0.01 mm centred on the page.
#pragma once

#include "vxplatform.h"

namespace vx {

// In the printer's device pixels; a requested size larger than the page
// has a negative origin, and what lies beyond the page is cut off.
struct PrintedArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// horzRes and vertRes: the page in pixels; logPixels: pixels per inch.
PrintedArea ComputePrintedArea(int horzRes, int vertRes, int logPixelsX, int logPixelsY, int nWidth, int nHeight,
                               bool bFullPage);

// The image played into the area of a printer DC: anisotropic for a chart
// laid out on its page of 5000 logical units, else in device units; clipped
// to the area, the DC's state restored after.
void PlayIntoArea(HDC hDC, HMETAFILE hMeta, const PrintedArea& area, bool bAnisotropic);

}  // namespace vx
