// CPoint, CSize and CRect: the system's POINT, SIZE and RECT with the
// framework's arithmetic.  They add no data, so a pointer to one is a
// pointer to the system record.
#pragma once

#include <utility>

#include "vxplatform.h"

// The framework is the library's interface to the layer: all of it is exported.
#pragma GCC visibility push(default)

class CSize;
class CRect;

// Operators take the plain POINT and SIZE, so they accept system records as well as the classes
// here.
class CPoint : public tagPOINT {
public:
    CPoint() : tagPOINT{0, 0} {}
    CPoint(int initX, int initY) : tagPOINT{initX, initY} {}
    // This and the SIZE form are implicit, so a plain record can be passed where a CPoint is
    // wanted; the DWORD form is explicit, so a number does not turn into a point unnoticed.
    CPoint(POINT initPt) : tagPOINT(initPt) {}
    CPoint(SIZE initSize) : tagPOINT{initSize.cx, initSize.cy} {}
    // Low word x, high word y, each a signed 16-bit value.
    explicit CPoint(DWORD dwPoint) : tagPOINT{SHORT(LOWORD(dwPoint)), SHORT(HIWORD(dwPoint))} {}

    void Offset(int xOffset, int yOffset)
    {
        x += xOffset;
        y += yOffset;
    }
    void Offset(POINT point) { Offset(point.x, point.y); }
    void Offset(SIZE size) { Offset(size.cx, size.cy); }

    // Comparisons take the system record on both sides, so that C++20's
    // reversed forms of them match no better nor worse than the written ones.
    friend BOOL operator==(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }
    friend BOOL operator!=(POINT a, POINT b) { return a.x != b.x || a.y != b.y; }
    void operator+=(SIZE size) { Offset(size); }
    void operator-=(SIZE size) { Offset(-size.cx, -size.cy); }
    void operator+=(POINT point) { Offset(point); }
    void operator-=(POINT point) { Offset(-point.x, -point.y); }

    CPoint operator+(SIZE size) const { return CPoint(x + size.cx, y + size.cy); }
    CPoint operator-(SIZE size) const { return CPoint(x - size.cx, y - size.cy); }
    CPoint operator-() const { return CPoint(-x, -y); }
    CPoint operator+(POINT point) const { return CPoint(x + point.x, y + point.y); }
    // Only declared here, as CSize and CRect are still incomplete types; the bodies follow at the
    // end. The difference of two points is a size, while a point less a size stays a point.
    inline CSize operator-(POINT point) const;
    inline CRect operator+(const RECT* lpRect) const;
    inline CRect operator-(const RECT* lpRect) const;
};

class CSize : public tagSIZE {
public:
    CSize() : tagSIZE{0, 0} {}
    CSize(int initCX, int initCY) : tagSIZE{initCX, initCY} {}
    CSize(SIZE initSize) : tagSIZE(initSize) {}
    CSize(POINT initPt) : tagSIZE{initPt.x, initPt.y} {}
    // Unpacks as CPoint does, with sign: 0x0014FFF6 gives cx -10 (0xFFF6) and cy 20 (0x0014).
    explicit CSize(DWORD dwSize) : tagSIZE{SHORT(LOWORD(dwSize)), SHORT(HIWORD(dwSize))} {}

    friend BOOL operator==(SIZE a, SIZE b) { return a.cx == b.cx && a.cy == b.cy; }
    friend BOOL operator!=(SIZE a, SIZE b) { return a.cx != b.cx || a.cy != b.cy; }
    void operator+=(SIZE size)
    {
        cx += size.cx;
        cy += size.cy;
    }
    void operator-=(SIZE size)
    {
        cx -= size.cx;
        cy -= size.cy;
    }

    CSize operator+(SIZE size) const { return CSize(cx + size.cx, cy + size.cy); }
    CSize operator-(SIZE size) const { return CSize(cx - size.cx, cy - size.cy); }
    CSize operator-() const { return CSize(-cx, -cy); }
    // A size added to a point gives a point, so the operands may stand in either order.
    CPoint operator+(POINT point) const { return CPoint(cx + point.x, cy + point.y); }
    CPoint operator-(POINT point) const { return CPoint(cx - point.x, cy - point.y); }
    inline CRect operator+(const RECT* lpRect) const;
    inline CRect operator-(const RECT* lpRect) const;
};

