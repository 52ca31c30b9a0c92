/*
 * Wraps GDI device contexts in an object that holds two handles, an output DC for drawing and an
 * attribute DC for queries. Attach makes both the same, and they differ only after one is set on
 * its own. State changes such as colors, mapping and clipping are sent to both so that
 * measurements match what is drawn, while drawing calls go to the output DC alone. A map for each
 * thread leads from a handle back to its wrapper, so attaching and detaching have to keep the map
 * and the handles in step. GDI results are mostly passed on as return values, and no exceptions
 * are raised here.
 */
#include "platform/afx/gdi/cdc.h"

#include <cstdlib>

#include "platform/afx/gdi/handle_map.h"

namespace {

// Clears both handles without deleting the DC. The destructor deletes whatever m_hDC still holds,
// so a wrapper that has been through here can be destroyed while its DC lives on.
void ForgetDc(CDC& dc) {
    dc.m_hDC = HDC();
    dc.m_hAttribDC = HDC();
}

// The cleanup is registered once for the process, on first use, but each thread has its own map.
// DeleteTempMap therefore clears only the map of the thread that calls it.
vxp::afx::HandleMap<CDC>& DcMap() {
    // Temporary wrappers go when the application's message loop is idle.
    static const bool registered = (vxp::afx::AddIdleCleanup(&CDC::DeleteTempMap), true);
    (void)registered;
    thread_local vxp::afx::HandleMap<CDC> map(ForgetDc);
    return map;
}

// A call that changes state goes to the output DC and to the attribute DC;
// the attribute DC's answer wins, as it is the one queries read.
template <class Result, class Call>
Result OnBoth(const CDC& dc, Result failed, Call call) {
    // Equal handles get one call, not two, which matters for relative changes: offsetting an
    // origin by 10 twice would move it by 20. With only an output DC its answer is returned, and
    // with neither DC the caller's failure value is.
    Result result = failed;
    if (dc.m_hDC && dc.m_hDC != dc.m_hAttribDC) result = call(dc.m_hDC);
    if (dc.m_hAttribDC) result = call(dc.m_hAttribDC);
    return result;
}

// a * b / c rounded, in 64 bits.
LONG ScaleLength(LONG a, LONG b, LONG c) {
    // A zero divisor, such as an extent that could not be read, gives 0 instead of a division
    // fault.
    if (c == 0) return 0;
    // Only a keeps its sign; b and c count by magnitude, so an axis that runs upwards does not
    // turn a size negative.
    long long n = static_cast<long long>(a) * std::llabs(b);
    long long d = std::llabs(c);
    // Half the divisor is added away from zero because integer division cuts towards zero: 5 * 1 /
    // 2 becomes (5 + 1) / 2 = 3, and -5 * 1 / 2 becomes (-5 - 1) / 2 = -3.
    return LONG((n >= 0 ? n + d / 2 : n - d / 2) / d);
}

// Lets the callers below pass an optional object straight through: a null pointer becomes a null
// handle.
HGDIOBJ HandleOf(const CGdiObject* object) { return object ? object->m_hObject : HGDIOBJ(); }

}  // namespace

IMPLEMENT_DYNCREATE(CDC, CObject)

CDC::~CDC() {
    // Detach runs before the deletion, so the map no longer leads to this object when the handle
    // value becomes free for reuse. Only the output DC is deleted; a separate attribute DC stays
    // with whoever set it.
    if (m_hDC) ::DeleteDC(Detach());
}

// Gives the wrapper for a handle, making a temporary one when needed. A temporary wrapper does not
// outlive the idle cleanup, so the pointer should be used at once and not stored.
CDC* PASCAL CDC::FromHandle(HDC hDC) {
    if (!hDC) return nullptr;
    return DcMap().Lookup<CDC>(hDC.value, [&] {
        auto wrapper = std::make_unique<CDC>();
        // The handles are set directly because Attach would enter the wrapper in the map as a
        // permanent one.
        wrapper->m_hDC = hDC;
        wrapper->m_hAttribDC = hDC;
        return wrapper;
    });
}

void PASCAL CDC::DeleteTempMap() { DcMap().DeleteTemporaries(); }

