/* Platform calls: rectangle arithmetic.  C-compatible; included through
   vxplatform.h.  A rectangle holds the points left <= x < right and
   top <= y < bottom; a null pointer makes a call fail with FALSE. */
#ifndef VXPLATFORM_RECT_H
#define VXPLATFORM_RECT_H

VX_EXTERN_C VXPLATFORM_API BOOL SetRect(LPRECT lprc, int xLeft, int yTop, int xRight, int yBottom);
VX_EXTERN_C VXPLATFORM_API BOOL SetRectEmpty(LPRECT lprc);
VX_EXTERN_C VXPLATFORM_API BOOL CopyRect(LPRECT lprcDst, const RECT* lprcSrc);
VX_EXTERN_C VXPLATFORM_API BOOL InflateRect(LPRECT lprc, int dx, int dy);
VX_EXTERN_C VXPLATFORM_API BOOL OffsetRect(LPRECT lprc, int dx, int dy);
/* TRUE when the rectangle holds no point (or the pointer is null). */
VX_EXTERN_C VXPLATFORM_API BOOL IsRectEmpty(const RECT* lprc);
VX_EXTERN_C VXPLATFORM_API BOOL EqualRect(const RECT* lprc1, const RECT* lprc2);
VX_EXTERN_C VXPLATFORM_API BOOL PtInRect(const RECT* lprc, POINT pt);
/* The overlap; an empty result is set to (0,0,0,0) and answers FALSE. */
VX_EXTERN_C VXPLATFORM_API BOOL IntersectRect(LPRECT lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2);
/* The smallest rectangle holding both, empty sources ignored. */
VX_EXTERN_C VXPLATFORM_API BOOL UnionRect(LPRECT lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2);
/* Source 1 without source 2 when that is a rectangle, else source 1. */
VX_EXTERN_C VXPLATFORM_API BOOL SubtractRect(LPRECT lprcDst, const RECT* lprcSrc1, const RECT* lprcSrc2);

#endif
