// The "LISTBOX" class: single, multiple and extended selection, sorting,
// item data, fixed owner-draw items, and a scroll bar when the items
// overflow.  A combo box keeps its items in a list box of its own.
#include "platform/user/control_list_box.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/user/control_support.h"
#include "platform/user/message_params.h"

namespace vxp::user {
namespace {

// ListBoxProc handles window, mouse, keyboard and paint messages and passes the rest to
// ListMessage, which serves the LB_ requests. Both work on one ListState per window, whose items
// are kept in display order. Changes made by a program end in Changed, which updates the scroll
// bar and repaints, while a person's choices go through Choose, which redraws as little as it can
// and then notifies. Measuring, comparing and drawing owner-drawn items, as well as notifying,
// send messages to other windows whose handlers may destroy the list, so several steps check
// IsWindow before they go on.
struct Item {
    std::string text;
    // In a list without strings this is the item itself: the value given to LB_ADDSTRING, compared
    // by Find and handed to the owner for sorting and drawing.
    ULONG_PTR data = 0;
    // Used by multiple and extended selection. A single-selection list goes by ListState::current
    // instead.
    bool selected = false;
};

struct ListState : ControlBase {
    std::vector<Item> items;
    int current = -1;  // single selection
    int caret = 0;     // the focus item of multiple selection
    int anchor = 0;    // where a Shift range starts
    // Index of the item in the first row. Mouse hits, item rectangles and painting are all
    // computed from it.
    int top = 0;
    int itemHeight = 0;  // 0 until measured
    HWND combo;          // the combo box the list serves, if any
    bool scrollable = false;  // created with WS_VSCROLL: the bar comes and goes with the overflow
};

ControlStates<ListState>& States() {
    static ControlStates<ListState> states;
    return states;
}

DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)); }
bool IsMulti(HWND hwnd) { return (StyleOf(hwnd) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
bool IsOwnerDraw(HWND hwnd) { return (StyleOf(hwnd) & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }
// An owner-drawn list keeps strings only when it asks for them with LBS_HASSTRINGS. This decides
// whether an lParam is read as a pointer to text or as a plain value.
bool HasStrings(HWND hwnd) { return !IsOwnerDraw(hwnd) || (StyleOf(hwnd) & LBS_HASSTRINGS); }
// The index is unsigned, so a -1 sent by a caller becomes a huge number and fails this one test.
bool InRange(const ListState& s, WPARAM index) { return index < s.items.size(); }
int Count(const ListState& s) { return static_cast<int>(s.items.size()); }

// Who gets notifications and owner-draw messages, and under which id.
HWND ItemWindow(HWND hwnd, const ListState& s) { return s.combo ? s.combo : hwnd; }
UINT ControlType(const ListState& s) { return s.combo ? ODT_COMBOBOX : ODT_LISTBOX; }

// A combo box receives every code, with control id 0, whatever the list's style. Otherwise the
// three selection codes need LBS_NOTIFY, while focus codes go to the parent regardless.
void Notify(HWND hwnd, const ListState& s, UINT code) {
    if (s.combo) {
        SendMessage(s.combo, WM_COMMAND, MAKEWPARAM(0, code), HandleParam(hwnd));
        return;
    }
    if (code == LBN_SELCHANGE || code == LBN_DBLCLK || code == LBN_SELCANCEL) {
        if (!(StyleOf(hwnd) & LBS_NOTIFY)) return;
    }
    NotifyParent(hwnd, code);
}

int FontHeight(HWND hwnd, const ListState& s) {
    HDC dc = GetDC(hwnd);
    HGDIOBJ old = s.font ? SelectObject(dc, s.font) : HGDIOBJ();
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);
    if (old) SelectObject(dc, old);
    ReleaseDC(hwnd, dc);
    // At least 1, because VisibleRows and IndexAt divide by the item height.
    return std::max<int>(1, metrics.tmHeight);
}

void UpdateScrollBar(HWND hwnd, ListState& s);

// Owner-drawn items are measured by their owner when first needed rather
// than at creation, so a framework object that subclasses the control after
// creation answers; until then the font's height stands in.
int ItemHeight(HWND hwnd, ListState& s, bool askOwner = true) {
    if (s.itemHeight > 0) return s.itemHeight;
    int height = FontHeight(hwnd, s);
    HWND owner = ItemWindow(hwnd, s);
    // The font's height is final when the list draws its own items or the owner has no parent to
    // ask.
    if (!IsOwnerDraw(hwnd) || !GetParent(owner)) {
        s.itemHeight = height;
        return height;
    }
    // The estimate is not stored, so a later call that may ask the owner still does.
    // UpdateScrollBar uses this path, which also keeps it and ItemHeight from calling each other
    // without end.
    if (!askOwner) return height;
    MEASUREITEMSTRUCT measure{ControlType(s), static_cast<UINT>(GetDlgCtrlID(owner)), 0, 0, static_cast<UINT>(height), 0};
    SendMessage(GetParent(owner), WM_MEASUREITEM, static_cast<WPARAM>(GetDlgCtrlID(owner)), PointerParam(&measure));
    s.itemHeight = measure.itemHeight > 0 ? static_cast<int>(measure.itemHeight) : height;
    // The bar may have been set up with the estimated height. With the owner's answer a different
    // number of rows can fit, so page and range are computed again.
    if (IsWindow(hwnd)) UpdateScrollBar(hwnd, s);
    return s.itemHeight;
}

int VisibleRows(HWND hwnd, ListState& s, bool askOwner = true) {
    RECT client;
    GetClientRect(hwnd, &client);
    // Counts whole rows only: 100 pixels with 16-pixel items give 6. The minimum of 1 lets paging
    // and scrolling move even in a very low window.
    return std::max(1, int(client.bottom - client.top) / ItemHeight(hwnd, s, askOwner));
}

void UpdateScrollBar(HWND hwnd, ListState& s) {
    if (!s.scrollable) return;
    int rows = VisibleRows(hwnd, s, false);
    // Keeps the last page full: with 20 items and 6 rows the top goes no further than 14. The
    // inner max matters for short lists, where the upper bound would otherwise be below 0.
    s.top = std::clamp(s.top, 0, std::max(0, Count(s) - rows));
    bool overflow = Count(s) > rows;
    // The range ends at the last index and the page is the number of rows, so the thumb stops at
    // 19 - 6 + 1 = 14, the same limit as the clamp above.
    SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(0, Count(s) - 1),
                    static_cast<UINT>(rows), s.top, 0};
    SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
    // LBS_DISABLENOSCROLL keeps the bar in place even when all items fit.
    ShowScrollBar(hwnd, SB_VERT, overflow || (StyleOf(hwnd) & LBS_DISABLENOSCROLL));
}

void Changed(HWND hwnd, ListState& s) {
    UpdateScrollBar(hwnd, s);
    InvalidateRect(hwnd, nullptr, TRUE);
}

// Moves the top so the item shows; true when it moved.
bool ScrollTo(HWND hwnd, ListState& s, int index) {
    int rows = VisibleRows(hwnd, s);
    int top = s.top;
    if (index < s.top) s.top = index;
    if (index >= s.top + rows) s.top = index - rows + 1;
    return s.top != top;
}

void ScrollIntoView(HWND hwnd, ListState& s, int index) {
    ScrollTo(hwnd, s, index);
    Changed(hwnd, s);
}

void PaintItem(HWND hwnd, HDC dc, ListState& s, int index, RECT row, UINT action);

// Owner-drawn items whose selection or focus changed are drawn at once for
// just that change (ODA_SELECT, ODA_FOCUS) over what they show, as the
// system does; other lists repaint.
void RedrawChanged(HWND hwnd, ListState& s, const std::vector<std::pair<int, UINT>>& changes) {
    if (!IsOwnerDraw(hwnd) || !IsWindowVisible(hwnd)) {
        InvalidateRect(hwnd, nullptr, TRUE);
        return;
    }
    RECT client;
    GetClientRect(hwnd, &client);
    int height = ItemHeight(hwnd, s);
    HDC dc = GetDC(hwnd);
    for (auto [index, action] : changes) {
        if (!IsWindow(hwnd)) return;  // an owner's drawing destroyed the list
        // Skips rows scrolled off the top. The count is read again on each pass, because drawing
        // an earlier item runs the owner's code, which may have removed items.
        if (index < s.top || index >= Count(s)) continue;
        RECT row{client.left, (index - s.top) * height, client.right, (index - s.top + 1) * height};
        if (row.top < client.bottom) PaintItem(hwnd, dc, s, index, row, action);
    }
    if (IsWindow(hwnd)) ReleaseDC(hwnd, dc);
}

// The result has the sign convention of strcasecmp. Without strings the owner's parent decides
// from the two data values. With nobody to ask, items count as equal, and Add then appends.
int Compare(HWND hwnd, ListState& s, const Item& a, const Item& b) {
    if (HasStrings(hwnd)) return strcasecmp(a.text.c_str(), b.text.c_str());
    HWND owner = ItemWindow(hwnd, s);
    COMPAREITEMSTRUCT compare{ControlType(s), static_cast<UINT>(GetDlgCtrlID(owner)), owner, 0, a.data, 0, b.data, 0};
    HWND parent = GetParent(owner);
    return parent ? static_cast<int>(SendMessage(parent, WM_COMPAREITEM, static_cast<WPARAM>(compare.CtlID),
                                                 PointerParam(&compare)))
                  : 0;
}

// Reads lParam by the list's style, as text or as item data. A null pointer in a list with strings
// makes an empty string.
Item NewItem(HWND hwnd, LPARAM lParam) {
    Item item;
    if (HasStrings(hwnd))
        item.text = lParam ? ParamPointer<const char>(lParam) : "";
    else
        item.data = static_cast<ULONG_PTR>(lParam);
    return item;
}

LRESULT Insert(HWND hwnd, ListState& s, int index, Item item) {
    // An index outside the list, such as the -1 of LB_INSERTSTRING, means the end.
    if (index < 0 || index > Count(s)) index = Count(s);
    s.items.insert(s.items.begin() + index, std::move(item));
    // Keeps the same item selected: with item 3 current, inserting at 3 moves it to 4 and
    // inserting at 5 leaves it. A current of -1 is below any index and stays.
    if (s.current >= index) ++s.current;
    Changed(hwnd, s);
    return index;
}

LRESULT Add(HWND hwnd, ListState& s, LPARAM lParam) {
    Item item = NewItem(hwnd, lParam);
    int index = Count(s);
    // Walks past items that sort before the new one or equal it, so equal items keep the order of
    // their arrival: "bob" added to "Ann", "Bob", "Cid" lands at index 2. LB_INSERTSTRING does not
    // sort.
    if (StyleOf(hwnd) & LBS_SORT) {
        index = 0;
        while (index < Count(s) && Compare(hwnd, s, s.items[size_t(index)], item) <= 0) ++index;
    }
    return Insert(hwnd, s, index, std::move(item));
}

LRESULT Delete(HWND hwnd, ListState& s, WPARAM index) {
    if (!InRange(s, index)) return LB_ERR;
    s.items.erase(s.items.begin() + static_cast<long>(index));
    int removed = static_cast<int>(index);
    // Removing the selected item leaves no selection, and removing one above it shifts the index
    // down. No LBN_SELCHANGE is sent, and the return value is the number of items left.
    if (s.current == removed) s.current = -1;
    else if (s.current > removed) --s.current;
    // When the last item goes, these would point past the end. In an empty list both become 0.
    s.caret = std::clamp(s.caret, 0, std::max(0, Count(s) - 1));
    s.anchor = std::clamp(s.anchor, 0, std::max(0, Count(s) - 1));
    Changed(hwnd, s);
    return Count(s);
}

LRESULT Find(HWND hwnd, const ListState& s, WPARAM start, LPARAM lParam, bool exact) {
    if (s.items.empty()) return LB_ERR;
    const char* wanted = lParam ? ParamPointer<const char>(lParam) : "";
    // The search begins after the given item and wraps round, so that item is tried last: of 5
    // items, a start of 3 tries 4, 0, 1, 2, 3. A start of -1 or one out of range begins at 0.
    size_t from = InRange(s, start) ? start + 1 : 0;
    for (size_t step = 0; step < s.items.size(); ++step) {
        const Item& item = s.items[(from + step) % s.items.size()];
        // Strings compare without regard to case, whole or as a prefix, and an empty prefix
        // matches the first item tried. A list without strings looks for the value of lParam
        // itself in the item data.
        bool match = HasStrings(hwnd) ? (exact ? strcasecmp(item.text.c_str(), wanted) == 0
                                               : strncasecmp(item.text.c_str(), wanted, std::strlen(wanted)) == 0)
                                      : item.data == static_cast<ULONG_PTR>(lParam);
        if (match) return static_cast<LRESULT>((from + step) % s.items.size());
    }
    return LB_ERR;
}

// An index out of range, usually -1, clears the selection and still returns LB_ERR. The parent is
// not notified, since the change came from a program rather than a person.
LRESULT SetCurrent(HWND hwnd, ListState& s, WPARAM index) {
    if (IsMulti(hwnd)) return LB_ERR;
    s.current = InRange(s, index) ? static_cast<int>(index) : -1;
    if (s.current >= 0) {
        s.caret = s.current;
        ScrollIntoView(hwnd, s, s.current);
    } else {
        Changed(hwnd, s);
    }
    return s.current >= 0 ? s.current : LB_ERR;
}

// Takes the ends in either order and includes both. They are not checked, so they must be valid
// indexes.
void SelectRange(ListState& s, int from, int to, bool select) {
    for (int i = std::min(from, to); i <= std::max(from, to); ++i) s.items[size_t(i)].selected = select;
}

LRESULT SetSelected(HWND hwnd, ListState& s, WPARAM select, LPARAM index) {
    if (!IsMulti(hwnd)) return LB_ERR;
    if (index == -1) {
        for (Item& item : s.items) item.selected = select != 0;
    } else if (InRange(s, static_cast<WPARAM>(index))) {
        s.items[size_t(index)].selected = select != 0;
    } else {
        return LB_ERR;
    }
    Changed(hwnd, s);
    return LB_OKAY;
}

LRESULT SelectedItems(HWND hwnd, const ListState& s, WPARAM max, LPARAM out) {
    if (!IsMulti(hwnd)) return LB_ERR;
    int* indexes = ParamPointer<int>(out);
    LRESULT written = 0;
    // Stops when max indexes are written, and writes none through a null pointer. The result is
    // the number written, which can be lower than the number selected.
    for (size_t i = 0; i < s.items.size() && static_cast<WPARAM>(written) < max && indexes != nullptr; ++i)
        if (s.items[i].selected) indexes[written++] = static_cast<int>(i);
    return written;
}

std::vector<bool> Selection(const ListState& s) {
    std::vector<bool> selected;
    for (const Item& item : s.items) selected.push_back(item.selected);
    return selected;
}

// A person's choice of an item, by mouse or keys, with the modifiers held.
void Choose(HWND hwnd, ListState& s, int index, bool shift, bool control, bool toggle) {
    if (index < 0 || index >= Count(s)) return;
    DWORD style = StyleOf(hwnd);
    int oldCurrent = s.current;
    // This copy is compared with a second one below to find the items to redraw and to decide
    // whether anything changed at all.
    std::vector<bool> before = Selection(s);
    if (style & LBS_EXTENDEDSEL) {
        if (shift) {
            if (!control) SelectRange(s, 0, Count(s) - 1, false);
            // The anchor does not move here, so the range can grow and shrink: from anchor 2,
            // Shift on 5 selects 2 to 5, and then Shift on 4 selects 2 to 4. With Control also
            // held, earlier selections stay.
            SelectRange(s, s.anchor, index, true);
        } else if (control) {
            s.items[size_t(index)].selected = !s.items[size_t(index)].selected;
            s.anchor = index;
        } else {
            SelectRange(s, 0, Count(s) - 1, false);
            s.items[size_t(index)].selected = true;
            s.anchor = index;
        }
    } else if (style & LBS_MULTIPLESEL) {
        if (toggle) s.items[size_t(index)].selected = !s.items[size_t(index)].selected;
    } else {
        s.current = index;
    }
    int oldCaret = std::exchange(s.caret, index);
    std::vector<bool> after = Selection(s);
    // After scrolling, every row shows another item, so the whole list is repainted. Otherwise
    // only the affected rows are collected.
    if (ScrollTo(hwnd, s, index)) {
        Changed(hwnd, s);
    } else {
        // Single selection reports the old and new item, so going from 2 to 5 redraws those two,
        // and multiple selection reports each item whose flag flipped. The focus entries come
        // after the selection ones, for the row the caret left and the one it entered.
        std::vector<std::pair<int, UINT>> changes;
        for (int i = 0; i < Count(s); ++i)
            if ((IsMulti(hwnd) && before[size_t(i)] != after[size_t(i)]) || (!IsMulti(hwnd) && (i == oldCurrent || i == s.current) && oldCurrent != s.current))
                changes.emplace_back(i, ODA_SELECT);
        if (oldCaret != index && HasFocus(hwnd)) {
            changes.emplace_back(oldCaret, ODA_FOCUS);
            changes.emplace_back(index, ODA_FOCUS);
        }
        RedrawChanged(hwnd, s, changes);
    }
    // Choosing the already selected item again sends nothing. The notification comes last because
    // its handler may change or destroy the list.
    if (IsWindow(hwnd) && (s.current != oldCurrent || after != before)) Notify(hwnd, s, LBN_SELCHANGE);
}

int IndexAt(HWND hwnd, ListState& s, POINT point) {
    // With top 3 and 16-pixel items, y = 40 gives 3 + 2 = 5. Division rounds toward zero, so a y
    // just above the window would hit the top row without the sign test below.
    int index = s.top + point.y / ItemHeight(hwnd, s);
    return point.y >= 0 && index < Count(s) ? index : -1;
}

LRESULT MouseDown(HWND hwnd, ListState& s, WPARAM keys, LPARAM lParam, bool doubleClick) {
    if (!IsWindowEnabled(hwnd)) return 0;
    // A list that serves a combo box does not take the focus when clicked.
    if (!s.combo) SetFocus(hwnd);
    if (!IsWindow(hwnd)) return 0;
    int index = IndexAt(hwnd, s, ParamPoint(lParam));
    if (index < 0) return 0;
    // The first click of the pair has already chosen the item, so the second only reports the
    // double-click and does not toggle it back.
    if (doubleClick) {
        Notify(hwnd, s, LBN_DBLCLK);
        return 0;
    }
    Choose(hwnd, s, index, (keys & MK_SHIFT) != 0, (keys & MK_CONTROL) != 0, true);
    return 0;
}

LRESULT KeyDown(HWND hwnd, ListState& s, WPARAM key) {
    // A single-selection list with nothing selected starts from 0. The Down case below checks for
    // that, so that the first press selects item 0 and not item 1.
    int from = IsMulti(hwnd) ? s.caret : std::max(s.current, 0);
    int rows = VisibleRows(hwnd, s);
    int to = from;
    switch (key) {
        case VK_UP: to = from - 1; break;
        case VK_DOWN: to = s.current < 0 && !IsMulti(hwnd) ? 0 : from + 1; break;
        case VK_PRIOR: to = from - rows; break;
        case VK_NEXT: to = from + rows; break;
        case VK_HOME: to = 0; break;
        case VK_END: to = Count(s) - 1; break;
        case VK_SPACE:
            if (StyleOf(hwnd) & LBS_MULTIPLESEL) Choose(hwnd, s, s.caret, false, false, true);
            return 0;
        default: return 0;
    }
    // Without items the upper bound of the clamp would be -1, below its lower bound, which
    // std::clamp does not allow.
    if (s.items.empty()) return 0;
    to = std::clamp(to, 0, Count(s) - 1);
    // In this style the arrows move only the caret and leave the selection as it is; Space toggles
    // the item under the caret.
    if (StyleOf(hwnd) & LBS_MULTIPLESEL) {
        s.caret = to;
        ScrollIntoView(hwnd, s, to);
        return 0;
    }
    // With extended selection a plain arrow selects just the new item and Shift extends from the
    // anchor.
    Choose(hwnd, s, to, GetKeyState(VK_SHIFT) < 0, false, false);
    return 0;
}

void Scroll(HWND hwnd, ListState& s, WPARAM wParam) {
    int rows = VisibleRows(hwnd, s);
    switch (LOWORD(wParam)) {
        case SB_LINEUP: s.top -= 1; break;
        case SB_LINEDOWN: s.top += 1; break;
        case SB_PAGEUP: s.top -= rows; break;
        case SB_PAGEDOWN: s.top += rows; break;
        case SB_THUMBTRACK:
        // The position comes in the high word, so a drag can name items up to 65535.
        case SB_THUMBPOSITION: s.top = HIWORD(wParam); break;
        case SB_TOP: s.top = 0; break;
        case SB_BOTTOM: s.top = Count(s); break;
        default: return;
    }
    // The cases above may overshoot either end. For a scrollable list UpdateScrollBar brings the
    // top back: SB_BOTTOM with 20 items and 6 rows sets 20 and ends at 14.
    Changed(hwnd, s);
}

bool IsSelected(HWND hwnd, const ListState& s, int index) {
    return IsMulti(hwnd) ? s.items[size_t(index)].selected : s.current == index;
}

void PaintItem(HWND hwnd, HDC dc, ListState& s, int index, RECT row, UINT action) {
    bool selected = IsSelected(hwnd, s, index);
    bool focused = HasFocus(hwnd) && index == s.caret;
    const Item& item = s.items[size_t(index)];
    if (IsOwnerDraw(hwnd)) {
        HWND owner = ItemWindow(hwnd, s);
        UINT state = (selected ? ODS_SELECTED : 0) | (focused ? ODS_FOCUS : 0) | (IsWindowEnabled(owner) ? 0 : ODS_DISABLED);
        DRAWITEMSTRUCT draw{ControlType(s), static_cast<UINT>(GetDlgCtrlID(owner)), static_cast<UINT>(index),
                            action, state, owner, dc, row, item.data};
        if (HWND parent = GetParent(owner))
            SendMessage(parent, WM_DRAWITEM, static_cast<WPARAM>(draw.CtlID), PointerParam(&draw));
        // The owner is responsible for everything in the row, including selection and focus marks,
        // and nothing is drawn over its work.
        return;
    }
    // Unselected rows are not filled here; they rely on the background that Paint has laid down.
    if (selected) FillSolid(dc, row, GetSysColor(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    RECT text{row.left + 2, row.top, row.right, row.bottom};
    DrawControlText(dc, hwnd, s.font, item.text, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (focused) DrawFocusRect(dc, &row);
}

void Paint(HWND hwnd, const std::shared_ptr<ListState>& s) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, ControlBrush(hwnd, dc, WM_CTLCOLORLISTBOX));
    int height = ItemHeight(hwnd, *s);
    // The count and the window are tested on each pass, since the owner's drawing code can delete
    // items or destroy the list between rows.
    for (int index = s->top; index < Count(*s) && IsWindow(hwnd); ++index) {
        RECT row{client.left, client.top + (index - s->top) * height, client.right,
                 client.top + (index - s->top + 1) * height};
        // Stops at the first row that begins below the window, so a row that is partly visible is
        // still drawn: 100 pixels with 16-pixel items show six whole rows and part of a seventh.
        if (row.top >= client.bottom) break;
        PaintItem(hwnd, dc, *s, index, row, ODA_DRAWENTIRE);
    }
    if (IsWindow(hwnd)) EndPaint(hwnd, &ps);
}

// Answers for items out of view too: with top 3 and 16-pixel items, item 1 begins at -32.
LRESULT ItemRect(HWND hwnd, ListState& s, WPARAM index, LPARAM out) {
    RECT* rect = ParamPointer<RECT>(out);
    if (!InRange(s, index) || rect == nullptr) return LB_ERR;
    RECT client;
    GetClientRect(hwnd, &client);
    int height = ItemHeight(hwnd, s);
    *rect = RECT{client.left, (static_cast<int>(index) - s.top) * height, client.right,
                 (static_cast<int>(index) - s.top + 1) * height};
    return LB_OKAY;
}

LRESULT Text(const ListState& s, WPARAM index, LPARAM out) {
    if (!InRange(s, index)) return LB_ERR;
    // The message carries no buffer size, so the bound is the text's own length plus the
    // terminating zero. The caller must provide that much, one more than LB_GETTEXTLEN returns.
    return CopyBounded(s.items[index].text, ParamPointer<char>(out), s.items[index].text.size() + 1);
}

LRESULT ListMessage(HWND hwnd, const std::shared_ptr<ListState>& state, UINT message, WPARAM wParam, LPARAM lParam) {
    ListState& s = *state;
    switch (message) {
        case LB_ADDSTRING: return Add(hwnd, s, lParam);
        case LB_INSERTSTRING:
            // Accepts -1 and the current count, both meaning the end, besides the existing
            // indexes. Anything else is refused here, since Insert would quietly append it.
            if (static_cast<int>(wParam) != -1 && !InRange(s, wParam) && wParam != s.items.size()) return LB_ERR;
            return Insert(hwnd, s, static_cast<int>(wParam), NewItem(hwnd, lParam));
        case LB_DELETESTRING: return Delete(hwnd, s, wParam);
        case LB_RESETCONTENT:
            s.items.clear();
            s.current = -1;
            s.caret = s.anchor = s.top = 0;
            Changed(hwnd, s);
            return 0;
        case LB_GETCOUNT: return Count(s);
        case LB_GETTEXT: return Text(s, wParam, lParam);
        case LB_GETTEXTLEN: return InRange(s, wParam) ? static_cast<LRESULT>(s.items[wParam].text.size()) : LB_ERR;
        case LB_GETITEMDATA: return InRange(s, wParam) ? static_cast<LRESULT>(s.items[wParam].data) : LB_ERR;
        case LB_SETITEMDATA:
            if (!InRange(s, wParam)) return LB_ERR;
            s.items[wParam].data = static_cast<ULONG_PTR>(lParam);
            return LB_OKAY;
        case LB_SETCURSEL: return SetCurrent(hwnd, s, wParam);
        // With multiple selection there is no single current item, so the caret is returned,
        // whether or not that item is selected.
        case LB_GETCURSEL: return IsMulti(hwnd) ? (s.items.empty() ? LB_ERR : s.caret) : (s.current >= 0 ? s.current : LB_ERR);
        case LB_SETSEL: return SetSelected(hwnd, s, wParam, lParam);
        case LB_GETSEL: return InRange(s, wParam) ? (IsSelected(hwnd, s, static_cast<int>(wParam)) ? 1 : 0) : LB_ERR;
        case LB_GETSELCOUNT:
            return IsMulti(hwnd) ? std::count_if(s.items.begin(), s.items.end(), [](const Item& i) { return i.selected; })
                                 : LB_ERR;
        case LB_GETSELITEMS: return SelectedItems(hwnd, s, wParam, lParam);
        case LB_FINDSTRING: return Find(hwnd, s, wParam, lParam, false);
        case LB_FINDSTRINGEXACT: return Find(hwnd, s, wParam, lParam, true);
        // Searches by prefix. In a multiple-selection list SetCurrent refuses, so the result is
        // LB_ERR even when an item matched.
        case LB_SELECTSTRING: {
            LRESULT found = Find(hwnd, s, wParam, lParam, false);
            return found == LB_ERR ? LB_ERR : SetCurrent(hwnd, s, static_cast<WPARAM>(found));
        }
        case LB_GETTOPINDEX: return s.top;
        case LB_SETTOPINDEX:
            // Index 0 is allowed in an empty list, so resetting the top does not fail there.
            if (!InRange(s, wParam) && !(wParam == 0 && s.items.empty())) return LB_ERR;
            s.top = static_cast<int>(wParam);
            Changed(hwnd, s);
            return LB_OKAY;
        case LB_GETITEMRECT: return ItemRect(hwnd, s, wParam, lParam);
        case LB_GETITEMHEIGHT: return ItemHeight(hwnd, s);
        case LB_SETITEMHEIGHT:
            if (LOWORD(lParam) == 0 || LOWORD(lParam) > 255) return LB_ERR;
            // A height set here counts as measured, so ItemHeight no longer sends WM_MEASUREITEM
            // to the owner.
            s.itemHeight = LOWORD(lParam);
            Changed(hwnd, s);
            return LB_OKAY;
        case LB_GETCARETINDEX: return s.caret;
        case LB_SETCARETINDEX:
            if (!InRange(s, wParam)) return LB_ERR;
            s.caret = static_cast<int>(wParam);
            ScrollIntoView(hwnd, s, s.caret);
            return LB_OKAY;
        default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

LRESULT CALLBACK ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCDESTROY) {
        States().Forget(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    // Paint and ListMessage work through this reference, which keeps the state alive if an owner's
    // handler destroys the window in the middle of a message.
    std::shared_ptr<ListState> state = States().Of(hwnd);
    LRESULT result = 0;
    if (HandleFontMessage(*state, hwnd, message, wParam, lParam, result)) {
        // Forgets the height of the old font so that the next use measures the new one. An
        // owner-drawn list keeps the height its owner gave.
        if (message == WM_SETFONT && !IsOwnerDraw(hwnd)) state->itemHeight = 0;
        return result;
    }
    switch (message) {
        case WM_CREATE:
            // Remembered from creation, because ShowScrollBar changes WS_VSCROLL in the window's
            // style as the bar comes and goes, and the style no longer tells what was asked for.
            state->scrollable = (ParamPointer<CREATESTRUCT>(lParam)->style & WS_VSCROLL) != 0;
            UpdateScrollBar(hwnd, *state);
            return 0;
        case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_LBUTTONDOWN: return MouseDown(hwnd, *state, wParam, lParam, false);
        case WM_LBUTTONDBLCLK: return MouseDown(hwnd, *state, wParam, lParam, true);
        case WM_KEYDOWN: return KeyDown(hwnd, *state, wParam);
        case WM_VSCROLL: Scroll(hwnd, *state, wParam); return 0;
        // Another height fits another number of rows, so the page size, the top and the bar's
        // visibility may all change.
        case WM_SIZE: UpdateScrollBar(hwnd, *state); return DefWindowProc(hwnd, message, wParam, lParam);
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            InvalidateRect(hwnd, nullptr, FALSE);
            Notify(hwnd, *state, message == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
            return 0;
        case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: Paint(hwnd, state); return 0;
        default: return ListMessage(hwnd, state, message, wParam, lParam);
    }
}

}  // namespace

ATOM RegisterListBoxClass() {
    static const ATOM atom = RegisterControlClass("LISTBOX", &ListBoxProc, CS_DBLCLKS, COLOR_WINDOW);
    return atom;
}

// From here on notifications go to the combo box itself, while owner-draw messages go to its
// parent with the combo's id and type ODT_COMBOBOX. The item height is kept once measured, so
// attach the list before anything asks for it.
void AttachListToCombo(HWND list, HWND combo) { States().Of(list)->combo = combo; }

}  // namespace vxp::user
