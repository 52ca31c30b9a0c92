// CWnd's attachment to its window: the handle maps, creation with the window
// attached before its first message, subclassing, AfxWndProc, and the walk
// up the parents that the application's pre-translation takes.
#include "platform/afx/wnd/wnd.h"

#include <memory>

#include "platform/afx/gdi/handle_map.h"
#include "platform/afx/winapp.h"
#include "platform/user/creation_hook.h"

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

namespace {

void ForgetWnd(CWnd& wnd) { wnd.m_hWnd = HWND(); }

vxp::afx::HandleMap<CWnd>& WndMap() {
    thread_local vxp::afx::HandleMap<CWnd> map(ForgetWnd);
    return map;
}

// The message being handled, for Default(); nested sends stack their own.
thread_local MSG currentMessage{};
// The window object CreateEx is creating, attached by the creation hook.
thread_local CWnd* creating = nullptr;

BOOL WalkPreTranslate(MSG* pMsg) {
    for (HWND hwnd = pMsg->hwnd; hwnd && IsWindow(hwnd);) {
        if (CWnd* wnd = CWnd::FromHandlePermanent(hwnd); wnd != nullptr && wnd->PreTranslateMessage(pMsg))
            return TRUE;
        if (!(GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD)) break;  // up to the top-level window
        hwnd = GetParent(hwnd);
    }
    return FALSE;
}

// The framework's share of the application's pre-translation and idle work.
const bool registeredWithApp = (vxp::afx::SetWindowPreTranslator(&WalkPreTranslate),
                                vxp::afx::AddIdleCleanup(&CWnd::DeleteTempMap), true);

}  // namespace

struct CWndCreation {
    static void Hook(HWND hwnd) {
        CWnd* wnd = creating;
        creating = nullptr;
        if (wnd != nullptr) wnd->AttachCreated(hwnd);
    }
};

CWnd::~CWnd() {
    (void)registeredWithApp;
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this) DestroyWindow();
}

CWnd* PASCAL CWnd::FromHandle(HWND hWnd) {
    if (!hWnd || (!IsWindow(hWnd) && hWnd != ::GetDesktopWindow())) return nullptr;
    return WndMap().Lookup<CWnd>(hWnd.value, [&] {
        auto wrapper = std::make_unique<CWnd>();
        wrapper->m_hWnd = hWnd;
        return wrapper;
    });
}

CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd) { return hWnd ? WndMap().FindPermanent(hWnd.value) : nullptr; }

void PASCAL CWnd::DeleteTempMap() { WndMap().DeleteTemporaries(); }

BOOL CWnd::Attach(HWND hWndNew) {
    if (!hWndNew || m_hWnd || FromHandlePermanent(hWndNew) != nullptr) return FALSE;
    m_hWnd = hWndNew;
    WndMap().AddPermanent(hWndNew.value, this);
    return TRUE;
}

HWND CWnd::Detach() {
    HWND hWnd = m_hWnd;
    if (hWnd) WndMap().RemovePermanent(hWnd.value, this);
    m_hWnd = HWND();
    return hWnd;
}

// Attached and subclassed before the window's first message.
void CWnd::AttachCreated(HWND hWnd) {
    Attach(hWnd);
    auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtr(hWnd, GWL_WNDPROC));
    if (previous != &AfxWndProc) {
        m_pfnSuper = previous;
        SetWindowLongPtr(hWnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc));
    }
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    if (!Attach(hWnd)) return FALSE;
    auto previous = reinterpret_cast<WNDPROC>(SetWindowLongPtr(hWnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    if (previous != &AfxWndProc) m_pfnSuper = previous;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    if (pParent == nullptr) return FALSE;
    HWND item = ::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID));
    return item && SubclassWindow(item);
}

HWND CWnd::UnsubclassWindow() {
    if (m_pfnSuper != nullptr) SetWindowLongPtr(m_hWnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    return Detach();
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam) {
    CREATESTRUCT cs{lpParam, AfxGetInstanceHandle(), nIDorHMenu, hWndParent, nHeight, nWidth, y, x,
                    static_cast<LONG>(dwStyle), lpszWindowName, lpszClassName, dwExStyle};
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    CWnd* outer = creating;
    creating = this;
    vxp::user::CreationHook previousHook = vxp::user::SetCreationHook(&CWndCreation::Hook);
    HWND hWnd = ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y,
                                 cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    vxp::user::SetCreationHook(previousHook);
    creating = outer;
    return hWnd ? TRUE : FALSE;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, pParentWnd != nullptr ? pParentWnd->m_hWnd : HWND(), HMENU(nID), lpParam);
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, void*) {
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

BOOL CWnd::DestroyWindow() {
    if (!m_hWnd) return FALSE;
    return ::DestroyWindow(m_hWnd);
}

const MSG* PASCAL CWnd::GetCurrentMessage() { return &currentMessage; }

LRESULT CWnd::Default() {
    return DefWindowProc(currentMessage.message, currentMessage.wParam, currentMessage.lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND hWnd = m_hWnd ? m_hWnd : currentMessage.hwnd;
    if (m_pfnSuper != nullptr) return ::CallWindowProc(m_pfnSuper, hWnd, message, wParam, lParam);
    return ::DefWindowProc(hWnd, message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

// After WM_NCDESTROY the window object lets go of its window: the previous
// procedure takes the message, then PostNcDestroy (which may delete this).
void CWnd::OnNcDestroy() {
    Default();
    Detach();
    m_pfnSuper = nullptr;
    PostNcDestroy();
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* wnd = CWnd::FromHandlePermanent(hWnd);
    if (wnd == nullptr) return ::DefWindowProc(hWnd, message, wParam, lParam);
    MSG outer = currentMessage;
    currentMessage = MSG{hWnd, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
    LRESULT result = wnd->WindowProc(message, wParam, lParam);  // wnd may be gone now
    currentMessage = outer;
    return result;
}
