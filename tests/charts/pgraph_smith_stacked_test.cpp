// The Smith grids and the stacked polar bands drawn alone on a recording
// after a build: the point of a circle against the reflection coefficient,
// the reduced grid's limits, the admittance mirror and its label signs, the
// ring values the host gives; the bands' running totals, missing values,
// directions, one subset and the greys of comparison subsets.
#include <gtest/gtest.h>

#include <algorithm>
#include <complex>
#include <optional>
#include <string>
#include <vector>

#include "charts/pgraph/pgraph.h"
#include "charts/polar_chart.h"
#include "frame/chart_host.h"
#include "graph2d/plot/polar_position.h"
#include "render/layer_recording.h"
#include "render/metafile_colors.h"
#include "render/metafile_lines.h"
#include "render/metafile_records.h"
#include "render/metafile_shapes.h"
#include "vxgraphs.h"

namespace {

using vx::ShownPos;

constexpr int kGridNone = 3;

// For z = 1 + i the coefficient is i / (2 + i) = 0.2 + 0.4i. The offsets are measured from the
// tangent point at 1, so inward is 0.8 and up is 0.4.
TEST(SmithGeometryTest, ThePointOfACircleIsTheReflectionCoefficient) {
    for (std::complex<double> z : {std::complex<double>(1, 1), {0.5, 2}, {3, -1}, {0.2, 0.0}}) {
        const std::complex<double> gamma = (z - 1.0) / (z + 1.0);
        const vx::SmithOffsets at = vx::OnResistanceCircle(z.real(), z.imag());
        EXPECT_NEAR(at.inward, 1.0 - gamma.real(), 1e-6) << z;
        EXPECT_NEAR(at.up, gamma.imag(), 1e-6) << z;
    }
}

// The limit goes up in steps, and a value on a boundary belongs to the higher one: 0.99 still
// gives 3, 1 gives 5, 2 gives 10 and 5 gives 10000. With the reduced grid off, the limit is 10000
// for each value.
TEST(SmithGeometryTest, TheReducedGridStopsItsArcsEarly) {
    struct Case {
        double value, reduced;
    } cases[] = {{0.2, 3}, {0.99, 3}, {1, 5}, {1.5, 5}, {2, 10}, {4.9, 10}, {5, 10000}, {50, 10000}};
    for (const Case& c : cases) {
        EXPECT_EQ(vx::SmithLimit(c.value, TRUE), c.reduced) << c.value;
        EXPECT_EQ(vx::SmithLimit(c.value, FALSE), 10000.0) << c.value;
    }
}

// As the drawing runs alone after the build, a test can change a field and record again without
// building the chart anew.
class PolarDrawingTest : public vx::testing::ChartHost {
protected:
    void TearDown() override {
        if (handle && vx::FindChart(handle)) VXdestroy(handle);
        recording_.reset();
        ChartHost::TearDown();
    }

    // A windowless Polar Graph of `mode`, built once: subset s at point p
    // at angle 90 p with radius y(s, p).
    template <class Y>
    PGraph& MakePGraph(int mode, int subsets, int points, Y y) {
        // Tests that loop over cases call this repeatedly; the earlier chart is destroyed while
        // its handle is still at hand.
        if (handle && vx::FindChart(handle)) VXdestroy(handle);
        auto* g = new PGraph;
        handle = vxtest::AddPolarChart(g, mode, subsets, points, 90.0f, y);
        EXPECT_TRUE(VXresetimage(handle, 400, 400));
        return *g;
    }

    // The two data points only serve the build; the tests that use this record the grid without
    // the data.
    PGraph& MakeSmith(int mode) { return MakePGraph(mode, 1, 2, [](int, int p) { return 1.0 + p; }); }

    template <class Draw>
    HMETAFILE Record(PGraph& g, Draw draw) {
        return recording_->Record([&](CMetaFileDC& dc) {
            g.m_pDataDC = &dc;
            draw();
            g.m_pDataDC = nullptr;
        });
    }

    HMETAFILE Smith(PGraph& g) { return Record(g, [&] { g.DrawSmithGrid(); }); }
    HMETAFILE Stacked(PGraph& g) { return Record(g, [&] { g.PlotStackedPolar(); }); }

    static size_t Count(HMETAFILE h, WORD function) {
        const std::vector<WORD> all = vxtest::RecordFunctions(vxtest::MetafileRecords(h));
        return size_t(std::count(all.begin(), all.end(), function));
    }

    static std::vector<std::string> Strings(HMETAFILE h) {
        std::vector<std::string> strings;
        for (const vxtest::TextRecord& t : vxtest::Texts(h)) strings.push_back(t.text);
        return strings;
    }

