// A popup menu written as text, for tests that compare menu trees.
#pragma once

#include <string>

#include "vxplatform.h"

namespace vx::testing {

// One item per entry: "text=id", "-" for a separator, a submenu as
// "title{...}", with "*" for checked and "~" for greyed.
inline std::string DumpMenu(HMENU menu) {
    std::string out;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        if (!out.empty()) out += ' ';
        const UINT state = GetMenuState(menu, UINT(i), MF_BYPOSITION);
        const HMENU sub = GetSubMenu(menu, i);
        // The state of a submenu entry holds its item count in the high
        // byte, which can look like MF_SEPARATOR.
        if (!sub && (state & MF_SEPARATOR)) {
            out += '-';
            continue;
        }
        char text[80] = {};
        GetMenuString(menu, UINT(i), text, int(sizeof(text)), MF_BYPOSITION);
        out += text;
        if (state & MF_CHECKED) out += '*';
        if (state & MF_GRAYED) out += '~';
        if (sub)
            out += '{' + DumpMenu(sub) + '}';
        else
            out += '=' + std::to_string(GetMenuItemID(menu, i));
    }
    return out;
}

}  // namespace vx::testing
