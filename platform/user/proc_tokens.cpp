/*
 * Keeps a process-wide table of window procedures and swaps each for a 32-bit token built from its
 * index. ProcToken adds entries and nothing removes them, so a token stays valid.
 */
#include "platform/user/proc_tokens.h"

#include <algorithm>
#include <vector>

namespace vxp::user {
namespace {

// Tokens are 0xFFFF0000 + index: as a pointer (sign-extended or not) that is
// never the address of code in a user-space process.
constexpr uint32_t kTokenBase = 0xFFFF0000u;
constexpr uint32_t kMaxTokens = 0x10000u;

std::vector<WNDPROC>& Procs() {
    static std::vector<WNDPROC> procs;
    return procs;
}

bool IsTokenBits(uint64_t value) {
    uint64_t high = value >> 32;
    // Index 2 gives 0xFFFF0002, which is -65534 as a LONG and widens to 0xFFFFFFFFFFFF0002; both
    // forms are accepted.
    return (high == 0 || high == 0xFFFFFFFFu) && (value & 0xFFFF0000u) == kTokenBase;
}

}  // namespace

LONG ProcToken(WNDPROC proc) {
    if (proc == nullptr) return 0;
    auto& procs = Procs();
    auto it = std::find(procs.begin(), procs.end(), proc);
    size_t index = it - procs.begin();
    if (it == procs.end()) {
        // A full table gives 0, as a null procedure does.
        if (procs.size() >= kMaxTokens) return 0;
        procs.push_back(proc);
    }
    return static_cast<LONG>(kTokenBase + static_cast<uint32_t>(index));
}

WNDPROC ResolveProcValue(LONG_PTR value) {
    uint64_t bits = static_cast<uint64_t>(value);
    if (!IsTokenBits(bits)) return reinterpret_cast<WNDPROC>(value);
    size_t index = bits & 0xFFFFu;
    // A token that was never handed out resolves to null.
    return index < Procs().size() ? Procs()[index] : nullptr;
}

bool IsProcToken(LONG_PTR value) { return IsTokenBits(static_cast<uint64_t>(value)); }

WNDPROC ResolveProc(WNDPROC proc) { return ResolveProcValue(reinterpret_cast<LONG_PTR>(proc)); }

}  // namespace vxp::user
