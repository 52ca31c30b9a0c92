// The keyboard and mouse state: key states as of the last retrieved input
// message and as of now, the cursor position, and the injected input that
// waits in the queue.
#pragma once

#include "vxplatform.h"

namespace vxp::user {

enum class InputKind : uint8_t { MouseMove, ButtonDown, ButtonUp, Wheel, KeyDown, KeyUp };

// One event of the person at the screen, as the test interface injects it.
struct InputEvent {
    InputKind kind = InputKind::MouseMove;
    POINT screen{0, 0};  // mouse events
    int button = VK_LBUTTON;  // VK_LBUTTON, VK_RBUTTON, VK_MBUTTON
    int wheelDelta = 0;
    int virtualKey = 0;  // key events
};

void InjectInput(const InputEvent& event);
bool InputPending();
POINT CursorPosition();
// Forgets keys held and the click history (between tests).
void ResetInputState();

}  // namespace vxp::user
