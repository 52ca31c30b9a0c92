// The range of a run of cells in vector lanes against the range extended
// value after value: the same ends, to the bit, for nulls, infinities, NaNs,
// signed zeros, runs of every length around the lane width, and nulls that
// the cells' type cannot hold.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "graph2d/model/range_rules.h"
#include "graph2d/model/run_range.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// -99999 is a whole number that a float holds exactly, so float(kNull) widened back to double
// equals it.
constexpr double kNull = -99999.0;

// This is the reference the fast scan is held to. Each value is widened to double before the null
// test, so a null of 0 matches both zeros, and a NaN null matches nothing, leaving isfinite to
// drop the NaNs. Values are added in their order, which decides the sign of tied zeros.
template <class Range, class T>
Range OneByOne(Range range, const std::vector<T>& values, double nullValue) {
    for (T value : values) {
        if (double(value) != nullValue && std::isfinite(value)) range.Extend(value);
    }
    return range;
}

template <class Range, class T>
void ExpectSameRange(const Range& start, const std::vector<T>& values, double nullValue, const char* what) {
    // Both scans begin from copies of the same range, so ends that existed before the run are part
    // of the comparison.
    Range fast = start;
    vx::ExtendByRun(fast, values.data(), values.size(), nullValue);
    const Range plain = OneByOne(start, values, nullValue);
    // The bits are compared because == calls 0.0 and -0.0 equal. Widening to double keeps the
    // value and the sign of zero, so one check serves ranges of either precision.
    EXPECT_EQ(std::bit_cast<uint64_t>(double(fast.min)), std::bit_cast<uint64_t>(double(plain.min)))
        << what << ": min " << fast.min << " against " << plain.min << ", " << values.size() << " values";
    EXPECT_EQ(std::bit_cast<uint64_t>(double(fast.max)), std::bit_cast<uint64_t>(double(plain.max)))
        << what << ": max " << fast.max << " against " << plain.max << ", " << values.size() << " values";
}

// The null is a double although the values are floats, so a case can use one that no float equals:
// float(0.1) widened to double is not 0.1.
struct RunCase {
    const char* what;
    std::vector<float> values;
    double nullValue;
};

const RunCase kRunCases[] = {
    {"empty", {}, kNull},
    {"one value", {3}, kNull},
    {"nulls, infinities and NaNs are left out", {float(kNull), 4, kInf, -kInf, kNaN, -2, 7, float(kNull), 1}, kNull},
    {"nothing but left-out values", {float(kNull), kInf, kNaN, -kInf, float(kNull), kNaN, kInf, kNaN, kNaN}, kNull},
    {"the last of tied zeros at the minimum", {0.0f, 1, 2, 3, -0.0f, 4, 5, 6, 7}, kNull},
    {"the last of tied zeros at the maximum", {-0.0f, -1, -2, -3, 0.0f, -4, -5, -6, -7}, kNull},
    {"negative zero alone", {-0.0f, -0.0f, -0.0f, -0.0f, -0.0f}, kNull},
    {"a null of 0 leaves out both zeros", {0.0f, -0.0f, 5, -5, 0.0f, 9, -0.0f, 2, 1}, 0.0},
    {"a null no float holds leaves every float in", {float(0.1), 0.5f, float(0.1), 0.2f, -1, 3, 4, 5, 6}, 0.1},
    {"a NaN null leaves out only NaNs", {kNaN, 1, 2, kNaN, 3, 4, 5, 6, 7, -8}, double(kNaN)},
    {"the largest floats count, infinity does not",
     {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), kInf, 1, 2, 3, 4, 5, 6},
     kNull},
    {"denormals count", {std::numeric_limits<float>::denorm_min(), -std::numeric_limits<float>::denorm_min(), 1, 2,
                         3, 4, 5, 6},
     kNull},
};