// Two kinds of arithmetic share the same operators: a POINT or SIZE moves the rectangle, while a
// pointer to a RECT is read as four margins that widen or narrow it. Results may have their edges
// the wrong way round; NormalizeRect is a separate step.
class CRect : public tagRECT {
public:
    CRect() : tagRECT{0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) : tagRECT{l, t, r, b} {}
    CRect(const RECT& srcRect) : tagRECT(srcRect) {}
    // A NULL pointer gives the zero rectangle.
    CRect(LPCRECT lpSrcRect) : tagRECT(lpSrcRect ? *lpSrcRect : RECT{0, 0, 0, 0}) {}
    // The size is added to the corner: point (10, 20) with size (30, 40) gives {10, 20, 40, 60}.
    CRect(POINT point, SIZE size) : tagRECT{point.x, point.y, point.x + size.cx, point.y + size.cy} {}
    CRect(POINT topLeft, POINT bottomRight) : tagRECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

    // Negative when the edges are the wrong way round; Height and Size behave alike.
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    // The corners are the two POINTs the RECT is made of.
    CPoint& TopLeft() { return *reinterpret_cast<CPoint*>(&left); }
    // A reference into the rectangle, so writing through it moves the right and bottom edges. It
    // relies on right and bottom lying next to each other like the x and y of a point.
    CPoint& BottomRight() { return *reinterpret_cast<CPoint*>(&right); }
    const CPoint& TopLeft() const { return *reinterpret_cast<const CPoint*>(&left); }
    const CPoint& BottomRight() const { return *reinterpret_cast<const CPoint*>(&right); }
    // Integer division drops the fraction toward zero: edges 0 and 5 give 2, edges -5 and 0 give
    // -2.
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }

    operator LPRECT() { return this; }
    // With these conversions a CRect can be passed directly to system calls; a const one yields
    // only the read-only pointer.
    operator LPCRECT() const { return this; }

    BOOL IsRectEmpty() const { return ::IsRectEmpty(this); }
    // Stricter than IsRectEmpty: {5, 5, 5, 9} has no width and so is empty, but it is not null.
    BOOL IsRectNull() const { return left == 0 && right == 0 && top == 0 && bottom == 0; }
    // The left and top edges belong to the rectangle, the right and bottom ones do not, so
    // adjoining rectangles never both claim a point.
    BOOL PtInRect(POINT point) const { return ::PtInRect(this, point); }

    void SetRect(int x1, int y1, int x2, int y2) { ::SetRect(this, x1, y1, x2, y2); }
    void SetRect(POINT topLeft, POINT bottomRight) { SetRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y); }
    void SetRectEmpty() { ::SetRectEmpty(this); }
    void CopyRect(LPCRECT lpSrcRect) { ::CopyRect(this, lpSrcRect); }
    BOOL EqualRect(LPCRECT lpRect) const { return ::EqualRect(this, lpRect); }

    void InflateRect(int x, int y) { ::InflateRect(this, x, y); }
    void InflateRect(SIZE size) { InflateRect(size.cx, size.cy); }
    // lpRect holds a margin for each side, not a place, and is read without a NULL check. Margins
    // {1, 2, 3, 4} turn {10, 10, 20, 20} into {9, 8, 23, 24}.
    void InflateRect(LPCRECT lpRect) { InflateRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    void InflateRect(int l, int t, int r, int b)
    {
        left -= l;
        top -= t;
        right += r;
        bottom += b;
    }
    // Deflating is inflating by negated amounts, so taking off more than half the width leaves
    // left greater than right.
    void DeflateRect(int x, int y) { InflateRect(-x, -y); }
    void DeflateRect(SIZE size) { InflateRect(-size.cx, -size.cy); }
    void DeflateRect(LPCRECT lpRect) { InflateRect(-lpRect->left, -lpRect->top, -lpRect->right, -lpRect->bottom); }
    void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }

    void OffsetRect(int x, int y) { ::OffsetRect(this, x, y); }
    void OffsetRect(POINT point) { OffsetRect(point.x, point.y); }
    void OffsetRect(SIZE size) { OffsetRect(size.cx, size.cy); }

    // Swaps the edges that are the wrong way round.
    void NormalizeRect()
    {
        // Each axis is handled on its own: {20, 5, 10, 15} becomes {10, 5, 20, 15}.
        if (left > right) std::swap(left, right);
        if (top > bottom) std::swap(top, bottom);
    }

    // The result replaces this rectangle; the return value is FALSE when the result is empty.
    BOOL IntersectRect(LPCRECT lpRect1, LPCRECT lpRect2) { return ::IntersectRect(this, lpRect1, lpRect2); }
    BOOL UnionRect(LPCRECT lpRect1, LPCRECT lpRect2) { return ::UnionRect(this, lpRect1, lpRect2); }
    BOOL SubtractRect(LPCRECT lpRectSrc1, LPCRECT lpRectSrc2) { return ::SubtractRect(this, lpRectSrc1, lpRectSrc2); }

    CRect& operator=(const RECT& srcRect)
    {
        ::CopyRect(this, &srcRect);
        return *this;
    }
    friend BOOL operator==(const RECT& a, const RECT& b) { return ::EqualRect(&a, &b); }
    friend BOOL operator!=(const RECT& a, const RECT& b) { return !::EqualRect(&a, &b); }
    void operator+=(POINT point) { OffsetRect(point); }
    void operator+=(SIZE size) { OffsetRect(size); }
    // Widens the rectangle by the four margins, unlike the two forms above, which move it.
    void operator+=(LPCRECT lpRect) { InflateRect(lpRect); }
    void operator-=(POINT point) { OffsetRect(-point.x, -point.y); }
    void operator-=(SIZE size) { OffsetRect(-size.cx, -size.cy); }
    void operator-=(LPCRECT lpRect) { DeflateRect(lpRect); }
    // This rectangle is both a source and the destination of the call.
    void operator&=(const RECT& rect) { ::IntersectRect(this, this, &rect); }
    void operator|=(const RECT& rect) { ::UnionRect(this, this, &rect); }

    CRect operator+(POINT point) const { return Moved(point.x, point.y); }
    CRect operator-(POINT point) const { return Moved(-point.x, -point.y); }
    CRect operator+(SIZE size) const { return Moved(size.cx, size.cy); }
    CRect operator-(SIZE size) const { return Moved(-size.cx, -size.cy); }
    CRect operator+(LPCRECT lpRect) const
    {
        CRect rect(*this);
        rect.InflateRect(lpRect);
        return rect;
    }
    CRect operator-(LPCRECT lpRect) const
    {
        CRect rect(*this);
        rect.DeflateRect(lpRect);
        return rect;
    }
    // The common part: {0, 0, 10, 10} & {5, 5, 20, 20} gives {5, 5, 10, 10}, and rectangles that
    // do not overlap give an empty one.
    CRect operator&(const RECT& rect2) const
    {
        CRect rect;
        ::IntersectRect(&rect, this, &rect2);
        return rect;
    }
    // The smallest rectangle around both, including any space between them: {0, 0, 10, 10} | {20,
    // 20, 30, 30} gives {0, 0, 30, 30}.
    CRect operator|(const RECT& rect2) const
    {
        CRect rect;
        ::UnionRect(&rect, this, &rect2);
        return rect;
    }

private:
    // Shifts a copy, so the binary operators leave their operand unchanged.
    CRect Moved(int dx, int dy) const
    {
        CRect rect(*this);
        rect.OffsetRect(dx, dy);
        return rect;
    }
};

// The casts in TopLeft and BottomRight, and passing these classes as system records, depend on
// this; a data member or a virtual method added to one of them would break it.
static_assert(sizeof(CPoint) == sizeof(POINT) && sizeof(CSize) == sizeof(SIZE) && sizeof(CRect) == sizeof(RECT));

inline CSize CPoint::operator-(POINT point) const { return CSize(x - point.x, y - point.y); }
inline CRect CPoint::operator+(const RECT* lpRect) const { return CRect(lpRect) + *this; }
// The rectangle is moved by the negated point, not the point by the rectangle: (3, 4) - {10, 10,
// 20, 20} gives {7, 6, 17, 16}.
inline CRect CPoint::operator-(const RECT* lpRect) const { return CRect(lpRect) - *this; }
inline CRect CSize::operator+(const RECT* lpRect) const { return CRect(lpRect) + *this; }
inline CRect CSize::operator-(const RECT* lpRect) const { return CRect(lpRect) - *this; }

#pragma GCC visibility pop
