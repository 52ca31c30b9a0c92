// The single-line "EDIT" class: typing, Backspace and Delete, caret and
// selection by keys and mouse, a length limit, read-only, and horizontal
// scrolling with ES_AUTOHSCROLL.
#include <algorithm>

#include "platform/user/control_support.h"
#include "platform/user/message_params.h"

namespace vxp::user {
namespace {

// EditProc looks up a window's state and hands each message to a helper. The text itself lives in
// the window and is read back through WindowTextOf, while EditState adds the selection, the scroll
// position and the flags. Typing, deleting and EM_REPLACESEL meet in ReplaceSelection, which
// stores the new text, moves the caret through Select and then tells the parent. Select clamps
// both ends to the text length, and ReplaceSelection relies on that when it cuts the string, so a
// change of text has to be followed by Select.
constexpr size_t kMaxLimit = 0x7FFFFFFE;
constexpr int kMargin = 2;

struct EditState : ControlBase {
    size_t anchor = 0;  // the fixed end of the selection
    size_t caret = 0;   // the moving end
    size_t limit = 30000;
    // Index of the first character drawn. It stays 0 until the caret would fall outside the
    // visible width.
    size_t firstVisible = 0;
    bool modified = false;
    bool selecting = false;  // mouse held
};

ControlStates<EditState>& States() {
    static ControlStates<EditState> states;
    return states;
}

DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)); }
size_t SelStart(const EditState& s) { return std::min(s.anchor, s.caret); }
size_t SelEnd(const EditState& s) { return std::max(s.anchor, s.caret); }

// Goes straight to DefWindowProc, because sending WM_SETTEXT to the window would run EditProc's
// handler, which clears the modified flag and puts the caret at 0.
void StoreText(HWND hwnd, const std::string& text) {
    DefWindowProc(hwnd, WM_SETTEXT, 0, PointerParam(text.c_str()));
}

int TextWidth(HWND hwnd, const EditState& state, const std::string& text) {
    HDC dc = GetDC(hwnd);
    HGDIOBJ old = state.font ? SelectObject(dc, state.font) : HGDIOBJ();
    SIZE extent{};
    GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    if (old) SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
    return extent.cx;
}

int VisibleWidth(HWND hwnd) {
    RECT client;
    GetClientRect(hwnd, &client);
    return std::max(0, int(client.right - client.left) - 2 * kMargin);
}

// Scrolls by whole characters. With 8-pixel characters, a visible width of 60 and the caret at 10,
// firstVisible steps from 0 to 3, where the seven characters before the caret take 56 pixels. In a
// window with no width the loop ends when firstVisible reaches the caret.
void KeepCaretVisible(HWND hwnd, EditState& state, const std::string& text) {
    state.firstVisible = std::min(state.firstVisible, state.caret);
    while (state.firstVisible < state.caret &&
           TextWidth(hwnd, state, text.substr(state.firstVisible, state.caret - state.firstVisible)) > VisibleWidth(hwnd))
        ++state.firstVisible;
}

void Select(HWND hwnd, EditState& state, size_t anchor, size_t caret) {
    size_t length = WindowTextOf(hwnd).size();
    state.anchor = std::min(anchor, length);
    state.caret = std::min(caret, length);
    KeepCaretVisible(hwnd, state, WindowTextOf(hwnd));
    InvalidateRect(hwnd, nullptr, FALSE);
}

// The selection replaced by `insert`, cut to what the limit (and without
// ES_AUTOHSCROLL, the width) leaves room for; EN_CHANGE when it changed.
void ReplaceSelection(HWND hwnd, EditState& state, std::string insert) {
    std::string text = WindowTextOf(hwnd);
    size_t start = SelStart(state);
    size_t end = SelEnd(state);
    // Selected characters are about to go, so they free room: with a limit of 10 and 9 characters
    // of which 3 are selected, 4 may come in. The inner min keeps the unsigned subtraction from
    // wrapping when the text is already longer than the limit.
    size_t room = state.limit - std::min(state.limit, text.size() - (end - start));
    insert.resize(std::min(insert.size(), room));
    std::string changed = text.substr(0, start) + insert + text.substr(end);
    if (!(StyleOf(hwnd) & ES_AUTOHSCROLL)) {
        // Drops characters from the end of the insertion until the whole line fits. The text that
        // was there before is not shortened.
        while (!insert.empty() && TextWidth(hwnd, state, changed) > VisibleWidth(hwnd)) {
            insert.pop_back();
            changed = text.substr(0, start) + insert + text.substr(end);
        }
    }
    if (changed == text) return;
    StoreText(hwnd, changed);
    state.modified = true;
    Select(hwnd, state, start + insert.size(), start + insert.size());
    // Sent last, so a parent that reads the text, the selection or the modified flag in its
    // handler finds them up to date.
    NotifyParent(hwnd, EN_CHANGE);
}

