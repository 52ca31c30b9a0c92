// Whether point labels fit the plot side by side, staggered, smaller,
// turned or not at all.
#include <gtest/gtest.h>

#include <string>

#include "graph2d/y_axis_chart.h"
#include "render/text_sizes.h"

namespace {

// The tests give a windowless chart a sample label and a label count, set the plot to a multiple
// of that sample's measured width, call FitPointLabels and read back the stagger and vertical
// flags and the font size. The expected widths come from vx::MeasureTextWidth on the same chart,
// so no expectation depends on a fixed width of the font. SetRoom must come before Fit, since the
// fit depends on the plot's width. Where a test fits the same chart twice, the second fit starts
// from the flags and sizes left by the first.
constexpr int kAutomatic = 0, kHorizontal = 2;

// A chart with n labels that all look like `sample` in a plot `room` wide.
struct PointLabelChart : vxtest::WindowlessYChart {
    PointLabelChart(const char* sample, int n) {
        chart.m_strPointLabelSample = sample;
        chart.m_nLabelColumns = n;
    }
    // The sample's width at a point-label font size, with its one blank of room.
    int SampleWidth(int height, int width, const std::string& text) {
        const TEXTMEASURE measure{height, width, FALSE, FALSE, FALSE, "Arial", text.c_str(), 1};
        return vx::MeasureTextWidth(chart, &measure);
    }
    // The width follows the height by a fixed factor and is cut to a whole number, so a height of
    // 100 is measured with a width of 42. Expected font widths must be cut the same way or they
    // miss by one unit.
    int SampleWidth(int height) { return SampleWidth(height, int(height * 0.425532f), LPCSTR(chart.m_strPointLabelSample)); }
    // The plot starts at 100, so the room is right minus left. A negative room puts the right edge
    // left of the left one: -50 gives 100 to 50.
    void SetRoom(int room) { chart.m_rcPlot = RECT{100, 0, 100 + room, 2000}; }
    void Fit() { chart.FitPointLabels(); }
};

TEST(FitPointLabels, StaggersWhenTwoRowsFit) {
    for (const BOOL slanted : {FALSE, TRUE}) {
        PointLabelChart f("Label", 20);
        const int w = f.SampleWidth(vxtest::kTextHeight, vxtest::kTextWidth, "Label");
        f.SetRoom(15 * w);  // less than the 20 w all need, more than half of it
        f.chart.m_bPointLabelsSlanted = slanted;
        f.Fit();
        // Slanted labels must not be staggered, though they have the same room. Either way the
        // font keeps its full height, because a remedy other than shrinking was found.
        EXPECT_EQ(f.chart.m_bPointLabelsStaggered, !slanted) << slanted;
        EXPECT_EQ(f.chart.m_nPointLabelHeight, vxtest::kTextHeight) << "staggered or turned, in the full font";
    }
}

TEST(FitPointLabels, HorizontalLabelsAreStaggeredThenShrunkInTwoPercentSteps) {
    PointLabelChart f("Label", 40);
    f.chart.m_nCurPointLabelOrientation = kHorizontal;
    const int w = f.SampleWidth(vxtest::kTextHeight, vxtest::kTextWidth, "Label");
    // One row of 40 labels needs 40 w and two rows still need 20 w, so a room of 15 w calls for
    // both staggering and a smaller font.
    f.SetRoom(15 * w);
    f.Fit();
    EXPECT_TRUE(f.chart.m_bPointLabelsStaggered);
    EXPECT_FALSE(f.chart.m_bPointLabelsVertical);
    // The first height of the 2 % steps at which two rows fit.
    int height = vxtest::kTextHeight;
    while (15 * w < 40 * f.SampleWidth(height) / 2 || height == vxtest::kTextHeight) height = int(height * 0.98f);
    // The loop above takes at least one step and cuts each result to a whole number: 100 would go
    // to 98, 96 and 94. Multiplying the full height by a power of 0.98 would drift away from these
    // heights.
    EXPECT_EQ(f.chart.m_nPointLabelHeight, height);
    EXPECT_EQ(f.chart.m_nPointLabelWidth, int(height * 0.425532f));
}

TEST(FitPointLabels, AutomaticLabelsShrinkThenTurnWithTheFullFont) {
    PointLabelChart f("Label", 40);
    f.chart.m_nCurPointLabelOrientation = kAutomatic;
    // A quarter of one label's width is far too little for 40 labels even in two rows, so neither
    // staggering nor modest shrinking helps. Turning the labels must then bring back the full font
    // instead of keeping a shrunken one.
    f.SetRoom(f.SampleWidth(vxtest::kTextHeight, vxtest::kTextWidth, "Label") / 4);
    f.Fit();
    EXPECT_TRUE(f.chart.m_bPointLabelsVertical);
    EXPECT_FALSE(f.chart.m_bPointLabelsStaggered);
    EXPECT_EQ(f.chart.m_nPointLabelHeight, vxtest::kTextHeight);
    EXPECT_EQ(f.chart.m_nPointLabelWidth, vxtest::kTextWidth);

    f.chart.m_nDateMode = 1;  // a date axis is shrunk to nothing instead
    // The chart is still marked vertical from the first fit, so this also checks that the flag is
    // cleared again.
    f.Fit();
    EXPECT_FALSE(f.chart.m_bPointLabelsVertical);
    EXPECT_EQ(f.chart.m_nPointLabelHeight, 0);
    EXPECT_EQ(f.chart.m_nPointLabelWidth, 0);
}

TEST(FitPointLabels, TheHostsSampleStandsForEveryLabel) {
    struct Case {
        const char* what;
        std::string sample;
        bool staggered;
    } cases[] = {
        {"short labels fit", "", false},
        {"a wide sample does not", std::string(40, 'W'), true},
        {"a sample longer than 128 characters is cut", std::string(300, 'W'), true},
    };
    for (const Case& c : cases) {
        PointLabelChart f(c.sample.c_str(), 0);
        for (int p = 0; p < 4; ++p) f.chart.m_aszPointLabels.Add("a");
        f.chart.m_nPoints = 4;
        f.chart.m_aPointsInView.RemoveAll();
        for (UINT p = 0; p < 4; ++p) f.chart.m_aPointsInView.Add(p);
        f.chart.m_pActivePoints = &f.chart.m_aPointsInView;
        // Room for 4 samples of 128 W, not for 4 of 300 W, so a cut shows.
        const int w128 = f.SampleWidth(vxtest::kTextHeight, vxtest::kTextWidth, std::string(128, 'W'));
        // One unit less than four cut samples rules out a single row, while two rows need only 2 *
        // w128. Four uncut samples would need more than twice this room, so they would have to
        // shrink even when staggered, and the height check below would fail.
        f.SetRoom(4 * w128 - 1);
        // Four samples of 40 characters would fit side by side in the room for 128, so this case
        // needs a narrower plot to be staggered at all.
        if (c.sample.size() == 40) f.SetRoom(60 * f.SampleWidth(vxtest::kTextHeight, vxtest::kTextWidth, "W"));
        f.Fit();
        EXPECT_EQ(f.chart.m_bPointLabelsStaggered, c.staggered) << c.what;
        EXPECT_EQ(f.chart.m_nPointLabelHeight, vxtest::kTextHeight) << c.what;
    }
}

TEST(FitPointLabels, AHistogramMeasuresTheLongerOfItsBounds) {
    struct Case {
        const char* what;
        double lo, hi;
        int exponent;
        BOOL logComputed, log;
        const char* sample;
        int padX;
    } cases[] = {
        {"the lower bound is longer", -1234.5, 5.0, 0, FALSE, FALSE, "-1234.50", 1},
        {"the upper bound on a tie", 1.0, 2.0, 0, FALSE, FALSE, "2.00", 1},
        {"raised by the exponent of a computed logarithmic axis", 1.5, 2.0, 3, TRUE, FALSE, "1500.00", 1},
        {"an exponent alone raises nothing", 1.5, 20.0, 3, FALSE, FALSE, "20.00", 1},
        {"a logarithmic first axis leaves two characters of room", 1.0, 20.0, 0, FALSE, TRUE, "20.00", 2},
    };
    for (const Case& c : cases) {
        // Each case is fitted with exactly the room of ten samples and with one unit less, so a
        // wrong bound, exponent or padding shows as a wrong stagger flag on one side of the limit.
        for (const int less : {0, 1}) {
            PointLabelChart f("", 0);
            BaseGrph& g = f.chart;
            g.m_bHistogram = TRUE;
            g.m_nHistogramBins = 10;
            g.m_strNumberFormat = "%.2f";
            g.m_adYRawMin[0] = c.lo;
            g.m_adYRawMax[0] = c.hi;
            // The exponent counts only together with logComputed: 1.5 with exponent 3 becomes
            // 1500.00, longer than 2.00. Without the flag the bounds stay 1.50 and 20.00, and the
            // upper one is measured.
            g.m_anYExponent[0] = c.exponent;
            g.m_abYLogComputed[0] = c.logComputed;
            g.m_abYLog[vx::ShownPos(0)] = c.log;
            const TEXTMEASURE measure{vxtest::kTextHeight, vxtest::kTextWidth, FALSE, FALSE, FALSE,
                                      "Arial",             c.sample,           c.padX};
            f.SetRoom(10 * vx::MeasureTextWidth(g, &measure) - less);
            f.Fit();
            EXPECT_EQ(g.m_bPointLabelsStaggered, less == 1) << c.what << ": exactly the room of 10 samples fits";
        }
    }
}

TEST(FitPointLabels, DropsLabelsWhoseFontWouldShrinkToOneUnit) {
    PointLabelChart f("Label", 40);
    f.chart.m_nCurPointLabelOrientation = kHorizontal;
    f.chart.m_nTextHeight = 3;
    // From a height of 3 the steps go to 2 and then 1, where the labels are given up and both font
    // sizes become 0.
    f.SetRoom(10);
    f.Fit();
    EXPECT_EQ(f.chart.m_nPointLabelHeight, 0);
    EXPECT_EQ(f.chart.m_nPointLabelWidth, 0);

    for (const int room : {0, -50}) {  // a plot of no width never ends the shrinking on its own
        PointLabelChart g("Label", 20);
        g.chart.m_nCurPointLabelOrientation = kHorizontal;
        g.SetRoom(room);
        g.Fit();
        EXPECT_EQ(g.chart.m_nPointLabelHeight, 0) << room;
    }
}

TEST(FitPointLabels, NoLabelsNeedNoRoom) {
    PointLabelChart f("", 0);
    f.SetRoom(0);
    // No labels take no width, so even a plot without width leaves the flags clear and the font at
    // full size.
    f.Fit();
    EXPECT_FALSE(f.chart.m_bPointLabelsStaggered);
    EXPECT_FALSE(f.chart.m_bPointLabelsVertical);
    EXPECT_EQ(f.chart.m_nPointLabelHeight, vxtest::kTextHeight);
}

}  // namespace
