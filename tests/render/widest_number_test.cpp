#include "render/widest_number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Every number written out and summed: what the search must agree with.
vx::WidestNumber WidestByTrying(const vx::DigitWidths& widths, int64_t first, int64_t last) {
    vx::WidestNumber widest;
    for (int64_t n = first; n <= last; ++n) {
        int width = 0;
        for (int64_t rest = n; rest > 0; rest /= 10) width += widths[size_t(rest % 10)];
        if (widest.number == 0 || width > widest.width) widest = {n, width};
    }
    return widest;
}

const std::vector<vx::DigitWidths> kWidthTables = {
    {7, 7, 7, 7, 7, 7, 7, 7, 7, 7},       // tabular digits, as most faces have them
    {9, 4, 8, 8, 8, 8, 8, 8, 9, 8},       // a narrow 1; 0 and 8 tie as the widest
    {3, 5, 6, 6, 7, 6, 6, 5, 9, 6},       // 8 alone the widest
    {12, 1, 2, 3, 4, 5, 6, 7, 8, 9},      // 0 the widest: never a leading digit
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},      // rising with the digit
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},       // no width at all: the first number wins
};

TEST(WidestNumber, AgreesWithWritingOutEveryNumber) {
    const std::vector<std::pair<int64_t, int64_t>> ranges = {
        {1, 1},   {1, 9},     {1, 10},     {1, 11},    {1, 99},     {1, 100},   {1, 101},      {1, 1000},
        {1, 999}, {1, 8765},  {1, 19999},  {1, 20001}, {1, 999999}, {1, 1000000}, {5, 5},     {10, 10},
        {37, 58}, {80, 180},  {190, 210},  {899, 901}, {999, 1000}, {4096, 70000}, {123457, 123999},
    };
    for (const vx::DigitWidths& widths : kWidthTables) {
        for (const auto& [first, last] : ranges) {
            const vx::WidestNumber expected = WidestByTrying(widths, first, last);
            const vx::WidestNumber found = vx::FindWidestNumber(widths, first, last);
            EXPECT_EQ(found.number, expected.number) << first << ".." << last << " with 0 as wide as " << widths[0];
            EXPECT_EQ(found.width, expected.width) << first << ".." << last;
        }
    }
}

TEST(WidestNumber, EmptyAndHugeRanges) {
    const vx::DigitWidths widths = kWidthTables[2];
    EXPECT_EQ(vx::FindWidestNumber(widths, 10, 9).number, 0);
    EXPECT_EQ(vx::FindWidestNumber(widths, 10, 9).width, 0);
    // Past every point of an int-sized chart, and beyond.
    EXPECT_EQ(vx::FindWidestNumber(widths, 1, 2147483648).number, 1888888888);
    EXPECT_EQ(vx::FindWidestNumber(widths, 1, 2147483648).width, 5 + 9 * 9);
    EXPECT_EQ(vx::FindWidestNumber(widths, 1, 999999999999999999).number, 888888888888888888);
    EXPECT_EQ(vx::FindWidestNumber(widths, 1, 999999999999999999).width, 18 * 9);
}

}  // namespace