BOOL CDC::Attach(HDC hDC) {
    // A wrapper that already holds a DC refuses another, as replacing it would lose the old handle
    // and leave its map entry behind.
    if (!hDC || m_hDC) return FALSE;
    m_hDC = hDC;
    DcMap().AddPermanent(hDC.value, this);
    SetAttribDC(hDC);
    return TRUE;
}

// Gives up the DC without deleting it, so the caller becomes responsible for the returned handle.
// It is null if nothing was held.
HDC CDC::Detach() {
    // The handle is copied first, since the release calls below clear the member that holds it.
    HDC hDC = m_hDC;
    if (hDC) DcMap().RemovePermanent(hDC.value, this);
    ReleaseAttribDC();
    ReleaseOutputDC();
    return hDC;
}

// These four change one handle each. They neither delete a DC nor update the map, so the lifetime
// of a DC set this way is the caller's concern.
void CDC::SetAttribDC(HDC hDC) { m_hAttribDC = hDC; }
void CDC::SetOutputDC(HDC hDC) { m_hDC = hDC; }
void CDC::ReleaseAttribDC() { m_hAttribDC = HDC(); }
void CDC::ReleaseOutputDC() { m_hDC = HDC(); }

namespace {

// Takes a newly made DC; a wrapper that holds one already refuses it.
BOOL AttachNew(CDC& wrapper, HDC made) {
    if (!made) return FALSE;
    // The new DC exists before the wrapper can be asked, so on refusal it has to be deleted here
    // or it would leak. The DC already held is untouched.
    if (wrapper.m_hDC) {
        ::DeleteDC(made);
        return FALSE;
    }
    return wrapper.Attach(made);
}

}  // namespace

BOOL CDC::CreateDC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData) {
    return AttachNew(*this, ::CreateDCA(lpszDriverName, lpszDeviceName, lpszOutput,
                                        static_cast<const struct _devicemodeA*>(lpInitData)));
}
// An information context answers queries about a device but cannot be drawn on.
BOOL CDC::CreateIC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData) {
    return AttachNew(*this, ::CreateICA(lpszDriverName, lpszDeviceName, lpszOutput,
                                        static_cast<const struct _devicemodeA*>(lpInitData)));
}
// A null pDC asks for a memory DC that matches the screen. A new memory DC holds a one by one
// pixel monochrome bitmap, so a bitmap has to be selected before drawing is of use.
BOOL CDC::CreateCompatibleDC(CDC* pDC) { return AttachNew(*this, ::CreateCompatibleDC(pDC ? pDC->m_hDC : HDC())); }
// The wrapper is empty afterwards and can take another DC. A second call finds no handle and
// returns FALSE.
BOOL CDC::DeleteDC() { return m_hDC ? ::DeleteDC(Detach()) : FALSE; }

int CDC::SaveDC() {
    // With a single DC this is GDI's own save level, which can be given to RestoreDC later even if
    // more states were saved since.
    int saved = m_hAttribDC ? ::SaveDC(m_hAttribDC) : 0;
    // With two DCs only "the last saved state" names the same state on both.
    if (m_hDC && m_hDC != m_hAttribDC && ::SaveDC(m_hDC) != 0) saved = -1;
    return saved;
}

BOOL CDC::RestoreDC(int nSavedDC) {
    BOOL restored = TRUE;
    if (m_hDC && m_hDC != m_hAttribDC) restored = ::RestoreDC(m_hDC, nSavedDC);
    // The restore stands to the left of && so that it runs even when the output DC has failed; the
    // other order would skip it and leave the two DCs in different states.
    if (m_hAttribDC) restored = ::RestoreDC(m_hAttribDC, nSavedDC) && restored;
    return restored;
}

int CDC::GetDeviceCaps(int nIndex) const { return ::GetDeviceCaps(m_hAttribDC, nIndex); }

HGDIOBJ CDC::SelectOnBoth(HGDIOBJ hObject) {
    // A null object leaves both DCs as they are.
    if (!hObject) return HGDIOBJ();
    // The object returned is the one the attribute DC held before. Callers keep it to select it
    // back, as a GDI object should not be deleted while a DC still has it selected.
    return OnBoth(*this, HGDIOBJ(), [&](HDC h) { return ::SelectObject(h, hObject); });
}