    HWND handle{};
    std::optional<vxtest::LayerRecording> recording_{std::in_place};
};

TEST_F(PolarDrawingTest, TheImpedanceGridCirclesAndArcsEveryRingValue) {
    PGraph& g = MakeSmith(vx::kSmithImpedance);
    // Fourteen entries give 13 rings, since a zero ends the list.
    ASSERT_EQ(g.m_afZData.GetSize(), 14);
    g.m_bCurGridInFront = TRUE;
    const HMETAFILE grid = Smith(g);
    EXPECT_EQ(Count(grid, META_ELLIPSE), 1u);
    EXPECT_EQ(Count(grid, META_ARC), 13u * 2 + 13u * 2) << "each R circle as two arcs, each X arc up and down";
    const std::vector<std::string> texts = Strings(grid);
    // Three runs of 13: the R labels at 0 to 12, the upper X labels at 13 to 25, the lower ones at
    // 26 to 38.
    ASSERT_EQ(texts.size(), 13u * 3);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 6),
              (std::vector<std::string>{"0.2", "0.4", "0.6", "0.8", "1", "1.5"}));
    EXPECT_EQ(texts[13], "0.2") << "the upper X labels";
    EXPECT_EQ(texts[26], "-0.2") << "the lower X labels";
    // The R circle of 1 reaches the centre.
    const CRect& square = g.m_rcPolarPlot;
    const std::vector<vxtest::TextRecord> placed = vxtest::Texts(grid);
    // Index 4 is the label 1. On the horizontal axis the coefficient of 1 is (1 - 1) / (1 + 1) =
    // 0, the centre of the chart.
    EXPECT_NEAR(placed[4].x, (square.left + square.right) / 2, 1);
}

TEST_F(PolarDrawingTest, TheAdmittanceGridIsMirroredWithSwappedSigns) {
    PGraph& g = MakeSmith(vx::kSmithAdmittance);
    g.m_bCurGridInFront = TRUE;
    const std::vector<vxtest::TextRecord> texts = vxtest::Texts(Smith(g));
    ASSERT_EQ(texts.size(), 13u * 3);
    const CRect& square = g.m_rcPolarPlot;
    const int cx = (square.left + square.right) / 2;
    // Unmirrored, 0.2 lies at (0.2 - 1) / (0.2 + 1) = -0.67 of the radius; the mirror puts it at
    // +0.67, right of the centre.
    EXPECT_GT(texts[0].x, cx) << "the R circle of 0.2 reaches from the left end past the centre";
    EXPECT_EQ(texts[13].text, "-0.2");
    EXPECT_EQ(texts[26].text, "0.2");
    // Index 25 is the last label of the first X run. An arc of 50 meets the rim at about 0.999 of
    // the radius, which the mirror turns to the left end.
    EXPECT_LT(texts[13 + 12].x, cx) << "the X arc of 50 ends next to the left end";
}

