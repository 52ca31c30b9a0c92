// How wide the layout finds the labels of a linear Y axis side.
#include <gtest/gtest.h>

#include <string>

#include "graph2d/layout/linear_y_axis.h"
#include "graph2d/y_axis_chart.h"

namespace {

using vxtest::kAxis;
using vxtest::kLabelGap;
using vxtest::kPos;

// Each case names the label that should decide the width. With the default step of 20, a maximum
// of 95 ends the walk at 80, since 100 would lie above it. With an exponent of 3, 12000 is printed
// as 12K.
TEST(MeasureYAxisLabels, WidestLabelInTheLabelFontPlusTheGap) {
    struct Case {
        const char* what;
        vxtest::YSideSetup setup;
        const char* widest;
        void (*settings)(BaseGrph&) = nullptr;
    } cases[] = {
        {"0 .. 1000", {.max = 1000, .major = 200, .minor = 100, .scale = 2}, "1000"},
        {"stops before the first label above the maximum", {.max = 95}, "80"},
        {"the maximum itself is measured", {.max = 100}, "100"},
        {"inverted", {.max = 100}, "-100", [](BaseGrph& c) { c.m_abInvertY[kAxis] = TRUE; }},
        {"thousands", {.max = 1000, .major = 200, .minor = 100, .scale = 2}, "1,000",
         [](BaseGrph& c) { c.m_astrYFormat[kAxis] = "#,##0"; }},
        {"exponent letter on every label", {.max = 12000, .major = 2000, .minor = 1000, .scale = 0.2}, "12K",
         [](BaseGrph& c) { c.m_anYExponent[kAxis] = 3; }},
    };
    for (const Case& c : cases) {
        // A new chart for each case keeps a format, exponent or inversion from leaking into the
        // next one.
        vxtest::WindowlessYChart f;
        vxtest::ShowLinearSide(f.chart, vx::kLeftYSide, c.setup);
        // Runs after the side is set up, so that the setup cannot overwrite what the case changes.
        if (c.settings) c.settings(f.chart);
        // The expected width is measured from the text, not written as a number, so it does not
        // depend on the font's metrics.
        EXPECT_EQ(f.chart.MeasureYAxisLabels(kPos, vx::kLeftYSide),
                  vxtest::PlatformTextWidth(f.measure, c.widest) + kLabelGap)
            << c.what;
    }
}

// The steps share one chart and build on each other, so their order matters.
TEST(MeasureYAxisLabels, SidesAndDegenerateWalks) {
    vxtest::WindowlessYChart f;
    BaseGrph& c = f.chart;
    EXPECT_EQ(c.MeasureYAxisLabels(kPos, vx::kLeftYSide), 0) << "not shown";
    vxtest::ShowLinearSide(c, vx::kRightYSide, {.max = 10, .major = 5, .minor = 1});
    EXPECT_EQ(c.MeasureYAxisLabels(kPos, vx::kRightYSide), vxtest::PlatformTextWidth(f.measure, "10") + kLabelGap);
    // A step of zero would never reach the maximum. The measuring gives a fixed width instead of
    // looping.
    c.m_adRightYMinorInterval[kPos] = 0.0;
    EXPECT_EQ(c.MeasureYAxisLabels(kPos, vx::kRightYSide), 2 * vxtest::kTextWidth) << "a walk beyond its limits";
    c.m_dYLabelWidthFactor = 1.0;
    c.m_dYLabelHeightFactor = 0.1;
    // A minor step longer than the whole axis is still a valid walk, and "10" stays the widest
    // label. The gap comes to 25 + 2.5 = 27.5 and is cut to 27, where rounding would give 28.
    c.m_adRightYMinorInterval[kPos] = 100.0;
    EXPECT_EQ(c.MeasureYAxisLabels(kPos, vx::kRightYSide), vxtest::PlatformTextWidth(f.measure, "10") + 27)
        << "25 x 1 + 25 x 0.1 truncated once";
}

}  // namespace
