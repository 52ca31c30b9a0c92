// The "SCROLLBAR" control: the scroll calls on SB_CTL hold its state; the
// person's clicks and keys reach the parent as WM_HSCROLL or WM_VSCROLL with
// the control as lParam.
#include <algorithm>

#include "platform/user/control_support.h"
#include "platform/user/message_params.h"

namespace vxp::user {
namespace {

struct ScrollState : ControlBase {
    // Set by a press on the thumb and cleared by the button's release; Drag ignores mouse messages
    // while it is false.
    bool dragging = false;
    int dragOffset = 0;  // from the thumb's start to the grip point
};

ControlStates<ScrollState>& States() {
    static ControlStates<ScrollState> states;
    return states;
}

bool IsVertical(HWND hwnd) { return (GetWindowLong(hwnd, GWL_STYLE) & SBS_VERT) != 0; }

// Lengths along the bar: the whole, one arrow, the thumb and its start.
struct Layout {
    int length = 0;
    int arrow = 0;
    int thumb = 0;
    int thumbStart = 0;
};

// Reads range, page and position afresh each time, so layout and dragging follow whatever the
// parent last set.
SCROLLINFO Info(HWND hwnd) {
    SCROLLINFO info{sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(hwnd, SB_CTL, &info);
    return info;
}

// Turns the scroll state into pixels along the bar. A vertical bar 16 wide and 200 high has arrows
// of 16 and a track of 168. With range 0 to 99, page 10 and position 45, the thumb is 168 * 10 /
// 100 = 16 long, the span is 90 and the thumb starts at 16 + 152 * 45 / 90 = 92.
Layout LayoutOf(HWND hwnd) {
    RECT client;
    GetClientRect(hwnd, &client);
    bool vertical = IsVertical(hwnd);
    Layout layout;
    layout.length = vertical ? client.bottom : client.right;
    int across = vertical ? client.right : client.bottom;
    // Arrows are square until the bar is shorter than two of them; then they split its length and
    // leave a track of 0 or 1 pixel.
    layout.arrow = std::min(across, layout.length / 2);
    int track = std::max(0, layout.length - 2 * layout.arrow);
    SCROLLINFO info = Info(hwnd);
    int64_t range = int64_t(info.nMax) - info.nMin + 1;
    // Without a page size the thumb is a square as wide as the bar. The 64-bit product keeps a
    // large page from overflowing.
    int thumb = info.nPage > 0 && range > 0 ? static_cast<int>(int64_t(track) * info.nPage / range) : across;
    // A huge range still leaves 8 pixels to grip, but the track's length wins: a track of 5 gives
    // a thumb of 5.
    layout.thumb = std::min(track, std::max(thumb, 8));
    // The number of steps the position can take: the last page's start less nMin. It is held to at
    // least 1 because it is the divisor below.
    int64_t span = std::max<int64_t>(1, range - std::max<int64_t>(int64_t(info.nPage) - 1, 0) - 1);
    int64_t offset = int64_t(info.nPos) - info.nMin;
    layout.thumbStart = layout.arrow + static_cast<int>((track - layout.thumb) * std::clamp<int64_t>(offset, 0, span) / span);
    return layout;
}

// The position shares wParam with the code, so 16 bits of it arrive: 70000 reaches the parent as
// 4464. The parent may destroy the control while handling this, so callers test IsWindow before
// sending again.
void Send(HWND hwnd, int code, int pos = 0) {
    HWND parent = GetParent(hwnd);
    if (!parent) return;
    UINT message = IsVertical(hwnd) ? WM_VSCROLL : WM_HSCROLL;
    SendMessage(parent, message, MAKEWPARAM(code, static_cast<WORD>(pos)), HandleParam(hwnd));
}

// The inverse of LayoutOf's thumbStart, where along is the thumb's wanted start and not the mouse
// point. In the example there, 92 gives (92 - 16) * 90 / 152 = 45.
int PositionAt(HWND hwnd, const Layout& layout, int along) {
    SCROLLINFO info = Info(hwnd);
    int track = layout.length - 2 * layout.arrow - layout.thumb;
    int maxPos = info.nMax - std::max<int>(static_cast<int>(info.nPage) - 1, 0);
    // The thumb fills the track, so there is nothing to divide by and one position to report.
    if (track <= 0) return info.nMin;
    int64_t pos = info.nMin + int64_t(along - layout.arrow) * (maxPos - info.nMin) / track;
    // The mouse can leave the bar during a drag, hence the clamp. The inner max keeps the upper
    // bound from falling below the lower one when the page exceeds the range.
    return static_cast<int>(std::clamp<int64_t>(pos, info.nMin, std::max(info.nMin, maxPos)));
}

LRESULT MouseDown(HWND hwnd, ScrollState& state, LPARAM lParam) {
    if (!IsWindowEnabled(hwnd)) return 0;
    POINT point = ParamPoint(lParam);
    int along = IsVertical(hwnd) ? point.y : point.x;
    Layout layout = LayoutOf(hwnd);
    // The thumb is tested first; what remains is an arrow or the track before or after the thumb.
    if (along >= layout.thumbStart && along < layout.thumbStart + layout.thumb) {
        state.dragging = true;
        state.dragOffset = along - layout.thumbStart;
        // With the capture, moves and the release still arrive when the mouse is outside the bar.
        SetCapture(hwnd);
        return 0;
    }
    int code = along < layout.arrow                   ? SB_LINEUP
               : along >= layout.length - layout.arrow ? SB_LINEDOWN
               : along < layout.thumbStart             ? SB_PAGEUP
                                                       : SB_PAGEDOWN;
    Send(hwnd, code);
    if (IsWindow(hwnd)) Send(hwnd, SB_ENDSCROLL);
    return 0;
}

// Reports where the thumb would be but stores nothing: the thumb moves when the parent sets the
// new position in reply.
LRESULT Drag(HWND hwnd, ScrollState& state, LPARAM lParam, bool release) {
    if (!state.dragging) return 0;
    POINT point = ParamPoint(lParam);
    // Taking off the grip offset keeps the grabbed point under the mouse, so the thumb does not
    // jump at the first move.
    int pos = PositionAt(hwnd, LayoutOf(hwnd), (IsVertical(hwnd) ? point.y : point.x) - state.dragOffset);
    if (!release) {
        Send(hwnd, SB_THUMBTRACK, pos);
        return 0;
    }
    // The drag ends before the parent is told, so a mouse message handled during that notification
    // does not continue it.
    state.dragging = false;
    ReleaseCapture();
    Send(hwnd, SB_THUMBPOSITION, pos);
    if (IsWindow(hwnd)) Send(hwnd, SB_ENDSCROLL);
    return 0;
}

// Both arrow pairs work on either kind of bar, since the left and right codes have the same values
// as the up and down ones.
LRESULT KeyDown(HWND hwnd, WPARAM key) {
    int code = -1;
    switch (key) {
        case VK_UP:
        case VK_LEFT: code = SB_LINEUP; break;
        case VK_DOWN:
        case VK_RIGHT: code = SB_LINEDOWN; break;
        case VK_PRIOR: code = SB_PAGEUP; break;
        case VK_NEXT: code = SB_PAGEDOWN; break;
        case VK_HOME: code = SB_TOP; break;
        case VK_END: code = SB_BOTTOM; break;
        default: return 0;
    }
    Send(hwnd, code);
    if (IsWindow(hwnd)) Send(hwnd, SB_ENDSCROLL);
    return 0;
}

// Builds a rectangle from a stretch along the bar and its full width across, so Paint needs no
// separate vertical case.
RECT Along(HWND hwnd, int from, int to) {
    RECT client;
    GetClientRect(hwnd, &client);
    return IsVertical(hwnd) ? RECT{0, from, client.right, to} : RECT{from, 0, to, client.bottom};
}

void Paint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    Layout layout = LayoutOf(hwnd);
    FillSolid(dc, Along(hwnd, 0, layout.length), GetSysColor(COLOR_SCROLLBAR));
    for (RECT box : {Along(hwnd, 0, layout.arrow), Along(hwnd, layout.length - layout.arrow, layout.length)}) {
        FillSolid(dc, box, GetSysColor(COLOR_BTNFACE));
        DrawEdge3D(dc, box, false);
    }
    // A disabled bar shows its arrows and track without a thumb.
    if (IsWindowEnabled(hwnd) && layout.thumb > 0) {
        RECT thumb = Along(hwnd, layout.thumbStart, layout.thumbStart + layout.thumb);
        FillSolid(dc, thumb, GetSysColor(COLOR_BTNFACE));
        DrawEdge3D(dc, thumb, false);
    }
    EndPaint(hwnd, &ps);
}

LRESULT SetPosition(HWND hwnd, WPARAM pos, LPARAM redraw) {
    LRESULT old = GetScrollPos(hwnd, SB_CTL);
    SetScrollPos(hwnd, SB_CTL, static_cast<int>(pos), redraw != 0);
    if (redraw) InvalidateRect(hwnd, nullptr, FALSE);
    return old;
}

LRESULT CALLBACK ScrollBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Handled before Of(), which would create a fresh record for a window that is going away.
    if (message == WM_NCDESTROY) {
        States().Forget(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    std::shared_ptr<ScrollState> state = States().Of(hwnd);
    LRESULT result = 0;
    if (HandleFontMessage(*state, hwnd, message, wParam, lParam, result)) return result;
    switch (message) {
        case WM_GETDLGCODE: return DLGC_WANTARROWS;
        case WM_LBUTTONDOWN:
        // The class has CS_DBLCLKS, so the second of two quick clicks arrives as a double click
        // and must step the bar too.
        case WM_LBUTTONDBLCLK: return MouseDown(hwnd, *state, lParam);
        case WM_MOUSEMOVE: return Drag(hwnd, *state, lParam, false);
        case WM_LBUTTONUP: return Drag(hwnd, *state, lParam, true);
        case WM_KEYDOWN: return KeyDown(hwnd, wParam);
        case SBM_SETPOS: return SetPosition(hwnd, wParam, lParam);
        case SBM_GETPOS: return GetScrollPos(hwnd, SB_CTL);
        case SBM_SETRANGE: {
            // Read before the range changes, since the answer is the earlier position.
            LRESULT old = GetScrollPos(hwnd, SB_CTL);
            SetScrollRange(hwnd, SB_CTL, static_cast<int>(wParam), static_cast<int>(lParam), FALSE);
            InvalidateRect(hwnd, nullptr, FALSE);
            return old;
        }
        case SBM_GETRANGE: return GetScrollRange(hwnd, SB_CTL, ParamPointer<int>(static_cast<LPARAM>(wParam)), ParamPointer<int>(lParam));
        case SBM_SETSCROLLINFO: {
            LRESULT pos = SetScrollInfo(hwnd, SB_CTL, ParamPointer<SCROLLINFO>(lParam), static_cast<BOOL>(wParam));
            InvalidateRect(hwnd, nullptr, FALSE);
            return pos;
        }
        case SBM_GETSCROLLINFO: return GetScrollInfo(hwnd, SB_CTL, ParamPointer<SCROLLINFO>(lParam));
        case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return 0;
        // Paint covers the whole client area, so erasing first would just add flicker.
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: Paint(hwnd); return 0;
        default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

ATOM RegisterScrollBarClass() {
    static const ATOM atom = RegisterControlClass("SCROLLBAR", &ScrollBarProc, CS_DBLCLKS, COLOR_SCROLLBAR);
    return atom;
}
}  // namespace vxp::user