CPen* CDC::SelectObject(CPen* pPen) { return CPen::FromHandle(HPEN(SelectOnBoth(HandleOf(pPen)))); }
CBrush* CDC::SelectObject(CBrush* pBrush) { return CBrush::FromHandle(HBRUSH(SelectOnBoth(HandleOf(pBrush)))); }
CFont* CDC::SelectObject(CFont* pFont) { return CFont::FromHandle(HFONT(SelectOnBoth(HandleOf(pFont)))); }
CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
    // A bitmap belongs to the DC that draws, never to a metafile's attribute DC.
    if (!pBitmap || !m_hDC) return nullptr;
    return CBitmap::FromHandle(HBITMAP(::SelectObject(m_hDC, pBitmap->m_hObject)));
}
// A region is copied into the DC as its clip area rather than held by it. The result is thus the
// kind of region, not a previous object, and the CRgn may be deleted afterwards.
int CDC::SelectObject(CRgn* pRgn) { return SelectClipRgn(pRgn); }
CGdiObject* CDC::SelectObject(CGdiObject* pObject) {
    return CGdiObject::FromHandle(SelectOnBoth(HandleOf(pObject)));
}
HGDIOBJ CDC::SelectObject(HGDIOBJ hObject) { return SelectOnBoth(hObject); }
CGdiObject* CDC::SelectStockObject(int nIndex) {
    // Stock objects belong to the system and need no deletion. An unknown index gives null and
    // nothing is selected.
    HGDIOBJ stock = ::GetStockObject(nIndex);
    return stock ? CGdiObject::FromHandle(SelectOnBoth(stock)) : nullptr;
}
CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL bForceBackground) {
    // Palettes, like bitmaps, are selected into the output DC alone.
    if (!pPalette || !m_hDC) return nullptr;
    return CPalette::FromHandle(::SelectPalette(m_hDC, HPALETTE(pPalette->m_hObject), bForceBackground));
}
// Maps the selected palette to the device, so it belongs after SelectPalette. The result is the
// number of entries that were remapped.
UINT CDC::RealizePalette() { return ::RealizePalette(m_hDC); }
// The five current-object getters ask the output DC, unlike the color and mode getters below,
// which ask the attribute DC.
CPen* CDC::GetCurrentPen() const { return CPen::FromHandle(HPEN(::GetCurrentObject(m_hDC, OBJ_PEN))); }
CBrush* CDC::GetCurrentBrush() const { return CBrush::FromHandle(HBRUSH(::GetCurrentObject(m_hDC, OBJ_BRUSH))); }
CFont* CDC::GetCurrentFont() const { return CFont::FromHandle(HFONT(::GetCurrentObject(m_hDC, OBJ_FONT))); }
CBitmap* CDC::GetCurrentBitmap() const {
    return CBitmap::FromHandle(HBITMAP(::GetCurrentObject(m_hDC, OBJ_BITMAP)));
}
CPalette* CDC::GetCurrentPalette() const {
    return CPalette::FromHandle(HPALETTE(::GetCurrentObject(m_hDC, OBJ_PAL)));
}

