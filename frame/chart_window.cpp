// The chart window: creation, painting from the cached image, sizing, focus
// and placement.  The window never draws a chart itself; it replays the
// image that ResetImage built, straight or through a memory bitmap.
#include <algorithm>
#include <climits>
#include <optional>

#include "frame/chart_guard.h"
#include "frame/handle_maps.h"
#include "frame/library_state.h"
#include "platform/gdi/first_fill.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

constexpr int kScaledLogicalWidth = 5000;  // the image is in the scaled 5000-unit space
constexpr int kSmallestSide = 50;
constexpr UINT kCreateFailed = 50002;
constexpr UINT kPageWidthZero = 50003;
constexpr UINT kPageHeightZero = 50004;
constexpr UINT kForcingReinitialize = 50026;
constexpr UINT kForcingReset = 50027;
constexpr WORD kCursorNoZoom = 1582, kCursorHotSpot = 1580, kCursorZoom = 1581;
constexpr WORD kCursorMove = 1583, kCursorSize = 1584;

// A cursor already loaded stays: re-creating the window must neither load
// it again nor overwrite a setting the host chose.
void LoadChartCursor(HCURSOR& hCursor, HINSTANCE module, WORD id, int* pnSetting) {
    if (!hCursor) hCursor = ::LoadCursor(module, MAKEINTRESOURCE(id));
    if (pnSetting && *pnSetting == 0) *pnSetting = int(hCursor.value);
}

float PageScale(int clientSide, int pageSide, UINT zeroMessage) {
    if (pageSide == 0) {
        VXDebugOutput(zeroMessage);
        return 1.0f;
    }
    return float(clientSide) / float(pageSide);
}

// Page units to pixels, truncated toward zero and held to the int range:
// the page size and the control rectangle are the host's, any values.
int ScalePageUnit(LONG pageUnit, float scale) {
    const float pixels = float(pageUnit) * scale;
    if (!(pixels > float(INT_MIN))) return INT_MIN;
    if (!(pixels < float(INT_MAX))) return INT_MAX;
    return int(pixels);
}

// The width or height between two such positions, held to the int range too.
int Span(int from, int to) { return int(std::clamp<long long>(0LL + to - from, INT_MIN, INT_MAX)); }

// Whether a bitmap is what CreateCompatibleBitmap would make for the client
// area on this screen.
bool LikeANewBitmap(HBITMAP hBitmap, HDC screen, const RECT& client) {
    BITMAP info{};
    return hBitmap && ::GetObject(hBitmap, sizeof info, &info) && !info.bmBits && info.bmWidth == client.right &&
           info.bmHeight == client.bottom && info.bmBitsPixel == ::GetDeviceCaps(screen, BITSPIXEL) &&
           info.bmPlanes == ::GetDeviceCaps(screen, PLANES);
}

// The placeholder and the memory bitmap start white; the chart's own
// backgrounds are part of the image played over it.  Pixels that the image
// paints over first, whatever they hold, are left as they are.
void FillBlank(HDC hDC, const RECT& client, const RECT& paintedOver) {
    HBRUSH white = HBRUSH(::GetStockObject(WHITE_BRUSH));
    RECT over{};
    if (!::IntersectRect(&over, &client, &paintedOver)) {
        ::FillRect(hDC, &client, white);
        return;
    }
    const RECT around[] = {{client.left, client.top, client.right, over.top},
                           {client.left, over.bottom, client.right, client.bottom},
                           {client.left, over.top, over.left, over.bottom},
                           {over.right, over.top, client.right, over.bottom}};
    for (const RECT& part : around)
        if (part.left < part.right && part.top < part.bottom) ::FillRect(hDC, &part, white);
}

// The image's mapping onto a memory bitmap of the client's size.
void MapImage(HDC hDC, int mapMode, int logicalWidth, int logicalHeight, const RECT& client) {
    ::SetMapMode(hDC, mapMode);
    ::SetWindowExtEx(hDC, logicalWidth, logicalHeight, nullptr);
    ::SetViewportExtEx(hDC, client.right, client.bottom, nullptr);
}

}  // namespace

int RBaseEnt::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    Reinitialize();
    const int result = CWnd::OnCreate(lpCreateStruct);
    if (result != 0) VXDebugOutput(kCreateFailed);
    const HINSTANCE resources = AfxGetResourceHandle();
    LoadChartCursor(m_hCursorNoZoom, resources, kCursorNoZoom, &m_nCursorNoZoom);
    LoadChartCursor(m_hCursorHotSpot, resources, kCursorHotSpot, &m_nCursorHotSpot);
    LoadChartCursor(m_hCursorZoom, resources, kCursorZoom, &m_nCursorZoom);
    LoadChartCursor(m_hCursorMove, AfxGetInstanceHandle(), kCursorMove, nullptr);
    LoadChartCursor(m_hCursorSize, AfxGetInstanceHandle(), kCursorSize, nullptr);
    return result;
}

