// The keyboard layout of the virtual keyboard: US English.
#pragma once

#include "vxplatform.h"

namespace vxp::user {

// The character a key makes with the given modifiers, or 0 for none.
char CharacterForKey(int virtualKey, bool shift, bool capsLock, bool control);
// The key (and whether shift is needed) that types a character; false when
// no key types it.
bool KeyForCharacter(char character, int& virtualKey, bool& shift);

}  // namespace vxp::user
