// How a popup menu's items are laid out and how owner-draw items are drawn:
// shared by the menu's image headless and its window on a real display.
#pragma once

#include <vector>

#include "platform/user/menu.h"
#include "vxplatform.h"

namespace vxp::user {

struct ItemBox {
    size_t index;
    RECT rect;
};

// Items stacked top to bottom, as wide as the widest.  Measuring sends
// messages, so the menu is looked up again after each one.
std::vector<ItemBox> LayoutMenu(HMENU handle, HWND owner);
// WM_DRAWITEM to the owner for an owner-draw item, with `extraState` (ODS_SELECTED) added.
void DrawOwnerDrawItem(HWND owner, HMENU menu, const MenuItem& item, const RECT& box, HDC dc, UINT extraState);
// An item the person can pick: not a separator, submenu, or greyed.
bool IsCommandItem(const MenuItem& item);

}  // namespace vxp::user
