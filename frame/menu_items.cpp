/*
 * Builds popup menus from string-table texts and later updates their check marks and grey states.
 * Items are appended first, submenus are hung in their parent next, and the update helpers then
 * work on the finished tree through the top menu. A hidden setting makes the update helpers return
 * before touching anything.
 */
#include "frame/menu_items.h"

#include "frame/menu_tree.h"
#include "resources/string_table.h"
#include "vxgraphs_window.h"

namespace vx {

std::string MenuText(unsigned stringId) {
    constexpr size_t kLongestMenuText = 79;
    return LoadResourceText(stringId).substr(0, kLongestMenuText);
}

void AppendMenuItem(HMENU menu, const MenuItem& item) {
    ::AppendMenu(menu, MF_STRING, item.command, MenuText(item.stringId).c_str());
}

void AppendMenuItems(HMENU menu, std::span<const MenuItem> items) {
    for (const MenuItem& item : items) AppendMenuItem(menu, item);
}

HMENU CreateMenuOf(std::span<const MenuItem> items) {
    const HMENU menu = ::CreatePopupMenu();
    AppendMenuItems(menu, items);
    return menu;
}

void AppendMenuSeparator(HMENU menu) { ::AppendMenu(menu, MF_SEPARATOR, 0, nullptr); }

void AppendSubMenu(HMENU menu, HMENU sub, unsigned titleId) {
    // For a popup entry the item id carries the submenu's handle; once attached, destroying the
    // parent destroys the submenu too.
    if (sub) ::AppendMenu(menu, MF_POPUP, UINT_PTR(sub.value), MenuText(titleId).c_str());
}

void CheckMenuCommand(HMENU menu, UINT command, bool checked) {
    ::CheckMenuItem(menu, command, checked ? MF_CHECKED : MF_UNCHECKED);
}

void CheckOneOf(HMENU menu, UINT first, UINT last, int chosen) {
    for (UINT id = first; id <= last; ++id) CheckMenuCommand(menu, id, false);
    // With first 100 and last 103, chosen 2 checks 102, while -1 or 4 leaves the whole range
    // unchecked.
    if (chosen >= 0 && first + UINT(chosen) <= last) CheckMenuCommand(menu, first + UINT(chosen), true);
}

UINT GrayFlags(int setting) { return setting == VXMV_GRAY ? MF_GRAYED : MF_ENABLED; }

void GrayBySetting(HMENU menu, UINT command, int setting) { ::EnableMenuItem(menu, command, GrayFlags(setting)); }

// A submenu that was not built has no entry: items of no submenu must not
// be taken for it.
void GraySubMenuBySetting(HMENU menu, HMENU sub, int setting) {
    if (!sub) return;
    const int position = PositionOfSubMenu(menu, sub);
    // The submenu's entry is addressed by its position, as it has no command id of its own.
    if (position >= 0) ::EnableMenuItem(menu, UINT(position), MF_BYPOSITION | GrayFlags(setting));
}

void UpdateToggleItem(HMENU menu, UINT command, int setting, bool checked) {
    if (setting == VXMV_HIDE) return;
    CheckMenuCommand(menu, command, checked);
    GrayBySetting(menu, command, setting);
}

void UpdateChoiceSubMenu(HMENU menu, HMENU sub, int setting, UINT first, UINT last, int chosen) {
    if (setting == VXMV_HIDE) return;
    CheckOneOf(menu, first, last, chosen);
    GraySubMenuBySetting(menu, sub, setting);
}

// An enabled, unchecked item can have state 0, so only -1 means that the command is absent.
bool MenuHasCommand(HMENU menu, UINT command) { return ::GetMenuState(menu, command, MF_BYCOMMAND) != UINT(-1); }

}  // namespace vx