// With nothing selected, the neighbouring character is selected first and then removed: in "abc"
// with the caret at 2, Backspace sets the anchor to 1 and leaves "ac" with the caret at 1. At the
// start or end of the text there is no neighbour and nothing happens.
void DeleteAround(HWND hwnd, EditState& state, bool backwards) {
    if (state.anchor == state.caret) {
        size_t length = WindowTextOf(hwnd).size();
        if (backwards ? state.caret == 0 : state.caret >= length) return;
        state.anchor = backwards ? state.caret - 1 : state.caret + 1;
    }
    ReplaceSelection(hwnd, state, "");
}

// Picks the gap nearest to x by comparing with the middle of each character. With 8-pixel
// characters and no scrolling, x = 15 is 13 after the margin, past the middle of the second
// character (12) but not of the third (20), so the result is 2.
size_t CharAt(HWND hwnd, const EditState& state, int x) {
    std::string text = WindowTextOf(hwnd);
    for (size_t i = state.firstVisible; i < text.size(); ++i) {
        int left = TextWidth(hwnd, state, text.substr(state.firstVisible, i - state.firstVisible));
        int right = TextWidth(hwnd, state, text.substr(state.firstVisible, i + 1 - state.firstVisible));
        if (x - kMargin < (left + right) / 2) return i;
    }
    return text.size();
}

void KeyDown(HWND hwnd, EditState& state, WPARAM key) {
    bool shift = GetKeyState(VK_SHIFT) < 0;
    size_t length = WindowTextOf(hwnd).size();
    size_t to = state.caret;
    switch (key) {
        // Without Shift, an arrow key first collapses a selection to its edge: for 2 to 5, Left
        // goes to 2 and Right to 5, wherever the caret was.
        case VK_LEFT: to = (!shift && state.anchor != state.caret) ? SelStart(state) : (to > 0 ? to - 1 : 0); break;
        case VK_RIGHT: to = (!shift && state.anchor != state.caret) ? SelEnd(state) : std::min(to + 1, length); break;
        case VK_HOME: to = 0; break;
        case VK_END: to = length; break;
        case VK_DELETE:
            if (!(StyleOf(hwnd) & ES_READONLY)) DeleteAround(hwnd, state, false);
            return;
        default: return;
    }
    // Passing the old anchor extends the selection; passing the target twice leaves a plain caret.
    Select(hwnd, state, shift ? state.anchor : to, to);
}

void Char(HWND hwnd, EditState& state, WPARAM ch) {
    if (StyleOf(hwnd) & ES_READONLY) return;
    // Backspace arrives as a character, unlike Delete, which KeyDown handles. It has to be tested
    // before the line below that drops control characters such as Tab, Enter and Escape.
    if (ch == VK_BACK) {
        DeleteAround(hwnd, state, true);
        return;
    }
    if (ch < 0x20) return;
    ReplaceSelection(hwnd, state, std::string(1, static_cast<char>(ch)));
}

void Paint(HWND hwnd, const EditState& state) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT rect;
    GetClientRect(hwnd, &rect);
    bool readOnly = (StyleOf(hwnd) & ES_READONLY) || !IsWindowEnabled(hwnd);
    HBRUSH brush = ControlBrush(hwnd, dc, readOnly ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT);
    FillRect(dc, &rect, brush);
    std::string text = WindowTextOf(hwnd).substr(std::min(state.firstVisible, WindowTextOf(hwnd).size()));
    RECT textRect{rect.left + kMargin, rect.top, rect.right - kMargin, rect.bottom};
    DrawControlText(dc, hwnd, state.font, text, textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (HasFocus(hwnd)) {
        // The text was already cut at firstVisible, so positions are counted from there. With
        // firstVisible at 3, position 5 measures two characters, and position 2 gives the left
        // edge.
        auto offset = [&](size_t at) {
            return textRect.left + TextWidth(hwnd, state, text.substr(0, at - std::min(at, state.firstVisible)));
        };
        if (state.anchor != state.caret) {
            RECT selection{offset(SelStart(state)), rect.top + 1, offset(SelEnd(state)), rect.bottom - 1};
            InvertRect(dc, &selection);
        }
        int x = offset(state.caret);
        FillSolid(dc, RECT{x, rect.top + 1, x + 1, rect.bottom - 1}, GetSysColor(COLOR_WINDOWTEXT));
    }
    if (IsWindow(hwnd)) EndPaint(hwnd, &ps);
}