// Leaving the help-context registry here, not only on WM_CLOSE, covers
// VXdestroy and re-creation, so a reused handle value finds no stale entry.
void RBaseEnt::OnDestroy() {
    if (dllHelpContextMap && m_hWnd) dllHelpContextMap->RemoveKey(m_hWnd);
    CWnd::OnDestroy();
}

int RBaseEnt::MapModeOfImage() const { return m_nLogicalWidth == kScaledLogicalWidth ? MM_ANISOTROPIC : MM_TEXT; }

void RBaseEnt::OnPaint() {
    PAINTSTRUCT ps;
    // A nested paint still validates, so the loop does not spin on it.
    if (m_bInPaint) {
        ::BeginPaint(m_hWnd, &ps);
        ::EndPaint(m_hWnd, &ps);
        return;
    }
    m_bInPaint = TRUE;
    if (!RunForcedUpdate()) {
        m_bInPaint = FALSE;  // a chart given a new window paints there
        return;
    }
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    const HDC hDC = ::BeginPaint(m_hWnd, &ps);
    if (hDC) {
        PaintImage(hDC, client);
        if (m_bHasFocus && m_bFocusRect) DrawFocusFrame(hDC, client);
        DrawCursor(hDC, 0);
    }
    ::EndPaint(m_hWnd, &ps);
    m_bInPaint = FALSE;
}

// FALSE when the chart left this window meanwhile.
BOOL RBaseEnt::RunForcedUpdate() {
    const WindowStays stays(*this);
    if (m_bReinitPending && m_bForceUpdate) {
        VXDebugOutput(kForcingReinitialize);
        Reinitialize();
        if (!stays()) return FALSE;
        ResetImage(0, 0, 0);
        if (!stays()) return FALSE;
    }
    if (m_bResetPending && m_bForceUpdate) {
        VXDebugOutput(kForcingReset);
        ResetImage(0, 0, 0);
    }
    return stays();
}

void RBaseEnt::PaintImage(HDC hDC, const RECT& client) {
    const bool made = m_bUseMemoryBitmap && PrepareMemoryBitmap(hDC, client);
    if (m_bUseMemoryBitmap && m_hMemDC && m_hMemBitmap)
        PaintThroughMemory(hDC, client, made || m_bCacheDirty);
    else
        PaintDirect(hDC, client);
    if (!m_bKeepMemoryBitmap) DeleteMemoryBitmap();
}

void RBaseEnt::DeleteMemoryBitmap() {
    if (m_hMemDC) ::DeleteDC(m_hMemDC);
    if (m_hMemBitmap) ::DeleteObject(m_hMemBitmap);
    m_hMemDC = HDC();
    m_hMemBitmap = HBITMAP();
}

// A kept bitmap is made again only when missing or stale; one that is not
// kept is made for every paint, compatible with the paint DC.  TRUE when a
// new bitmap was made.  A stale one that is what a new one would be keeps
// its pixels with a fresh DC: the refill paints every pixel of it, and new
// pixels would cost the system's zeroing of megabytes on every rebuild.
BOOL RBaseEnt::PrepareMemoryBitmap(HDC hPaintDC, const RECT& client) {
    if (!m_bKeepMemoryBitmap) return MakeMemoryBitmap(hPaintDC, hPaintDC, client);
    if (m_hMemBitmap && m_hMemDC && !m_bCacheDirty) return FALSE;
    const HDC screen = ::GetDC(HWND());
    const BOOL made = m_hMemDC && LikeANewBitmap(m_hMemBitmap, screen, client) ? RenewMemoryDC(HDC())
                                                                               : MakeMemoryBitmap(HDC(), screen, client);
    ::ReleaseDC(HWND(), screen);
    return made;
}

// The old pair goes first; when either new one cannot be made the chart is
// left with neither.
BOOL RBaseEnt::MakeMemoryBitmap(HDC hCompatibleDC, HDC hBitmapDC, const RECT& client) {
    DeleteMemoryBitmap();
    if (!RenewMemoryDC(hCompatibleDC)) return FALSE;
    m_hMemBitmap = ::CreateCompatibleBitmap(hBitmapDC, client.right, client.bottom);
    if (!m_hMemBitmap) DeleteMemoryBitmap();
    return m_hMemBitmap ? TRUE : FALSE;
}

// A new memory DC in the image's mapping mode in place of the old one;
// without one the chart is left with no bitmap either.
BOOL RBaseEnt::RenewMemoryDC(HDC hCompatibleDC) {
    if (m_hMemDC) ::DeleteDC(m_hMemDC);
    m_hMemDC = ::CreateCompatibleDC(hCompatibleDC);
    if (!m_hMemDC) {
        DeleteMemoryBitmap();
        return FALSE;
    }
    ::SetMapMode(m_hMemDC, MapModeOfImage());
    return TRUE;
}

