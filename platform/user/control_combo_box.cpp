// The "COMBOBOX" class as a drop-down list: a selection field and a popup
// list box that holds the items.  While the list is dropped the combo keeps
// the mouse, so a click on an item picks it and one elsewhere closes up.
#include <algorithm>
#include <optional>
#include <string>

#include "platform/user/control_list_box.h"
#include "platform/user/control_support.h"
#include "platform/user/message_params.h"

namespace vxp::user {
namespace {

struct ComboState : ControlBase {
    HWND list;
    bool dropped = false;
    // What a cancelled list goes back to; -1 stands for no selection.
    int selectionBeforeDrop = -1;
    int droppedHeight = 100;
};

ControlStates<ComboState>& States() {
    static ControlStates<ComboState> states;
    return states;
}

DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)); }
// With no list window it gives CB_ERR, the same -1 a list box returns on failure, so callers need
// one test for both. Current is then -1, as with no selection.
LRESULT ToList(const ComboState& s, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return IsWindow(s.list) ? SendMessage(s.list, message, wParam, lParam) : CB_ERR;
}
int Current(const ComboState& s) { return static_cast<int>(ToList(s, LB_GETCURSEL)); }

// The combo and list box styles have different bit values, so each one is translated by hand.
DWORD ListStyle(DWORD comboStyle) {
    DWORD style = WS_POPUP | WS_BORDER | WS_VSCROLL;
    if (comboStyle & CBS_SORT) style |= LBS_SORT;
    if (comboStyle & CBS_OWNERDRAWFIXED) style |= LBS_OWNERDRAWFIXED;
    if (comboStyle & CBS_OWNERDRAWVARIABLE) style |= LBS_OWNERDRAWVARIABLE;
    if (comboStyle & CBS_HASSTRINGS) style |= LBS_HASSTRINGS;
    return style;
}

// The height of one text line plus 6 pixels for edge and margin: a font 13 high gives 19. A memory
// DC is enough for measuring, and the font is taken out of it before it is deleted.
int FieldHeight(const ComboState& s) {
    HDC dc = CreateCompatibleDC(HDC());
    HGDIOBJ old = s.font ? SelectObject(dc, s.font) : HGDIOBJ();
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);
    if (old) SelectObject(dc, old);
    DeleteDC(dc);
    return metrics.tmHeight + 6;
}

