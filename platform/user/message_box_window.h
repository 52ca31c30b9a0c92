// MessageBox with a person at the screen: a modal dialog of the box's text
// and buttons, as the system draws one.
#pragma once

#include <string>
#include <vector>

#include "vxplatform.h"

namespace vxp::user {

// The id of the button pressed; the default button's when the box is left
// another way (the display went away).
int MessageBoxOnScreen(HWND owner, const std::string& text, const std::string& caption,
                       const std::vector<int>& buttons, size_t defaultIndex);

}  // namespace vxp::user
