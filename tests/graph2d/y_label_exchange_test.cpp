// The custom-label exchange as a host sees it, through a recording parent
// window, and a host that re-enters the chart from inside the request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graph2d/custom_label_host.h"
#include "graph2d/layout/custom_label.h"
#include "graph2d/layout/linear_y_axis.h"
#include "graph2d/layout/log_y_axis.h"
#include "graph2d/y_axis_chart.h"
#include "vxgraphs_window.h"

namespace {

using vxtest::kAxis;
using vxtest::kPos;

using CustomLabelTest = vxtest::CustomLabelHost;

// Inverts a right side that runs 0 to 40 by 20. The walk labels 0, 20 and 40, and each request
// must carry the negated value and its text. The minor step of 10 adds no request.
TEST_F(CustomLabelTest, HostReadsCodeIndexValueAndDefaultText) {
    BaseGrph& chart = MakeLabelChart();
    vxtest::ShowLinearSide(chart, vx::kRightYSide, {.min = 0, .max = 40, .major = 20, .minor = 10});
    chart.m_abInvertRightY[kAxis] = TRUE;
    chart.m_abCustomRightYGridNumbers[kAxis] = TRUE;
    RecordRequests();
    chart.MeasureYAxisLabels(kPos, vx::kRightYSide);

    ASSERT_EQ(requests.size(), 3u);
    // Since -0.0 equals 0.0, the first value matches with either sign. The text comparison is what
    // rules out a label reading "-0".
    const double values[] = {-0.0, -20.0, -40.0};
    const char* texts[] = {"0", "-20", "-40"};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(requests[k].nAxisCode, vx::kCustomRightY);
        EXPECT_EQ(requests[k].nAxisIndex, kAxis) << "the axis number, not the shown position";
        EXPECT_EQ(requests[k].dValue, values[k]) << "the inverted side sends the negated value";
        EXPECT_STREQ(requests[k].szText, texts[k]);
    }
    // The loop takes in everything the parent received, so a notification of any other kind sent
    // while measuring fails here as well.
    for (const vx::testing::HostMessage& m : received) {
        EXPECT_EQ(m.message, UINT(WM_COMMAND));
        EXPECT_EQ(m.code, UINT(VXWN_CUSTOMLABEL));
        EXPECT_EQ(m.id, vx::testing::kChartId);
        EXPECT_EQ(m.source, chartHandle);
    }
}

// Calls the exchange directly, without a measuring walk. A reply of 45 characters is taken, while
// 46, 47 or an unterminated 48 leave the default in place. An empty reply counts as an answer and
// blanks the label, even where the default was longer than the record can hold.
TEST_F(CustomLabelTest, RepliesOfUpTo45CharactersReplaceTheLabel) {
    BaseGrph& chart = MakeLabelChart();
    vxtest::ShowLinearSide(chart, vx::kLeftYSide);
    chart.m_abCustomYGridNumbers[kAxis] = TRUE;
    const std::string defaultLong(60, 'd');
    struct Case {
        std::string reply;
        // Goes only into the failure message. What leaves a reply unterminated is its length of
        // 48, which fills the text field.
        bool terminated;
        std::string defaultText;
        std::string expected;
    } cases[] = {
        {std::string(45, 'r'), true, "20", std::string(45, 'r')},
        {std::string(46, 'r'), true, "20", "20"},
        {std::string(47, 'r'), true, "20", "20"},
        {std::string(48, 'r'), false, "20", "20"},
        {"", true, "20", ""},
        {"", true, defaultLong, ""},
    };
    for (const Case& c : cases) {
        onMessage = [&](const vx::testing::HostMessage&) {
            CUSTOMLABELREQUEST request = Request();
            EXPECT_EQ(std::string(request.szText), c.defaultText.substr(0, 47)) << "the default, cut at 47";
            // The copy below brings no terminator, so the zeros left behind it end the string.
            // With 48 characters no zero remains.
            std::memset(request.szText, 0, sizeof request.szText);
            std::memcpy(request.szText, c.reply.data(), c.reply.size());
            // The request was read into a local copy, so the answer reaches the chart only when
            // the whole record is written back through the property.
            EXPECT_EQ(VXvset(chartHandle, VXP_clCUSTOMLABEL, &request, 1), 1);
        };
        std::string text = c.defaultText;
        // The text goes in as the default and comes out as the label. The result is TRUE for
        // refused replies too, so it does not tell whether the label was replaced.
        EXPECT_TRUE(vx::RequestCustomLabel(chart, vx::kCustomLeftY, kAxis, 20.0, text));
        EXPECT_EQ(text, c.expected) << c.reply.size() << (c.terminated ? "" : " unterminated");
    }
    EXPECT_FALSE(chart.m_bReinitPending) << "the record's property marks no reinitialize";
}

