// The "BUTTON" class: push and default push buttons, check boxes, radio
// buttons, group boxes and owner-drawn buttons.
#include "platform/user/control_support.h"
#include "platform/user/dialog_manager.h"
#include "platform/user/dialog_state.h"
#include "platform/user/message_params.h"

namespace vxp::user {
namespace {

// Kept per window. The button's type is not stored here but read from the window style each time,
// so BM_SETSTYLE takes effect at once.
struct ButtonState : ControlBase {
    UINT check = BST_UNCHECKED;
    bool pushed = false;
    // True from a mouse press until its release or the loss of the capture. A press by the space
    // bar sets only pushed.
    bool tracking = false;
    UINT pendingAction = 0;  // what an owner-drawn button's next paint is for
};

ControlStates<ButtonState>& States() {
    static ControlStates<ButtonState> states;
    return states;
}

DWORD TypeOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)) & BS_TYPEMASK; }
// The plain radio button's value lies inside this range, so it has to be taken out by name.
bool IsCheckType(DWORD type) { return type >= BS_CHECKBOX && type <= BS_AUTO3STATE && type != BS_RADIOBUTTON; }
bool IsRadioType(DWORD type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }

// Actions are gathered as bits because several changes can come before one WM_PAINT; an
// owner-drawn button then gets them all in a single draw request.
void Redraw(HWND hwnd, ButtonState& state, UINT action) {
    state.pendingAction |= action;
    InvalidateRect(hwnd, nullptr, FALSE);
}

// An auto radio button checked by the person clears the others of its group.
void CheckInGroup(HWND hwnd) {
    HWND parent = GetParent(hwnd);
    // The others are cleared before this one is set, so two buttons of the group are never left
    // checked together by this loop. Plain radio buttons in the group are cleared too.
    for (HWND other : GroupOf(DialogControls(parent), hwnd)) {
        if (other != hwnd && IsRadioType(TypeOf(other))) SendMessage(other, BM_SETCHECK, BST_UNCHECKED, 0);
    }
    SendMessage(hwnd, BM_SETCHECK, BST_CHECKED, 0);
}

