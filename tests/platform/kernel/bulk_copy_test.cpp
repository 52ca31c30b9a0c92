#include "platform/kernel/bulk_copy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/kernel/large_blocks.h"

namespace {

uint8_t Pattern(size_t i) { return uint8_t(i * 31 + i / 4093); }

// Sizes on either side of a thread's share and of an even split, from and
// to offsets off any page, into fresh large blocks as the data arrays get
// them: every byte arrives and none past the end is touched.
TEST(BulkCopy, EveryByteArrivesAndNoneBeyond) {
    constexpr size_t kShare = size_t(512) << 10;
    for (size_t bytes : {size_t(0), size_t(1), kShare - 1, kShare * 2, kShare * 2 + 1, kShare * 7 + 4095,
                         (size_t(16) << 20) + 3}) {
        for (size_t offset : {size_t(0), size_t(13)}) {
            SCOPED_TRACE(testing::Message() << bytes << " bytes at offset " << offset);
            std::vector<uint8_t> source(bytes + offset);
            for (size_t i = 0; i < source.size(); ++i) source[i] = Pattern(i);
            const size_t blockBytes = bytes + offset + 1;
            auto* block = static_cast<uint8_t*>(vxp::AllocateBlock(blockBytes));
            ASSERT_NE(block, nullptr);
            block[offset + bytes] = 0x5A;
            vxp::CopyBytes(block + offset, source.data() + offset, bytes);
            for (size_t i = 0; i < bytes; ++i)
                if (block[offset + i] != Pattern(offset + i)) FAIL() << "byte " << i;
            EXPECT_EQ(block[offset + bytes], 0x5A);
            vxp::FreeBlock(block, blockBytes);
        }
    }
}

// A destination a few bytes past the source within a page is copied in
// pieces (the C library's string move is slow there): pieces end where
// they should at every lag and size around a piece.
TEST(BulkCopy, ADestinationJustPastTheSourceInItsPageGetsEveryByte) {
    constexpr size_t kApart = size_t(1) << 20;
    for (size_t lag : {size_t(1), size_t(31), size_t(63), size_t(64)}) {
        for (size_t bytes : {size_t(2047), size_t(2049), size_t(300001)}) {
            SCOPED_TRACE(testing::Message() << bytes << " bytes " << lag << " past the source");
            std::vector<uint8_t> buffer(2 * kApart + 4096);
            uint8_t* source = buffer.data() + 100;
            uint8_t* target = source + kApart + lag;
            for (size_t i = 0; i < bytes; ++i) source[i] = Pattern(i);
            target[bytes] = 0x5A;
            vxp::CopyBytes(target, source, bytes);
            for (size_t i = 0; i < bytes; ++i)
                if (target[i] != Pattern(i)) FAIL() << "byte " << i;
            EXPECT_EQ(target[bytes], 0x5A);
        }
    }
}

}  // namespace
