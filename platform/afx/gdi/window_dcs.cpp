/*
 * Attaches a window's DC on construction and, on destruction, detaches it before handing it back.
 */
#include "platform/afx/gdi/window_dcs.h"

IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)

CClientDC::CClientDC(HWND hWnd) : m_hWnd(hWnd) {
    if (!Attach(::GetDC(hWnd))) AfxThrowResourceException();
}

// Detach leaves the base destructor nothing to delete; a DC from GetDC must be released instead.
CClientDC::~CClientDC() { ::ReleaseDC(m_hWnd, Detach()); }

CWindowDC::CWindowDC(HWND hWnd) : m_hWnd(hWnd) {
    if (!Attach(::GetWindowDC(hWnd))) AfxThrowResourceException();
}

CWindowDC::~CWindowDC() { ::ReleaseDC(m_hWnd, Detach()); }

CPaintDC::CPaintDC(HWND hWnd) : m_hWnd(hWnd), m_ps{} {
    if (!Attach(::BeginPaint(hWnd, &m_ps))) AfxThrowResourceException();
}

CPaintDC::~CPaintDC() {
    Detach();
    ::EndPaint(m_hWnd, &m_ps);
}
