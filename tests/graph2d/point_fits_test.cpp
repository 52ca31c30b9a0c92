// The curves of the point modes: points joined by a line, best-fit lines
// and curves, and splines, read back from the data layer as line segments
// and runs of vertices and from the stored coefficients.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "graph2d/plot/least_squares_fit.h"
#include "graph2d/plot/spline_window.h"
#include "graph2d/plot_chart.h"
#include "render/metafile_lines.h"
#include "vxgraphs_props.h"

namespace {

constexpr int kJoined = 7, kBestFitLine = 1, kBestFitCurve = 3, kSpline = 6;
constexpr double kUntouched = -777.0;
// Host settings that have no name of their own.
constexpr int kLineShadows = 3177, kFitRelativeX = 3087, kSubsetMajor = 2636, kDoubleX = 3016;

using Line = std::array<int, 4>;  // x1, y1, x2, y2
struct Vertex {
    int x, y;
    bool operator==(const Vertex&) const = default;
};
using Stroke = std::vector<Vertex>;   // from a MoveTo through its LineTo calls

TEST(LeastSquaresFitTest, SolvesExactPolynomialsAndRefusesSingularOrOverflowingOnes) {
    std::vector<double> c(11);
    ASSERT_TRUE(vx::FitPolynomial(std::vector<double>{1, 2, 3}, std::vector<double>{2, 4, 6}, 1, c));
    EXPECT_NEAR(c[0], 0.0, 1e-9);
    EXPECT_NEAR(c[1], 2.0, 1e-9);
    // y = 1 - x + 0.5 x^2
    ASSERT_TRUE(vx::FitPolynomial(std::vector<double>{0, 1, 2, 3}, std::vector<double>{1, 0.5, 1, 2.5}, 2, c));
    EXPECT_NEAR(c[0], 1.0, 1e-9);
    EXPECT_NEAR(c[1], -1.0, 1e-9);
    EXPECT_NEAR(c[2], 0.5, 1e-9);
    // Three points at one X cannot make a parabola.
    EXPECT_FALSE(vx::FitPolynomial(std::vector<double>{2, 2, 2}, std::vector<double>{1, 2, 3}, 2, c));
    // One point with a line: the last diagonal is exactly 0 after decomposition.
    EXPECT_FALSE(vx::FitPolynomial(std::vector<double>{5}, std::vector<double>{1}, 1, c));
    // Y near the largest double take the sums of X^k Y beyond it.
    std::vector<double> x, huge;
    for (int k = 1; k <= 12; ++k) x.push_back(k), huge.push_back(k % 2 ? 1e308 : -1e308);
    EXPECT_FALSE(vx::FitPolynomial(x, huge, 2, c));
    for (int degree : {0, 10, -3}) EXPECT_FALSE(vx::FitPolynomial(std::vector<double>{1, 2}, std::vector<double>{1, 2}, degree, c));
}

class PointFitsTest : public vxtest::PlotChartTest {
protected:
    void Plot() override {
        if (settings) settings(*graph);
        graph->PlotPoints(0, mode);
    }
    std::vector<Line> Segments() const {
        std::vector<Line> lines;
        for (const RECT& r : vxtest::LineSegments(graph->m_hDataMeta)) lines.push_back({r.left, r.top, r.right, r.bottom});
        return lines;
    }
    std::vector<Stroke> Strokes() const {
        std::vector<Stroke> runs;
        for (const vxtest::MetafileRecord& r : DataRecords()) {
            const Vertex p{r.At(1), r.At(0)};
            if (r.function == META_MOVETO) runs.push_back({p});
            else if (r.function == META_LINETO && !runs.empty()) runs.back().push_back(p);
        }
        return runs;
    }
    Vertex At(double x, double y) const {
        const auto [px, py] = PlottedAt(x, y);
        return {px, py};
    }
    Line Segment(double x1, double y1, double x2, double y2) const {
        const auto [ax, ay] = PlottedAt(x1, y1);
        const auto [bx, by] = PlottedAt(x2, y2);
        return {ax, ay, bx, by};
    }
    void MarkCoefficientsUntouched() {
        for (double& c : graph->m_adBestFitCoeffs) c = kUntouched;
    }
    double Coefficient(int subset, int k) const {
        double c = 0.0;
        EXPECT_EQ(VXvgetcell(hChart, VXP_adBESTFITCOEFFS, subset * 10 + k, &c), 1);
        return c;
    }

