// The DCs of a window: CClientDC (its client area, GetDC), CWindowDC (the
// whole window, GetWindowDC) and CPaintDC (the paint cycle, BeginPaint and
// EndPaint).  Each gives its DC back when destroyed.  They take a window
// handle, or any window object with GetSafeHwnd() (the framework's CWnd);
// no window means the screen for CClientDC and CWindowDC.
#pragma once

#include "platform/afx/gdi/cdc.h"

// The framework is the library's interface to the layer: all of it is exported.
#pragma GCC visibility push(default)

class CClientDC : public CDC {
    DECLARE_DYNAMIC(CClientDC)
public:
    // Throws CResourceException when no DC can be had.
    explicit CClientDC(HWND hWnd);
    template <class Window>
    explicit CClientDC(Window* pWnd) : CClientDC(pWnd ? pWnd->GetSafeHwnd() : HWND()) {}
    ~CClientDC() override;

    HWND m_hWnd;
};

class CWindowDC : public CDC {
    DECLARE_DYNAMIC(CWindowDC)
public:
    explicit CWindowDC(HWND hWnd);
    template <class Window>
    explicit CWindowDC(Window* pWnd) : CWindowDC(pWnd ? pWnd->GetSafeHwnd() : HWND()) {}
    ~CWindowDC() override;

    HWND m_hWnd;
};

class CPaintDC : public CDC {
    DECLARE_DYNAMIC(CPaintDC)
public:
    explicit CPaintDC(HWND hWnd);
    template <class Window>
    explicit CPaintDC(Window* pWnd) : CPaintDC(pWnd->GetSafeHwnd()) {}
    ~CPaintDC() override;

    HWND m_hWnd;
    PAINTSTRUCT m_ps;
};

#pragma GCC visibility pop
