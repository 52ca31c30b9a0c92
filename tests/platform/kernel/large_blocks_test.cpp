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

// Gives the blocks that earlier tests freed back to the system, as the
// store maps them: whole huge pages.
void DrainKeptBlocks() {
    for (int i = 0; i < 9; ++i) {
        size_t bytes = kMegabyte;
        munmap(vxp::AcquireBlock(bytes), bytes);
    }
}

// A block acquired without kept ones is fresh, whole huge pages; freed, it
// comes back to the next caller with its pages in memory, and one asked
// larger than it grows out of it.
TEST(LargeBlocks, AFreedBlockIsAcquiredAgainWithItsPages) {
    DrainKeptBlocks();
    size_t bytes = kMegabyte * 3 + 5;
    auto* block = static_cast<unsigned char*>(vxp::AcquireBlock(bytes));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(bytes, kMegabyte * 4);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % (kMegabyte * 2), 0u) << "on a huge page";
    EXPECT_FALSE(AllResident(block, bytes));
    std::memset(block, 0x3C, bytes);
    vxp::FreeBlock(block, bytes);

    size_t again = kMegabyte;
    auto* reused = static_cast<unsigned char*>(vxp::AcquireBlock(again));
    EXPECT_EQ(reused, block);
    EXPECT_EQ(again, kMegabyte * 4);
    EXPECT_TRUE(AllResident(reused, again));
    vxp::FreeBlock(reused, again);

    size_t larger = kMegabyte * 9;
    auto* grown = static_cast<unsigned char*>(vxp::AcquireBlock(larger));
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(larger, kMegabyte * 10);
    EXPECT_TRUE(AllResident(grown, kMegabyte * 4));
    std::memset(grown, 1, larger);
    vxp::FreeBlock(grown, larger);
}

// A zero-filled block made of a kept one: the fitting one, cut to size,
// its pages in memory and every byte zero again.
TEST(LargeBlocks, AFreedBlockComesBackZeroFilled) {
    DrainKeptBlocks();
    std::vector<std::pair<void*, size_t>> blocks;
    for (size_t bytes : {kMegabyte * 12, kMegabyte * 5 + 3, kMegabyte * 30}) {
        blocks.emplace_back(vxp::AllocateBlock(bytes), bytes);
        ASSERT_NE(blocks.back().first, nullptr);
        std::memset(blocks.back().first, 0xEE, bytes);
    }
    for (auto [block, bytes] : blocks) vxp::FreeBlock(block, bytes);
    const size_t bytes = kMegabyte * 4 + 1;
    auto* block = static_cast<unsigned char*>(vxp::AllocateBlock(bytes));
    EXPECT_EQ(block, blocks[1].first) << "the smallest that holds it";
    EXPECT_TRUE(AllResident(block, bytes));
    EXPECT_TRUE(std::all_of(block, block + bytes, [](unsigned char b) { return b == 0; }));
    vxp::FreeBlock(block, bytes);
    size_t acquired = kMegabyte;
    void* largest = vxp::AcquireBlock(acquired);
    EXPECT_EQ(largest, blocks[2].first);
    EXPECT_EQ(acquired, kMegabyte * 30);
    vxp::FreeBlock(largest, acquired);
}

// At most eight blocks and 64 MB are kept, the largest first; a block
// freed beyond that goes back to the system, and a small one to the heap.
TEST(LargeBlocks, OnlyAFewFreedBlocksAreKept) {
    DrainKeptBlocks();
    std::vector<std::pair<void*, size_t>> blocks;
    for (size_t megabytes : {2, 4, 4, 6, 6, 6, 8, 10, 28}) {
        size_t bytes = kMegabyte * megabytes;
        blocks.emplace_back(vxp::AcquireBlock(bytes), bytes);
        ASSERT_NE(blocks.back().first, nullptr);
        std::memset(blocks.back().first, 7, bytes);
    }
    for (auto [block, bytes] : blocks) vxp::FreeBlock(block, bytes);
    vxp::FreeBlock(vxp::AllocateBlock(100), 100);
    // 28 + 10 + 8 + 6 + 6 + 6 = 64; the 4s and the 2 went.
    for (size_t megabytes : {28, 10, 8, 6, 6, 6}) {
        size_t bytes = kMegabyte;
        void* block = vxp::AcquireBlock(bytes);
        EXPECT_EQ(bytes, kMegabyte * megabytes);
        EXPECT_TRUE(AllResident(block, bytes)) << megabytes;
        munmap(block, bytes);
    }
    size_t bytes = kMegabyte;
    void* fresh = vxp::AcquireBlock(bytes);
    EXPECT_EQ(bytes, kMegabyte * 2);
    EXPECT_FALSE(AllResident(fresh, bytes)) << "a block was kept beyond the bound";
    vxp::FreeBlock(fresh, bytes);
}

}  // namespace
