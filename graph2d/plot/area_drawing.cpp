/*
 * Supplies the geometry, colours and GDI calls shared by the area plotters, keeping no state of
 * its own. Sizes and spacing are worked out from the chart before drawing; brushes, faces, markers
 * and symbol places are then asked for per subset or segment. Pens and brushes stay selected in
 * the device context afterwards, so a caller selects its own again before its next shape.
 */
#include "graph2d/plot/area_drawing.h"

#include <algorithm>
#include <tuple>

#include "graph2d/plot/aspect_extents.h"
#include "graph2d/plot/line_class_width.h"
#include "platform/afx/gdi/cdc.h"
#include "render/hatches.h"
#include "render/pixel_snap.h"
#include "render/point_symbols.h"
#include "render/truncated_product.h"
#include "vxgraphs.h"

namespace vx {

namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr int kMarkerSymbol = 3;  // solid circle

}  // namespace

POINT MarkerHalfSize(BaseGrph& g) {
    POINT half{1, 1};
    g.GetMarkerSize(&half.x, &half.y, 0.003f);
    SnapSizeToPixels(g, &half.x, &half.y);
    return half;
}

POINT MonoSymbolHalfSize(BaseGrph& g) {
    POINT half{};
    std::tie(half.x, half.y) = AspectExtents(LineClassWidth(g), g.m_fAspect);
    SnapSizeToPixels(g, &half.x, &half.y);
    return half;
}

int MonoSymbolSpacing(BaseGrph& g) {
    g.m_nShadowDepth = std::clamp(g.m_nShadowDepth, 0, 9);
    // The factor falls from 0.21 of the logical width at depth 0 to about 0.03 at depth 9; without
    // the clamp, a depth of 11 would make it negative.
    return TruncatedProduct(0.21f - 0.02f * float(g.m_nShadowDepth), g.m_nLogicalWidth);
}

bool DrawsMonoSymbols(const BaseGrph& g) {
    const NCUIntArray* inView = g.m_paActiveSubsets;
    // The address is compared, not the contents, so a custom selection of one subset still gets
    // symbols while it is the active list.
    return g.m_nViewingStyle == VXVS_MONOSYMBOL &&
           ((inView && inView->GetSize() > 1) || inView == &g.m_aCustomSubsetSelection);
}

int SubsetHatch(const BaseGrph& g, UINT subset) {
    return g.m_anHatchStyles.GetSize() > 0 ? int(g.m_anHatchStyles.GetAt(int(subset))) : -1;
}

HBRUSH SelectAreaBrush(BaseGrph& g, CDC* dc, COLORREF color, int hatch) {
    if (IsHatchStyle(hatch)) return g.SelectCachedHatchBrush(dc, color, hatch);
    return g.SelectCachedBrush(dc, color);
}

COLORREF AreaOutlineColor(const BaseGrph& g, COLORREF color) {
    if (g.m_nViewingStyle == VXVS_COLOR) return color;
    return g.m_anHatchStyles.GetSize() > 0 ? kBlack : g.m_crGraphBack;
}

void DrawDepthFaces(CDC* dc, const POINT* points, int first, int last, POINT depth) {
    // Each face reads points[j - 1], so first must be at least 1; last is included, and first
    // above last draws nothing.
    for (int j = first; j <= last; ++j) {
        const POINT face[] = {points[j - 1], Shifted(points[j - 1], depth), Shifted(points[j], depth), points[j]};
        dc->Polygon(face, 4);
    }
}

void MarkPoints(BaseGrph& g, CDC* dc, const POINT* points, int count, POINT half, COLORREF color,
                COLORREF outline) {
    g.SelectCachedPen(dc, PS_SOLID, 1, outline);
    g.SelectCachedBrush(dc, kBlack);
    for (int j = 0; j < count; ++j)
        DrawPointSymbol(g, kMarkerSymbol, dc, points[j].x, points[j].y, half.x, half.y, color, TRUE);
}

POINT SymbolPlace(const BaseGrph& g, POINT from, POINT to, bool intoArea, int symbolHeight) {
    POINT at{(from.x + to.x) / 2, (from.y + to.y) / 2};
    if (!intoArea) return at;
    const int dx = to.x - from.x, dy = to.y - from.y;
    // A vertical segment counts as slope 0, which avoids dividing by zero and leaves it without a
    // sideways move.
    const double slope = dx == 0 ? 0.0 : double(dy) / double(dx);
    if (slope < -1.0) at.x += g.m_nTextWidth;
    // From (0,0) to (10,30) the slope is 3, so x becomes 5 less the text width and y becomes 15
    // plus two symbol heights.
    if (slope > 1.0) at.x -= g.m_nTextWidth;
    at.y += 2 * symbolHeight;
    return at;
}

}  // namespace vx
