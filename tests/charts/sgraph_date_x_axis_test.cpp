// The Scientific Graph's date X axis: the units the span and the room
// choose, the ticks and labels of its passes, the compressed trading-hours
// axis, daylight saving, the measure pass, bad input that must end the
// walk, and a whole chart against its golden picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "api/property_host.h"
#include "charts/sgraph/sgraph.h"
#include "charts/sgraph/sgraph_date_units.h"
#include "frame/chart_registry.h"
#include "graph2d/axis_layers.h"
#include "graph2d/date_moment.h"
#include "graph2d/layout/label_font_size.h"
#include "graph2d/layout/layout_margins.h"
#include "graph2d/model/date_text.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "render/golden_picture.h"
#include "render/metafile_trace.h"
#include "render/text_sizes.h"
#include "vxgraphs.h"

namespace {

using namespace vx::margins;
using vxtest::TextsAt;
using vxtest::Moment;
using vxtest::SerialOf;

constexpr int kPlotLeft = 500, kPlotRight = 3500, kAxisY = 2500;
constexpr int kLabelY = kAxisY + 60 / 2;  // half the tick band below the axis

TEST(SGraphDateUnitsTest, TheSpanChoosesTheBandAndTheRoomWidensIt) {
    const vx::DateUnitTerms plain{};
    struct Case {
        const char* what;
        double span;
        vx::DateUnitTerms terms;
        vx::DateUnits expected;
    } cases[] = {
        {"100 years", 36500.0, plain, {VXDU_5YEARS, VXDU_10YEARS, 3650, 4}},
        {"above 100 years", 36500.5, plain, {VXDU_5YEARS, VXDU_20YEARS, 7300, 4}},
        {"400 days", 400.0, plain, {VXDU_MONTH, VXDU_QUARTER, 96, 4}},
        {"400 days, one-letter months", 400.0, {1, 0, 0, false, false}, {VXDU_MONTH, VXDU_QUARTER, 96, 2}},
        {"10 days, weekdays of one letter", 10.0, {0, 1, 0, false, false}, {VXDU_DAYHOURS, VXDU_DAY, 1, 5}},
        {"a compressed week: two codes finer", 5.0, {0, 0, 0, true, false}, {VXDU_3HOURS, VXDU_6HOURS, 1, 7}},
        {"a compressed half day stays", 0.5, {0, 0, 0, true, false}, {VXDU_HOUR, VXDU_3HOURS, 0.125, 6}},
        {"one hour, a clock style", double(0.041666668f), {0, 0, 1, false, false},
         {VXDU_MINUTE, VXDU_5MINUTES, double(0.0034722222f), 5}},
        {"the last threshold", double(0.0001736111f), plain, {VXDU_SECOND, VXDU_SECOND, double(0.000011574074f), 10}},
        {"vertical labels", 10.0, {0, 0, 0, false, true}, {VXDU_DAYHOURS, VXDU_DAY, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const vx::DateUnits u = vx::ChooseDateUnits(c.span, c.terms);
        EXPECT_EQ(u.tickUnit, c.expected.tickUnit);
        EXPECT_EQ(u.labelUnit, c.expected.labelUnit);
        EXPECT_DOUBLE_EQ(u.labelInterval, c.expected.labelInterval);
        EXPECT_EQ(u.labelWidth, c.expected.labelWidth);
    }
    // 10 days at 20 units a day give a day label 20 wide: too close for 7
    // characters of 10; the widened span reaches weekly labels.
    const vx::DateUnits widened = vx::ChooseSpacedDateUnits(10.0, plain, 20.0, 10);
    EXPECT_EQ(widened.labelUnit, VXDU_WEEK);
    // No room at all: after 200 widenings the last units stay.
    EXPECT_EQ(vx::ChooseSpacedDateUnits(10.0, plain, 0.0, 10).labelUnit, VXDU_20YEARS);
}

// The x of each text drawn at height y.
std::vector<int> TextXsAt(const std::string& trace, int y) {
    std::vector<int> xs;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        int x = 0, at = 0;
        if (std::sscanf(line.c_str(), "text %d,%d", &x, &at) == 2 && at == y) xs.push_back(x);
    }
    return xs;
}

// A windowless Scientific Graph in date mode over the plot 500..3500 x
// 400..2500, drawing into a recording data layer.
class SGraphDateXAxis : public ::testing::Test {
protected:
    SGraphDateXAxis() {
        measure_.CreateCompatibleDC(nullptr);
        c.SetNewChartDefaults();
        vxtest::PrepareForLabels(c, measure_);
        c.m_crGraphFore = 0x000000;
        data_.Create();
        c.m_pDataDC = &data_;
        c.m_nDateMode = VXSD_EPOCH1899;
        c.m_rcPlot = RECT{kPlotLeft, 400, kPlotRight, kAxisY};
        c.m_aShownAxes.RemoveAll();
        c.m_aShownAxes.Add(0);
        c.m_arcAxisArea[vx::ShownPos(0)] = CRect(kPlotLeft, 400, kPlotRight, kAxisY);
        c.m_anLayoutMargins[kXTicks] = 60;
        c.m_anLayoutMargins[kXLabels] = 60;
        c.ComputeAxisGaps();
        vxtest::SetText(c.m_szAM, "AM");
        vxtest::SetText(c.m_szPM, "PM");
    }
    ~SGraphDateXAxis() override {
        c.m_pDataDC = nullptr;
        c.m_pMeasureDC = nullptr;
        DeleteMetaFile(data_.Close());
    }

    void View(const Moment& from, const Moment& to) {
        c.m_dXDrawnMin = SerialOf(from);
        c.m_dXMax = SerialOf(to);
        c.m_dXUnitsToLogical = (kPlotRight - kPlotLeft) / (c.m_dXMax - c.m_dXDrawnMin);
    }
    std::string Take() {
        const HMETAFILE recorded = data_.Close();
        std::string trace = vxtest::MetafileTrace(recorded);
        DeleteMetaFile(recorded);
        data_.Create();
        return trace;
    }
    std::string Drawn(int pass) {
        EXPECT_EQ(c.DrawDateXAxis(pass, FALSE), 1);
        return Take();
    }
    int XOf(double serial) const { return int(c.m_dXUnitsToLogical * (serial - c.m_dXDrawnMin) + kPlotLeft); }

    SGraph c;
    CDC measure_;
    CMetaFileDC data_;
};

TEST_F(SGraphDateXAxis, TenDaysLabelEveryDayWithTheMonthBelow) {
    View({1995, 3, 1}, {1995, 3, 11});
    const std::string pass1 = Drawn(1);
    EXPECT_EQ(vxtest::Occurrences(pass1, ",400 "), 10) << "a grid line at every day after the first:\n" << pass1;
    const std::string pass2 = Drawn(2);
    const std::vector<std::string> labels = TextsAt(pass2, kLabelY);
    ASSERT_EQ(labels.size(), 10u) << pass2;
    EXPECT_EQ(labels.front(), "2 Thu");
    EXPECT_EQ(TextXsAt(pass2, kLabelY).front(), XOf(SerialOf({1995, 3, 2})));
    EXPECT_EQ(TextsAt(pass2, kLabelY + 60), (std::vector<std::string>{"Mar 1995"}));
}

TEST_F(SGraphDateXAxis, FourHundredDaysTickMonthsAndLabelQuarters) {
    View({1995, 2, 10}, {1996, 3, 16});
    EXPECT_EQ(TextsAt(Drawn(2), kLabelY), (std::vector<std::string>{"Apr", "Jul", "Oct", "Jan 96"}));
}

// Five weekdays from 09:30 to 16:00: 3-hour ticks and 6-hour labels, each
// day labelled at its start alone, nothing at the day ends, and the chart's
// own suffixes kept.
TEST_F(SGraphDateXAxis, ACompressedWeekLabelsEachTradingDay) {
    c.m_bCompressedDateAxis = TRUE;
    c.m_dDateStart = SerialOf({1995, 3, 6, 9, 30}) - SerialOf({1995, 3, 6});
    c.m_dDateDayEnd = 16.0 / 24.0;
    c.m_nDayStartHour = 9;
    c.m_nDayStartMinute = 30;
    c.m_nDayEndHour = 16;
    c.m_dDayGap = 1.0 - (c.m_dDateDayEnd - c.m_dDateStart);
    c.m_dXDataMin = SerialOf({1995, 3, 6, 9, 30});
    c.m_nTimeFormat = 1;
    // Monday 6 to Friday 10 March; the plot shows them without the 4 nights.
    c.m_dXDrawnMin = SerialOf({1995, 3, 6});
    c.m_dXMax = SerialOf({1995, 3, 10, 16});
    c.m_dXUnitsToLogical = 3000.0 / (c.m_dXMax - 4 * c.m_dDayGap - c.m_dXDrawnMin);
    const std::string pass1 = Drawn(1);
    EXPECT_EQ(vxtest::Occurrences(pass1, ",2480\n"), 10) << "ticks at 09:30 and 12:00 of each day:\n" << pass1;
    EXPECT_EQ(vxtest::Occurrences(pass1, ",400 "), 5) << "a grid line at each day start";
    const std::vector<std::string> labels = TextsAt(Drawn(2), kLabelY);
    EXPECT_EQ(labels, (std::vector<std::string>{"6 Mon", "7 Tue", "8 Wed", "9 Thu", "10 Fri"}));
    EXPECT_EQ(c.m_nTimeFormat, 1);
    EXPECT_STREQ(c.m_szAM.data(), "AM");
    EXPECT_STREQ(c.m_szPM.data(), "PM");
}

// In summer a day tick sits an hour and a millisecond before standard-time
// midnight and names the local date.
TEST_F(SGraphDateXAxis, DaylightSavingMovesDayTicksToLocalMidnight) {
    c.m_bApplyDst = TRUE;
    View({1995, 7, 1}, {1995, 7, 11});
    const std::string pass2 = Drawn(2);
    const std::vector<std::string> labels = TextsAt(pass2, kLabelY);
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.front(), "2 Sun");
    EXPECT_EQ(TextXsAt(pass2, kLabelY).front(), XOf(SerialOf({1995, 7, 2}) - 0.04166667824107));
}

TEST_F(SGraphDateXAxis, TheMeasurePassGivesTheWidestLabelAndAnX) {
    View({1995, 3, 1}, {1995, 3, 11});
    c.m_fAspect = 1.5f;
    const TEXTMEASURE widest{vx::LabelFontHeight(c), vx::LabelFontWidth(c), c.m_bLabelFontBold, c.m_bLabelFontItalic,
                             c.m_bLabelFontUnderline, c.m_strLabelFont, "", 0};
    int expected = 0;
    for (int day = 2; day <= 11; ++day) {
        std::string text;
        vx::FormatDateLabel(c.DateTextSettingsOfChart(), VXDU_DAY, text, {3, day, 95, 0, 0, 0, 0, 0}, true);
        text += "X";
        TEXTMEASURE m = widest;
        m.pszText = text.c_str();
        expected = std::max(expected, int(vx::MeasureTextWidth(c, &m) * 1.5f));
    }
    EXPECT_EQ(c.DrawDateXAxis(2, TRUE), expected);
    EXPECT_EQ(Take(), "") << "measuring draws nothing";
    c.m_nXAxisStyle = 1;
    EXPECT_EQ(c.DrawDateXAxis(2, TRUE), 0);
}

// Another date mode, an empty or reversed span, a negative minimum and
// serials at the calendar's end: the axis ends instead of walking on.
TEST_F(SGraphDateXAxis, BadInputEndsTheAxis) {
    View({1995, 3, 1}, {1995, 3, 11});
    c.m_nDateMode = 4;
    EXPECT_EQ(c.DrawDateXAxis(0, FALSE), 0);
    c.m_nDateMode = VXSD_EPOCH1899;
    c.m_dXMax = c.m_dXDrawnMin;
    EXPECT_EQ(c.DrawDateXAxis(0, FALSE), 0);
    c.m_dXDrawnMin = -1.0;
    EXPECT_EQ(c.DrawDateXAxis(0, FALSE), 0);
    EXPECT_EQ(Take(), "");
    c.m_dXDrawnMin = SerialOf({9999, 12, 30});
    c.m_dXMax = c.m_dXDrawnMin + 10.0;
    c.m_dXUnitsToLogical = 300.0;
    EXPECT_EQ(c.DrawDateXAxis(0, FALSE), 1);
    EXPECT_EQ(TextsAt(Take(), kLabelY), (std::vector<std::string>{"31 Fri"}));
}

// A whole Scientific Graph of daily readings over four months built
// through the exports.
class SGraphDatePicture : public vx::testing::PropertyHost {};

TEST_F(SGraphDatePicture, DailyReadingsOverFourMonths) {
    constexpr int kWidth = 480, kHeight = 300, kDays = 120;
    const HWND chart = AddChart(VXOT_SGRAPH);
    const double first = SerialOf({2025, 2, 3});
    std::vector<double> x;
    std::vector<float> y;
    for (int p = 0; p < kDays; ++p) {
        x.push_back(first + p);
        y.push_back(10.0f + float((p * 7) % 13));
    }
    VXnset(chart, VXP_nSUBSETS, 1);
    VXnset(chart, VXP_nPOINTS, kDays);
    VXnset(chart, VXP_nDATEMODE, VXSD_EPOCH1899);
    VXnset(chart, VXP_bDOUBLEXDATA, 1);
    VXvset(chart, VXP_adXDATA, x.data(), kDays);
    VXvset(chart, VXP_afYDATA, y.data(), kDays);
    ASSERT_TRUE(VXreinitialize(chart));
    ASSERT_TRUE(VXresetimage(chart, kWidth, kHeight));
    const HMETAFILE image = Chart(chart).m_hDisplayMeta;
    ASSERT_TRUE(image);
    const std::string trace = vxtest::MetafileTrace(image);
    for (const char* text : {"Mar", "Apr", "May", "2025"}) EXPECT_NE(trace.find(text), std::string::npos) << text;
    vxtest::CompareWithGolden(image, kWidth, kHeight, "sgraph_date_axis");
}

}  // namespace