COLORREF CDC::SetTextColor(COLORREF crColor) {
    // CLR_INVALID is the failure value because 0 is a real color, black, and could be a genuine
    // previous setting.
    return OnBoth(*this, COLORREF(CLR_INVALID), [&](HDC h) { return ::SetTextColor(h, crColor); });
}
COLORREF CDC::GetTextColor() const { return ::GetTextColor(m_hAttribDC); }
COLORREF CDC::SetBkColor(COLORREF crColor) {
    return OnBoth(*this, COLORREF(CLR_INVALID), [&](HDC h) { return ::SetBkColor(h, crColor); });
}
COLORREF CDC::GetBkColor() const { return ::GetBkColor(m_hAttribDC); }
int CDC::SetBkMode(int nBkMode) { return OnBoth(*this, 0, [&](HDC h) { return ::SetBkMode(h, nBkMode); }); }
int CDC::GetBkMode() const { return ::GetBkMode(m_hAttribDC); }
UINT CDC::SetTextAlign(UINT nFlags) {
    // GDI_ERROR marks failure here because 0 is a valid alignment, left and top.
    return OnBoth(*this, UINT(GDI_ERROR), [&](HDC h) { return ::SetTextAlign(h, nFlags); });
}
UINT CDC::GetTextAlign() const { return ::GetTextAlign(m_hAttribDC); }
int CDC::SetROP2(int nDrawMode) { return OnBoth(*this, 0, [&](HDC h) { return ::SetROP2(h, nDrawMode); }); }
int CDC::GetROP2() const { return ::GetROP2(m_hAttribDC); }
int CDC::SetPolyFillMode(int nPolyFillMode) {
    return OnBoth(*this, 0, [&](HDC h) { return ::SetPolyFillMode(h, nPolyFillMode); });
}
int CDC::GetPolyFillMode() const { return ::GetPolyFillMode(m_hAttribDC); }
int CDC::SetStretchBltMode(int nStretchMode) {
    return OnBoth(*this, 0, [&](HDC h) { return ::SetStretchBltMode(h, nStretchMode); });
}
int CDC::GetStretchBltMode() const { return ::GetStretchBltMode(m_hAttribDC); }
int CDC::SetArcDirection(int nArcDirection) {
    return OnBoth(*this, 0, [&](HDC h) { return ::SetArcDirection(h, nArcDirection); });
}
int CDC::GetArcDirection() const { return ::GetArcDirection(m_hAttribDC); }
CPoint CDC::SetBrushOrg(int x, int y) {
    // The brush origin is set and read on the output DC only, as it affects how patterns are drawn
    // and not how anything is measured. If the call fails, the previous origin reads as (0, 0).
    POINT previous{0, 0};
    ::SetBrushOrgEx(m_hDC, x, y, &previous);
    return previous;
}
CPoint CDC::SetBrushOrg(POINT point) { return SetBrushOrg(point.x, point.y); }
CPoint CDC::GetBrushOrg() const {
    POINT origin{0, 0};
    ::GetBrushOrgEx(m_hDC, &origin);
    return origin;
}

int CDC::SetMapMode(int nMapMode) { return OnBoth(*this, 0, [&](HDC h) { return ::SetMapMode(h, nMapMode); }); }
int CDC::GetMapMode() const { return ::GetMapMode(m_hAttribDC); }

// The mapping setters report the attribute DC's previous value.
CPoint CDC::SetWindowOrg(int x, int y) {
    POINT previous{0, 0};
    // Both calls write to the same variable. OnBoth calls the attribute DC last, so its value is
    // the one that remains; with no DC at all the result is (0, 0).
    OnBoth(*this, FALSE, [&](HDC h) { return ::SetWindowOrgEx(h, x, y, &previous); });
    return previous;
}
CPoint CDC::SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
CPoint CDC::GetWindowOrg() const {
    POINT origin{0, 0};
    ::GetWindowOrgEx(m_hAttribDC, &origin);
    return origin;
}
// Extents take effect only in the isotropic and anisotropic mapping modes; the other modes have
// fixed scales and ignore them. In isotropic mode the window extent has to be set before the
// viewport extent, because GDI adjusts the viewport to keep both axes at one scale.
CSize CDC::SetWindowExt(int cx, int cy) {
    SIZE previous{0, 0};
    OnBoth(*this, FALSE, [&](HDC h) { return ::SetWindowExtEx(h, cx, cy, &previous); });
    return previous;
}
CSize CDC::SetWindowExt(SIZE size) { return SetWindowExt(size.cx, size.cy); }
CSize CDC::GetWindowExt() const {
    SIZE extent{0, 0};
    ::GetWindowExtEx(m_hAttribDC, &extent);
    return extent;
}
CPoint CDC::SetViewportOrg(int x, int y) {
    POINT previous{0, 0};
    OnBoth(*this, FALSE, [&](HDC h) { return ::SetViewportOrgEx(h, x, y, &previous); });
    return previous;
}
CPoint CDC::SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
CPoint CDC::GetViewportOrg() const {
    POINT origin{0, 0};
    ::GetViewportOrgEx(m_hAttribDC, &origin);
    return origin;
}
CSize CDC::SetViewportExt(int cx, int cy) {
    SIZE previous{0, 0};
    OnBoth(*this, FALSE, [&](HDC h) { return ::SetViewportExtEx(h, cx, cy, &previous); });
    return previous;
}
CSize CDC::SetViewportExt(SIZE size) { return SetViewportExt(size.cx, size.cy); }
CSize CDC::GetViewportExt() const {
    SIZE extent{0, 0};
    ::GetViewportExtEx(m_hAttribDC, &extent);
    return extent;
}
// Moves relative to the present origin, so repeated calls add up. The result is the origin before
// the move, which SetViewportOrg can put back.
CPoint CDC::OffsetViewportOrg(int nWidth, int nHeight) {
    POINT previous{0, 0};
    OnBoth(*this, FALSE, [&](HDC h) { return ::OffsetViewportOrgEx(h, nWidth, nHeight, &previous); });
    return previous;
}
CPoint CDC::OffsetWindowOrg(int nWidth, int nHeight) {
    POINT previous{0, 0};
    OnBoth(*this, FALSE, [&](HDC h) { return ::OffsetWindowOrgEx(h, nWidth, nHeight, &previous); });
    return previous;
}
// Each extent is multiplied by its numerator and then divided by its denominator: 100 with 3 and 2
// becomes 150. A zero denominator makes the call fail.
CSize CDC::ScaleViewportExt(int xNum, int xDenom, int yNum, int yDenom) {
    SIZE previous{0, 0};
    OnBoth(*this, FALSE, [&](HDC h) { return ::ScaleViewportExtEx(h, xNum, xDenom, yNum, yDenom, &previous); });
    return previous;
}
CSize CDC::ScaleWindowExt(int xNum, int xDenom, int yNum, int yDenom) {
    SIZE previous{0, 0};
    OnBoth(*this, FALSE, [&](HDC h) { return ::ScaleWindowExtEx(h, xNum, xDenom, yNum, yDenom, &previous); });
    return previous;
}