void FitField(HWND hwnd, const ComboState& s) {
    RECT rect;
    GetWindowRect(hwnd, &rect);
    SetWindowPos(hwnd, HWND(), 0, 0, rect.right - rect.left, FieldHeight(s), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT Create(HWND hwnd, ComboState& s, const CREATESTRUCT& cs) {
    // The height given at creation covers field and open list together: 120 with a field of 19
    // leaves 101 for the list. It is worked out here because FitField then shrinks the window to
    // the field alone.
    s.droppedHeight = std::max(cs.cy - FieldHeight(s), 1);
    s.list = CreateWindowEx(WS_EX_TOOLWINDOW, "LISTBOX", "", ListStyle(static_cast<DWORD>(cs.style)), 0, 0,
                            std::max(cs.cx, 1), s.droppedHeight, hwnd, HMENU(), cs.hInstance, nullptr);
    // Returning -1 from WM_CREATE makes the creation of the combo fail.
    if (!s.list) return -1;
    AttachListToCombo(s.list, hwnd);
    FitField(hwnd, s);
    return 0;
}

// Closes the list and keeps the current selection, or puts back the one from before the drop. The
// parent hears CBN_SELENDOK or CBN_SELENDCANCEL first, then CBN_CLOSEUP. Does nothing when the
// list is already closed, so callers need not check.
void CloseUp(HWND hwnd, ComboState& s, bool accept) {
    if (!s.dropped) return;
    // Cleared first because ReleaseCapture below sends WM_CAPTURECHANGED, whose handler would
    // otherwise enter here again and cancel a choice being accepted.
    s.dropped = false;
    ShowWindow(s.list, SW_HIDE);
    if (GetCapture() == hwnd) ReleaseCapture();
    // Arrow keys may have moved the selection while the list was open. A saved -1 clears it again.
    if (!accept && Current(s) != s.selectionBeforeDrop) ToList(s, LB_SETCURSEL, static_cast<WPARAM>(s.selectionBeforeDrop));
    InvalidateRect(hwnd, nullptr, FALSE);
    NotifyParent(hwnd, accept ? CBN_SELENDOK : CBN_SELENDCANCEL);
    if (IsWindow(hwnd)) NotifyParent(hwnd, CBN_CLOSEUP);
}

void DropDown(HWND hwnd, ComboState& s) {
    if (s.dropped || !IsWindow(s.list)) return;
    // Sent before the rows are counted, so a parent can fill the list in its handler. The handler
    // may also destroy the combo, hence the test that follows.
    NotifyParent(hwnd, CBN_DROPDOWN);
    if (!IsWindow(hwnd)) return;
    RECT field;
    GetWindowRect(hwnd, &field);
    int rows = std::max<int>(1, static_cast<int>(ToList(s, LB_GETCOUNT)));
    // Shrinks the list to its rows plus 2 pixels for the border: 3 rows of 13 give 41, while 20
    // rows would need 262 and are held to the dropped height, such as 101. An empty list still
    // shows one row.
    int height = std::min<int>(s.droppedHeight, rows * static_cast<int>(ToList(s, LB_GETITEMHEIGHT)) + 2);
    SetWindowPos(s.list, HWND_TOP, field.left, field.bottom, field.right - field.left, height,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    s.dropped = true;
    // Read after CBN_DROPDOWN, so a selection the parent made in that handler is what a cancel
    // returns to.
    s.selectionBeforeDrop = Current(s);
    if (Current(s) >= 0) ToList(s, LB_SETCARETINDEX, static_cast<WPARAM>(Current(s)));
    SetCapture(hwnd);
}

// Selects an item and reports CBN_SELCHANGE only if the selection differs from before. A pick that
// closes the list is compared with the selection at the time of the drop: open at 2, arrow to 3,
// click 2, and the closing pick sends no change. Its CBN_SELCHANGE comes after CBN_SELENDOK and
// CBN_CLOSEUP.
void Pick(HWND hwnd, ComboState& s, int index, bool closeUp) {
    int before = closeUp ? s.selectionBeforeDrop : Current(s);
    ToList(s, LB_SETCURSEL, static_cast<WPARAM>(index));
    InvalidateRect(hwnd, nullptr, FALSE);
    if (closeUp) CloseUp(hwnd, s, true);
    if (IsWindow(hwnd) && Current(s) != before) NotifyParent(hwnd, CBN_SELCHANGE);
}

// The item of the dropped list under a point of the combo's client area.
int ListItemAt(HWND hwnd, const ComboState& s, POINT point) {
    MapWindowPoints(hwnd, s.list, &point, 1);
    RECT client;
    GetClientRect(s.list, &client);
    // -2 means outside the list and -1 means inside it but on no item. MouseDown closes up on the
    // first and leaves the list open on the second.
    if (!PtInRect(&client, point)) return -2;
    int count = static_cast<int>(ToList(s, LB_GETCOUNT));
    // Starts at the first visible row, since rows scrolled off above cannot be under the point.
    for (int index = static_cast<int>(ToList(s, LB_GETTOPINDEX)); index < count; ++index) {
        RECT item{};
        ToList(s, LB_GETITEMRECT, static_cast<WPARAM>(index), PointerParam(&item));
        if (PtInRect(&item, point)) return index;
    }
    return -1;
}

LRESULT MouseDown(HWND hwnd, ComboState& s, LPARAM lParam) {
    if (!IsWindowEnabled(hwnd)) return 0;
    if (!s.dropped) {
        // Taking the focus runs other handlers, so the window is tested again before the list
        // opens.
        SetFocus(hwnd);
        if (IsWindow(hwnd)) DropDown(hwnd, s);
        return 0;
    }
    int index = ListItemAt(hwnd, s, ParamPoint(lParam));
    if (index >= 0)
        Pick(hwnd, s, index, true);
    else if (index == -2)
        CloseUp(hwnd, s, false);  // outside the list: the field or anywhere else
    return 0;
}

// The arrow keys, Home and End work with the list open or closed and leave it as it is. F4 and
// Enter accept when they close it, and Escape cancels.
LRESULT KeyDown(HWND hwnd, ComboState& s, WPARAM key) {
    int count = static_cast<int>(ToList(s, LB_GETCOUNT));
    int current = Current(s);
    switch (key) {
        case VK_F4: s.dropped ? CloseUp(hwnd, s, true) : DropDown(hwnd, s); return 0;
        case VK_RETURN: CloseUp(hwnd, s, true); return 0;
        case VK_ESCAPE: CloseUp(hwnd, s, false); return 0;
        case VK_UP:
        case VK_DOWN:
        case VK_HOME:
        case VK_END: {
            if (count == 0) return 0;
            int to = key == VK_HOME ? 0 : key == VK_END ? count - 1 : current + (key == VK_UP ? -1 : 1);
            // Keeps the target in range, so a step past the end changes nothing: with 5 items and
            // item 4 current, Down gives 5, clamped back to 4, and no pick follows. With no
            // selection, Down gives -1 + 1 = 0, the first item.
            to = std::clamp(to, 0, count - 1);
            if (current < 0 && key == VK_UP) to = 0;
            if (to != current) Pick(hwnd, s, to, false);
            return 0;
        }
        default: return 0;
    }
}

void PaintField(HWND hwnd, const std::shared_ptr<ComboState>& s) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT rect;
    GetClientRect(hwnd, &rect);
    FillRect(dc, &rect, ControlBrush(hwnd, dc, WM_CTLCOLORLISTBOX));
    DrawEdge3D(dc, rect, true);
    int arrowWidth = GetSystemMetrics(SM_CXVSCROLL);
    RECT arrow{rect.right - 1 - arrowWidth, rect.top + 1, rect.right - 1, rect.bottom - 1};
    FillSolid(dc, arrow, GetSysColor(COLOR_BTNFACE));
    DrawEdge3D(dc, arrow, s->dropped);
    int cx = (arrow.left + arrow.right) / 2;
    int cy = (arrow.top + arrow.bottom) / 2 - 1;
    // Draws the arrow as four rows, each 2 pixels narrower than the one above: 7, 5, 3 and 1.
    for (int row = 0; row < 4; ++row)
        FillSolid(dc, RECT{cx - 3 + row, cy + row, cx + 4 - row, cy + row + 1}, GetSysColor(COLOR_BTNTEXT));
    RECT fieldRect{rect.left + 2, rect.top + 2, arrow.left - 1, rect.bottom - 2};
    int current = Current(*s);
    // The field is highlighted only while the list is closed.
    bool focused = HasFocus(hwnd) && !s->dropped;
    if (StyleOf(hwnd) & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) {
        UINT state = ODS_COMBOBOXEDIT | (focused ? ODS_SELECTED | ODS_FOCUS : 0) | (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED);
        ULONG_PTR data = current >= 0 ? static_cast<ULONG_PTR>(ToList(*s, LB_GETITEMDATA, static_cast<WPARAM>(current))) : 0;
        // With nothing selected the item number is -1 as an unsigned value and the data are 0, so
        // the owner must handle an empty field.
        SendDrawItem(hwnd, dc, ODT_COMBOBOX, static_cast<UINT>(current), ODA_DRAWENTIRE, state, fieldRect, data);
    } else {
        if (focused) FillSolid(dc, fieldRect, GetSysColor(COLOR_HIGHLIGHT));
        SetTextColor(dc, GetSysColor(focused ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        std::string text = WindowTextOf(hwnd);
        RECT textRect{fieldRect.left + 1, fieldRect.top, fieldRect.right, fieldRect.bottom};
        DrawControlText(dc, hwnd, s->font, text, textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    if (IsWindow(hwnd)) EndPaint(hwnd, &ps);
}

std::string CurrentText(const ComboState& s) {
    int current = Current(s);
    if (current < 0) return {};
    // One byte more than the length, for the terminator LB_GETTEXT writes. The next line cuts the
    // string to the count copied, and an error of -1 becomes an empty text.
    std::string text(static_cast<size_t>(std::max<LRESULT>(0, ToList(s, LB_GETTEXTLEN, static_cast<WPARAM>(current)))) + 1, '\0');
    text.resize(static_cast<size_t>(std::max<LRESULT>(0, ToList(s, LB_GETTEXT, static_cast<WPARAM>(current), PointerParam(text.data())))));
    return text;
}

// The combo's own messages that its list answers.
std::optional<UINT> ListMessageFor(UINT message) {
    switch (message) {
        case CB_ADDSTRING: return LB_ADDSTRING;
        case CB_INSERTSTRING: return LB_INSERTSTRING;
        case CB_DELETESTRING: return LB_DELETESTRING;
        case CB_RESETCONTENT: return LB_RESETCONTENT;
        case CB_GETCOUNT: return LB_GETCOUNT;
        case CB_GETCURSEL: return LB_GETCURSEL;
        case CB_SETCURSEL: return LB_SETCURSEL;
        case CB_GETLBTEXT: return LB_GETTEXT;
        case CB_GETLBTEXTLEN: return LB_GETTEXTLEN;
        case CB_FINDSTRING: return LB_FINDSTRING;
        case CB_FINDSTRINGEXACT: return LB_FINDSTRINGEXACT;
        case CB_SELECTSTRING: return LB_SELECTSTRING;
        case CB_GETITEMDATA: return LB_GETITEMDATA;
        case CB_SETITEMDATA: return LB_SETITEMDATA;
        default: return std::nullopt;
    }
}

LRESULT ComboMessage(HWND hwnd, const std::shared_ptr<ComboState>& state, UINT message, WPARAM wParam, LPARAM lParam) {
    ComboState& s = *state;
    if (std::optional<UINT> listMessage = ListMessageFor(message)) {
        LRESULT result = ToList(s, *listMessage, wParam, lParam);
        // Of the messages passed on, these can change what the field shows, so it is repainted.
        // The result is the list's own, and no notification is sent.
        if (message == CB_SETCURSEL || message == CB_RESETCONTENT || message == CB_DELETESTRING ||
            message == CB_SELECTSTRING)
            InvalidateRect(hwnd, nullptr, FALSE);
        return result;
    }
    switch (message) {
        // An index of -1 asks for the selection field, given here without the 6 pixels FieldHeight
        // adds; other indexes get the list's row height.
        case CB_GETITEMHEIGHT: return static_cast<int>(wParam) == -1 ? FieldHeight(s) - 6 : ToList(s, LB_GETITEMHEIGHT);
        case CB_SETITEMHEIGHT: return ToList(s, LB_SETITEMHEIGHT, 0, lParam);
        case CB_SHOWDROPDOWN: wParam ? DropDown(hwnd, s) : CloseUp(hwnd, s, true); return TRUE;
        case CB_GETDROPPEDSTATE: return s.dropped;
        case CB_GETDROPPEDCONTROLRECT: {
            RECT* rect = ParamPointer<RECT>(lParam);
            if (rect == nullptr || !IsWindow(s.list)) return CB_ERR;
            GetWindowRect(s.list, rect);
            return CB_OKAY;
        }
        // The combo's text is that of the selected item and is not stored separately, so it is
        // empty without a selection.
        case WM_GETTEXT: return CopyBounded(CurrentText(s), ParamPointer<char>(lParam), wParam);
        case WM_GETTEXTLENGTH: return static_cast<LRESULT>(CurrentText(s).size());
        case WM_SETTEXT: {
            // Setting the text selects the item that matches it; if none does, the call fails and
            // the selection stays.
            LRESULT found = ToList(s, LB_FINDSTRINGEXACT, WPARAM(-1), lParam);
            if (found < 0) return CB_ERR;
            ToList(s, LB_SETCURSEL, static_cast<WPARAM>(found));
            InvalidateRect(hwnd, nullptr, FALSE);
            return TRUE;
        }
        default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

LRESULT CALLBACK ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCDESTROY) {
        // The handle is copied out before the state is forgotten. The list may already be gone
        // with its owner, so it is tested before being destroyed.
        HWND list = States().Of(hwnd)->list;
        States().Forget(hwnd);
        if (IsWindow(list)) DestroyWindow(list);
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    std::shared_ptr<ComboState> state = States().Of(hwnd);
    LRESULT result = 0;
    if (HandleFontMessage(*state, hwnd, message, wParam, lParam, result)) {
        // The list must use the same font as the field, and the field's height depends on it, so
        // both follow a change.
        if (message == WM_SETFONT) {
            ToList(*state, WM_SETFONT, wParam, lParam);
            FitField(hwnd, *state);
        }
        return result;
    }
    switch (message) {
        case WM_CREATE: return Create(hwnd, *state, *ParamPointer<CREATESTRUCT>(lParam));
        // While the list is open, Enter and Escape must reach the combo; otherwise the dialog
        // manager would use them for its default and Cancel buttons.
        case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS | (state->dropped ? DLGC_WANTALLKEYS : 0);
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: return MouseDown(hwnd, *state, lParam);
        case WM_KEYDOWN: return KeyDown(hwnd, *state, wParam);
        case WM_SYSKEYDOWN:
            // Alt with Up or Down opens or closes the list, through the same path as F4.
            if (wParam == VK_DOWN || wParam == VK_UP) return KeyDown(hwnd, *state, VK_F4);
            return DefWindowProc(hwnd, message, wParam, lParam);
        case WM_KILLFOCUS:
            CloseUp(hwnd, *state, false);
            if (IsWindow(hwnd)) NotifyParent(hwnd, CBN_KILLFOCUS);
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_SETFOCUS:
            NotifyParent(hwnd, CBN_SETFOCUS);
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_CAPTURECHANGED:
            // If another window takes the mouse, outside clicks no longer arrive here, so the list
            // is closed as cancelled.
            if (state->dropped && HwndParam(static_cast<uintptr_t>(lParam)) != hwnd) CloseUp(hwnd, *state, false);
            return 0;
        case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: PaintField(hwnd, state); return 0;
        default: return ComboMessage(hwnd, state, message, wParam, lParam);
    }
}

}  // namespace

ATOM RegisterComboBoxClass() {
    static const ATOM atom = RegisterControlClass("COMBOBOX", &ComboBoxProc, CS_DBLCLKS, COLOR_WINDOW);
    return atom;
}

HWND ComboListOf(HWND combo) {
    char name[16] = {};
    GetClassName(combo, name, sizeof(name));
    // The class name is compared before the state is looked up, so other windows get a null
    // handle. A longer class name is cut to 15 characters and cannot match by accident.
    return IsWindow(combo) && std::string(name) == "COMBOBOX" ? States().Of(combo)->list : HWND();
}

}  // namespace vxp::user