// Without a screen DC the old pair goes all the same, so the paint that
// follows does not use a bitmap of a stale size.
BOOL RBaseEnt::AllocateMemoryBitmap() {
    RECT client{};
    if (!m_hWnd || !::GetClientRect(m_hWnd, &client)) return FALSE;
    const HDC screen = ::GetDC(HWND());
    if (!screen) {
        DeleteMemoryBitmap();
        return FALSE;
    }
    const BOOL made = MakeMemoryBitmap(screen, screen, client);
    ::ReleaseDC(HWND(), screen);
    return made;
}

// A bitmap made for this paint holds nothing yet, so it is filled even
// when the cache is clean; a kept, clean one is only copied.
void RBaseEnt::PaintThroughMemory(HDC hDC, const RECT& client, bool refill) {
    const HGDIOBJ previous = ::SelectObject(m_hMemDC, m_hMemBitmap);
    // The playback leaves the DC's extents as it found them, so the blit's
    // source rectangle in logical units needs the image's own window extent.
    ::SetWindowExtEx(m_hMemDC, m_nLogicalWidth, m_nLogicalHeight, nullptr);
    ::SetViewportExtEx(m_hMemDC, client.right, client.bottom, nullptr);
    bool shown = false;
    if (refill && m_hDisplayMeta && !PaintsBackground()) {
        // The picture paints most of the white over (its plot area and
        // margins), so the white goes only where it does not; the threads
        // that draw its rows show them.
        MapImage(m_hMemDC, MapModeOfImage(), m_nLogicalWidth, m_nLogicalHeight, client);
        const std::optional<vxp::gdi::PlainCopy> show = vxp::gdi::PlainCopyOf(
            hDC, 0, 0, client.right, client.bottom, m_hMemDC, 0, 0, m_nLogicalWidth, m_nLogicalHeight, SRCCOPY);
        const COLORREF white = RGB(255, 255, 255);
        if (show) shown = vxp::gdi::PlayMetaFileOverBlankCopying(m_hMemDC, m_hDisplayMeta, client, white, *show);
        else vxp::gdi::PlayMetaFileOverBlank(m_hMemDC, m_hDisplayMeta, client, white);
    } else if (refill) {
        // Looked for in the state the playback starts from: the white fill
        // and the backgrounds leave the DC's state as it is, and no pixel
        // they paint depends on another.
        MapImage(m_hMemDC, MapModeOfImage(), m_nLogicalWidth, m_nLogicalHeight, client);
        const RECT paintedOver = m_hDisplayMeta ? vxp::gdi::FirstOpaqueFill(m_hMemDC, m_hDisplayMeta) : RECT{};
        ::SetMapMode(m_hMemDC, MM_TEXT);
        FillBlank(m_hMemDC, client, paintedOver);
        PaintBackgroundInto(hDC, m_hMemDC, &client);
        MapImage(m_hMemDC, MapModeOfImage(), m_nLogicalWidth, m_nLogicalHeight, client);
        if (m_hDisplayMeta) ::PlayMetaFile(m_hMemDC, m_hDisplayMeta);
    }
    if (!shown)
        ::StretchBlt(hDC, 0, 0, client.right, client.bottom, m_hMemDC, 0, 0, m_nLogicalWidth, m_nLogicalHeight,
                     SRCCOPY);
    ::SelectObject(m_hMemDC, previous);
    m_bCacheDirty = FALSE;
}

void RBaseEnt::PaintDirect(HDC hDC, const RECT& client) {
    const int previousMode = ::SetMapMode(hDC, MapModeOfImage());
    ::SetViewportExtEx(hDC, client.right, client.bottom, nullptr);
    if (m_hDisplayMeta) {
        ::PlayMetaFile(hDC, m_hDisplayMeta);
    } else {
        // A wrapper of our own: the paint DC stays the caller's.
        CDC dc;
        dc.Attach(hDC);
        DrawPlaceholder(&dc);
        dc.Detach();
    }
    ::SetMapMode(hDC, previousMode);
}

void RBaseEnt::DrawFocusFrame(HDC hDC, const RECT& client) {
    const int previousRop = ::SetROP2(hDC, R2_NOT);
    const int previousMode = ::SetMapMode(hDC, MM_TEXT);
    const POINT frame[] = {{client.left, client.top},
                           {client.right - 1, client.top},
                           {client.right - 1, client.bottom - 1},
                           {client.left, client.bottom - 1},
                           {client.left, client.top}};
    ::Polyline(hDC, frame, 5);
    ::SetMapMode(hDC, previousMode);
    ::SetROP2(hDC, previousRop);
}

