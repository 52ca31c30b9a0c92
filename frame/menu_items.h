// Building popup menus from string-table texts, and setting their check
// marks and grey states by the menu visibility settings (VXMV_*).  Check
// and grey by command reach into every submenu of the menu given.
#pragma once

#include <span>
#include <string>

#include "vxplatform.h"

namespace vx {

struct MenuItem {
    UINT command;
    unsigned stringId;
};

inline bool CommandWithin(UINT command, UINT first, UINT last) { return command >= first && command <= last; }

// Menu texts are read into an 80-character buffer, as a menu item holds.
std::string MenuText(unsigned stringId);

void AppendMenuItem(HMENU menu, const MenuItem& item);
void AppendMenuItems(HMENU menu, std::span<const MenuItem> items);
void AppendMenuSeparator(HMENU menu);
// A new popup menu of the items.
HMENU CreateMenuOf(std::span<const MenuItem> items);
// Hangs `sub` in `menu` under the text `titleId`; nothing for no submenu.
void AppendSubMenu(HMENU menu, HMENU sub, unsigned titleId);

void CheckMenuCommand(HMENU menu, UINT command, bool checked);
// Unchecks first..last and checks first + chosen when that is one of them.
void CheckOneOf(HMENU menu, UINT first, UINT last, int chosen);
// MF_GRAYED for the setting VXMV_GRAY, else MF_ENABLED.
UINT GrayFlags(int setting);
void GrayBySetting(HMENU menu, UINT command, int setting);
// Greys the entry of `sub` in `menu` by the setting.
void GraySubMenuBySetting(HMENU menu, HMENU sub, int setting);
// An item the user switches on and off, unless its setting hides it:
// checked or not, greyed by the setting.
void UpdateToggleItem(HMENU menu, UINT command, int setting, bool checked);
// A submenu of one-of-several items first..last, unless its setting hides
// it: the chosen one checked, the submenu greyed by the setting.
void UpdateChoiceSubMenu(HMENU menu, HMENU sub, int setting, UINT first, UINT last, int chosen);
bool MenuHasCommand(HMENU menu, UINT command);

}  // namespace vx