    int mode = kJoined;
    std::function<void(BaseGrph&)> settings;
};

// The null value 0 makes a Y of 0 missing.
TEST_F(PointFitsTest, JoiningLineBreaksAtXGapsAndNullGaps) {
    MakeChart({.type = VXOT_SGRAPH, .y = {10, 20, 30, 40}, .x = {1, 2, 10, 11}});
    settings = [](BaseGrph& g) { g.m_dMaxXGap = 5.0; };
    Build();
    EXPECT_EQ(Segments(), (std::vector<Line>{Segment(1, 10, 2, 20), Segment(10, 30, 11, 40)}));

    struct Case {
        std::vector<float> y, x;
        int nullGaps;
        std::vector<std::pair<size_t, size_t>> joined;  // point indices
    };
    // A, missing, B; then A, missing, B on A's pixel (dropped), C.
    const std::vector<Case> cases = {
        {{10, 0, 30}, {1, 2, 3}, 0, {{0, 2}}},
        {{10, 0, 30}, {1, 2, 3}, 1, {}},
        {{10, 0, 10, 30}, {1, 2, 1, 4}, 1, {{0, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y.size() + size_t(c.nullGaps));
        MakeChart({.type = VXOT_SGRAPH, .y = c.y, .x = c.x});
        settings = [&](BaseGrph& g) { g.m_nAnnotationImageSetting = c.nullGaps; };
        Build();
        std::vector<Line> expected;
        for (const auto& [a, b] : c.joined) expected.push_back(Segment(c.x[a], c.y[a], c.x[b], c.y[b]));
        EXPECT_EQ(Segments(), expected);
    }
}

// On a Graph the fit counts points from 1; the line runs across the whole
// axis, beyond the first and the last point.
TEST_F(PointFitsTest, BestFitLineAcrossTheAxisWithItsCoefficients) {
    MakeChart({.y = {2, 4, 6}});
    mode = kBestFitLine;
    Build();
    EXPECT_NEAR(Coefficient(0, 0), 0.0, 1e-9);
    EXPECT_NEAR(Coefficient(0, 1), 2.0, 1e-9);
    const std::vector<Line> segments = Segments();
    ASSERT_FALSE(segments.empty());
    const double x0 = graph->m_dXDrawnMin, x1 = graph->m_dXMax;
    const auto [startX, startY] = PlottedAt(x0, 2 * x0);
    const auto [endX, endY] = PlottedAt(x1, 2 * x1);
    EXPECT_EQ(segments.front()[0], startX);
    EXPECT_NEAR(segments.front()[1], startY, 1);
    EXPECT_NEAR(segments.back()[2], endX, 1);
    EXPECT_NEAR(segments.back()[3], endY, 1);
}

// All X at 2 cannot take a parabola: symbols only, the old coefficients
// stay; a host degree of 12 is held at 9 and writes no other subset's slots.
TEST_F(PointFitsTest, FailedFitsAndHostDegreesKeepTheStoredCoefficients) {
    MakeChart({.type = VXOT_SGRAPH, .y = {1, 2, 3}, .x = {2, 2, 2}});
    mode = kBestFitCurve;
    settings = [this](BaseGrph&) { MarkCoefficientsUntouched(); };
    Build();
    EXPECT_TRUE(Segments().empty());
    EXPECT_EQ(Coefficient(0, 0), kUntouched);

    std::vector<float> y, x;
    for (int k = 1; k <= 24; ++k) y.push_back(float(k % 5)), x.push_back(float(k) / 8.0f);
    MakeChart({.type = VXOT_SGRAPH, .subsets = 2, .y = y, .x = x});
    const UINT degrees[] = {12, 0};
    VXvset(hChart, VXP_anBESTFITDEGREE, degrees, 2);
    mode = kBestFitLine;
    Build();
    for (int k = 0; k < 10; ++k) EXPECT_NE(Coefficient(0, k), kUntouched);
    for (int k = 2; k < 10; ++k) EXPECT_EQ(Coefficient(1, k), kUntouched) << k;
}

// A subset's own degree of 3 makes its best-fit line a cubic; a curve
// degree setting of 0 a parabola, 7 and above degree 9.
TEST_F(PointFitsTest, DegreeOfEachSubsetAndOfTheCurveSetting) {
    MakeChart({.type = VXOT_SGRAPH, .y = {1, 8, 27, 64, 125}, .x = {1, 2, 3, 4, 5}});
    const UINT cubic[] = {3};
    VXvset(hChart, VXP_anBESTFITDEGREE, cubic, 1);
    mode = kBestFitLine;
    settings = [this](BaseGrph&) { MarkCoefficientsUntouched(); };
    Build();
    const double expected[] = {0, 0, 0, 1};
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(Coefficient(0, k), expected[k], 1e-6) << k;
    EXPECT_EQ(Coefficient(0, 4), kUntouched);

    struct Case {
        int setting, degree;
    };
    for (const Case c : {Case{0, 2}, Case{7, 9}, Case{20, 9}}) {
        SCOPED_TRACE(c.setting);
        std::vector<float> y, x;
        for (int k = 1; k <= 12; ++k) y.push_back(float(k * k)), x.push_back(float(k) / 4.0f);
        MakeChart({.type = VXOT_SGRAPH, .y = y, .x = x});
        VXnset(hChart, VXP_nCURVEFITDEGREE, c.setting);
        mode = kBestFitCurve;
        Build();
        EXPECT_NE(Coefficient(0, c.degree), kUntouched);
        if (c.degree < 9) {
            EXPECT_EQ(Coefficient(0, c.degree + 1), kUntouched);
        }
    }
}


TEST(SplineWindowTest, NaturalSplineThroughItsKnots) {
    vx::SplineWindow w;
    for (const auto& [x, y] : {std::pair{1.0, 0.0}, {2.0, 1.0}, {3.0, 0.0}}) ASSERT_TRUE(w.Push(x, y));
    EXPECT_FALSE(w.Push(3.0, 5.0));
    EXPECT_FALSE(w.Push(2.5, 5.0));
    w.Solve();
    EXPECT_EQ(w.SecondDerivative(0), 0.0);
    EXPECT_DOUBLE_EQ(w.SecondDerivative(1), -3.0);
    EXPECT_EQ(w.SecondDerivative(2), 0.0);
    // -x^3/2 + 3x/2 from the first knot, mirrored beyond the middle; the
    // end intervals go on beyond the knots.
    struct Case {
        double x, y;
    };
    for (const Case c : {Case{1, 0}, {1.5, 0.6875}, {2, 1}, {2.5, 0.6875}, {3, 0}, {4, -1}, {0, -1}, {1.25, 0.3671875}})
        EXPECT_NEAR(w.At(c.x), c.y, 1e-12) << c.x;
    for (double x : {4.0, 5.0, 6.0}) ASSERT_TRUE(w.Push(x, 0.0));
    EXPECT_FALSE(w.Push(7.0, 0.0));
    w.DropOldest();
    EXPECT_EQ(w.X(0), 2.0);
    EXPECT_TRUE(w.Push(7.0, 0.0));
}

// Some vertex of the run lies at the column of p, within `rise` of its row.
bool PassesThrough(const Stroke& run, Vertex p, int rise) {
    return std::any_of(run.begin(), run.end(),
                       [&](Vertex v) { return std::abs(v.x - p.x) <= 1 && std::abs(v.y - p.y) <= rise; });
}

// The samples step on up to the last knot, so the run stops less than a
// step short of it: within a pixel across, and in height within the rise
// of its last segment.
void ExpectEndsAt(const Stroke& run, Vertex end) {
    ASSERT_GE(run.size(), 2u);
    const Vertex last = run.back(), before = run[run.size() - 2];
    EXPECT_NEAR(last.x, end.x, 1);
    EXPECT_LE(std::abs(last.y - end.y), std::abs(last.y - before.y) + 1);
}

// The null value 0 makes a Y of 0 missing.  The curve starts on the first
// valid knot and ends on the last: a missing last point ends it at the
// knot before; missing points inside are bridged; two valid points make no
// curve.
TEST_F(PointFitsTest, SplineRunsFromTheFirstToTheLastValidKnot) {
    struct Case {
        std::vector<float> y, x;
        std::vector<size_t> knots;  // through these points, in one run
    };
    const std::vector<Case> cases = {
        {{1, 2, 1}, {1, 2, 3}, {0, 1, 2}},
        {{1, 2}, {1, 2}, {}},
        {{1, 0, 2}, {1, 2, 3}, {}},
        {{1, 2, 1, 3, 0}, {1, 2, 3, 4, 5}, {0, 1, 2, 3}},
        {{1, 0, 2, 1, 3, 2, 4, 1}, {1, 2, 3, 4, 5, 6, 7, 8}, {0, 2, 3, 4, 5, 6, 7}},
    };
    mode = kSpline;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y.size());
        MakeChart({.type = VXOT_SGRAPH, .y = c.y, .x = c.x});
        Build();
        const std::vector<Stroke> runs = Strokes();
        if (c.knots.empty()) {
            EXPECT_TRUE(runs.empty());
            continue;
        }
        ASSERT_EQ(runs.size(), 1u);
        const Stroke& run = runs[0];
        EXPECT_EQ(run.front(), At(c.x[c.knots.front()], c.y[c.knots.front()]));
        ExpectEndsAt(run, At(c.x[c.knots.back()], c.y[c.knots.back()]));
        for (size_t k = 0; k + 1 < c.knots.size(); ++k)
            EXPECT_TRUE(PassesThrough(run, At(c.x[c.knots[k]], c.y[c.knots[k]]), 1)) << k;
    }
}

// A point far off the others shapes only the windows it is in.  Of seven
// points, the first window (points 1 to 6) draws up to point 4 and the
// second (points 2 to 7, all on one level) the rest, flat; six points make
// one window that draws everything, still bent after point 4.
TEST_F(PointFitsTest, EachSplineWindowDrawsItsMiddle) {
    mode = kSpline;
    for (const size_t points : {6u, 7u}) {
        SCOPED_TRACE(points);
        std::vector<float> y(points, 10.0f);
        y[0] = 60.0f;
        MakeChart({.y = y});
        Build();
        const std::vector<Stroke> runs = Strokes();
        ASSERT_EQ(runs.size(), 1u);
        const Vertex fourth = At(4, 10);
        const bool bent = std::any_of(runs[0].begin(), runs[0].end(),
                                      [&](Vertex v) { return v.x > fourth.x && std::abs(v.y - fourth.y) > 1; });
        EXPECT_EQ(bent, points == 6);
        ExpectEndsAt(runs[0], At(double(points), 10));
    }
}

// The spline needs increasing X: a point at the X of the knot before is
// left out, and X going back ends the curve there and starts another.
TEST_F(PointFitsTest, SplineLeavesOutRepeatedXAndBreaksWhereXGoesBack) {
    mode = kSpline;
    MakeChart({.type = VXOT_SGRAPH, .y = {1, 2, 9, 1, 2}, .x = {1, 2, 2, 3, 4}});
    Build();
    std::vector<Stroke> runs = Strokes();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(PassesThrough(runs[0], At(2, 2), 1));
    EXPECT_FALSE(PassesThrough(runs[0], At(2, 9), 1));
    ExpectEndsAt(runs[0], At(4, 2));

    MakeChart({.type = VXOT_SGRAPH, .y = {1, 3, 1, 2, 4, 2}, .x = {1, 2, 3, 2.5, 3.5, 4.5}});
    Build();
    runs = Strokes();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].front(), At(1, 1));
    ExpectEndsAt(runs[0], At(3, 1));
    EXPECT_EQ(runs[1].front(), At(2.5, 2));
    ExpectEndsAt(runs[1], At(4.5, 2));
}

