// Bars lit like a cylinder: dark along both long edges, brightening in
// bands towards the centre line.
#include "render/shaded_bar.h"

#include <algorithm>

#include "frame/rbase_ent.h"

namespace {

constexpr int kLargeImageWidth = 2000;
constexpr float kDarkFactor = 0.55f;
constexpr int kBrightest = 225;
constexpr int kSingleLineBands = 100;  // up to this half thickness, one line a band
constexpr int kMostLinesPerBand = 26;

struct Components {
    int red, green, blue;
};

Components Darkened(COLORREF crColor) {
    auto dark = [](BYTE component) { return int(float(component) * kDarkFactor); };
    return {dark(GetRValue(crColor)), dark(GetGValue(crColor)), dark(GetBValue(crColor))};
}

// Lines per band: 1 up to a half thickness of 100, then 2 more for every
// further 100, at most 26.
int LinesPerBand(int nHalf) {
    if (nHalf <= kSingleLineBands) return 1;
    return std::min(kMostLinesPerBand, 2 * ((nHalf - 1) / kSingleLineBands));
}

// The colour of band i of n, from the dark colour towards 225.  A bar one
// unit thick has no bands and only its centre, drawn dark.
COLORREF BandColor(const Components& dark, int i, int nBands) {
    auto component = [&](int from) {
        const double step = nBands > 0 ? double(kBrightest - from) / double(nBands) : 0.0;
        return BYTE((from + int(double(i) * step)) & 0xFF);
    };
    return RGB(component(dark.red), component(dark.green), component(dark.blue));
}

// The two lines at offset o from the long edges.
void DrawLinePair(CDC* pDC, const RECT& rect, bool horizontal, int o) {
    if (horizontal) {
        pDC->MoveTo(rect.left, rect.top + o);
        pDC->LineTo(rect.right, rect.top + o);
        pDC->MoveTo(rect.left, rect.bottom - 1 - o);
        pDC->LineTo(rect.right, rect.bottom - 1 - o);
    } else {
        pDC->MoveTo(rect.left + o, rect.top);
        pDC->LineTo(rect.left + o, rect.bottom);
        pDC->MoveTo(rect.right - 1 - o, rect.top);
        pDC->LineTo(rect.right - 1 - o, rect.bottom);
    }
}

}  // namespace

namespace vx {

int ShadingThreshold(const RBaseEntFields& chart) {
    const bool large =
        chart.m_nTargetWidth != 0 && chart.m_nShadingMinWidthLarge != 0 && chart.m_nImageWidth > kLargeImageWidth;
    return large ? chart.m_nShadingMinWidthLarge : chart.m_nShadingMinWidth;
}

}  // namespace vx

BOOL RBaseEnt::DrawShadedBar(CDC* pDC, RECT* pRect, COLORREF crColor) {
    if (!pDC || !pRect) return FALSE;
    const RECT& rect = *pRect;
    const bool horizontal = m_bAxesRotated;
    const int thickness = horizontal ? rect.bottom - rect.top : rect.right - rect.left;
    if (thickness < 1 || thickness > m_nImageWidth) return FALSE;
    const int threshold = vx::ShadingThreshold(*this);
    if (threshold == 0 || threshold > thickness) {
        pDC->Rectangle(pRect);
        return FALSE;
    }
    const Components dark = Darkened(crColor);
    const int half = thickness / 2;
    const int linesPerBand = LinesPerBand(half);
    const int bands = half / linesPerBand;
    for (int i = 0; i < bands; ++i) {
        SelectCachedPen(pDC, PS_SOLID, 1, BandColor(dark, i, bands));
        for (int j = 0; j < linesPerBand; ++j) DrawLinePair(pDC, rect, horizontal, i * linesPerBand + j);
    }
    SelectCachedPen(pDC, PS_SOLID, 1, BandColor(dark, bands, bands));
    const int centrePairs = thickness % 2 ? linesPerBand : linesPerBand - 1;
    for (int j = 0; j < centrePairs; ++j) DrawLinePair(pDC, rect, horizontal, bands * linesPerBand + j);
    return TRUE;
}
