#include "platform/kernel/large_blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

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

}  // namespace