// Logarithmic axes of three decades across the plot.
void ThreeDecades(BaseGrph& g, bool xLog, bool yLog) {
    const vx::ShownPos first{0};
    if (xLog) {
        g.m_bXLog = TRUE;
        g.m_dXDrawnMin = 0.0, g.m_dXMax = 3.0;
        g.m_dXUnitsToLogical = double(g.m_rcPlot.right - g.m_rcPlot.left) / 3.0;
    }
    if (yLog) {
        g.m_abYLog[first] = TRUE;
        g.m_adYMin[first] = 0.0, g.m_adYMax[first] = 3.0;
        g.m_adYScale[first] = double(g.m_arcAxisArea[first].bottom - g.m_arcAxisArea[first].top) / 3.0;
    }
}

// On a logarithmic X axis the samples are even in log10 X while the spline
// runs in X, through every knot; on a logarithmic Y axis the spline's dip
// below 0 lies along the axis minimum.
TEST_F(PointFitsTest, SplinesOnLogarithmicAxes) {
    mode = kSpline;
    MakeChart({.type = VXOT_SGRAPH, .y = {1, 3, 2, 4}, .x = {1, 10, 100, 1000}});
    settings = [](BaseGrph& g) { ThreeDecades(g, true, false); };
    Build();
    std::vector<Stroke> runs = Strokes();
    ASSERT_EQ(runs.size(), 1u);
    for (const auto& [decade, y] : {std::pair{0.0, 1.0}, {1.0, 3.0}, {2.0, 2.0}})
        EXPECT_TRUE(PassesThrough(runs[0], At(decade, y), 2)) << decade;
    ExpectEndsAt(runs[0], At(3, 4));
    for (size_t k = 1; k < runs[0].size(); ++k) EXPECT_LE(runs[0][k].x - runs[0][k - 1].x, 1) << k;

    MakeChart({.type = VXOT_SGRAPH, .y = {1000, 1000, 10, 10, 10}, .x = {1, 2, 3, 4, 5}});
    settings = [](BaseGrph& g) { ThreeDecades(g, false, true); };
    Build();
    runs = Strokes();
    ASSERT_EQ(runs.size(), 1u);
    const int bottom = graph->m_arcAxisArea[vx::ShownPos(0)].bottom;
    EXPECT_TRUE(std::any_of(runs[0].begin(), runs[0].end(), [&](Vertex v) { return v.y == bottom; }));
}

