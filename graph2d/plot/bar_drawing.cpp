/*
 * Paints finished bar rectangles with GDI: shadow, body or 3-D faces, hot spot, occupied rectangle
 * and symbol. BarPlot calls StartPass, then PrepareSubset for a subset, PreparePoint for a point
 * and Draw for a finished bar. The prepare steps leave the colour, pen and brushes in members that
 * the drawing steps select again after using others. Whether an axis's flat bars are plain or
 * shaded is kept in the graph object, so it outlasts one BarDrawing.
 */
#include "graph2d/plot/bar_drawing.h"

#include <algorithm>

#include "graph2d/plot/area_drawing.h"
#include "platform/afx/gdi/cdc.h"
#include "render/hatches.h"
#include "render/point_symbols.h"
#include "vxgraphs.h"

namespace vx {

namespace {

constexpr COLORREF kBlack = 0x000000, kWhite = 0xFFFFFF;
// All 32 bits are set, which RGB() cannot produce, so no real outline colour is mistaken for it.
constexpr COLORREF kDefaultOutline = COLORREF(-1);
constexpr float kSideShade = 0.75f;
constexpr double kOutlinedSlot = 4.0;  // narrower slots keep the bar colour as outline

bool IsHorizontal(int mode) { return mode >= 3; }

// The product is truncated per component: 200 becomes 150, and 255 becomes 191.
COLORREF Darkened(COLORREF c) {
    auto dark = [](BYTE component) { return BYTE(float(component) * kSideShade); };
    return RGB(dark(GetRValue(c)), dark(GetGValue(c)), dark(GetBValue(c)));
}

// Negative stacked bars arrive with sides swapped. Size tests, hot spots and occupied rectangles
// need sorted sides, while the painting code keeps the original ones, whose top or right marks the
// bar's far end.
RECT Ordered(const RECT& r) {
    return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
            std::max(r.top, r.bottom)};
}

void DrawQuad(CDC* dc, POINT a, POINT b, POINT c, POINT d) {
    const POINT points[] = {a, b, c, d};
    dc->Polygon(points, 4);
}

}  // namespace

BarDrawing::BarDrawing(BaseGrph& g, CDC* dc, const BarCallLook& look)
    : g_(g),
      dc_(dc),
      look_(look),
      shadowPen_(CreatePen(PS_SOLID, 1, kBlack)),
      anyHatches_(g.m_anHatchStyles.GetSize() > 0 || g.m_aPointHatch.GetSize() > 0),
      monoSymbols_(DrawsMonoSymbols(g)) {}

BarDrawing::~BarDrawing() {
    // Only this pen is owned here. DeleteObject fails on a pen still selected in a DC, so
    // DrawShadow must end by selecting the bar's pen again.
    if (shadowPen_) DeleteObject(shadowPen_);
}

void BarDrawing::StartPass() {
    if (anyHatches_) UseHatchBackground(g_, dc_);
}

void BarDrawing::PrepareSubset(UINT subset, COLORREF c) {
    subsetColor_ = color_ = c;
    const NCUIntArray& colorSubsets = g_.m_anPointColorSubsets;
    // An empty subset list means that the point colours apply to every subset.
    pointColors_ = g_.m_acrPointColors.GetSize() > 0 && (colorSubsets.GetSize() == 0 || colorSubsets.Contains(subset));
    pointType_ = int(g_.m_anSubsetPointTypes.GetAt(int(subset)));
    // PreparePoint then chooses pen and brushes for each point, so it must run before Draw.
    if (pointColors_) return;
    const bool hatches = g_.m_anHatchStyles.GetSize() > 0;
    SetBarBrush(hatches ? int(g_.m_anHatchStyles.GetAt(int(subset))) : -1, c);
    subsetHatched_ = hatched_;
    const COLORREF outline = g_.m_crOutline;
    if (look_.threeD) {
        barPen_ = g_.SelectCachedPen(dc_, PS_SOLID, g_.m_nThinLineWidth, outline == kDefaultOutline ? kBlack : outline);
        sideBrush_ = g_.SelectCachedBrush(dc_, Darkened(c));
        return;
    }
    COLORREF penColor = c;
    // A slot of exactly 4.0 still fails this test. The bar then keeps its own colour, or black
    // when hatched in a monochrome style.
    if (outline != kDefaultOutline && look_.slot > kOutlinedSlot)
        penColor = outline;
    else if (g_.m_nViewingStyle != VXVS_COLOR && hatches)
        penColor = kBlack;
    barPen_ = g_.SelectCachedPen(dc_, PS_SOLID, g_.m_nThinLineWidth, penColor);
    // Flat bars have no side faces; DrawShadow fills their shadow with this brush.
    sideBrush_ = g_.SelectCachedBrush(dc_, kBlack);
    // DrawFlat selects no brush of its own for a plain bar, so the bar's brush must be the current
    // one here.
    dc_->SelectObject(HGDIOBJ(barBrush_));
}

