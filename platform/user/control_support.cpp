/*
 * Gives the control classes their common ways to talk to a parent, draw and register.
 * Notifications, colour requests and owner-draw requests go out through SendMessage, so the parent
 * has finished its work, and may have destroyed the control, when these functions return. A
 * control's paint code usually asks ControlBrush for the background first, which also sets the
 * colours on the DC, and then draws with the helpers here. Fonts and brushes received from outside
 * are used but not deleted.
 */
#include "platform/user/control_support.h"

#include <algorithm>
#include <cstring>

#include "platform/user/message_params.h"
#include "platform/user/window_class.h"

namespace vxp::user {

void NotifyParent(HWND control, UINT code) {
    HWND parent = GetParent(control);
    if (!parent) return;
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code), HandleParam(control));
}

// The caller must not delete the result: it belongs to the parent or to the system.
HBRUSH ControlBrush(HWND control, HDC dc, UINT ctlColorMessage) {
    bool window = ctlColorMessage == WM_CTLCOLOREDIT || ctlColorMessage == WM_CTLCOLORLISTBOX;
    // Defaults go onto dc before the parent is asked, so whatever colours the parent sets replace
    // them.
    SetTextColor(dc, GetSysColor(IsWindowEnabled(control) ? (window ? COLOR_WINDOWTEXT : COLOR_BTNTEXT) : COLOR_GRAYTEXT));
    SetBkColor(dc, GetSysColor(window ? COLOR_WINDOW : COLOR_BTNFACE));
    HWND parent = GetParent(control);
    LRESULT brush = parent ? SendMessage(parent, ctlColorMessage, HandleParam(dc), HandleParam(control)) : 0;
    // Set again after the parent's answer, so a disabled control stays grey whatever text colour
    // the parent chose.
    if (!IsWindowEnabled(control)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    if (brush != 0) return HBRUSH(static_cast<uint32_t>(brush));
    return GetSysColorBrush(window ? COLOR_WINDOW : COLOR_BTNFACE);
}

// The font is stored and not owned. The result is written only when the answer is true.
bool HandleFontMessage(ControlBase& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_SETFONT) {
        state.font = HFONT(static_cast<uint32_t>(wParam));
        // The low word of lParam is the sender's request to redraw at once.
        if (LOWORD(lParam)) InvalidateRect(hwnd, nullptr, TRUE);
        result = 0;
        return true;
    }
    if (message == WM_GETFONT) {
        result = HandleParam(state.font);
        return true;
    }
    return false;
}

void FillSolid(HDC dc, const RECT& rect, COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

// Draws one-pixel lines inside the rectangle. The bottom and right lines come last, so they own
// the corners they share with the left and top lines.
void DrawEdge3D(HDC dc, RECT rect, bool sunken) {
    COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    COLORREF dark = GetSysColor(COLOR_BTNSHADOW);
    COLORREF topLeft = sunken ? dark : light;
    COLORREF bottomRight = sunken ? light : dark;
    FillSolid(dc, RECT{rect.left, rect.top, rect.right, rect.top + 1}, topLeft);
    FillSolid(dc, RECT{rect.left, rect.top, rect.left + 1, rect.bottom}, topLeft);
    FillSolid(dc, RECT{rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottomRight);
    FillSolid(dc, RECT{rect.right - 1, rect.top, rect.right, rect.bottom}, bottomRight);
}

void DrawControlText(HDC dc, HWND control, HFONT font, const std::string& text, RECT rect, UINT format) {
    // Without a font the text uses the one already selected in dc, and nothing has to be put back.
    HGDIOBJ oldFont = font ? SelectObject(dc, font) : HGDIOBJ();
    int oldMode = SetBkMode(dc, TRANSPARENT);
    if (!IsWindowEnabled(control)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawText(dc, text.c_str(), static_cast<int>(text.size()), &rect, format);
    SetBkMode(dc, oldMode);
    if (oldFont) SelectObject(dc, oldFont);
}

std::string WindowTextOf(HWND hwnd) {
    // One extra character holds the terminator that GetWindowText writes; the resize then drops
    // it. For "OK" the buffer is 3 long and the final text 2.
    std::string text(static_cast<size_t>(std::max(GetWindowTextLength(hwnd), 0)) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowText(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

// With size 4, "General" becomes "Gen" plus the terminator and the answer is 3. A null buffer or
// size 0 is left untouched and gives 0.
LRESULT CopyBounded(const std::string& text, char* out, size_t size) {
    if (out == nullptr || size == 0) return 0;
    size_t n = std::min(text.size(), size - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    return static_cast<LRESULT>(n);
}

void SendDrawItem(HWND control, HDC dc, UINT type, UINT itemId, UINT action, UINT state, RECT rect, ULONG_PTR data) {
    HWND parent = GetParent(control);
    if (!parent) return;
    // Lives on the stack, so the parent may use it only until SendMessage returns.
    DRAWITEMSTRUCT item{type, static_cast<UINT>(GetDlgCtrlID(control)), itemId, action, state, control, dc, rect, data};
    SendMessage(parent, WM_DRAWITEM, static_cast<WPARAM>(GetDlgCtrlID(control)), PointerParam(&item));
}

bool HasFocus(HWND hwnd) { return GetFocus() == hwnd; }

ATOM RegisterControlClass(const char* name, WNDPROC proc, UINT style, int background) {
    WNDCLASSEX wc{};
    wc.cbSize = sizeof(wc);
    // A global class can be used by every module in the process, not just the one that registered
    // it.
    wc.style = style | CS_GLOBALCLASS;
    wc.lpfnWndProc = proc;
    wc.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
    // A class background given as a system colour is its index plus one; COLOR_SCROLLBAR is 0 and
    // would otherwise read as no brush.
    wc.hbrBackground = HBRUSH(static_cast<uint32_t>(background + 1));
    wc.lpszClassName = name;
    return RegisterSystemClass(wc);
}

}  // namespace vxp::user