// A pending reinitialize runs before the rebuild: the image must not be
// built from derived tables older than the settings.
void RBaseEnt::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    if (m_bInReinitCustoms) return;
    const WindowStays stays(*this);
    if (m_bReinitPending) Reinitialize();
    if (!stays()) return;
    ComputeScaleFactors();
    SendMessage(WM_SETREDRAW, FALSE, 0);
    ResetImage(0, 0, 0);
    if (!stays()) return;
    SendMessage(WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(WindowShowing(), nullptr, FALSE);
}

void RBaseEnt::InvalidateFocusRing() {
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    const int inset = m_nLogicalWidth == m_nImageWidth ? 1 : 2;
    const HRGN outer = ::CreateRectRgn(client.left, client.top, client.right, client.bottom);
    const HRGN inner =
        ::CreateRectRgn(client.left + inset, client.top + inset, client.right - inset, client.bottom - inset);
    const HRGN ring = ::CreateRectRgn(0, 0, 0, 0);
    ::CombineRgn(ring, outer, inner, RGN_XOR);
    ::InvalidateRgn(m_hWnd, ring, FALSE);
    for (HRGN region : {outer, inner, ring}) ::DeleteObject(region);
}

void RBaseEnt::OnSetFocus(CWnd*) {
    m_bHasFocus = TRUE;
    InvalidateFocusRing();
    Notify(VXWN_SETFOCUS);
}

void RBaseEnt::OnKillFocus(CWnd*) {
    m_bHasFocus = FALSE;
    InvalidateFocusRing();
    Notify(VXWN_KILLFOCUS);
}

LRESULT RBaseEnt::OnLayout(WPARAM, LPARAM) {
    RECT parent{};
    if (const HWND hParent = ::GetParent(m_hWnd)) ::GetClientRect(hParent, &parent);
    const float xScale = PageScale(parent.right, m_nPageWidth, kPageWidthZero);
    const float yScale = PageScale(parent.bottom, m_nPageHeight, kPageHeightZero);
    const int left = ScalePageUnit(m_rcControl.left, xScale);
    const int right = ScalePageUnit(m_rcControl.right, xScale);
    const int top = ScalePageUnit(m_rcControl.top, yScale);
    const int bottom = ScalePageUnit(m_rcControl.bottom, yScale);
    ::MoveWindow(m_hWnd, left, top, Span(left, right), Span(top, bottom), FALSE);
    return 0;
}

void RBaseEnt::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
    lpMMI->ptMinTrackSize = {kSmallestSide, kSmallestSide};
    CWnd::OnGetMinMaxInfo(lpMMI);
}

void RBaseEnt::OnWindowPosChanging(WINDOWPOS* lpwndpos) {
    if (!(lpwndpos->flags & SWP_NOSIZE)) {
        lpwndpos->cx = std::max(lpwndpos->cx, kSmallestSide);
        lpwndpos->cy = std::max(lpwndpos->cy, kSmallestSide);
    }
    CWnd::OnWindowPosChanging(lpwndpos);
}

void RBaseEnt::SetDeviceSizeFromImage() {
    m_nDeviceWidth = m_nImageWidth;
    m_nDeviceHeight = m_nImageHeight;
}

void RBaseEnt::ReadDeviceCaps(CDC* pDC) {
    if (!pDC || !pDC->GetSafeHdc()) return;
    m_nHorzRes = pDC->GetDeviceCaps(HORZRES);
    m_nVertRes = pDC->GetDeviceCaps(VERTRES);
    m_nLogPixelsX = pDC->GetDeviceCaps(LOGPIXELSX);
    m_nLogPixelsY = pDC->GetDeviceCaps(LOGPIXELSY);
}

void RBaseEnt::InitDeviceMetrics(CDC* pDC) {
    ReadDeviceCaps(pDC);
    SetDeviceSizeFromImage();
    if (m_nLogPixelsX != 0) m_fImageWidthInches = float(m_nDeviceWidth) / float(m_nLogPixelsX);
    if (m_nLogPixelsY != 0) m_fImageHeightInches = float(m_nDeviceHeight) / float(m_nLogPixelsY);
}

void RBaseEnt::ComputeScaleFactors() {
    SetDeviceSizeFromImage();
    if (m_nDeviceWidth != 0) m_fLogicalPerPixelX = float(m_nLogicalWidth) / float(m_nDeviceWidth);
    if (m_nDeviceHeight != 0) m_fLogicalPerPixelY = float(m_nLogicalHeight) / float(m_nDeviceHeight);
}

HWND RBaseEnt::WindowShowing() const { return ::IsWindow(m_hWndHost) ? m_hWndHost : GetSafeHwnd(); }

void RBaseEnt::RepaintNow() {
    const HWND target = WindowShowing();
    ::InvalidateRect(target, nullptr, FALSE);
    ::UpdateWindow(target);
}
