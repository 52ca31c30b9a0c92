#include "frame/growable_block.h"

#include <gtest/gtest.h>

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

}  // namespace
