// The axes of the Graph's horizontal-bar methods, read back from the layer
// they draw into: the point axis down the left edge and the value axis
// along the top or the bottom.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "charts/graph/graph.h"
#include "frame/chart_host.h"
#include "frame/chart_registry.h"
#include "graph2d/axis_layers.h"
#include "graph2d/custom_label_host.h"
#include "graph2d/layout/custom_label.h"
#include "graph2d/layout/layout_margins.h"
#include "graph2d/layout/linear_y_axis.h"
#include "graph2d/layout/y_axis_drawing_steps.h"
#include "render/golden_picture.h"
#include "vxgraphs.h"
#include "vxgraphs_props.h"
#include "vxgraphs_window.h"

namespace {

using vxtest::ExpectSpot;
using vxtest::HotSpots;
using vxtest::kAxis;
using vxtest::kPos;

// The plot is 3000 units wide and 2000 high, so the fixture's scales fill it exactly: ten points
// of 200 units down, and the values 0 to 50 at 60 units each across. The expected coordinates
// below derive from this rectangle and a text height of 60.
constexpr RECT kPlot{600, 300, 3600, 2300};
constexpr int kTickLength = 25;  // the point axis's marks
constexpr int kTopBand = 36;     // the tick band above the plot
constexpr int kGridNone = 3;

// The lines of a trace that begin with `what`.
std::vector<std::string> LinesOf(const std::string& trace, const std::string& what) {
    std::vector<std::string> found;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(what)) found.push_back(line);
    return found;
}

