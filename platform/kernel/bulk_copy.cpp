#include "platform/kernel/bulk_copy.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/kernel/worker_pool.h"

namespace vxp {
namespace {

// A thread's share is at least this much: below it, waking the pool costs
// more than it saves.
constexpr size_t kShareBytes = size_t(512) << 10;
// Shares are whole pages, so that on an aligned destination no two threads
// fault on one page.
constexpr size_t kPageBytes = 4096;

}  // namespace

void CopyBytes(void* to, const void* from, size_t bytes) noexcept {
    const size_t shares = std::min(PoolThreads(), bytes / kShareBytes);
    if (shares <= 1) {
        if (bytes > 0) std::memcpy(to, from, bytes);
        return;
    }
    auto* target = static_cast<uint8_t*>(to);
    const auto* source = static_cast<const uint8_t*>(from);
    const size_t step = (bytes / shares + kPageBytes - 1) / kPageBytes * kPageBytes;
    // memcpy throws nothing, so neither does the pool here.
    ForEachTask(shares, [&](size_t share) {
        const size_t first = std::min(bytes, share * step);
        const size_t last = share + 1 == shares ? bytes : std::min(bytes, first + step);
        std::memcpy(target + first, source + first, last - first);
    });
}

}  // namespace vxp
