// The dialog keyboard: Tab and Shift+Tab through the tab stops, arrows in a
// group, Enter for the default button, Esc for IDCANCEL, & mnemonics; each
// control's WM_GETDLGCODE says which keys it keeps for itself.
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/user/dialog_manager.h"
#include "platform/user/dialog_state.h"
#include "platform/user/message_params.h"

namespace vxp::user {
namespace {

// Hidden or disabled controls are passed over by tabbing, group moves and mnemonics alike, since
// all of them test with this.
bool Takes(HWND control) { return IsWindowVisible(control) && IsWindowEnabled(control); }
DWORD StyleOf(HWND control) { return static_cast<DWORD>(GetWindowLong(control, GWL_STYLE)); }

// The match ignores case. A class name too long for the buffer arrives cut, which cannot equal the
// short names asked for here.
bool IsClass(HWND control, const char* name) {
    char buffer[32] = {};
    GetClassName(control, buffer, sizeof(buffer));
    return strcasecmp(buffer, name) == 0;
}

// ~0u marks a control that is no button; a masked button style cannot equal it, so callers may
// compare types without checking the class first.
DWORD ButtonType(HWND control) { return IsClass(control, "BUTTON") ? StyleOf(control) & BS_TYPEMASK : ~0u; }

// The next (or previous) control after `from` that satisfies `accept`,
// going round; `from` itself when nothing else does.
template <class Accept>
HWND Step(const std::vector<HWND>& order, HWND from, bool previous, Accept accept) {
    if (order.empty()) return HWND();
    auto at = std::find(order.begin(), order.end(), from);
    // An unknown or null `from` starts just outside the list: with 4 controls, forward starts at 3
    // and tries 0 first, backward starts at 0 and tries 3 first.
    size_t start = at == order.end() ? (previous ? 0 : order.size() - 1) : size_t(at - order.begin());
    // The last step comes back to the start itself, so a lone acceptable control is its own
    // successor, and an order where none is accepted ends in a null handle.
    for (size_t step = 1; step <= order.size(); ++step) {
        // Adding twice the size before subtracting keeps the unsigned index from wrapping below
        // zero: start 0, size 4, step 1 gives 7 % 4 = 3.
        size_t index = previous ? (start + order.size() * 2 - step) % order.size() : (start + step) % order.size();
        if (accept(order[index])) return order[index];
    }
    return HWND();
}

}  // namespace

std::vector<HWND> GroupOf(const std::vector<HWND>& order, HWND from) {
    auto at = std::find(order.begin(), order.end(), from);
    if (at == order.end()) return {};
    auto first = at;
    while (first != order.begin() && !(StyleOf(*first) & WS_GROUP)) --first;
    // The search for the end begins after `from`, because `from` may itself carry WS_GROUP and
    // would otherwise end its own group. With WS_GROUP on A and C in A B C D, B yields A B and C
    // yields C D.
    auto last = at + 1;
    while (last != order.end() && !(StyleOf(*last) & WS_GROUP)) ++last;
    return std::vector<HWND>(first, last);
}

namespace {

UINT DialogCode(HWND control, const MSG& msg) {
    // With no focus no key is claimed, so the dialog handles them all.
    if (!control) return 0;
    return static_cast<UINT>(SendMessage(control, WM_GETDLGCODE, msg.wParam, PointerParam(&msg)));
}

void PressButton(HWND dialog, int id) {
    HWND button = GetDlgItem(dialog, id);
    // A disabled button swallows the press, but a missing one does not: Esc still sends IDCANCEL,
    // with a null handle, in a dialog without a Cancel button.
    if (button && !IsWindowEnabled(button)) return;
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), HandleParam(button));
}

void PressDefault(HWND dialog, HWND focus, UINT focusCode) {
    // These codes mean the focus is on a push button, so Enter presses that one instead of the
    // dialog's default.
    if (focusCode & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
        PressButton(dialog, GetDlgCtrlID(focus));
        return;
    }
    LRESULT defId = SendMessage(dialog, DM_GETDEFID, 0, 0);
    PressButton(dialog, HIWORD(defId) == DC_HASDEFID ? LOWORD(defId) : IDOK);
}

void MoveInGroup(HWND dialog, HWND focus, bool previous) {
    HWND target = GetNextDlgGroupItem(dialog, focus, previous);
    if (!target || target == focus) return;
    FocusControl(target);
    DWORD type = ButtonType(target);
    // Arrowing onto an automatic radio button also selects it; other controls only receive the
    // focus.
    if (type == BS_AUTORADIOBUTTON) SendMessage(target, BM_CLICK, 0, 0);
}

bool HasMnemonic(HWND control, char key) {
    // The extra character leaves room for the terminator; the text is then cut to the length
    // really copied.
    std::string text(static_cast<size_t>(GetWindowTextLength(control)) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowText(control, text.data(), static_cast<int>(text.size()))));
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        // A doubled ampersand is a literal one and both characters are skipped, so "Save && E&xit"
        // answers to x. The first single ampersand decides.
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return std::tolower(static_cast<unsigned char>(text[i + 1])) == std::tolower(static_cast<unsigned char>(key));
    }
    return false;
}