LRESULT GetSelection(const EditState& state, WPARAM wParam, LPARAM lParam) {
    if (auto* start = ParamPointer<DWORD>(static_cast<LPARAM>(wParam))) *start = static_cast<DWORD>(SelStart(state));
    if (auto* end = ParamPointer<DWORD>(lParam)) *end = static_cast<DWORD>(SelEnd(state));
    // Each half of the result holds 16 bits, so a position of 70000 is returned as 65535, while
    // the two optional pointers receive the full value.
    return MAKELONG(std::min<size_t>(SelStart(state), 0xFFFF), std::min<size_t>(SelEnd(state), 0xFFFF));
}

void SetSelection(HWND hwnd, EditState& state, WPARAM wParam, LPARAM lParam) {
    // Narrowing to 32 bits first makes 0xFFFFFFFF in a wider parameter count as -1. A start of 0
    // with an end of -1 thus selects the whole text.
    auto start = static_cast<int>(static_cast<LONG>(wParam));
    auto end = static_cast<int>(static_cast<LONG>(lParam));
    size_t length = WindowTextOf(hwnd).size();
    if (start < 0) {
        Select(hwnd, state, state.caret, state.caret);  // -1: no selection
        return;
    }
    size_t to = end < 0 ? length : size_t(end);
    Select(hwnd, state, size_t(start), to);
}

LRESULT CALLBACK EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCDESTROY) {
        States().Forget(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    // This reference keeps the state alive for the whole call, even if a parent notified along the
    // way destroys the window and the entry is forgotten.
    std::shared_ptr<EditState> state = States().Of(hwnd);
    LRESULT result = 0;
    if (HandleFontMessage(*state, hwnd, message, wParam, lParam, result)) return result;
    switch (message) {
        case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        case WM_CHAR: Char(hwnd, *state, wParam); return 0;
        case WM_KEYDOWN: KeyDown(hwnd, *state, wParam); return 0;
        case WM_SETTEXT:
            result = DefWindowProc(hwnd, message, wParam, lParam);
            state->modified = false;
            state->firstVisible = 0;
            // The old positions may lie beyond the new text, so they are reset before the parent
            // hears of the change. The length limit is not applied to text set this way.
            Select(hwnd, *state, 0, 0);
            NotifyParent(hwnd, EN_CHANGE);
            return result;
        case EM_GETSEL: return GetSelection(*state, wParam, lParam);
        case EM_SETSEL: SetSelection(hwnd, *state, wParam, lParam); return 0;
        // ES_READONLY is not consulted here: it stops the keyboard, while a program can still
        // change the text. A null pointer deletes the selection.
        case EM_REPLACESEL:
            ReplaceSelection(hwnd, *state, lParam ? ParamPointer<const char>(lParam) : "");
            return 0;
        case EM_LIMITTEXT:
            state->limit = wParam == 0 || wParam > kMaxLimit ? kMaxLimit : size_t(wParam);
            return 0;
        case EM_GETLIMITTEXT: return static_cast<LRESULT>(state->limit);
        case EM_GETMODIFY: return state->modified;
        case EM_SETMODIFY: state->modified = wParam != 0; return 0;
        case EM_SETREADONLY:
            SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>(wParam ? StyleOf(hwnd) | ES_READONLY : StyleOf(hwnd) & ~ES_READONLY));
            InvalidateRect(hwnd, nullptr, FALSE);
            return TRUE;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            InvalidateRect(hwnd, nullptr, FALSE);
            NotifyParent(hwnd, message == WM_SETFOCUS ? EN_SETFOCUS : EN_KILLFOCUS);
            return 0;
        case WM_LBUTTONDOWN: {
            if (!IsWindowEnabled(hwnd)) return 0;
            SetFocus(hwnd);
            // SetFocus sends focus messages, and the parent's EN_SETFOCUS handler may have
            // destroyed the window.
            if (!IsWindow(hwnd)) return 0;
            size_t at = CharAt(hwnd, *state, GET_X_LPARAM(lParam));
            Select(hwnd, *state, (wParam & MK_SHIFT) ? state->anchor : at, at);
            state->selecting = true;
            // Capture brings the moves and the button release here even when the mouse leaves the
            // window, so the drag can end.
            SetCapture(hwnd);
            return 0;
        }
        case WM_MOUSEMOVE:
            if (state->selecting) Select(hwnd, *state, state->anchor, CharAt(hwnd, *state, GET_X_LPARAM(lParam)));
            return 0;
        case WM_LBUTTONUP:
            if (state->selecting) ReleaseCapture();
            state->selecting = false;
            return 0;
        case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return 0;
        // Paint fills the whole client area, so erasing beforehand would only add flicker.
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: Paint(hwnd, *state); return 0;
        default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

ATOM RegisterEditClass() {
    // The static is initialised on the first call, so the class is registered once and later calls
    // return the same atom.
    static const ATOM atom = RegisterControlClass("EDIT", &EditProc, CS_DBLCLKS, COLOR_WINDOW);
    return atom;
}
}  // namespace vxp::user
