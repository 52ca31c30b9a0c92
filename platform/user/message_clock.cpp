#include "platform/user/message_clock.h"

namespace vxp::user {
namespace {
DWORD& Clock() {
    // Not zero, so a time of 0 never stands for "now".
    static DWORD now = 1000;
    return now;
}
}  // namespace

DWORD CurrentTime() { return Clock(); }
void AdvanceTime(DWORD milliseconds) { Clock() += milliseconds; }

}  // namespace vxp::user
