// The keyboard and mouse state: key states as of the last retrieved input
// message and as of now, the cursor position, and the injected input that
// waits in the queue.
#pragma once

#include "platform/display/display.h"
#include "vxplatform.h"

namespace vxp::user {

// The display's events and the test interface's injected ones are the same.
using display::InputEvent;
using display::InputKind;

void InjectInput(const InputEvent& event);
bool InputPending();
POINT CursorPosition();
// Forgets keys held and the click history (between tests).
void ResetInputState();

}  // namespace vxp::user
