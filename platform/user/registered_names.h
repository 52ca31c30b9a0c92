// Names registered for process-wide numbers: window messages and clipboard
// formats share one table, as on the system, from 0xC000 up.
#pragma once

#include <string>

#include "vxplatform.h"

namespace vxp::user {

// The number of a name (case-insensitive); 0 for an empty or null name.
UINT RegisterName(LPCSTR name);
// The name of a registered number, or null.
const std::string* RegisteredName(UINT number);

}  // namespace vxp::user
