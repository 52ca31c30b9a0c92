// Cursors and icons: loaded once per module and name and shared, so the
// handles LoadCursor gives stay valid for the process.
#pragma once

#include <optional>
#include <string>

#include "platform/display/display.h"
#include "vxplatform.h"

namespace vxp::user {

// "#32512" for a system or integer resource, else the resource name; empty
// for a handle that is not a cursor.
VXPLATFORM_API std::string CursorResourceName(HCURSOR cursor);
// The module a cursor came from (null for the system's).
HINSTANCE CursorModule(HCURSOR cursor);
// How the display shows the cursor: a system cursor by its number, a
// module's by its monochrome image; none for no cursor (or an unreadable one).
std::optional<display::CursorLook> CursorLookOf(HCURSOR cursor);
// An icon's monochrome image: a module's from its resource, the system's
// drawn here; none for a handle that is not an icon.
std::optional<display::CursorLook> IconLookOf(HICON icon);

}  // namespace vxp::user