// A label's mnemonic moves to the control after it; a button's presses it.
bool RunMnemonic(HWND dialog, char key) {
    std::vector<HWND> order = DialogControls(dialog);
    auto found = std::find_if(order.begin(), order.end(), [&](HWND c) { return Takes(c) && HasMnemonic(c, key); });
    if (found == order.end()) return false;
    HWND control = *found;
    DWORD type = ButtonType(control);
    if (IsClass(control, "STATIC") || type == BS_GROUPBOX) {
        // The label's own place in the order is the starting point, so the focus goes to the first
        // usable tab stop behind it, wrapping round at the end.
        HWND next = Step(order, control, false, [](HWND c) { return Takes(c) && (StyleOf(c) & WS_TABSTOP); });
        if (next) FocusControl(next);
        return true;
    }
    if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW) {
        PressButton(dialog, GetDlgCtrlID(control));
        return true;
    }
    FocusControl(control);
    // Check boxes and radio buttons are clicked as well as focused; an edit or list only gets the
    // focus.
    if (type != ~0u) SendMessage(control, BM_CLICK, 0, 0);
    return true;
}

bool HandleKeyDown(HWND dialog, const MSG& msg) {
    HWND focus = GetFocus();
    UINT code = DialogCode(focus, msg);
    // Returning false sends the key on to the control through normal dispatch, so this test has to
    // precede the dialog's own keys.
    if (code & DLGC_WANTALLKEYS) return false;
    switch (msg.wParam) {
        case VK_TAB: {
            if (code & DLGC_WANTTAB) return false;
            HWND next = GetNextDlgTabItem(dialog, focus, GetKeyState(VK_SHIFT) < 0);
            if (next) FocusControl(next);
            // Tab counts as handled even when there is nowhere to go, so the focused control does
            // not see it.
            return true;
        }
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            if (code & DLGC_WANTARROWS) return false;
            MoveInGroup(dialog, focus, msg.wParam == VK_LEFT || msg.wParam == VK_UP);
            return true;
        case VK_RETURN: PressDefault(dialog, focus, code); return true;
        case VK_ESCAPE: PressButton(dialog, IDCANCEL); return true;
        default: return false;
    }
}

}  // namespace

bool HandleDialogKey(HWND dialog, const MSG& msg) {
    switch (msg.message) {
        case WM_KEYDOWN: return HandleKeyDown(dialog, msg);
        case WM_CHAR:
            // A plain letter works as a mnemonic only if the focused control does not want
            // characters; WM_SYSCHAR below skips this question, so Alt+letter works from an edit
            // too.
            if (DialogCode(GetFocus(), msg) & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) return false;
            return RunMnemonic(dialog, static_cast<char>(msg.wParam));
        case WM_SYSCHAR: return RunMnemonic(dialog, static_cast<char>(msg.wParam));
        default: return false;
    }
}

int DefaultButtonId(HWND dialog) {
    for (HWND control : DialogControls(dialog))
        if (ButtonType(control) == BS_DEFPUSHBUTTON) return GetDlgCtrlID(control);
    return IDOK;
}

HWND FirstTabStop(HWND dialog) {
    for (HWND control : DialogControls(dialog))
        if (Takes(control) && (StyleOf(control) & WS_TABSTOP)) return control;
    return HWND();
}

void FocusControl(HWND control) {
    SetFocus(control);
    // Focus handlers may destroy the control, hence the second look at it. Controls reporting
    // DLGC_HASSETSEL get their whole text selected.
    if (IsWindow(control) && (SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL))
        SendMessage(control, EM_SETSEL, 0, -1);
}

}  // namespace vxp::user

using namespace vxp::user;

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    if (!IsWindow(dialog)) return HWND();
    return Step(DialogControls(dialog), control, previous != FALSE,
                [](HWND c) { return Takes(c) && (StyleOf(c) & WS_TABSTOP); });
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    if (!IsWindow(dialog)) return HWND();
    // A control outside the dialog has an empty group, and the result is then null.
    std::vector<HWND> group = GroupOf(DialogControls(dialog), control);
    return Step(group, control, previous != FALSE, Takes);
}

BOOL IsDialogMessage(HWND dialog, LPMSG msg) {
    if (msg == nullptr || !IsWindow(dialog) || !msg->hwnd || (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)))
        return FALSE;
    // Keys are tried before translation, so a handled WM_KEYDOWN produces no WM_CHAR. TRUE means
    // the message is used up, whether handled or dispatched here, and the caller must not dispatch
    // it again.
    if (HandleDialogKey(dialog, *msg)) return TRUE;
    TranslateMessage(msg);
    DispatchMessage(msg);
    return TRUE;
}