TEST_F(PolarDrawingTest, RingValuesAreTheHostsPositiveValuesUpToTheFirstZero) {
    struct Case {
        const char* what;
        std::vector<float> values;
        // Each ring value costs four arcs, two for its R circle and two for its X arcs. In the
        // last case only 1 is drawn: the negative values are passed over and the 0 ends the list
        // before 3.
        size_t arcs;
    } cases[] = {
        {"a list starting with 0", {0.0f, 1.0f, 2.0f}, 0},
        {"an empty list", {}, 0},
        {"-1 and a value in (-1, 0) are left out", {-1.0f, -0.5f, 1.0f, 0.0f, 3.0f}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PGraph& g = MakeSmith(vx::kSmithImpedance);
        // The list is replaced after the build, and the grid drawing reads it afresh.
        g.m_afZData.RemoveAll();
        for (float v : c.values) g.m_afZData.Add(v);
        const HMETAFILE grid = Smith(g);
        EXPECT_EQ(Count(grid, META_ELLIPSE), 1u);
        EXPECT_EQ(Count(grid, META_ARC), c.arcs);
        EXPECT_EQ(vxtest::LineSegments(grid).size(), 1u) << "the diameter";
    }
}

TEST_F(PolarDrawingTest, WithoutGridLinesOnlyTheReactanceLabelsRemain) {
    PGraph& g = MakeSmith(vx::kSmithImpedance);
    g.m_bCurGridInFront = TRUE;
    g.m_nCurGridLines = kGridNone;
    const HMETAFILE grid = Smith(g);
    EXPECT_EQ(Count(grid, META_ARC), 0u);
    EXPECT_TRUE(vxtest::LineSegments(grid).empty());
    // The R labels go with their circles, which leaves the two X runs, 26 labels.
    EXPECT_EQ(Strings(grid).size(), 13u * 2);
}

TEST_F(PolarDrawingTest, StackedBandsRunFromTheTotalSoFar) {
    PGraph& g = MakePGraph(vx::kStackedPolar, 3, 4, [](int s, int) { return s + 1.0; });
    // The radii 1, 2 and 3 add up to 6, and the scale ends a little beyond at 6.3. It starts a
    // tenth of that below zero, which leaves a hole of 0.63 units for the total of 0 to start
    // from.
    EXPECT_NEAR(g.m_dStackedRadiusMax, 6.3, 1e-5);
    EXPECT_NEAR(g.m_adYMin[ShownPos(0)], -0.63, 1e-5);
    const HMETAFILE bands = Stacked(g);
    EXPECT_EQ(vxtest::LineSegments(bands).size(), 4u + 1) << "subset 1 as lines, and its key entry";
    // Four points for each of two subsets make 8 bands, and the two key entries bring the polygons
    // to 10.
    EXPECT_EQ(Count(bands, META_POLYGON), 2u * 4 + 2) << "bands of subsets 2 and 3, and their key entries";
    const std::vector<vxtest::TextRecord> labels = vxtest::Texts(bands);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_GT(labels[0].x, g.m_rcPolarPlot.right) << "the key beside the circle";

    // Point 0 lies at angle 0: the line of subset 1 from the hole's edge
    // (total 0) to 1, along the horizontal radius.
    const double cx = (g.m_rcPolarPlot.left + g.m_rcPolarPlot.right) / 2.0;
    const double sx = g.m_adYScale[ShownPos(0)];
    // Index 0 is the key entry's line, so the line of point 0 comes second.
    const RECT first = vxtest::LineSegments(bands)[1];
    // The RECT holds the two ends of the line as recorded, not a sorted rectangle: left is the
    // outer end, at 1 + 0.63 units from the centre, and right the inner one at 0.63.
    EXPECT_NEAR(first.left, cx + (1.0 + 0.63) * sx, 1.0);
    EXPECT_NEAR(first.right, cx + 0.63 * sx, 1.0);
}

TEST_F(PolarDrawingTest, AMissingValueLeavesTheTotalAlone) {
    constexpr double kNull = -99999.0;
    PGraph& g = MakePGraph(vx::kStackedPolar, 3, 1, [](int s, int) { return s == 1 ? kNull : 1.0; });
    // The drawing compares against this value, so it is set before recording. Subset 1 draws a
    // line, subset 2 nothing but its key entry, and subset 3 the one band.
    g.m_dNullValue = kNull;
    const HMETAFILE bands = Stacked(g);
    EXPECT_EQ(Count(bands, META_POLYGON), 1u + 2) << "the band of subset 3 alone, and two key entries";
}

TEST_F(PolarDrawingTest, ClockwiseWithOffset90PutsNinetyDegreesRight) {
    PGraph& g = MakePGraph(vx::kStackedPolar, 1, 2, [](int, int) { return 5.0; });
    g.m_bInvertX = TRUE;
    // Clockwise angles are taken off the offset: the point at 90 lands at 90 - 90 = 0, to the
    // right, and the point at 0 at the top.
    g.m_nAxisSeparatorStyle = 90;
    const std::vector<RECT> lines = vxtest::LineSegments(Stacked(g));
    ASSERT_EQ(lines.size(), 3u) << "one subset: lines only, none divided by zero";
    // After the key entry at 0 and the point at 0 degrees at 1, this is the second point's line.
    const RECT ninety = lines[2];
    const double cx = (g.m_rcPolarPlot.left + g.m_rcPolarPlot.right) / 2.0;
    const double cy = (g.m_rcPolarPlot.top + g.m_rcPolarPlot.bottom) / 2.0;
    EXPECT_GT(ninety.left, cx + 10);
    EXPECT_NEAR(ninety.top, cy, 1.0);
}

TEST_F(PolarDrawingTest, AComparisonSubsetIsSkippedButUsesUpAGrey) {
    PGraph& g = MakePGraph(vx::kStackedPolar, 2, 1, [](int, int) { return 2.0; });
    g.m_nViewingStyle = 1;
    // The list is emptied first so that it names subset 0 alone.
    g.m_aComparisonSubsets[0].RemoveAll();
    g.m_aComparisonSubsets[0].Add(0);
    g.m_nColorCounter = 0;
    // The first colour is drawn and thrown away, as the skipped subset uses it up; the next one is
    // what the second subset must get.
    g.NextSubsetColor();
    const COLORREF second = g.NextSubsetColor();
    // The two calls above moved the counter on, so it goes back to 0 for the drawing to start from
    // the same colour.
    g.m_nColorCounter = 0;
    const HMETAFILE bands = Stacked(g);
    std::vector<COLORREF> brushes;
    for (const vxtest::ColoredRecord& r : vxtest::ColoredRecords(vxtest::MetafileRecords(bands)))
        if (r.function == META_POLYGON) brushes.push_back(r.brush);
    ASSERT_EQ(brushes.size(), 2u) << "the band of subset 2 and its key entry";
    EXPECT_EQ(brushes[0], second);
}

}  // namespace
