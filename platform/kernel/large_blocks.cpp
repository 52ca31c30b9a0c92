#include "platform/kernel/large_blocks.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstring>
#include <new>

namespace vxp {
namespace {

constexpr uintptr_t kHugePage = uintptr_t(2) << 20;

uintptr_t RoundUp(uintptr_t value, uintptr_t step) { return (value + step - 1) / step * step; }

size_t MappedLength(size_t bytes) { return RoundUp(bytes, kHugePage); }

// A mapping one huge page longer than asked, cut down to a start on a huge
// page boundary.
void* MapAligned(size_t length) {
    void* raw = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const uintptr_t first = uintptr_t(raw);
    const uintptr_t start = RoundUp(first, kHugePage);
    if (start > first) munmap(raw, start - first);
    const uintptr_t end = first + length + kHugePage;
    if (end > start + length) munmap(reinterpret_cast<void*>(start + length), end - (start + length));
    return reinterpret_cast<void*>(start);
}

// Only advice: without huge pages the block works in ordinary ones.
void AdviseHugePages(void* block, size_t length) { madvise(block, length, MADV_HUGEPAGE); }

// A large block made a large block of newBytes: its pages moved onto a
// fresh aligned mapping, or its tail given back.
void* RemapLarge(void* block, size_t bytes, size_t newBytes) {
    const size_t length = MappedLength(bytes), newLength = MappedLength(newBytes);
    auto* start = static_cast<uint8_t*>(block);
    if (newLength < length) munmap(start + newLength, length - newLength);
    if (newLength <= length) return block;
    void* target = MapAligned(newLength);
    if (!target) return nullptr;
    void* moved = mremap(block, length, newLength, MREMAP_MAYMOVE | MREMAP_FIXED, target);
    if (moved == MAP_FAILED) {
        munmap(target, newLength);
        return nullptr;
    }
    AdviseHugePages(moved, newLength);
    return moved;
}

}  // namespace

void* AllocateBlock(size_t bytes) noexcept {
    if (!StartsZeroFilled(bytes)) return ::operator new(bytes == 0 ? 1 : bytes, std::nothrow);
    if (bytes > SIZE_MAX / 2) return nullptr;
    const size_t length = MappedLength(bytes);
    void* block = MapAligned(length);
    if (block) AdviseHugePages(block, length);
    return block;
}

void FreeBlock(void* block, size_t bytes) noexcept {
    if (!block) return;
    if (StartsZeroFilled(bytes)) {
        munmap(block, MappedLength(bytes));
    } else {
        ::operator delete(block);
    }
}

void* ResizeBlock(void* block, size_t bytes, size_t newBytes, size_t keep) noexcept {
    if (block && StartsZeroFilled(bytes) && StartsZeroFilled(newBytes)) {
        if (newBytes > SIZE_MAX / 2) return nullptr;
        return RemapLarge(block, bytes, newBytes);
    }
    void* resized = AllocateBlock(newBytes);
    if (!resized) return nullptr;
    if (keep > 0) std::memcpy(resized, block, keep);
    FreeBlock(block, bytes);
    return resized;
}

}  // namespace vxp