// Changes the check mark first and notifies after, so a parent that asks for the state in its
// BN_CLICKED handler reads the new one. Types without automatic behaviour only notify, and their
// parent sets the check itself.
void Activate(HWND hwnd, ButtonState& state) {
    switch (TypeOf(hwnd)) {
        case BS_AUTOCHECKBOX:
            SendMessage(hwnd, BM_SETCHECK, state.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
            break;
        // Cycles unchecked, checked, indeterminate: 0 to 1, 1 to 2, then (2 + 1) % 3 is 0 again.
        case BS_AUTO3STATE: SendMessage(hwnd, BM_SETCHECK, (state.check + 1) % 3, 0); break;
        case BS_AUTORADIOBUTTON: CheckInGroup(hwnd); break;
        default: break;
    }
    if (IsWindow(hwnd)) NotifyParent(hwnd, BN_CLICKED);
}

// Tells the dialog manager how to treat the button, such as which one is the default for Enter.
// Check boxes and owner-drawn buttons report plain DLGC_BUTTON.
UINT DialogCode(HWND hwnd) {
    DWORD type = TypeOf(hwnd);
    if (type == BS_GROUPBOX) return DLGC_STATIC;
    if (IsRadioType(type)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
    if (type == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    if (type == BS_PUSHBUTTON) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    return DLGC_BUTTON;
}

void PaintPush(HDC dc, HWND hwnd, const ButtonState& state, RECT rect, bool isDefault) {
    FillSolid(dc, rect, GetSysColor(COLOR_BTNFACE));
    if (isDefault) {
        FrameRect(dc, &rect, GetSysColorBrush(COLOR_WINDOWFRAME));
        // Shrinks the rectangle so that the 3D edge and the focus mark fall inside the default
        // button's frame.
        InflateRect(&rect, -1, -1);
    }
    DrawEdge3D(dc, rect, state.pushed);
    RECT text = rect;
    // The text moves with the face by one pixel, which gives the pressed look.
    if (state.pushed) OffsetRect(&text, 1, 1);
    DrawControlText(dc, hwnd, state.font, WindowTextOf(hwnd), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (HasFocus(hwnd)) {
        InflateRect(&rect, -3, -3);
        DrawFocusRect(dc, &rect);
    }
}

void PaintCheckBox(HDC dc, RECT box, bool enabled, UINT check) {
    FillSolid(dc, box, GetSysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    DrawEdge3D(dc, box, true);
    if (check == BST_UNCHECKED) return;
    // With the 13-pixel box of PaintCheck, an inset of 3 on each side leaves a mark 7 pixels
    // square.
    InflateRect(&box, -3, -3);
    FillSolid(dc, box, GetSysColor(check == BST_INDETERMINATE ? COLOR_BTNSHADOW : COLOR_WINDOWTEXT));
}

void PaintRadio(HDC dc, RECT box, bool enabled, UINT check) {
    HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    HBRUSH face = CreateSolidBrush(GetSysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, face);
    Ellipse(dc, box.left, box.top, box.right, box.bottom);
    if (check == BST_CHECKED) {
        HBRUSH dot = CreateSolidBrush(GetSysColor(COLOR_WINDOWTEXT));
        SelectObject(dc, dot);
        SelectObject(dc, GetStockObject(NULL_PEN));
        Ellipse(dc, box.left + 4, box.top + 4, box.right - 3, box.bottom - 3);
        // The dot brush must be out of the DC before it is deleted, so the face brush is put back
        // first. The same holds for the pen and face brush below, which are deleted after the old
        // objects return.
        SelectObject(dc, face);
        DeleteObject(dot);
    }
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(face);
}

void PaintCheck(HDC dc, HWND hwnd, const ButtonState& state, RECT rect, bool radio) {
    FillSolid(dc, rect, GetSysColor(COLOR_BTNFACE));
    constexpr int kBox = 13;
    // Centres the box in height: in a control 21 high, (21 - 13) / 2 gives 4, so the box covers
    // rows 4 to 16.
    int top = rect.top + (rect.bottom - rect.top - kBox) / 2;
    RECT box{rect.left, top, rect.left + kBox, top + kBox};
    // A pressed box is filled with the face colour, just as a disabled one is, to show the press.
    bool enabled = IsWindowEnabled(hwnd) && !state.pushed;
    if (radio)
        PaintRadio(dc, box, enabled, state.check);
    else
        PaintCheckBox(dc, box, enabled, state.check);
    RECT text{box.right + 4, rect.top, rect.right, rect.bottom};
    DrawControlText(dc, hwnd, state.font, WindowTextOf(hwnd), text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (HasFocus(hwnd)) DrawFocusRect(dc, &text);
}

void PaintGroupBox(HDC dc, HWND hwnd, const ButtonState& state, RECT rect) {
    std::string text = WindowTextOf(hwnd);
    // The caption is measured in the control's own font, or the frame and label below would not
    // fit the text drawn later.
    HGDIOBJ old = state.font ? SelectObject(dc, state.font) : HGDIOBJ();
    SIZE extent{};
    GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    if (old) SelectObject(dc, old);
    // The frame starts at half the caption's height, so its top line runs behind the middle of the
    // text. The sunken edge with a raised one inside it makes an etched line.
    RECT frame{rect.left, rect.top + extent.cy / 2, rect.right, rect.bottom};
    DrawEdge3D(dc, frame, true);
    InflateRect(&frame, -1, -1);
    DrawEdge3D(dc, frame, false);
    if (text.empty()) return;
    // Wipes the frame line behind the caption with 2 pixels to spare on each side: a text 30 wide
    // clears 8 to 42 and is drawn from 10 to 40.
    RECT label{rect.left + 8, rect.top, rect.left + 8 + extent.cx + 4, rect.top + extent.cy};
    FillSolid(dc, label, GetSysColor(COLOR_BTNFACE));
    OffsetRect(&label, 2, 0);
    DrawControlText(dc, hwnd, state.font, text, label, DT_LEFT | DT_TOP | DT_SINGLELINE);
}

UINT OwnerDrawState(HWND hwnd, const ButtonState& state) {
    return (state.pushed ? ODS_SELECTED : 0) | (HasFocus(hwnd) ? ODS_FOCUS : 0) |
           (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED) | (state.check == BST_CHECKED ? ODS_CHECKED : 0);
}

void Paint(HWND hwnd, const std::shared_ptr<ButtonState>& state) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT rect;
    GetClientRect(hwnd, &rect);
    ControlBrush(hwnd, dc, WM_CTLCOLORBTN);
    DWORD type = TypeOf(hwnd);
    if (type == BS_OWNERDRAW) {
        UINT action = state->pendingAction ? state->pendingAction : ODA_DRAWENTIRE;
        // Cleared before the parent draws, so an action that arrives during the drawing is kept
        // for the next paint. With nothing pending, as when the window is uncovered, the whole
        // button is drawn.
        state->pendingAction = 0;
        SendDrawItem(hwnd, dc, ODT_BUTTON, 0, action, OwnerDrawState(hwnd, *state), rect, 0);
    } else if (type == BS_GROUPBOX) {
        PaintGroupBox(dc, hwnd, *state, rect);
    } else if (IsCheckType(type) || IsRadioType(type)) {
        PaintCheck(dc, hwnd, *state, rect, IsRadioType(type));
    } else {
        PaintPush(dc, hwnd, *state, rect, type == BS_DEFPUSHBUTTON);
    }
    // The parent's drawing code may have destroyed the button.
    if (IsWindow(hwnd)) EndPaint(hwnd, &ps);
}

void Press(HWND hwnd, ButtonState& state, bool pushed) {
    if (state.pushed == pushed) return;
    state.pushed = pushed;
    Redraw(hwnd, state, ODA_SELECT);
}

// A click needs both halves: a press that starts tracking, and a release inside the client area.
// On a button 50 wide, a release at x = 60 lifts it without a click. A double click's second press
// counts as an ordinary one.
LRESULT Mouse(HWND hwnd, ButtonState& state, UINT message, LPARAM lParam) {
    if (TypeOf(hwnd) == BS_GROUPBOX || !IsWindowEnabled(hwnd)) return 0;
    if (message != WM_LBUTTONUP) {
        SetFocus(hwnd);
        // Moving the focus runs other handlers, and one of them may destroy this window.
        if (!IsWindow(hwnd)) return 0;
        SetCapture(hwnd);
        state.tracking = true;
        Press(hwnd, state, true);
        return 0;
    }
    if (!state.tracking) return 0;
    // Must come before ReleaseCapture, which sends WM_CAPTURECHANGED; while tracking is set, that
    // handler takes the change for a cancelled press.
    state.tracking = false;
    ReleaseCapture();
    Press(hwnd, state, false);
    RECT client;
    GetClientRect(hwnd, &client);
    if (PtInRect(&client, ParamPoint(lParam))) Activate(hwnd, state);
    return 0;
}

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCDESTROY) {
        States().Forget(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    // This shared pointer keeps the state alive until the message is done, even if a parent
    // destroys the button from a notification. The helpers can therefore hold plain references to
    // it.
    std::shared_ptr<ButtonState> state = States().Of(hwnd);
    LRESULT result = 0;
    if (HandleFontMessage(*state, hwnd, message, wParam, lParam, result)) return result;
    switch (message) {
        case WM_GETDLGCODE: return DialogCode(hwnd);
        case BM_GETCHECK: return IsCheckType(TypeOf(hwnd)) || IsRadioType(TypeOf(hwnd)) ? state->check : 0;
        case BM_SETCHECK:
            // Only the low two bits count, and setting the same value again causes no repaint.
            if (state->check != static_cast<UINT>(wParam & 3)) {
                state->check = static_cast<UINT>(wParam & 3);
                Redraw(hwnd, *state, ODA_SELECT);
            }
            return 0;
        case BM_GETSTATE:
            // The check value and the flags use separate bits: checked, pushed and focused
            // together give 1 | 4 | 8 = 13.
            return state->check | (state->pushed ? BST_PUSHED : 0) | (HasFocus(hwnd) ? BST_FOCUS : 0);
        case BM_SETSTATE: Press(hwnd, *state, wParam != 0); return 0;
        case BM_SETSTYLE:
            // Replaces the type bits alone; the other style bits stay, and any others in wParam
            // are dropped.
            SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>((GetWindowLong(hwnd, GWL_STYLE) & ~BS_TYPEMASK) |
                                                             (wParam & BS_TYPEMASK)));
            if (LOWORD(lParam)) Redraw(hwnd, *state, ODA_DRAWENTIRE);
            return 0;
        case BM_CLICK:
            if (IsWindowEnabled(hwnd)) Activate(hwnd, *state);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_LBUTTONUP: return Mouse(hwnd, *state, message, lParam);
        case WM_KEYDOWN:
            // Key repeat is harmless, since Press returns early when the button is already down.
            if (wParam == VK_SPACE) Press(hwnd, *state, true);
            return 0;
        case WM_KEYUP:
            // Without the pushed test, a space pressed in another window and released here would
            // click the button.
            if (wParam == VK_SPACE && state->pushed) {
                Press(hwnd, *state, false);
                Activate(hwnd, *state);
            }
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            Redraw(hwnd, *state, ODA_FOCUS);
            if (GetWindowLong(hwnd, GWL_STYLE) & BS_NOTIFY)
                NotifyParent(hwnd, message == WM_SETFOCUS ? BN_SETFOCUS : BN_KILLFOCUS);
            return 0;
        case WM_CAPTURECHANGED:
            // Another window took the mouse, so the press is called off with no click.
            if (state->tracking && HwndParam(static_cast<uintptr_t>(lParam)) != hwnd) {
                state->tracking = false;
                Press(hwnd, *state, false);
            }
            return 0;
        case WM_ENABLE: Redraw(hwnd, *state, ODA_DRAWENTIRE); return 0;
        case WM_SETTEXT:
            // The new text has to be stored before the repaint is asked for, and the result still
            // goes back to the caller.
            result = DefWindowProc(hwnd, message, wParam, lParam);
            Redraw(hwnd, *state, ODA_DRAWENTIRE);
            return result;
        // Reports the background as erased, which avoids a flash before push, check and radio
        // buttons fill their own rectangle.
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: Paint(hwnd, state); return 0;
        default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

ATOM RegisterButtonClass() {
    // The static makes the registration happen once; later calls return the same atom.
    static const ATOM atom = RegisterControlClass("BUTTON", &ButtonProc, CS_DBLCLKS, COLOR_BTNFACE);
    return atom;
}
}  // namespace vxp::user