void CDC::LPtoDP(LPPOINT lpPoints, int nCount) const { ::LPtoDP(m_hAttribDC, lpPoints, nCount); }
// A RECT is four LONGs in the order of two POINTs, so its corners are converted as an array of
// two. If the mapping flips an axis, top can come out greater than bottom, and the rectangle is
// not put in order again.
void CDC::LPtoDP(LPRECT lpRect) const { ::LPtoDP(m_hAttribDC, reinterpret_cast<LPPOINT>(lpRect), 2); }
void CDC::DPtoLP(LPPOINT lpPoints, int nCount) const { ::DPtoLP(m_hAttribDC, lpPoints, nCount); }
void CDC::DPtoLP(LPRECT lpRect) const { ::DPtoLP(m_hAttribDC, reinterpret_cast<LPPOINT>(lpRect), 2); }

// Sizes scale by the extents only; the origins do not move them.
void CDC::LPtoDP(LPSIZE lpSize) const {
    // The extents come from the attribute DC. With a window of 100 and a viewport of 200, a width
    // of 30 becomes (30 * 200 + 50) / 100 = 60.
    CSize window = GetWindowExt(), viewport = GetViewportExt();
    lpSize->cx = ScaleLength(lpSize->cx, viewport.cx, window.cx);
    lpSize->cy = ScaleLength(lpSize->cy, viewport.cy, window.cy);
}
void CDC::DPtoLP(LPSIZE lpSize) const {
    CSize window = GetWindowExt(), viewport = GetViewportExt();
    // The same ratio turned over: with those extents a width of 61 becomes (61 * 100 + 100) / 200
    // = 31. Rounding means that a trip there and back need not return the exact size.
    lpSize->cx = ScaleLength(lpSize->cx, window.cx, viewport.cx);
    lpSize->cy = ScaleLength(lpSize->cy, window.cy, viewport.cy);
}

