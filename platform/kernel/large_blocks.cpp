#include "platform/kernel/large_blocks.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>
#include <new>
#include <utility>

#include "platform/kernel/bulk_copy.h"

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

// Large blocks freed and kept for reuse: at most a few, and no more bytes
// than a dense chart's data and metafiles take, since their pages stay the
// process's.
class KeptBlocks {
public:
    constexpr KeptBlocks() = default;

    // The largest kept block, with its mapped length; null when none is kept.
    void* TakeLargest(size_t& length) {
        const std::lock_guard lock(mutex_);
        return Take(*std::max_element(kept_.begin(), kept_.end(), ByLength), length);
    }

    // The smallest kept block of at least `length`, and its own length;
    // null when none is that long.
    void* TakeFitting(size_t& length) {
        const std::lock_guard lock(mutex_);
        Kept* fitting = nullptr;
        for (Kept& kept : kept_) {
            if (kept.length >= length && (!fitting || kept.length < fitting->length)) fitting = &kept;
        }
        return fitting ? Take(*fitting, length) : nullptr;
    }

    // Keeps the largest of the kept blocks and this one that the bounds
    // allow; the others go back to the system.
    void Keep(void* block, size_t length) {
        std::array<Kept, kSlots + 1> all{};
        all.back() = Kept{block, length};
        {
            const std::lock_guard lock(mutex_);
            std::copy(kept_.begin(), kept_.end(), all.begin());
            std::sort(all.begin(), all.end(), [](const Kept& a, const Kept& b) { return a.length > b.length; });
            size_t total = 0, slot = 0;
            for (Kept& kept : all) {
                if (!kept.block || slot == kSlots || total + kept.length > kMostBytes) continue;
                total += kept.length;
                kept_[slot++] = std::exchange(kept, Kept{});
            }
            std::fill(kept_.begin() + slot, kept_.end(), Kept{});
        }
        for (const Kept& dropped : all) {
            if (dropped.block) munmap(dropped.block, dropped.length);
        }
    }

private:
    struct Kept {
        void* block = nullptr;
        size_t length = 0;
    };
    static bool ByLength(const Kept& a, const Kept& b) { return a.length < b.length; }
    static constexpr size_t kMostBytes = size_t(64) << 20;
    static constexpr size_t kSlots = 8;

    static void* Take(Kept& kept, size_t& length) {
        length = std::exchange(kept.length, 0);
        return std::exchange(kept.block, nullptr);
    }

    std::mutex mutex_;
    std::array<Kept, kSlots> kept_{};
};

constinit KeptBlocks keptBlocks;

// A fresh mapping of `length`, or null.
void* MapLarge(size_t length) {
    void* block = MapAligned(length);
    if (block) AdviseHugePages(block, length);
    return block;
}

}  // namespace

void* AcquireBlock(size_t& bytes) noexcept {
    if (bytes > SIZE_MAX / 2) return nullptr;
    size_t length = 0;
    void* block = keptBlocks.TakeLargest(length);
    if (!block) {
        length = MappedLength(bytes);
        block = MapLarge(length);
    } else if (length < bytes) {
        void* grown = RemapLarge(block, length, bytes);
        if (!grown) munmap(block, length);
        block = grown;
        length = MappedLength(bytes);
    }
    if (block) bytes = length;
    return block;
}

void* AllocateBlock(size_t bytes) noexcept {
    if (!StartsZeroFilled(bytes)) return ::operator new(bytes == 0 ? 1 : bytes, std::nothrow);
    if (bytes > SIZE_MAX / 2) return nullptr;
    const size_t length = MappedLength(bytes);
    size_t keptLength = length;
    auto* kept = static_cast<uint8_t*>(keptBlocks.TakeFitting(keptLength));
    if (!kept) return MapLarge(length);
    if (keptLength > length) munmap(kept + length, keptLength - length);
    // Zeros written into pages in memory cost less than fresh pages, which
    // the system zeroes too, at a fault a page.
    ClearBytes(kept, bytes);
    return kept;
}

void FreeBlock(void* block, size_t bytes) noexcept {
    if (!block) return;
    if (StartsZeroFilled(bytes)) {
        keptBlocks.Keep(block, MappedLength(bytes));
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
    if (keep > 0) CopyBytes(resized, block, keep);
    FreeBlock(block, bytes);
    return resized;
}

}  // namespace vxp
