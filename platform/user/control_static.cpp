// The "STATIC" class: labels, filled and framed rectangles, and icons.
#include "platform/user/control_support.h"
#include "platform/user/message_params.h"

namespace vxp::user {
namespace {

struct StaticState : ControlBase {
    // Borrowed: STM_SETICON hands the previous icon back to the caller, and the control destroys
    // neither.
    HICON icon;
};

ControlStates<StaticState>& States() {
    static ControlStates<StaticState> states;
    return states;
}


// SS_NOPREFIX lies outside the type bits, so it combines with each alignment: SS_RIGHT with it
// gives right-aligned, wrapped text in which "&" is drawn as it stands.
UINT TextFormat(DWORD style) {
    UINT format = (style & SS_NOPREFIX) ? DT_NOPREFIX : 0;
    switch (style & SS_TYPEMASK) {
        case SS_CENTER: return format | DT_CENTER | DT_WORDBREAK;
        case SS_RIGHT: return format | DT_RIGHT | DT_WORDBREAK;
        case SS_SIMPLE:
        case SS_LEFTNOWORDWRAP: return format | DT_LEFT | DT_SINGLELINE;
        // SS_LEFT has the value 0 and lands here, so plain labels wrap.
        default: return format | DT_LEFT | DT_WORDBREAK;
    }
}

void Paint(HWND hwnd, const StaticState& state) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT rect;
    GetClientRect(hwnd, &rect);
    // Asked for whatever the style, so the parent receives WM_CTLCOLORSTATIC even for rectangles
    // that ignore the brush. The call also puts the text colours on dc, which the label case below
    // relies on.
    HBRUSH background = ControlBrush(hwnd, dc, WM_CTLCOLORSTATIC);
    DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    switch (style & SS_TYPEMASK) {
        case SS_BLACKRECT: FillSolid(dc, rect, GetSysColor(COLOR_WINDOWFRAME)); break;
        case SS_GRAYRECT: FillSolid(dc, rect, GetSysColor(COLOR_BTNSHADOW)); break;
        case SS_WHITERECT: FillSolid(dc, rect, GetSysColor(COLOR_WINDOW)); break;
        case SS_BLACKFRAME: FrameRect(dc, &rect, GetSysColorBrush(COLOR_WINDOWFRAME)); break;
        case SS_ICON:
            FillRect(dc, &rect, background);
            // An SS_ICON control without an icon shows just its background.
            if (state.icon) DrawIcon(dc, 0, 0, state.icon);
            break;
        case SS_OWNERDRAW: SendDrawItem(hwnd, dc, ODT_STATIC, 0, ODA_DRAWENTIRE, 0, rect, 0); break;
        default:
            FillRect(dc, &rect, background);
            DrawControlText(dc, hwnd, state.font, WindowTextOf(hwnd), rect, TextFormat(style));
            break;
    }
    // The parent runs code during the colour and owner-draw messages and may destroy the control
    // there; painting is ended only for a window that still exists.
    if (IsWindow(hwnd)) EndPaint(hwnd, &ps);
}

LRESULT CALLBACK StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Must come before Of(), which would make a new record for the dying window.
    if (message == WM_NCDESTROY) {
        States().Forget(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    std::shared_ptr<StaticState> state = States().Of(hwnd);
    LRESULT result = 0;
    if (HandleFontMessage(*state, hwnd, message, wParam, lParam, result)) return result;
    switch (message) {
        case WM_GETDLGCODE: return DLGC_STATIC;
        case STM_SETICON: {
            HICON old = state->icon;
            state->icon = HICON(static_cast<uint32_t>(wParam));
            InvalidateRect(hwnd, nullptr, TRUE);
            return HandleParam(old);
        }
        case STM_GETICON: return HandleParam(state->icon);
        case WM_LBUTTONDOWN:
            // Without SS_NOTIFY a click is swallowed and the parent hears nothing.
            if (GetWindowLong(hwnd, GWL_STYLE) & SS_NOTIFY) NotifyParent(hwnd, STN_CLICKED);
            return 0;
        case WM_SETTEXT:
        case WM_ENABLE:
            // The default handling runs first, so the repaint finds the new text or enabled state
            // in place.
            result = DefWindowProc(hwnd, message, wParam, lParam);
            InvalidateRect(hwnd, nullptr, TRUE);
            return result;
        // Reports the background as erased, leaving the filling to Paint.
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: Paint(hwnd, *state); return 0;
        default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

ATOM RegisterStaticClass() {
    static const ATOM atom = RegisterControlClass("STATIC", &StaticProc, 0, COLOR_BTNFACE);
    return atom;
}
}  // namespace vxp::user