int CDC::SelectClipRgn(CRgn* pRgn) {
    // A null region removes the clipping, so drawing can again reach the whole surface.
    HRGN region = HRGN(HandleOf(pRgn));
    return OnBoth(*this, int(ERROR), [&](HDC h) { return ::SelectClipRgn(h, region); });
}
int CDC::SelectClipRgn(CRgn* pRgn, int nMode) {
    HRGN region = HRGN(HandleOf(pRgn));
    // nMode says how the region combines with the present clip area. A null region is accepted
    // only with RGN_COPY, where it resets the clipping.
    return OnBoth(*this, int(ERROR), [&](HDC h) { return ::ExtSelectClipRgn(h, region, nMode); });
}
int CDC::IntersectClipRect(int x1, int y1, int x2, int y2) {
    // Clipping can only shrink here. To widen it again, restore a saved state or select another
    // region.
    return OnBoth(*this, int(ERROR), [&](HDC h) { return ::IntersectClipRect(h, x1, y1, x2, y2); });
}
int CDC::IntersectClipRect(LPCRECT lpRect) {
    // A null rectangle is reported as ERROR and leaves the clip area unchanged.
    return lpRect ? IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom) : int(ERROR);
}
int CDC::ExcludeClipRect(int x1, int y1, int x2, int y2) {
    return OnBoth(*this, int(ERROR), [&](HDC h) { return ::ExcludeClipRect(h, x1, y1, x2, y2); });
}
int CDC::ExcludeClipRect(LPCRECT lpRect) {
    return lpRect ? ExcludeClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom) : int(ERROR);
}
int CDC::OffsetClipRgn(int x, int y) {
    return OnBoth(*this, int(ERROR), [&](HDC h) { return ::OffsetClipRgn(h, x, y); });
}
// Asks the output DC, whose visible area limits the drawing, and answers in logical units.
int CDC::GetClipBox(LPRECT lpRect) const { return ::GetClipBox(m_hDC, lpRect); }

