// The Graph's date X axis: the label unit the room chooses, the points it
// marks, its passes, the context texts, the measure pass and the label hot
// spots, on the traces of the layer it draws into.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "charts/graph/graph.h"
#include "frame/chart_registry.h"
#include "graph2d/axis_layers.h"
#include "api/property_host.h"
#include "graph2d/custom_label_host.h"
#include "graph2d/date_moment.h"
#include "graph2d/layout/layout_margins.h"
#include "graph2d/model/serial_date.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "render/drawing_test_support.h"
#include "render/golden_picture.h"
#include "render/metafile_trace.h"
#include "vxgraphs.h"

namespace {

using namespace vx::margins;
using vxtest::TextsAt;

constexpr int kAxisY = 2500;
constexpr int kLabelY = kAxisY + 60 / 2;  // half the tick band below the axis

using vxtest::Moment;
using vxtest::SerialOf;

// A generated series: the step (minutes, or -1 day, -2 week, -3 month),
// its points per day, the start, the number of points, the logical units
// a point.
struct Series {
    int step;
    int perDay;
    Moment start;
    int points;
    double scale;
};

// A Graph in date mode over the plot 500..3500 x 400..2500, its points
// 0.5 to the right of the left edge.
void SetUpDateAxis(Graph& c) {
    c.m_wObjectType = VXOT_GRAPH;
    c.m_nDateMode = VXSD_EPOCH1899;
    c.m_bXDouble = TRUE;
    c.m_rcPlot = RECT{500, 400, 3500, kAxisY};
    c.m_aShownAxes.RemoveAll();
    c.m_aShownAxes.Add(0);
    c.m_arcAxisArea[vx::ShownPos(0)] = CRect(500, 400, 3500, kAxisY);
    c.m_anLayoutMargins[kXTicks] = 60;
    c.m_anLayoutMargins[kXLabels] = 60;
    c.m_dXDrawnMin = 0.5;
    c.ComputeAxisGaps();
    // Regional suffixes in capitals; the axis writes them in lower case.
    vxtest::SetText(c.m_szAM, "AM");
    vxtest::SetText(c.m_szPM, "PM");
}

// The series' X values, every point in view.
void Generate(Graph& c, NCUIntArray& points, const Series& s) {
    c.m_nDateStep = s.step;
    c.m_nDateStepsPerDay = s.perDay;
    c.m_dDateStart = SerialOf(s.start);
    c.m_nPoints = s.points;
    c.m_adXData.RemoveAll();
    c.GenerateDateXValues();
    ASSERT_EQ(c.m_adXData.GetSize(), s.points);
    points.RemoveAll();
    for (int p = 0; p < s.points; ++p) points.Add(UINT(p));
    c.m_pActivePoints = &points;
    c.m_dXUnitsToLogical = s.scale;
}

// The windowless Graph drawing into recording layers.
class GraphDateXAxis : public ::testing::Test, public vxtest::AxisLayers {
protected:
    GraphDateXAxis() { SetUpDateAxis(f.chart); }
    ~GraphDateXAxis() override { f.chart.m_pActivePoints = nullptr; }

    void Generate(const Series& s) { ::Generate(f.chart, points_, s); }

    std::string Drawn(int pass) {
        EXPECT_EQ(f.chart.DrawDateXAxis(pass, FALSE), 1);
        return TakeDrawn();
    }
    std::vector<std::string> Labels() { return TextsAt(Drawn(2), kLabelY); }