std::vector<std::string> Texts(const std::string& trace) {
    // Records of the text colour also begin with "text ", so the prefix alone would count them as
    // drawn labels.
    std::vector<std::string> texts;
    for (const std::string& line : LinesOf(trace, "text "))
        if (!line.starts_with("text color")) texts.push_back(line);
    return texts;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The points in view are the points `first` on, one label a point: ten of
// them 200 units apart from the plot top, the first at 400.  The value
// axis is axis kAxis's left side at position 0: 0..50, majors every 10 and
// minors every 5 at 60 units a unit, so its ticks stand every 300 units
// from 600 and its majors every 600.
void SetPoints(Graph& c, NCUIntArray& points, int first, int count, double scale) {
    points.RemoveAll();
    // The array counts points from 0 and the labels count from 1: a `first` of 5 gives the labels
    // P6 to P15.
    for (int p = 0; p < count; ++p) points.Add(UINT(first + p));
    // The chart gets a plain pointer, so the array must live as long as the chart may draw.
    c.m_pActivePoints = &points;
    // Half a point below point 1, which puts the plot edge between two labels: point n stands at
    // 300 + (n - 0.5) * scale, so at 200 units a point the first is at 400 and the tenth at 2200.
    c.m_dXDrawnMin = 0.5;
    c.m_dXUnitsToLogical = scale;
}

// Fifteen points 120 units apart, labelled every fifth from the third.
void LabelEveryFifthFromThird(Graph& c, NCUIntArray& points) {
    SetPoints(c, points, 0, 15, 120.0);
    // Intervals are in hundredths of a point: 500 is a label every five points, the fixture's 100
    // one at every point.
    c.m_dXMajorInterval = c.m_dXMinorInterval = 500.0;
    c.m_nFirstLabelOffset = 3;
}

// Holds a chart with both axes ready to draw. The tests build it as a local object instead of
// through TEST_F, so a table of cases can have a fresh chart for each and no setting reaches the
// next.
class RotatedAxes : public vxtest::AxisLayers {
public:
    RotatedAxes() : c(f.chart) {
        c.m_bAxesRotated = TRUE;
        c.m_rcPlot = kPlot;
        c.m_arcAxisArea[kPos] = c.m_arcPlotArea[kPos] = kPlot;
        c.m_aszPointLabels.m_strPrefix = "P";
        SetPoints(c, points, 0, 10, 200.0);
        c.m_dXMajorInterval = c.m_dXMinorInterval = 100.0;
        c.m_nLabelColumns = 0;
        c.m_nFirstLabelOffset = 0;
        c.m_anLayoutMargins[vx::margins::kLeftTicks] = kTickLength;
        c.m_anXLabelMargins[vx::margins::kTopTicks] = kTopBand;
        c.m_anLayoutMargins[vx::margins::kXTicks] = kTopBand;
        vxtest::ShowLinearSide(c, vx::kLeftYSide, {.max = 50.0, .major = 10.0, .minor = 5.0, .scale = 60.0});
    }
    // Takes the pointer out of the chart before the member array it points to is destroyed.
    ~RotatedAxes() { c.m_pActivePoints = nullptr; }

    // Draws one pass and takes its records at once, so two passes do not mix in a trace. Axis hot
    // spots stay in the chart and add up across calls.
    std::string PointAxis(int pass) {
        c.DrawRotatedXAxis(pass);
        return TakeDrawn();
    }
    std::string ValueAxis(int pass, int side = vx::kLeftYSide) {
        c.DrawRotatedYAxis(pass, side);
        return TakeDrawn();
    }

    Graph& c;
    NCUIntArray points;
};

// The value label's baseline above the plot: top - band / 2 - h + 0.9 h.
constexpr int kTopLabelY = 300 - kTopBand / 2 - 60 + 54;

// With the default step, label 1 of {"0", "1K"} becomes "text 1200,276 1K": x is 600 + 600 * 1 and
// y is 300 - 18 - 60 + 54.
std::vector<std::string> TopLabels(const std::vector<std::string>& texts, int step = 600) {
    std::vector<std::string> labels;
    for (size_t k = 0; k < texts.size(); ++k)
        labels.push_back("text " + std::to_string(600 + step * int(k)) + "," + std::to_string(kTopLabelY) + " " +
                         texts[k]);
    return labels;
}

// 0, 200000 ... 4000000 every 150 units.
std::vector<std::string> NarrowLabels() {
    std::vector<std::string> texts;
    // Twenty steps of 150 units cover the 3000 of the plot, so there are 21 labels, both ends
    // included. Their baseline stays at 276 although the font shrinks to 35, so it comes from the
    // full text height.
    for (int k = 0; k <= 20; ++k) texts.push_back(std::to_string(200000 * k));
    return TopLabels(texts, 150);
}

// Each case draws pass 2, the pass with the labels, and compares the full list of texts, so a
// missing, extra or misplaced label fails. A point label's y is its point's position less 30, half
// the text height: in the first case point 6 is the first in view, at 400, and its label is at
// 370.
TEST(RotatedAxes, TicksAndLabelsStandWhereTheirValuesAre) {
    struct Case {
        const char* what;
        std::function<void(Graph&, NCUIntArray&)> settings;
        bool pointAxis;
        std::vector<std::string> texts;
        const char* font = "font height 60 width 0 escapement 0";
    } cases[] = {
        {"ten points, major 1: one label a point from the first in view, right-aligned at the marks' end",
         [](Graph& c, NCUIntArray& p) { SetPoints(c, p, 5, 10, 200.0); }, true,
         {"text 575,370 P6", "text 575,570 P7", "text 575,770 P8", "text 575,970 P9", "text 575,1170 P10",
          "text 575,1370 P11", "text 575,1570 P12", "text 575,1770 P13", "text 575,1970 P14",
          "text 575,2170 P15"}},
        {"major 5 with the first labelled point 3: the 3rd, 8th and 13th point",
         [](Graph& c, NCUIntArray& p) {
             LabelEveryFifthFromThird(c, p);
             c.m_nLabelColumns = 3;
         },
         true, {"text 575,570 P3", "text 575,1170 P8", "text 575,1770 P13"}},
        {"the labelled-point count ends the axis", [](Graph& c, NCUIntArray&) { c.m_nLabelColumns = 2; }, true,
         {"text 575,370 P1", "text 575,570 P2"}},
        {"the table shown too: no thinning",
         [](Graph& c, NCUIntArray& p) {
             LabelEveryFifthFromThird(c, p);
             // With this mode the first-label offset of 3 has no effect either: labels fall on
             // multiples of five, point 5 at 300 + 4.5 * 120 = 840 and its text at 810.
             c.m_nActiveGraphTableMode = 2;
         },
         true, {"text 575,810 P5", "text 575,1410 P10", "text 575,2010 P15"}},
        {"exponent 3: unit letters, the zero without one",
         [](Graph& c, NCUIntArray&) {
             vxtest::ShowLinearSide(c, vx::kLeftYSide,
                                    {.max = 5000.0, .major = 1000.0, .minor = 500.0, .scale = 0.6});
             c.m_anYExponent[kAxis] = 3;
         },
         false, TopLabels({"0", "1K", "2K", "3K", "4K", "5K"})},
        {"labels too wide for the step: the font narrows to 10 characters a step",
         [](Graph& c, NCUIntArray&) {
             // A major step is 200000 * 0.00075 = 150 units, too little for seven digits at full
             // size; ten characters a step leave 15 units for each.
             vxtest::ShowLinearSide(c, vx::kLeftYSide,
                                    {.max = 4e6, .major = 2e5, .minor = 1e5, .scale = 0.00075});
         },
         false, NarrowLabels(), "font height 35 width 0 escapement 0"},
        {"a format with ',' prints separators with the thousands flag off",
         [](Graph& c, NCUIntArray&) {
             vxtest::ShowLinearSide(c, vx::kLeftYSide,
                                    {.max = 5000.0, .major = 1000.0, .minor = 500.0, .scale = 0.6});
             c.m_astrYFormat[kAxis] = "#,##0";
         },
         false, TopLabels({"0", "1,000", "2,000", "3,000", "4,000", "5,000"})},
    };
    for (const Case& k : cases) {
        RotatedAxes a;
        k.settings(a.c, a.points);
        const std::string trace = k.pointAxis ? a.PointAxis(2) : a.ValueAxis(2);
        EXPECT_EQ(Texts(trace), k.texts) << k.what;
        EXPECT_TRUE(Has(LinesOf(trace, "font "), k.font)) << k.what << "\n" << trace;
        EXPECT_TRUE(Has(LinesOf(trace, "align "), k.pointAxis ? "align 2" : "align 14")) << k.what;
        // The ',' in the format turns separators on while that one call draws. The chart's own
        // flag must read as before afterwards, or later labels would gain separators too.
        EXPECT_FALSE(a.c.m_abYThousands[kAxis]) << k.what << ": switched on for the call only";
    }
}

// Pass 1 draws the grid and the inner marks, pass 2 the outer marks and
// labels, pass 0 all; a major mark within the grid edge of a plot edge
// draws no grid line whatever the grid setting.
TEST(RotatedAxes, PointAxisMarksAndGridLinesByPass) {
    RotatedAxes a;
    // The first tick is 400 - 300 = 100 units from the top and the last 100 from the bottom, both
    // less than 150; the next one, at 600, is 300 away and keeps its grid line.
    a.c.m_nGridEdgeY = 150;  // the ticks at 400 and 2200 lie within it
    const std::vector<std::string> pass1 = LinesOf(a.PointAxis(1), "line ");
    EXPECT_TRUE(Has(pass1, "line 625,400 600,400")) << "the inner mark";
    EXPECT_TRUE(Has(pass1, "line 575,400 600,400")) << "near the top: a mark, no grid line";
    EXPECT_TRUE(Has(pass1, "line 3600,600 600,600")) << "a grid line across the plot";
    EXPECT_TRUE(Has(pass1, "line 575,2200 600,2200")) << "near the bottom";
    // Ten inner marks, eight grid lines, and two short marks where the grid lines are left out.
    EXPECT_EQ(pass1.size(), 20u);

    const std::vector<std::string> pass2 = LinesOf(a.PointAxis(2), "line ");
    EXPECT_EQ(pass2.size(), 10u) << "the outer marks alone";
    EXPECT_TRUE(Has(pass2, "line 600,600 575,600"));

    const std::vector<std::string> pass0 = LinesOf(a.PointAxis(0), "line ");
    // Pass 0 joins the two: one line from the right plot edge to the outer end of the mark at 575,
    // not a grid line to 600 and a separate mark.
    EXPECT_TRUE(Has(pass0, "line 3600,600 575,600")) << "grid line and outer mark at once";

    a.c.m_nCurGridLines = kGridNone;
    for (const std::string& line : LinesOf(a.PointAxis(1), "line "))
        EXPECT_FALSE(line.starts_with("line 3600")) << line;
}

TEST(RotatedAxes, ValueAxisMarksAndGridLines) {
    RotatedAxes a;
    a.c.m_nGridEdgeX = 150;  // the majors at 600 and 3600 lie within it
    const std::vector<std::string> pass1 = LinesOf(a.ValueAxis(1), "line ");
    EXPECT_TRUE(Has(pass1, "line 900,330 900,300")) << "a minor mark, h / 2 inward";
    EXPECT_TRUE(Has(pass1, "line 1200,2300 1200,300")) << "a grid line from the bottom";
    EXPECT_TRUE(Has(pass1, "line 600,330 600,300")) << "near the left edge: no grid line";
    EXPECT_TRUE(Has(pass1, "line 3600,330 3600,300"));
    EXPECT_FALSE(Has(pass1, "line 600,2300 600,300"));

    const std::vector<std::string> pass2 = LinesOf(a.ValueAxis(2), "line ");
    EXPECT_EQ(pass2, (std::vector<std::string>{"line 600,300 600,270", "line 1200,300 1200,270",
                                               "line 1800,300 1800,270", "line 2400,300 2400,270",
                                               "line 3000,300 3000,270", "line 3600,300 3600,270"}));

    // The right side at the bottom beside a left one: short ticks only.
    vxtest::ShowLinearSide(a.c, vx::kRightYSide, {.max = 50.0, .major = 10.0, .minor = 5.0, .scale = 60.0});
    a.c.m_abExtendRightYTicks[kAxis] = TRUE;
    a.c.m_anRightYTickMarks[kAxis] = 1;
    const std::vector<std::string> right = LinesOf(a.ValueAxis(0, vx::kRightYSide), "line ");
    EXPECT_TRUE(Has(right, "line 900,2330 900,2300")) << "minor marks h / 2 outward";
    EXPECT_TRUE(Has(right, "line 1200,2300 1200,2336")) << "majors 0.6 h outward";
    // ",300" finds a y of 300, the top edge; a y of 2300 does not match, as its comma is followed
    // by a 2.
    for (const std::string& line : right) EXPECT_EQ(line.find(",300"), std::string::npos) << line;

    // Alone, the right side reaches across.
    a.c.m_abHasLeftY[kPos] = FALSE;
    const std::vector<std::string> alone = LinesOf(a.ValueAxis(1, vx::kRightYSide), "line ");
    EXPECT_TRUE(Has(alone, "line 900,300 900,2300")) << "an extended minor tick";
    EXPECT_TRUE(Has(alone, "line 1200,300 1200,2300")) << "a grid line";
}

TEST(RotatedAxes, HotSpotsOfTheAxesAndPointLabels) {
    RotatedAxes a;
    a.c.m_bAxisHotSpots = TRUE;
    a.c.m_bPointHotSpots = TRUE;
    a.c.m_nLabelColumns = 2;
    a.PointAxis(2);
    a.ValueAxis(2);
    const std::vector<VXHOTSPOT> axes = HotSpots(a.c.m_aAxisHotSpots);
    ASSERT_EQ(axes.size(), 2u);
    // The spot reaches one mark length to both sides of the plot edge, 600 - 25 to 600 + 25; the
    // value axis's reaches 30 units above and below the top.
    ExpectSpot(axes[0], {575, 300, 625, 2300}, VXHS_XAXIS, 0, 0);
    ExpectSpot(axes[1], {600, 270, 3600, 330}, VXHS_YAXIS, 0, 0);
    const std::vector<VXHOTSPOT> labels = HotSpots(a.c.m_aLabelHotSpots);
    ASSERT_EQ(labels.size(), 2u);
    // The width depends on the font, so it is measured; the spot ends at 575, where the
    // right-aligned labels stop.
    const int w = vx::LabelTextWidth(a.c, 60, 25, "P2", 2);
    ExpectSpot(labels[1], {575 - w, 570, 575, 630}, VXHS_POINT, 1, 0);

    a.PointAxis(1);
    EXPECT_EQ(a.c.m_aLabelHotSpots.GetSize(), 0) << "every call empties them; pass 1 draws no labels";
}

// Intervals the walk cannot take draw nothing and end; the value axis
// keeps its hot spot, which comes before the limits.
TEST(RotatedAxes, WalksOutsideTheirLimitsDrawNothing) {
    // Each setting breaks the limits of both axes at once. Without limits, a zero or negative step
    // would never reach the end of the axis. In the case of too many steps the value axis has a
    // step of 0.01 * 60 = 0.6 units, well above 0.001, but would need 3000 / 0.6 = 5000 of them.
    struct Case {
        const char* what;
        std::function<void(Graph&)> settings;
    } cases[] = {
        {"a zero step", [](Graph& c) { c.m_dXMinorInterval = 0.0, c.m_adYMinorInterval[kPos] = 0.0; }},
        {"a negative step", [](Graph& c) { c.m_dXMinorInterval = -100.0, c.m_adYMinorInterval[kPos] = -500.0; }},
        {"steps below 0.001 units",
         [](Graph& c) { c.m_dXUnitsToLogical = 1e-4, c.m_adYScale[kPos] = 1e-4; }},
        {"more than 4000 steps", [](Graph& c) { c.m_dXMinorInterval = 0.01, c.m_adYMinorInterval[kPos] = 0.01; }},
        {"a zero span", [](Graph& c) { c.m_dXUnitsToLogical = 0.0, c.m_adYScale[kPos] = 0.0; }},
        {"a first tick far outside",
         [](Graph& c) {
             c.m_dXMinorInterval = 10000.0;
             // The minimum moves to 0.5 so that the value 0, a multiple of every interval, is out
             // of view; the next multiple, 100000, lies far beyond the plot.
             c.m_adYMin[kPos] = 0.5, c.m_adYMinorInterval[kPos] = 100000.0;
         }},
        {"no number", [](Graph& c) { c.m_dXDrawnMin = std::nan(""), c.m_adYMin[kPos] = std::nan(""); }},
    };
    for (const Case& k : cases) {
        RotatedAxes a;
        a.c.m_bAxisHotSpots = TRUE;
        k.settings(a.c);
        for (int pass : {0, 1, 2}) {
            const std::string drawn = a.PointAxis(pass) + a.ValueAxis(pass);
            EXPECT_TRUE(LinesOf(drawn, "line ").empty()) << k.what << "\n" << drawn;
            EXPECT_TRUE(Texts(drawn).empty()) << k.what;
        }
        const std::vector<VXHOTSPOT> spots = HotSpots(a.c.m_aAxisHotSpots);
        // One spot from each of the three passes, since they add up; the point axis adds none when
        // its limits stop it.
        EXPECT_EQ(spots.size(), 3u) << k.what;
        for (const VXHOTSPOT& spot : spots) EXPECT_EQ(spot.nType, VXHS_YAXIS) << k.what;
    }
}

TEST(RotatedAxes, HiddenAxesDrawNothing) {
    RotatedAxes a;
    a.c.m_bAxisHotSpots = TRUE;
    a.c.m_nXAxisStyle = 4;
    a.c.m_anYAxisStyle[kAxis] = 4;
    EXPECT_EQ(a.PointAxis(0) + a.ValueAxis(0), "");
    EXPECT_EQ(a.c.m_aAxisHotSpots.GetSize(), 0);
}

// The value axis asks its host for every label through the recording
// parent window: axis code by side, index 0, the value in data units; a
// reply short enough replaces the label.
class RotatedCustomLabels : public vxtest::CustomLabelHost {
protected:
    // A test that stops before Drawn leaves the layer open. Closing it yields a metafile handle
    // that the caller owns, so it is deleted here; after Drawn the layer has no device context and
    // the step is skipped.
    void TearDown() override {
        if (layer_.GetSafeHdc()) DeleteMetaFile(layer_.Close());
        CustomLabelHost::TearDown();
    }
    Graph& MakeRotatedChart() {
        auto& c = static_cast<Graph&>(MakeLabelChart());
        c.m_bAxesRotated = TRUE;
        c.m_rcPlot = kPlot;
        c.m_anLayoutMargins[vx::margins::kXTicks] = kTopBand;
        layer_.Create();
        c.m_pDataDC = &layer_;
        return c;
    }
    // Works once for a layer: it is closed here, and the chart's pointer is cleared first so that
    // nothing more is drawn into it.
    std::string Drawn(Graph& c) {
        c.m_pDataDC = nullptr;
        const HMETAFILE recorded = layer_.Close();
        std::string trace = vxtest::MetafileTrace(recorded);
        DeleteMetaFile(recorded);
        return trace;
    }

private:
    CMetaFileDC layer_;
};

TEST_F(RotatedCustomLabels, TheHostSeesEveryLabelAndMayReplaceIt) {
    Graph& c = MakeRotatedChart();
    vxtest::ShowLinearSide(c, vx::kRightYSide, {.max = 5000.0, .major = 1000.0, .minor = 500.0, .scale = 0.6});
    c.m_anRightYExponent[kAxis] = 3;
    c.m_abCustomRightYGridNumbers[kAxis] = TRUE;
    // The handler runs inside DrawRotatedYAxis, once for each label, so a reply has to be set
    // before it returns.
    onMessage = [this](const vx::testing::HostMessage& m) {
        if (m.code != VXWN_CUSTOMLABEL) return;
        CUSTOMLABELREQUEST request = Request();
        requests.push_back(request);
        const std::string reply = request.dValue == 2000.0   ? "two"
                                  : request.dValue == 3000.0 ? std::string(46, 'r')
                                                             : "";
        if (reply.empty()) return;
        // The zeros end the text: memcpy copies the characters without a terminator.
        std::memset(request.szText, 0, sizeof request.szText);
        std::memcpy(request.szText, reply.data(), reply.size());
        VXvset(chartHandle, VXP_clCUSTOMLABEL, &request, 1);
    };
    c.DrawRotatedYAxis(2, vx::kRightYSide);

    ASSERT_EQ(requests.size(), 6u);
    for (size_t k = 0; k < requests.size(); ++k) {
        EXPECT_EQ(requests[k].nAxisCode, vx::kCustomRightY);
        EXPECT_EQ(requests[k].nAxisIndex, 0);
        EXPECT_EQ(requests[k].dValue, 1000.0 * double(k)) << "the value the label stands for";
    }
    EXPECT_STREQ(requests[1].szText, "1K");
    // 2300 + 18 + 12 = 2330; the label of the value 2000 stands at x 600 + 2000 * 0.6 = 1800.
    const int y = kPlot.bottom + kTopBand / 2 + 12;
    const std::vector<std::string> texts = Texts(Drawn(c));
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[2], "text 1800," + std::to_string(y) + " two") << "a short reply replaces the label";
    EXPECT_EQ(texts[3], "text 2400," + std::to_string(y) + " 3K") << "a reply of 46 characters is ignored";
}

