// The interval rules of the tick computation, on stored (hundredfold)
// intervals: the start interval, the fraction bends, one step wider and
// narrower, the decimals of a label step and the label format.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "graph2d/model/tick_rules.h"

namespace {

using vx::ticks::Intervals;

// Compares with EXPECT_EQ, so the doubles must match to the last bit. A rule that reaches a step
// by another order of multiplications can fail here on rounding alone.
void ExpectIntervals(Intervals actual, double major, double minor) {
    EXPECT_EQ(actual.major, major);
    EXPECT_EQ(actual.minor, minor);
}

// The second argument scales the span: 10 gives a tenth of it in hundredfold units. A span of 3
// becomes 30, which normalises to 3 and takes the 5, so the major is 50. The rows place the bends
// at 2.5, which still gives 1, and 7.5, which already gives 10.
TEST(TickRules, StartIntervalsAreOneOrFiveTimesAPowerOfTenNearestATenthOfTheSpan) {
    struct Case {
        double span;
        double major;
    };
    const Case cases[] = {
        {1.0, 10.0},     // 10 intervals of 0.1
        {3.0, 50.0},     // 6 of 0.5
        {1000.0, 1e4},   // 10 of 100
        {25.0, 100.0},   // s exactly 250: the smaller
        {75.0, 1000.0},  // s exactly 750: the larger
        {40.0, 500.0},
        {0.002, 0.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.span);
        ExpectIntervals(vx::ticks::StartIntervals(c.span, 10.0), c.major, c.major / 5);
    }
    // The fallback starts from five times the span.
    ExpectIntervals(vx::ticks::StartIntervals(300.0, 50.0), 1e4, 2e3);
    // A zero span ends the normalisation after its 307 steps.
    const double tiny = 100.0 * std::pow(10.0, -307);
    ExpectIntervals(vx::ticks::StartIntervals(0.0, 10.0), tiny, tiny / 5);
    const double inf = std::numeric_limits<double>::infinity();
    // An infinite span must come back as an infinite major instead of keeping the normalisation
    // busy; the minor is left open.
    EXPECT_EQ(vx::ticks::StartIntervals(inf, 10.0).major, inf);
}

// One row of the fraction, widening and narrowing tables. Values are hundredfold, so 20.0 means a
// step of 0.2.
struct StepCase {
    double major;
    double newMajor;
    double newMinor;
};

TEST(TickRules, FractionsBendDecimalStepsToPowerOfTwoDenominators) {
    const StepCase cases[] = {
        {20.0, 25.0, 6.25},      // 0.2 -> 1/4
        {10.0, 12.5, 3.125},     // 0.1 -> 1/8
        {50.0, 50.0, 12.5},      // 0.5 stays, minor a quarter
        {5.0, 6.25, 3.125},      // 0.05 -> 1/16
        {1.0, 3.125, 1.5625},    // 0.01 -> 1/32
        {2.0, 3.125, 1.5625},    // 0.02 -> 1/32
        {4.0, 4.0, 2.0},         //
        {0.5, 1.5625, 0.78125},  // at most the single-precision 0.1
        {0.1, 1.5625, 0.78125},  //
        {0.2, 1.5625, 0.78125},  //
        {200.0, 200.0, 7.0},     // whole steps are left alone
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.major);
        // The minor passed in is 7, a value none of the bends yields. It survives in the 200 row
        // only, which shows that a whole step returns untouched while the other rows get a new
        // minor.
        ExpectIntervals(vx::ticks::FractionIntervals({c.major, 7.0}), c.newMajor, c.newMinor);
    }
}

