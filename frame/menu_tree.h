// Submenus in the menus that hold them.
#pragma once

#include "vxplatform.h"

namespace vx {

// The position of submenu `sub` in `menu`, or -1.
inline int PositionOfSubMenu(HMENU menu, HMENU sub) {
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i)
        if (::GetSubMenu(menu, i) == sub) return i;
    return -1;
}

// Whether `sub` hangs in `menu` at any depth.
inline bool MenuHolds(HMENU menu, HMENU sub) {
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
        const HMENU child = ::GetSubMenu(menu, i);
        if (child && (child == sub || MenuHolds(child, sub))) return true;
    }
    return false;
}

// Destroys `sub` unless `holder` holds it (and destroys it with itself),
// so a submenu that was never attached does not outlive its chart.
inline void DestroyLooseSubMenu(HMENU holder, HMENU& sub) {
    if (::IsMenu(sub) && !(::IsMenu(holder) && MenuHolds(holder, sub))) ::DestroyMenu(sub);
    sub = HMENU();
}

}  // namespace vx