// With the tolerance at 0 on a wide image every sample is a vertex: the
// detail setting's count, or one more when the last lands on the axis end.
TEST_F(PointFitsTest, CurveDetailSetsTheSamplesAcrossTheAxis) {
    struct Case {
        int detail, samples;
    };
    mode = kBestFitLine;
    for (const Case c : {Case{0, 300}, {1, 500}, {2, 900}, {3, 1200}, {7, 500}}) {
        SCOPED_TRACE(c.detail);
        MakeChart({.type = VXOT_SGRAPH, .y = {2, 4, 6}, .x = {1, 2, 3}});
        VXnset(hChart, VXP_nCURVEDETAIL, c.detail);
        settings = [](BaseGrph& g) { g.m_nPlotTolerance = 0; };
        Build(2500, 1875);
        const std::vector<Stroke> runs = Strokes();
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_GE(int(runs[0].size()), c.samples);
        EXPECT_LE(int(runs[0].size()), c.samples + 1);
    }
}

// X far from 0 against their span: a step of the samples is below the
// precision of X itself, and the curves still end.  The fit takes X from
// the axis minimum, as X^2 near 1e34 would leave no pivot.
TEST_F(PointFitsTest, CurvesEndWhenTheStepIsBelowThePrecisionOfX) {
    for (const int curve : {kBestFitLine, kSpline}) {
        SCOPED_TRACE(curve);
        MakeChart({.type = VXOT_SGRAPH, .y = {1, 3, 2}, .x = {1, 2, 3}});
        const double x[] = {1e17, 1e17 + 1024, 1e17 + 2048};
        VXnset(hChart, kDoubleX, TRUE);
        VXvset(hChart, VXP_adXDATA, x, 3);
        VXnset(hChart, kFitRelativeX, TRUE);
        mode = curve;
        Build();
        EXPECT_FALSE(Strokes().empty());
    }
}

