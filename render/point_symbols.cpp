/*
 * Draws a symbol from its numeric code with the DC's current pen and brush. DrawPointSymbol sorts
 * the code into marker, dash, dot or arrow, after an optional snap of the centre; DrawMarker and
 * DrawArrow build the shape from points at the half sizes around that centre. DrawPointTypeMarker
 * goes straight to DrawMarker, and AnchoredAtTip works out beforehand where to centre a symbol so
 * that its tip meets the data point. The geometry takes y as growing downward.
 */
#include "render/point_symbols.h"

#include <array>
#include <initializer_list>

#include "frame/rbase_ent_fields.h"
#include "platform/afx/gdi/cdc.h"
#include "render/pixel_snap.h"

namespace {

constexpr int kShapeCount = 12;
// Codes 0 to 35 run through the 12 shapes three times.
constexpr int kLastMarkerCode = 35;

// The order is part of the coding: DrawPointSymbol uses the code modulo kShapeCount, and
// DrawPointTypeMarker the point type itself, as a value of this enum. Moving a shape changes what
// existing codes draw.
enum Shape {
    kPlus,
    kCross,
    kCircle,
    kSolidCircle,
    kSquare,
    kSolidSquare,
    kDiamond,
    kSolidDiamond,
    kUpTriangle,
    kSolidUpTriangle,
    kDownTriangle,
    kSolidDownTriangle,
};

void Segment(CDC* pDC, POINT from, POINT to) {
    pDC->MoveTo(from.x, from.y);
    pDC->LineTo(to.x, to.y);
}

// An outline through the points, closed back to the first.
void Outline(CDC* pDC, std::initializer_list<POINT> points) {
    // The list must hold at least one point, as the first is read unconditionally.
    pDC->MoveTo(points.begin()->x, points.begin()->y);
    for (auto it = points.begin() + 1; it != points.end(); ++it) pDC->LineTo(it->x, it->y);
    pDC->LineTo(points.begin()->x, points.begin()->y);
}

void Filled(CDC* pDC, std::initializer_list<POINT> points) {
    pDC->Polygon(points.begin(), int(points.size()));
}

// Three strokes from the tip of an arrow.
void Arrow(CDC* pDC, POINT tip, POINT a, POINT b, POINT c) {
    for (const POINT& end : {a, b, c}) Segment(pDC, tip, end);
}

void DrawMarker(CDC* pDC, int shape, int x, int y, int c, int d) {
    // c is the half width and d the half height.
    const POINT top{x, y - d}, bottom{x, y + d}, left{x - c, y}, right{x + c, y};
    const POINT topLeft{x - c, y - d}, topRight{x + c, y - d};
    const POINT bottomLeft{x - c, y + d}, bottomRight{x + c, y + d};
    switch (shape) {
    case kPlus:
        Segment(pDC, top, bottom);
        Segment(pDC, left, right);
        break;
    case kCross:
        Segment(pDC, topLeft, bottomRight);
        Segment(pDC, topRight, bottomLeft);
        break;
    case kCircle:
        // Equal start and end points make Arc draw the whole ellipse, with the pen alone and no
        // filling.
        pDC->Arc(x - c, y - d, x + c, y + d, left.x, left.y, left.x, left.y);
        break;
    case kSolidCircle:
        pDC->Ellipse(x - c, y - d, x + c, y + d);
        break;
    case kSquare:
        Outline(pDC, {topLeft, topRight, bottomRight, bottomLeft});
        break;
    case kSolidSquare:
        pDC->Rectangle(x - c, y - d, x + c, y + d);
        break;
    case kDiamond:
        Outline(pDC, {top, right, bottom, left});
        break;
    case kSolidDiamond:
        Filled(pDC, {top, right, bottom, left, top});
        break;
    case kUpTriangle:
        Outline(pDC, {top, bottomRight, bottomLeft});
        break;
    case kSolidUpTriangle:
        Filled(pDC, {top, bottomRight, bottomLeft, top});
        break;
    case kDownTriangle:
        Outline(pDC, {topLeft, topRight, bottom});
        break;
    case kSolidDownTriangle:
        Filled(pDC, {topLeft, topRight, bottom, topLeft});
        break;
    }
}

void DrawArrow(CDC* pDC, int code, int x, int y, int c, int d) {
    const POINT n{x, y - d}, s{x, y + d}, w{x - c, y}, e{x + c, y};
    const POINT ne{x + c, y - d}, se{x + c, y + d}, sw{x - c, y + d}, nw{x - c, y - d};
    switch (code) {
    // Each arrow is a shaft from its tip to the opposite point and two barbs to the points beside
    // the tip. The codes turn clockwise in steps of 45 degrees, from 92 pointing up to 99 pointing
    // up and left.
    case 92: Arrow(pDC, n, e, w, s); break;
    case 93: Arrow(pDC, ne, n, e, sw); break;
    case 94: Arrow(pDC, e, n, s, w); break;
    case 95: Arrow(pDC, se, s, e, nw); break;
    case 96: Arrow(pDC, s, e, w, n); break;
    case 97: Arrow(pDC, sw, w, s, ne); break;
    case 98: Arrow(pDC, w, n, s, e); break;
    case 99: Arrow(pDC, nw, n, w, se); break;
    }
}

}  // namespace