void BarDrawing::PreparePoint(size_t cell) {
    // A subset's own hatch holds for all its points.
    hatched_ = subsetHatched_;
    if (!pointColors_) return;
    hatched_ = false;
    const bool histogram = g_.m_bHistogram != 0;
    // For a histogram the cell counts bins rather than data cells, so it must not index the
    // per-point arrays.
    color_ = histogram ? subsetColor_ : COLORREF(g_.m_acrPointColors.GetAt(int(cell)));
    const COLORREF outline = g_.m_crOutline;
    const COLORREF penColor = outline != kDefaultOutline ? outline : look_.threeD ? kBlack : color_;
    barPen_ = g_.SelectCachedPen(dc_, PS_SOLID, 1, penColor);
    sideBrush_ = g_.SelectCachedBrush(dc_, look_.threeD ? Darkened(color_) : kBlack);
    const bool pointHatches = !histogram && g_.m_aPointHatch.GetSize() > 0;
    // Chosen after the side brush, because the cached calls leave their object selected and
    // DrawFlat fills with the current brush.
    SetBarBrush(pointHatches ? int(g_.m_aPointHatch.GetAt(int(cell))) : -1, color_);
}

void BarDrawing::SetBarBrush(int hatch, COLORREF c) {
    hatched_ = IsHatchStyle(hatch);
    barBrush_ = hatched_ ? g_.SelectCachedHatchBrush(dc_, c, hatch) : g_.SelectCachedBrush(dc_, c);
}

void BarDrawing::SelectBarObjects() {
    dc_->SelectObject(HGDIOBJ(barBrush_));
    dc_->SelectObject(HGDIOBJ(barPen_));
}

void BarDrawing::Draw(const BarToDraw& bar) {
    const RECT ordered = Ordered(bar.rect);
    // The shadow goes first so that the bar covers it; the symbol comes last, on top of the bar.
    if (g_.m_nDataShadows != 0) DrawShadow(bar);
    if (look_.threeD)
        DrawFaces(bar);
    else
        DrawFlat(bar);
    const bool histogram = g_.m_bHistogram != 0;
    if (g_.m_bDataHotSpots && g_.m_bImagePointHotSpots && !histogram) RecordHotSpot(bar, ordered);
    if (!histogram && g_.m_anAvoidSubsetLines.GetAt(int(bar.subset)) != 0)
        g_.m_aOccupiedRects.Add(ordered.left, ordered.top, ordered.right, ordered.bottom);
    // With symbol extents of 5 by 5 the bar must be more than 15 high and 10 wide; smaller bars
    // get no symbol.
    if (monoSymbols_ && ordered.bottom - ordered.top > 3 * look_.symbolY &&
        ordered.right - ordered.left > 2 * look_.symbolX)
        DrawSymbol(ordered);
}

void BarDrawing::DrawShadow(const BarToDraw& bar) {
    const int mode = look_.mode;
    const bool horizontal = IsHorizontal(mode);
    // The depth of a negative horizontal stack runs to the left.
    const int towardsLeft = mode == 4 && g_.m_bNoPercentStacking ? -1 : 1;
    const int bandBottom = g_.m_arcAxisArea[look_.pos].bottom;
    RECT s = bar.rect;
    auto shiftX = [&s](int d) { s.left += d, s.right += d; };
    auto offset = [&](int ex, int ey) {
        if (horizontal) {
            shiftX(towardsLeft * ex);
            s.top += ey, s.bottom += ey;
        } else if (mode == 1 && bar.negative) {
            shiftX(ex);
            // The top of a negative stacked bar is its lower, far end. With top 120, bottom 100
            // and ey 2 the shadow reaches down to 122 and its zero-line edge stays at 100.
            s.top += ey;
        } else {
            shiftX(ex);
            s.top -= ey;
            if (mode == 0) s.bottom = std::min(s.bottom, LONG(bandBottom));
        }
    };
    const POINT d = look_.depth;
    if (look_.threeD) {
        shiftX(d.x);
        // BarPlot gives the 3-D depth a y of zero or less, so the shadow moves up behind vertical
        // bars and down behind horizontal ones, as the faces do.
        const int dy = horizontal ? -d.y : d.y;
        s.top += dy, s.bottom += dy;
        int ex = 1, ey = 1;
        g_.LineWidthToExtents(&ex, &ey, look_.offsetBase);
        // The shadow shows at least 2 units beyond the 3-D bar sideways, even when the line extent
        // is 0.
        ex = std::max(ex, 1) + 1;
        ey = std::max(ey, 1) + (horizontal ? 1 : 0);
        offset(ex, ey);
        g_.SelectCachedBrush(dc_, kBlack);
    } else {
        offset(d.x, d.y);
        dc_->SelectObject(HGDIOBJ(sideBrush_));
    }
    dc_->SelectObject(HGDIOBJ(shadowPen_));
    dc_->Rectangle(&s);
    SelectBarObjects();
}

