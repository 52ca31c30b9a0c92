/*
 * Binds GDI handles to wrapper objects through one handle map per thread. Each Create method
 * passes the handle GDI returns to AttachNew, which stores it in the wrapper and registers the
 * wrapper as its permanent owner; Detach undoes both, and the destructor goes through
 * DeleteObject, which detaches before it deletes. FromHandle runs the other way, from a handle to
 * its registered owner or to a temporary wrapper. Temporaries must lose their handle before they
 * are destroyed, or the shared destructor would delete an object they do not own.
 */
#include "platform/afx/gdi/gdi_objects.h"

#include <cstdlib>
#include <cstring>

#include "platform/afx/gdi/cdc.h"
#include "platform/afx/gdi/handle_map.h"

namespace {

void ForgetObject(CGdiObject& object) { object.m_hObject = HGDIOBJ(); }

// The cleanup is registered once for the process, but the map is per thread, so DeleteTempMap
// clears only the temporaries of the thread that calls it.
vxp::afx::HandleMap<CGdiObject>& ObjectMap() {
    // Temporary wrappers go when the application's message loop is idle.
    static const bool registered = (vxp::afx::AddIdleCleanup(&CGdiObject::DeleteTempMap), true);
    (void)registered;
    thread_local vxp::afx::HandleMap<CGdiObject> map(ForgetObject);
    return map;
}

}  // namespace

// The handle already exists when this is called, so a refusal has to free it; Attach alone would
// return FALSE and leave it without an owner.
BOOL CGdiObject::AttachNew(HGDIOBJ made) {
    if (!made) return FALSE;
    if (m_hObject) {
        ::DeleteObject(made);
        return FALSE;
    }
    return Attach(made);
}

IMPLEMENT_DYNCREATE(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)
IMPLEMENT_DYNAMIC(CPalette, CGdiObject)

CGdiObject::~CGdiObject() { DeleteObject(); }

// Looks for a wrapper of exactly the requested kind: if a plain CGdiObject owns a pen handle,
// CPen::FromHandle still makes a temporary CPen beside it. A temporary lasts only until the next
// DeleteTempMap on this thread, so callers must not keep the pointer.
template <class T>
T* CGdiObject::TypedFromHandle(HGDIOBJ hObject) {
    if (!hObject) return nullptr;
    return ObjectMap().Lookup<T>(hObject.value, [&] {
        auto wrapper = std::make_unique<T>();
        // Set directly, not through Attach, which would register the temporary as the permanent
        // owner.
        wrapper->m_hObject = hObject;
        return wrapper;
    });
}

CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ hObject) { return TypedFromHandle<CGdiObject>(hObject); }
void PASCAL CGdiObject::DeleteTempMap() { ObjectMap().DeleteTemporaries(); }

// On FALSE the caller still owns the handle; a wrapper never replaces one it already holds.
BOOL CGdiObject::Attach(HGDIOBJ hObject) {
    if (!hObject || m_hObject) return FALSE;
    m_hObject = hObject;
    ObjectMap().AddPermanent(hObject.value, this);
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ hObject = m_hObject;
    // Passing this removes the entry only if it still names this wrapper. When two wrappers attach
    // the same stock object, the second takes over the entry, and detaching the first leaves it in
    // place.
    if (hObject) ObjectMap().RemovePermanent(hObject.value, this);
    m_hObject = HGDIOBJ();
    return hObject;
}