    NCUIntArray points_;
};

TEST_F(GraphDateXAxis, TheRoomChoosesTheUnitAndTheUnitThePoints) {
    struct Case {
        const char* what;
        Series series;
        std::vector<std::string> labels;
    } cases[] = {
        {"daily, 6 text widths a point: every day, the first of the month by its month",
         {-1, 0, {2024, 3, 27}, 12, 150.0},
         {"27 Wed", "28 Thu", "29 Fri", "30 Sat", "31 Sun", "Apr", "2 Tue", "3 Wed", "4 Thu", "5 Fri", "6 Sat",
          "7 Sun"}},
        {"daily, less room: week starts, the first in a new month by its month",
         {-1, 0, {2024, 3, 27}, 12, 45.0},
         {"31 Sun", "Apr"}},
        {"daily over 60 points, little room: the months opened in view",
         {-1, 0, {2024, 3, 10}, 60, 30.0},
         {"Apr", "May"}},
        {"15 minutes, 26 a day from 05:00, 3-hour unit: 08:00 has room, 11:00 is too near the day's end",
         {15, 26, {2024, 3, 27, 5}, 52, 40.0},
         {"27 Wed", "8am", "28 Thu", "8am"}},
        {"15 minutes, 26 a day from 06:00, 6-hour unit: 12:00 is too near the day's end",
         {15, 26, {2024, 3, 27, 6}, 52, 20.0},
         {"27 Wed", "28 Thu"}},
        {"monthly over 6 years, 2-year unit: the first January in view and every second after it",
         {-3, 0, {2018, 3, 1}, 72, 12.0},
         {"2019", "2021", "2023"}},
        {"weekly, week unit: every week, the first of a month by its month",
         {-2, 0, {2024, 3, 4}, 10, 150.0},
         {"Mar", "11 Mon", "18 Mon", "25 Mon", "Apr", "8 Mon", "15 Mon", "22 Mon", "29 Mon", "May"}},
        {"weekly, month unit: the first week of each month",
         {-2, 0, {2024, 3, 4}, 10, 50.0},
         {"Mar", "Apr", "May"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Generate(c.series);
        EXPECT_EQ(Labels(), c.labels);
    }
}

// A view scrolled into the data with the month unit: its first point is
// labelled when the data point before it lies in another month.
TEST_F(GraphDateXAxis, AScrolledViewLabelsItsFirstPointByThePointBefore) {
    Generate({-1, 0, {2024, 3, 10}, 60, 30.0});  // 1 April is data point 22
    for (const auto& [first, labels] : {std::pair{22, std::vector<std::string>{"Apr", "May"}},
                                        std::pair{23, std::vector<std::string>{"May"}}}) {
        points_.RemoveAll();
        for (int p = first; p < 60; ++p) points_.Add(UINT(p));
        EXPECT_EQ(Labels(), labels) << "from data point " << first;
    }
}

// The axis writes its times on the 12-hour clock with lower-case suffixes
// from copies: the chart's 24-hour setting and suffixes stay, also when
// the axis returns early.
TEST_F(GraphDateXAxis, TheClockAndTheSuffixesStayAsTheyWere) {
    Graph& c = f.chart;
    c.m_nTimeFormat = 1;
    Generate({15, 26, {2024, 3, 27, 5}, 52, 40.0});
    EXPECT_EQ(TextsAt(Drawn(2), kLabelY)[1], "8am");
    auto expectSettingsKept = [&] {
        EXPECT_EQ(c.m_nTimeFormat, 1);
        EXPECT_STREQ(c.m_szAM.data(), "AM");
        EXPECT_STREQ(c.m_szPM.data(), "PM");
    };
    expectSettingsKept();
    for (int p = 0; p < c.m_adXData.GetSize(); ++p) c.m_adXData.SetAt(p, 0.5);  // times of day, no dates
    EXPECT_EQ(c.DrawDateXAxis(2, FALSE), 0);
    EXPECT_EQ(c.DrawDateXAxis(2, TRUE), 0);
    expectSettingsKept();
    c.m_pDataDC = nullptr;
    EXPECT_EQ(c.DrawDateXAxis(1, FALSE), 0);
    expectSettingsKept();
}

// Steps that name no series, no X data, no points in view and no points
// per day: what can be drawn is, and nothing breaks.
TEST_F(GraphDateXAxis, BadInputDrawsWhatItCan) {
    Graph& c = f.chart;
    Generate({-1, 0, {2024, 3, 27}, 12, 150.0});
    for (int step : {0, -4}) {
        SCOPED_TRACE(step);
        c.m_nDateStep = step;
        EXPECT_EQ(c.DrawDateXAxis(0, FALSE), 0);
        EXPECT_EQ(c.DrawDateXAxis(2, TRUE), 0);
        EXPECT_EQ(TakeDrawn(), "");
    }
    c.m_nDateStep = 15;
    c.m_nDateStepsPerDay = 0;  // every unit falls to 20 years, and no January is in view
    c.m_dXUnitsToLogical = 100.0;
    EXPECT_TRUE(TextsAt(Drawn(0), kLabelY).empty());
    c.m_pActivePoints = nullptr;
    EXPECT_EQ(c.DrawDateXAxis(0, FALSE), 0);
    c.m_adXData.RemoveAll();
    c.m_pActivePoints = &points_;
    EXPECT_EQ(c.DrawDateXAxis(0, FALSE), 0);
    EXPECT_EQ(TakeDrawn(), "");
}

// Weekly points from 25 March: a week label alone gets a tick, the first
// week of April a grid line; pass 1 draws what lies behind the data, pass
// 2 the outer ticks, the labels and the month and year of the first label
// on the line below.
TEST_F(GraphDateXAxis, PassesDrawTheirParts) {
    Generate({-2, 0, {2024, 3, 25}, 3, 150.0});
    const std::string look = R"(font height 60 width 0 escapement 0
text color 111111
align 6
text color 111111
pen style 0 width 2 color 000000
)";
    const std::string end = R"(pen style 0 width 0 color 000000
font height 16 width 0 escapement 0
)";
    EXPECT_EQ(Drawn(1), look + R"(line 575,2470 575,2500
line 725,400 725,2500
line 875,2470 875,2500
)" + end);
    EXPECT_EQ(Drawn(2), look + R"(line 575,2500 575,2530
text 575,2530 25 Mon
align 0
text 50,2590 Mar 2024
align 6
text color 111111
line 725,2500 725,2530
text 725,2530 Apr
line 875,2500 875,2530
text 875,2530 8 Mon
)" + end);
    f.chart.m_nCurGridLines = 1;  // horizontal grid lines only: an inner tick
    EXPECT_NE(Drawn(0).find("line 725,2470 725,2530"), std::string::npos);
}

// Context style 2 with hourly points from 20:00: the day start gets a grid
// line with a top label naming the day, month and year once, the hours
// stand below, and no context line is drawn under them.
TEST_F(GraphDateXAxis, ContextStyle2PutsTheDayOnTopOfItsGridLine) {
    Graph& c = f.chart;
    c.m_nHourLabelContext = 2;
    c.m_crGraphBack = 0xFFFFFF;
    Generate({60, 24, {2024, 3, 27, 20}, 30, 80.0});
    const std::string pass1 = Drawn(1);
    EXPECT_NE(pass1.find("line 860,460 860,2500"), std::string::npos) << "below the top label";
    EXPECT_EQ(TextsAt(pass1, 400 + 60 / 4), (std::vector<std::string>{"28 Thu Mar 2024", "28 Thu Mar 2024",
                                                                       "29 Fri", "29 Fri"}))
        << "opaque, then with its shadows";
    const std::string pass2 = Drawn(2);
    const std::vector<std::string> hours = TextsAt(pass2, kLabelY);
    ASSERT_EQ(hours.size(), 30u);
    EXPECT_EQ(std::vector<std::string>(hours.begin(), hours.begin() + 6),
              (std::vector<std::string>{"8", "9", "10", "11", "0", "1"}));
    EXPECT_TRUE(TextsAt(pass2, kLabelY + 60).empty());
}

// Turned labels: the measure pass gives the longest label's length, the
// height of the drawn labels' hot spots, and draws nothing; hidden labels
// measure 0.
TEST_F(GraphDateXAxis, TheMeasurePassGivesTheHeightOfTheDrawnLabels) {
    Graph& c = f.chart;
    c.m_bPointLabelsVertical = TRUE;
    c.m_bPointHotSpots = TRUE;
    Generate({-1, 0, {2024, 3, 27}, 12, 150.0});
    const int measured = c.DrawDateXAxis(2, TRUE);
    EXPECT_EQ(TakeDrawn(), "");
    const std::vector<std::string> labels = Labels();
    ASSERT_EQ(labels.size(), 12u);
    int longest = 0;
    for (const std::string& label : labels) longest = std::max(longest, vxtest::PlatformTextWidth(f.measure, label));
    EXPECT_EQ(measured, longest);
    int tallest = 0;
    for (const VXHOTSPOT& spot : vxtest::HotSpots(c.m_aTitleHotSpots))
        tallest = std::max(tallest, int(spot.rcArea.bottom - spot.rcArea.top));
    EXPECT_EQ(tallest, measured);
    c.m_nXAxisStyle = 1;
    EXPECT_EQ(c.DrawDateXAxis(2, TRUE), 0);
}

// Every drawn label is a hot spot whose value is its point's date, up to
// the 200 value slots of an image.
TEST_F(GraphDateXAxis, LabelHotSpotsCarryTheirDates) {
    Graph& c = f.chart;
    c.m_bPointHotSpots = TRUE;
    Generate({-1, 0, {2024, 3, 27}, 12, 150.0});
    Drawn(2);
    const std::vector<VXHOTSPOT> spots = vxtest::HotSpots(c.m_aTitleHotSpots);
    ASSERT_EQ(spots.size(), 12u);
    for (int n = 0; n < 12; ++n) {
        EXPECT_EQ(spots[size_t(n)].nType, VXHS_XGRIDNUMBER);
        EXPECT_EQ(spots[size_t(n)].nIndex2, n);
        EXPECT_EQ(vxtest::GridNumberSlot(c, n), c.m_adXData.GetAt(n));
    }
    const RECT& first = spots[0].rcArea;
    const int width = vxtest::PlatformTextWidth(f.measure, "27 Wed");
    EXPECT_EQ(first.left, 575 - width / 2);
    EXPECT_EQ(first.top, kLabelY);
    c.m_aTitleHotSpots.RemoveAll();
    c.m_nGridNumberCount = 0;
    Generate({-1, 0, {2024, 3, 27}, 210, 150.0});
    EXPECT_EQ(Labels().size(), 210u);
    EXPECT_EQ(c.m_aTitleHotSpots.GetSize(), 200);
    EXPECT_EQ(c.m_nGridNumberCount, 200);
}

// A Graph in date mode in a host window drawing into a recording layer.
class DateLabelHost : public vxtest::CustomLabelHost {
protected:
    Graph& MakeDateChart(const Series& s) {
        auto& c = static_cast<Graph&>(MakeLabelChart());
        SetUpDateAxis(c);
        ::Generate(c, points_, s);
        c.m_bCustomXGridNumbers = TRUE;
        RecordDataLayer(c);
        return c;
    }
    void TearDown() override {
        if (RBaseEnt* chart = vx::FindChart(chartHandle)) chart->m_pActivePoints = nullptr;
        CustomLabelHost::TearDown();
    }
    std::string Drawn() { return TakeDataLayer(); }

private:
    NCUIntArray points_;
};

// The host sees each label with its point's date and may rewrite it, in
// the measure pass too; a reply of 46 characters is left aside.
TEST_F(DateLabelHost, TheHostRewritesLabelsByTheirDates) {
    Graph& c = MakeDateChart({-1, 0, {2024, 3, 27}, 3, 150.0});
    onMessage = [this](const vx::testing::HostMessage& m) {
        if (m.code != VXWN_CUSTOMLABEL) return;
        CUSTOMLABELREQUEST request = Request();
        requests.push_back(request);
        const std::string reply = request.dValue == SerialOf({2024, 3, 29}) ? std::string(46, 'x')
                                                                            : "<" + std::string(request.szText) + ">";
        std::strcpy(request.szText, reply.c_str());
        EXPECT_EQ(VXvset(chartHandle, VXP_clCUSTOMLABEL, &request, 1), 1);
    };
    EXPECT_EQ(c.DrawDateXAxis(2, FALSE), 1);
    EXPECT_EQ(TextsAt(Drawn(), kLabelY), (std::vector<std::string>{"<27 Wed>", "<28 Thu>", "29 Fri"}));
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].nAxisCode, 2);
    EXPECT_EQ(requests[0].nAxisIndex, 0);
    EXPECT_EQ(requests[0].dValue, SerialOf({2024, 3, 27}));
    EXPECT_STREQ(requests[1].szText, "28 Thu");
    EXPECT_GT(c.DrawDateXAxis(2, TRUE), 0);
    EXPECT_EQ(requests.size(), 6u);
}