// A Graph of horizontal bars built through the properties as a host
// builds it: the months down the left, the values along the top.
using RotatedAxesPicture = vx::testing::ChartHost;

TEST_F(RotatedAxesPicture, HorizontalBarsWithBothAxes) {
    constexpr int kWidth = 500, kHeight = 360, kSubsets = 2, kPoints = 6;
    const HWND chart = VXcreate(VXOT_GRAPH, 0, &vx::testing::kChartRect, HWND(), vx::testing::kChartId);
    ASSERT_TRUE(chart);
    VXnset(chart, VXP_nSUBSETS, kSubsets);
    VXnset(chart, VXP_nPOINTS, kPoints);
    const float values[kSubsets * kPoints] = {12, 18, 25, 21, 30, 36, 8, 14, 11, 19, 16, 24};
    VXvset(chart, VXP_afYDATA, values, kSubsets * kPoints);
    VXvset(chart, VXP_aszPOINTLABELS, "Jan\tFeb\tMar\tApr\tMay\tJun", kPoints);
    VXnset(chart, VXP_nPLOTTINGMETHOD, VXPM_HORZBAR);
    VXnset(chart, VXP_nGRIDLINES, 0);
    VXnset(chart, VXP_bAXISHOTSPOTS, 1);
    ASSERT_TRUE(VXreinitialize(chart));
    ASSERT_TRUE(VXresetimage(chart, kWidth, kHeight));
    const Graph& g = *static_cast<Graph*>(vx::FindChart(chart));
    ASSERT_TRUE(g.m_bAxesRotated);
    const std::string trace = vxtest::MetafileTrace(g.m_hDisplayMeta);
    // The leading space and the line break pin the whole text: " 10\n" matches neither "110" nor
    // "100".
    for (const char* label : {" Jan\n", " Jun\n", " 10\n", " 30\n", " X Axis\n", " Y Axis #1\n"})
        EXPECT_NE(trace.find(label), std::string::npos) << label;
    EXPECT_GE(g.m_anLayoutMargins[vx::margins::kLeftLabels], 3 * g.m_nTextWidth)
        << "room for the three-letter point labels left of the plot";
    std::vector<int> sides;
    for (const VXHOTSPOT& spot : HotSpots(g.m_aAxisHotSpots))
        if (spot.nType == VXHS_YAXIS) sides.push_back(spot.nIndex2);
    EXPECT_EQ(sides, (std::vector<int>{0, 0})) << "the left side in both passes, no right side";
    vxtest::CompareWithGolden(g.m_hDisplayMeta, kWidth, kHeight, "graph_horizontal_bars");
    VXdestroy(chart);
}

}  // namespace
