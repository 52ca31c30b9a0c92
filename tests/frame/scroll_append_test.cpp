/*
 * Checks ScrollAppend, which shifts a matrix of rows by points along its points and fills the gap
 * from a source or, without one, with a fill value. Moving towards the start drops the first
 * points and enters new ones at the end; the other direction does the reverse. A small table
 * spells out both directions, both cell orders and the calls that change nothing. The later tests
 * work out the expected cells separately, by index arithmetic on vx::MatrixShape or with a deque
 * for each row.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <deque>
#include <tuple>
#include <vector>

#include "frame/value_arrays.h"

namespace {

// Copies the whole array and not just the matrix, so a changed size or a touched cell beyond the
// matrix fails the comparison.
std::vector<double> Contents(const NCDoubleArray& array) {
    return std::vector<double>(array.GetData(), array.GetData() + array.GetSize());
}

// The data holds rows * points cells and the source rows * count, both in the order that
// subsetMajor gives. An empty source is passed as a null pointer. The name becomes part of the
// gtest name, so it must be unique and hold only letters, digits and underscores.
struct ScrollCase {
    const char* name;
    int rows, points, count;
    bool towardsStart, subsetMajor;
    std::vector<double> data, source, expected;
};

class ScrollAppendTest : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(ScrollAppendTest, MovesAndFills) {
    const ScrollCase& c = GetParam();
    NCDoubleArray array;
    array.SetFromBuffer(c.data.data(), int(c.data.size()));
    // No case has -1 in its data or source, so a filled cell cannot be mistaken for a moved one.
    array.m_dFillValue = -1;
    array.ScrollAppend(c.source.empty() ? nullptr : c.source.data(), c.rows, c.points, c.count, c.towardsStart,
                       c.subsetMajor);
    EXPECT_EQ(Contents(array), c.expected);
}

const std::vector<double> kEight = {1, 2, 3, 4, 5, 6, 7, 8};

// In subset major order the eight cells are the rows 1 2 3 4 and 5 6 7 8. With the oldest out they
// lose 1 and 5 and end in 9 and 10. In point major order the six cells are the pairs (1, 2), (3,
// 4), (5, 6), so a whole pair leaves and 7, 8 enters. A count equal to the points replaces
// everything, while one that is zero, negative or larger changes nothing. The short array 1 2 3
// first gains a row of zeros, and then each row moves.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollAppendTest,
    ::testing::Values(
        ScrollCase{"subset_major_oldest_out", 2, 4, 1, true, true, kEight, {9, 10}, {2, 3, 4, 9, 6, 7, 8, 10}},
        ScrollCase{"subset_major_newest_out", 2, 4, 1, false, true, kEight, {9, 10}, {9, 1, 2, 3, 10, 5, 6, 7}},
        ScrollCase{"point_major_oldest_out", 2, 3, 1, true, false, {1, 2, 3, 4, 5, 6}, {7, 8}, {3, 4, 5, 6, 7, 8}},
        ScrollCase{"point_major_newest_out", 2, 3, 1, false, false, {1, 2, 3, 4, 5, 6}, {7, 8}, {7, 8, 1, 2, 3, 4}},
        ScrollCase{"two_points_per_row", 2, 3, 2, true, true, {1, 2, 3, 4, 5, 6}, {7, 8, 9, 10}, {3, 7, 8, 6, 9, 10}},
        // The source runs point by point too: new point k of row r at k * rows + r.
        ScrollCase{"point_major_two_points_oldest_out", 2, 3, 2, true, false, {1, 2, 3, 4, 5, 6}, {7, 8, 9, 10},
                   {5, 6, 7, 8, 9, 10}},
        ScrollCase{"point_major_two_points_newest_out", 2, 3, 2, false, false, {1, 2, 3, 4, 5, 6}, {7, 8, 9, 10},
                   {7, 8, 9, 10, 1, 2}},
        ScrollCase{"all_points_replaced", 2, 2, 2, true, true, {1, 2, 3, 4}, {5, 6, 7, 8}, {5, 6, 7, 8}},
        ScrollCase{"no_source_fills", 1, 3, 1, true, true, {1, 2, 3}, {}, {2, 3, -1}},
        ScrollCase{"cells_beyond_matrix_kept", 1, 3, 1, true, true, {1, 2, 3, 42}, {9}, {2, 3, 9, 42}},
        ScrollCase{"count_zero", 2, 4, 0, true, true, kEight, {9, 10}, kEight},
        ScrollCase{"count_negative", 2, 4, -1, true, true, kEight, {9, 10}, kEight},
        ScrollCase{"count_above_points", 2, 4, 5, true, true, kEight, {9, 10}, kEight},
        ScrollCase{"no_rows", 0, 4, 1, true, true, kEight, {9, 10}, kEight},
        // A short array is grown to the whole matrix before anything moves.
        ScrollCase{"short_array_grown", 2, 3, 1, true, true, {1, 2, 3}, {7, 8}, {2, 3, 7, 0, 0, 8}}),
    [](const auto& info) { return info.param.name; });

TEST(ScrollAppend, FloatFillIsTheDoubleFillRoundedAndDWordFillIsZero) {
    NCFloatArray floats;
    floats.SetSize(2);
    floats.m_dFillValue = 0.1;
    // A count of 2 on a row of 2 points leaves nothing to move, so both cells show the fill value.
    floats.ScrollAppend(nullptr, 1, 2, 2, false, true);
    EXPECT_EQ(floats.GetAt(0), 0.1f);
    EXPECT_EQ(floats.GetAt(1), 0.1f);

    NCDWordArray colors;
    const DWORD initial[] = {5, 6, 7};
    colors.SetFromBuffer(initial, 3);
    // The cells 5, 6, 7 become 6, 7 and the zero fill.
    colors.ScrollAppend(nullptr, 1, 3, 1, true, true);
    EXPECT_EQ(colors.GetAt(0), 6u);
    EXPECT_EQ(colors.GetAt(1), 7u);
    EXPECT_EQ(colors.GetAt(2), 0u);
}

// Missing-value markers may be NaNs with a payload: they move and enter bit for bit.
TEST(ScrollAppend, CellsMoveBitForBit) {
    // All exponent bits are set, the top fraction bit is clear and the fraction is not zero. A
    // move that made the NaN quiet would turn it into 0x7FE00001.
    const float marker = std::bit_cast<float>(0x7FA00001u);  // a signalling NaN
    NCFloatArray floats;
    const float initial[] = {1.f, marker, 3.f};
    floats.SetFromBuffer(initial, 3);
    const float source[] = {marker};
    floats.ScrollAppend(source, 1, 3, 1, true, true);
    // The bits are compared because a NaN is not equal even to itself. Cell 0 checks a moved
    // marker and cell 2 one that came from the source.
    EXPECT_EQ(std::bit_cast<uint32_t>(floats.GetAt(0)), 0x7FA00001u);
    EXPECT_EQ(floats.GetAt(1), 3.f);
    EXPECT_EQ(std::bit_cast<uint32_t>(floats.GetAt(2)), 0x7FA00001u);
}

// Rows of hundreds of kilobytes move on several threads at once; each row
// still ends up as one move alone would leave it, shifted by a few points
// or by a third of the row.
TEST(ScrollAppend, LongRowsMoveAsShortOnesDo) {
    // A row of 60000 doubles takes 480000 bytes.
    constexpr int kRows = 5, kPoints = 60000;
    const std::tuple<bool, bool, int> kCases[] = {{true, true, 3},      {true, false, 3},    {false, true, 3},
                                                  {false, false, 3},    {true, true, 20000}, {false, false, 20000}};
    for (const auto& [towardsStart, subsetMajor, count] : kCases) {
        SCOPED_TRACE(testing::Message() << "towards start " << towardsStart << ", subset major " << subsetMajor
                                        << ", count " << count);
        const vx::MatrixShape shape{kRows, kPoints, subsetMajor};
        std::vector<double> data(size_t(shape.CellCount()));
        // Old cells count up from 0 and new ones down from -1, so no value occurs twice and any
        // misplaced cell is noticed.
        for (size_t i = 0; i < data.size(); ++i) data[i] = double(i);
        std::vector<double> source(size_t(kRows) * size_t(count));
        for (size_t i = 0; i < source.size(); ++i) source[i] = -double(i) - 1;
        NCDoubleArray array;
        array.SetFromBuffer(data.data(), int(data.size()));
        array.ScrollAppend(source.data(), kRows, kPoints, count, towardsStart, subsetMajor);
        // The source is a matrix of its own with count points to a row, so its cells need their
        // own index calculation.
        const vx::MatrixShape sourceShape{kRows, count, subsetMajor};
        for (int r = 0; r < kRows; ++r) {
            for (int p = 0; p < kPoints; ++p) {
                // The point this cell came from. Moving towards the start by 3, point 59996 takes
                // old point 59999, while point 59997 would need 60000, which is outside, and so
                // takes new point 0. In the other direction point 3 takes old point 0, and points
                // 0 to 2 are new.
                const int old = towardsStart ? p + count : p - count;
                const int fresh = towardsStart ? p - (kPoints - count) : p;
                const double expected = old >= 0 && old < kPoints ? data[size_t(shape.Index(r, old))]
                                                                  : source[size_t(sourceShape.Index(r, fresh))];
                ASSERT_EQ(array.GetAt(int(shape.Index(r, p))), expected) << "row " << r << ", point " << p;
            }
        }
    }
}

// Many scrolls in a row, of varying counts, each leave the matrix as a
// row-by-row model says; the cells an array holds past its matrix stay.
TEST(ScrollAppend, SuccessiveScrollsKeepEveryRowInOrder) {
    constexpr int kRows = 3, kPoints = 50, kScrolls = 120;
    const std::tuple<bool, bool, int> kCases[] = {
        {true, true, 0}, {true, false, 0}, {false, true, 0}, {true, true, 2}, {true, false, 2}};
    for (const auto& [towardsStart, subsetMajor, beyond] : kCases) {
        SCOPED_TRACE(testing::Message() << "towards start " << towardsStart << ", subset major " << subsetMajor
                                        << ", cells beyond " << beyond);
        const vx::MatrixShape shape{kRows, kPoints, subsetMajor};
        std::vector<std::deque<double>> rows(kRows);
        // The extra cells hold 42 from the start, and the last loop checks that no scroll has
        // touched them.
        std::vector<double> data(size_t(shape.CellCount()) + size_t(beyond), 42);
        // The value tells its place: 2007 is row 2, point 7. The same assignment fills the array's
        // data and the model.
        for (int r = 0; r < kRows; ++r)
            for (int p = 0; p < kPoints; ++p) rows[size_t(r)].push_back(data[size_t(shape.Index(r, p))] = r * 1000 + p);
        NCDoubleArray array;
        array.SetFromBuffer(data.data(), int(data.size()));
        // New values start far above the largest old one, 2049, so old and new cells cannot be
        // confused.
        double next = 1e6;
        for (int scroll = 0; scroll < kScrolls; ++scroll) {
            // The counts run 1, 2, 3 and repeat, which brings in 240 points per row over 120
            // scrolls, enough to replace all 50 points more than four times.
            const int count = 1 + scroll % 3;
            std::vector<double> source(size_t(kRows) * size_t(count));
            const vx::MatrixShape sourceShape{kRows, count, subsetMajor};
            for (int r = 0; r < kRows; ++r) {
                for (int k = 0; k < count; ++k) {
                    const double value = next++;
                    source[size_t(sourceShape.Index(r, k))] = value;
                    std::deque<double>& row = rows[size_t(r)];
                    if (towardsStart) {
                        row.pop_front();
                        row.push_back(value);
                    } else {
                        row.pop_back();
                        // Inserting at position k keeps the new points in source order at the
                        // front: a and then b gives a b, where inserting at the beginning each
                        // time would give b a. One point leaves for each that enters, so a row
                        // stays at 50.
                        row.insert(row.begin() + k, value);
                    }
                }
            }
            array.ScrollAppend(source.data(), kRows, kPoints, count, towardsStart, subsetMajor);
        }
        // However many scrolls have run, the array must report the size it started with.
        ASSERT_EQ(array.GetSize(), int(data.size()));
        for (int r = 0; r < kRows; ++r)
            for (int p = 0; p < kPoints; ++p)
                ASSERT_EQ(array.GetAt(int(shape.Index(r, p))), rows[size_t(r)][size_t(p)]) << "row " << r << ", point " << p;
        for (int i = 0; i < beyond; ++i) EXPECT_EQ(array.GetAt(int(shape.CellCount()) + i), 42);
    }
}

TEST(ScrollAppend, MatrixTooLargeForTheArrayIndexIsRefused) {
    NCDWordArray colors;
    colors.SetSize(4);
    // The matrix would have 65536 * 65536 = 2^32 cells, more than an int can index, and the
    // product cut to 32 bits would be 0. The call must return without growing the array.
    colors.ScrollAppend(nullptr, 1 << 16, 1 << 16, 1, true, true);
    EXPECT_EQ(colors.GetSize(), 4);
}

}  // namespace