// A host that destroys the chart at the first label ends the axis there.
TEST_F(DateLabelHost, AHostThatDestroysTheChartEndsTheAxis) {
    Graph& c = MakeDateChart({-1, 0, {2024, 3, 27}, 3, 150.0});
    int asked = 0;
    onMessage = [&](const vx::testing::HostMessage& m) {
        if (m.code != VXWN_CUSTOMLABEL) return;
        ++asked;
        EXPECT_TRUE(VXdestroy(chartHandle));
    };
    EXPECT_EQ(c.DrawDateXAxis(0, FALSE), 0);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(vx::FindChart(chartHandle), nullptr);
    EXPECT_TRUE(TextsAt(Drawn(), kLabelY).empty());
}

// A whole Graph of daily figures built through the exports: week starts
// and a month labelled under the plot, the month and year below them.
class DateGraphPicture : public vx::testing::PropertyHost {};

// One subset of figures over `points` points, generated from `start` in
// steps of `step` (minutes, or -1 a day).
void SetDatedFigures(HWND chart, int points, int step, const Moment& start) {
    VXnset(chart, VXP_nSUBSETS, 1);
    VXnset(chart, VXP_nPOINTS, points);
    std::vector<float> values;
    for (int p = 0; p < points; ++p) values.push_back(50.0f + 20.0f * float((p * 7) % 11) / 11.0f);
    VXvset(chart, VXP_afYDATA, values.data(), points);
    VXnset(chart, VXP_nDATEMODE, VXSD_EPOCH1899);
    VXnset(chart, VXP_nDATESTEP, step);
    const double serial = SerialOf(start);
    EXPECT_EQ(VXvset(chart, VXP_dDATESTART, &serial, 1), 1);
}

