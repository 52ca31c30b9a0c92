// Window scroll bars: range, page and position, shown while there is
// something to scroll; a bar that appears or vanishes moves the client edge.
#include "platform/user/scroll_bars.h"

#include <algorithm>

#include "platform/user/message_params.h"
#include "platform/user/window.h"
#include "platform/user/window_placement.h"

namespace vxp::user {
namespace {

// Keeps the range, page and position of a window's bars in its record and turns clicks and drags
// into WM_HSCROLL or WM_VSCROLL. SetScrollPos and SetScrollRange both go through SetScrollInfo,
// which stores the masked fields, brings them back into range and, after a range or page change,
// shows or hides the bar through the window's style bits. Clicks and drags leave the stored
// position alone: the window procedure has to answer their messages by setting it. State pointers
// lead into the window record, so each call looks them up afresh.
ScrollBarState* BarState(HWND hwnd, int bar) {
    Window* window = CheckedWindow(hwnd);
    if (window == nullptr) return nullptr;
    // The bar number is the array index, so SB_BOTH is refused here and callers have to split it
    // into two calls.
    if (bar < SB_HORZ || bar > SB_CTL) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return &window->scrollBars[static_cast<size_t>(bar)];
}

// Whatever isn't SB_HORZ counts as vertical, so SetBarVisible deals with SB_CTL and SB_BOTH before
// asking.
DWORD BarStyle(int bar) { return bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL; }

// The last position at which a full page still fits: range 0..99 with page 10 gives 99 - 9 = 90.
// Without a page it is maxPos itself. The result is never below minPos, which std::clamp needs in
// its callers.
int MaxScrollPos(const ScrollBarState& state) {
    int span = state.page > 0 ? static_cast<int>(state.page) - 1 : 0;
    return std::max(state.minPos, state.maxPos - span);
}

// The page is cut first because the highest position depends on it: range 0..99 with page 200
// becomes page 100, which leaves 0 as the sole position. The count is taken in 64 bits since a
// range may span more than an int holds.
void Normalize(ScrollBarState& state) {
    int64_t range = int64_t(state.maxPos) - int64_t(state.minPos) + 1;
    if (range < 0) range = 0;
    state.page = static_cast<UINT>(std::min<int64_t>(state.page, range));
    state.pos = std::clamp(state.pos, state.minPos, MaxScrollPos(state));
}

// Nothing to scroll: the range is empty or fits within a page.
bool NothingToScroll(const ScrollBarState& state) {
    // For range 0..99, page 100 leaves nothing to scroll (100 > 99), while page 99 still leaves
    // positions 0 and 1.
    return state.maxPos <= state.minPos || (state.page > 0 && int64_t(state.page) > int64_t(state.maxPos) - state.minPos);
}

void SetBarVisible(HWND hwnd, int bar, bool visible) {
    Window* window = FindWindowRecord(hwnd);
    if (window == nullptr || bar == SB_CTL) return;
    DWORD style = bar == SB_BOTH ? (WS_HSCROLL | WS_VSCROLL) : BarStyle(bar);
    DWORD next = visible ? (window->style | style) : (window->style & ~style);
    // An unchanged style ends here, so repeated SetScrollInfo calls don't rework the frame each
    // time.
    if (next == window->style) return;
    window->style = next;
    FrameChanged(hwnd);
}

void SendScroll(HWND hwnd, int bar, int code, int pos) {
    UINT message = bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL;
    // The message has room for 16 bits of position: 70000 arrives as 4464. A zero lParam marks a
    // window's own bar as opposed to a scroll bar control.
    SendMessage(hwnd, message, MAKEWPARAM(code, static_cast<WORD>(pos)), 0);
}

// The element of a bar a point falls on: arrows at the ends, the thumb, the
// page areas beside it.
int ElementAt(const Window& window, int bar, POINT inWindow) {
    RECT rect = ScrollBarRect(window, bar);
    const ScrollBarState& state = window.scrollBars[static_cast<size_t>(bar)];
    bool vertical = bar == SB_VERT;
    int length = vertical ? rect.bottom - rect.top : rect.right - rect.left;
    int at = vertical ? inWindow.y - rect.top : inWindow.x - rect.left;
    // On a short bar the arrows share the length: 20 pixels give two arrows of 10 and no track.
    int arrow = std::min(GetSystemMetrics(vertical ? SM_CYVSCROLL : SM_CXHSCROLL), length / 2);
    // The up and down codes have the same values as the left and right ones, so they serve both
    // directions.
    if (at < arrow) return SB_LINEUP;
    if (at >= length - arrow) return SB_LINEDOWN;
    int track = length - 2 * arrow;
    // At least 1, because the thumb's offset is divided by it.
    int range = std::max(1, MaxScrollPos(state) - state.minPos);
    // The thumb takes the page's share of the track, but at least 8 pixels. With a length of 234,
    // arrows of 17, range 0..99 and page 10, the track is 200 and the thumb 20; position 45 of 90
    // puts its start at 17 + 180 * 45 / 90 = 107.
    int thumb = std::max(8, state.page > 0 ? int(int64_t(track) * state.page / (state.maxPos - state.minPos + 1))
                                           : GetSystemMetrics(SM_CYVTHUMB));
    thumb = std::min(thumb, track);
    int thumbStart = arrow + int(int64_t(track - thumb) * (state.pos - state.minPos) / range);
    if (at < thumbStart) return SB_PAGEUP;
    if (at >= thumbStart + thumb) return SB_PAGEDOWN;
    return SB_THUMBPOSITION;
}

}  // namespace

// The client area already leaves out visible bars, so each bar begins where the client ends. With
// both shown, the corner square belongs to neither.
RECT ScrollBarRect(const Window& window, int bar) {
    RECT client = ClientAreaInWindow(window);
    if (bar == SB_VERT && (window.style & WS_VSCROLL))
        return RECT{client.right, client.top, client.right + GetSystemMetrics(SM_CXVSCROLL), client.bottom};
    if (bar == SB_HORZ && (window.style & WS_HSCROLL))
        return RECT{client.left, client.bottom, client.right, client.bottom + GetSystemMetrics(SM_CYHSCROLL)};
    return RECT{0, 0, 0, 0};
}

void ClickScrollBar(HWND hwnd, int bar, POINT screen) {
    Window* window = FindWindowRecord(hwnd);
    if (window == nullptr) return;
    POINT origin = WindowOriginOnScreen(*window);
    POINT inWindow{screen.x - origin.x, screen.y - origin.y};
    int element = ElementAt(*window, bar, inWindow);
    if (element == SB_THUMBPOSITION) return;  // a press on the thumb starts a drag
    // Position 0 is sent because only the thumb codes carry one. The record isn't touched after
    // this send, as a handler may destroy the window.
    SendScroll(hwnd, bar, element, 0);
    SendScroll(hwnd, bar, SB_ENDSCROLL, 0);
}

void DragScrollThumb(HWND hwnd, int bar, int pos) {
    ScrollBarState* state = BarState(hwnd, bar);
    if (state == nullptr) return;
    pos = std::clamp(pos, state->minPos, MaxScrollPos(*state));
    // Stored before the sends, so that a handler can read the full position through SIF_TRACKPOS
    // instead of the 16 bits in the message.
    state->trackPos = pos;
    SendScroll(hwnd, bar, SB_THUMBTRACK, pos);
    SendScroll(hwnd, bar, SB_THUMBPOSITION, pos);
    SendScroll(hwnd, bar, SB_ENDSCROLL, 0);
}

}  // namespace vxp::user