TEST(TickRules, WideningStepsThroughOneTwoAndAHalfAndFive) {
    // The last row lies off the usual sequence: 30 is multiplied by 2.5 to 75, with a fifth of
    // that, 15, as the minor.
    const StepCase pixels[] = {{10.0, 20.0, 5.0}, {20.0, 50.0, 10.0}, {50.0, 100.0, 50.0}, {25.0, 50.0, 10.0},
                               {30.0, 75.0, 15.0}};
    // Differs from the pixel table at 10, which goes to 25 instead of 20, and in the minor of 100,
    // which is 20 instead of 50.
    const StepCase logical[] = {{10.0, 25.0, 5.0}, {25.0, 50.0, 10.0}, {50.0, 100.0, 20.0}, {20.0, 50.0, 10.0}};
    const StepCase fractions[] = {{20.0, 25.0, 6.25}, {10.0, 12.5, 3.125}, {50.0, 100.0, 25.0}, {25.0, 50.0, 12.5},
                                  {200.0, 500.0, 100.0}};
    for (const StepCase& c : pixels) ExpectIntervals(vx::ticks::Widened(c.major, false, true), c.newMajor, c.newMinor);
    for (const StepCase& c : logical) ExpectIntervals(vx::ticks::Widened(c.major, false, false), c.newMajor, c.newMinor);
    for (const StepCase& c : fractions) ExpectIntervals(vx::ticks::Widened(c.major, true, true), c.newMajor, c.newMinor);
}

TEST(TickRules, NarrowingStepsBack) {
    // Narrowing is not the inverse of widening: 50 goes to 25 and 25 to 20, although widening 20
    // leads straight to 50.
    const StepCase plain[] = {{25.0, 20.0, 5.0}, {50.0, 25.0, 5.0}, {100.0, 50.0, 10.0}, {20.0, 10.0, 5.0}};
    const StepCase fractions[] = {{20.0, 12.5, 6.25}, {50.0, 25.0, 12.5}, {200.0, 100.0, 50.0}};
    for (const StepCase& c : plain) ExpectIntervals(vx::ticks::Narrowed(c.major, false), c.newMajor, c.newMinor);
    for (const StepCase& c : fractions) ExpectIntervals(vx::ticks::Narrowed(c.major, true), c.newMajor, c.newMinor);
}

TEST(TickRules, DecimalsCountUpToTheLastNonZeroOfSeven) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double major;
        double labelScale;
        bool fractions;
        int decimals;
    };
    // The step shown is major / 100 x labelScale, rounded to seven decimals with trailing zeros
    // dropped. 1e-5 is 0.0000001 and needs 7; 4e-6 rounds to zero and needs none. With fractions
    // 0.25 gets a third decimal, while 2.5 keeps its one. Huge, infinite and NaN steps give 0.
    const Case cases[] = {
        {25.0, 1.0, false, 2},     {500.0, 1.0, false, 0},  {1e4, 1.0, false, 0},    {1e-5, 1.0, false, 7},
        {4e-6, 1.0, false, 0},     {-25.0, 1.0, false, 2},  {1e5, 1e-3, false, 0},   {100.0, 1e-3, false, 3},
        {25.0, 1.0, true, 3},      {250.0, 1.0, true, 1},   {1e-5, 1.0, true, 7},    {1e33, 1.0, false, 0},
        {inf, 1.0, false, 0},      {std::nan(""), 1.0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.major << " x " << c.labelScale << (c.fractions ? " fractions" : ""));
        EXPECT_EQ(vx::ticks::LabelDecimals(c.major, c.labelScale, c.fractions), c.decimals);
    }
}

TEST(TickRules, LabelFormatsHoldOneDigitOfDecimals) {
    // The count is held to 0..9 so that it fits one digit: 12 becomes 9 and -4 becomes 0. The flag
    // adds a zero-padded width of three, so 7 prints as 007. Wrapping in std::string compares the
    // text, not the pointers.
    EXPECT_EQ(std::string(vx::ticks::LabelFormat(2, false).data()), "%.2f");
    EXPECT_EQ(std::string(vx::ticks::LabelFormat(2, true).data()), "%03.2f");
    EXPECT_EQ(std::string(vx::ticks::LabelFormat(0, false).data()), "%.0f");
    EXPECT_EQ(std::string(vx::ticks::LabelFormat(12, false).data()), "%.9f");
    EXPECT_EQ(std::string(vx::ticks::LabelFormat(-4, true).data()), "%03.0f");
}

}  // namespace
