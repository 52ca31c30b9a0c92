/*
 * Shows a popup menu as a stack of windows and runs a message loop until an item is chosen or the
 * menu is dismissed. TrackOnScreen keeps the state in a Tracker on its own stack and publishes it
 * through Current, which is how the window procedure finds the level it has to paint. Run takes
 * messages off the queue: mouse input goes to OnMouse and key presses to OnKey, which move the
 * hover, open or close levels, or set done. Other non-keyboard messages are dispatched, so
 * WM_PAINT reaches PaintLevel. Owner code can run during all this, so menus and items are looked
 * up again by handle and index.
 */
#include "platform/user/popup_menu_window.h"

#include <algorithm>
#include <vector>

#include "platform/user/display_bridge.h"
#include "platform/user/menu_layout.h"
#include "platform/user/message_params.h"
#include "platform/user/window.h"

namespace vxp::user {
namespace {

constexpr const char* kMenuClass = "#32768";
constexpr int kFrame = 2;      // the border and the gap inside it
constexpr int kTextIndent = 24;  // room for the check mark
constexpr int kArrowRoom = 16;

// One open menu: the top one, or a submenu opened from the level above.
struct Level {
    HMENU menu;
    HWND window;
    // Laid out once, when the level opens, in coordinates that start inside the frame: a box at
    // (0, 0) is painted at (2, 2) in the window.
    std::vector<ItemBox> boxes;
    int hover = -1;  // index into boxes
};

// levels[0] is the top menu and each later entry was opened from the one before it. chosen stays
// empty when the menu is dismissed.
struct Tracker {
    HWND owner;
    UINT flags = 0;
    std::vector<Level> levels;
    bool done = false;
    std::optional<UINT> chosen;
};

// Points at a local of TrackOnScreen, so it is null except while that call runs.
Tracker*& Current() {
    static Tracker* tracker = nullptr;
    return tracker;
}

// The pointer leads into the levels vector and holds only until a level is opened or closed. Null
// is a normal answer, for instance for a window still being created.
const Level* LevelOf(HWND window) {
    if (Current() == nullptr) return nullptr;
    for (const Level& level : Current()->levels)
        if (level.window == window) return &level;
    return nullptr;
}

// Turns a box number into a copy of its menu item. The owner may have removed items since the
// layout, so both the box and the item index are checked; -1, meaning no hover, gives none.
std::optional<MenuItem> ItemAt(const Level& level, int box) {
    Menu* menu = FindMenu(level.menu);
    if (menu == nullptr || box < 0 || size_t(box) >= level.boxes.size()) return std::nullopt;
    size_t index = level.boxes[size_t(box)].index;
    if (index >= menu->items.size()) return std::nullopt;
    return menu->items[index];
}

void FillBox(HDC dc, RECT rect, int colorIndex) { FillRect(dc, &rect, GetSysColorBrush(colorIndex)); }

void Line(HDC dc, int x0, int y0, int x1, int y1) {
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
}

void PaintItem(HDC dc, const Level& level, int box, const MenuItem& item, HWND owner) {
    RECT rect = level.boxes[size_t(box)].rect;
    OffsetRect(&rect, kFrame, kFrame);
    bool hover = box == level.hover && !(item.type & MF_SEPARATOR);
    if (item.type & MF_OWNERDRAW) {
        DrawOwnerDrawItem(owner, level.menu, item, rect, dc, hover ? ODS_SELECTED : 0);
        return;
    }
    FillBox(dc, rect, hover ? COLOR_HIGHLIGHT : COLOR_MENU);
    // With a rect of left 2, top 2 and bottom 22, middle is 12, the text starts at x 26, and the
    // tick runs from (9, 12) through (12, 15) to (18, 8).
    int middle = (rect.top + rect.bottom) / 2;
    HPEN pen = CreatePen(PS_SOLID, 0, GetSysColor(COLOR_GRAYTEXT));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    if (item.type & MF_SEPARATOR) {
        Line(dc, rect.left + 2, middle, rect.right - 2, middle);
    } else {
        bool grayed = (item.state & (MF_GRAYED | MF_DISABLED)) != 0;
        COLORREF ink = GetSysColor(grayed ? COLOR_GRAYTEXT : hover ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
        SetTextColor(dc, ink);
        SetBkMode(dc, TRANSPARENT);
        RECT text{rect.left + kTextIndent, rect.top, rect.right - kArrowRoom, rect.bottom};
        DrawText(dc, item.text.c_str(), int(item.text.size()), &text, DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS);
        HPEN inkPen = CreatePen(PS_SOLID, 2, ink);
        SelectObject(dc, inkPen);
        if (item.state & MF_CHECKED) {  // a tick
            Line(dc, rect.left + 7, middle, rect.left + 10, middle + 3);
            Line(dc, rect.left + 10, middle + 3, rect.left + 16, middle - 4);
        }
        if (item.type & MF_POPUP) {  // an arrow to the submenu
            Line(dc, rect.right - 10, middle - 4, rect.right - 6, middle);
            Line(dc, rect.right - 6, middle, rect.right - 10, middle + 4);
        }
        // inkPen has to leave the DC before it is deleted, as a GDI object must not be deleted
        // while selected; the same goes for pen below.
        SelectObject(dc, pen);
        DeleteObject(inkPen);
    }
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

void PaintLevel(HWND window, HDC dc) {
    const Level* level = LevelOf(window);
    if (level == nullptr) return;
    RECT client;
    GetClientRect(window, &client);
    FillBox(dc, client, COLOR_MENU);
    FrameRect(dc, &client, GetSysColorBrush(COLOR_GRAYTEXT));
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    for (int box = 0; box < int(level->boxes.size()); ++box)
        if (std::optional<MenuItem> item = ItemAt(*level, box)) PaintItem(dc, *level, box, *item, Current()->owner);
    SelectObject(dc, oldFont);
}

LRESULT CALLBACK MenuWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(hwnd, &paint);
            PaintLevel(hwnd, dc);
            EndPaint(hwnd, &paint);
            return 0;
        }
        // Returning 1 reports the background as erased; PaintLevel fills the whole client area
        // itself.
        case WM_ERASEBKGND: return 1;  // painted whole
        // A click on the menu leaves the active window as it is.
        case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
        default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

void RegisterMenuClass() {
    WNDCLASS known{};
    // The class is registered on the first use and found here on later ones.
    if (GetClassInfo(HINSTANCE(), kMenuClass, &known)) return;
    WNDCLASS wc{};
    wc.lpfnWndProc = MenuWindowProc;
    wc.lpszClassName = kMenuClass;
    RegisterClass(&wc);
}

// Adds the frame on both sides: boxes reaching right 120 and bottom 60 need a 124 by 64 window. An
// empty menu still gets 4 by 4.
SIZE MenuSize(const std::vector<ItemBox>& boxes) {
    LONG width = boxes.empty() ? 0 : boxes.front().rect.right;
    LONG height = boxes.empty() ? 0 : boxes.back().rect.bottom;
    return SIZE{width + 2 * kFrame, height + 2 * kFrame};
}

// Where TPM's alignment puts the menu, kept on the screen.
POINT Placed(POINT at, SIZE size, UINT flags) {
    if (flags & TPM_RIGHTALIGN) at.x -= size.cx;
    else if (flags & TPM_CENTERALIGN) at.x -= size.cx / 2;
    if (flags & TPM_BOTTOMALIGN) at.y -= size.cy;
    else if (flags & TPM_VCENTERALIGN) at.y -= size.cy / 2;
    int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // The upper bound is applied first and 0 last, so a menu larger than the screen keeps its top
    // left corner in view. With a screen 800 wide and a menu 200 wide, x 700 becomes 600.
    at.x = std::max<LONG>(0, std::min<LONG>(at.x, screenWidth - size.cx));
    at.y = std::max<LONG>(0, std::min<LONG>(at.y, screenHeight - size.cy));
    return at;
}

void OpenLevel(Tracker& tracker, HMENU menu, POINT at, UINT flags) {
    std::vector<ItemBox> boxes = LayoutMenu(menu, tracker.owner);
    SIZE size = MenuSize(boxes);
    POINT place = Placed(at, size, flags);
    HWND window = CreateWindowEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kMenuClass, "", WS_POPUP, place.x, place.y, size.cx,
                                 size.cy, tracker.owner, HMENU(), HINSTANCE(), nullptr);
    // On failure levels does not grow, which is how TrackOnScreen notices that the top menu never
    // opened.
    if (!window) return;
    // Added before the window is shown, so that painting can find it. The push may move the other
    // levels in memory, so a Level reference taken earlier must not be used afterwards.
    tracker.levels.push_back(Level{menu, window, std::move(boxes), -1});
    ShowWindow(window, SW_SHOWNA);
}

// keep is the number of levels left open: 1 leaves the top menu alone, 0 closes everything. The
// deepest window goes first.
void CloseLevelsBelow(Tracker& tracker, size_t keep) {
    while (tracker.levels.size() > keep) {
        DestroyWindow(tracker.levels.back().window);
        tracker.levels.pop_back();
    }
}

void SetHover(Tracker& tracker, size_t levelIndex, int box) {
    Level& level = tracker.levels[levelIndex];
    // Mouse moves within one item stop here and cause no repaint. A box of -1 clears the
    // highlight.
    if (level.hover == box) return;
    level.hover = box;
    InvalidateRect(level.window, nullptr, FALSE);
}

// The submenu of the hovered item opens to its right, as its owner prepares it.
void OpenHoveredSubmenu(Tracker& tracker, size_t levelIndex) {
    Level& level = tracker.levels[levelIndex];
    std::optional<MenuItem> item = ItemAt(level, level.hover);
    if (!item || !(item->type & MF_POPUP) || (item->state & (MF_GRAYED | MF_DISABLED))) return;
    // The submenu is already open, so further moves over its item neither reopen it nor send
    // WM_INITMENUPOPUP again.
    if (tracker.levels.size() > levelIndex + 1 && tracker.levels[levelIndex + 1].menu == item->submenu) return;
    CloseLevelsBelow(tracker, levelIndex + 1);
    SendMessage(tracker.owner, WM_INITMENUPOPUP, HandleParam(item->submenu),
                MAKELPARAM(level.boxes[size_t(level.hover)].index, FALSE));
    if (!IsMenu(item->submenu) || !IsWindow(tracker.owner)) return;
    RECT window;
    GetWindowRect(tracker.levels[levelIndex].window, &window);
    // Overlaps the parent by its frame. The new window's own frame adds kFrame again, so its first
    // item lines up with the hovered one unless Placed has to shift the window.
    POINT at{window.right - kFrame, window.top + tracker.levels[levelIndex].boxes[size_t(level.hover)].rect.top};
    OpenLevel(tracker, item->submenu, at, 0);
}

// Acts on the hovered item, so the hover must be set first. A submenu item opens its submenu and
// tracking goes on; a command item ends it.
void Choose(Tracker& tracker, size_t levelIndex) {
    const Level& level = tracker.levels[levelIndex];
    std::optional<MenuItem> item = ItemAt(level, level.hover);
    if (!item) return;
    if (item->type & MF_POPUP) {
        OpenHoveredSubmenu(tracker, levelIndex);
    } else if (IsCommandItem(*item)) {
        tracker.chosen = UINT(item->id);
        tracker.done = true;
    }
}

// The deepest open menu under the point, and the item there (-1: none).
std::optional<std::pair<size_t, int>> HitTest(const Tracker& tracker, POINT screen) {
    // Submenus overlap their parents, so the search starts from the deepest level.
    for (size_t i = tracker.levels.size(); i-- > 0;) {
        const Level& level = tracker.levels[i];
        RECT window;
        GetWindowRect(level.window, &window);
        if (!PtInRect(&window, screen)) continue;
        POINT inside{screen.x - window.left - kFrame, screen.y - window.top - kFrame};
        for (int box = 0; box < int(level.boxes.size()); ++box)
            if (PtInRect(&level.boxes[size_t(box)].rect, inside)) return std::make_pair(i, box);
        // On the frame or between items. This differs from no hit at all, so a click here does not
        // dismiss the menu.
        return std::make_pair(i, -1);
    }
    return std::nullopt;
}

void OnMouse(Tracker& tracker, const MSG& msg) {
    std::optional<std::pair<size_t, int>> hit = HitTest(tracker, msg.pt);
    bool down = msg.message == WM_LBUTTONDOWN || msg.message == WM_RBUTTONDOWN || msg.message == WM_MBUTTONDOWN;
    // Items are chosen when the button is released; the right button counts only with
    // TPM_RIGHTBUTTON.
    bool up = msg.message == WM_LBUTTONUP || (msg.message == WM_RBUTTONUP && (tracker.flags & TPM_RIGHTBUTTON));
    if (!hit) {
        if (down) tracker.done = true;  // a click outside dismisses the menu
        return;
    }
    auto [levelIndex, box] = *hit;
    SetHover(tracker, levelIndex, box);
    if (msg.message == WM_MOUSEMOVE || down) OpenHoveredSubmenu(tracker, levelIndex);
    if (up && box >= 0) Choose(tracker, levelIndex);
}

int NextSelectable(const Level& level, int from, int step) {
    int count = int(level.boxes.size());
    for (int i = 1; i <= count; ++i) {
        // Wraps at both ends, and count * 2 keeps the sum from going negative. With 3 boxes, going
        // down from 2 gives (2 + 1 + 6) % 3 = 0. With no hover, going up starts from count: (3 - 1
        // + 6) % 3 = 2, the last box.
        int box = ((from < 0 && step < 0 ? count : from) + step * i + count * 2) % count;
        if (std::optional<MenuItem> item = ItemAt(level, box); item && !(item->type & MF_SEPARATOR)) return box;
    }
    // Reached when the menu has only separators or its items are gone. Grayed items are not
    // skipped above; they can be hovered.
    return -1;
}

void OnKey(Tracker& tracker, WPARAM key) {
    // Keys act on the deepest open menu. At least one level must be open, or the subtraction would
    // wrap; Run returns as soon as there is none.
    size_t deepest = tracker.levels.size() - 1;
    Level& level = tracker.levels[deepest];
    switch (key) {
        case VK_ESCAPE:
        case VK_LEFT:
            // In a submenu both keys close just that level. In the top menu Escape dismisses and
            // Left does nothing.
            if (deepest == 0) {
                if (key == VK_ESCAPE) tracker.done = true;
            } else {
                CloseLevelsBelow(tracker, deepest);
            }
            break;
        case VK_UP:
        case VK_DOWN:
            if (level.boxes.empty()) break;
            SetHover(tracker, deepest, NextSelectable(level, level.hover, key == VK_DOWN ? 1 : -1));
            break;
        case VK_RIGHT: OpenHoveredSubmenu(tracker, deepest); break;
        case VK_RETURN: Choose(tracker, deepest); break;
        default: break;
    }
}

bool IsMouse(UINT message) { return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST; }

// The menus take all input until they are done; paint and timers go on.
void Run(Tracker& tracker, HMENU menu) {
    while (!tracker.done) {
        MSG msg;
        if (!PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
            // The queue is empty; a false result ends tracking with nothing chosen.
            if (!WaitForDisplay()) return;
            continue;
        }
        if (msg.message == WM_QUIT) {
            // PM_REMOVE took the quit message off the queue, so it is posted again for the
            // caller's own message loop to see.
            PostQuitMessage(int(msg.wParam));
            return;
        }
        if (IsMouse(msg.message)) {
            OnMouse(tracker, msg);
        } else if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
            OnKey(tracker, msg.wParam);
        } else if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST) {
            DispatchMessage(&msg);
        }
        // A dispatched message or a submenu's preparation may have destroyed the menu or its
        // owner.
        if (!IsMenu(menu) || !IsWindow(tracker.owner) || tracker.levels.empty()) return;
    }
}

}  // namespace

std::optional<UINT> TrackOnScreen(HMENU menu, UINT flags, POINT screen, HWND owner) {
    RegisterMenuClass();
    Tracker tracker{owner, flags, {}, false, std::nullopt};
    Current() = &tracker;
    OpenLevel(tracker, menu, screen, flags);
    if (!tracker.levels.empty()) {
        // With the capture, clicks outside the menu windows arrive here too, which lets OnMouse
        // dismiss the menu.
        SetCapture(tracker.levels.front().window);
        Run(tracker, menu);
        ReleaseCapture();
    }
    // The windows go while Current is still valid; it is cleared before tracker goes out of scope.
    CloseLevelsBelow(tracker, 0);
    Current() = nullptr;
    return tracker.chosen;
}

}  // namespace vxp::user
