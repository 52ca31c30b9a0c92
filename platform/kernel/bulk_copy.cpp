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
// The C library copies blocks above about 2 KB with a string move, which on
// some processors runs over ten times slower when the destination lies a
// few bytes past the source within a page (4K aliasing); pieces below that
// size take its vector loop, as fast there as the string move elsewhere.
constexpr size_t kAliasedBytes = 64;
constexpr size_t kAliasedPieceBytes = 2048;

// Out of line and opaque to the optimizer: knowing a piece is at most 2 KB,
// the compiler would inline a string move of its own, as slow there as the
// C library's, instead of calling the library's vector loop.  clang, which
// knows no noipa, draws no such knowledge across a call it may not inline.
#ifdef __clang__
[[gnu::noinline]]
#else
[[gnu::noipa]]
#endif
void CopyPiece(uint8_t* to, const uint8_t* from, size_t bytes) { std::memcpy(to, from, bytes); }

void CopyOnThisThread(uint8_t* to, const uint8_t* from, size_t bytes) {
    const size_t lag = (uintptr_t(to) - uintptr_t(from)) % kPageBytes;
    if (lag == 0 || lag >= kAliasedBytes) {
        std::memcpy(to, from, bytes);
        return;
    }
    for (size_t done = 0; done < bytes; done += kAliasedPieceBytes)
        CopyPiece(to + done, from + done, std::min(kAliasedPieceBytes, bytes - done));
}

// write(first, end) over bytes 0 .. bytes - 1 in shares, on the pool when
// there is more than one.  The writes throw nothing, so neither does the
// pool here.
template <class Write>
void InShares(size_t bytes, Write write) {
    ForEachShare(Shares(bytes, kShareBytes, kPageBytes), [&](size_t, size_t first, size_t end) {
        if (end > first) write(first, end);
    });
}

}  // namespace

void CopyBytes(void* to, const void* from, size_t bytes) noexcept {
    auto* target = static_cast<uint8_t*>(to);
    const auto* source = static_cast<const uint8_t*>(from);
    InShares(bytes, [&](size_t first, size_t last) { CopyOnThisThread(target + first, source + first, last - first); });
}

void ClearBytes(void* to, size_t bytes) noexcept {
    auto* target = static_cast<uint8_t*>(to);
    InShares(bytes, [&](size_t first, size_t last) { std::memset(target + first, 0, last - first); });
}

}  // namespace vxp
