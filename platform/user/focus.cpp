// Keyboard focus, activation of top-level windows and the mouse capture.
#include "platform/user/display_bridge.h"
#include "platform/user/message_params.h"
#include "platform/user/window.h"
#include "platform/user/window_events.h"

namespace vxp::user {
namespace {

// One record shared by every function here; a null handle means nobody holds that role. The active
// window is stored as a top-level one, because SetActiveWindow maps its argument through
// TopLevelOf, while focus and capture may sit on children.
struct FocusState {
    HWND focus;
    HWND active;
    HWND capture;
};

FocusState& State() {
    static FocusState state;
    return state;
}

bool IsSelfOrDescendant(HWND hwnd, HWND ancestor) { return hwnd == ancestor || IsChild(ancestor, hwnd); }

// Null or already destroyed windows are skipped, so callers can pass whatever was active before.
// The other window travels in lParam and the minimized state in the high word of wParam.
void Deactivate(HWND old, HWND next) {
    if (!IsWindow(old)) return;
    SendMessage(old, WM_NCACTIVATE, FALSE, 0);
    SendMessage(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, IsIconic(old)), HandleParam(next));
}

void Activate(HWND hwnd, HWND old) {
    SendMessage(hwnd, WM_NCACTIVATE, TRUE, 0);
    SendMessage(hwnd, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, IsIconic(hwnd)), HandleParam(old));
}

}  // namespace

// Gives up whatever the window or its descendants hold: capture first, then focus, then
// activation. Each step sends messages, so the state is read afresh rather than assumed.
void ForgetWindowInput(HWND hwnd) {
    FocusState& state = State();
    if (state.capture && IsSelfOrDescendant(state.capture, hwnd)) ReleaseCapture();
    if (state.focus && IsSelfOrDescendant(state.focus, hwnd)) {
        Window* window = FindWindowRecord(hwnd);
        HWND parent = window != nullptr && (window->style & WS_CHILD) ? window->parent : HWND();
        Window* parentWindow = FindWindowRecord(parent);
        // Only a child window hands the focus to its parent, and not to a parent that is itself
        // being destroyed; otherwise nobody gets it.
        SetFocus(parentWindow != nullptr && !parentWindow->destroying ? parent : HWND());
        // A handler run by SetFocus may have put the focus back inside this window, so it is
        // cleared here without another message.
        if (State().focus && IsSelfOrDescendant(State().focus, hwnd)) State().focus = HWND();
    }
    if (state.active == hwnd) ActivateAnotherWindow(hwnd);
}

namespace {

bool CanTakeActivation(HWND candidate, HWND leaving) {
    Window* w = FindWindowRecord(candidate);
    return candidate != leaving && w != nullptr && !w->destroying && (w->style & WS_VISIBLE) &&
           !(w->style & WS_DISABLED);
}

}  // namespace

// The owner first, as on the system: a window that goes gives the
// activation back to the window it belongs to, not to whichever is on top.
void ActivateAnotherWindow(HWND leaving) {
    if (State().active != leaving) return;
    const Window* leavingWindow = FindWindowRecord(leaving);
    const HWND owner = leavingWindow != nullptr ? leavingWindow->owner : HWND();
    if (owner && CanTakeActivation(owner, leaving)) {
        SetActiveWindow(owner);
        return;
    }
    for (HWND candidate : TopLevelWindows()) {
        if (CanTakeActivation(candidate, leaving)) {
            SetActiveWindow(candidate);
            return;
        }
    }
    // With no successor the state is cleared before the messages go out, so a handler that asks
    // finds no active window.
    State().active = HWND();
    Deactivate(leaving, HWND());
    if (State().focus && IsSelfOrDescendant(State().focus, leaving)) SetFocus(HWND());
}

}  // namespace vxp::user

using namespace vxp::user;

HWND GetFocus(void) { return State().focus; }
HWND GetActiveWindow(void) { return State().active; }
HWND GetForegroundWindow(void) { return State().active; }
BOOL SetForegroundWindow(HWND hwnd) {
    if (!IsWindow(hwnd)) return FALSE;
    SetActiveWindow(hwnd);
    return TRUE;
}
HWND GetCapture(void) { return State().capture; }

HWND SetActiveWindow(HWND hwnd) {
    HWND old = State().active;
    if (hwnd) {
        Window* window = CheckedWindow(hwnd);
        if (window == nullptr) return HWND();
        hwnd = TopLevelOf(hwnd);
    }
    if (hwnd == old) return old;
    // Recorded before any message is sent, so handlers of the deactivation already see the new
    // active window.
    State().active = hwnd;
    Deactivate(old, hwnd);
    // A deactivation handler may have activated another window or destroyed this one; raising and
    // activating it now would contradict the newer state.
    if (!hwnd || State().active != hwnd || !IsWindow(hwnd)) return old;
    // Raises the window in the z-order only; SWP_NOACTIVATE keeps this call from asking for
    // activation again.
    SetWindowPos(hwnd, HWND(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Activate(hwnd, old);
    return old;
}

HWND SetFocus(HWND hwnd) {
    HWND old = State().focus;
    if (hwnd) {
        Window* window = CheckedWindow(hwnd);
        if (window == nullptr) return HWND();
        if (window->destroying) return HWND();
        HWND top = TopLevelOf(hwnd);
        if (State().active != top) SetActiveWindow(top);
        // The activation handlers may have destroyed the window meant to get the focus.
        if (!IsWindow(hwnd)) return HWND();
        old = State().focus;  // activation may have moved it
    }
    if (hwnd == old) return old;
    State().focus = hwnd;
    if (old && IsWindow(old)) SendMessage(old, WM_KILLFOCUS, HandleParam(hwnd), 0);
    // If the WM_KILLFOCUS handler moved the focus elsewhere, the nested call has already told the
    // new holder, and this window must not hear of a focus it lacks.
    if (hwnd && State().focus == hwnd && IsWindow(hwnd)) SendMessage(hwnd, WM_SETFOCUS, HandleParam(old), 0);
    return old;
}

HWND SetCapture(HWND hwnd) {
    HWND old = State().capture;
    if (CheckedWindow(hwnd) == nullptr) return HWND();
    State().capture = hwnd;
    CaptureOnDisplay(hwnd);
    if (old && old != hwnd && IsWindow(old)) SendMessage(old, WM_CAPTURECHANGED, 0, HandleParam(hwnd));
    return old;
}

// The state is cleared before the message, so a WM_CAPTURECHANGED handler that releases again
// finds no capture and sends nothing more.
BOOL ReleaseCapture(void) {
    HWND old = State().capture;
    State().capture = HWND();
    if (old) CaptureOnDisplay(HWND());
    if (old && IsWindow(old)) SendMessage(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}