// Relative X fits X less the axis minimum; logarithmic axes fit the
// logarithms.
TEST_F(PointFitsTest, FitsInRelativeAndLogarithmicX) {
    mode = kBestFitLine;
    MakeChart({.type = VXOT_SGRAPH, .y = {2, 4, 6}, .x = {101, 102, 103}});
    VXnset(hChart, kFitRelativeX, 1);
    Build();
    EXPECT_NEAR(Coefficient(0, 1), 2.0, 1e-6);
    EXPECT_NEAR(Coefficient(0, 0), 2.0 * graph->m_dXDrawnMin - 200.0, 1e-6);
    const std::vector<Stroke> runs = Strokes();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(PassesThrough(runs[0], At(102, 4), 1));

    struct Case {
        std::vector<float> y, x;
        bool xLog, yLog;
    };
    for (const Case& c : {Case{{1, 2, 3}, {1, 10, 100}, true, false}, Case{{10, 100, 1000}, {0, 1, 2}, false, true}}) {
        SCOPED_TRACE(c.xLog);
        MakeChart({.type = VXOT_SGRAPH, .y = c.y, .x = c.x});
        settings = [&](BaseGrph& g) { ThreeDecades(g, c.xLog, c.yLog); };
        Build();
        // y = 1 + log10 x, and log10 y = 1 + x.
        EXPECT_NEAR(Coefficient(0, 0), 1.0, 1e-6);
        EXPECT_NEAR(Coefficient(0, 1), 1.0, 1e-6);
    }
}