using namespace vxp::user;

int SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO info, BOOL redraw) {
    ScrollBarState* state = BarState(hwnd, bar);
    if (state == nullptr || info == nullptr) return 0;
    if (info->fMask & SIF_RANGE) {
        state->minPos = info->nMin;
        // A reversed range collapses to the single position nMin.
        state->maxPos = std::max(info->nMin, info->nMax);
    }
    if (info->fMask & SIF_PAGE) state->page = info->nPage;
    if (info->fMask & SIF_POS) state->pos = info->nPos;
    // Runs whatever the mask holds: a larger page alone can pull the position back.
    Normalize(*state);
    // Read now, since the WM_NCPAINT below runs the window procedure, which may move the bar or
    // destroy the window.
    int pos = state->pos;
    if (info->fMask & (SIF_RANGE | SIF_PAGE)) {
        bool keep = (info->fMask & SIF_DISABLENOSCROLL) != 0;
        bool nothing = NothingToScroll(*state);
        // With SIF_DISABLENOSCROLL a bar with nothing to scroll stays visible with both arrows
        // disabled; otherwise it is hidden. Any other range or page change enables both arrows
        // again, even those turned off through EnableScrollBar.
        state->disabledArrows = keep && nothing ? ESB_DISABLE_BOTH : ESB_ENABLE_BOTH;
        SetBarVisible(hwnd, bar, keep || !nothing);
    } else if (redraw) {
        // The bar belongs to the frame, which is drawn again at once; the
        // client keeps its pixels, so a caller repaints only what changed.
        if (Window* window = FindWindowRecord(hwnd); window != nullptr && window->redraw && IsReallyVisible(*window))
            SendMessage(hwnd, WM_NCPAINT, 1, 0);
    }
    return pos;
}

