// Window procedures read through the 32-bit GetWindowLong(GWL_WNDPROC):
// a pointer does not fit, so the call hands out a token that CallWindowProc
// and SetWindowLong(GWL_WNDPROC) turn back into the procedure.
#pragma once

#include "vxplatform.h"

namespace vxp::user {

LONG ProcToken(WNDPROC proc);
// The procedure behind a token, or proc itself when it is none.
WNDPROC ResolveProc(WNDPROC proc);
WNDPROC ResolveProcValue(LONG_PTR value);
bool IsProcToken(LONG_PTR value);

}  // namespace vxp::user
