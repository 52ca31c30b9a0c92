/*
 * Implements the rectangle calls on plain RECT values, without shared state. Right and bottom
 * edges are exclusive, so a rectangle whose right is not beyond its left, or bottom not beyond its
 * top, is empty. The combining calls rest on IsRectEmpty, and work out their result before writing
 * it, so the destination may be one of the sources. A null pointer gives FALSE, except in
 * IsRectEmpty, which counts it as empty.
 */
#include <algorithm>

#include "vxplatform.h"

BOOL SetRect(LPRECT lprc, int xLeft, int yTop, int xRight, int yBottom)
{
    if (!lprc) return FALSE;
    *lprc = RECT{xLeft, yTop, xRight, yBottom};
    return TRUE;
}

BOOL SetRectEmpty(LPRECT lprc) { return SetRect(lprc, 0, 0, 0, 0); }

BOOL CopyRect(LPRECT lprcDst, const RECT* lprcSrc)
{
    if (!lprcDst || !lprcSrc) return FALSE;
    *lprcDst = *lprcSrc;
    return TRUE;
}

BOOL InflateRect(LPRECT lprc, int dx, int dy)
{
    if (!lprc) return FALSE;
    // Each edge moves by the full amount, so the width grows by twice dx. Negative amounts shrink
    // the rectangle and may leave it empty.
    return SetRect(lprc, lprc->left - dx, lprc->top - dy, lprc->right + dx, lprc->bottom + dy);
}

BOOL OffsetRect(LPRECT lprc, int dx, int dy)
{
    if (!lprc) return FALSE;
    return SetRect(lprc, lprc->left + dx, lprc->top + dy, lprc->right + dx, lprc->bottom + dy);
}

BOOL IsRectEmpty(const RECT* lprc) { return !lprc || lprc->right <= lprc->left || lprc->bottom <= lprc->top; }

BOOL EqualRect(const RECT* lprc1, const RECT* lprc2)
{
    if (!lprc1 || !lprc2) return FALSE;
    return lprc1->left == lprc2->left && lprc1->top == lprc2->top && lprc1->right == lprc2->right &&
           lprc1->bottom == lprc2->bottom;
}

BOOL PtInRect(const RECT* lprc, POINT pt)
{
    // For {0, 0, 10, 10} the point (0, 0) is inside and (10, 10) is not.
    return lprc && pt.x >= lprc->left && pt.x < lprc->right && pt.y >= lprc->top && pt.y < lprc->bottom;
}

BOOL IntersectRect(LPRECT lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2)
{
    if (!lprcDst || !lprcSrc1 || !lprcSrc2) return FALSE;
    // Rectangles that only touch have nothing in common: {0, 0, 10, 10} and {10, 0, 20, 10} give
    // left 10 and right 10, which is empty.
    RECT common{std::max(lprcSrc1->left, lprcSrc2->left), std::max(lprcSrc1->top, lprcSrc2->top),
                std::min(lprcSrc1->right, lprcSrc2->right), std::min(lprcSrc1->bottom, lprcSrc2->bottom)};
    if (IsRectEmpty(lprcSrc1) || IsRectEmpty(lprcSrc2) || IsRectEmpty(&common)) {
        SetRectEmpty(lprcDst);
        return FALSE;
    }
    *lprcDst = common;
    return TRUE;
}

BOOL UnionRect(LPRECT lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2)
{
    if (!lprcDst || !lprcSrc1 || !lprcSrc2) return FALSE;
    BOOL empty1 = IsRectEmpty(lprcSrc1);
    BOOL empty2 = IsRectEmpty(lprcSrc2);
    if (empty1 && empty2) {
        SetRectEmpty(lprcDst);
        return FALSE;
    }
    // An empty rectangle is left out, since its coordinates would otherwise stretch the result.
    if (empty1 || empty2) {
        *lprcDst = empty1 ? *lprcSrc2 : *lprcSrc1;
        return TRUE;
    }
    *lprcDst = RECT{std::min(lprcSrc1->left, lprcSrc2->left), std::min(lprcSrc1->top, lprcSrc2->top),
                    std::max(lprcSrc1->right, lprcSrc2->right), std::max(lprcSrc1->bottom, lprcSrc2->bottom)};
    return TRUE;
}

BOOL SubtractRect(LPRECT lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2)
{
    if (!lprcDst || !lprcSrc1 || !lprcSrc2) return FALSE;
    if (IsRectEmpty(lprcSrc1)) {
        SetRectEmpty(lprcDst);
        return FALSE;
    }
    // Starts as the whole first rectangle, and stays so when the two do not overlap.
    RECT result = *lprcSrc1;
    RECT common;
    if (IntersectRect(&common, lprcSrc1, lprcSrc2)) {
        // The second rectangle covers the first completely, so nothing is left.
        if (EqualRect(&common, lprcSrc1)) {
            SetRectEmpty(lprcDst);
            return FALSE;
        }
        // Only a cut across the whole width or height leaves a rectangle.
        if (common.left == result.left && common.right == result.right) {
            // Taking {0, 0, 10, 4} from {0, 0, 10, 10} leaves {0, 4, 10, 10}. A band from 3 to 6
            // touches neither edge and would leave two pieces, so the first rectangle is kept
            // whole.
            if (common.top == result.top)
                result.top = common.bottom;
            else if (common.bottom == result.bottom)
                result.bottom = common.top;
        } else if (common.top == result.top && common.bottom == result.bottom) {
            if (common.left == result.left)
                result.left = common.right;
            else if (common.right == result.right)
                result.right = common.left;
        }
    }
    *lprcDst = result;
    return TRUE;
}