BOOL CGdiObject::DeleteObject() {
    if (!m_hObject) return FALSE;
    // Detaching first clears the field and the map entry even if GDI refuses the deletion, so a
    // later object that reuses the handle value cannot be matched to this wrapper.
    return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const { return ::GetObjectA(m_hObject, nCount, lpObject); }
UINT CGdiObject::GetObjectType() const { return UINT(::GetObjectType(m_hObject)); }
BOOL CGdiObject::CreateStockObject(int nIndex) {
    // Stock objects are never deleted, so the wrapper only refers to one.
    HGDIOBJ stock = ::GetStockObject(nIndex);
    return stock && Attach(stock);
}

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor) {
    if (!CreatePen(nPenStyle, nWidth, crColor)) AfxThrowResourceException();
}
CPen* PASCAL CPen::FromHandle(HPEN hPen) { return TypedFromHandle<CPen>(hPen); }
BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
    return AttachNew(::CreatePen(nPenStyle, nWidth, crColor));
}
BOOL CPen::CreatePenIndirect(LPLOGPEN lpLogPen) { return AttachNew(::CreatePenIndirect(lpLogPen)); }

CBrush::CBrush(COLORREF crColor) {
    if (!CreateSolidBrush(crColor)) AfxThrowResourceException();
}
CBrush::CBrush(int nIndex, COLORREF crColor) {
    if (!CreateHatchBrush(nIndex, crColor)) AfxThrowResourceException();
}
CBrush::CBrush(CBitmap* pBitmap) {
    if (!CreatePatternBrush(pBitmap)) AfxThrowResourceException();
}
CBrush* PASCAL CBrush::FromHandle(HBRUSH hBrush) { return TypedFromHandle<CBrush>(hBrush); }
BOOL CBrush::CreateSolidBrush(COLORREF crColor) { return AttachNew(::CreateSolidBrush(crColor)); }
BOOL CBrush::CreateHatchBrush(int nIndex, COLORREF crColor) {
    return AttachNew(::CreateHatchBrush(nIndex, crColor));
}
BOOL CBrush::CreatePatternBrush(CBitmap* pBitmap) {
    // A null bitmap gives FALSE here, which the CBrush constructor turns into an exception.
    return pBitmap && AttachNew(::CreatePatternBrush(HBITMAP(pBitmap->m_hObject)));
}
BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* lpLogBrush) {
    return AttachNew(::CreateBrushIndirect(lpLogBrush));
}

CFont* PASCAL CFont::FromHandle(HFONT hFont) { return TypedFromHandle<CFont>(hFont); }
BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont) { return AttachNew(::CreateFontIndirectA(lpLogFont)); }
BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                       BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename) {
    return AttachNew(::CreateFontA(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic, bUnderline,
                                          cStrikeOut, nCharSet, nOutPrecision, nClipPrecision, nQuality,
                                          nPitchAndFamily, lpszFacename));
}

// Worked example: nPointSize 120 at 96 pixels per inch gives 96 * 120 / 720 = 16 pixels, and in a
// DC with one unit per pixel lfHeight becomes -16. Multiplying before dividing matters, since 120
// / 720 alone is 0 in integers.
BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC) {
    HDC reference = pDC ? pDC->m_hAttribDC : HDC();
    HDC screen = reference ? HDC() : ::CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    // A pDC without an attribute DC also falls back to the screen.
    HDC dc = reference ? reference : screen;
    // Tenths of a point to device pixels, then to the DC's logical units.
    POINT points[2] = {{0, 0}, {0, ::GetDeviceCaps(dc, LOGPIXELSY) * nPointSize / 720}};
    ::DPtoLP(dc, points, 2);
    if (screen) ::DeleteDC(screen);
    LOGFONT lf{};
    // Subtracting the converted origin leaves a pure length, whatever the DC's origin or y
    // direction. The negative sign asks GDI to match character height rather than cell height.
    lf.lfHeight = -std::abs(points[1].y - points[0].y);
    // Copies at most LF_FACESIZE - 1 characters into the zeroed structure, so a long name is cut
    // but stays terminated.
    if (lpszFaceName) std::strncpy(lf.lfFaceName, lpszFaceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

CBitmap* PASCAL CBitmap::FromHandle(HBITMAP hBitmap) { return TypedFromHandle<CBitmap>(hBitmap); }
BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits) {
    return AttachNew(::CreateBitmap(nWidth, nHeight, nPlanes, nBitcount, lpBits));
}
BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight) {
    // Uses the output DC: a memory DC that still has its initial monochrome bitmap selected yields
    // a monochrome bitmap.
    return pDC && AttachNew(::CreateCompatibleBitmap(pDC->m_hDC, nWidth, nHeight));
}

