// Tick count, wall-clock time and Sleep.
#include <time.h>

#include <cstdint>
#include <mutex>
#include <thread>

#include "system_clock.h"

namespace vxp {
namespace {

std::mutex overrideMutex;
// Empty means the real clock; an override of 0 is a value like any other.
std::optional<DWORD> tickOverride;

void ToSystemTime(const struct tm& t, long nanoseconds, LPSYSTEMTIME out) {
    // struct tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1. Weekdays
    // start at Sunday = 0 in both forms.
    out->wYear = static_cast<WORD>(t.tm_year + 1900);
    out->wMonth = static_cast<WORD>(t.tm_mon + 1);
    out->wDayOfWeek = static_cast<WORD>(t.tm_wday);
    out->wDay = static_cast<WORD>(t.tm_mday);
    out->wHour = static_cast<WORD>(t.tm_hour);
    out->wMinute = static_cast<WORD>(t.tm_min);
    out->wSecond = static_cast<WORD>(t.tm_sec);
    out->wMilliseconds = static_cast<WORD>(nanoseconds / 1000000);
}

// Convert is gmtime_r or localtime_r. A single clock reading supplies both seconds and
// milliseconds, so the two cannot disagree around a full second.
template <class Convert>
void CurrentTime(LPSYSTEMTIME out, Convert convert) {
    if (out == nullptr) return;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    struct tm parts {};
    convert(&now.tv_sec, &parts);
    ToSystemTime(parts, now.tv_nsec, out);
}

}  // namespace

void SetTickCountOverride(std::optional<DWORD> ticks) {
    std::lock_guard lock(overrideMutex);
    tickOverride = ticks;
}

}  // namespace vxp

DWORD GetTickCount(void) {
    {
        std::lock_guard lock(vxp::overrideMutex);
        if (vxp::tickOverride) return *vxp::tickOverride;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    uint64_t ms = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
    // Keeps the low 32 bits, so the count wraps about every 49.7 days: 5000000000 ms answers
    // 705032704. Unsigned subtraction of two ticks still gives the right span across one wrap.
    return static_cast<DWORD>(ms);
}

void GetSystemTime(LPSYSTEMTIME lpSystemTime) { vxp::CurrentTime(lpSystemTime, gmtime_r); }
void GetLocalTime(LPSYSTEMTIME lpSystemTime) { vxp::CurrentTime(lpSystemTime, localtime_r); }

// Waits in real time, even while a tick count override is set.
void Sleep(DWORD dwMilliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(dwMilliseconds)); }
