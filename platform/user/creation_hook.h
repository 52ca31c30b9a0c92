// A call made for each new window before it receives any message, so the
// framework can attach its window object and subclass the window first.
#pragma once

#include "vxplatform.h"

namespace vxp::user {

using CreationHook = void (*)(HWND hwnd);
// Returns the hook it replaces.
CreationHook SetCreationHook(CreationHook hook);

}  // namespace vxp::user
