#include "frame/growable_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(GrowableBlock, GrowthIsExactUnlessAStepIsSet) {
    vx::GrowableBlock<int> block;
    block.SetSize(3);
    EXPECT_EQ(block.GetCapacity(), 3);
    block.SetSize(4);
    EXPECT_EQ(block.GetCapacity(), 4);
    block.SetSize(5, 10);
    EXPECT_EQ(block.GetCapacity(), 14);
    block.SetSize(40);
    EXPECT_EQ(block.GetCapacity(), 40);  // the step would not reach it
    EXPECT_EQ(block.GetGrowBy(), 10);
}

TEST(GrowableBlock, ShrinkKeepsStorageAndZeroFillsOnRegrowth) {
    vx::GrowableBlock<int> block;
    block.SetSize(4);
    for (int i = 0; i < 4; ++i) block.GetData()[i] = i + 1;
    const int* storage = block.GetData();
    block.SetSize(2);
    block.SetSize(4);
    EXPECT_EQ(block.GetData(), storage);
    EXPECT_EQ(block.GetData()[1], 2);
    EXPECT_EQ(block.GetData()[2], 0);
    block.SetSize(-1);
    EXPECT_EQ(block.GetSize(), 4);
    block.SetSize(0);
    EXPECT_EQ(block.GetData(), nullptr);
    EXPECT_EQ(block.GetCapacity(), 0);
}

// Storage taken from the system arrives zero-filled and is not cleared
// again; what the array held and gave up is.
TEST(GrowableBlock, LargeStorageReadsZeroWhereverTheArrayGrows) {
    constexpr int kLarge = int(vxp::kLargeBlockBytes / sizeof(int)) * 2;
    vx::GrowableBlock<int> block;
    block.SetSize(kLarge);
    ASSERT_TRUE(vxp::StartsZeroFilled(sizeof(int) * size_t(block.GetCapacity())));
    EXPECT_TRUE(std::all_of(block.GetData(), block.GetData() + kLarge, [](int v) { return v == 0; }));
    std::fill_n(block.GetData(), kLarge, 7);
    block.SetSize(10);
    block.SetSize(kLarge);
    EXPECT_EQ(block.GetData()[9], 7);
    EXPECT_TRUE(std::all_of(block.GetData() + 10, block.GetData() + kLarge, [](int v) { return v == 0; }));
    // Moving to larger storage keeps the elements and zeros the rest.
    block.SetSize(kLarge + 5);
    EXPECT_EQ(block.GetData()[0], 7);
    EXPECT_EQ(block.GetData()[kLarge + 4], 0);
    block.Truncate(1);
    block.SetSize(kLarge + 5);
    EXPECT_EQ(block.GetData()[kLarge - 1], 0);
}

// An append in place writes into room the storage has, and what it wrote
// is zeroed again when the array gives it up and grows back.
TEST(GrowableBlock, AppendsInPlaceOnlyIntoRoomItHas) {
    constexpr int kLarge = int(vxp::kLargeBlockBytes / sizeof(int)) * 2;
    vx::GrowableBlock<int> block;
    EXPECT_FALSE(block.AppendInPlace(1));
    EXPECT_EQ(block.GetSize(), 0);
    block.Reserve(kLarge);
    for (int i = 0; i < kLarge; ++i) ASSERT_TRUE(block.AppendInPlace(i + 1));
    EXPECT_FALSE(block.AppendInPlace(0));
    ASSERT_EQ(block.GetSize(), kLarge);
    EXPECT_EQ(block.GetData()[kLarge - 1], kLarge);
    block.Truncate(1);
    block.SetSize(kLarge);
    EXPECT_EQ(block.GetData()[0], 1);
    EXPECT_TRUE(std::all_of(block.GetData() + 1, block.GetData() + kLarge, [](int v) { return v == 0; }));
}

// Dropping the front moves the block's start: the elements stay where
// they were until the room kept behind them is used up, and then move back
// to the start of the same storage.  Growing afterwards reads zeros.
TEST(GrowableBlock, DroppingTheFrontKeepsTheSizeAndTheElementsInOrder) {
    for (const int size : {16, int(vxp::kLargeBlockBytes / sizeof(int)) + 16}) {
        SCOPED_TRACE(size);
        vx::GrowableBlock<int> block;
        block.SetSize(size);
        for (int i = 0; i < size; ++i) block.GetData()[i] = i;
        EXPECT_FALSE(block.DropFront(0));
        EXPECT_FALSE(block.DropFront(size + 1));
        int next = size;  // the value the caller writes into each new last element
        std::vector<const int*> starts;
        for (int drop = 0; drop < 3 * (size / 8 + 1); ++drop) {
            ASSERT_TRUE(block.DropFront(1));
            block.GetData()[size - 1] = next++;
            starts.push_back(block.GetData());
        }
        ASSERT_EQ(block.GetSize(), size);
        for (int i = 0; i < size; ++i) ASSERT_EQ(block.GetData()[i], next - size + i) << i;
        // One reallocation with room behind, then moves within that storage.
        std::sort(starts.begin(), starts.end());
        EXPECT_LT(starts.back() - starts.front(), size / 8 + 2);
        block.SetSize(size + 40);
        EXPECT_EQ(block.GetData()[size - 1], next - 1);
        EXPECT_TRUE(std::all_of(block.GetData() + size, block.GetData() + size + 40, [](int v) { return v == 0; }));
    }
}

}  // namespace