TEST_F(CustomLabelTest, WindowlessChartAsksNobody) {
    vxtest::WindowlessYChart f;
    vxtest::ShowLinearSide(f.chart, vx::kLeftYSide);
    f.chart.m_abCustomYGridNumbers[kAxis] = TRUE;
    // Odd starting values show which fields get written: the 7 must give way to the left side's
    // code, while the 5 must survive because no request is completed without a window to ask.
    f.chart.m_CustomLabel.nAxisCode = 7;
    f.chart.m_CustomLabel.nAxisIndex = 5;
    EXPECT_GT(f.chart.MeasureYAxisLabels(kPos, vx::kLeftYSide), 0);
    EXPECT_EQ(f.chart.m_CustomLabel.nAxisCode, vx::kCustomLeftY) << "the code is written all the same";
    EXPECT_EQ(f.chart.m_CustomLabel.nAxisIndex, 5);
}

// Left alone, this side asks for six labels, 0 to 100 by 20. Destroying the chart in the first
// request must make the walk stop there instead of going on with a chart that is gone.
TEST_F(CustomLabelTest, HostThatDestroysTheChartEndsTheMeasuring) {
    BaseGrph& chart = MakeLabelChart();
    vxtest::ShowLinearSide(chart, vx::kLeftYSide);
    chart.m_abCustomYGridNumbers[kAxis] = TRUE;
    int asked = 0;
    onMessage = [&](const vx::testing::HostMessage&) {
        ++asked;
        EXPECT_TRUE(VXdestroy(chartHandle));
    };
    // From here on the reference must not be used, so the checks below go through the handle
    // alone.
    chart.MeasureYAxisLabels(kPos, vx::kLeftYSide);
    EXPECT_EQ(asked, 1) << "no request after the chart went";
    EXPECT_EQ(vx::FindChart(chartHandle), nullptr);
    EXPECT_FALSE(IsWindow(chartHandle));
}

// Here the chart object lives on and only its window is replaced. The walk must still stop after
// the first request, so a surviving object is not reason enough to continue.
TEST_F(CustomLabelTest, HostThatGivesTheChartANewWindowEndsTheMeasuring) {
    BaseGrph& chart = MakeLabelChart();
    vxtest::ShowLinearSide(chart, vx::kLeftYSide);
    chart.m_abCustomYGridNumbers[kAxis] = TRUE;
    int asked = 0;
    onMessage = [&](const vx::testing::HostMessage& m) {
        // Only label requests may count and create a window. A message of another kind arriving
        // during the create would otherwise start a further one.
        if (m.code != VXWN_CUSTOMLABEL) return;
        ++asked;
        chartHandle = VXcreate(int(chartHandle.value), WS_VISIBLE, &kRect, recorder, vx::testing::kChartId);
    };
    chart.MeasureYAxisLabels(kPos, vx::kLeftYSide);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(vx::FindChart(chartHandle), &chart) << "the same chart in its new window";
}

// Logarithmic sides are measured by a method of their own, which needs the same check after each
// request. The bounds are decades, so 1 to 4 stands for 10 to 10000.
TEST_F(CustomLabelTest, LogarithmicSideThatDestroysTheChart) {
    BaseGrph& chart = MakeLabelChart();
    vxtest::ShowLogSide(chart, vx::kLeftYSide, 1.0, 4.0);
    chart.m_abCustomYGridNumbers[kAxis] = TRUE;
    onMessage = [&](const vx::testing::HostMessage&) { VXdestroy(chartHandle); };
    chart.MeasureLogYAxisLabels(kPos, vx::kLeftYSide);
    EXPECT_EQ(vx::FindChart(chartHandle), nullptr);
}

TEST_F(CustomLabelTest, ReinitializeInsideTheRequestWaitsForTheMeasuring) {
    BaseGrph& chart = MakeLabelChart();
    vxtest::ShowLinearSide(chart, vx::kLeftYSide);
    chart.m_abCustomYGridNumbers[kAxis] = TRUE;
    // The flag serves as the trace of a reinitialize that ran. It starts FALSE so that a TRUE can
    // only come from the calls made below.
    chart.m_bResetPending = FALSE;
    std::vector<BOOL> resetMarks;
    onMessage = [&](const vx::testing::HostMessage& m) {
        if (m.code != VXWN_CUSTOMLABEL) return;  // the reinitialize reports itself too
        // The call reports success although the work is put off, so the mark taken right after it
        // must still be FALSE.
        EXPECT_TRUE(VXreinitialize(chartHandle));
        resetMarks.push_back(chart.m_bResetPending);
        EXPECT_EQ(VXszset(chartHandle, VXP_szYFORMAT, "#,##0"), 1) << "properties change at once";
    };
    chart.MeasureYAxisLabels(kPos, vx::kLeftYSide);
    EXPECT_EQ(resetMarks, std::vector<BOOL>(6, FALSE)) << "not one reinitialize ran inside";
    EXPECT_TRUE(chart.m_bResetPending) << "it ran once the measuring returned";
    EXPECT_FALSE(chart.m_bReinitPending);

    resetMarks.clear();
    // The deferred run left the flag TRUE. Without clearing it the last check would pass even if
    // the second call did nothing.
    chart.m_bResetPending = FALSE;
    onMessage = nullptr;
    EXPECT_TRUE(VXreinitialize(chartHandle));
    EXPECT_TRUE(chart.m_bResetPending) << "outside a request it runs at once";
}

