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

}  // namespace
