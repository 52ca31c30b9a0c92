// The message sources behind the posted queue, in the order GetMessage
// consults them: injected input, then paint, then timers.
#pragma once

#include <optional>

#include "platform/user/message_queue.h"

namespace vxp::user {

std::optional<MSG> TakeInputMessage(const MessageFilter& filter, bool remove);
// WM_PAINT stays pending until the window is validated, so it is never removed.
std::optional<MSG> TakePaintMessage(const MessageFilter& filter);
std::optional<MSG> TakeTimerMessage(const MessageFilter& filter, bool remove);
// How long until the next timer falls due (0: one is due); none without timers.
std::optional<DWORD> TimeToNextTimer();
// Runs the WH_GETMESSAGE hooks on a message being retrieved.
void RunGetMessageHooks(MSG& msg, UINT removeFlags);
// The timer procedure DispatchMessage may call for a WM_TIMER: only a live
// timer's own procedure.
TIMERPROC LiveTimerProc(HWND hwnd, UINT_PTR id, LPARAM claimedProc);

}  // namespace vxp::user
