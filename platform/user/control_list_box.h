// The list box's link to a combo box that keeps its items in one: the
// combo receives its notifications, and its owner-draw messages go to the
// combo's parent in the combo's name.
#pragma once

#include "vxplatform.h"

namespace vxp::user {

void AttachListToCombo(HWND list, HWND combo);

}  // namespace vxp::user

namespace vxp::user {

// The list a combo box drops (and keeps its items in).
HWND ComboListOf(HWND combo);

}  // namespace vxp::user
