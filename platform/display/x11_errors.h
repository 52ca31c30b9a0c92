// X errors: never fatal.  An error from a destroyed or foreign window is
// logged and the work goes on; a lost connection is noticed, not exited on.
#pragma once

// The platform's headers come before Xlib's, whose macros (Status, Bool,
// None) would otherwise rename fields of the platform's records.
#include "vxplatform.h"

#include <X11/Xlib.h>

#include <functional>

namespace vxp::display {

// Installs the error handlers (for every connection of the process).
void CatchErrors();
// `lost` is set when the server of the connection goes away (none: nothing is).
void WatchConnection(::Display* connection, bool* lost);
// Runs the calls and waits for the server's answer; false when they raised
// an error (which is then not logged: the caller expected it might).
bool TrappingErrors(::Display* connection, const std::function<void()>& calls);

}  // namespace vxp::display
