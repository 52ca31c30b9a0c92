// Cursors and icons: loaded once per module and name and shared, so the
// handles LoadCursor gives stay valid for the process.
#pragma once

#include <string>

#include "vxplatform.h"

namespace vxp::user {

// "#32512" for a system or integer resource, else the resource name; empty
// for a handle that is not a cursor.
std::string CursorResourceName(HCURSOR cursor);
// The module a cursor came from (null for the system's).
HINSTANCE CursorModule(HCURSOR cursor);

}  // namespace vxp::user
