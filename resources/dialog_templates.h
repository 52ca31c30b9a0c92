// The library's own dialog templates, entered as resources of its module at
// start-up, so that a resource library can replace them.
#pragma once

#include "vxplatform.h"

namespace vx {

// The maximize window: a visible captioned popup without controls.
inline constexpr WORD kMaximizeDialogTemplate = 134;

// Enters every library dialog template as a dialog resource of `module`.
void RegisterLibraryDialogs(HINSTANCE module);

}  // namespace vx
