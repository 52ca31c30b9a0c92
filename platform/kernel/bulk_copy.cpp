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

// write(first, last) over bytes 0 .. bytes - 1 in shares, on the pool when
// there is more than one.
template <class Write>
void InShares(size_t bytes, Write write) {
    const size_t shares = std::min(PoolThreads(), bytes / kShareBytes);
    if (shares <= 1) {
        if (bytes > 0) write(0, bytes);
        return;
    }
    const size_t step = (bytes / shares + kPageBytes - 1) / kPageBytes * kPageBytes;
    // The writes throw nothing, so neither does the pool here.
    ForEachTask(shares, [&](size_t share) {
        const size_t first = std::min(bytes, share * step);
        const size_t last = share + 1 == shares ? bytes : std::min(bytes, first + step);
        write(first, last);
    });
}

}  // namespace

void CopyBytes(void* to, const void* from, size_t bytes) noexcept {
    auto* target = static_cast<uint8_t*>(to);
    const auto* source = static_cast<const uint8_t*>(from);
    InShares(bytes, [&](size_t first, size_t last) { std::memcpy(target + first, source + first, last - first); });
}

void ClearBytes(void* to, size_t bytes) noexcept {
    auto* target = static_cast<uint8_t*>(to);
    InShares(bytes, [&](size_t first, size_t last) { std::memset(target + first, 0, last - first); });
}

}  // namespace vxp
