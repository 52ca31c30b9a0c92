// The tab control of property sheets: a row of tabs with texts, the current
// one raised; a click asks the parent first (TCN_SELCHANGING, which it may
// refuse) and then tells it (TCN_SELCHANGE), both by WM_NOTIFY.
#include <algorithm>
#include <vector>

#include "platform/user/control_support.h"
#include "platform/user/message_params.h"

namespace vxp::user {
namespace {

// Space on each side of a tab's text, and the total added to the text's height.
constexpr int kTabPadding = 6;

struct Tab {
    std::string text;
    LPARAM param = 0;
};

struct TabState : ControlBase {
    std::vector<Tab> tabs;
    // An index into tabs, or -1 when there are none. Insert selects the first tab added, and the
    // delete messages keep the index within the list.
    int current = -1;
};

ControlStates<TabState>& States() {
    static ControlStates<TabState> states;
    return states;
}

// The width belongs to the text, the height to the font, so tabs with different or empty texts are
// equally high.
SIZE TextSize(HWND hwnd, const TabState& s, const std::string& text) {
    HDC dc = GetDC(hwnd);
    HGDIOBJ old = s.font ? SelectObject(dc, s.font) : HGDIOBJ();
    SIZE extent{};
    GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);
    // The old font goes back before the DC is released, so the control's font is not left selected
    // in it.
    if (old) SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
    return SIZE{extent.cx, metrics.tmHeight};
}

int RowHeight(HWND hwnd, const TabState& s) { return TextSize(hwnd, s, "X").cy + kTabPadding; }

// The index must be below tabs.size(). Tabs lie edge to edge from x = 2: texts 30 and 40 wide give
// 2 to 44 and 44 to 96. Each call measures all the tabs before this one.
RECT TabRect(HWND hwnd, const TabState& s, size_t index) {
    int left = 2;
    for (size_t i = 0; i < index; ++i) left += TextSize(hwnd, s, s.tabs[i].text).cx + 2 * kTabPadding;
    int width = TextSize(hwnd, s, s.tabs[index].text).cx + 2 * kTabPadding;
    return RECT{left, 2, left + width, RowHeight(hwnd, s)};
}

// The header is on the stack and valid during the call only. Without a parent the answer is 0,
// which Choose takes as consent.
LRESULT Notify(HWND hwnd, UINT code) {
    HWND parent = GetParent(hwnd);
    if (!parent) return 0;
    NMHDR header{hwnd, static_cast<UINT_PTR>(GetDlgCtrlID(hwnd)), code};
    return SendMessage(parent, WM_NOTIFY, header.idFrom, PointerParam(&header));
}

// A person's change of tab: refused when the parent answers TRUE.
void Choose(HWND hwnd, const std::shared_ptr<TabState>& s, int index) {
    // Turns down indexes outside the list, so the keyboard code can pass current - 1 or + 1
    // unchecked, and ignores a click on the tab already shown.
    if (index < 0 || index >= static_cast<int>(s->tabs.size()) || index == s->current) return;
    // The parent may destroy the control while being asked; the shared pointer keeps the record
    // valid, but there is no window left to change.
    if (Notify(hwnd, TCN_SELCHANGING) || !IsWindow(hwnd)) return;
    // Stored before TCN_SELCHANGE, so a parent that asks for the selection in its handler gets the
    // new tab.
    s->current = index;
    InvalidateRect(hwnd, nullptr, TRUE);
    Notify(hwnd, TCN_SELCHANGE);
}

LRESULT Insert(HWND hwnd, TabState& s, WPARAM index, const TCITEM* item) {
    if (item == nullptr) return -1;
    Tab tab;
    // The text is copied into the tab, so the caller's buffer need not outlive the call.
    if ((item->mask & TCIF_TEXT) && item->pszText != nullptr) tab.text = item->pszText;
    if (item->mask & TCIF_PARAM) tab.param = item->lParam;
    // An index past the end appends; the answer is the place really used.
    size_t at = std::min(static_cast<size_t>(index), s.tabs.size());
    s.tabs.insert(s.tabs.begin() + static_cast<long>(at), tab);
    // The first tab becomes current. Later, a tab put at or before the current one shifts the
    // index so that the same tab stays selected: with current 1, inserting at 0 makes it 2.
    if (s.current < 0) s.current = 0;
    else if (static_cast<size_t>(s.current) >= at && s.tabs.size() > 1) ++s.current;
    InvalidateRect(hwnd, nullptr, TRUE);
    return static_cast<LRESULT>(at);
}

LRESULT GetItem(const TabState& s, WPARAM index, TCITEM* item) {
    // The index is unsigned, so -1 arrives as a huge number and fails the same test.
    if (item == nullptr || index >= s.tabs.size()) return FALSE;
    // On input the mask says which fields the caller wants; text also needs a buffer and its size,
    // and is cut to fit.
    if ((item->mask & TCIF_TEXT) && item->pszText != nullptr && item->cchTextMax > 0)
        CopyBounded(s.tabs[index].text, item->pszText, static_cast<size_t>(item->cchTextMax));
    if (item->mask & TCIF_PARAM) item->lParam = s.tabs[index].param;
    return TRUE;
}

void Paint(HWND hwnd, const TabState& s) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    FillSolid(dc, client, GetSysColor(COLOR_BTNFACE));
    int row = RowHeight(hwnd, s);
    // The page's frame goes first, so that the tabs can cover its top edge.
    DrawEdge3D(dc, RECT{client.left, row, client.right, client.bottom}, false);
    for (size_t i = 0; i < s.tabs.size(); ++i) {
        RECT tab = TabRect(hwnd, s, i);
        bool current = static_cast<int>(i) == s.current;
        // The current tab grows by 2 pixels to the left, right and top; its bottom is set
        // separately on the next line.
        if (current) InflateRect(&tab, 2, 2);
        // The current tab reaches one row further down, over the page's top edge, so tab and page
        // look joined.
        tab.bottom = row + (current ? 1 : 0);
        FillSolid(dc, tab, GetSysColor(COLOR_BTNFACE));
        DrawEdge3D(dc, RECT{tab.left, tab.top, tab.right, tab.bottom + 1}, false);
        if (current) FillSolid(dc, RECT{tab.left + 1, row - 1, tab.right - 1, row + 1}, GetSysColor(COLOR_BTNFACE));
        DrawControlText(dc, hwnd, s.font, s.tabs[i].text, tab, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    EndPaint(hwnd, &ps);
}

LRESULT TabMessage(HWND hwnd, const std::shared_ptr<TabState>& state, UINT message, WPARAM wParam, LPARAM lParam) {
    TabState& s = *state;
    switch (message) {
        case TCM_INSERTITEM: return Insert(hwnd, s, wParam, ParamPointer<const TCITEM>(lParam));
        case TCM_GETITEM: return GetItem(s, wParam, ParamPointer<TCITEM>(lParam));
        case TCM_GETITEMCOUNT: return static_cast<LRESULT>(s.tabs.size());
        case TCM_GETCURSEL: return s.current;
        // A change made by the program: unlike Choose, it sends the parent no notification.
        case TCM_SETCURSEL: {
            if (wParam >= s.tabs.size()) return -1;
            int previous = s.current;
            s.current = static_cast<int>(wParam);
            InvalidateRect(hwnd, nullptr, TRUE);
            return previous;
        }
        case TCM_DELETEITEM:
            if (wParam >= s.tabs.size()) return FALSE;
            s.tabs.erase(s.tabs.begin() + static_cast<long>(wParam));
            // Deleting the last of three tabs while it is current moves the selection from 2 to 1;
            // deleting the only tab leaves -1.
            s.current = std::min(s.current, static_cast<int>(s.tabs.size()) - 1);
            InvalidateRect(hwnd, nullptr, TRUE);
            return TRUE;
        case TCM_DELETEALLITEMS:
            s.tabs.clear();
            s.current = -1;
            InvalidateRect(hwnd, nullptr, TRUE);
            return TRUE;
        case TCM_GETITEMRECT: {
            RECT* rect = ParamPointer<RECT>(lParam);
            if (rect == nullptr || wParam >= s.tabs.size()) return FALSE;
            *rect = TabRect(hwnd, s, wParam);
            return TRUE;
        }
        case TCM_ADJUSTRECT: {
            // TRUE: the window rectangle for a display area; FALSE: the reverse.
            RECT* rect = ParamPointer<RECT>(lParam);
            if (rect == nullptr) return 0;
            int row = RowHeight(hwnd, s);
            // With a row height of 19, FALSE turns (0, 0, 200, 100) into (4, 23, 196, 96), and
            // TRUE turns that back. Both directions must use the same margins to stay inverse.
            int sign = wParam ? -1 : 1;
            rect->left += sign * 4;
            rect->right -= sign * 4;
            rect->top += sign * (row + 4);
            rect->bottom -= sign * 4;
            return 0;
        }
        default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

LRESULT CALLBACK TabProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Comes before Of(), which would otherwise create a record for a window being destroyed.
    if (message == WM_NCDESTROY) {
        States().Forget(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    std::shared_ptr<TabState> state = States().Of(hwnd);
    LRESULT result = 0;
    if (HandleFontMessage(*state, hwnd, message, wParam, lParam, result)) return result;
    switch (message) {
        case WM_GETDLGCODE: return DLGC_WANTARROWS;
        case WM_LBUTTONDOWN: {
            if (!IsWindowEnabled(hwnd)) return 0;
            POINT at = ParamPoint(lParam);
            for (size_t i = 0; i < state->tabs.size(); ++i) {
                RECT tab = TabRect(hwnd, *state, i);
                if (PtInRect(&tab, at)) {
                    Choose(hwnd, state, static_cast<int>(i));
                    // Choose may have led the parent to change the tabs or destroy the window, so
                    // the loop must not go on.
                    break;
                }
            }
            return 0;
        }
        case WM_KEYDOWN:
            // Choose rejects an index beyond either end, so the arrows stop there and do not wrap.
            if (wParam == VK_LEFT || wParam == VK_RIGHT) Choose(hwnd, state, state->current + (wParam == VK_LEFT ? -1 : 1));
            return 0;
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: Paint(hwnd, *state); return 0;
        default: return TabMessage(hwnd, state, message, wParam, lParam);
    }
}

}  // namespace

ATOM RegisterTabClass() {
    static const ATOM atom = RegisterControlClass(WC_TABCONTROL, &TabProc, CS_DBLCLKS, COLOR_BTNFACE);
    return atom;
}

}  // namespace vxp::user
