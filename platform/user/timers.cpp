// Timers: WM_TIMER comes from the message loop, the lowest of its sources,
// once per due timer however late the loop looks, against the hand-driven
// message clock.
#include <algorithm>
#include <vector>

#include "platform/user/message_clock.h"
#include "platform/user/message_sources.h"
#include "platform/user/window.h"
#include "platform/user/window_events.h"

namespace vxp::user {
namespace {

// The system raises shorter intervals to this.
constexpr UINT kMinimumInterval = 10;
// Ids for timers without a window count up from here, skipping those still in use.
constexpr UINT_PTR kFirstThreadTimerId = 0x7FF0;

// The window and id together identify a timer; due is a time on the message clock.
struct Timer {
    HWND hwnd;
    UINT_PTR id = 0;
    UINT interval = 0;
    DWORD due = 0;
    TIMERPROC proc = nullptr;
};

// Pointers from FindTimer lead into this vector, so adding or erasing a timer invalidates them.
std::vector<Timer>& Timers() {
    static std::vector<Timer> timers;
    return timers;
}

Timer* FindTimer(HWND hwnd, UINT_PTR id) {
    for (Timer& timer : Timers())
        if (timer.hwnd == hwnd && timer.id == id) return &timer;
    return nullptr;
}

// The signed difference survives the clock's wrap: now 0xFFFFFFFE and due 5 give -7, so seven
// ticks remain.
bool IsDue(const Timer& timer, DWORD now) { return static_cast<int32_t>(now - timer.due) >= 0; }

UINT_PTR FreeThreadTimerId() {
    UINT_PTR id = kFirstThreadTimerId;
    while (FindTimer(HWND(), id) != nullptr) ++id;
    return id;
}

}  // namespace

void KillWindowTimers(HWND hwnd) { std::erase_if(Timers(), [&](const Timer& t) { return t.hwnd == hwnd; }); }

std::optional<MSG> TakeTimerMessage(const MessageFilter& filter, bool remove) {
    DWORD now = CurrentTime();
    // The first due timer in list order wins, not the one that has waited longest.
    for (Timer& timer : Timers()) {
        if (!IsDue(timer, now) || !filter.Accepts(timer.hwnd, WM_TIMER)) continue;
        MSG msg{timer.hwnd, WM_TIMER, timer.id, reinterpret_cast<LPARAM>(timer.proc), now, {}};
        GetCursorPos(&msg.pt);
        // Counted from now, not from the old due time: interval 50, due at 100 and taken at 180
        // means next at 230. A peek leaves the timer due.
        if (remove) timer.due = now + timer.interval;
        return msg;
    }
    return std::nullopt;
}

std::optional<DWORD> TimeToNextTimer() {
    DWORD now = CurrentTime();
    std::optional<DWORD> soonest;
    for (const Timer& timer : Timers()) {
        DWORD wait = IsDue(timer, now) ? 0 : timer.due - now;
        if (!soonest || wait < *soonest) soonest = wait;
    }
    return soonest;
}

TIMERPROC LiveTimerProc(HWND hwnd, UINT_PTR id, LPARAM claimedProc) {
    Timer* timer = FindTimer(hwnd, id);
    // A message's lParam is only a number; it counts as a procedure when it still matches a live
    // timer.
    if (timer == nullptr || reinterpret_cast<LPARAM>(timer->proc) != claimedProc) return nullptr;
    return timer->proc;
}

}  // namespace vxp::user

using namespace vxp::user;

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
    if (hwnd && CheckedWindow(hwnd) == nullptr) return 0;
    // Without a window the caller's id is ignored, so each such call makes a new timer.
    if (!hwnd) id = FreeThreadTimerId();
    UINT interval = std::max(elapse, kMinimumInterval);
    Timer* timer = FindTimer(hwnd, id);
    if (timer == nullptr) {
        Timers().push_back(Timer{hwnd, id, interval, 0, proc});
        timer = &Timers().back();
    }
    // Setting an existing timer again restarts its wait.
    timer->interval = interval;
    timer->proc = proc;
    timer->due = CurrentTime() + interval;
    // Id 0 on a window is stored as 0 but reported as 1, since 0 would mean failure.
    return hwnd ? (id != 0 ? id : 1) : id;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
    auto& timers = Timers();
    auto it = std::find_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    if (it == timers.end()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    timers.erase(it);
    return TRUE;
}
