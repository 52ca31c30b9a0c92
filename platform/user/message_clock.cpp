/*
 * Keeps one process-wide millisecond count, moved by AdvanceTime and, while real time is followed,
 * by the steady-clock time that CatchUp adds whenever the count is read or the mode is set.
 */
#include "platform/user/message_clock.h"

#include <chrono>

namespace vxp::user {
namespace {

using RealClock = std::chrono::steady_clock;

struct ClockState {
    // Not zero, so a time of 0 never stands for "now".
    DWORD now = 1000;
    bool followsRealTime = false;
    RealClock::time_point caughtUp;
};

ClockState& Clock() {
    static ClockState clock;
    return clock;
}

void CatchUp() {
    ClockState& clock = Clock();
    if (!clock.followsRealTime) return;
    auto passed = std::chrono::duration_cast<std::chrono::milliseconds>(RealClock::now() - clock.caughtUp);
    if (passed.count() <= 0) return;
    clock.now += static_cast<DWORD>(passed.count());
    // Moves on by the whole milliseconds counted, not to the present, so the fraction is not lost:
    // 2.7 ms adds 2 and leaves 0.7 for the next call.
    clock.caughtUp += passed;
}

}  // namespace

DWORD CurrentTime() {
    CatchUp();
    return Clock().now;
}

void AdvanceTime(DWORD milliseconds) { Clock().now += milliseconds; }

void FollowRealTime(bool follow) {
    // Time passed under the old mode is booked before the mode changes.
    CatchUp();
    Clock().followsRealTime = follow;
    Clock().caughtUp = RealClock::now();
}

}  // namespace vxp::user
