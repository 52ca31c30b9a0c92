// The X axis tick walk, its labels and how tall the layout finds them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "charts/sgraph/sgraph.h"
#include "graph2d/custom_label_host.h"
#include "graph2d/layout/custom_label.h"
#include "graph2d/layout/linear_x_axis.h"
#include "graph2d/x_axis_chart.h"

namespace {

using vxtest::kTextHeight;
using vxtest::kXLabelGap;

// Labels at orientation 0 are measured by their text height; with this value the height comes from
// the width of the widest label, so the tick walk has to run.
constexpr int kTurned = 1;

// Reads the axis, then walks it up to end, in logical units, and collects minor and major ticks
// alike. Callers pass the right plot edge plus 1, so that a tick on the edge itself still counts:
// 1500 is expected with an end of 1501.
std::vector<vx::XTick> Ticks(BaseGrph& chart, float end) {
    vx::LinearXAxis axis;
    // A failed read is reported but does not stop the walk, so wrong tick lists may follow from
    // it; look at this failure first.
    EXPECT_TRUE(vx::ReadLinearXAxis(chart, vx::kBottomXSide, vx::kNoExtraXAxis, axis));
    vx::LinearXTickWalk walk(chart, axis, end);
    std::vector<vx::XTick> ticks;
    for (vx::XTick tick; walk.Next(tick);) ticks.push_back(tick);
    return ticks;
}

TEST(MeasureXAxisLabels, HorizontalLabelsTakeTheirHeightWithoutAWalk) {
    vxtest::WindowlessYChart f;
    // A minor step of 0 would fail every walk.
    vxtest::ShowBottomX(f.chart, {.minor = 0.0});
    EXPECT_EQ(f.chart.MeasureXAxisLabels(2, vx::kBottomXSide, 0, 0, 0), kTextHeight + kXLabelGap);
    f.chart.m_dXLabelWidthFactor = 0.1;
    // The two shares of the 60-unit text height are added before the cut to a whole number: 3 + 6
    // = 9, so 69 in all.
    EXPECT_EQ(f.chart.MeasureXAxisLabels(2, vx::kBottomXSide, 0, 0, 0), kTextHeight + int(60 * 0.05f + 60 * 0.1));
}

TEST(MeasureXAxisLabels, TurnedLabelsTakeTheWidestLabel) {
    struct Case {
        const char* what;
        const char* widest;  // nullptr: the gap alone
        // Runs after the bottom axis is shown and its labels are turned, so a case can undo
        // either.
        std::function<void(BaseGrph&)> settings;
        int pass = 2;
    } cases[] = {
        {"exponent 3 prints 12000 as 12K", "12K", [](BaseGrph& c) { c.m_nXExponent = 3; }},
        {"an extra axis has no exponent", "12000",
         [](BaseGrph& c) {
             c.m_nXExponent = 3;
             c.m_bHasBottomX = FALSE;  // extra axes are measured whatever the bottom axis does
             // The loop takes style 0 here as its sign to measure the extra axis instead of the
             // bottom one.
             c.m_aExtraXAxis[1].nStyle = 0;
             c.m_adExtraXMin[1] = 0.0;
             c.m_adExtraXMax[1] = 12000.0;
             // Intervals are stored in hundredths of a unit: 200000 is a major step of 2000, which
             // reaches the label 12000 at the sixth step.
             c.m_adExtraXMajorInterval[1] = 200000.0;
             c.m_adExtraXMinorInterval[1] = 100000.0;
             c.m_adExtraXScale[1] = 0.2;
             vxtest::SetText(c.m_aszExtraXLabelFormat[1], "%.0f");
         }},
        {"inverted", "-10000", [](BaseGrph& c) { c.m_bInvertX = TRUE; }},
        {"X counts points: no number labels", nullptr, [](BaseGrph& c) { c.m_bXByPointNumber = TRUE; }},
        {"style 1 has no labels", nullptr, [](BaseGrph& c) { c.m_nXAxisStyle = 1; }},
        {"pass 1 makes none", nullptr, [](BaseGrph&) {}, 1},
    };
    for (const Case& c : cases) {
        vxtest::WindowlessYChart f;
        vxtest::ShowBottomX(f.chart);
        f.chart.m_nPointLabelOrientation = kTurned;
        c.settings(f.chart);
        const bool extra = f.chart.m_aExtraXAxis[1].nStyle == 0;
        // Text widths depend on the installed fonts, so the expected width is taken from GDI at
        // run time and not written down as a number.
        const int widest = c.widest ? vxtest::PlatformTextWidth(f.measure, c.widest) : 0;
        // An axis that is shown but has no labels still keeps its gap; the hidden and refused axes
        // of the next test measure 0.
        EXPECT_EQ(f.chart.MeasureXAxisLabels(c.pass, vx::kBottomXSide, 0, extra, 1), widest + kXLabelGap) << c.what;
    }
}

TEST(MeasureXAxisLabels, AxesNotDrawnOrOutsideTheLimitsMeasureNothing) {
    struct Case {
        const char* what;
        std::function<void(BaseGrph&)> settings;
        int side = vx::kBottomXSide, extraY = 0, extraIndex = 0;
    } cases[] = {
        {"style 4", [](BaseGrph& c) { c.m_nXAxisStyle = 4; }},
        {"style 4, horizontal labels",
         [](BaseGrph& c) {
             c.m_nXAxisStyle = 4;
             // Horizontal labels are measured without a walk, so the hidden style has to be
             // noticed on that path as well.
             c.m_nPointLabelOrientation = 0;
         }},
        {"bottom axis not in this image", [](BaseGrph& c) { c.m_bHasBottomX = FALSE; }},
        {"top axis not in this image", [](BaseGrph&) {}, vx::kTopXSide},
        {"a hidden extra axis", [](BaseGrph&) {}, vx::kBottomXSide, 1, 0},
        {"an extra axis beyond the five", [](BaseGrph&) {}, vx::kBottomXSide, 1, 5},
        {"a minor step below 0.001 units", [](BaseGrph& c) { c.m_dXMinorInterval = 0.0001; }},
        {"more than 4000 steps", [](BaseGrph& c) { c.m_dXMinorInterval = 50.0; }},
        {"a plot far outside the image", [](BaseGrph& c) { c.m_rcPlot.right = 9000; }},
    };
    for (const Case& c : cases) {
        vxtest::WindowlessYChart f;
        vxtest::ShowBottomX(f.chart);
        f.chart.m_nPointLabelOrientation = kTurned;
        c.settings(f.chart);
        // The result is a plain 0, without the gap. For the step limit, an interval of 50.0 is
        // half a unit in the stored hundredths, and the range 0..12000 would take 24000 such
        // steps.
        EXPECT_EQ(f.chart.MeasureXAxisLabels(2, c.side, 0, c.extraY, c.extraIndex), 0) << c.what;
    }
}

TEST(LinearXTickWalk, FirstTickOffsetAndSkips) {
    struct Case {
        const char* what;
        vxtest::XAxisSetup setup;
        std::function<void(BaseGrph&)> settings;
        // How far the first multiple of the minor step lies beyond the minimum, in logical units.
        // In the first case the minimum is 3 and the next multiple of 2 is 4, so the offset is 1 x
        // 100 and the ticks start at 500 + 100 = 600. The majors are the multiples of 4: 600, 1000
        // and 1400.
        float offset;
        std::vector<float> ticks;
        std::vector<float> majors;
    } cases[] = {
        {"first multiple of the minor step above the minimum",
         {.min = 3, .max = 13, .major = 4, .minor = 2, .scale = 100, .plotLeft = 500, .plotRight = 1500},
         [](BaseGrph&) {},
         100.0f,
         {600, 800, 1000, 1200, 1400},
         {600, 1000, 1400}},
        {"points: none within 6 units of the plot edges",
         {.min = 1, .max = 10, .major = 1, .minor = 1, .scale = 100, .plotLeft = 500, .plotRight = 1400},
         [](BaseGrph& c) { c.m_bXByPointNumber = TRUE; },
         0.0f,
         {600, 700, 800, 900, 1000, 1100, 1200, 1300},
         {600, 700, 800, 900, 1000, 1100, 1200, 1300}},
        {"a labelled-point count of 5 stops after 5 major ticks",
         {.min = 1, .max = 20, .major = 2, .minor = 1, .scale = 100, .plotLeft = 500, .plotRight = 2400},
         [](BaseGrph& c) { c.m_nLabelColumns = 5; },
         0.0f,
         {500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400},
         {600, 800, 1000, 1200, 1400}},
        {"the first major tick falls on the first labelled point",
         {.min = 1, .max = 20, .major = 5, .minor = 1, .scale = 100, .plotLeft = 500, .plotRight = 1000},
         [](BaseGrph& c) {
             c.m_nLabelColumns = 20;
             // Every fifth step is a major tick, so a walk from 500 would have its first one at
             // 900. Starting three steps early, at 200 and left of the plot, moves it to 600,
             // which is point 2 when point 1 is at 500.
             c.m_nFirstLabelOffset = 2;
         },
         0.0f,
         {200, 300, 400, 500, 600, 700, 800, 900, 1000},
         {600}},
    };
    for (const Case& c : cases) {
        vxtest::WindowlessYChart f;
        vxtest::ShowBottomX(f.chart, c.setup);
        c.settings(f.chart);
        std::vector<float> ticks, majors;
        for (const vx::XTick& tick : Ticks(f.chart, float(c.setup.plotRight + 1))) {
            // The shift is a float product: 199.99998 for 200.
            const float x = std::round(tick.x);
            ticks.push_back(x);
            if (tick.major) majors.push_back(x);
        }
        EXPECT_EQ(f.chart.m_fXTickOffset, c.offset) << c.what;
        EXPECT_EQ(ticks, c.ticks) << c.what;
        EXPECT_EQ(majors, c.majors) << c.what;
    }
}

// Mended: a Graph used to keep the first multiple of the minor step while
// its labels added the axis minimum, so every label was off by the offset.
TEST(LinearXTickWalk, ManualContourIntervalCountsFromTheMinimumOnEveryKind) {
    Graph graph;
    SGraph scientific;
    for (BaseGrph* chart : {static_cast<BaseGrph*>(&graph), static_cast<BaseGrph*>(&scientific)}) {
        // Multiples of 2.5 would start at 5, 200 units beyond the plot edge. Counted from the
        // minimum, the majors are 3, 8 and 13 and land on 500, 1000 and 1500.
        vxtest::ShowBottomX(*chart, {.min = 3, .max = 13, .major = 5, .minor = 2.5, .scale = 100,
                                     .plotLeft = 500, .plotRight = 1500});
        chart->m_bManualContourInterval = TRUE;
        // These two charts do not go through PrepareForLabels, which gives the other charts their
        // image width.
        chart->m_nLogicalWidth = 4000;
        std::vector<float> majors;
        std::vector<double> labels;
        for (const vx::XTick& tick : Ticks(*chart, 1501.0f)) {
            if (!tick.major) continue;
            // Compared without rounding: the step of 2.5 x 100 = 250 units is exact in a float.
            majors.push_back(tick.x);
            labels.push_back(tick.value);
        }
        EXPECT_EQ(chart->m_fXTickOffset, 0.0f) << chart->m_wObjectType;
        EXPECT_EQ(majors, (std::vector<float>{500, 1000, 1500})) << chart->m_wObjectType;
        EXPECT_EQ(labels, (std::vector<double>{3, 8, 13})) << chart->m_wObjectType;
    }
}

using XCustomLabelTest = vxtest::CustomLabelHost;

TEST_F(XCustomLabelTest, MeasuringSendsTheDataValueWithTheSideCode) {
    BaseGrph& chart = MakeLabelChart();
    vxtest::ShowBottomX(chart);
    chart.m_nPointLabelOrientation = kTurned;
    chart.m_nXExponent = 3;
    chart.m_bCustomXGridNumbers = TRUE;
    RecordRequests();
    const auto expectRequests = [this](int code) {
        // Major ticks at 0, 2000 and on to 12000 make seven requests. A failed ASSERT leaves this
        // lambda but not the test, and it skips the clear at the end, so the next check would then
        // count the old requests too.
        ASSERT_EQ(requests.size(), 7u) << code;
        for (size_t k = 0; k < requests.size(); ++k) {
            EXPECT_EQ(requests[k].nAxisCode, code);
            EXPECT_EQ(requests[k].nAxisIndex, 0);
            EXPECT_EQ(requests[k].dValue, 2000.0 * double(k)) << "the value times 10 to the exponent";
            EXPECT_STREQ(requests[k].szText, k == 0 ? "0" : (std::to_string(2 * k) + "K").c_str())
                << "the label 0 gets no letter";
        }
        requests.clear();
    };
    chart.MeasureXAxisLabels(2, vx::kBottomXSide, 0, 0, 0);
    expectRequests(vx::kCustomBottomX);

    vxtest::ShowTopXLikeBottom(chart);
    chart.m_nTopXExponent = 3;
    // With the bottom flag off, the requests below can come from the top axis's own flag alone.
    chart.m_bCustomXGridNumbers = FALSE;
    chart.m_bCustomTopXGridNumbers = TRUE;
    chart.MeasureXAxisLabels(2, vx::kTopXSide, 0, 0, 0);
    expectRequests(vx::kCustomTopX);
}

}  // namespace