// Without per-point colours the joining line is drawn in black in the
// shadow pass, offset right and below, before the subset's colour; with
// them each segment takes the colour of its end point, or of its start.
TEST_F(PointFitsTest, JoiningLineShadowAndPointColours) {
    MakeChart({.type = VXOT_SGRAPH, .y = {10, 30, 20}, .x = {1, 2, 3}});
    const DWORD red = 0x0000FF;
    VXvset(hChart, VXP_adwSUBSETCOLORS, &red, 1);
    VXnset(hChart, kLineShadows, TRUE);
    Build();
    const std::vector<Line> lines = Segments();
    ASSERT_EQ(lines.size(), 4u);
    const int dx = lines[0][0] - lines[2][0], dy = lines[0][1] - lines[2][1];
    EXPECT_GT(dx, 0);
    EXPECT_GT(dy, 0);
    for (size_t k = 0; k < 2; ++k)
        EXPECT_EQ(lines[k], (Line{lines[k + 2][0] + dx, lines[k + 2][1] + dy, lines[k + 2][2] + dx, lines[k + 2][3] + dy}));
    EXPECT_EQ(vxtest::SegmentColors(DataRecords()), (std::vector<COLORREF>{0, 0, red, red}));

    for (const BOOL fromStart : {FALSE, TRUE}) {
        SCOPED_TRACE(fromStart);
        MakeChart({.type = VXOT_SGRAPH, .y = {10, 30, 20, 40}, .x = {1, 2, 3, 4}});
        const DWORD colors[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF};
        VXvset(hChart, VXP_adwPOINTCOLORS, colors, 4);
        graph->m_bLineColorFromStart = fromStart;
        Build();
        const std::vector<COLORREF> expected = fromStart ? std::vector<COLORREF>{0x0000FF, 0x00FF00, 0xFF0000}
                                                         : std::vector<COLORREF>{0x00FF00, 0xFF0000, 0x00FFFF};
        EXPECT_EQ(vxtest::SegmentColors(DataRecords()), expected);
    }

    // Point after point, the point before in the same subset lies a whole
    // row of subsets back.
    MakeChart({.type = VXOT_SGRAPH, .subsets = 2, .y = {10, 15, 30, 35, 20, 25}, .x = {1, 1, 2, 2, 3, 3}});
    VXnset(hChart, kSubsetMajor, FALSE);
    const DWORD colors[] = {0x000001, 0x000002, 0x000003, 0x000004, 0x000005, 0x000006};
    VXvset(hChart, VXP_adwPOINTCOLORS, colors, 6);
    graph->m_bLineColorFromStart = TRUE;
    Build();
    EXPECT_EQ(vxtest::SegmentColors(DataRecords()), (std::vector<COLORREF>{0x000001, 0x000003, 0x000002, 0x000004}));
}

