// The attributes of a window: its longs, text, relatives, enabled state,
// class and menu bar, and finding windows by point.
#include <algorithm>
#include <cstring>

#include "platform/user/desktop.h"
#include "platform/user/message_params.h"
#include "platform/user/proc_tokens.h"
#include "platform/user/window.h"
#include "platform/user/window_placement.h"
#include "platform/user/window_tree_edit.h"

namespace vxp::user {
namespace {

// Reads and changes what a window record holds and searches the window tree by relation, control
// id or point. The four window-long calls share GetLong and SetLong, whose token flag selects the
// 32-bit form; text and style changes travel as messages, so the window procedure takes part in
// them. Such messages can destroy the window, so code that needs the record afterwards has to look
// it up again. Parent links, child lists and the top-level list describe one tree, and SetParent
// has to change them together.
constexpr DWORD kErrorInvalidIndex = 1413;

// The whole value must fit, not just its first byte: with 8 extra bytes, index 4 takes a 4-byte
// value but not an 8-byte one. Negative indexes are refused before the cast would make them huge.
bool ExtraRange(const Window& window, int index, size_t bytes) {
    if (index < 0 || static_cast<size_t>(index) + bytes > window.extra.size()) {
        SetLastError(kErrorInvalidIndex);
        return false;
    }
    return true;
}

template <class T>
T ReadExtra(const Window& window, int index) {
    T value{};
    // Copied by bytes because the index need not be aligned for T. A bad range leaves the value
    // zero.
    if (ExtraRange(window, index, sizeof(T))) std::memcpy(&value, window.extra.data() + index, sizeof(T));
    return value;
}

template <class T>
T WriteExtra(Window& window, int index, T value) {
    T old = ReadExtra<T>(window, index);
    if (ExtraRange(window, index, sizeof(T))) std::memcpy(window.extra.data() + index, &value, sizeof(T));
    return old;
}

// Expects a caller that has already checked hwnd, since the first lookup isn't tested.
void ChangeStyle(HWND hwnd, int which, DWORD value) {
    Window* window = FindWindowRecord(hwnd);
    STYLESTRUCT change{which == GWL_STYLE ? window->style : window->exStyle, value};
    SendMessage(hwnd, WM_STYLECHANGING, static_cast<WPARAM>(which), PointerParam(&change));
    // The handler may have destroyed the window, so the earlier pointer can't be used. It may also
    // have edited styleNew, which is why that field is stored and not the value passed in.
    window = FindWindowRecord(hwnd);
    if (window == nullptr) return;
    (which == GWL_STYLE ? window->style : window->exStyle) = change.styleNew;
    SendMessage(hwnd, WM_STYLECHANGED, static_cast<WPARAM>(which), PointerParam(&change));
}

// Window longs as the pointer-sized value; "token" asks for the 32-bit
// form of a window procedure.
LONG_PTR GetLong(HWND hwnd, int index, bool token) {
    Window* window = CheckedWindow(hwnd);
    if (window == nullptr) return 0;
    switch (index) {
        case GWL_WNDPROC:
            return token ? ProcToken(window->proc) : reinterpret_cast<LONG_PTR>(window->proc);
        case GWL_HINSTANCE: return static_cast<LONG_PTR>(window->instance.value);
        // A window without a parent reports its owner here, whatever its style; GetParent is
        // stricter.
        case GWL_HWNDPARENT: return static_cast<LONG_PTR>((window->parent ? window->parent : window->owner).value);
        // Going through LONG extends the sign, so a style with the top bit set, such as WS_POPUP,
        // comes back negative.
        case GWL_STYLE: return static_cast<LONG>(window->style);
        case GWL_EXSTYLE: return static_cast<LONG>(window->exStyle);
        case GWL_USERDATA: return window->userData;
        // One index serves two fields: the control id for a child, the menu for other windows.
        case GWL_ID: return static_cast<LONG_PTR>(window->style & WS_CHILD ? window->id : window->menu.value);
        // Unknown negative indexes end up here too, and ExtraRange turns them into an error.
        default: return token ? ReadExtra<LONG>(*window, index) : ReadExtra<LONG_PTR>(*window, index);
    }
}

LONG_PTR SetLong(HWND hwnd, int index, LONG_PTR value, bool token) {
    Window* window = CheckedWindow(hwnd);
    if (window == nullptr) return 0;
    // Fetched before anything is written, in the same form that the caller uses.
    LONG_PTR old = GetLong(hwnd, index, token);
    switch (index) {
        case GWL_WNDPROC:
            // Through the 32-bit call only a token can name a procedure: a
            // pointer would have lost its upper half.
            if (token && !IsProcToken(value)) {
                SetLastError(ERROR_INVALID_PARAMETER);
                return 0;
            }
            // A value that doesn't resolve leaves the current procedure in place.
            if (WNDPROC proc = ResolveProcValue(value)) window->proc = proc;
            break;
        case GWL_HINSTANCE: window->instance = HINSTANCE(static_cast<uint32_t>(value)); break;
        case GWL_HWNDPARENT:
            // A child's parent is not changed this way; SetParent relinks the tree.
            if (!(window->style & WS_CHILD)) window->owner = HwndParam(static_cast<uintptr_t>(value));
            break;
        case GWL_STYLE:
        // The messages sent here may destroy the window, so its record isn't used after this.
        case GWL_EXSTYLE: ChangeStyle(hwnd, index, static_cast<DWORD>(value)); break;
        case GWL_USERDATA: window->userData = value; break;
        case GWL_ID:
            if (window->style & WS_CHILD)
                window->id = static_cast<UINT_PTR>(value);
            else
                window->menu = HMENU(static_cast<uint32_t>(value));
            break;
        default:
            if (token)
                WriteExtra<LONG>(*window, index, static_cast<LONG>(value));
            else
                WriteExtra<LONG_PTR>(*window, index, value);
            break;
    }
    return old;
}

bool ContainsScreenPoint(const Window& window, POINT point) {
    RECT rect = WindowRectOnScreen(window);
    return PtInRect(&rect, point) != 0;
}

// The deepest visible, enabled window under a screen point, starting from
// the windows in list.
HWND DeepestAt(const std::vector<HWND>& list, POINT point) {
    // The list is topmost first, so the first visible window containing the point settles the
    // search.
    for (HWND hwnd : list) {
        Window* window = FindWindowRecord(hwnd);
        if (window == nullptr || !(window->style & WS_VISIBLE) || !ContainsScreenPoint(*window, point)) continue;
        // A disabled window hands the point to its parent, not to a sibling beneath it. For a
        // top-level window that is no window at all.
        if (window->style & WS_DISABLED) return window->parent;
        RECT client = ClientAreaInWindow(*window);
        POINT origin = WindowOriginOnScreen(*window);
        OffsetRect(&client, origin.x, origin.y);
        // Children are searched only when the point is in the client area; on the frame, the
        // window itself is the answer.
        if (PtInRect(&client, point)) {
            HWND child = DeepestAt(window->children, point);
            if (child) return child;
        }
        return hwnd;
    }
    return HWND();
}

}  // namespace
}  // namespace vxp::user

