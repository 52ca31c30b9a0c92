/*
 * Draws the annotation shapes from points that are already placed. SelectAnnotationPen leaves its
 * pen and brush selected in the device context, and the box and point-list calls draw with
 * whatever is selected, so it has to run before them. Polygons and polylines build up over several
 * Step calls and appear only when an ending type arrives.
 */
#include "graph2d/annot/annotation_shapes.h"

#include <algorithm>

#include "frame/rbase_ent.h"
#include "graph2d/annot/annotation_text.h"
#include "graph2d/annot/annotation_types.h"
#include "platform/afx/gdi/cdc.h"
#include "render/pixel_snap.h"
#include "render/point_symbols.h"

namespace vx {

namespace {

constexpr int kRoundCorner = 5;
constexpr int kSolidCircle = 3;

}  // namespace

RECT AroundPoint(POINT at, int w, int h) { return {at.x - w, at.y - h, at.x + w, at.y + h}; }

RECT OrderedRect(const RECT& rc) {
    return {std::min(rc.left, rc.right), std::min(rc.top, rc.bottom), std::max(rc.left, rc.right),
            std::max(rc.top, rc.bottom)};
}

void SelectAnnotationPen(RBaseEnt& chart, CDC* pDC, int nType, COLORREF color) {
    const AnnotationPen pen = AnnotationPenOf(nType, chart.m_nThickLineWidth);
    if (!pen.bChanges) return;
    // A width of 0 would ask the cache for a line type's width.
    chart.SelectCachedPen(pDC, pen.nStyle, std::max(pen.nWidth, 1), color);
    chart.SelectCachedBrush(pDC, pen.bFilled ? color : 0xFFFFFFFF);
}

void DrawAnnotationBox(CDC* pDC, int nType, const RECT& rc, const RECT& plot, int w, int h) {
    RECT common;
    // IntersectRect takes a rectangle with reversed corners as empty, so the test needs the
    // ordered copy; the drawing calls get the corners as given.
    const RECT ordered = OrderedRect(rc);
    if (!::IntersectRect(&common, &ordered, &plot)) return;
    // The families are tested in rising order, so each test needs only its upper bound.
    if (nType < kAnnotRoundRect)
        pDC->Rectangle(rc.left, rc.top, rc.right, rc.bottom);
    else if (nType < kAnnotEllipse)
        pDC->RoundRect(rc.left, rc.top, rc.right, rc.bottom, kRoundCorner * w, kRoundCorner * h);
    else
        pDC->Ellipse(rc.left, rc.top, rc.right, rc.bottom);
}

void AnnotationPointList::Step(CDC* pDC, int nType, POINT at) {
    if (nType == kAnnotPolyStart) {
        // A start type also discards a list that was never ended.
        points_.emplace();
    } else if (!points_) {
        return;
    }
    // Points past the limit are dropped, but the ending type still draws those already held.
    if (points_->size() < kMaxAnnotationListPoints) points_->push_back(at);
    if (nType == kAnnotPolyStart || nType == kAnnotPolyPoint) return;
    if (nType == kAnnotPolygon)
        pDC->Polygon(points_->data(), int(points_->size()));
    else
        pDC->Polyline(points_->data(), int(points_->size()));
    // Without a list, further points are ignored until the next start type.
    points_.reset();
}

// The leader is drawn with the pen already selected, while the dot is given its colour directly
// and, coming last, covers the leader's end.
void DrawAnnotationPointer(RBaseEnt& chart, CDC* pDC, const RECT& textBox, POINT at, COLORREF color) {
    const POINT from = PointerLeaderStart(textBox, at);
    pDC->MoveTo(from.x, from.y);
    pDC->LineTo(at.x, at.y);
    auto [w, h] = PointerDotHalfSizes(chart);
    SnapSizeToPixels(chart, &w, &h);
    DrawPointSymbol(chart, kSolidCircle, pDC, at.x, at.y, w, h, color, FALSE);
}

}  // namespace vx