namespace vx {

void DrawPointSymbol(const RBaseEntFields& chart, int nCode, CDC* pDC, int x, int y, int nHalfWidth,
                     int nHalfHeight, COLORREF crPixel, BOOL bSnap) {
    if (!pDC) return;
    // Dashes, dots and arrows keep their exact position.
    const bool movable = nCode != kSymbolDash && nCode != kSymbolDot && nCode < kFirstArrow;
    // x and y are this function's own copies, so the caller's coordinates stay as they were.
    if (bSnap && !chart.m_bNoSymbolSnap && movable) SnapCentreToPixels(chart, &x, &y);
    // Code 17 gives shape 17 % 12 = 5, the solid square.
    if (nCode >= 0 && nCode <= kLastMarkerCode) {
        DrawMarker(pDC, nCode % kShapeCount, x, y, nHalfWidth, nHalfHeight);
    } else if (nCode == kSymbolDash) {
        Segment(pDC, POINT{x - nHalfWidth, y}, POINT{x + nHalfWidth, y});
    } else if (nCode == kSymbolDot) {
        pDC->SetPixel(x, y, crPixel);
    } else if (nCode >= kFirstArrow && nCode <= kLastArrow) {
        DrawArrow(pDC, nCode, x, y, nHalfWidth, nHalfHeight);
    }
}

void DrawPointTypeMarker(CDC* pDC, int nPointType, int x, int y, int nHalfWidth, int nHalfHeight) {
    // Types do not wrap here: 12 draws nothing, whereas DrawPointSymbol draws code 12 as a plus.
    if (pDC && nPointType >= 0 && nPointType < kShapeCount) DrawMarker(pDC, nPointType, x, y, nHalfWidth, nHalfHeight);
}

// The centre moves away from the tip by the half sizes. For code 92 at (100, 50) with w 4 and h 6
// it becomes (100, 56), and DrawArrow then puts the tip at y - d = 50. The half sizes must be the
// ones later used for drawing, or the tip misses the point.
POINT AnchoredAtTip(int nCode, POINT at, int w, int h) {
    switch (nCode) {
    case 8: case 9: case 92: return {at.x, at.y + h};
    case 10: case 11: case 96: return {at.x, at.y - h};
    case 93: return {at.x - w, at.y + h};
    case 94: return {at.x - w, at.y};
    case 95: return {at.x - w, at.y - h};
    case 97: return {at.x + w, at.y - h};
    case 98: return {at.x + w, at.y};
    case 99: return {at.x + w, at.y + h};
    default: return at;
    }
}

}  // namespace vx
