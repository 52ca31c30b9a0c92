// Changes to the window table and tree, for the window manager's own files.
#pragma once

#include <memory>

#include "platform/user/window.h"

namespace vxp::user {

HWND AddWindowRecord(std::unique_ptr<Window> window);
void RemoveWindowRecord(HWND hwnd);
std::vector<HWND>* MutableChildList(HWND parent);
void Unlink(HWND hwnd, HWND parent);
void LinkAtTop(HWND hwnd, HWND parent);
void LinkAtBottom(HWND hwnd, HWND parent);
void LinkAfter(HWND hwnd, HWND parent, HWND after);

}  // namespace vxp::user
