#include "platform/kernel/large_blocks.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// Blocks either side of the large size, and one that ends inside a page.
TEST(LargeBlocks, EveryByteOfABlockIsUsableAndALargeOneStartsZeroFilled) {
    for (size_t bytes : {size_t(1), size_t(4096), vxp::kLargeBlockBytes - 1, vxp::kLargeBlockBytes,
                         vxp::kLargeBlockBytes * 3 + 123}) {
        auto* block = static_cast<unsigned char*>(vxp::AllocateBlock(bytes));
        ASSERT_NE(block, nullptr) << bytes;
        if (vxp::StartsZeroFilled(bytes)) {
            EXPECT_TRUE(std::all_of(block, block + bytes, [](unsigned char b) { return b == 0; })) << bytes;
            EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % (uintptr_t(2) << 20), 0u) << "on a huge page";
        }
        std::memset(block, 0xA5, bytes);
        EXPECT_EQ(block[bytes - 1], 0xA5);
        vxp::FreeBlock(block, bytes);
    }
    vxp::FreeBlock(nullptr, vxp::kLargeBlockBytes);
}

TEST(LargeBlocks, AnImpossibleSizeGivesNoBlock) {
    EXPECT_EQ(vxp::AllocateBlock(SIZE_MAX - 4096), nullptr);
}

// A block resized through every kind of step, small to large and back,
// keeps what it held; a large one stays on a huge page.
TEST(LargeBlocks, AResizedBlockKeepsItsBytes) {
    constexpr size_t kLarge = vxp::kLargeBlockBytes;
    const size_t steps[] = {0, 100, 5000, kLarge + 7, kLarge * 2, kLarge * 9 + 1, kLarge * 5, kLarge * 5 - 3, 300};
    size_t bytes = 0;
    unsigned char* block = nullptr;
    auto pattern = [](size_t i) { return static_cast<unsigned char>(i * 7 + i / 4099); };
    for (size_t newBytes : steps) {
        SCOPED_TRACE(newBytes);
        const size_t keep = std::min(bytes, newBytes);
        auto* resized = static_cast<unsigned char*>(vxp::ResizeBlock(block, bytes, newBytes, keep));
        ASSERT_NE(resized, nullptr);
        for (size_t i = 0; i < keep; ++i)
            if (resized[i] != pattern(i)) FAIL() << "byte " << i << " lost";
        if (vxp::StartsZeroFilled(newBytes)) {
            EXPECT_EQ(reinterpret_cast<uintptr_t>(resized) % (uintptr_t(2) << 20), 0u) << "on a huge page";
        }
        for (size_t i = keep; i < newBytes; ++i) resized[i] = pattern(i);
        block = resized;
        bytes = newBytes;
    }
    vxp::FreeBlock(block, bytes);
}

TEST(LargeBlocks, AResizeBeyondMemoryKeepsTheBlock) {
    for (size_t bytes : {size_t(64), vxp::kLargeBlockBytes * 2}) {
        auto* block = static_cast<unsigned char*>(vxp::AllocateBlock(bytes));
        ASSERT_NE(block, nullptr);
        block[bytes - 1] = 42;
        EXPECT_EQ(vxp::ResizeBlock(block, bytes, SIZE_MAX - 4096, bytes), nullptr);
        EXPECT_EQ(block[bytes - 1], 42);
        vxp::FreeBlock(block, bytes);
    }
}

constexpr size_t kMegabyte = size_t(1) << 20;

// Whether every page of the block is in memory, so that writing it costs
// no fault.
bool AllResident(const void* block, size_t bytes) {
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> pages((bytes + page - 1) / page);
    if (mincore(const_cast<void*>(block), bytes, pages.data()) != 0) return false;
    return std::all_of(pages.begin(), pages.end(), [](unsigned char p) { return p & 1; });
}

// Empties the kept blocks that earlier tests released.
void DrainKeptBlocks() {
    for (int i = 0; i < 8; ++i) {
        size_t bytes = kMegabyte;
        vxp::FreeBlock(vxp::AcquireBlock(bytes), bytes);
    }
}

// A block acquired without kept ones is fresh, whole huge pages; released,
// it comes back to the next caller with its pages in memory, and one asked
// larger than it grows out of it.
TEST(LargeBlocks, AReleasedBlockIsAcquiredAgainWithItsPages) {
    DrainKeptBlocks();
    size_t bytes = kMegabyte * 3 + 5;
    auto* block = static_cast<unsigned char*>(vxp::AcquireBlock(bytes));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(bytes, kMegabyte * 4);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % (kMegabyte * 2), 0u) << "on a huge page";
    EXPECT_FALSE(AllResident(block, bytes));
    std::memset(block, 0x3C, bytes);
    vxp::ReleaseBlock(block, bytes);

    size_t again = kMegabyte;
    auto* reused = static_cast<unsigned char*>(vxp::AcquireBlock(again));
    EXPECT_EQ(reused, block);
    EXPECT_EQ(again, kMegabyte * 4);
    EXPECT_TRUE(AllResident(reused, again));
    vxp::ReleaseBlock(reused, again);

    size_t larger = kMegabyte * 9;
    auto* grown = static_cast<unsigned char*>(vxp::AcquireBlock(larger));
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(larger, kMegabyte * 10);
    EXPECT_TRUE(AllResident(grown, kMegabyte * 4));
    std::memset(grown, 1, larger);
    vxp::FreeBlock(grown, larger);
}

// At most four blocks and 32 MB are kept, the largest first; a block
// released beyond that goes back to the system, and so does a small one.
TEST(LargeBlocks, OnlyAFewReleasedBlocksAreKept) {
    DrainKeptBlocks();
    std::vector<std::pair<void*, size_t>> blocks;
    for (size_t megabytes : {2, 4, 6, 8, 14}) {
        size_t bytes = kMegabyte * megabytes;
        blocks.emplace_back(vxp::AcquireBlock(bytes), bytes);
        ASSERT_NE(blocks.back().first, nullptr);
        std::memset(blocks.back().first, 7, bytes);
    }
    for (auto [block, bytes] : blocks) vxp::ReleaseBlock(block, bytes);
    vxp::ReleaseBlock(vxp::AllocateBlock(100), 100);
    for (size_t megabytes : {14, 8, 6, 4}) {
        size_t bytes = kMegabyte;
        void* block = vxp::AcquireBlock(bytes);
        EXPECT_EQ(bytes, kMegabyte * megabytes);
        EXPECT_TRUE(AllResident(block, bytes)) << megabytes;
        vxp::FreeBlock(block, bytes);
    }
    size_t bytes = kMegabyte;
    void* fresh = vxp::AcquireBlock(bytes);
    EXPECT_EQ(bytes, kMegabyte * 2);
    EXPECT_FALSE(AllResident(fresh, bytes)) << "the 2 MB block was kept beyond the bound";
    vxp::FreeBlock(fresh, bytes);
}

}  // namespace