void BarDrawing::DrawFaces(const BarToDraw& bar) {
    const RECT& r = bar.rect;
    const int dx = look_.depth.x, dy = look_.depth.y;
    dc_->SelectObject(HGDIOBJ(barBrush_));
    DrawQuad(dc_, {r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom});
    dc_->SelectObject(HGDIOBJ(sideBrush_));
    if (!IsHorizontal(look_.mode)) {
        // For left 10, right 20, top 50 and depth (4, -4), the top face runs back to y 46 between
        // x 14 and 24. A negative bar has its upper edge at rect.bottom, and gets a face there
        // only when it opens the stack at the zero line.
        if (!bar.negative)
            DrawQuad(dc_, {r.left, r.top}, {r.left + dx, r.top + dy}, {r.right + dx, r.top + dy}, {r.right, r.top});
        else if (bar.zeroLineFace)
            DrawQuad(dc_, {r.left, r.bottom}, {r.left + dx, r.bottom + dy}, {r.right + dx, r.bottom + dy},
                     {r.right, r.bottom});
        DrawQuad(dc_, {r.right, r.top}, {r.right + dx, r.top + dy}, {r.right + dx, r.bottom + dy}, {r.right, r.bottom});
    } else {
        DrawQuad(dc_, {r.left, r.bottom}, {r.left + dx, r.bottom - dy}, {r.right + dx, r.bottom - dy},
                 {r.right, r.bottom});
        if (!bar.negative)
            DrawQuad(dc_, {r.right, r.top}, {r.right + dx, r.top - dy}, {r.right + dx, r.bottom - dy},
                     {r.right, r.bottom});
        else if (bar.zeroLineFace)
            DrawQuad(dc_, {r.left, r.top}, {r.left + dx, r.top - dy}, {r.left + dx, r.bottom - dy}, {r.left, r.bottom});
    }
    SelectBarObjects();
}

// Once an axis has a plain bar, the rest of its bars in the image stay plain.
void BarDrawing::DrawFlat(const BarToDraw& bar) {
    NCUIntArray& looks = g_.m_anBarSeriesState;
    const int pos = int(look_.pos);
    enum : UINT { kNoLook = 0, kPlain = 1, kShaded = 2 };
    // The first flat bar on an axis settles this entry; later bars read it but do not change it.
    const UINT look = looks.GetAt(pos);
    const bool plain = look_.shadingThreshold == 0 || hatched_ || look == kPlain || look_.rounding;
    bool shaded = false;
    if (plain) {
        dc_->Rectangle(&bar.rect);
    } else {
        RECT r = bar.rect;
        shaded = g_.DrawShadedBar(dc_, &r, color_) != FALSE;
        // The shading leaves its own pens selected.
        dc_->SelectObject(HGDIOBJ(barPen_));
    }
    if (shaded) g_.m_anShadedBarSeries.SetAtGrow(int(bar.subset), 1);
    if (look == kNoLook) looks.SetAtGrow(pos, shaded ? kShaded : kPlain);
}

void BarDrawing::RecordHotSpot(const BarToDraw& bar, const RECT& ordered) {
    RECT cut;
    const RECT band = g_.m_arcAxisArea[look_.pos];
    // IntersectRect treats a rectangle with swapped sides as empty, hence the ordered one. A bar
    // wholly outside the axis band records nothing.
    if (!::IntersectRect(&cut, &ordered, &band)) return;
    g_.m_aHotSpots.Add(cut.left, cut.top, cut.right, cut.bottom, VXHS_DATAPOINT, int(bar.subset), bar.point);
}

void BarDrawing::DrawSymbol(const RECT& ordered) {
    COLORREF k = color_ == kWhite ? kBlack : kWhite;
    if (anyHatches_) k = kBlack;
    g_.SelectCachedPen(dc_, PS_SOLID, g_.m_nThinLineWidth, k);
    g_.SelectCachedBrush(dc_, k);
    const int x = ordered.left + (ordered.right - ordered.left) / 2;
    // With bottom 100 and symbolY 5 the symbol is placed at y 90; the height test in Draw keeps
    // the bar's top above 85.
    vx::DrawPointSymbol(g_, pointType_, dc_, x, ordered.bottom - 2 * look_.symbolY, look_.symbolX, look_.symbolY, k,
                        TRUE);
    // Without point colours PreparePoint selects nothing, so the subset's next bar would otherwise
    // be painted with the symbol's pen and brush.
    SelectBarObjects();
}

}  // namespace vx
