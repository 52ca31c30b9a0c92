// A popup menu written as text, for tests that compare menu trees.
#pragma once

#include <string>

#include "vxplatform.h"

namespace vx::testing {

inline bool IsSeparator(HMENU menu, int i) {
    // The state of a submenu entry holds its item count in the high byte,
    // which can look like MF_SEPARATOR.
    return !GetSubMenu(menu, i) && (GetMenuState(menu, UINT(i), MF_BYPOSITION) & MF_SEPARATOR);
}

// The text of entry i of a menu, with "*" for checked and "~" for greyed.
inline std::string MenuEntryText(HMENU menu, int i) {
    const UINT state = GetMenuState(menu, UINT(i), MF_BYPOSITION);
    char text[80] = {};
    GetMenuString(menu, UINT(i), text, int(sizeof(text)), MF_BYPOSITION);
    std::string out = text;
    if (state & MF_CHECKED) out += '*';
    if (state & MF_GRAYED) out += '~';
    return out;
}

// One item per entry: "text=id", "-" for a separator, a submenu as
// "title{...}", with "*" for checked and "~" for greyed.
inline std::string DumpMenu(HMENU menu) {
    std::string out;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        if (!out.empty()) out += ' ';
        if (IsSeparator(menu, i)) {
            out += '-';
        } else if (const HMENU sub = GetSubMenu(menu, i)) {
            out += MenuEntryText(menu, i) + '{' + DumpMenu(sub) + '}';
        } else {
            out += MenuEntryText(menu, i) + '=' + std::to_string(GetMenuItemID(menu, i));
        }
    }
    return out;
}

// The same entries one a line, the entries of a submenu indented under its
// title, for golden files.
inline std::string DumpMenuTree(HMENU menu, const std::string& indent = "") {
    std::string out;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        out += indent;
        if (IsSeparator(menu, i)) {
            out += "-\n";
        } else if (const HMENU sub = GetSubMenu(menu, i)) {
            out += MenuEntryText(menu, i) + '\n' + DumpMenuTree(sub, indent + "    ");
        } else {
            out += MenuEntryText(menu, i) + " = " + std::to_string(GetMenuItemID(menu, i)) + '\n';
        }
    }
    return out;
}

}  // namespace vx::testing