TEST_F(CustomLabelTest, ReinitializeCustomsInsideTheRequestWaitsForTheMeasuring) {
    BaseGrph& chart = MakeLabelChart();
    vxtest::ShowLinearSide(chart, vx::kLeftYSide);
    chart.m_abCustomYGridNumbers[kAxis] = TRUE;
    onMessage = [&](const vx::testing::HostMessage& m) {
        // The notification of the finished rebuild comes through this handler too. Answering it
        // with another call would ask for yet another rebuild.
        if (m.code == VXWN_CUSTOMLABEL) {
            EXPECT_TRUE(VXreinitializecustoms(chartHandle));
        }
    };
    chart.MeasureYAxisLabels(kPos, vx::kLeftYSide);
    // Six requests each ask for a rebuild, yet a single notification follows them: the waiting
    // calls merge into one.
    std::vector<UINT> expected(6, VXWN_CUSTOMLABEL);
    expected.push_back(VXWN_REINITIALIZED);
    EXPECT_EQ(Codes(), expected) << "one rebuild of the settings in use, after the last request";
}

// Both sides have custom numbers switched on, so only the style or the vertical labels can be what
// keeps the host from being asked. Styles 1 and 3 leave just the gap, and 4 to 6 leave nothing.
TEST_F(CustomLabelTest, MeasuringWithoutLabelsAsksNothing) {
    BaseGrph& chart = MakeLabelChart();
    vxtest::ShowLinearSide(chart, vx::kLeftYSide);
    vxtest::ShowLinearSide(chart, vx::kRightYSide);
    vxtest::ShowLogSide(chart, vx::kRightYSide, 1.0, 4.0);
    chart.m_abCustomYGridNumbers[kAxis] = chart.m_abCustomRightYGridNumbers[kAxis] = TRUE;
    RecordRequests();
    const int wL = vxtest::kTextWidth;
    for (int style : {1, 3}) {
        chart.m_anYAxisStyle[kAxis] = chart.m_anRightYAxisStyle[kAxis] = style;
        EXPECT_EQ(chart.MeasureYAxisLabels(kPos, vx::kLeftYSide), vxtest::kLabelGap) << style;
        EXPECT_EQ(chart.MeasureLogYAxisLabels(kPos, vx::kRightYSide), vxtest::kLabelGap) << style;
    }
    for (int style : {4, 5, 6}) {
        chart.m_anYAxisStyle[kAxis] = chart.m_anRightYAxisStyle[kAxis] = style;
        EXPECT_EQ(chart.MeasureYAxisLabels(kPos, vx::kLeftYSide), 0) << style;
        EXPECT_EQ(chart.MeasureLogYAxisLabels(kPos, vx::kRightYSide), 0) << style;
    }
    // Both sides still have style 6 from the last pass. With vertical labels the widths are
    // multiples of a fixed text width, so no label text is needed and no request goes out, not
    // even for style 0 below.
    chart.m_bVerticalYLabels = TRUE;
    EXPECT_EQ(chart.MeasureYAxisLabels(kPos, vx::kLeftYSide), 2 * wL);
    EXPECT_EQ(chart.MeasureLogYAxisLabels(kPos, vx::kRightYSide), wL) << "style 6";
    chart.m_anRightYAxisStyle[kAxis] = 0;
    EXPECT_EQ(chart.MeasureLogYAxisLabels(kPos, vx::kRightYSide), 2 * wL);
    EXPECT_TRUE(requests.empty());
}

// Decades 3 to 5 give three ticks: 1000, 10000 and 100000. The exponent of 3 multiplies only the
// printed text by 1000, so the first reads 1000000 and the last 100000000.
TEST_F(CustomLabelTest, LogarithmicRequestsCarryTheTickValue) {
    BaseGrph& chart = MakeLabelChart();
    vxtest::ShowLogSide(chart, vx::kRightYSide, 3.0, 5.0);
    chart.m_abCustomRightYGridNumbers[kAxis] = TRUE;
    chart.m_bExponentScalesData = TRUE;
    chart.m_anRightYExponent[kAxis] = 3;
    chart.m_abRightYLogExponentShift[kPos] = TRUE;
    chart.m_bLogMantissaLabels = FALSE;
    RecordRequests();
    chart.MeasureLogYAxisLabels(kPos, vx::kRightYSide);
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].nAxisCode, vx::kCustomRightY);
    EXPECT_EQ(requests[0].dValue, 1000.0) << "the rescaled value, not the one printed";
    EXPECT_STREQ(requests[0].szText, "1000000");
    EXPECT_STREQ(requests[2].szText, "100000000");
}

}  // namespace
