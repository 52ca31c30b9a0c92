// The linear Y axis side: its values in printed units, the tick walk with
// its limits, and the label texts in the order of their steps.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "graph2d/layout/linear_y_axis.h"
#include "graph2d/y_axis_chart.h"

namespace {

using vx::LabelUse;
using vxtest::kAxis;
using vxtest::kPos;

// A failed read is reported but doesn't stop the test, so the caller then works on the zeroed
// struct. Tests that expect a refusal call vx::ReadLinearYSide directly.
vx::LinearYSide ReadSide(const BaseGrph& chart, int side = vx::kLeftYSide) {
    vx::LinearYSide values{};
    EXPECT_TRUE(vx::ReadLinearYSide(chart, kPos, side, values));
    return values;
}

// One label to print: value is already in printed units, while major is given in data units.
// settings changes the chart beyond its step and number format, and null leaves it as set up.
struct TextCase {
    const char* what;
    double major;  // in data units
    const char* tickFormat;
    double value;
    LabelUse use;
    const char* expected;
    void (*settings)(BaseGrph&) = nullptr;
};

void Fractions(BaseGrph& c) { c.m_anYFractionLabels[kAxis] = 1; }
// The format alone doesn't group the digits. Measuring raises the axis's thousands flag and
// drawing only obeys it, so on a new chart 12345.6 is measured as "12,345.6" but drawn as
// "12345.6".
void Thousands(BaseGrph& c) { c.m_astrYFormat[kAxis] = "#,##0.0"; }
// The exponent adds only an ending here, as the value passed in is already scaled: 12 becomes
// "12K", not "0.012K". In the table 3, 12 and -12 have the letters K, T and p, while 1, 2, 4 and
// 15 have none and print as "12e1" and so on.
void Exponent3(BaseGrph& c) { c.m_anYExponent[kAxis] = 3; }
void Exponent15(BaseGrph& c) { c.m_anYExponent[kAxis] = 15; }
void Exponent1(BaseGrph& c) { c.m_anYExponent[kAxis] = 1; }
void Exponent2(BaseGrph& c) { c.m_anYExponent[kAxis] = 2; }
void Exponent4(BaseGrph& c) { c.m_anYExponent[kAxis] = 4; }
void ExponentMinus12(BaseGrph& c) { c.m_anYExponent[kAxis] = -12; }
void Exponent12(BaseGrph& c) { c.m_anYExponent[kAxis] = 12; }
void ShortLetters(BaseGrph& c) {
    Exponent3(c);
    vxtest::SetText(c.m_szExponentLetters, "p n u");
}
void DecimalComma(BaseGrph& c) { vxtest::SetText(c.m_szDecimal, ","); }
// The lengths count the characters taken from each end of the format, without the bars: 1 and 1
// give "$" and "%", so 12.5 prints as "$12.50%".
void PrefixSuffix(BaseGrph& c) {
    c.m_astrYFormat[kAxis] = "$|0.00|%";
    c.m_anYPrefixLength[kAxis] = 1;
    c.m_anYSuffixLength[kAxis] = 1;
}
// Both lengths run far past the 7 characters of the format. The prefix is then the whole format,
// bars included, and nothing is left for a suffix: 7 prints as "EUR |0|7".
void LongPrefixSuffix(BaseGrph& c) {
    c.m_astrYFormat[kAxis] = "EUR |0|";
    c.m_anYPrefixLength[kAxis] = 400;
    c.m_anYSuffixLength[kAxis] = 400;
}
// The flag is set by hand so that drawing would group the digits. With both separators cleared the
// number has to keep its plain form and its point.
void NoSeparators(BaseGrph& c) {
    Thousands(c);
    c.m_szThousand = {};
    c.m_szDecimal = {};
    c.m_abYThousands[kAxis] = TRUE;
}

// Rows with no settings function test the number alone: a negative zero loses its sign, for
// example. In the last row 1e40 has 41 digits and the text stops after 35 of them.
const TextCase kTextCases[] = {
    {"fraction 0", 0.25, "%.2f", 0.0, LabelUse::kDrawing, "0", Fractions},
    {"fraction 1/4", 0.25, "%.2f", 0.25, LabelUse::kDrawing, "0 1/4", Fractions},
    {"fraction 1/2 reduced", 0.25, "%.2f", 0.5, LabelUse::kDrawing, "0 1/2", Fractions},
    {"fraction 3/4", 0.25, "%.2f", 0.75, LabelUse::kDrawing, "0 3/4", Fractions},
    {"fraction whole", 0.25, "%.2f", 1.0, LabelUse::kDrawing, "1", Fractions},
    {"fraction negative", 0.25, "%.2f", -1.25, LabelUse::kDrawing, "-1 1/4", Fractions},
    {"fraction 2 3/4", 0.25, "%.2f", 2.75, LabelUse::kDrawing, "2 3/4", Fractions},
    {"0.2 is no power-of-two step", 0.2, "%.2f", 0.4, LabelUse::kDrawing, "0.40", Fractions},
    {"whole value on a half step", 0.5, "%.2f", 3.0, LabelUse::kDrawing, "3", Fractions},
    {"no fractions at a whole major", 1.0, "%.2f", 1.5, LabelUse::kDrawing, "1.50", Fractions},
    {"thousands while measuring", 1000.0, "%.1f", 12345.6, LabelUse::kMeasuring, "12,345.6", Thousands},
    {"millions, negative", 1000.0, "%.1f", -1234567.5, LabelUse::kMeasuring, "-1,234,567.5", Thousands},
    {"drawing raises no flag", 1000.0, "%.1f", 12345.6, LabelUse::kDrawing, "12345.6", Thousands},
    {"exponent letter K", 1.0, "%.0f", 12.0, LabelUse::kDrawing, "12K", Exponent3},
    {"exponent 15", 1.0, "%.0f", 12.0, LabelUse::kDrawing, "12e15", Exponent15},
    {"exponent 1", 1.0, "%.0f", 12.0, LabelUse::kDrawing, "12e1", Exponent1},
    {"exponent 2", 1.0, "%.0f", 12.0, LabelUse::kDrawing, "12e2", Exponent2},
    {"exponent 4", 1.0, "%.0f", 12.0, LabelUse::kDrawing, "12e4", Exponent4},
    {"exponent -12", 1.0, "%.0f", 12.0, LabelUse::kDrawing, "12p", ExponentMinus12},
    {"exponent 12", 1.0, "%.0f", 12.0, LabelUse::kDrawing, "12T", Exponent12},
    {"letter missing from the setting", 1.0, "%.0f", 12.0, LabelUse::kDrawing, "12e3", ShortLetters},
    {"zero measured with its letter", 1.0, "%.0f", 0.0, LabelUse::kMeasuring, "0K", Exponent3},
    {"zero drawn without", 1.0, "%.0f", 0.0, LabelUse::kDrawing, "0", Exponent3},
    {"inverted zero has no sign", 1.0, "%.1f", -0.0, LabelUse::kDrawing, "0.0"},
    {"decimal comma", 1.0, "%.1f", 12.5, LabelUse::kDrawing, "12,5", DecimalComma},
    {"prefix and suffix", 1.0, "%.2f", 12.5, LabelUse::kDrawing, "$12.50%", PrefixSuffix},
    {"lengths beyond the format", 1.0, "%.0f", 7.0, LabelUse::kDrawing, "EUR |0|7", LongPrefixSuffix},
    {"regional separators missing", 1000.0, "%.1f", 12345.6, LabelUse::kDrawing, "12345.6", NoSeparators},
    {"number cut at 35", 1.0, "%.0f", 1e40, LabelUse::kDrawing, "10000000000000000303786028427003666"},
};

TEST(LinearYLabelText, StepsInOrder) {
    for (const TextCase& c : kTextCases) {
        // Each row gets a new chart, as a thousands flag raised by a measuring row would otherwise
        // group the digits of the drawing rows after it.
        vxtest::WindowlessYChart f;
        vxtest::ShowLinearSide(f.chart, vx::kLeftYSide, {.major = c.major, .tickFormat = c.tickFormat});
        // The settings must come before ReadSide, which copies values such as the exponent out of
        // the chart.
        if (c.settings) c.settings(f.chart);
        std::string text;
        EXPECT_TRUE(vx::LinearYLabelText(f.chart, ReadSide(f.chart), c.value, c.use, text)) << c.what;
        EXPECT_EQ(text, c.expected) << c.what;
    }
}

// All steps share one chart, so those that expect no flag come before the one that raises it.
// "999" has three characters and leaves the flag down in spite of its comma format.
TEST(LinearYLabelText, ThousandsFlagNeedsFourCharactersAndACommaFormat) {
    vxtest::WindowlessYChart f;
    vxtest::ShowLinearSide(f.chart, vx::kLeftYSide, {.major = 100.0});
    std::string text;
    f.chart.m_astrYFormat[kAxis] = "#,##0";
    vx::LinearYLabelText(f.chart, ReadSide(f.chart), 999.0, LabelUse::kMeasuring, text);
    EXPECT_FALSE(f.chart.m_abYThousands[kAxis]) << "999";
    f.chart.m_astrYFormat[kAxis] = "0";
    vx::LinearYLabelText(f.chart, ReadSide(f.chart), 1000.0, LabelUse::kMeasuring, text);
    EXPECT_FALSE(f.chart.m_abYThousands[kAxis]) << "no comma in the format";
    EXPECT_EQ(text, "1000");
    f.chart.m_astrRightYFormat[kAxis] = "#,##0";
    vxtest::ShowLinearSide(f.chart, vx::kRightYSide, {.major = 100.0});
    vx::LinearYLabelText(f.chart, ReadSide(f.chart, vx::kRightYSide), 1000.0, LabelUse::kMeasuring, text);
    EXPECT_TRUE(f.chart.m_abRightYThousands[kAxis]);
    EXPECT_FALSE(f.chart.m_abYThousands[kAxis]) << "the right side's own flag";
    EXPECT_EQ(text, "1,000");
}

// Exponent 3 divides values by 1000 and multiplies the scale by 1000, which leaves positions
// unchanged: 12000 x 0.2 and 12 x 200 are both 2400. The major step of 2000 is 2 in printed units
// and comes back as 200, a hundred times that.
TEST(LinearYSide, ValuesInPrintedUnits) {
    vxtest::WindowlessYChart f;
    BaseGrph& c = f.chart;
    vxtest::ShowLinearSide(c, vx::kLeftYSide, {.min = 0, .max = 12000, .major = 2000, .minor = 1000, .scale = 0.2});
    c.m_anYExponent[kAxis] = 3;
    c.m_adYZoomDataMin[kPos] = 1000.0;
    c.m_adYZoomDataMax[kPos] = 9000.0;
    c.m_abInvertY[kAxis] = TRUE;
    vx::LinearYSide side = ReadSide(c);
    EXPECT_EQ(side.axis, kAxis);
    EXPECT_DOUBLE_EQ(side.max, 12.0);
    EXPECT_DOUBLE_EQ(side.major, 200.0);
    EXPECT_DOUBLE_EQ(side.scale, 200.0);
    EXPECT_DOUBLE_EQ(side.zoomMin, 1.0);
    EXPECT_DOUBLE_EQ(side.zoomMax, 9.0);
    EXPECT_TRUE(side.zoomFilter);
    EXPECT_EQ(side.sign, -1.0);

    c.m_bExponentScalesData = TRUE;
    side = ReadSide(c);
    EXPECT_EQ(side.exponent, 3) << "the letter stays";
    EXPECT_DOUBLE_EQ(side.max, 12000.0) << "the data are scaled already";

    // The percent axis and the histogram print unscaled and without letter.
    c.m_bExponentScalesData = FALSE;
    c.m_bHistogram = TRUE;
    EXPECT_EQ(ReadSide(c).exponent, 0);
    // Cleared again so that the next zero exponent can only come from the percent axis.
    c.m_bHistogram = FALSE;
    c.m_nStackedPercent = 1;
    c.m_nPercentAxis = kAxis;
    EXPECT_EQ(ReadSide(c).exponent, 0);
    vxtest::ShowLinearSide(c, vx::kRightYSide);
    c.m_anRightYExponent[kAxis] = 3;
    EXPECT_EQ(ReadSide(c, vx::kRightYSide).exponent, 3) << "the right side only with percent style 2";
    c.m_nStackedPercent = 2;
    EXPECT_EQ(ReadSide(c, vx::kRightYSide).exponent, 0);

    vx::LinearYSide unused;
    c.m_abHasLeftY[kPos] = FALSE;
    EXPECT_FALSE(vx::ReadLinearYSide(c, kPos, vx::kLeftYSide, unused));
    // The left axis is restored first, so the refusal below is due to the axis number alone.
    c.m_abHasLeftY[kPos] = TRUE;
    c.m_aShownAxes.SetAt(0, 9);
    EXPECT_FALSE(vx::ReadLinearYSide(c, kPos, vx::kLeftYSide, unused)) << "no axis 9";
}

struct WalkResult {
    bool withinLimits;
    float offset;
    std::vector<double> values;
    std::vector<double> majors;
};

// Runs a walk to its end. The offset is read from the chart once the walk has been constructed,
// and majors repeats those entries of values that are major ticks.
WalkResult Walk(BaseGrph& chart, const vx::YWalkExtent& extent) {
    vx::LinearYTickWalk walk(chart, ReadSide(chart), extent);
    WalkResult r{walk.WithinLimits(), chart.m_afYTickOffset[kPos], {}, {}};
    for (vx::YTick tick; walk.Next(tick);) {
        r.values.push_back(tick.value);
        if (tick.major) r.majors.push_back(tick.value);
    }
    return r;
}

// The first tick is the first multiple of the minor step at or above the minimum: 1 for 0.5, which
// is 0.5 x 100 = 50 units up. Majors are multiples of 2, not every second tick from the first,
// hence 2 and 4.
TEST(LinearYTickWalk, FirstTickOffsetMajorsAndFilter) {
    vxtest::WindowlessYChart f;
    BaseGrph& c = f.chart;
    // 0.5 .. 5 with minor 1 and major 2: ticks at 1, 2, 3, 4, 5 from y 1000 - 0.5 x 100.
    vxtest::ShowLinearSide(c, vx::kLeftYSide, {.min = 0.5, .max = 5, .major = 2, .minor = 1, .scale = 100});
    const vx::YWalkExtent band{1000, 500, 0};
    WalkResult r = Walk(c, band);
    ASSERT_TRUE(r.withinLimits);
    EXPECT_FLOAT_EQ(r.offset, 50.0f);
    EXPECT_EQ(r.values, (std::vector<double>{1, 2, 3, 4, 5}));
    EXPECT_EQ(r.majors, (std::vector<double>{2, 4}));

    c.m_adYMin[kPos] = -1.5;  // the first multiple not below a negative minimum
    EXPECT_EQ(Walk(c, band).values.front(), -1.0);

    c.m_adYMin[kPos] = 0.5;
    // The zoom range 2 to 4 is compared before the sign is applied. Compared with the printed -2,
    // -3 and -4 it would drop every tick.
    c.m_abInvertY[kAxis] = TRUE;
    c.m_adYZoomDataMin[kPos] = 2.0;
    c.m_adYZoomDataMax[kPos] = 4.0;
    r = Walk(c, band);
    EXPECT_EQ(r.values, (std::vector<double>{-2, -3, -4})) << "negated labels, filtered on the axis's own values";

    c.m_abInvertY[kAxis] = FALSE;
    // With both zoom limits at 0 nothing is filtered, so the tick at 0.5 can appear.
    c.m_adYZoomDataMin[kPos] = c.m_adYZoomDataMax[kPos] = 0.0;
    c.m_bManualContourInterval = TRUE;
    r = Walk(c, band);
    EXPECT_EQ(r.offset, 0.0f);
    EXPECT_EQ(r.values.front(), 0.5) << "ticks count from the minimum";
    EXPECT_EQ(r.majors, (std::vector<double>{0.5, 2.5, 4.5}));
}

// The tick limit is met exactly: 2880 units between the ends plus 10 at each make 2900, and 2900 /
// 0.725 is 4000, while a step of 0.7 gives about 4143. The step of 1e-5 x 50 = 0.0005 units would
// make only some 2000 ticks over its one unit, so it is refused for its size and not for the
// count.
TEST(LinearYTickWalk, LimitsStopDegenerateWalks) {
    struct Case {
        const char* what;
        vxtest::YSideSetup setup;
        vx::YWalkExtent extent;
        bool within;
    } cases[] = {
        {"ordinary", {}, {2940, 60, 10}, true},
        {"4000 ticks", {.minor = 0.0725, .scale = 10}, {2940, 60, 10}, true},
        {"more than 4000 ticks", {.minor = 0.07, .scale = 10}, {2940, 60, 10}, false},
        {"minor step below 0.001 units", {.minor = 1e-5, .scale = 50}, {60, 59, 0}, false},
        {"zero minor step", {.minor = 0.0}, {2940, 60, 10}, false},
        {"extent below the space", {}, {3061, 60, 10}, false},
        {"extent above the space", {}, {2940, -30, 31}, false},
        {"non-finite scale", {.scale = NAN}, {2940, 60, 10}, false},
    };
    for (const Case& c : cases) {
        vxtest::WindowlessYChart f;
        // Fields a case leaves out keep the defaults of YSideSetup, so each refused case differs
        // from the ordinary one only in what it names.
        vxtest::ShowLinearSide(f.chart, vx::kLeftYSide, c.setup);
        const WalkResult r = Walk(f.chart, c.extent);
        EXPECT_EQ(r.withinLimits, c.within) << c.what;
        // A refused walk must not give even one tick, since with a zero step the value would never
        // advance towards an end.
        if (!c.within) {
            EXPECT_TRUE(r.values.empty()) << c.what;
        }
    }
}

}  // namespace
