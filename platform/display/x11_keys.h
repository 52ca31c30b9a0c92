// X keysyms to the platform's virtual keys.
#pragma once

// The platform's headers come before Xlib's, whose macros (Status, Bool,
// None) would otherwise rename fields of the platform's records.
#include "vxplatform.h"

#include <X11/Xlib.h>

namespace vxp::display {

// The virtual key of a key's keysym (the one without modifiers; the keypad's
// digit keysyms while NumLock is on); 0 for a key the platform does not know.
int VirtualKeyOfKeysym(KeySym keysym);
// A key the platform has no virtual key for that types a character.
inline constexpr int kCharacterKey = 0xDF;  // VK_OEM_8

}  // namespace vxp::display
