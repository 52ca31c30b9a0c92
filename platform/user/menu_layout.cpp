/*
 * Computes the boxes of a menu's items, asks the owner to draw its own items and tells which items
 * can be chosen. Sizes come from fixed metrics or, for owner-draw items, from the owner's answer
 * to a message, so laying out a menu can run the owner's code.
 */
#include "platform/user/menu_layout.h"

#include <algorithm>

#include "platform/user/message_params.h"

namespace vxp::user {
namespace {

constexpr int kItemHeight = 19;
constexpr int kSeparatorHeight = 9;
constexpr int kCharWidth = 8;
constexpr int kTextMargin = 24;

UINT DrawState(const MenuItem& item) {
    UINT state = 0;
    if (item.state & MF_CHECKED) state |= ODS_CHECKED;
    if (item.state & MF_GRAYED) state |= ODS_GRAYED;
    if (item.state & MF_DISABLED) state |= ODS_DISABLED;
    return state;
}

// The text width is estimated from a fixed width per character: "Open" gives 4 * 8 + 2 * 24 = 80
// by 19. Owner-draw is tested first, so an owner-draw separator is measured by the owner too.
SIZE MeasureItem(HWND owner, const MenuItem& item) {
    if (item.type & MF_OWNERDRAW) {
        MEASUREITEMSTRUCT measure{ODT_MENU, 0, static_cast<UINT>(item.id), 0, 0, item.data};
        SendMessage(owner, WM_MEASUREITEM, 0, PointerParam(&measure));
        return SIZE{static_cast<LONG>(measure.itemWidth), static_cast<LONG>(measure.itemHeight)};
    }
    if (item.type & MF_SEPARATOR) return SIZE{0, kSeparatorHeight};
    return SIZE{static_cast<LONG>(item.text.size()) * kCharWidth + 2 * kTextMargin, kItemHeight};
}

}  // namespace

std::vector<ItemBox> LayoutMenu(HMENU handle, HWND owner) {
    std::vector<ItemBox> boxes;
    LONG top = 0, width = 0;
    for (size_t i = 0;; ++i) {
        Menu* menu = FindMenu(handle);
        if (menu == nullptr || i >= menu->items.size() || !IsWindow(owner)) break;
        // Copied, because the owner's WM_MEASUREITEM handler may change the menu and move its
        // items.
        MenuItem item = menu->items[i];
        SIZE size = MeasureItem(owner, item);
        boxes.push_back(ItemBox{i, RECT{0, top, size.cx, top + size.cy}});
        top += size.cy;
        width = std::max(width, size.cx);
    }
    // The common width is known only once the last item has been measured.
    for (ItemBox& box : boxes) box.rect.right = width;
    return boxes;
}

void DrawOwnerDrawItem(HWND owner, HMENU menu, const MenuItem& item, const RECT& box, HDC dc, UINT extraState) {
    DRAWITEMSTRUCT draw{ODT_MENU,           0,  static_cast<UINT>(item.id), ODA_DRAWENTIRE, DrawState(item) | extraState,
                        HWND(menu.value), dc, box,                       item.data};
    SendMessage(owner, WM_DRAWITEM, 0, PointerParam(&draw));
}

bool IsCommandItem(const MenuItem& item) {
    return !(item.type & (MF_SEPARATOR | MF_POPUP)) && !(item.state & (MF_GRAYED | MF_DISABLED));
}

}  // namespace vxp::user
