// Menus: items with their type, state, id or submenu, text and item data.
#pragma once

#include <string>
#include <vector>

#include "vxplatform.h"

namespace vxp::user {

struct MenuItem {
    UINT type = MF_STRING;  // MF_SEPARATOR, MF_OWNERDRAW, MF_BITMAP, MF_POPUP, breaks
    UINT state = 0;         // MF_CHECKED, MF_GRAYED, MF_DISABLED, MF_DEFAULT, MF_HILITE
    UINT_PTR id = 0;
    HMENU submenu;
    std::string text;
    ULONG_PTR data = 0;  // an owner-draw item's value
};

struct Menu {
    bool popup = false;
    std::vector<MenuItem> items;
};

Menu* FindMenu(HMENU menu);
size_t LiveMenuCount();

}  // namespace vxp::user
