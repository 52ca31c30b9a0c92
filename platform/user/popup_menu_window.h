// TrackPopupMenu with a person at the screen: the menu, and each submenu
// opened from it, is a window of its own that takes the mouse and keyboard
// until an item is chosen or the menu is dismissed.
#pragma once

#include <optional>

#include "vxplatform.h"

namespace vxp::user {

// The command chosen, or none when the menu was dismissed (or the display went away).
std::optional<UINT> TrackOnScreen(HMENU menu, UINT flags, POINT screen, HWND owner);

}  // namespace vxp::user