// An avoided subset's joining line enters boxes along its segments, not
// only at its points, so that labels keep off the line.
TEST_F(PointFitsTest, AvoidedJoiningLineOccupiesItsSegments) {
    MakeChart({.type = VXOT_SGRAPH, .y = {20, 20}, .x = {1, 5}});
    const UINT avoided[] = {1};
    VXvset(hChart, VXP_anAVOIDSUBSETLINES, avoided, 1);
    Build();
    const Vertex a = At(1, 20), b = At(5, 20);
    const CRectArray& taken = graph->m_aOccupiedRects;
    int between = 0;
    for (int k = 0; k < taken.GetSize(); ++k) {
        RECT r{};
        taken.GetAt(k, &r);
        const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
        if (cx > a.x + 2 && cx < b.x - 2) {
            ++between;
            EXPECT_NEAR(cy, a.y, 1) << cx;
        }
    }
    EXPECT_GT(between, 2);
}

// In the monochrome style with symbols and more than one subset in view, a
// fitted curve carries its subset's symbols spaced along it.
TEST_F(PointFitsTest, MonochromeCurvesCarrySpacedSymbols) {
    MakeChart({.type = VXOT_SGRAPH, .subsets = 2, .y = {1, 4, 9, 16, 2, 3, 4, 5}, .x = {1, 2, 3, 4, 1, 2, 3, 4}});
    mode = kBestFitCurve;
    const int symbols[] = {5, 3};
    VXvset(hChart, VXP_anSUBSETPOINTTYPES, symbols, 2);
    VXnset(hChart, VXP_nVIEWINGSTYLE, 2);
    Build();
    ExpectDataLayerMatchesGolden("point_fit_spaced_symbols");
}
}  // namespace

namespace {

// Two subsets of scattered points, each with its parabola over the axis.
TEST_F(PointFitsTest, BestFitCurvesPicture) {
    MakeChart({.type = VXOT_SGRAPH,
               .subsets = 2,
               .y = {9, 5, 3, 2, 3, 4, 7, 10, 1, 4, 6, 8, 7, 6, 5, 2},
               .x = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8}});
    const int symbols[] = {5, 3};
    VXvset(hChart, VXP_anSUBSETPOINTTYPES, symbols, 2);
    mode = kBestFitCurve;
    Build();
    ExpectDataLayerMatchesGolden("point_fit_curves");
}

}  // namespace