// Daily figures over five weeks built through the exports.
HWND MakeDailyGraph(HWND chart) {
    SetDatedFigures(chart, 36, -1, {2024, 3, 18});
    return chart;
}

TEST_F(DateGraphPicture, DailyFiguresOverFiveWeeks) {
    constexpr int kWidth = 480, kHeight = 300;
    const HWND chart = MakeDailyGraph(AddChart(VXOT_GRAPH));
    ASSERT_TRUE(VXreinitialize(chart));
    ASSERT_TRUE(VXresetimage(chart, kWidth, kHeight));
    const HMETAFILE image = Chart(chart).m_hDisplayMeta;
    ASSERT_TRUE(image);
    const std::string trace = vxtest::MetafileTrace(image);
    for (const char* text : {"24 Sun", "Apr", "Mar 2024"}) EXPECT_NE(trace.find(text), std::string::npos) << text;
    vxtest::CompareWithGolden(image, kWidth, kHeight, "graph_date_axis");
}

// Half-hourly figures from Monday 09:30, 13 a day, over two days, built
// through the exports in the precision the host asks for.
constexpr int kHalfHours = 26, kHalfHoursADay = 13;
HWND MakeHalfHourlyGraph(HWND chart, BOOL xInDoubles) {
    SetDatedFigures(chart, kHalfHours, 30, {2005, 3, 7, 9, 30});
    VXnset(chart, VXP_nDATESTEPSPERDAY, kHalfHoursADay);
    VXnset(chart, VXP_bDOUBLEXDATA, xInDoubles);
    return chart;
}