CPoint CDC::MoveTo(int x, int y) {
    POINT previous{0, 0};
    // The position is moved on both DCs because GetCurrentPosition reads the attribute DC while
    // lines start from the output DC's position.
    OnBoth(*this, FALSE, [&](HDC h) { return ::MoveToEx(h, x, y, &previous); });
    return previous;
}
CPoint CDC::MoveTo(POINT point) { return MoveTo(point.x, point.y); }
CPoint CDC::GetCurrentPosition() const {
    POINT position{0, 0};
    ::GetCurrentPositionEx(m_hAttribDC, &position);
    return position;
}
BOOL CDC::Polyline(const POINT* lpPoints, int nCount) { return ::Polyline(m_hDC, lpPoints, nCount); }
BOOL CDC::PolylineTo(const POINT* lpPoints, int nCount) {
    // The count is checked before the cast, since -1 would turn into 4294967295 points.
    return nCount >= 0 && ::PolylineTo(m_hDC, lpPoints, DWORD(nCount));
}
// The figure is closed from the last point to the first and filled by the polygon fill mode, so
// the first point need not be repeated.
BOOL CDC::Polygon(const POINT* lpPoints, int nCount) { return ::Polygon(m_hDC, lpPoints, nCount); }
BOOL CDC::PolyPolygon(const POINT* lpPoints, const INT* lpPolyCounts, int nCount) {
    return ::PolyPolygon(m_hDC, lpPoints, lpPolyCounts, nCount);
}
BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) { return ::Rectangle(m_hDC, x1, y1, x2, y2); }
// The rectangle overloads of the shapes return FALSE for a null pointer without drawing.
BOOL CDC::Rectangle(LPCRECT r) { return r && Rectangle(r->left, r->top, r->right, r->bottom); }
// x3 and y3 are the width and height of the ellipse that rounds the corners, not a point.
BOOL CDC::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
    return ::RoundRect(m_hDC, x1, y1, x2, y2, x3, y3);
}
BOOL CDC::RoundRect(LPCRECT r, POINT point) {
    return r && RoundRect(r->left, r->top, r->right, r->bottom, point.x, point.y);
}
BOOL CDC::Ellipse(int x1, int y1, int x2, int y2) { return ::Ellipse(m_hDC, x1, y1, x2, y2); }
BOOL CDC::Ellipse(LPCRECT r) { return r && Ellipse(r->left, r->top, r->right, r->bottom); }
// The last two points need not lie on the curve: the arc runs between the rays from the center
// through them, in the direction set by SetArcDirection.
BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    return ::Arc(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}
BOOL CDC::Arc(LPCRECT r, POINT s, POINT e) {
    return r && Arc(r->left, r->top, r->right, r->bottom, s.x, s.y, e.x, e.y);
}
BOOL CDC::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    return ::Pie(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}
BOOL CDC::Pie(LPCRECT r, POINT s, POINT e) {
    return r && Pie(r->left, r->top, r->right, r->bottom, s.x, s.y, e.x, e.y);
}
BOOL CDC::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    return ::Chord(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}
BOOL CDC::Chord(LPCRECT r, POINT s, POINT e) {
    return r && Chord(r->left, r->top, r->right, r->bottom, s.x, s.y, e.x, e.y);
}
// Returns the color really set, which can differ from the one asked for if the device has to
// approximate it. SetPixelV skips that answer and reports only success.
COLORREF CDC::SetPixel(int x, int y, COLORREF crColor) { return ::SetPixel(m_hDC, x, y, crColor); }
COLORREF CDC::SetPixel(POINT point, COLORREF crColor) { return SetPixel(point.x, point.y, crColor); }
BOOL CDC::SetPixelV(int x, int y, COLORREF crColor) { return ::SetPixelV(m_hDC, x, y, crColor); }
COLORREF CDC::GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
COLORREF CDC::GetPixel(POINT point) const { return GetPixel(point.x, point.y); }
void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush) { ::FillRect(m_hDC, lpRect, HBRUSH(HandleOf(pBrush))); }
void CDC::FrameRect(LPCRECT lpRect, CBrush* pBrush) { ::FrameRect(m_hDC, lpRect, HBRUSH(HandleOf(pBrush))); }
// Inverting the same rectangle twice brings the original pixels back.
void CDC::InvertRect(LPCRECT lpRect) { ::InvertRect(m_hDC, lpRect); }
// Drawn by XOR, so a second call with the same rectangle erases the frame.
void CDC::DrawFocusRect(LPCRECT lpRect) { ::DrawFocusRect(m_hDC, lpRect); }
void CDC::FillSolidRect(LPCRECT lpRect, COLORREF crColor) {
    // The fill is an opaque text call with no characters, which paints the rectangle in the
    // background color without making a brush. That color stays set on the output DC afterwards,
    // so a caller who needs the old one has to save it.
    if (!lpRect) return;
    ::SetBkColor(m_hDC, crColor);
    ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, lpRect, nullptr, 0, nullptr);
}
void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF crColor) {
    // Width and height become edges here; a negative width puts right before left, which
    // Draw3dRect uses.
    RECT rect{x, y, x + cx, y + cy};
    FillSolidRect(&rect, crColor);
}
void CDC::Draw3dRect(LPCRECT r, COLORREF crTopLeft, COLORREF crBottomRight) {
    if (r) Draw3dRect(r->left, r->top, r->right - r->left, r->bottom - r->top, crTopLeft, crBottomRight);
}
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF crTopLeft, COLORREF crBottomRight) {
    // For x 10, y 20, cx 5, cy 4 the top edge covers columns 10 to 13 and the left edge rows 20 to
    // 22. Both stop one pixel short, leaving the shared corners to the second color.
    FillSolidRect(x, y, cx - 1, 1, crTopLeft);
    FillSolidRect(x, y, 1, cy - 1, crTopLeft);
    // The width of -1 reaches back from the outer edge: from 15 to 14, which is column 14, the
    // last one inside. The bottom edge likewise covers row 23.
    FillSolidRect(x + cx, y, -1, cy, crBottomRight);
    FillSolidRect(x, y + cy, cx, -1, crBottomRight);
}
BOOL CDC::FillRgn(CRgn* pRgn, CBrush* pBrush) {
    return ::FillRgn(m_hDC, HRGN(HandleOf(pRgn)), HBRUSH(HandleOf(pBrush)));
}
BOOL CDC::FrameRgn(CRgn* pRgn, CBrush* pBrush, int nWidth, int nHeight) {
    // nWidth is the thickness of the vertical strokes and nHeight that of the horizontal ones.
    return ::FrameRgn(m_hDC, HRGN(HandleOf(pRgn)), HBRUSH(HandleOf(pBrush)), nWidth, nHeight);
}
BOOL CDC::PaintRgn(CRgn* pRgn) { return ::PaintRgn(m_hDC, HRGN(HandleOf(pRgn))); }
BOOL CDC::InvertRgn(CRgn* pRgn) { return ::InvertRgn(m_hDC, HRGN(HandleOf(pRgn))); }

