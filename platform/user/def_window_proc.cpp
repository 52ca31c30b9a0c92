// DefWindowProc: the system's default answer to each message.
#include <algorithm>
#include <cstring>

#include "platform/user/desktop.h"
#include "platform/user/display_bridge.h"
#include "platform/user/message_params.h"
#include "platform/user/nonclient_paint.h"
#include "platform/user/scroll_bars.h"
#include "platform/user/window.h"
#include "platform/user/window_placement.h"

namespace vxp::user {
namespace {

// Gives each message a window procedure passes on its default result, changing the window's record
// or calling other window functions on the way. DefWindowProc finds the record by handle, then a
// switch answers on the spot or hands over to a helper above it. Cursor, wheel and mouse-activate
// messages go from a child to its parent by SendMessage, so they can climb several levels. Sending
// a message or destroying a window can run program code that removes the record, so a record found
// before such a call must be looked up again before further use.
LRESULT HitTest(const Window& window, POINT screen) {
    RECT whole = WindowRectOnScreen(window);
    if (!PtInRect(&whole, screen)) return HTNOWHERE;
    POINT origin = WindowOriginOnScreen(window);
    // The client and scroll bar rectangles are relative to the window's corner, so the screen
    // point is moved there first.
    POINT at{screen.x - origin.x, screen.y - origin.y};
    RECT client = ClientAreaInWindow(window);
    if (PtInRect(&client, at)) return HTCLIENT;
    for (int bar : {SB_VERT, SB_HORZ}) {
        RECT rect = ScrollBarRect(window, bar);
        if (PtInRect(&rect, at)) return bar == SB_VERT ? HTVSCROLL : HTHSCROLL;
    }
    // WS_CAPTION is two style bits, so both must be set; a plain border has just one of them.
    if ((window.style & WS_CAPTION) == WS_CAPTION && at.y < client.top) {
        RECT insets = NonClientInsets(window);
        // The left inset stands for the frame's thickness at the top, as the top inset would
        // include the caption. With an inset of 4 and a caption of 18, y from 4 to 21 is the
        // caption, and from 22 down to the client area the menu.
        int captionBottom = insets.left + GetSystemMetrics(SM_CYCAPTION);
        if (at.y >= insets.left && at.y < captionBottom) return HTCAPTION;
        if (at.y >= captionBottom && window.menu) return HTMENU;
    }
    return HTBORDER;
}

LRESULT CopyText(const Window& window, WPARAM size, LPARAM buffer) {
    char* out = ParamPointer<char>(buffer);
    // A size of 0 must leave here, since the subtraction below would wrap round to a huge count.
    if (out == nullptr || size == 0) return 0;
    // The size counts the terminator: "Window" into 5 bytes gives "Wind" and returns 4.
    size_t n = std::min(window.text.size(), static_cast<size_t>(size) - 1);
    std::memcpy(out, window.text.data(), n);
    out[n] = '\0';
    return static_cast<LRESULT>(n);
}

// A child asks its parent first; the parent's TRUE ends the search.
LRESULT SetCursorMessage(HWND hwnd, const Window& window, WPARAM wParam, LPARAM lParam) {
    if ((window.style & WS_CHILD) && window.parent) {
        if (SendMessage(window.parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
        // The parent's handler may have destroyed this window, so its record is fetched afresh
        // below and the reference passed in is not used again.
        if (!IsWindow(hwnd)) return TRUE;
    }
    Window* self = FindWindowRecord(hwnd);
    if (self == nullptr) return TRUE;
    // Hit codes can be negative: HTERROR is -2 but arrives as 65534 in the low word, so the sign
    // has to be restored.
    SHORT hit = static_cast<SHORT>(LOWORD(lParam));
    if (hit == HTCLIENT) {
        // FALSE leaves the cursor as it is, for a class that sets its own.
        if (!self->windowClass->cursor) return FALSE;
        SetCursor(self->windowClass->cursor);
        return TRUE;
    }
    if (hit == HTERROR) return FALSE;
    SetCursor(LoadCursor(HINSTANCE(), IDC_ARROW));
    return TRUE;
}

// The added one keeps zero free to mean no brush: 1 gives colour 0, 16 gives colour 15, and a
// value above COLOR_COUNT is taken as a real brush handle.
HBRUSH BackgroundBrush(const WindowClass& cls) {
    // A class may name a system colour as COLOR_x + 1 in place of a brush.
    if (cls.background.value > 0 && cls.background.value <= COLOR_COUNT)
        return GetSysColorBrush(static_cast<int>(cls.background.value) - 1);
    return cls.background;
}

// Returning 0 for a class with no brush says the background is still to be erased.
LRESULT EraseBackground(const Window& window, HDC dc) {
    HBRUSH brush = BackgroundBrush(*window.windowClass);
    if (!brush) return 0;
    RECT clip;
    GetClipBox(dc, &clip);
    FillRect(dc, &clip, brush);
    return 1;
}

// The empty pair validates the update region; without it the window would stay due for painting
// and WM_PAINT would keep coming.
LRESULT Paint(HWND hwnd) {
    PAINTSTRUCT ps;
    if (BeginPaint(hwnd, &ps)) EndPaint(hwnd, &ps);
    return 0;
}

// The text background and the returned brush share one colour, so the text shows no boxes against
// the control. The brush is the system's and is not the caller's to delete.
LRESULT ColorMessage(HDC dc, UINT message) {
    bool window = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(window ? COLOR_WINDOW : COLOR_BTNFACE));
    return HandleParam(GetSysColorBrush(window ? COLOR_WINDOW : COLOR_BTNFACE));
}

// The WS_CHILD test ends the climb at a top-level window, even if it has a parent set.
LRESULT PassToParent(const Window& window, UINT message, WPARAM wParam, LPARAM lParam) {
    if ((window.style & WS_CHILD) && window.parent) return SendMessage(window.parent, message, wParam, lParam);
    return 0;
}

}  // namespace
}  // namespace vxp::user

using namespace vxp::user;

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = FindWindowRecord(hwnd);
    if (window == nullptr) return 0;
    switch (message) {
        case WM_NCCREATE: {
            const CREATESTRUCT* cs = ParamPointer<const CREATESTRUCT>(lParam);
            if (cs != nullptr && cs->lpszName != nullptr) window->text = cs->lpszName;
            return TRUE;
        }
        case WM_NCCALCSIZE: return 0;
        case WM_NCHITTEST: return HitTest(*window, ParamPoint(lParam));
        case WM_NCPAINT: PaintNonClient(hwnd); return 0;
        case WM_NCACTIVATE: return TRUE;
        case WM_SETTEXT:
            window->text = lParam != 0 ? ParamPointer<const char>(lParam) : "";
            ShowOnDisplay(hwnd);
            return TRUE;
        case WM_GETTEXT: return CopyText(*window, wParam, lParam);
        case WM_GETTEXTLENGTH: return static_cast<LRESULT>(window->text.size());
        // The record may be gone after this call, so nothing reads it afterwards.
        case WM_CLOSE: DestroyWindow(hwnd); return 0;
        case WM_PAINT: return Paint(hwnd);
        case WM_ERASEBKGND: return EraseBackground(*window, HDC(static_cast<uint32_t>(wParam)));
        case WM_WINDOWPOSCHANGED: SendSizeAndMoveAfterPlacement(hwnd, *ParamPointer<const WINDOWPOS>(lParam)); return 0;
        case WM_ACTIVATE:
            // The high word is nonzero for a minimized window, which is activated without taking
            // the focus.
            if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) SetFocus(hwnd);
            return 0;
        case WM_MOUSEACTIVATE: {
            LRESULT answer = PassToParent(*window, message, wParam, lParam);
            // A nonzero answer from the parent wins, so it can refuse activation for its children.
            return answer ? answer : MA_ACTIVATE;
        }
        case WM_SETCURSOR: return SetCursorMessage(hwnd, *window, wParam, lParam);
        case WM_MOUSEWHEEL: return PassToParent(*window, message, wParam, lParam);
        case WM_NCLBUTTONDOWN:
            if (wParam == HTVSCROLL || wParam == HTHSCROLL)
                ClickScrollBar(hwnd, wParam == HTVSCROLL ? SB_VERT : SB_HORZ, ParamPoint(lParam));
            return 0;
        case WM_SETREDRAW:
            window->redraw = wParam != 0;
            return 0;
        case WM_CANCELMODE:
            // Capture held by another window is left alone.
            if (GetCapture() == hwnd) ReleaseCapture();
            return 0;
        case WM_CTLCOLORMSGBOX:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORSTATIC: return ColorMessage(HDC(static_cast<uint32_t>(wParam)), message);
        default: return 0;
    }
}