// Columns of the picture that are black over the rows [top, bottom): the
// vertical grid lines and the plot's sides.
int BlackColumns(HMETAFILE image, int width, int height, int top, int bottom) {
    vxtest::Canvas canvas(width, height);
    PlayMetaFile(canvas.dc()->GetSafeHdc(), image);
    int columns = 0;
    for (int x = 0; x < width; ++x) {
        bool black = true;
        for (int y = top; y < bottom && black; ++y) black = canvas.At(x, y) == 0;
        columns += black;
    }
    return columns;
}

// A float holds a serial date of this century only every few minutes: the
// generated dates land on the times asked for in either precision, and the
// axis labels their hours and draws their grid.
TEST_F(DateGraphPicture, HalfHourlyDatesLandOnTheirTimesInEitherPrecision) {
    constexpr int kWidth = 480, kHeight = 300;
    for (const BOOL xInDoubles : {FALSE, TRUE}) {
        SCOPED_TRACE(xInDoubles ? "double X" : "single X");
        const HWND chart = MakeHalfHourlyGraph(AddChart(VXOT_GRAPH), xInDoubles);
        ASSERT_TRUE(VXreinitialize(chart));
        ASSERT_TRUE(VXresetimage(chart, kWidth, kHeight));
        EXPECT_EQ(VXnget(chart, VXP_bDOUBLEXDATA), TRUE) << "generated dates are kept in doubles";
        for (int p = 0; p < kHalfHours; ++p) {
            SCOPED_TRACE("point " + std::to_string(p));
            const int minutes = 9 * 60 + 30 + 30 * (p % kHalfHoursADay);
            double x = 0.0;
            ASSERT_TRUE(VXvgetcellEx(chart, VXP_adXDATA, 0, p, &x));
            EXPECT_NEAR(x, SerialOf({2005, 3, 7 + p / kHalfHoursADay, minutes / 60, minutes % 60}), 1e-9);
            VXDATEPARTS parts{};
            ASSERT_TRUE(vx::DecipherSerialDate(x, parts, VXSD_EPOCH1899));
            EXPECT_EQ(parts.nHour * 60 + parts.nMinute, minutes);
            EXPECT_EQ(parts.nSecond, 0);
        }
        const HMETAFILE image = Chart(chart).m_hDisplayMeta;
        ASSERT_TRUE(image);
        const std::string trace = vxtest::MetafileTrace(image);
        for (const char* text : {"7 Mon", "11am", "1pm", "3pm", "8 Tue"})
            EXPECT_NE(trace.find(text), std::string::npos) << text;
        EXPECT_GE(BlackColumns(image, kWidth, kHeight, 100, 115), 12) << "a grid line at every labelled hour";
        vxtest::WritePlayback(image, kWidth, kHeight,
                              std::string("graph_half_hourly_") + (xInDoubles ? "double" : "single") + ".png");
    }
}

// Vertical point labels: the layout sizes the label band by the measure
// pass, and the labels read downward.
TEST_F(DateGraphPicture, VerticalLabelsGetTheirMeasuredBand) {
    const HWND chart = MakeDailyGraph(AddChart(VXOT_GRAPH));
    VXnset(chart, VXP_nPOINTLABELORIENTATION, 1);
    ASSERT_TRUE(VXreinitialize(chart));
    ASSERT_TRUE(VXresetimage(chart, 480, 300));
    const auto& g = static_cast<const Graph&>(Chart(chart));
    ASSERT_TRUE(g.m_bPointLabelsVertical);
    EXPECT_GT(g.m_anLayoutMargins[kXLabels], g.m_nTextHeight) << "longer than a line of text";
    const std::string trace = vxtest::MetafileTrace(g.m_hDisplayMeta);
    EXPECT_NE(trace.find("escapement 2700"), std::string::npos);
    EXPECT_NE(trace.find("22 Mon"), std::string::npos);
}

}  // namespace