CRgn* PASCAL CRgn::FromHandle(HRGN hRgn) { return TypedFromHandle<CRgn>(hRgn); }
BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2) { return AttachNew(::CreateRectRgn(x1, y1, x2, y2)); }
BOOL CRgn::CreateRectRgnIndirect(LPCRECT lpRect) { return AttachNew(::CreateRectRgnIndirect(lpRect)); }
BOOL CRgn::CreateEllipticRgn(int x1, int y1, int x2, int y2) {
    return AttachNew(::CreateEllipticRgn(x1, y1, x2, y2));
}
BOOL CRgn::CreateEllipticRgnIndirect(LPCRECT lpRect) {
    return AttachNew(::CreateEllipticRgnIndirect(lpRect));
}
BOOL CRgn::CreatePolygonRgn(const POINT* lpPoints, int nCount, int nMode) {
    return AttachNew(::CreatePolygonRgn(lpPoints, nCount, nMode));
}
// Reshapes the region already held; it does not create one.
void CRgn::SetRectRgn(int x1, int y1, int x2, int y2) { ::SetRectRgn(HRGN(m_hObject), x1, y1, x2, y2); }
void CRgn::SetRectRgn(LPCRECT lpRect) {
    if (lpRect) SetRectRgn(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}
// The result goes into this wrapper's region, which must already exist, for example from
// CreateRectRgn. The same holds for CopyRgn, whose mode needs no second source.
int CRgn::CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode) {
    return ::CombineRgn(HRGN(m_hObject), pRgn1 ? HRGN(pRgn1->m_hObject) : HRGN(),
                        pRgn2 ? HRGN(pRgn2->m_hObject) : HRGN(), nCombineMode);
}
int CRgn::CopyRgn(const CRgn* pRgnSrc) { return CombineRgn(pRgnSrc, nullptr, RGN_COPY); }
BOOL CRgn::EqualRgn(const CRgn* pRgn) const { return pRgn && ::EqualRgn(HRGN(m_hObject), HRGN(pRgn->m_hObject)); }
int CRgn::OffsetRgn(int x, int y) { return ::OffsetRgn(HRGN(m_hObject), x, y); }
int CRgn::OffsetRgn(POINT point) { return OffsetRgn(point.x, point.y); }
int CRgn::GetRgnBox(LPRECT lpRect) const { return ::GetRgnBox(HRGN(m_hObject), lpRect); }
BOOL CRgn::PtInRegion(int x, int y) const { return ::PtInRegion(HRGN(m_hObject), x, y); }
BOOL CRgn::PtInRegion(POINT point) const { return PtInRegion(point.x, point.y); }
BOOL CRgn::RectInRegion(LPCRECT lpRect) const { return ::RectInRegion(HRGN(m_hObject), lpRect); }

CPalette* PASCAL CPalette::FromHandle(HPALETTE hPalette) { return TypedFromHandle<CPalette>(hPalette); }
BOOL CPalette::CreatePalette(const LOGPALETTE* lpLogPalette) { return AttachNew(::CreatePalette(lpLogPalette)); }
UINT CPalette::GetNearestPaletteIndex(COLORREF crColor) const {
    return ::GetNearestPaletteIndex(HPALETTE(m_hObject), crColor);
}
UINT CPalette::GetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors) const {
    return ::GetPaletteEntries(HPALETTE(m_hObject), nStartIndex, nNumEntries, lpPaletteColors);
}
// For a palette, GetObject writes a WORD holding the number of entries; a failed call gives 0.
int CPalette::GetEntryCount() const {
    WORD count = 0;
    return GetObject(sizeof count, &count) ? count : 0;
}
