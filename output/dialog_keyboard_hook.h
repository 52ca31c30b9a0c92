// The keyboard hook of an open chart dialog: a host whose message loop
// knows nothing of a modeless dialog would dispatch the dialog keys
// (Tab, Enter, Esc, the arrows) without offering them to it.  The hook
// offers the keyboard messages retrieved for removal to the application's
// pre-translation and turns a handled one into a null message.  Each open
// dialog has a hook of its own, so dialogs of several charts may be open.
#pragma once

#include "platform/afx/afx.h"

namespace vx {

// Installs a hook on the current thread; with bPassesChar WM_CHAR is
// offered too.  Null when the platform refuses one.
HHOOK InstallDialogKeyboardHook(bool bPassesChar);
// Removes the hook (when set) and clears the handle.
void RemoveDialogKeyboardHook(HHOOK& hook);

}  // namespace vx
