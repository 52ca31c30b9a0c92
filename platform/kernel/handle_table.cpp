#include "handle_table.h"

#include <array>

namespace vxp {
namespace {
std::array<size_t, static_cast<size_t>(HandleKind::Count)>& LiveCounts() {
    static std::array<size_t, static_cast<size_t>(HandleKind::Count)> counts{};
    return counts;
}
}  // namespace

size_t LiveHandleCount(HandleKind kind) { return LiveCounts()[static_cast<size_t>(kind)]; }

namespace detail {
void AdjustLiveCount(HandleKind kind, int delta) { LiveCounts()[static_cast<size_t>(kind)] += delta; }

// Windows count up from 0x10000 as on the system; every other kind has a
// range of its own in the high byte, so a value names its kind.
uint32_t HandleRangeBase(HandleKind kind) {
    if (kind == HandleKind::Window) return 0x00010000u;
    return (static_cast<uint32_t>(kind) + 1u) << 24;
}
}  // namespace detail
}  // namespace vxp
