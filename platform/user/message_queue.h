// The thread's message queue: posted messages, the quit request, and the
// sources GetMessage draws on when nothing is posted (input, paint, timers).
// When nothing is pending, GetMessage waits on the display; headless nothing
// can arrive, and it answers as if WM_QUIT had been posted, so no loop hangs.
#pragma once

#include <functional>
#include <optional>

#include "vxplatform.h"

namespace vxp::user {

// What a retrieval asks for: a window (none: any; HWND(-1): thread messages
// only) and a message range (0, 0: all).
struct MessageFilter {
    HWND hwnd;
    UINT min = 0;
    UINT max = 0;

    bool Accepts(HWND target, UINT message) const;
};

// Drops posted messages of a window being destroyed.
void DiscardPostedMessages(HWND hwnd);
// True while a WM_QUIT is pending.
bool QuitPending();

// Delivers whatever is pending, then returns: posted messages, input, paint
// and due timers. Stops early (re-posting it) at a WM_QUIT.  A modal loop
// runs this until its own condition ends it.
void PumpUntilIdle();
// The framework's pre-translation of each message a pump of the layer
// retrieves; answering true means the message was handled.
void SetMessagePreTranslator(std::function<bool(MSG&)> preTranslate);

void StampMessage(MSG& msg);

}  // namespace vxp::user