// There is no source DC, so dwRop has to be an operation that uses only the brush and the
// destination, such as PATCOPY.
BOOL CDC::PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop) {
    return ::PatBlt(m_hDC, x, y, nWidth, nHeight, dwRop);
}
BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop) {
    // The pixels are read from the source's output DC. A null source is meant for operations that
    // need none, such as BLACKNESS.
    return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC ? pSrcDC->m_hDC : HDC(), xSrc, ySrc, dwRop);
}
// Source and destination sizes of opposite sign mirror the image. How pixels are merged when
// shrinking follows the mode from SetStretchBltMode on this DC.
BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                     int nSrcHeight, DWORD dwRop) {
    return ::StretchBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC ? pSrcDC->m_hDC : HDC(), xSrc, ySrc, nSrcWidth,
                        nSrcHeight, dwRop);
}

BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount) { return ::TextOutA(m_hDC, x, y, lpszString, nCount); }
// The length is passed along, so the text is not cut at an embedded null character.
BOOL CDC::TextOut(int x, int y, const CString& str) { return TextOut(x, y, str.GetString(), str.GetLength()); }
BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount,
                     LPINT lpDxWidths) {
    // lpDxWidths, when given, holds the distance from each character to the next and so needs
    // nCount entries; null uses the font's own spacing.
    return ::ExtTextOutA(m_hDC, x, y, nOptions, lpRect, lpszString, nCount, lpDxWidths);
}
BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, const CString& str, LPINT lpDxWidths) {
    return ExtTextOut(x, y, nOptions, lpRect, str.GetString(), UINT(str.GetLength()), lpDxWidths);
}
// A count of -1 means that the text ends at its null character. With DT_CALCRECT nothing is drawn
// and lpRect is changed to the size the text needs.
int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) {
    return ::DrawTextA(m_hDC, lpszString, nCount, lpRect, nFormat);
}
int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat) {
    return DrawText(str.GetString(), str.GetLength(), lpRect, nFormat);
}

namespace {

CSize ExtentOn(HDC dc, LPCTSTR text, int count) {
    // Stays at zero by zero if the measurement fails, for example because there is no DC.
    SIZE size{0, 0};
    ::GetTextExtentPoint32A(dc, text, count, &size);
    return size;
}

}  // namespace

// Measures with the font of the attribute DC, while GetOutputTextExtent uses that of the output
// DC. The two can differ only when the DCs do.
CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const { return ExtentOn(m_hAttribDC, lpszString, nCount); }
CSize CDC::GetTextExtent(const CString& str) const { return GetTextExtent(str.GetString(), str.GetLength()); }
CSize CDC::GetOutputTextExtent(LPCTSTR lpszString, int nCount) const { return ExtentOn(m_hDC, lpszString, nCount); }
CSize CDC::GetOutputTextExtent(const CString& str) const {
    return GetOutputTextExtent(str.GetString(), str.GetLength());
}
BOOL CDC::GetTextMetrics(LPTEXTMETRIC lpMetrics) const { return ::GetTextMetricsA(m_hAttribDC, lpMetrics); }
BOOL CDC::GetOutputTextMetrics(LPTEXTMETRIC lpMetrics) const { return ::GetTextMetricsA(m_hDC, lpMetrics); }
int CDC::GetTextFace(int nCount, LPTSTR lpszFacename) const { return ::GetTextFaceA(m_hAttribDC, nCount, lpszFacename); }
int CDC::GetTextFace(CString& rString) const {
    // LF_FACESIZE counts the terminating null, and the same number is given as the limit, so a
    // longer name is cut to fit the buffer.
    int length = ::GetTextFaceA(m_hAttribDC, LF_FACESIZE, rString.GetBuffer(LF_FACESIZE));
    // The name was written behind the string's back; this sets its length from the terminating
    // null. The string must not be used before that.
    rString.ReleaseBuffer();
    return length;
}
BOOL CDC::GetCharWidth(UINT nFirstChar, UINT nLastChar, LPINT lpBuffer) const {
    // Both ends are included, so lpBuffer needs nLastChar - nFirstChar + 1 entries: three for 'A'
    // to 'C'.
    return ::GetCharWidthA(m_hAttribDC, nFirstChar, nLastChar, lpBuffer);
}

// The records run on the output DC alone, so colors or objects they change there are not copied to
// a separate attribute DC.
BOOL CDC::PlayMetaFile(HMETAFILE hMF) { return ::PlayMetaFile(m_hDC, hMF); }