using namespace vxp::user;

// Only window procedures have a 32-bit token. Other pointer-sized values are cut to their low
// half: user data 0x100000005 reads as 5.
LONG GetWindowLong(HWND hwnd, int index) { return static_cast<LONG>(GetLong(hwnd, index, true)); }
LONG SetWindowLong(HWND hwnd, int index, LONG value) { return static_cast<LONG>(SetLong(hwnd, index, value, true)); }
LONG_PTR GetWindowLongPtr(HWND hwnd, int index) { return GetLong(hwnd, index, false); }
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) { return SetLong(hwnd, index, value, false); }

BOOL SetWindowText(HWND hwnd, LPCSTR text) {
    if (CheckedWindow(hwnd) == nullptr) return FALSE;
    return SendMessage(hwnd, WM_SETTEXT, 0, PointerParam(text)) != 0;
}

int GetWindowText(HWND hwnd, LPSTR buffer, int size) {
    if (buffer == nullptr || size <= 0 || CheckedWindow(hwnd) == nullptr) return 0;
    // Terminated first, so a window procedure that writes nothing leaves an empty string.
    buffer[0] = '\0';
    return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), PointerParam(buffer)));
}

int GetWindowTextLength(HWND hwnd) {
    if (CheckedWindow(hwnd) == nullptr) return 0;
    return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

HWND GetDesktopWindow(void) { return HWND(kDesktopHandle); }

HWND GetParent(HWND hwnd) {
    Window* window = CheckedWindow(hwnd);
    if (window == nullptr) return HWND();
    if (window->style & WS_CHILD) return window->parent;
    // An owner is reported only for a popup; an owned window with neither style yields none.
    return (window->style & WS_POPUP) ? window->owner : HWND();
}

HWND SetParent(HWND hwnd, HWND newParent) {
    Window* window = CheckedWindow(hwnd);
    if (window == nullptr) return HWND();
    // The tree marks a top-level window by an empty parent, so the desktop handle is turned into
    // that.
    if (IsDesktop(newParent)) newParent = HWND();
    // Moving a window under itself or one of its descendants would close a loop in the tree.
    if (newParent && (CheckedWindow(newParent) == nullptr || newParent == hwnd || IsChild(hwnd, newParent)))
        return HWND();
    // A top-level window reports the desktop as its old parent, which keeps success apart from the
    // empty handle of failure.
    HWND old = window->parent ? window->parent : GetDesktopWindow();
    bool visible = (window->style & WS_VISIBLE) != 0;
    if (visible) ShowWindow(hwnd, SW_HIDE);
    // Hiding can run window code, so the record is looked up again.
    window = FindWindowRecord(hwnd);
    if (window == nullptr) return HWND();
    // Needs the old parent, so it has to come before the assignment. The WS_CHILD style is left as
    // it was.
    Unlink(hwnd, window->parent);
    window->parent = newParent;
    LinkAtTop(hwnd, newParent);
    if (visible) ShowWindow(hwnd, SW_SHOWNA);
    return old;
}

// Climbs from hwnd towards the top and stops at the first window without WS_CHILD. A window is not
// its own child, and a stale handle simply gives FALSE.
BOOL IsChild(HWND parent, HWND hwnd) {
    Window* window = FindWindowRecord(hwnd);
    while (window != nullptr && (window->style & WS_CHILD) && window->parent) {
        if (window->parent == parent) return TRUE;
        window = FindWindowRecord(window->parent);
    }
    return FALSE;
}

HWND GetWindow(HWND hwnd, UINT relation) {
    if (IsDesktop(hwnd)) {
        const auto& top = TopLevelWindows();
        return relation == GW_CHILD && !top.empty() ? top.front() : HWND();
    }
    Window* window = CheckedWindow(hwnd);
    if (window == nullptr) return HWND();
    const std::vector<HWND>& siblings = ChildList(window->parent);
    auto at = std::find(siblings.begin(), siblings.end(), hwnd);
    switch (relation) {
        case GW_HWNDFIRST: return siblings.empty() ? HWND() : siblings.front();
        case GW_HWNDLAST: return siblings.empty() ? HWND() : siblings.back();
        // The end test comes first, because stepping past the end iterator is undefined.
        case GW_HWNDNEXT: return at == siblings.end() || at + 1 == siblings.end() ? HWND() : *(at + 1);
        case GW_HWNDPREV: return at == siblings.begin() || at == siblings.end() ? HWND() : *(at - 1);
        case GW_OWNER: return window->owner;
        case GW_CHILD: return window->children.empty() ? HWND() : window->children.front();
        default: SetLastError(ERROR_INVALID_PARAMETER); return HWND();
    }
}

HWND GetNextWindow(HWND hwnd, UINT relation) { return GetWindow(hwnd, relation); }

HWND GetTopWindow(HWND hwnd) {
    if (!hwnd || IsDesktop(hwnd)) return GetWindow(GetDesktopWindow(), GW_CHILD);
    return GetWindow(hwnd, GW_CHILD);
}

int GetDlgCtrlID(HWND hwnd) {
    Window* window = CheckedWindow(hwnd);
    if (window == nullptr || !(window->style & WS_CHILD)) return 0;
    return static_cast<int>(window->id);
}

HWND GetDlgItem(HWND parent, int id) {
    Window* window = CheckedWindow(parent);
    if (window == nullptr) return HWND();
    // Looks at direct children only; when ids repeat, the topmost child wins.
    for (HWND child : window->children)
        if (Window* w = FindWindowRecord(child); w != nullptr && static_cast<int>(w->id) == id) return child;
    SetLastError(1421);  // ERROR_CONTROL_ID_NOT_FOUND
    return HWND();
}

BOOL IsWindowEnabled(HWND hwnd) {
    Window* window = FindWindowRecord(hwnd);
    return window != nullptr && !(window->style & WS_DISABLED);
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Window* window = CheckedWindow(hwnd);
    if (window == nullptr) return FALSE;
    BOOL wasDisabled = (window->style & WS_DISABLED) != 0;
    // Already in the requested state: no WM_ENABLE is sent. The result is the earlier disabled
    // state, so FALSE may also mean a bad handle.
    if (bool(enable) == !wasDisabled) return wasDisabled;
    if (enable) {
        window->style &= ~WS_DISABLED;
    } else {
        // Set before focus and capture are given up, so handlers run by those calls already see
        // the window disabled.
        window->style |= WS_DISABLED;
        // Focus in a descendant is dropped as well, whereas capture is released only if this
        // window itself holds it.
        if (GetFocus() == hwnd || IsChild(hwnd, GetFocus())) SetFocus(HWND());
        if (GetCapture() == hwnd) ReleaseCapture();
    }
    SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

int GetClassName(HWND hwnd, LPSTR buffer, int size) {
    Window* window = CheckedWindow(hwnd);
    if (window == nullptr || buffer == nullptr || size <= 0) return 0;
    // One byte is kept for the terminator: "Button" with size 5 becomes "Butt", and 4 is returned.
    size_t n = std::min(window->windowClass->name.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, window->windowClass->name.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

DWORD GetClassLong(HWND hwnd, int index) {
    Window* window = CheckedWindow(hwnd);
    if (window == nullptr) return 0;
    const WindowClass& cls = *window->windowClass;
    switch (index) {
        case GCL_STYLE: return cls.style;
        // A DWORD can't hold a 64-bit pointer, so the procedure goes out as its token.
        case GCL_WNDPROC: return static_cast<DWORD>(ProcToken(cls.proc));
        case GCL_HCURSOR: return cls.cursor.value;
        case GCL_HBRBACKGROUND: return cls.background.value;
        default: SetLastError(kErrorInvalidIndex); return 0;
    }
}

HMENU GetMenu(HWND hwnd) {
    Window* window = CheckedWindow(hwnd);
    return window == nullptr || (window->style & WS_CHILD) ? HMENU() : window->menu;
}

BOOL SetMenu(HWND hwnd, HMENU menu) {
    Window* window = CheckedWindow(hwnd);
    if (window == nullptr || (window->style & WS_CHILD)) return FALSE;
    // An empty handle passes this test and takes the menu bar away.
    if (menu && !IsMenu(menu)) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    window->menu = menu;
    // The menu bar takes room from the client area, so the frame has to be worked out again.
    FrameChanged(hwnd);
    return TRUE;
}

BOOL DrawMenuBar(HWND hwnd) { return GetMenu(hwnd) ? TRUE : FALSE; }

HWND WindowFromPoint(POINT point) { return DeepestAt(TopLevelWindows(), point); }

HWND ChildWindowFromPointEx(HWND parent, POINT point, UINT flags) {
    Window* window = CheckedWindow(parent);
    if (window == nullptr) return HWND();
    RECT client;
    GetClientRect(parent, &client);
    if (!PtInRect(&client, point)) return HWND();
    POINT screen = point;
    // The bounds test below works in screen coordinates, while the caller's point is relative to
    // the parent's client area.
    ClientToScreen(parent, &screen);
    for (HWND child : window->children) {
        Window* w = FindWindowRecord(child);
        if (w == nullptr) continue;
        if ((flags & CWP_SKIPINVISIBLE) && !(w->style & WS_VISIBLE)) continue;
        if ((flags & CWP_SKIPDISABLED) && (w->style & WS_DISABLED)) continue;
        if ((flags & CWP_SKIPTRANSPARENT) && (w->exStyle & WS_EX_TRANSPARENT)) continue;
        // The search doesn't go below direct children. Hidden and disabled ones count unless the
        // flags skip them, unlike in DeepestAt.
        if (ContainsScreenPoint(*w, screen)) return child;
    }
    return parent;
}

HWND ChildWindowFromPoint(HWND parent, POINT point) { return ChildWindowFromPointEx(parent, point, CWP_ALL); }