TEST(RunRangeTest, GivesTheEndsOfTheValueAfterValueScan) {
    for (const RunCase& c : kRunCases) {
        ExpectSameRange(vx::DataRange{}, c.values, c.nullValue, c.what);
        // The same run goes through the second range type, so the template is exercised with both.
        ExpectSameRange(vx::ZRange{}, c.values, c.nullValue, c.what);
        // A range that already has ends keeps those the run does not pass.
        vx::DataRange earlier;
        // Starting at -0.0 and 0.5 covers a run whose zeros tie with an end that was there before
        // it.
        earlier.Set(-0.0, 0.5);
        ExpectSameRange(earlier, c.values, c.nullValue, c.what);
    }
}

TEST(RunRangeTest, RunsOfEveryLengthAroundTheLaneWidthAgree) {
    // The fixed seed repeats the same runs each time, so a failing length can be reproduced.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_real_distribution<float> value(-50, 50);
    for (size_t length = 0; length <= 40; ++length) {
        for (int trial = 0; trial < 20; ++trial) {
            std::vector<float> floats(length);
            for (float& f : floats) {
                const int k = kind(random);
                // Five of the ten kinds are special values, so about half of a run is nulls,
                // infinities, NaNs or signed zeros, and left-out values fall on many different
                // positions.
                f = k == 0 ? float(kNull) : k == 1 ? kInf : k == 2 ? kNaN : k == 3 ? -0.0f : k == 4 ? 0.0f : value(random);
            }
            // Widening is exact, so the doubles carry the same nulls and zeros as the floats.
            const std::vector<double> doubles(floats.begin(), floats.end());
            ExpectSameRange(vx::DataRange{}, floats, kNull, "random floats");
            ExpectSameRange(vx::DataRange{}, doubles, kNull, "random doubles");
        }
    }
}

// Runs long enough to be split over threads: extremes in the first share,
// the last one and between, spans of left-out values across share edges,
// and ends at tied zeros, which only the value-after-value pass settles.
TEST(RunRangeTest, LongRunsScannedInSharesAgree) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> value(-50, 50);
    // A share is measured in bytes, so this is its length in floats; the same count of doubles
    // fills twice as many shares.
    constexpr size_t kShare = vx::run_range::kShareBytes / sizeof(float);
    // The lengths are exactly two shares, three shares with a remainder of five, and 4194311
    // values.
    for (size_t length : {kShare * 2, kShare * 3 + 5, (size_t(1) << 22) + 7}) {
        std::vector<float> floats(length);
        for (float& f : floats) f = value(random);
        // The 200 left-out values straddle the first share edge, with NaNs at odd indices and
        // nulls at even ones.
        for (size_t i = kShare - 100; i < kShare + 100; ++i) floats[i] = i % 2 ? kNaN : float(kNull);
        ExpectSameRange(vx::DataRange{}, floats, kNull, "random walk");
        for (size_t at : {size_t(0), length / 2, length - 1}) {
            std::vector<float> spiked = floats;
            // With `at` 0 the maximum is the first value and the minimum the last; with `at`
            // length - 1 they change places.
            spiked[at] = 1e6f;
            spiked[length - 1 - at] = -1e6f;
            ExpectSameRange(vx::DataRange{}, spiked, kNull, "spikes");
            const std::vector<double> doubles(spiked.begin(), spiked.end());
            ExpectSameRange(vx::DataRange{}, doubles, kNull, "spikes in doubles");
        }
        std::vector<float> zeroFloor(length);
        // All other values lie between 1 and 5, so the zeros tie for the minimum and the last one
        // gives its sign. Of 4194311 values the last zero is at index 4194007, where the remainder
        // is 7, so it is 0.0.
        for (size_t i = 0; i < length; ++i) zeroFloor[i] = i % 1000 == 3 ? -0.0f : i % 1000 == 7 ? 0.0f : 1 + float(i % 5);
        ExpectSameRange(vx::DataRange{}, zeroFloor, kNull, "tied zeros at the minimum");
    }
}

}  // namespace
