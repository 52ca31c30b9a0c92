// CWaitCursor: the hourglass for the lifetime of the object.
#pragma once

#include "platform/afx/wnd/cmd_target.h"

// The framework is the library's interface to the layer: all of it is exported.
#pragma GCC visibility push(default)

class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    // Shows it again after something (a message box) changed the cursor.
    void Restore();
};

namespace vxp::afx {
// +1 begins a wait, -1 ends one, 0 shows the wait cursor again if waiting.
void DoWaitCursor(int nCode);
}  // namespace vxp::afx

#pragma GCC visibility pop