BOOL GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO info) {
    ScrollBarState* state = BarState(hwnd, bar);
    if (state == nullptr || info == nullptr) return FALSE;
    // Fields not named in the mask keep what the caller had in them.
    if (info->fMask & SIF_RANGE) {
        info->nMin = state->minPos;
        info->nMax = state->maxPos;
    }
    if (info->fMask & SIF_PAGE) info->nPage = state->page;
    if (info->fMask & SIF_POS) info->nPos = state->pos;
    if (info->fMask & SIF_TRACKPOS) info->nTrackPos = state->trackPos;
    return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
    ScrollBarState* state = BarState(hwnd, bar);
    if (state == nullptr) return 0;
    int old = state->pos;
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, pos, 0};
    SetScrollInfo(hwnd, bar, &info, redraw);
    return old;
}

int GetScrollPos(HWND hwnd, int bar) {
    ScrollBarState* state = BarState(hwnd, bar);
    return state == nullptr ? 0 : state->pos;
}

BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw) {
    // Subtracted in 64 bits to avoid overflow: 0..0x7FFFFFFF passes, -1..0x7FFFFFFF is refused.
    if (int64_t(maxPos) - int64_t(minPos) > 0x7FFFFFFF) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, minPos, maxPos, 0, 0, 0};
    // Checked here because a 0 from SetScrollInfo may be a failure or a genuine position.
    if (BarState(hwnd, bar) == nullptr) return FALSE;
    SetScrollInfo(hwnd, bar, &info, redraw);
    return TRUE;
}

BOOL GetScrollRange(HWND hwnd, int bar, LPINT minPos, LPINT maxPos) {
    ScrollBarState* state = BarState(hwnd, bar);
    if (state == nullptr || minPos == nullptr || maxPos == nullptr) return FALSE;
    *minPos = state->minPos;
    *maxPos = state->maxPos;
    return TRUE;
}

BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
    if (CheckedWindow(hwnd) == nullptr) return FALSE;
    // For SB_CTL the handle is the scroll bar control itself, so the whole window is shown or
    // hidden.
    if (bar == SB_CTL) {
        ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
        return TRUE;
    }
    if (bar != SB_HORZ && bar != SB_VERT && bar != SB_BOTH) return FALSE;
    SetBarVisible(hwnd, bar, show != FALSE);
    return TRUE;
}

BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows) {
    if (bar == SB_BOTH) {
        // Both calls are made before the results are combined; a direct || would skip the vertical
        // bar once the horizontal one had changed.
        BOOL horz = EnableScrollBar(hwnd, SB_HORZ, arrows);
        BOOL vert = EnableScrollBar(hwnd, SB_VERT, arrows);
        return horz || vert;
    }
    ScrollBarState* state = BarState(hwnd, static_cast<int>(bar));
    // FALSE also means that the arrows were already in the requested state.
    if (state == nullptr || state->disabledArrows == arrows) return FALSE;
    state->disabledArrows = arrows;
    return TRUE;
}
