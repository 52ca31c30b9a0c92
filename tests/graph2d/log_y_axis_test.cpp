// The logarithmic Y axis side: density, mantissa grid, the decade walk,
// the two label forms and the measuring.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "graph2d/layout/log_y_axis.h"
#include "graph2d/y_axis_chart.h"

namespace {

using vxtest::kAxis;
using vxtest::kPos;

// What one walk gives. The ticks include the unlabelled ones, while labels and bases gain one
// entry each per labelled tick, so the same index in both means the same tick.
struct LogWalk {
    vx::LogYGrid grid;
    std::vector<double> ticks;
    std::vector<std::string> labels;  // digit form of the labelled ticks
    std::vector<std::string> bases;   // mantissa form: base ^ exponent
};

// Takes the steps in the order they depend on each other: read the side's values, derive the grid
// from them, then walk the ticks with both. The checks are EXPECT and not ASSERT because an ASSERT
// cannot be used in a function that returns a value.
LogWalk WalkLogSide(BaseGrph& chart, int side = vx::kLeftYSide) {
    vx::LogYSide values{};
    EXPECT_TRUE(vx::ReadLogYSide(chart, kPos, side, values));
    LogWalk r{vx::LogYGridOf(values), {}, {}, {}};
    vx::LogYTickWalk walk(values, r.grid, 2900);
    // The walk ends only when Next answers false, so a range it could not finish would hang the
    // test here.
    for (vx::LogYTick tick; walk.Next(tick);) {
        // Rounded to six decimals exactly as Values does, so that computed ticks can be compared
        // with ==. Ticks below about 5e-7 turn into 0 and those above about 1.8e302 into infinity,
        // so the tests of extreme ranges look at counts or labels instead.
        r.ticks.push_back(std::round(tick.value * 1e6) / 1e6);
        if (!tick.labelled) continue;
        std::string text;
        EXPECT_TRUE(vx::LogYDigitLabel(chart, values, r.grid, tick, text));
        r.labels.push_back(text);
        vx::LogYMantissaLabel label;
        EXPECT_TRUE(vx::LogYMantissaLabelOf(chart, values, r.grid, tick, label));
        // The caret is added here to mark the raised exponent; the suffix comes after it, as in
        // $2*10^5%.
        r.bases.push_back(label.prefix + label.base + "^" + label.exponent + label.suffix);
    }
    return r;
}

std::vector<double> Values(double first, double last, double step) {
    std::vector<double> values;
    // The sum drifts a little with each step, and the small factor keeps the last value in when it
    // comes out a hair too large, as may happen with .01 reached in steps of .001.
    for (double v = first; v <= last * (1 + 1e-12); v += step) values.push_back(std::round(v * 1e6) / 1e6);
    return values;
}

// The narrower the range, the higher the density: 0 labels only powers of ten, 1 labels 2, 4, 6
// and 8 times a power, 2 labels every multiple, and 3 goes down to tenths of the leading digit.
TEST(LogYAxis, DensityTicksAndLabels) {
    struct Case {
        const char* what;
        double from, to;  // the drawn range in values
        int density;
        std::vector<double> ticks;
        std::vector<std::string> labels;
    } cases[] = {
        {"four decades", 10, 10000, 0,
         [] {
             // The upper end belongs to the last decade's list, which therefore has ten entries: 9
             // + 9 + 10 = 28 ticks.
             std::vector<double> t = Values(10, 90, 10), b = Values(100, 900, 100), c = Values(1000, 10000, 1000);
             t.insert(t.end(), b.begin(), b.end());
             t.insert(t.end(), c.begin(), c.end());
             return t;
         }(),
         {"10", "100", "1000", "10000"}},
        {"150 .. 900", 150, 900, 1, Values(200, 900, 100), {"200", "400", "600", "800"}},
        {"150 .. 500", 150, 500, 2, Values(200, 500, 100), {"200", "300", "400", "500"}},
        {"200 .. 250", 200, 250, 3, Values(200, 250, 10), {"200", "210", "220", "230", "240", "250"}},
        {"tenths below one", 0.0032, 0.01, 2, Values(0.004, 0.01, 0.001),
         {".004", ".005", ".006", ".007", ".008", ".009", ".01"}},
    };
    for (const Case& c : cases) {
        vxtest::WindowlessYChart f;
        // The axis takes its range as logarithms, while the cases are written in plain values.
        vxtest::ShowLogSide(f.chart, vx::kLeftYSide, std::log10(c.from), std::log10(c.to));
        const LogWalk r = WalkLogSide(f.chart);
        EXPECT_EQ(r.grid.density, c.density) << c.what;
        EXPECT_EQ(r.ticks, c.ticks) << c.what;
        EXPECT_EQ(r.labels, c.labels) << c.what;
    }
}

TEST(LogYAxis, FineGridOf200To250) {
    vxtest::WindowlessYChart f;
    vxtest::ShowLogSide(f.chart, vx::kLeftYSide, std::log10(200.0), std::log10(250.0));
    const LogWalk r = WalkLogSide(f.chart);
    // One fine digit makes the mantissa count in tenths: 200 is 20 of them, each step adds one,
    // and 99, or 9.9, is the last before the next decade.
    EXPECT_EQ(r.grid.fineDigits, 1);
    EXPECT_EQ(r.grid.step, 1);
    EXPECT_EQ(r.grid.last, 99);
    // The tenths are kept even when zero, so 200 reads 2.0 and not 2.
    EXPECT_EQ(r.bases, (std::vector<std::string>{"2.0*10^2", "2.1*10^2", "2.2*10^2", "2.3*10^2", "2.4*10^2",
                                                 "2.5*10^2"}));
}

TEST(LogYAxis, LabelForms) {
    struct Case {
        const char* what;
        double lo, hi;
        // A plain function pointer, so the settings may be lambdas without captures only.
        void (*settings)(BaseGrph&);
        std::vector<std::string> labels, bases;
    } cases[] = {
        {"decimal comma", -2.5, -2.0, [](BaseGrph& c) { vxtest::SetText(c.m_szDecimal, ","); },
         {",004", ",005", ",006", ",007", ",008", ",009", ",01"},
         {"4*10^-3", "5*10^-3", "6*10^-3", "7*10^-3", "8*10^-3", "9*10^-3", "10^-2"}},
        {"no thousands separators; prefix and suffix", 5.0, 6.0,
         [](BaseGrph& c) {
             // The format asks for thousands separators, but the labels are expected without them.
             c.m_astrYFormat[kAxis] = "$|#,##0|%";
             c.m_anYPrefixLength[kAxis] = 1;
             c.m_anYSuffixLength[kAxis] = 1;
         },
         {"$100000%", "$200000%", "$400000%", "$600000%", "$800000%", "$1000000%"},
         {"$10^5%", "$2*10^5%", "$4*10^5%", "$6*10^5%", "$8*10^5%", "$10^6%"}},
        {"shift flag on data not rescaled", 5.0, 7.0,
         [](BaseGrph& c) {
             // With the flag set, the exponent of 3 leaves labels of data that is not rescaled
             // alone: 10^5 reads 100000. Without the flag, in a later case, the same data reads
             // 100.
             c.m_anYExponent[kAxis] = 3;
             c.m_abYLogExponentShift[kPos] = TRUE;
         },
         {"100000", "1000000", "10000000"}, {"10^5", "10^6", "10^7"}},
        {"shift flag on rescaled data", 2.0, 4.0,
         [](BaseGrph& c) {
             c.m_anYExponent[kAxis] = 3;
             c.m_abYLogExponentShift[kPos] = TRUE;
             // Now the data is already divided by 10^3, and the labels have to put the factor
             // back: 10^2 reads 100000.
             c.m_bExponentScalesData = TRUE;
         },
         {"100000", "1000000", "10000000"}, {"10^5", "10^6", "10^7"}},
        {"no shift flag: the labels divide by the exponent", 5.0, 7.0,
         [](BaseGrph& c) { c.m_anYExponent[kAxis] = 3; }, {"100", "1000", "10000"}, {"10^2", "10^3", "10^4"}},
        {"decades beyond 35 digits take the e form", 300.0, 302.0, [](BaseGrph&) {},
         {"1e300", "1e301", "1e302"}, {"10^300", "10^301", "10^302"}},
        {"a host exponent far out", 2.0, 4.0, [](BaseGrph& c) { c.m_anYExponent[kAxis] = 2147483647; },
         {"1e-2147483645", "1e-2147483644", "1e-2147483643"},
         {"10^-2147483645", "10^-2147483644", "10^-2147483643"}},
    };
    for (const Case& c : cases) {
        vxtest::WindowlessYChart f;
        vxtest::ShowLogSide(f.chart, vx::kLeftYSide, c.lo, c.hi);
        // Applied after ShowLogSide, so that nothing it sets can undo them.
        c.settings(f.chart);
        const LogWalk r = WalkLogSide(f.chart);
        EXPECT_EQ(r.labels, c.labels) << c.what;
        EXPECT_EQ(r.bases, c.bases) << c.what;
    }
}

// The axis spans three decades, which alone would give density 0; the data range of 200 to 250
// inside it decides instead.
TEST(LogYAxis, ZoomedAxisDensityFollowsTheDataRange) {
    vxtest::WindowlessYChart f;
    vxtest::ShowLogSide(f.chart, vx::kLeftYSide, 1.0, 4.0);
    f.chart.m_adYZoomDataMin[kPos] = std::log10(200.0);
    f.chart.m_adYZoomDataMax[kPos] = std::log10(250.0);
    const LogWalk r = WalkLogSide(f.chart);
    EXPECT_EQ(r.grid.density, 3);
    EXPECT_EQ(r.ticks, Values(200, 250, 10)) << "nothing outside the data range";
}

TEST(LogYAxis, EveryRangeEnds) {
    struct Case {
        const char* what;
        double lo, hi;
        // An upper bound and not an exact count; 0 means that no tick may come out.
        size_t maxTicks;
    } cases[] = {
        {"empty range", 2.5, 2.5, 2},
        {"one part in 10^12", 2.3, 2.3 + 1e-12, 2},
        {"narrow across a decade", 3.0 - 1e-9, 3.0 + 1e-9, 3},
        {"narrow, zoomed within wide decades", -5.0, 5.0, 0},
        {"all decades of a double", -308.0, 308.0, 616 * 9 + 1},
        {"beyond a double", -400.0, 400.0, 0},
        {"not finite", -INFINITY, 3.0, 0},
        {"not a number", NAN, 3.0, 0},
        {"reversed", 4.0, 1.0, 0},
    };
    for (const Case& c : cases) {
        vxtest::WindowlessYChart f;
        vxtest::ShowLogSide(f.chart, vx::kLeftYSide, c.lo, c.hi);
        // Only the zoomed case has both a bound of 0 and this lower end, and only it gets a data
        // range far narrower than its ten decades.
        if (c.maxTicks == 0 && c.lo == -5.0) {
            f.chart.m_adYZoomDataMin[kPos] = 2.3;
            f.chart.m_adYZoomDataMax[kPos] = 2.3 + 1e-12;
        }
        EXPECT_LE(WalkLogSide(f.chart).ticks.size(), c.maxTicks) << c.what;
    }
}

TEST(MeasureLogYAxisLabels, WidestOfEitherForm) {
    vxtest::WindowlessYChart f;
    BaseGrph& c = f.chart;
    // Asked before ShowLogSide has run, so the side is still hidden.
    EXPECT_EQ(c.MeasureLogYAxisLabels(kPos, vx::kLeftYSide), 0) << "not shown";
    vxtest::ShowLogSide(c, vx::kLeftYSide, 1.0, 4.0);
    c.m_bLogMantissaLabels = FALSE;
    // Of the labels 10 to 10000 the longest decides, and the gap is added once.
    EXPECT_EQ(c.MeasureLogYAxisLabels(kPos, vx::kLeftYSide),
              vxtest::PlatformTextWidth(f.measure, "10000") + vxtest::kLabelGap);
    c.m_bLogMantissaLabels = TRUE;
    c.m_astrYFormat[kAxis] = "ab|0|cd";
    // Two characters stand on each side of the bars, and both lengths have to say so.
    c.m_anYPrefixLength[kAxis] = 2;
    c.m_anYSuffixLength[kAxis] = 2;
    EXPECT_EQ(c.MeasureLogYAxisLabels(kPos, vx::kLeftYSide),
              vxtest::PlatformTextWidth(f.measure, "ab10cdX") + vxtest::kLabelGap)
        << "prefix, base and suffix with room for the exponent";
}

}  // namespace
