// The logarithmic X axes of the Scientific Graph: the decade modes, the
// two label forms, the custom-label exchange and the measure.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "charts/log_x_chart.h"
#include "graph2d/custom_label_host.h"
#include "graph2d/layout/custom_label.h"
#include "graph2d/layout/log_x_axis.h"
#include "graph2d/layout/turned_label_font.h"

namespace {

using vxtest::ShowLogX;
using vxtest::WindowlessLogXChart;

// Runs the logarithmic axis code without drawing and keeps what it yields. WalkLogX reads the
// axis, derives its grid, steps through the ticks and collects both label forms of each labelled
// tick; the tests compare the result with lists. ShowLogX sets the range in powers of ten, so 0 to
// 3 means 1 to 1000. The measure tests skip the walk and ask the chart for the room its labels
// need.
struct LogXWalk {
    vx::LogGrid grid;
    int ticks = 0;
    std::vector<std::string> plain;     // the plain labels
    std::vector<std::string> mantissa;  // base ^ exponent
};

// An axis that is off gives an empty result with no ticks. A nonzero extraY selects the extra axis
// extraIndex in place of the main one.
LogXWalk WalkLogX(BaseGrph& chart, int side = vx::kBottomXSide, int extraY = 0, int extraIndex = 0) {
    vx::LogXAxis axis{};
    LogXWalk r{};
    if (!vx::ReadLogXAxis(chart, side, extraY, extraIndex, axis)) return r;
    r.grid = vx::LogGridOf(axis.range);
    vx::LogTickWalk walk(axis.range, r.grid);
    for (vx::LogTick tick; walk.Next(tick);) {
        ++r.ticks;
        // Every tick is counted, but only labelled ones add text, so `ticks` may exceed the number
        // of labels.
        if (!vx::LogXLabelled(axis, tick, 2, 0)) continue;
        std::string text;
        EXPECT_TRUE(vx::LogXPlainLabel(chart, axis, r.grid, tick, text));
        r.plain.push_back(text);
        // Both forms are made for the same tick, so equal positions in the two lists belong
        // together, and a host that supplies labels is asked twice for each tick. The "^" is added
        // here for reading only.
        vx::LogXMantissaLabel label;
        EXPECT_TRUE(vx::LogXMantissaLabelOf(chart, axis, r.grid, tick, label));
        r.mantissa.push_back(std::string(label.prefix) + label.base + "^" + label.exponent +
                             std::string(label.suffix));
    }
    return r;
}

std::vector<std::string> Fine(const char* const* texts, size_t n) { return {texts, texts + n}; }

TEST(LogXAxis, ModesTicksAndLabels) {
    // Above 10 the same single mantissa digit is taken up by the power: 1.1*10^1 prints as "11",
    // without a decimal.
    const char* tenths[] = {"2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0", "5.5", "6.0", "6.5", "7.0",
                            "7.5", "8.0", "8.5", "9.0", "9.5", "10",  "11",  "12"};
    // The density rises as the range narrows: 0 labels whole decades, 1 the even mantissas, 2 each
    // mantissa, 3 fractions with `digits` decimals. For 0.1 to 1.9 the values run from about 1.26
    // to 79.4, so labels start at 2 and end at 60, as 80 is outside.
    struct Case {
        double lo, hi;
        int mode, digits;
        std::vector<std::string> plain, mantissa;
    } cases[] = {
        {0, 3, 0, 0, {"1", "10", "100", "1000"}, {"10^0", "10^1", "10^2", "10^3"}},
        {0.1, 1.9, 1, 0, {"2", "4", "6", "8", "10", "20", "40", "60"},
         {"2*10^0", "4*10^0", "6*10^0", "8*10^0", "10^1", "2*10^1", "4*10^1", "6*10^1"}},
        {0.25, 0.75, 2, 0, {"2", "3", "4", "5"}, {"2*10^0", "3*10^0", "4*10^0", "5*10^0"}},
        {0.30, 0.32, 3, 2, {"2.00", "2.02", "2.04", "2.06", "2.08"},
         {"2.00*10^0", "2.02*10^0", "2.04*10^0", "2.06*10^0", "2.08*10^0"}},
        {0.2, 1.1, 3, 1, Fine(tenths, std::size(tenths)), {}},
        {-3, 0, 0, 0, {".001", ".01", ".1", "1"}, {"10^-3", "10^-2", "10^-1", "10^0"}},
    };
    for (const Case& c : cases) {
        WindowlessLogXChart f;
        ShowLogX(f.chart, vx::kBottomXSide, c.lo, c.hi);
        const LogXWalk r = WalkLogX(f.chart);
        const std::string what = std::to_string(c.lo) + ".." + std::to_string(c.hi);
        EXPECT_EQ(r.grid.density, c.mode) << what;
        EXPECT_EQ(r.grid.fineDigits, c.digits) << what;
        EXPECT_EQ(r.plain, c.plain) << what;
        // An empty list means that the mantissa form is not compared for that case.
        if (!c.mantissa.empty()) {
            EXPECT_EQ(r.mantissa, c.mantissa) << what;
        }
    }
}

TEST(LogXAxis, PlainLabelsTakeSeparatorsPrefixAndSuffix) {
    WindowlessLogXChart f;
    ShowLogX(f.chart, vx::kBottomXSide, 9, 10);
    f.chart.m_bXThousands = TRUE;
    f.chart.m_strXFormat = "$|#|Hz";
    // The lengths must match the pieces of the format: one character for "$" and two for "Hz".
    f.chart.m_nXPrefixLength = 1;
    f.chart.m_nXSuffixLength = 2;
    const LogXWalk r = WalkLogX(f.chart);
    ASSERT_FALSE(r.plain.empty());
    EXPECT_EQ(r.plain.front(), "$1,000,000,000Hz");
    EXPECT_EQ(r.plain.back(), "$10,000,000,000Hz") << "up to three separators";
    EXPECT_EQ(r.mantissa.front(), "$10^9Hz") << "the mantissa form keeps prefix and suffix apart";
}

TEST(LogXAxis, ExponentCorrectsThePrintedPower) {
    WindowlessLogXChart f;
    ShowLogX(f.chart, vx::kBottomXSide, 0, 2);
    // An exponent of 3 lowers each printed power by three, so 10^0 reads ".001". With the shift
    // flag set below, the same range prints unchanged.
    f.chart.m_nXExponent = 3;
    EXPECT_EQ(WalkLogX(f.chart).plain, (std::vector<std::string>{".001", ".01", ".1"}));
    f.chart.m_bXLogExponentShift = TRUE;
    EXPECT_EQ(WalkLogX(f.chart).plain, (std::vector<std::string>{"1", "10", "100"})) << "the data were shifted";
}

TEST(LogXAxis, OffHiddenAndSwappedAxes) {
    WindowlessLogXChart f;
    ShowLogX(f.chart, vx::kBottomXSide, 0, 3);
    vx::LogXAxis axis{};
    EXPECT_FALSE(vx::ReadLogXAxis(f.chart, vx::kTopXSide, 0, 0, axis)) << "no top axis";
    EXPECT_FALSE(vx::ReadLogXAxis(f.chart, vx::kTopXSide, 1800, 0, axis)) << "extra axes start hidden";
    // The extra axis is read although the chart still has no main top axis; its own style alone
    // decides.
    f.chart.m_aExtraTopXAxis[0].nStyle = 0;
    EXPECT_TRUE(vx::ReadLogXAxis(f.chart, vx::kTopXSide, 1800, 0, axis)) << "an extra top axis all the same";
    f.chart.m_nXAxisStyle = 4;
    EXPECT_FALSE(vx::ReadLogXAxis(f.chart, vx::kBottomXSide, 0, 0, axis));
    f.chart.m_nXAxisStyle = 0;
    f.chart.m_bXAxisOnTop = TRUE;
    // The swap changes only where the axis is drawn; `side` still names the bottom axis. The read
    // must succeed here, or the checks below would see values left from an earlier read.
    ASSERT_TRUE(vx::ReadLogXAxis(f.chart, vx::kBottomXSide, 0, 0, axis));
    EXPECT_EQ(axis.drawnSide, vx::kTopXSide);
    EXPECT_EQ(axis.side, vx::kBottomXSide);
}

TEST(LogXAxis, DegenerateRangesEndWithoutTicks) {
    // Decades of 5e9 exceed an int, which ends at 2147483647. A zero span gives no tick even where
    // it falls exactly on 100.
    struct Case {
        const char* what;
        double lo, hi;
    } cases[] = {
        {"zero span inside a decade", 0.3, 0.3},
        {"zero span on a decade", 2.0, 2.0},
        {"inverted", 1.5, 0.5},
        {"beyond the decades of an int", -5e9, 5e9},
        {"not a number", std::nan(""), 1.0},
    };
    for (const Case& c : cases) {
        WindowlessLogXChart f;
        ShowLogX(f.chart, vx::kBottomXSide, 0, 1);
        // The main axis keeps a valid range; the bad one goes to extra axis 2, which the walk then
        // selects.
        vxtest::ShowExtraLogX(f.chart, 2, c.lo, c.hi);
        const LogXWalk r = WalkLogX(f.chart, vx::kBottomXSide, 2700, 2);
        EXPECT_EQ(r.ticks, 0) << c.what;
        EXPECT_LE(r.grid.fineDigits, 8) << c.what;
    }
}

TEST(LogXAxis, NarrowRangeCapsTheMantissaDigits) {
    WindowlessLogXChart f;
    // So narrow a span would call for more than eight decimals. Eight keep a scaled mantissa below
    // 1000000000, which fits an int; a ninth could pass its limit.
    ShowLogX(f.chart, vx::kBottomXSide, 0.3, 0.3 + 1e-12);
    const LogXWalk r = WalkLogX(f.chart);
    EXPECT_EQ(r.grid.density, 3);
    EXPECT_EQ(r.grid.fineDigits, 8);
    EXPECT_GT(r.grid.last, 0) << "the last mantissa fits an int";
}

TEST(LogXMeasure, HorizontalLabelsTakeTheirHeightWhateverTheStyle) {
    WindowlessLogXChart f;
    ShowLogX(f.chart, vx::kBottomXSide, 0, 3);
    f.chart.m_fLabelTextScale = 1.5f;
    // Style 1 still takes the full height here, whereas turned labels of that style measure 0 in
    // the next test.
    for (int style : {0, 1, 2, 3}) {
        f.chart.m_nXAxisStyle = style;
        EXPECT_EQ(f.chart.MeasureLogXAxis(2, vx::kBottomXSide, 0, 0, 0), 90) << style;
    }
    f.chart.m_nXAxisStyle = 4;
    EXPECT_EQ(f.chart.MeasureLogXAxis(2, vx::kBottomXSide, 0, 0, 0), 0) << "hidden";
    EXPECT_EQ(f.chart.MeasureLogXAxis(2, vx::kTopXSide, 0, 0, 0), 0) << "no top axis";
}

TEST(LogXMeasure, TurnedLabelsTakeTheLongestLabel) {
    WindowlessLogXChart f;
    ShowLogX(f.chart, vx::kBottomXSide, -3, 0);
    f.chart.m_nPointLabelOrientation = 1;
    f.chart.m_fAspect = 1.5f;
    const vx::TurnedLabelFont font(f.chart, f.measure);
    f.chart.m_bLogMantissaLabels = FALSE;
    // The range -3 to 0 has ".001" as its longest label. Its width is multiplied by the aspect and
    // cut to a whole number, as in the chart.
    EXPECT_EQ(f.chart.MeasureLogXAxis(2, vx::kBottomXSide, 0, 0, 0), int(font.Width(".001") * 1.5f));
    f.chart.m_bLogMantissaLabels = TRUE;
    // In the mantissa form the room is that of the text "10X", whatever the exponents are.
    EXPECT_EQ(f.chart.MeasureLogXAxis(2, vx::kBottomXSide, 0, 0, 0), int(font.Width("10X") * 1.5f));
    f.chart.m_nXAxisStyle = 1;
    EXPECT_EQ(f.chart.MeasureLogXAxis(2, vx::kBottomXSide, 0, 0, 0), 0) << "a style without labels";
}

using LogXLabelExchange = vxtest::CustomLabelHost;

TEST_F(LogXLabelExchange, HostSeesEachLabelAndLongRepliesAreIgnored) {
    BaseGrph& chart = MakeLabelChart();
    ShowLogX(chart, vx::kTopXSide, 0, 2);
    chart.m_bCustomTopXGridNumbers = TRUE;
    std::vector<CUSTOMLABELREQUEST> seen;
    std::string reply;
    // The handler refers to `reply`, so changing that string later changes the answer without
    // installing it again.
    onMessage = [&](const vx::testing::HostMessage& m) {
        if (m.code != VXWN_CUSTOMLABEL) return;
        CUSTOMLABELREQUEST request = Request();
        seen.push_back(request);
        // Clearing the text first leaves a terminating zero after the copied reply, which must
        // therefore be shorter than the buffer.
        std::memset(request.szText, 0, sizeof request.szText);
        std::memcpy(request.szText, reply.data(), reply.size());
        EXPECT_EQ(VXvset(chartHandle, VXP_clCUSTOMLABEL, &request, 1), 1);
    };
    // The export accepts this reply of 46 characters, yet the labels stay as they were.
    reply = std::string(46, 'r');
    EXPECT_EQ(WalkLogX(chart, vx::kTopXSide).plain, (std::vector<std::string>{"1", "10", "100"}));
    // Three labels in two forms make six requests, plain before mantissa for each tick, so entries
    // 2 and 3 both belong to the value 10.
    ASSERT_EQ(seen.size(), 6u) << "plain and mantissa labels ask alike";
    EXPECT_EQ(seen[0].nAxisCode, vx::kCustomTopX);
    EXPECT_EQ(seen[0].nAxisIndex, 0);
    EXPECT_STREQ(seen[2].szText, "10");
    EXPECT_DOUBLE_EQ(seen[2].dValue, 10.0);
    EXPECT_STREQ(seen[3].szText, "10") << "the mantissa base";
    reply = "ten";
    EXPECT_EQ(WalkLogX(chart, vx::kTopXSide).plain, (std::vector<std::string>{"ten", "ten", "ten"}));
}

}  // namespace
