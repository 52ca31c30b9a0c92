/*
 * Checks that vxp::ByteBuffer keeps its contents and size through growth, reservation, copying,
 * moving and a refused allocation. Buffers are filled with known bytes and read back after each
 * step, with sizes that go past kLargeBlockBytes as well as small ones.
 */
#include "platform/kernel/byte_buffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

#include "platform/kernel/large_blocks.h"

namespace {

std::vector<uint8_t> BytesOf(const vxp::ByteBuffer& buffer) { return {buffer.begin(), buffer.end()}; }

// The second term keeps the sequence from simply repeating every 256 bytes: index 0 gives 0 but
// index 1024 gives 1, so a block moved to the wrong place can show.
uint8_t Pattern(size_t i) { return uint8_t(i * 13 + i / 1000); }

// Grown a piece at a time, as a recording grows, past the large size and
// through several moves of its pages: every byte written stays.
TEST(ByteBuffer, GrowingKeepsEveryByteWritten) {
    vxp::ByteBuffer buffer;
    EXPECT_TRUE(buffer.empty());
    size_t size = 0;
    for (size_t piece : {size_t(6), size_t(10), size_t(250), size_t(4000), vxp::kLargeBlockBytes, size_t(10),
                         vxp::kLargeBlockBytes * 3, size_t(777)}) {
        buffer.Resize(size + piece);
        // Writes only the new tail; the check then reads from 0, so bytes lost in any earlier move
        // are found too.
        for (size_t i = size; i < size + piece; ++i) buffer.data()[i] = Pattern(i);
        size += piece;
        ASSERT_EQ(buffer.size(), size);
        for (size_t i = 0; i < size; ++i)
            if (buffer.data()[i] != Pattern(i)) FAIL() << "byte " << i << " lost at size " << size;
    }
}

// Room reserved ahead keeps the bytes and the size, and a buffer grown into
// it stays where it is.
TEST(ByteBuffer, ReservedRoomKeepsTheBytesAndTakesTheGrowthInPlace) {
    const std::vector<uint8_t> bytes = {1, 2, 3};
    // A room of 2 is less than the 3 bytes held, so Reserve must not shrink the buffer; max then
    // keeps Resize from doing so.
    for (size_t room : {size_t(2), size_t(100), vxp::kLargeBlockBytes * 2}) {
        vxp::ByteBuffer buffer(bytes.data(), bytes.data() + bytes.size());
        buffer.Reserve(room);
        EXPECT_EQ(BytesOf(buffer), bytes) << room;
        const uint8_t* before = buffer.data();
        buffer.Resize(std::max(room, bytes.size()));
        EXPECT_EQ(buffer.data(), before) << room;
        EXPECT_EQ(std::vector<uint8_t>(buffer.begin(), buffer.begin() + 3), bytes) << room;
    }
}

TEST(ByteBuffer, CopiesAreDeepAndMovesLeaveTheSourceEmpty) {
    const std::vector<uint8_t> bytes = {1, 2, 3, 4, 5};
    vxp::ByteBuffer buffer(bytes.data(), bytes.data() + bytes.size());
    vxp::ByteBuffer copy = buffer;
    EXPECT_EQ(BytesOf(copy), bytes);
    copy.data()[0] = 9;
    EXPECT_EQ(BytesOf(buffer), bytes);
    vxp::ByteBuffer moved = std::move(buffer);
    EXPECT_TRUE(buffer.empty());
    EXPECT_EQ(BytesOf(moved), bytes);
    moved = vxp::ByteBuffer();
    EXPECT_TRUE(moved.empty());
}

TEST(ByteBuffer, GrowthBeyondMemoryRaisesAndKeepsTheBytes) {
    vxp::ByteBuffer buffer;
    buffer.Resize(3);
    buffer.data()[2] = 7;
    // No allocation of this size can succeed, and the throw must leave size and contents as they
    // were.
    EXPECT_THROW(buffer.Resize(SIZE_MAX - 4096), std::bad_alloc);
    EXPECT_EQ(buffer.size(), 3u);
    EXPECT_EQ(buffer.data()[2], 7);
}

}  // namespace
